// Enemy skill 1606: lowers ACC by the action's parameter at a chance of 64 under spinning circles and a rain of
// streaks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01606 {

constexpr statskills::circlerain::Style kStyle = {.circle = "MagicCircle02_PU.png",
                                                  .streak = "CLine01_PU.png",
                                                  .glow = "Blur01_PU.png",
                                                  .impact = "magic009.ogg",
                                                  .impactAfter = nullptr};

class CSpell_01606 final : public statskills::CircleRainSkill {
public:
    CSpell_01606(int spellId, int param, CBattle* battle)
        : statskills::CircleRainSkill(spellId, param, battle, kStyle, statskills::Lower(45, param, 64)) {}
};

} // namespace spell01606

std::unique_ptr<CSpell> MakeSpell_01606(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01606::CSpell_01606>(spellId, param, battle);
}
