// Enemy skill 1591: lowers ATK by 20 at a chance of 60 with the falling ball and the sinking stat icon, an orange ball
// falls onto the target; sounds softened around the impact.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01591 {

constexpr statskills::debuffball::Cue kCues[] = {{.slot = 0, .frame = 1, .percent = 90},
                                                 {.slot = 10, .frame = 1, .percent = 0},
                                                 {.slot = 1, .frame = 20, .percent = 0},
                                                 {.slot = 2, .frame = 16, .percent = 0},
                                                 {.slot = 3, .frame = 16, .percent = 80}};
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
