// Enemy skill 1998: forty-six orange comets rain down curling, shedding puffs; no flash and no shake.
#include "spells/e1970_1999/EnemySkill1990Comets.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01998 {

class CSpell_01998 final : public enemyskill1990::CometShower {
public:
    CSpell_01998(int spellId, int param, CBattle* battle) : CometShower(1998, spellId, param, battle) {}
};

} // namespace spell01998

std::unique_ptr<CSpell> MakeSpell_01998(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01998::CSpell_01998>(spellId, param, battle);
}
