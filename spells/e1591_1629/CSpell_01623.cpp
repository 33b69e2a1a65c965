// Enemy skill 1623: raises MAG by the action's parameter, with crescents stacked up the middle of the screen and rising
// sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01623 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_PI.png", "Line02_PI.png", "Blur01_PI.png",
                                                              "CLight01_PI.png", "SlashMoon01_PI.png",
                                                              "CLight01_PI.png"},
                                                    .glowHalo = "Blur01_PI.png",
                                                    .glowCore = "Spark01_RE.png"};

class CSpell_01623 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01623(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(42, -1, param)) {}
};

} // namespace spell01623

std::unique_ptr<CSpell> MakeSpell_01623(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01623::CSpell_01623>(spellId, param, battle);
}
