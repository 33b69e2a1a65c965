// Enemy skill 1591: lowers ATK by 20 at a chance of 60 with the falling ball and the sinking stat icon, an orange ball
// falls onto the target; sounds softened around the impact.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01591 {

constexpr statskills::debuffball::Cue kCues[] = {{0, 1, 90}, {10, 1, 0}, {1, 20, 0}, {2, 16, 0}, {3, 16, 80}};
constexpr statskills::debuffball::Style MakeStyle() {
    using namespace statskills;
    debuffball::Style s = debuffball::Member("OR", "RE", "IconAtk01_WH.png", "fire003_1.ogg", "fire003_1.ogg", kCues);
    s.percentAfter = 100;
    return s;
}
constexpr statskills::debuffball::Style kStyle = MakeStyle();

class CSpell_01591 final : public statskills::DebuffBallSkill {
public:
    CSpell_01591(int spellId, int param, CBattle* battle)
        : statskills::DebuffBallSkill(spellId, param, battle, kStyle, statskills::Lower(40, 20, 60)) {}
};

} // namespace spell01591

std::unique_ptr<CSpell> MakeSpell_01591(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01591::CSpell_01591>(spellId, param, battle);
}
