// Enemy skill 1976: one lance of light strikes the target from above on frame 10, with glowing sparks and glints and
// a burst once it has passed.
#include "spells/e1970_1999/EnemySkill1970Lances.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01976 {

constexpr enemyskill1970::LanceLaunch kLaunches[] = {
    {.frame = 10, .direction = 7000, .halfSpread = 2000, .distance = 60000, .hitStopMs = 35, .spearOffset = -10000}};

class CSpell_01976 final : public enemyskill1970::LanceSkill {
public:
    CSpell_01976(int spellId, int param, CBattle* battle)
        : LanceSkill(1976, spellId, param, battle, {.launches = kLaunches, .frameworkParticles = true}) {}
};

} // namespace spell01976

std::unique_ptr<CSpell> MakeSpell_01976(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01976::CSpell_01976>(spellId, param, battle);
}
