// Enemy skill 1996 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01996 {

class CSpell_01996 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01996(int spellId, int param, CBattle* battle) : EnemySkill1970(1996, spellId, param, battle) {}
};

} // namespace spell01996

std::unique_ptr<CSpell> MakeSpell_01996(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01996::CSpell_01996>(spellId, param, battle);
}
