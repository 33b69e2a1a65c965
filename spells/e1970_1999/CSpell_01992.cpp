// Enemy skill 1992 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01992 {

class CSpell_01992 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01992(int spellId, int param, CBattle* battle) : EnemySkill1970(1992, spellId, param, battle) {}
};

} // namespace spell01992

std::unique_ptr<CSpell> MakeSpell_01992(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01992::CSpell_01992>(spellId, param, battle);
}
