// Enemy skill 1625: raises SPD by the action's parameter, with crescents stacked up the middle of the screen and rising
// sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01625 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_OR.png", "Line02_YE.png", "Blur01_YE.png",
                                                              "CLight01_YE.png", "SlashMoon01_YE.png",
                                                              "CLight01_OR.png"},
                                                    .glowHalo = "Blur01_OR.png",
                                                    .glowCore = "Spark01_YE.png"};

class CSpell_01625 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01625(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(44, -1, param)) {}
};

} // namespace spell01625

std::unique_ptr<CSpell> MakeSpell_01625(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01625::CSpell_01625>(spellId, param, battle);
}
