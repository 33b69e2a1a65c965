// Enemy skill 1629: raises DEF and MND by the action's parameter, with crescents stacked up the middle of the screen
// and rising sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01629 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_OL.png", "Line02_CY.png", "Blur01_CY.png",
                                                              "CLight01_CU.png", "SlashMoon01_CY.png",
                                                              "CLight01_OL.png"},
                                                    .glowHalo = "Blur01_CY.png",
                                                    .glowCore = "Spark01_OL.png"};

class CSpell_01629 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01629(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(41, 43, param)) {}
};

} // namespace spell01629

std::unique_ptr<CSpell> MakeSpell_01629(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01629::CSpell_01629>(spellId, param, battle);
}
