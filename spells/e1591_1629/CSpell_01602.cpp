// Enemy skill 1602: lowers DEF by the action's parameter at a chance of 64 under spinning circles and a rain of
// streaks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01602 {

constexpr statskills::circlerain::Style kStyle = {.circle = "MagicCircle02_BL.png",
                                                  .streak = "CLine01_CY.png",
                                                  .glow = "Blur01_BL.png",
                                                  .impact = "ice002_1.ogg",
                                                  .impactAfter = nullptr};

class CSpell_01602 final : public statskills::CircleRainSkill {
public:
    CSpell_01602(int spellId, int param, CBattle* battle)
        : statskills::CircleRainSkill(spellId, param, battle, kStyle, statskills::Lower(41, param, 64)) {}
};

} // namespace spell01602

std::unique_ptr<CSpell> MakeSpell_01602(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01602::CSpell_01602>(spellId, param, battle);
}
