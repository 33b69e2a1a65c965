// Enemy skill 1971: lines streaming in and arcs sweeping in from both sides onto the target's base line, green and
// cyan, with larger ray and streak bursts.
#include "spells/e1970_1999/EnemySkill1970Arcs.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01971 {

class CSpell_01971 final : public enemyskill1970::ArcSkill {
public:
    CSpell_01971(int spellId, int param, CBattle* battle)
        : ArcSkill(1971, spellId, param, battle,
                   {.rayGroups = 10, .raysPerGroup = 8, .streakGroups = 4, .streaksPerGroup = 3}) {}
};

} // namespace spell01971

std::unique_ptr<CSpell> MakeSpell_01971(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01971::CSpell_01971>(spellId, param, battle);
}
