// Enemy skill 1988 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01988 {

class CSpell_01988 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01988(int spellId, int param, CBattle* battle) : EnemySkill1970(1988, spellId, param, battle) {}
};

} // namespace spell01988

std::unique_ptr<CSpell> MakeSpell_01988(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01988::CSpell_01988>(spellId, param, battle);
}
