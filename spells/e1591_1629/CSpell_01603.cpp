// Enemy skill 1603: lowers MAG by the action's parameter at a chance of 64 under spinning circles and a rain of
// streaks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01603 {

constexpr statskills::circlerain::Style kStyle = {.circle = "MagicCircle02_PI.png",
                                                  .streak = "CLine01_PI.png",
                                                  .glow = "Blur01_PI.png",
                                                  .impact = "magic006_1.ogg",
                                                  .impactAfter = nullptr};

class CSpell_01603 final : public statskills::CircleRainSkill {
public:
    CSpell_01603(int spellId, int param, CBattle* battle)
        : statskills::CircleRainSkill(spellId, param, battle, kStyle, statskills::Lower(42, param, 64)) {}
};

} // namespace spell01603

std::unique_ptr<CSpell> MakeSpell_01603(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01603::CSpell_01603>(spellId, param, battle);
}
