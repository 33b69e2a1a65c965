// Enemy skill 1970: lines streaming in and arcs sweeping in from both sides onto the target's base line, in orange
// and red.
#include "spells/e1970_1999/EnemySkill1970Arcs.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01970 {

class CSpell_01970 final : public enemyskill1970::ArcSkill {
public:
    CSpell_01970(int spellId, int param, CBattle* battle)
        : ArcSkill(1970, spellId, param, battle,
                   {.rayGroups = 8, .raysPerGroup = 6, .streakGroups = 3, .streaksPerGroup = 3}) {}
};

} // namespace spell01970

std::unique_ptr<CSpell> MakeSpell_01970(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01970::CSpell_01970>(spellId, param, battle);
}
