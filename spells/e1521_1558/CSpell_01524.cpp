// Enemy skill 1524: the sweep in olive and green.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01524 {

// Runs the same SweepSkill as 1522 and 1523 from a constant style, with other images and three
// sounds instead of two.
constexpr const char* kSounds[] = {"bash006.mp3", "bash005.mp3", "debuff002.ogg"};
constexpr sweep::Style kStyle = {.images = {"CLine01_OL.png", "Blur01_OL.png", "Blur01_GR.png", "Spark01_OL.png",
                                            "Ball01_GR.png", "Fog02_OL.png", "Blur01_GR.png", "Spark01_OL.png",
                                            "CLine01_GR.png"},
                                 .sounds = kSounds,
                                 .sePercent = 92};

class CSpell_01524 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01524(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01524

// make_unique throws when memory runs out, so the caller gets a spell or an exception, not a null
// pointer.
std::unique_ptr<CSpell> MakeSpell_01524(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01524::CSpell_01524>(spellId, param, battle);
}
