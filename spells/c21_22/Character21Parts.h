// The pieces character 21's thrusts are built from: a wedge of light that closes in on a point (a spear thrust),
// sparks in tenths of a degree, and the short and long streaks that burst out of a hit point. Positions in 1/100
// pixel; the wedge's angles in 1/100 degree.
#pragma once

#include "spells/SpellToolkit.h"
#include "spells/effects/strikes/ArcStreak.h"

#include <cstdint>

class CSpell;
class CGameSystem;

namespace character21 {

namespace wedge {

// A wedge record has the layout of an arc streak (arcstreak::k...), plus the spear's distance from the point.
constexpr int kHead = 17;

struct Launch {
    int angle;
    int64_t x, y; // the point I the wedge closes in on
    int pullIn;   // H: the apex lies this far from I along the angle
    int inner, shrink, length, spread;
    int alpha, alphaStep, glowAlpha, pauseMs, head;
};
// The first free record of [first, end), -1 when the range is full.
int FreeRecord(const CSpell& spell, int first, int end);
SpellInt* LaunchWedge(CSpell& spell, int first, int end, const Launch& l);

inline bool Arrived(const SpellInt* r) {
    return r[arcstreak::kInnerRadius] < r[arcstreak::kArrivalRadius];
}

// Rings shrinking on the point while the wedge is young: scale base - step x age for ages below `ages`, turned to
// the wedge's angle less 90 degrees when asked; the `first` image is drawn before `second`.
struct Rings {
    double base, step;
    int ages;
    bool turned;
    int first, second;
};
void DrawRings(CSpell& spell, const SpellInt* r, const Rings& rings);
// The glow on the point once the wedge has arrived, at two scales (scale and 0.33).
void DrawGlow(CSpell& spell, const SpellInt* r, double scale, int image);
// The wedge's quad, with transparency and shake.
void DrawQuad(CSpell& spell, const arcstreak::Corners& c, int image);
// The quad drawn additive at the wedge's alpha, then darkened under alpha blending; ends with bright white.
void DrawBody(CSpell& spell, const SpellInt* r, const arcstreak::Corners& c, int image);
// The spear flying through the point once the wedge has arrived: its distance grows by `step` a frame and it fades
// by `fade` per frame since the arrival.
void DrawSpear(CSpell& spell, SpellInt* r, int image, int step, int fade, double scale);
// Ages, shrinks and fades the wedge; eight frames after the arrival the program pauses `pauseMs`.
void Advance(CSpell& spell, SpellInt* r, int pauseMs);
// An afterimage of this frame's quad in [first, end) at the wedge's alpha, fading half again as fast.
void LeaveAfterimage(CSpell& spell, int first, int end, const SpellInt* r, const arcstreak::Corners& c);

} // namespace wedge

// ---- Sparks: a spark record of 20 ints with its angles in tenths of a degree, drawn as a halo and two cores.
struct Spark {
    int64_t x, y;
    int speed, speedDivisor, direction, rotation, size, rotationStep, sizeDivisor, directionStep;
};
// Fills a spark record the caller has taken: the caller takes the record first and draws the spark's numbers
// after, so a spark that its full range drops draws nothing.
void FillSpark(SpellInt* r, const Spark& s);
// Halo images[halo], cores images[halo + 1] and images[halo + 2]; then each spark moves as a drifting spark shrinking
// by 3 (freed below 10).
void UpdateSparks(CSpell& spell, int first, int end, int halo);
// The sparks that fly off a wedge's far edge (the middle of corners 2 and 3) along its angle.
void EdgeSparks(CSpell& spell, int first, int end, const SpellInt* r, const arcstreak::Corners& c, int count);
// The sparks that burst from a wedge's point, up and forward of its direction: speed 500 + random 0..speedBound,
// size 100 + random 0..sizeBound, size divisor sizeDivisorBase + random 0..8.
void HitSparks(CSpell& spell, int first, int end, const SpellInt* r, int count, int64_t speedBound, int64_t sizeBound,
               int sizeDivisorBase);

// ---- Burst streaks: lines flying out of a point in groups. Short ones slow and shorten over 10 frames; long ones
// keep their speed and thin out over 20.
struct StreakBurst {
    int shortGroups, shortPerGroup, shortWidthBound;
    int longGroups, longPerGroup, longWidthBound;
};
void BurstStreaks(CSpell& spell, int shortFirst, int shortEnd, int longFirst, int longEnd, int64_t x, int64_t y,
                  const StreakBurst& b);
// Short streaks: a shadow pass with images[shadow], then the bodies with images[body].
void UpdateShortStreaks(CSpell& spell, int first, int end, int shadow, int body);
void UpdateLongStreaks(CSpell& spell, int first, int end, int image);

// ---- Converging lines: a line lying along its direction from a centre, rushing in toward it while it shrinks by
// its divisor (its width by `widthDivisor` when that is above 0); freed at age 20. Angles in tenths of a degree.
struct ConvergingOrigin {
    int64_t x, y;
};
struct ConvergingLine {
    int64_t distance;
    int widthFactor, heightFactor; // width = distance x widthFactor / 160000 x widen / 100, height the same
    int widen, direction, shrink;
};
void SpawnConverging(CSpell& spell, int first, int end, ConvergingOrigin o, const ConvergingLine& l);
// Draws one live line `times` times with images[image] at the blend the caller set.
void DrawConverging(CSpell& spell, const SpellInt* r, int times, int image);
void AdvanceConverging(SpellInt* r, int widthDivisor);
// Every live line: additive 200, drawn once, advanced; ends with blend mode none.
void UpdateConverging(CSpell& spell, int first, int end, int image, int widthDivisor);

// ---- Flyers: trail records (the toolkit's trail layout) that this group draws itself: a bat under alpha blending
// when asked, then its glow added (x scale size x stretch / 100 / glowX, y scale size / glowY, image + glowOffset),
// `children` glows into records 6000..9999; then it flies on, freed at age 32 or below the screen.
struct FlyerLook {
    bool bat;
    int glowX, glowY, glowOffset, children;
};
void UpdateFlyers(CSpell& spell, int first, int end, const FlyerLook& look);

// ---- Screen helpers.
void WhiteFlash(CSpell& spell, int64_t alpha);

} // namespace character21
