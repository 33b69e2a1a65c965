// Enemy skill 1594: lowers MND by 20 at a chance of 60 with the falling ball and the sinking stat icon, in olive and
// green, without the glow over the target at the impact.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01594 {

constexpr statskills::debuffball::Style MakeStyle() {
    using namespace statskills;
    debuffball::Style s =
        debuffball::Member("OL", "GR", "IconWil01_WH.png", "bash002.ogg", nullptr, debuffball::kCuesOnImpact);
    s.impactGlow = false;
    return s;
}
constexpr statskills::debuffball::Style kStyle = MakeStyle();

class CSpell_01594 final : public statskills::DebuffBallSkill {
public:
    CSpell_01594(int spellId, int param, CBattle* battle)
        : statskills::DebuffBallSkill(spellId, param, battle, kStyle, statskills::Lower(43, 20, 60)) {}
};

} // namespace spell01594

std::unique_ptr<CSpell> MakeSpell_01594(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01594::CSpell_01594>(spellId, param, battle);
}
