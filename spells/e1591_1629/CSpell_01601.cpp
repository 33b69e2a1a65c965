// Enemy skill 1601: lowers ATK by the action's parameter at a chance of 64 under spinning circles and a rain of
// streaks.
#include "spells/e1591_1629/Spells.h"
#include "spells/e1591_1629/StatSkills.h"

namespace spell01601 {

constexpr statskills::circlerain::Style kStyle = {.circle = "MagicCircle02_RE.png",
                                                  .streak = "CLine01_YE.png",
                                                  .glow = "Blur01_RE.png",
                                                  .impact = "fire001.ogg",
                                                  .impactAfter = "fire004.ogg"};

class CSpell_01601 final : public statskills::CircleRainSkill {
public:
    CSpell_01601(int spellId, int param, CBattle* battle)
        : statskills::CircleRainSkill(spellId, param, battle, kStyle, statskills::Lower(40, param, 64)) {}
};

} // namespace spell01601

std::unique_ptr<CSpell> MakeSpell_01601(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01601::CSpell_01601>(spellId, param, battle);
}
