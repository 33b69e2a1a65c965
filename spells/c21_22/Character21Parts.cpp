// The pieces of character 21's thrusts (see the header).
#include "spells/c21_22/Character21Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character21 {

namespace character21_parts {

using arcstreak::kAlpha;
using arcstreak::kAlphaStep;
using arcstreak::kAngle;
using arcstreak::kInnerRadius;
using arcstreak::kLengthScale;
using arcstreak::kPointX;
using arcstreak::kPointY;

// Fields of a burst streak record.
constexpr int kDistance = 3, kWidth = 4, kHeight = 5, kDirection = 6, kDecay = 7, kStreakAlpha = 8, kSpeed = 9,
              kWidthPercent = 10;

// The point of a streak: its origin plus its distance along its direction (tenths of a degree).
void StreakPoint(const SpellInt* r, int64_t* x, int64_t* y) {
    // Streak directions are in tenths of a degree, unlike the wedge angles, which are in
    // hundredths; mixing them up would turn a streak by ten times the angle.
    const double a = Tenths(r[kDirection]);
    *x = r[PARTICLE_X] + PolarX(r[kDistance], a);
    *y = r[PARTICLE_Y] + PolarY(r[kDistance], a);
}

// A burst streak's own numbers, in the order of its fields.
struct Streak {
    // BurstStreaks fills this by position, and a braced list is evaluated from left to right.
    // Reordering the members would mix up the values and also change which random number each one
    // gets.
    int distance, width, height, direction, decay, alpha, speed, widthPercent;
};

// Writes everything but the age, so the record must already have been claimed with SpawnRecord.
void FillStreak(SpellInt* r, int64_t x, int64_t y, const Streak& s) {
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kDistance] = s.distance;
    r[kWidth] = s.width;
    r[kHeight] = s.height;
    r[kDirection] = s.direction;
    r[kDecay] = s.decay;
    r[kStreakAlpha] = s.alpha;
    r[kSpeed] = s.speed;
    r[kWidthPercent] = s.widthPercent;
}

} // namespace character21_parts

// The alpha may come from a formula that runs out of int range, so it is saturated before use. The
// system must not be null.
void WhiteFlash(CSpell& spell, int64_t alpha) {
    FillScreen(*spell.system, 0xFFFFFF, plat::kBlendAdd, SaturateInt(alpha));
}

namespace wedge {

// Finds the lowest record whose first number is 0, the mark of a free one, and gives -1 if there
// is none. It only looks: nothing is claimed, so a second call before the record is filled returns
// the same index.
int FreeRecord(const CSpell& spell, int first, int end) {
    for (int i = first; i < end && i < SPELL_PARTICLE_COUNT; ++i)
        if (spell.particles.Peek(i * SPELL_PARTICLE_INTS) == 0) return i;
    return -1;
}

// The pull-in value is handed over twice, for two separate fields of the streak. The head position
// isn't part of arcstreak's list and is set afterwards, if a record was free; otherwise the caller
// gets null.
SpellInt* LaunchWedge(CSpell& spell, int first, int end, const Launch& l) {
    SpellInt* r = arcstreak::Spawn(spell, first, end,
                                   {l.x, l.y, l.angle, 0, l.pullIn, l.inner, l.shrink, l.length, l.spread, l.alpha,
                                    l.alphaStep, l.glowAlpha, l.pullIn, l.pauseMs});
    if (r) r[kHead] = l.head;
    return r;
}

void DrawRings(CSpell& spell, const SpellInt* r, const Rings& rings) {
    using namespace character21_parts;
    const int64_t age = r[PARTICLE_AGE];
    // Set before the age test, so the blend mode changes even when no ring is drawn. The strength
    // is 330 at age 1, 240 at age 4 and 0 at age 12.
    SpellBlend(plat::kBlendAdd, 360 - 30 * age);
    if (age >= rings.ages) return;
    // Rings shrink in a straight line: base 3.0 and step 0.25 give 2.0 at age 4. Base and step
    // must be chosen so that the scale stays positive up to the age limit.
    const double scale = rings.base - rings.step * static_cast<double>(age);
    // A turned ring stands at right angles to the wedge, hence the 9000 taken off its angle.
    const double angle = rings.turned ? Hundredths(static_cast<double>(r[kAngle]) - 9000) : 0.0;
    DrawRotated(spell, SpellPixels(r[kPointX]), SpellPixels(r[kPointY]), scale, angle, rings.first);
    DrawRotated(spell, SpellPixels(r[kPointX]), SpellPixels(r[kPointY]), scale, angle, rings.second);
}

// Draws nothing until the wedge has arrived, though the blend mode is set either way. The small
// copy at 0.33 adds a bright core to the larger glow.
void DrawGlow(CSpell& spell, const SpellInt* r, double scale, int image) {
    BlendAdd(r[arcstreak::kGlowAlpha]);
    if (!Arrived(r)) return;
    DrawRotatedXY(spell, SpellPixels(r[arcstreak::kPointX]), SpellPixels(r[arcstreak::kPointY]), scale, scale, 0,
                  image);
    DrawRotatedXY(spell, SpellPixels(r[arcstreak::kPointX]), SpellPixels(r[arcstreak::kPointY]), 0.33, 0.33, 0, image);
}

// Corners are in hundredths of a pixel and go round the quad in the order 0 to 3; swapping two of
// them would twist the picture.
void DrawQuad(CSpell& spell, const arcstreak::Corners& c, int image) {
    spell.system->DrawQuadImage(SpellPixels(c.x[0]), SpellPixels(c.y[0]), SpellPixels(c.x[1]), SpellPixels(c.y[1]),
                                SpellPixels(c.x[2]), SpellPixels(c.y[2]), SpellPixels(c.x[3]), SpellPixels(c.y[3]),
                                spell.Image(image), 1, 1);
}

// The additive pass gives the light, and the second pass lays a darkened copy over it at 100 of
// 255 brightness, so the wedge has substance on a bright background.
void DrawBody(CSpell& spell, const SpellInt* r, const arcstreak::Corners& c, int image) {
    BlendAdd(r[arcstreak::kAlpha]);
    DrawQuad(spell, c, image);
    BlendAlpha(r[arcstreak::kAlpha]);
    plat::SetDrawBright(100, 100, 100);
    DrawQuad(spell, c, image);
    // Draw brightness is global state; left at 100, it would darken whatever is drawn next.
    plat::SetDrawBright(255, 255, 255);
}

void DrawSpear(CSpell& spell, SpellInt* r, int image, int step, int fade, double scale) {
    using namespace character21_parts;
    if (!Arrived(r)) return;
    // The head moves before it is drawn, so the first visible position is already one step ahead
    // of the launch value. Since this function also advances the record, it should be called once
    // a frame.
    r[kHead] += step;
    const double a = Hundredths(r[kAngle]);
    // With a fade of 20 the spear stays above 255 for seven frames after arrival and is gone after
    // 20.
    SpellBlend(plat::kBlendAdd, 400 - int64_t{fade} * r[arcstreak::kSinceArrival]);
    plat::SetDrawBright(255, 255, 255);
    DrawRotated(spell, SpellPixels(r[kPointX] + PolarX(r[kHead], a)), SpellPixels(r[kPointY] + PolarY(r[kHead], a)),
                scale, a, image);
}

// Steps one wedge by one frame and belongs after its drawing, which reads the angle, radius and
// alphas changed here.
void Advance(CSpell& spell, SpellInt* r, int pauseMs) {
    using namespace character21_parts;
    r[PARTICLE_AGE] += 1;
    r[kAngle] += r[arcstreak::kAngleStep];
    // Radius and length shrink by the same percent, so the wedge keeps its proportions: at 90,
    // 1000 becomes 900 and then 810.
    r[kInnerRadius] = ScaleDiv(r[kInnerRadius], r[arcstreak::kShrink], 100);
    r[kLengthScale] = ScaleDiv(r[kLengthScale], r[arcstreak::kShrink], 100);
    r[kAlpha] += r[kAlphaStep];
    if (Arrived(r)) r[arcstreak::kGlowAlpha] -= 10;
    // Both alphas have to be below zero. As the glow fades only after arrival, a wedge whose body
    // has vanished still lives until its glow is gone too.
    if (r[kAlpha] < 0 && r[arcstreak::kGlowAlpha] < 0) r[PARTICLE_AGE] = 0;
    if (Arrived(r)) r[arcstreak::kSinceArrival] += 1;
    // The count passes 8 once while it goes up by one a call, so a wedge causes a single pause,
    // and none if hit stops are skipped.
    if (r[arcstreak::kSinceArrival] == 8 && spell.system->skipHitStop == 0) plat::WaitMs(pauseMs);
}

// Copies the corners instead of pointing at the wedge, which moves on and may be freed while the
// afterimage is still fading. If the range is full, the afterimage is simply left out.
void LeaveAfterimage(CSpell& spell, int first, int end, const SpellInt* r, const arcstreak::Corners& c) {
    SpellInt* a = spell.SpawnRecord(first, end);
    if (!a) return;
    for (int i = 0; i < 4; ++i) {
        // X and y alternate from kCorners on, so corner 2 is at offsets 4 and 5.
        a[arcstreak::kCorners + 2 * i] = c.x[i];
        a[arcstreak::kCorners + 2 * i + 1] = c.y[i];
    }
    a[arcstreak::kAfterAlpha] = r[arcstreak::kAlpha];
    // Fades half as fast again as the wedge: a step of -20 becomes -30.
    a[arcstreak::kAfterAlphaStep] = ScaleDiv(r[arcstreak::kAlphaStep], 3, 2);
}

} // namespace wedge

// Alpha and image are not set, because UpdateSparks draws at a fixed 255 and takes its pictures
// from the slots its caller names.
void FillSpark(SpellInt* r, const Spark& s) {
    r[PARTICLE_X] = s.x;
    r[PARTICLE_Y] = s.y;
    r[glow::kSpeed] = s.speed;
    r[glow::kSpeedDivisor] = s.speedDivisor;
    r[glow::kDirection] = s.direction;
    r[glow::kRotation] = s.rotation;
    r[glow::kScale] = s.size;
    r[glow::kRotationStep] = s.rotationStep;
    r[glow::kScaleDivisor] = s.sizeDivisor;
    r[glow::kDirectionStep] = s.directionStep;
}

// Needs three image slots in a row from halo on. Size 1000 draws them at 0.5, 1.25 and 1.0; the
// first isn't turned, while the other two share the spark's rotation.
void UpdateSparks(CSpell& spell, int first, int end, int halo) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 255);
        const double size = static_cast<double>(r[glow::kScale]);
        const double turn = Tenths(r[glow::kRotation]);
        DrawRotatedAt(spell, r, size / 2000, 0, halo);
        DrawRotatedAt(spell, r, size / 800, turn, halo + 1);
        DrawRotatedAt(spell, r, size / 1000, turn, halo + 2);
        SpellBlend(plat::kBlendNone, 255);
        // Moved after drawing, so a new spark is seen once at its starting point.
        driftingsparks::Move(r, 3, true);
    });
}

// Sparks fly off the edge between corners 1 and 2, scattered round its middle. Everything is
// scaled by the inner radius, so they weaken as Advance shrinks the wedge: radius 10000 gives a
// spread of 5000, speeds from 500 to 5000 and sizes from 40 to 2040.
void EdgeSparks(CSpell& spell, int first, int end, const SpellInt* r, const arcstreak::Corners& c, int count) {
    const int64_t inner = r[arcstreak::kInnerRadius];
    const int64_t mx = (c.x[1] + c.x[2]) / 2;
    const int64_t my = (c.y[1] + c.y[2]) / 2;
    // A full range costs only the sparks that find no record. The wedge angle is divided by 10
    // because spark directions are in tenths of a degree.
    for (int i = 0; i < count; ++i)
        if (SpellInt* s = spell.SpawnRecord(first, end))
            FillSpark(s, {mx + SpellRandSigned(inner / 2), my + SpellRandSigned(inner / 2),
                          ScaleDiv(inner / 2, SpellRand(90) + 10, 100), SpellRand(10) + 110,
                          static_cast<int>(r[arcstreak::kAngle] / 10), SpellRand(3599),
                          ScaleDiv(inner / 5, SpellRand(100), 100) + 40, SpellRand(30) + 10, SpellRand(4) + 110, 0});
}

void HitSparks(CSpell& spell, int first, int end, const SpellInt* r, int count, int64_t speedBound, int64_t sizeBound,
               int sizeDivisorBase) {
    const int64_t angle = r[arcstreak::kAngle];
    // A wedge that points left throws its sparks up and to the left, at 210 degrees, and one that
    // points right at 330. The angle is compared as stored, so it has to lie between 0 and 35999
    // for this to hold.
    const int base = angle >= 9000 && angle < 27000 ? 2100 : 3300;
    for (int i = 0; i < count; ++i)
        if (SpellInt* s = spell.SpawnRecord(first, end))
            FillSpark(s, {r[arcstreak::kPointX] + SpellRandSigned(2000), r[arcstreak::kPointY] + SpellRandSigned(2000),
                          SpellRand(speedBound) + 500, SpellRand(15) + 115, base + SpellRandSigned(450),
                          SpellRand(3599), SpellRand(sizeBound) + 100, SpellRand(100) + 20,
                          SpellRand(8) + sizeDivisorBase, 20 - SpellRand(40)});
}

// Each group first draws a shared distance, width and direction, and its streaks vary only
// slightly around them. This makes the burst look like separate bundles instead of an even ring.
void BurstStreaks(CSpell& spell, int shortFirst, int shortEnd, int longFirst, int longEnd, int64_t x, int64_t y,
                  const StreakBurst& b) {
    using namespace character21_parts;
    for (int g = 0; g < b.shortGroups; ++g) {
        // The 16 added here is more than the 12 that a single streak can lose below, so no width
        // reaches zero; the long groups do the same with 24 and 22.
        const int g1 = SpellRand(40) + 120, g2 = SpellRand(b.shortWidthBound) + 16, g3 = SpellRand(3599);
        for (int i = 0; i < b.shortPerGroup; ++i)
            if (SpellInt* r = spell.SpawnRecord(shortFirst, shortEnd))
                FillStreak(r, x, y,
                           {(g1 + SpellRand(20) - 10) * 100, g2 + SpellRand(24) - 12, SpellRand(120) + 5,
                            g3 + SpellRand(60) - 30, SpellRand(10) + 106, SpellRand(300) + 300, SpellRand(1200) + 1200,
                            SpellRand(12) + 76});
    }
    // Decay is used differently here: short streaks hold a divisor of 106 or more, long ones a
    // percentage of 80 or less. A record must therefore stay in the range that its own update
    // function handles.
    for (int g = 0; g < b.longGroups; ++g) {
        const int g1 = SpellRand(50) + 200, g2 = SpellRand(b.longWidthBound) + 24, g3 = SpellRand(3599);
        for (int i = 0; i < b.longPerGroup; ++i)
            if (SpellInt* r = spell.SpawnRecord(longFirst, longEnd))
                FillStreak(r, x, y,
                           {(g1 + SpellRand(20) - 10) * 100, g2 + SpellRand(44) - 22, SpellRand(1500) + 100,
                            g3 + SpellRand(60) - 30, 80 - SpellRand(20), SpellRand(300) + 300, SpellRand(2400) + 1200,
                            SpellRand(12) + 90});
    }
}

namespace character21_parts {
// The same field numbers as the burst streaks but with other meanings, so lines need a range of
// their own.
constexpr int kLineDistance = 3, kLineWidth = 4, kLineHeight = 5, kLineAngle = 6, kLineShrink = 7;
} // namespace character21_parts

void SpawnConverging(CSpell& spell, int first, int end, ConvergingOrigin o, const ConvergingLine& l) {
    using namespace character21_parts;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = o.x;
    r[PARTICLE_Y] = o.y;
    r[kLineDistance] = l.distance;
    // Size is proportional to distance, with the factor reached at 160000. At 80000, a factor of
    // 40 and a widening of 150 give 20 and then 30.
    r[kLineWidth] = ScaleDiv(ScaleDiv(l.distance, l.widthFactor, 160000), l.widen, 100);
    r[kLineHeight] = ScaleDiv(l.distance, l.heightFactor, 160000);
    r[kLineAngle] = l.direction;
    r[kLineShrink] = l.shrink;
}

// Leaves the record untouched, so it can be called again in the same frame; drawing several times
// strengthens the light under additive blending.
void DrawConverging(CSpell& spell, const SpellInt* r, int times, int image) {
    using namespace character21_parts;
    const double a = Tenths(r[kLineAngle]);
    for (int i = 0; i < times; ++i)
        DrawRotatedXY(spell, SpellPixels(r[PARTICLE_X] + PolarX(r[kLineDistance], a)),
                      SpellPixels(r[PARTICLE_Y] + PolarY(r[kLineDistance], a)),
                      static_cast<double>(r[kLineWidth]) / 100, static_cast<double>(r[kLineHeight]) / 100, a, image);
}

void AdvanceConverging(SpellInt* r, int widthDivisor) {
    using namespace character21_parts;
    r[PARTICLE_AGE] += 1;
    if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
    // Shrink is a divisor in percent, so it has to be above 100 to pull the line in: at 110, a
    // distance of 11000 becomes 10000.
    r[kLineDistance] = ScaleDiv(r[kLineDistance], 100, r[kLineShrink]);
    // A positive widthDivisor lets the width shrink at its own rate; 0 or less makes it follow the
    // distance.
    r[kLineWidth] = ScaleDiv(r[kLineWidth], 100, widthDivisor > 0 ? int64_t{widthDivisor} : int64_t{r[kLineShrink]});
    r[kLineHeight] = ScaleDiv(r[kLineHeight], 100, r[kLineShrink]);
}

// The plain case, one additive copy and then a step; a caller that needs other blending can use
// the draw and advance functions itself.
void UpdateConverging(CSpell& spell, int first, int end, int image, int widthDivisor) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(200);
        DrawConverging(spell, r, 1, image);
        BlendNone();
        AdvanceConverging(r, widthDivisor);
    });
}

// The first pass lays down the shadows of the whole range, so none of them darkens a neighbour's
// body. Only the second pass moves the records, which keeps shadow and body at the same point.
void UpdateShortStreaks(CSpell& spell, int first, int end, int shadow, int body) {
    using namespace character21_parts;
    int64_t x = 0, y = 0;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        StreakPoint(r, &x, &y);
        // A quarter of the body's strength, and dividing by 92 instead of 100 makes the shadow
        // about nine percent larger, so it shows as a rim.
        SpellBlend(plat::kBlendAlpha, r[kStreakAlpha] / 4);
        DrawRotatedXY(spell, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kWidth]) / 92,
                      static_cast<double>(r[kHeight]) / 92, Tenths(r[kDirection]), shadow);
    });
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        StreakPoint(r, &x, &y);
        SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
        DrawRotatedXY(spell, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kWidth]) / 100,
                      static_cast<double>(r[kHeight]) / 100, Tenths(r[kDirection]), body);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kSpeed];
        // Speed and height are divided by the decay, so at 110 a speed of 1200 drops to about
        // 1090. The streak slows down as it shortens.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kDecay]);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
        r[kHeight] = ScaleDiv(r[kHeight], 100, r[kDecay]);
        // From a start of 300 to 600 this uses up the weaker streaks before the age limit of 10
        // frames cuts off the rest.
        r[kStreakAlpha] -= 50;
    });
}

// Long streaks keep their speed and lose height instead, so they dart outwards while they shorten.
void UpdateLongStreaks(CSpell& spell, int first, int end, int image) {
    using namespace character21_parts;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        int64_t x = 0, y = 0;
        StreakPoint(r, &x, &y);
        SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
        DrawRotatedXY(spell, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kWidth]) / 100,
                      static_cast<double>(r[kHeight]) / 1000, Tenths(r[kDirection]), image);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kSpeed];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kDecay], 100);
        // The fixed 15 makes sure that the height reaches zero, which a percentage alone would
        // only approach. At 70 percent, 600 becomes 420 - 15 = 405.
        r[kHeight] -= 15;
        if (r[kHeight] <= 0) r[PARTICLE_AGE] = 0;
        r[kStreakAlpha] -= 30;
    });
}

// Draws and moves the flyers in one pass. The bat option adds a solid picture under the glow;
// without it only the glow picture is drawn, glowOffset slots further on.
void UpdateFlyers(CSpell& spell, int first, int end, const FlyerLook& look) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Size times stretch could exceed the int range, so the product is formed in 64 bits. Size
        // 200 with a stretch of 150 gives 300.
        const double wide = static_cast<double>(MulSaturate64(r[trail::kSize], r[trail::kStretch])) / 100;
        const double size = static_cast<double>(r[trail::kSize]);
        const double angle = Hundredths(r[trail::kRotation]);
        if (look.bat) {
            SpellBlend(plat::kBlendAlpha, r[trail::kAlpha]);
            DrawRotatedXYAt(spell, r, wide / 200, size / 150, angle, r[trail::kImage]);
        }
        SpellBlend(plat::kBlendAdd, r[trail::kAlpha]);
        DrawRotatedXYAt(spell, r, wide / look.glowX, size / look.glowY, angle, r[trail::kImage] + look.glowOffset);
        // The glows go into records 6000 to 9999 whatever range the flyers use, so the calling
        // spell must keep those free for glows and update them itself.
        for (int i = 0; i < look.children; ++i)
            SpawnGlow(spell, 6000, 10000,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = SpellRand(r[trail::kSpeed]) + 100,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SaturateInt(r[trail::kDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(12 * r[trail::kSize]) + 100,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = r[trail::kChildImage].Get()});
        r[PARTICLE_AGE] += 1;
        // Taken before the direction is stepped, so the flyer moves along its present heading and
        // turns for the next frame.
        const double a = Hundredths(r[trail::kDirection]);
        r[PARTICLE_X] += PolarX(r[trail::kSpeed], a);
        r[PARTICLE_Y] += PolarY(r[trail::kSpeed], a);
        r[trail::kSpeed] = ScaleDiv(r[trail::kSpeed], r[trail::kSpeedFactor], 100);
        r[trail::kDirection] += r[trail::kDirectionStep];
        r[trail::kSize] = ScaleDiv(r[trail::kSize], r[trail::kSizeFactor], 100);
        r[trail::kRotation] += r[trail::kRotationStep];
        // Ends after 32 frames or 1620 pixels down, whichever comes first. The other sides have no
        // limit of their own, so there the age alone ends a flyer.
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character21
