// Enemy skill 1997: eleven blue comets sweep right from the target's base line, shedding rising puffs.
#include "spells/e1970_1999/EnemySkill1990Comets.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01997 {

class CSpell_01997 final : public enemyskill1990::SweepingComets {
public:
    CSpell_01997(int spellId, int param, CBattle* battle) : SweepingComets(1997, spellId, param, battle) {}
};

} // namespace spell01997

std::unique_ptr<CSpell> MakeSpell_01997(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01997::CSpell_01997>(spellId, param, battle);
}
