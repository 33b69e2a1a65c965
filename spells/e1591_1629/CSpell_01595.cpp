// Enemy skill 1595: lowers SPD by 20 at a chance of 60 with the falling ball and the sinking stat icon, in yellow and
// orange, without the glow over the target, a thunder on frame 20.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01595 {

constexpr statskills::debuffball::Cue kCues[] = {{.slot = 0, .frame = 1, .percent = 0},
                                                 {.slot = 10, .frame = 1, .percent = 0},
                                                 {.slot = 1, .frame = 20, .percent = 0},
                                                 {.slot = 3, .frame = 20, .percent = 0},
                                                 {.slot = 2, .frame = 16, .percent = 0}};
constexpr statskills::debuffball::Style MakeStyle() {
    using namespace statskills;
    debuffball::Style s = debuffball::Member("YE", "OR", "IconAgl01_WH.png", "bash005.ogg", "thunder001_2.ogg", kCues);
    s.impactGlow = false;
    return s;
}
constexpr statskills::debuffball::Style kStyle = MakeStyle();

class CSpell_01595 final : public statskills::DebuffBallSkill {
public:
    CSpell_01595(int spellId, int param, CBattle* battle)
        : statskills::DebuffBallSkill(spellId, param, battle, kStyle, statskills::Lower(44, 20, 60)) {}
};

} // namespace spell01595

std::unique_ptr<CSpell> MakeSpell_01595(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01595::CSpell_01595>(spellId, param, battle);
}
