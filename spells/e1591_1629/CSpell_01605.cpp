// Enemy skill 1605: lowers SPD by the action's parameter at a chance of 64 under spinning circles and a rain of
// streaks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01605 {

constexpr statskills::circlerain::Style kStyle = {.circle = "MagicCircle02_YE.png",
                                                  .streak = "CLine01_YE.png",
                                                  .glow = "Blur01_OR.png",
                                                  .impact = "bash005.ogg",
                                                  .impactAfter = "thunder001_2.ogg"};

class CSpell_01605 final : public statskills::CircleRainSkill {
public:
    CSpell_01605(int spellId, int param, CBattle* battle)
        : statskills::CircleRainSkill(spellId, param, battle, kStyle, statskills::Lower(44, param, 64)) {}
};

} // namespace spell01605

std::unique_ptr<CSpell> MakeSpell_01605(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01605::CSpell_01605>(spellId, param, battle);
}
