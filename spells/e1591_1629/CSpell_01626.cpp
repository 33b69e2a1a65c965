// Enemy skill 1626: raises ACC by the action's parameter, with crescents stacked up the middle of the screen and rising
// sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01626 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_YE.png", "Line02_CY.png", "Blur01_CY.png",
                                                              "CLight01_CY.png", "SlashMoon01_CY.png",
                                                              "CLight01_YE.png"},
                                                    .glowHalo = "Blur01_CY.png",
                                                    .glowCore = "Spark01_YE.png"};

class CSpell_01626 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01626(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(45, -1, param)) {}
};

} // namespace spell01626

std::unique_ptr<CSpell> MakeSpell_01626(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01626::CSpell_01626>(spellId, param, battle);
}
