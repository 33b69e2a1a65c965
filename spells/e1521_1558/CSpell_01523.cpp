// Enemy skill 1523: the sweep in yellow and orange.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01523 {

// Reuses the sweep by data alone: the sounds go into kStyle, kStyle goes to the base class, and
// the factory returns the result as a CSpell.
constexpr const char* kSounds[] = {"bash006.mp3", "thunder007.ogg"};
constexpr sweep::Style kStyle = {.images = {"CLine01_YE.png", "Blur01_YE.png", "Blur01_OR.png", "Spark01_YE.png",
                                            "Ball01_OR.png", "Fog02_YE.png", "Blur01_OR.png", "Spark01_YE.png",
                                            "CLine01_OR.png"},
                                 .sounds = kSounds,
                                 .sePercent = 92};

class CSpell_01523 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01523(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01523

std::unique_ptr<CSpell> MakeSpell_01523(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01523::CSpell_01523>(spellId, param, battle);
}
