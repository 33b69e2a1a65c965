// Enemy skill 1986: ten orange orbs gathering on the target from all sides under converging lines, a glow and
// contracting rings, bursting there under a white flicker.
#include "spells/e1970_1999/EnemySkill1985Orbs.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01986 {

constexpr enemyskill1970::OrbStyle kStyle = {.launchFirst = 2,
                                             .launchLast = 20,
                                             .gathered = true,
                                             .flashParam = 320,
                                             .flashDivisor = 400,
                                             .trailPoints = 2,
                                             .flickerFirst = 28,
                                             .flickerLast = 48,
                                             .flickerPeak = 70,
                                             .flickerPeriod = 7};

class CSpell_01986 final : public enemyskill1970::OrbSkill {
public:
    CSpell_01986(int spellId, int param, CBattle* battle) : OrbSkill(1986, spellId, param, battle, kStyle) {}
};

} // namespace spell01986

std::unique_ptr<CSpell> MakeSpell_01986(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01986::CSpell_01986>(spellId, param, battle);
}
