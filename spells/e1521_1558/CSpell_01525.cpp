// Enemy skill 1525: the sweep in pink and purple.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01525 {

// Gives SweepSkill a constant style to run, and the factory wraps the finished spell for the table
// in Spells.h.
constexpr const char* kSounds[] = {"bash006.mp3", "magic006.mp3"};
// The spark at position 7, counted from 0, is Spark01_PU.png, where the other sweeps from 1521 to
// 1526 repeat the image of position 3.
constexpr sweep::Style kStyle = {.images = {"CLine01_PI.png", "Blur01_PI.png", "Blur01_PU.png", "Spark01_PI.png",
                                            "Ball01_PU.png", "Fog02_PI.png", "Blur01_PU.png", "Spark01_PU.png",
                                            "CLine01_PU.png"},
                                 .sounds = kSounds,
                                 .sePercent = 92};

class CSpell_01525 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01525(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01525

std::unique_ptr<CSpell> MakeSpell_01525(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01525::CSpell_01525>(spellId, param, battle);
}
