// Enemy skill 1975: three lances of light strike the target (from lower right and lower left on frames 8 and 16,
// then from straight below on frame 36), throwing sparks, rays and streaks, under a red impact picture.
#include "spells/e1970_1999/EnemySkill1970Lances.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01975 {

constexpr enemyskill1970::LanceLaunch kLaunches[] = {
    {8, -1, 1500, 80000, 35, -20000}, {16, -1, 1500, 80000, 35, -20000}, {36, 9000, 3000, 120000, 50, -20000}};

class CSpell_01975 final : public enemyskill1970::LanceSkill {
public:
    CSpell_01975(int spellId, int param, CBattle* battle)
        : LanceSkill(1975, spellId, param, battle, {kLaunches, false}) {}
};

} // namespace spell01975

std::unique_ptr<CSpell> MakeSpell_01975(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01975::CSpell_01975>(spellId, param, battle);
}
