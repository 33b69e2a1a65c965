// Enemy skill 1985 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01985 {

class CSpell_01985 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01985(int spellId, int param, CBattle* battle) : EnemySkill1970(1985, spellId, param, battle) {}
};

} // namespace spell01985

std::unique_ptr<CSpell> MakeSpell_01985(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01985::CSpell_01985>(spellId, param, battle);
}
