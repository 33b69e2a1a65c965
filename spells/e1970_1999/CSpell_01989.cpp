// Enemy skill 1989 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01989 {

class CSpell_01989 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01989(int spellId, int param, CBattle* battle) : EnemySkill1970(1989, spellId, param, battle) {}
};

} // namespace spell01989

std::unique_ptr<CSpell> MakeSpell_01989(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01989::CSpell_01989>(spellId, param, battle);
}
