// Enemy skill 1980: fifteen orange strikes closing in on points of a fixed low row under a glow at the left and light
// bands; they never cross their points.
#include "spells/e1970_1999/EnemySkill1979Strikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01980 {

using enemyskill1970::StrikeAim;

// Launches fall on even frames from 8 to 36, both included: (36 - 8) / 2 + 1 = 15 strikes, closer
// together than the three-frame steps of 1979. Other differences from 1979 are the aim, half as
// many afterimage passes, no trailPasses and a trailAge of 15 instead of 0. Values equal in both
// files are separate copies, so a shared change has to be made twice.
constexpr enemyskill1970::StrikeStyle kStyle = {.launchFirst = 8,
                                                .launchLast = 36,
                                                .launchEvery = 2,
                                                .aim = StrikeAim::FixedRow,
                                                .headDistance = 240000,
                                                .halfAngle = 600,
                                                .hitStopMs = 18,
                                                .crosses = true,
                                                .afterimagePasses = 5,
                                                .trailPasses = 0,
                                                .trailAge = 15,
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

// Holds no data of its own; kStyle has static lifetime and so outlives each instance, however the
// base holds it.
class CSpell_01980 final : public enemyskill1970::StrikeSkill {
public:
    // Passes param and battle on untouched, with kStyle as the last argument.
    CSpell_01980(int spellId, int param, CBattle* battle) : StrikeSkill(1980, spellId, param, battle, kStyle) {}
};

} // namespace spell01980

std::unique_ptr<CSpell> MakeSpell_01980(int spellId, int param, CBattle* battle) {
    // Creates a new object on each call, so concurrent casts share nothing here but the constant
    // style.
    return std::make_unique<spell01980::CSpell_01980>(spellId, param, battle);
}
