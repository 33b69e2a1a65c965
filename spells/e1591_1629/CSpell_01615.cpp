// Enemy skill 1615: raises SPD by the action's parameter, with crescents stacked over the target and rising orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01615 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_YE.png", "Line02_OR.png", "Blur01_OR.png", "Ball01_YE.png", "SlashMoon01_OR.png", nullptr},
    .glowHalo = "Blur01_OR.png",
    .glowCore = "Spark01_YE.png"};

class CSpell_01615 final : public statskills::OverTargetSkill {
public:
    CSpell_01615(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(44, -1, param)) {}
};

} // namespace spell01615

std::unique_ptr<CSpell> MakeSpell_01615(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01615::CSpell_01615>(spellId, param, battle);
}
