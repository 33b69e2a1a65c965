// Enemy skill 1621: raises ATK by the action's parameter, with crescents stacked up the middle of the screen and rising
// sparks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01621 {

constexpr statskills::crescentrise::Style kStyle = {.image = {"SlashMoon01_OP.png", "Line02_RE.png", "Blur01_RE.png",
                                                              "CLight01_RE.png", "SlashMoon01_RE.png",
                                                              "CLight01_OR.png"},
                                                    .glowHalo = "Blur01_RE.png",
                                                    .glowCore = "Spark01_OR.png"};

class CSpell_01621 final : public statskills::UpTheMiddleSkill {
public:
    CSpell_01621(int spellId, int param, CBattle* battle)
        : statskills::UpTheMiddleSkill(spellId, param, battle, kStyle, statskills::Raise(40, -1, param)) {}
};

} // namespace spell01621

std::unique_ptr<CSpell> MakeSpell_01621(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01621::CSpell_01621>(spellId, param, battle);
}
