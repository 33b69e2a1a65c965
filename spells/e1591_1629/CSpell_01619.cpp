// Enemy skill 1619: raises DEF and MND by the action's parameter, with crescents stacked over the target and rising
// orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01619 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_OL.png", "Line02_CY.png", "Blur01_CY.png", "Ball01_OL.png", "SlashMoon01_CY.png", nullptr},
    .glowHalo = "Blur01_OL.png",
    .glowCore = "Spark01_CY.png"};

class CSpell_01619 final : public statskills::OverTargetSkill {
public:
    CSpell_01619(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(41, 43, param)) {}
};

} // namespace spell01619

std::unique_ptr<CSpell> MakeSpell_01619(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01619::CSpell_01619>(spellId, param, battle);
}
