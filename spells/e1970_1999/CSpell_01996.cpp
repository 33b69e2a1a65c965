// Enemy skill 1996: nineteen red comets fall fading in and out, shedding trails and sparks, under a white flash.
#include "spells/e1970_1999/EnemySkill1990Comets.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01996 {

class CSpell_01996 final : public enemyskill1990::FallingComets {
public:
    CSpell_01996(int spellId, int param, CBattle* battle) : FallingComets(1996, spellId, param, battle) {}
};

} // namespace spell01996

std::unique_ptr<CSpell> MakeSpell_01996(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01996::CSpell_01996>(spellId, param, battle);
}
