// Enemy skill 1618: raises ATK and MAG by the action's parameter, with crescents stacked over the target and rising
// orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01618 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_PI.png", "Line02_OR.png", "Blur01_OR.png", "Ball01_PI.png", "SlashMoon01_OR.png", nullptr},
    .glowHalo = "Blur01_OR.png",
    .glowCore = "Spark01_PI.png"};

class CSpell_01618 final : public statskills::OverTargetSkill {
public:
    CSpell_01618(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(40, 42, param)) {}
};

} // namespace spell01618

std::unique_ptr<CSpell> MakeSpell_01618(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01618::CSpell_01618>(spellId, param, battle);
}
