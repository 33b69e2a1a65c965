// Enemy skill 1977: streaks and flares from the left edge and a red arc band sweeping onto the strike point, with
// three ray bursts on the way.
#include "spells/e1970_1999/EnemySkill1970Band.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01977 {

constexpr enemyskill1970::BandStyle kStyle = {.innerRadius = 300000,
                                              .thickness = 80000,
                                              .arrivalRadius = 120000,
                                              .pauseMs = 50,
                                              .emissionSparks = 24,
                                              .emissionSizeBase = 40,
                                              .glowStep = 8,
                                              .glowPeakFrame = 33,
                                              .tint = {255, 100, 100},
                                              .flashAngle = 3.1415922,
                                              .ringsTinted = false,
                                              .flares = true,
                                              .frameBursts = true,
                                              .agingStreaks = false};

class CSpell_01977 final : public enemyskill1970::BandSkill {
public:
    CSpell_01977(int spellId, int param, CBattle* battle) : BandSkill(1977, spellId, param, battle, kStyle) {}
};

} // namespace spell01977

std::unique_ptr<CSpell> MakeSpell_01977(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01977::CSpell_01977>(spellId, param, battle);
}
