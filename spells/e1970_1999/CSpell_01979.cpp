// Enemy skill 1979: ten orange strikes sweeping across the target's row under a glow at the left and light bands, each
// crossing its point with a burst, rays, streaks and a short stop.
#include "spells/e1970_1999/EnemySkill1979Strikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01979 {

using enemyskill1970::StrikeAim;

// Both launch bounds count: 9, 12 and so on to 36 give (36 - 9) / 3 + 1 = 10 strikes. A launchLast
// of 37 or 38 would add none, and 39 would add an eleventh. The afterimage and spark ranges meet
// at 1000, so moving one bound means moving the other to keep the two kinds of record apart.
constexpr enemyskill1970::StrikeStyle kStyle = {.launchFirst = 9,
                                                .launchLast = 36,
                                                .launchEvery = 3,
                                                .aim = StrikeAim::SweepRow,
                                                .headDistance = 240000,
                                                .halfAngle = 600,
                                                .hitStopMs = 18,
                                                .crosses = true,
                                                .afterimagePasses = 10,
                                                .trailPasses = 10,
                                                .trailAge = 0,
                                                .trailSlowsWithAge = true,
                                                .trailSizeSpan = 10,
                                                .trailSizeDivisor = 110,
                                                .burstSparks = 6,
                                                .burstMirrored = true,
                                                .rayShadowImage = 10,
                                                .rayImage = 11,
                                                .glowAndBands = true,
                                                .flicker = true,
                                                .afterimages = {100, 1000},
                                                .sparks = {1000, 3000},
                                                .sparkLook = enemyskill1970::kStrikeSparks};

// Only the style sets this skill apart from 1980 and 1981; an edit to StrikeSkill reaches all
// three.
class CSpell_01979 final : public enemyskill1970::StrikeSkill {
public:
    // The literal 1979 is fixed for the class, while spellId is whatever id the factory was called
    // with.
    CSpell_01979(int spellId, int param, CBattle* battle) : StrikeSkill(1979, spellId, param, battle, kStyle) {}
};

} // namespace spell01979

std::unique_ptr<CSpell> MakeSpell_01979(int spellId, int param, CBattle* battle) {
    // Ownership passes to the caller as a CSpell, so callers need not know the concrete class.
    return std::make_unique<spell01979::CSpell_01979>(spellId, param, battle);
}
