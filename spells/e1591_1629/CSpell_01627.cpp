// Enemy skill 1627: raises EVA by the action's parameter, with crescents stacked up the middle of the screen and rising
// sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01627 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_PU.png", "Line02_PU.png", "Blur01_PU.png",
                                                              "CLight01_PU.png", "SlashMoon01_PU.png",
                                                              "CLight01_PU.png"},
                                                    .glowHalo = "Blur01_PU.png",
                                                    .glowCore = "Spark01_BL.png"};

class CSpell_01627 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01627(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(46, -1, param)) {}
};

} // namespace spell01627

std::unique_ptr<CSpell> MakeSpell_01627(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01627::CSpell_01627>(spellId, param, battle);
}
