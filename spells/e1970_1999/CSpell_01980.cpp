// Enemy skill 1980 on the common frame of the range (dim, files, shake, hit stops, hit and end frames); its own
// drawing is still to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01980 {

class CSpell_01980 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01980(int spellId, int param, CBattle* battle) : EnemySkill1970(1980, spellId, param, battle) {}
};

} // namespace spell01980

std::unique_ptr<CSpell> MakeSpell_01980(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01980::CSpell_01980>(spellId, param, battle);
}
