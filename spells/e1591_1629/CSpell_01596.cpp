// Enemy skill 1596: lowers ACC by 20 at a chance of 60 with the falling ball and the sinking stat icon, in purple with
// dark layers under the glows and sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01596 {

constexpr statskills::debuffball::Style MakeStyle() {
    using namespace statskills;
    debuffball::Style s =
        debuffball::Member("PU", "PU", "IconHit01_WH.png", "magic009.ogg", nullptr, debuffball::kCuesOnImpact);
    s.dark = true;
    return s;
}
constexpr statskills::debuffball::Style kStyle = MakeStyle();

class CSpell_01596 final : public statskills::DebuffBallSkill {
public:
    CSpell_01596(int spellId, int param, CBattle* battle)
        : statskills::DebuffBallSkill(spellId, param, battle, kStyle, statskills::Lower(45, 20, 60)) {}
};

} // namespace spell01596

std::unique_ptr<CSpell> MakeSpell_01596(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01596::CSpell_01596>(spellId, param, battle);
}
