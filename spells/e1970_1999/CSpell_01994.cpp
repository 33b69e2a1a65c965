// Enemy skill 1994: ten strikes of three bolts march along the target's base line from left to right.
#include "spells/e1970_1999/EnemySkill1990Strikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01994 {

class CSpell_01994 final : public enemyskill1990::MarchingStrikes {
public:
    CSpell_01994(int spellId, int param, CBattle* battle) : MarchingStrikes(1994, spellId, param, battle) {}
};

} // namespace spell01994

std::unique_ptr<CSpell> MakeSpell_01994(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01994::CSpell_01994>(spellId, param, battle);
}
