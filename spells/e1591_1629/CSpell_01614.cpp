// Enemy skill 1614: raises MND by the action's parameter, with crescents stacked over the target and rising orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01614 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_OL.png", "Line02_GR.png", "Blur01_GR.png", "Ball01_OL.png", "SlashMoon01_GR.png", nullptr},
    .glowHalo = "Blur01_GR.png",
    .glowCore = "Spark01_OL.png"};

class CSpell_01614 final : public statskills::OverTargetSkill {
public:
    CSpell_01614(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(43, -1, param)) {}
};

} // namespace spell01614

std::unique_ptr<CSpell> MakeSpell_01614(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01614::CSpell_01614>(spellId, param, battle);
}
