// Enemy skill 1992: fourteen bolts strike random points over the whole screen, each point closing in under rings and
// bursting.
#include "spells/e1970_1999/EnemySkill1990Strikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01992 {

class CSpell_01992 final : public enemyskill1990::BoltShower {
public:
    CSpell_01992(int spellId, int param, CBattle* battle) : BoltShower(1992, spellId, param, battle) {}
};

} // namespace spell01992

std::unique_ptr<CSpell> MakeSpell_01992(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01992::CSpell_01992>(spellId, param, battle);
}
