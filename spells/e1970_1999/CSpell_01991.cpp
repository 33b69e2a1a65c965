// Enemy skill 1991 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01991 {

class CSpell_01991 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01991(int spellId, int param, CBattle* battle) : EnemySkill1970(1991, spellId, param, battle) {}
};

} // namespace spell01991

std::unique_ptr<CSpell> MakeSpell_01991(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01991::CSpell_01991>(spellId, param, battle);
}
