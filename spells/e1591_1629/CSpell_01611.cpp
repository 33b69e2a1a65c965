// Enemy skill 1611: raises ATK by the action's parameter, with crescents stacked over the target and rising orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01611 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_OR.png", "Line02_RE.png", "Blur01_RE.png", "Ball01_OR.png", "SlashMoon01_RE.png", nullptr},
    .glowHalo = "Blur01_RE.png",
    .glowCore = "Spark01_OR.png"};

class CSpell_01611 final : public statskills::OverTargetSkill {
public:
    CSpell_01611(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(40, -1, param)) {}
};

} // namespace spell01611

std::unique_ptr<CSpell> MakeSpell_01611(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01611::CSpell_01611>(spellId, param, battle);
}
