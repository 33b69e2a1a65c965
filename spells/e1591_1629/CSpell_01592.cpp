// Enemy skill 1592: lowers DEF by 20 at a chance of 60 with the falling ball and the sinking stat icon, in cyan and
// blue.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01592 {

using namespace statskills;
constexpr debuffball::Style kStyle =
    debuffball::Member("CY", "BL", "IconDef01_WH.png", "ice001.mp3", nullptr, debuffball::kCuesOnImpact);

class CSpell_01592 final : public statskills::DebuffBallSkill {
public:
    CSpell_01592(int spellId, int param, CBattle* battle)
        : statskills::DebuffBallSkill(spellId, param, battle, kStyle, statskills::Lower(41, 20, 60)) {}
};

} // namespace spell01592

std::unique_ptr<CSpell> MakeSpell_01592(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01592::CSpell_01592>(spellId, param, battle);
}
