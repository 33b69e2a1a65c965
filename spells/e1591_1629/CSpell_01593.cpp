// Enemy skill 1593: lowers MAG by 20 at a chance of 60 with the falling ball and the sinking stat icon, in pink and
// purple, the sounds on frame 20.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01593 {

using namespace statskills;
constexpr debuffball::Style kStyle =
    debuffball::Member("PI", "PU", "IconMag01_WH.png", "magic006_1.ogg", nullptr, debuffball::kCuesLate);

class CSpell_01593 final : public statskills::DebuffBallSkill {
public:
    CSpell_01593(int spellId, int param, CBattle* battle)
        : statskills::DebuffBallSkill(spellId, param, battle, kStyle, statskills::Lower(42, 20, 60)) {}
};

} // namespace spell01593

std::unique_ptr<CSpell> MakeSpell_01593(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01593::CSpell_01593>(spellId, param, battle);
}
