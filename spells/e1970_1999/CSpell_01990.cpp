// Enemy skill 1990 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01990 {

class CSpell_01990 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01990(int spellId, int param, CBattle* battle) : EnemySkill1970(1990, spellId, param, battle) {}
};

} // namespace spell01990

std::unique_ptr<CSpell> MakeSpell_01990(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01990::CSpell_01990>(spellId, param, battle);
}
