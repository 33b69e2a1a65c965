// Enemy skill 1975: three lances of light strike the target (from lower right and lower left on frames 8 and 16,
// then from straight below on frame 36), throwing sparks, rays and streaks, under a red impact picture.
#include "spells/e1970_1999/EnemySkill1970Lances.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01975 {

constexpr enemyskill1970::LanceLaunch kLaunches[] = {
    {.frame = 8, .direction = -1, .halfSpread = 1500, .distance = 80000, .hitStopMs = 35, .spearOffset = -20000},
    {.frame = 16, .direction = -1, .halfSpread = 1500, .distance = 80000, .hitStopMs = 35, .spearOffset = -20000},
    {.frame = 36, .direction = 9000, .halfSpread = 3000, .distance = 120000, .hitStopMs = 50, .spearOffset = -20000}};

class CSpell_01975 final : public enemyskill1970::LanceSkill {
public:
    CSpell_01975(int spellId, int param, CBattle* battle)
        : LanceSkill(1975, spellId, param, battle, {.launches = kLaunches, .frameworkParticles = false}) {}
};

} // namespace spell01975

std::unique_ptr<CSpell> MakeSpell_01975(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01975::CSpell_01975>(spellId, param, battle);
}
