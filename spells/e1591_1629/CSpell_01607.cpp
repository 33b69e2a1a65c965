// Enemy skill 1607: lowers EVA by the action's parameter at a chance of 64 under spinning circles and a rain of
// streaks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01607 {

constexpr statskills::circlerain::Style kStyle = {.circle = "MagicCircle02_CY.png",
                                                  .streak = "CLine01_YE.png",
                                                  .glow = "Blur01_CY.png",
                                                  .impact = "light005.mp3",
                                                  .impactAfter = nullptr};

class CSpell_01607 final : public statskills::CircleRainSkill {
public:
    CSpell_01607(int spellId, int param, CBattle* battle)
        : statskills::CircleRainSkill(spellId, param, battle, kStyle, statskills::Lower(46, param, 64)) {}
};

} // namespace spell01607

std::unique_ptr<CSpell> MakeSpell_01607(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01607::CSpell_01607>(spellId, param, battle);
}
