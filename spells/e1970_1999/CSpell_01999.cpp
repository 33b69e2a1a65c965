// Enemy skill 1999 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01999 {

class CSpell_01999 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01999(int spellId, int param, CBattle* battle) : EnemySkill1970(1999, spellId, param, battle) {}
};

} // namespace spell01999

std::unique_ptr<CSpell> MakeSpell_01999(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01999::CSpell_01999>(spellId, param, battle);
}
