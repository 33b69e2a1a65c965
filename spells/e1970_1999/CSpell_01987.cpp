// Enemy skill 1987 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01987 {

class CSpell_01987 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01987(int spellId, int param, CBattle* battle) : EnemySkill1970(1987, spellId, param, battle) {}
};

} // namespace spell01987

std::unique_ptr<CSpell> MakeSpell_01987(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01987::CSpell_01987>(spellId, param, battle);
}
