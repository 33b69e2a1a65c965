// Enemy skill 1994 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01994 {

class CSpell_01994 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01994(int spellId, int param, CBattle* battle) : EnemySkill1970(1994, spellId, param, battle) {}
};

} // namespace spell01994

std::unique_ptr<CSpell> MakeSpell_01994(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01994::CSpell_01994>(spellId, param, battle);
}
