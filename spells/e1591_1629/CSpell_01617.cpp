// Enemy skill 1617: raises EVA by the action's parameter, with crescents stacked over the target and rising orbs.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01617 {

constexpr statskills::crescentrise::Style kStyle = {
    .image = {"SlashMoon01_PU.png", "Line02_PU.png", "Blur01_PU.png", "Ball01_PU.png", "SlashMoon01_PU.png", nullptr},
    .glowHalo = "Blur01_PU.png",
    .glowCore = "Spark01_PU.png"};

class CSpell_01617 final : public statskills::OverTargetSkill {
public:
    CSpell_01617(int spellId, int param, CBattle* battle)
        : statskills::OverTargetSkill(spellId, param, battle, kStyle, statskills::Raise(46, -1, param)) {}
};

} // namespace spell01617

std::unique_ptr<CSpell> MakeSpell_01617(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01617::CSpell_01617>(spellId, param, battle);
}
