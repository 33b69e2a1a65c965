// Enemy skill 1995: two fans of three bolts cross on the target, then a flash, shock lines and a tinted flare.
#include "spells/e1970_1999/EnemySkill1990Strikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01995 {

class CSpell_01995 final : public enemyskill1990::CrossingBolts {
public:
    CSpell_01995(int spellId, int param, CBattle* battle) : CrossingBolts(1995, spellId, param, battle) {}
};

} // namespace spell01995

std::unique_ptr<CSpell> MakeSpell_01995(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01995::CSpell_01995>(spellId, param, battle);
}
