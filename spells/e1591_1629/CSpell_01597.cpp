// Enemy skill 1597: lowers EVA by 20 at a chance of 60 with the falling ball and the sinking stat icon, in yellow and
// cyan, a dimmer glow and a shorter drop of the icon, the sounds on frame 20.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01597 {

constexpr statskills::debuffball::Style MakeStyle() {
    using namespace statskills;
    debuffball::Style s =
        debuffball::Member("YE", "CY", "IconEva01_WH.png", "light005.mp3", nullptr, debuffball::kCuesLate);
    s.glowBase = 168;
    s.glowStep = 3;
    s.iconBase = 588;
    s.iconStep = 18;
    s.iconDrop = 70;
    return s;
}
constexpr statskills::debuffball::Style kStyle = MakeStyle();

class CSpell_01597 final : public statskills::DebuffBallSkill {
public:
    CSpell_01597(int spellId, int param, CBattle* battle)
        : statskills::DebuffBallSkill(spellId, param, battle, kStyle, statskills::Lower(46, 20, 60)) {}
};

} // namespace spell01597

std::unique_ptr<CSpell> MakeSpell_01597(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01597::CSpell_01597>(spellId, param, battle);
}
