// Enemy skill 1624: raises MND by the action's parameter, with crescents stacked up the middle of the screen and rising
// sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01624 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_OL.png", "Line02_GR.png", "Blur01_GR.png",
                                                              "CLight01_GR.png", "SlashMoon01_GR.png",
                                                              "CLight01_OL.png"},
                                                    .glowHalo = "Blur01_GR.png",
                                                    .glowCore = "Spark01_OL.png"};

class CSpell_01624 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01624(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(43, -1, param)) {}
};

} // namespace spell01624

std::unique_ptr<CSpell> MakeSpell_01624(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01624::CSpell_01624>(spellId, param, battle);
}
