// Enemy skill 1993: only the common frame: a black dim under a short shake; the files it loads are never drawn.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01993 {

class CSpell_01993 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01993(int spellId, int param, CBattle* battle) : EnemySkill1970(1993, spellId, param, battle) {}
};

} // namespace spell01993

std::unique_ptr<CSpell> MakeSpell_01993(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01993::CSpell_01993>(spellId, param, battle);
}
