// Character 26's spells (521..527): bonuses against enemies whose MAG or ACC modifier is already lowered, and the
// four animation families they are drawn with (sweeps round the target, a projectile through it, points spiralling
// into the screen's middle, and three orbs circling the field).
#pragma once

#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"

class CBattle;

namespace character26 {

constexpr int kBuffSecondMag = 52;

// A point turning round a centre (fields 1 and 2) on a shrinking or steady radius: the spiral points of 525 and
// 526 and the orbs of 527.
namespace spin {
constexpr int kRadius = 3; // 1/100 pixel
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 5; // 1/100 degree
constexpr int kTurn = 6;
constexpr int kTurnFactor = 7;
constexpr int kSize = 8;
constexpr int kSizeFactor = 9;
} // namespace spin
// One frame of its motion: radius, turn and size times their percents; the angle advances by the turn first.
inline void AdvanceSpin(SpellInt* p) {
    p[spin::kRadius] = ScaleDiv(p[spin::kRadius], p[spin::kRadiusFactor], 100);
    p[spin::kAngle] += p[spin::kTurn];
    p[spin::kTurn] = ScaleDiv(p[spin::kTurn], p[spin::kTurnFactor], 100);
    p[spin::kSize] = ScaleDiv(p[spin::kSize], p[spin::kSizeFactor], 100);
}

// ---- Rules (Character26Rules.cpp)
// 521 at cast: skills 3360/3361/3363 against the target's lowered MAG or ACC, one popup each at the target.
void LoweredTargetCast(CSpell& s);
// 522 at cast: with skill 3357, the same two raises under one popup.
void FocusedCast(CSpell& s);
// 522 at impact: the target's damage halved unless two of three conditions hold, then its lowered modifiers eased
// (80 %) or deepened (110 % with skill 3359) when it still takes damage.
void FocusedImpact(CSpell& s);
// 524 at cast: with skill 3351 on every third turn, a quarter more damage ratio and 25 less of the target's MND.
void ThirdTurnCast(CSpell& s);
// 524 at impact: with skill 3353, enemies hit at MAG -32 or lower lose 2 of buff 52 while it is above -8.
void DeepenMagLowering(CSpell& s);
// 525 at impact: skill 3372 advances the actor's turn count when a unit hit has lowered ACC; skill 3374 raises
// the actor's EVA modifier by 16.
void BlindingImpact(CSpell& s);
// 526 at impact: every slot with positive pending damage and a negative ACC modifier takes nothing; the raise for
// two or more such slots is counted after that and so never applies.
void BlindedDamage(CSpell& s);
// 527 at impact: every negative modifier 40..46 of the units hit is halved; a relieved unit gets the actor's
// skill bonuses 3364 (damage dealt), 3365 (damage taken) and 3367 (half again as much pending).
void ReliefImpact(CSpell& s);

// ---- Sweeps round the target (Character26Sweep.cpp): 521 (second = false) and 522 (second = true, with a second
// magic circle, four sweeps and light pillars).
int AnimateSweep(CSpell& s, int frame, bool second);

// ---- A projectile through the target (Character26Projectile.cpp): 523 (full = false) and 524 (full = true: a
// ring, streaks from the top edge and swelling orbs round the target).
int AnimateProjectile(CSpell& s, int frame, bool full);

// ---- Points spiralling into the screen's middle (Character26Spiral.cpp): 525 (red = false, two points) and 526
// (red = true: three waves of three points, a second circle, splats and strokes from frame 60).
int AnimateSpiral(CSpell& s, int frame, bool red);

// ---- Three coloured orbs circling the field (Character26Orbit.cpp): 527.
int AnimateOrbit(CSpell& s, int frame);

} // namespace character26
