// Enemy skill 1604: lowers MND by the action's parameter at a chance of 64 under spinning circles and a rain of
// streaks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01604 {

constexpr statskills::circlerain::Style kStyle = {.circle = "MagicCircle02_GR.png",
                                                  .streak = "CLine01_OL.png",
                                                  .glow = "Blur01_GR.png",
                                                  .impact = "bash002.ogg",
                                                  .impactAfter = nullptr};

class CSpell_01604 final : public statskills::CircleRainSkill {
public:
    CSpell_01604(int spellId, int param, CBattle* battle)
        : statskills::CircleRainSkill(spellId, param, battle, kStyle, statskills::Lower(43, param, 64)) {}
};

} // namespace spell01604

std::unique_ptr<CSpell> MakeSpell_01604(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01604::CSpell_01604>(spellId, param, battle);
}
