// Enemy skill 1997 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01997 {

class CSpell_01997 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01997(int spellId, int param, CBattle* battle) : EnemySkill1970(1997, spellId, param, battle) {}
};

} // namespace spell01997

std::unique_ptr<CSpell> MakeSpell_01997(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01997::CSpell_01997>(spellId, param, battle);
}
