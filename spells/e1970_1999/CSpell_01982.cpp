// Enemy skill 1982: fifteen orange strikes shooting upward through scattered points, each crossing its point with a
// burst, rays and streaks.
#include "spells/e1970_1999/EnemySkill1979Strikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01982 {

using enemyskill1970::StrikeAim;

// Supplies the settings for one skill and a factory for it; the class adds only a constructor, so
// launching, drawing and timing are left to StrikeSkill, which receives kStyle. Launches run from
// 2 to 30 in steps of 2, which gives (30 - 2) / 2 + 1 = 15 strikes. The afterimages and sparks
// ranges meet at 1000 and must not overlap, or the two kinds of record would share slots.
// Designated initialisers have to stay in the order in which StrikeStyle declares its fields.
constexpr enemyskill1970::StrikeStyle kStyle = {.launchFirst = 2,
                                                .launchLast = 30,
                                                .launchEvery = 2,
                                                .aim = StrikeAim::ScatterUp,
                                                .headDistance = 360000,
                                                .halfAngle = 1200,
                                                .hitStopMs = 0,
                                                .crosses = true,
                                                .afterimagePasses = 5,
                                                .trailPasses = 0,
                                                .trailAge = 15,
                                                .trailSlowsWithAge = false,
                                                .trailSizeSpan = 10,
                                                .trailSizeDivisor = 112,
                                                .burstSparks = 4,
                                                .burstMirrored = false,
                                                .rayShadowImage = 20,
                                                .rayImage = 21,
                                                .glowAndBands = false,
                                                .flicker = true,
                                                .afterimages = {100, 1000},
                                                .sparks = {1000, 3000},
                                                .sparkLook = enemyskill1970::kStrikeSparks};

class CSpell_01982 final : public enemyskill1970::StrikeSkill {
public:
    // 1982 is fixed here as the skill's own number, separate from the caller's spellId. kStyle has
    // static storage, so it outlives every spell built from it.
    CSpell_01982(int spellId, int param, CBattle* battle) : StrikeSkill(1982, spellId, param, battle, kStyle) {}
};

} // namespace spell01982

// The caller owns the result and destroys it through a CSpell pointer.
std::unique_ptr<CSpell> MakeSpell_01982(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01982::CSpell_01982>(spellId, param, battle);
}
