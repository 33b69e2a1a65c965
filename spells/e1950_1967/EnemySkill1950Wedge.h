// The closing wedge of skills 1956 and 1960: one image stretched over a piece of a sector whose tip (the pivot)
// lies beyond the target, shrinking onto it a third a frame; it leaves fading traces and sparks from its far edge,
// and once closed bursts into fans of short and long rays. Records of 20 ints; positions in 1/100 pixel.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"

namespace enemyskill1950wedge {

// The wedge record.
namespace wedge {
constexpr int kAngle = 1, kAngleStep = 2, kPivotX = 3, kPivotY = 4, kNear = 5, kShrink = 6, kLengthFactor = 7,
              kHalfAngle = 8, kCentreX = 9, kCentreY = 10, kAlpha = 11, kAlphaStep = 12, kGlowAlpha = 13, kClose = 14,
              kClosed = 15, kPause = 16;
}

// The four corners (x1, y1 .. x4, y4) of a wedge's shape this frame; `image` gives the width of the quad image.
struct Quad {
    int64_t p[8];
};
Quad Corners(CSpell& spell, const SpellInt* w, int image);
// The wedge drawn additively with its alpha, then once more blended and darkened.
void DrawQuad(CSpell& spell, const Quad& q, int64_t alpha, int image);
// One advance: age, angle, shrink, fade; the glow fades by `glowFade` and the closed count runs once near is inside
// the close distance; freed when both alphas are below 0.
void AdvanceWedge(SpellInt* w, int glowFade);

// The trail of a wedge whose length factor is still above 100: a trace of this frame's quad in [traceFirst,
// traceEnd) and 24 sparks about the middle of the far edge in [sparkFirst, sparkEnd).
struct Trail {
    int traceFirst, traceEnd, sparkFirst, sparkEnd;
    // near / these give the spread, the speed range and the size range; size divisor base + Rand(rand).
    int spreadDivisor, speedDivisor, sizeDivisor, sizeDivisorBase, sizeDivisorRand;
};
void SpawnTrail(CSpell& spell, const SpellInt* w, const Quad& q, const Trail& t);
// Traces: drawn with their alpha (times alphaScale), fading by their step; freed below 0.
void UpdateTraces(CSpell& spell, int first, int end, int image, int alphaScale);
// Sparks (drifting sparks, angles in 1/10 degree) drawn with images[1] as halo and images[2], images[3] as cores.
void UpdateSparks(CSpell& spell, int first, int end);
// The fans of a closed wedge: groups of short rays in [shortFirst, shortEnd) and of long rays in [longFirst,
// longEnd), all from the wedge's centre.
struct Fans {
    int shortFirst, shortEnd, shortGroups, shortPerGroup;
    int longFirst, longEnd, longGroups, longPerGroup;
};
void SpawnFans(CSpell& spell, const SpellInt* w, int frame, const Fans& f);
// The numbers of one kind of ray group: a group draws its distance base + Rand(rand) and its length lengthBase +
// Rand(lengthRand) (given by the caller) and a direction, then each ray spreads its distance by 10, its length by
// `lengthSpread` and its angle by 3 degrees, with widths, divisors (divisorSign -1 subtracts the random part),
// distance steps and length factors of its own.
struct RayGroup {
    int distanceBase, distanceRand, lengthBase, lengthSpread, widthBase, widthRand;
    int divisorBase, divisorRand, divisorSign, speedBase, speedRand, factorBase, factorRand;
};
// The long rays of a fan, as the wedge's fans and 1950's slash bursts throw them.
inline constexpr RayGroup kLongRays{.distanceBase = 200,
                                    .distanceRand = 50,
                                    .lengthBase = 24,
                                    .lengthSpread = 22,
                                    .widthBase = 100,
                                    .widthRand = 1500,
                                    .divisorBase = 80,
                                    .divisorRand = 20,
                                    .divisorSign = -1,
                                    .speedBase = 1200,
                                    .speedRand = 2400,
                                    .factorBase = 90,
                                    .factorRand = 12};
void SpawnRays(CSpell& spell, int64_t x, int64_t y, int first, int end, int groups, int perGroup, const RayGroup& g,
               int64_t lengthRand);
// The short rays' shadow pass (images[shadow]) and their pass (images[image], alpha / alphaDivisor, fading by
// alphaStep); the long rays' pass (images[image]).
void UpdateShortRays(CSpell& spell, int first, int end, int shadow, int image, int alphaDivisor, int alphaStep);
void UpdateLongRays(CSpell& spell, int first, int end, int image);

} // namespace enemyskill1950wedge
