// Enemy skill 1613: raises MAG by the action's parameter, with crescents stacked over the target and rising orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01613 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_PI.png", "Line02_PI.png", "Blur01_PI.png", "Ball01_PI.png", "SlashMoon01_PI.png", nullptr},
    .glowHalo = "Blur01_PI.png",
    .glowCore = "Spark01_PI.png"};

class CSpell_01613 final : public statskills::OverTargetSkill {
public:
    CSpell_01613(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(42, -1, param)) {}
};

} // namespace spell01613

std::unique_ptr<CSpell> MakeSpell_01613(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01613::CSpell_01613>(spellId, param, battle);
}
