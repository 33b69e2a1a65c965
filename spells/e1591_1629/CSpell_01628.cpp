// Enemy skill 1628: raises ATK and MAG by the action's parameter, with crescents stacked up the middle of the screen
// and rising sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01628 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_PI.png", "Line02_OR.png", "Blur01_OR.png",
                                                              "CLight01_OR.png", "SlashMoon01_OR.png",
                                                              "CLight01_PI.png"},
                                                    .glowHalo = "Blur01_OR.png",
                                                    .glowCore = "Spark01_PI.png"};

class CSpell_01628 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01628(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(40, 42, param)) {}
};

} // namespace spell01628

std::unique_ptr<CSpell> MakeSpell_01628(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01628::CSpell_01628>(spellId, param, battle);
}
