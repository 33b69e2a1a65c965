// Enemy skill 1612: raises DEF by the action's parameter, with crescents stacked over the target and rising orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01612 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_CY.png", "Line02_BL.png", "Blur01_BL.png", "Ball01_CY.png", "SlashMoon01_BL.png", nullptr},
    .glowHalo = "Blur01_BL.png",
    .glowCore = "Spark01_CY.png"};

class CSpell_01612 final : public statskills::OverTargetSkill {
public:
    CSpell_01612(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(41, -1, param)) {}
};

} // namespace spell01612

std::unique_ptr<CSpell> MakeSpell_01612(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01612::CSpell_01612>(spellId, param, battle);
}
