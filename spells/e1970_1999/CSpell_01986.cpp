// Enemy skill 1986 on the common frame of the range (dim, files, shake, hit and end frames); its own drawing is still
// to come.
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01986 {

class CSpell_01986 final : public enemyskill1970::EnemySkill1970 {
public:
    CSpell_01986(int spellId, int param, CBattle* battle) : EnemySkill1970(1986, spellId, param, battle) {}
};

} // namespace spell01986

std::unique_ptr<CSpell> MakeSpell_01986(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01986::CSpell_01986>(spellId, param, battle);
}
