// Enemy skill 1616: raises ACC by the action's parameter, with crescents stacked over the target and rising orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01616 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_CY.png", "Line02_YE.png", "Blur01_YE.png", "Ball01_CY.png", "SlashMoon01_YE.png", nullptr},
    .glowHalo = "Blur01_CY.png",
    .glowCore = "Spark01_YE.png"};

class CSpell_01616 final : public statskills::OverTargetSkill {
public:
    CSpell_01616(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(45, -1, param)) {}
};

} // namespace spell01616

std::unique_ptr<CSpell> MakeSpell_01616(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01616::CSpell_01616>(spellId, param, battle);
}
