// Enemy skill 1981 on the common frame of the range (dim, files, shake, hit stops, hit and end frames); its own
// drawing is still to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01981 {

class CSpell_01981 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01981(int spellId, int param, CBattle* battle) : EnemySkill1970(1981, spellId, param, battle) {}
};

} // namespace spell01981

std::unique_ptr<CSpell> MakeSpell_01981(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01981::CSpell_01981>(spellId, param, battle);
}
