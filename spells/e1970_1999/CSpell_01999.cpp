// Enemy skill 1999: spray and bubbles rise and burst into droplets under a pulsing light; the skill fills its own
// dim. Its bubbles and spray are never freed.
#include "spells/e1970_1999/EnemySkill1990Bubbles.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01999 {

class CSpell_01999 final : public enemyskill1990::BubbleBurst {
public:
    CSpell_01999(int spellId, int param, CBattle* battle) : BubbleBurst(1999, spellId, param, battle) {}
};

} // namespace spell01999

std::unique_ptr<CSpell> MakeSpell_01999(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01999::CSpell_01999>(spellId, param, battle);
}
