// Enemy skill 1985: fourteen orange orbs rising over the target's row from left to right, curving back down onto
// their landing points and bursting there under a white flicker.
#include "spells/e1970_1999/EnemySkill1985Orbs.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01985 {

constexpr enemyskill1970::OrbStyle kStyle = {.launchFirst = 4,
                                             .launchLast = 30,
                                             .gathered = false,
                                             .flashParam = 400,
                                             .flashDivisor = 300,
                                             .trailPoints = 1,
                                             .flickerFirst = 24,
                                             .flickerLast = 53,
                                             .flickerPeak = 60,
                                             .flickerPeriod = 6};

class CSpell_01985 final : public enemyskill1970::OrbSkill {
public:
    CSpell_01985(int spellId, int param, CBattle* battle) : OrbSkill(1985, spellId, param, battle, kStyle) {}
};

} // namespace spell01985

std::unique_ptr<CSpell> MakeSpell_01985(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01985::CSpell_01985>(spellId, param, battle);
}
