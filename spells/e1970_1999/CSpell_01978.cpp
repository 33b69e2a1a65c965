// Enemy skill 1978: the band of 1977 in green, without flares and ray bursts; its streaks shed more embers as they
// age.
#include "spells/e1970_1999/EnemySkill1970Band.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01978 {

// Against 1977 the band has further to close: innerRadius minus arrivalRadius is 400000 - 80000 =
// 320000, where 1977 has 180000. Designated initialisers must keep the order in which BandStyle
// declares its fields.
constexpr enemyskill1970::BandStyle kStyle = {.innerRadius = 400000,
                                              .thickness = 72000,
                                              .arrivalRadius = 80000,
                                              .pauseMs = 35,
                                              .emissionSparks = 15,
                                              .emissionSizeBase = 160,
                                              .glowStep = 15,
                                              .glowPeakFrame = 9,
                                              .tint = {64, 255, 128},
                                              .flashAngle = 0.0,
                                              .ringsTinted = true,
                                              .flares = false,
                                              .frameBursts = false,
                                              .agingStreaks = true};

// Adds no state or overrides, so a change in behaviour belongs in kStyle if it is for this skill
// alone, or in BandSkill if 1977 should follow.
class CSpell_01978 final : public enemyskill1970::BandSkill {
public:
    CSpell_01978(int spellId, int param, CBattle* battle) : BandSkill(1978, spellId, param, battle, kStyle) {}
};

} // namespace spell01978

std::unique_ptr<CSpell> MakeSpell_01978(int spellId, int param, CBattle* battle) {
    // The caller owns the result through the base pointer.
    return std::make_unique<spell01978::CSpell_01978>(spellId, param, battle);
}
