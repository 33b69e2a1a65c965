// Enemy skill 1521: the sweep in orange and red; fire004 starts twice at once.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01521 {

// Feeds the shared sweep effect with its own files: kStyle is a compile-time constant, SweepSkill
// runs it, and MakeSpell_01521 returns the spell in a unique_ptr.
constexpr const char* kSounds[] = {"bash006.mp3", "fire001_1.ogg", "fire004.ogg", "fire004.ogg"};
// Images go by position, with no slot numbers, so the order of the nine names matters, and a name
// used in two places is written twice.
constexpr sweep::Style kStyle = {.images = {"CLine01_OR.png", "Blur01_OR.png", "Blur01_RE.png", "Spark01_OR.png",
                                            "Ball01_RE.png", "Fog02_OR.png", "Blur01_RE.png", "Spark01_OR.png",
                                            "CLine01_RE.png"},
                                 .sounds = kSounds,
                                 .sePercent = 92};

class CSpell_01521 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01521(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01521

std::unique_ptr<CSpell> MakeSpell_01521(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01521::CSpell_01521>(spellId, param, battle);
}
