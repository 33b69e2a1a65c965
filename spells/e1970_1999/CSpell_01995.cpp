// Enemy skill 1995 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01995 {

class CSpell_01995 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01995(int spellId, int param, CBattle* battle) : EnemySkill1970(1995, spellId, param, battle) {}
};

} // namespace spell01995

std::unique_ptr<CSpell> MakeSpell_01995(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01995::CSpell_01995>(spellId, param, battle);
}
