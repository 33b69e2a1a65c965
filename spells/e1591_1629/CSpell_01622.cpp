// Enemy skill 1622: raises DEF by the action's parameter, with crescents stacked up the middle of the screen and rising
// sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01622 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_CY.png", "Line02_BL.png", "Blur01_BL.png",
                                                              "CLight01_BL.png", "SlashMoon01_BL.png",
                                                              "CLight01_CY.png"},
                                                    .glowHalo = "Blur01_BL.png",
                                                    .glowCore = "Spark01_CY.png"};

class CSpell_01622 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01622(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(41, -1, param)) {}
};

} // namespace spell01622

std::unique_ptr<CSpell> MakeSpell_01622(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01622::CSpell_01622>(spellId, param, battle);
}
