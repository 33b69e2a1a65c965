// Enemy skill 1979 on the common frame of the range (dim, files, shake, hit stops, hit and end frames); its own
// drawing is still to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01979 {

class CSpell_01979 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01979(int spellId, int param, CBattle* battle) : EnemySkill1970(1979, spellId, param, battle) {}
};

} // namespace spell01979

std::unique_ptr<CSpell> MakeSpell_01979(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01979::CSpell_01979>(spellId, param, battle);
}
