// Enemy skill 1981: three broad orange wedges closing in on the target from random sides, with afterimages and trail
// sparks; no shake.
#include "spells/e1970_1999/EnemySkill1979Strikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01981 {

using enemyskill1970::StrikeAim;

// Frames 5, 10 and 15 launch the three wedges. A halfAngle of 4500 is 7.5 times the 600 of 1979
// and 1980, which makes these broad. The zero hitStopMs and burstSparks go with the switches that
// are off, and the image slots of 0 belong to rays this style doesn't set up. The record ranges
// are smaller, 100 for afterimages and 300 for sparks, and meet at 200.
constexpr enemyskill1970::StrikeStyle kStyle = {.launchFirst = 5,
                                                .launchLast = 15,
                                                .launchEvery = 5,
                                                .aim = StrikeAim::AtTarget,
                                                .headDistance = 240000,
                                                .halfAngle = 4500,
                                                .hitStopMs = 0,
                                                .crosses = false,
                                                .afterimagePasses = 0,
                                                .trailPasses = 0,
                                                .trailAge = 20,
                                                .trailSlowsWithAge = false,
                                                .trailSizeSpan = 20,
                                                .trailSizeDivisor = 112,
                                                .burstSparks = 0,
                                                .burstMirrored = false,
                                                .rayShadowImage = 0,
                                                .rayImage = 0,
                                                .glowAndBands = false,
                                                .flicker = false,
                                                .afterimages = {100, 200},
                                                .sparks = {200, 500},
                                                .sparkLook = enemyskill1970::kWedgeSparks};

// Shares StrikeSkill with the narrow strikes, so wedge behaviour is chosen through style fields
// and not by overriding.
class CSpell_01981 final : public enemyskill1970::StrikeSkill {
public:
    // The style is a compile-time constant, so nothing has to be set up before the base
    // constructor reads it.
    CSpell_01981(int spellId, int param, CBattle* battle) : StrikeSkill(1981, spellId, param, battle, kStyle) {}
};

} // namespace spell01981

std::unique_ptr<CSpell> MakeSpell_01981(int spellId, int param, CBattle* battle) {
    // The unique_ptr converts to the base type on return, leaving the caller as sole owner.
    return std::make_unique<spell01981::CSpell_01981>(spellId, param, battle);
}
