// Enemy skill 1982 on the common frame of the range (dim, files, shake, hit stops, hit and end frames); its own
// drawing is still to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01982 {

class CSpell_01982 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01982(int spellId, int param, CBattle* battle) : EnemySkill1970(1982, spellId, param, battle) {}
};

} // namespace spell01982

std::unique_ptr<CSpell> MakeSpell_01982(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01982::CSpell_01982>(spellId, param, battle);
}
