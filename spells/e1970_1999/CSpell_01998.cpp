// Enemy skill 1998 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01998 {

class CSpell_01998 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01998(int spellId, int param, CBattle* battle) : EnemySkill1970(1998, spellId, param, battle) {}
};

} // namespace spell01998

std::unique_ptr<CSpell> MakeSpell_01998(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01998::CSpell_01998>(spellId, param, battle);
}
