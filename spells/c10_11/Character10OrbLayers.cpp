// The layers of character 10's orb timelines (see the header).
#include "spells/c10_11/Character10OrbLayers.h"

#include "spells/c10_11/Character10_11Draw.h"

namespace orblayers {

using namespace c1011draw;

namespace orblayersimpl {

// The ring scales and the brightness live in the raw ints of record 5000, so they persist from
// frame to frame. The particle ranges given to the functions here must stay clear of that record.
constexpr int kRingState = 5000 * SPELL_PARTICLE_INTS; // s1..s5 in hundredths, then the brightness
constexpr int kCentreX = 96000, kCentreY = 40800;

// The growth of ring k (1..5) on frame f, while f is below its limit 10k.
int64_t RingGrowth(int k, int64_t f) {
    // Each formula reaches 0 at its limit and would turn negative after it, so the test F < 10 * k
    // in DrawRings is what keeps a ring from shrinking. The divisions drop fractions: ring 1 gains
    // 15, 14, 12, 10, 8, 7, 5, 3 and 1 on frames 1 to 9, going from 16 to 91, a scale of 0.91.
    switch (k) {
    case 1:
        return (70 - 7 * f) / 4;
    case 2:
        return (280 - 14 * f) / 20;
    case 3:
        return 2 * (30 - f) / 5;
    case 4:
        return (120 - 3 * f) / 10;
    default:
        return (50 - f) / 4;
    }
}

// Fields of a streak record.
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kShrink = 7;
// Index 7 has two meanings: the shrink divisor in a converging streak and the radius growth in an
// expanding one. The two kinds therefore need separate record ranges.
constexpr int kRadiusGrowth = 7, kLengthGrowth = 8, kWidthGrowth = 9, kFog = 10;
// Fields of a spiral orb record.
constexpr int kOrbRadius = 3, kOrbAngle = 4, kSize = 5, kSpin = 6, kSpinStep = 7, kRadiusFactor = 8, kSizeFactor = 9,
              kRadiusStep = 10, kAngleStep = 11;

} // namespace orblayersimpl

using namespace orblayersimpl;

// DrawRings adds to these values instead of computing them from the frame, so they have to be
// reset before its first call of a cast.
void ResetRings(CSpell& s) {
    for (int k = 0; k < 5; ++k)
        s.particles[kRingState + k] = 16;
    s.particles[kRingState + 5] = 100;
}

void DrawRings(CSpell& s, int f) {
    const int64_t F = f;
    for (int k = 1; k <= 5; ++k) {
        SpellInt& scale = s.particles[kRingState + k - 1];
        // At the starting brightness of 100 the rings get 50, 100, 150, 200 and 250, while their
        // turning slows from 5 degrees a frame to 1.
        BlendAdd(s.particles[kRingState + 5] * 50 * k / 100);
        DrawTransformed(s, 960, 648, Real(scale) / 100.0, Real(scale) / 100.0 / 3, Degrees(Real(F * (6 - k))), 10);
        if (F < 10 * k) scale += RingGrowth(k, F);
    }
    // The new brightness is used from the next frame on. It is still 100 on frame 60, so the fade
    // begins without a jump, and it reaches 0 on frame 80.
    if (F >= 60) s.particles[kRingState + 5] = 400 - 5 * F;
    BlendNone();
}

void DrawFloorGlow(CSpell& s, int f, const int (&scales)[3]) {
    const int64_t F = f;
    // The level goes from 290 on frame 29 to 500 on frame 30, then down by 10 a frame to 0 on
    // frame 80. DrawOrbGlow has the same formula, so floor and orb brighten together.
    BlendAdd(F < 30 ? 10 * F : 800 - 10 * F);
    // The height is a whole third of the scale (16 -> 5): the glow lies a little flatter than a third.
    for (int scale : scales)
        if (scale > 0) DrawTransformed(s, 960, 648, scale, scale / 3, 0, 11);
    BlendNone();
}

void DrawSilhouette(CSpell& s, int f, int lateBase, int lateSlope) {
    const int64_t F = f;
    if (F < 20) return;
    // The rise ends at 475 on frame 39. The pairs in use, 1050 and 15 or 930 and 12, both give 450
    // on frame 40 and differ in how long the fade lasts: to frame 70, or to about frame 77.
    BlendAlpha(F < 40 ? 25 * F - 500 : lateBase - lateSlope * F);
    Tint(0, 0, 0);
    for (int i = 0; i < 2; ++i)
        DrawRotated(s, 960, 408, 1 + Real(F - 20) * 0.16, 0, 12);
    White();
    BlendNone();
}

void DrawHalo(CSpell& s, int f) {
    const int64_t F = f;
    if (F < 20) return;
    BlendAdd(F < 40 ? 25 * F - 500 : 780 - 12 * F);
    for (int i = 0; i < 2; ++i)
        DrawRotated(s, 960, 408, 0.5 + Real(F - 20) * 0.08, 0, 14);
    BlendNone();
}

void DrawShockRing(CSpell& s, int f) {
    const int64_t F = f;
    if (F < 30) return;
    BlendAdd(1000 - 20 * F);
    DrawRotated(s, 960, 408, 5 + Real(F - 30) * 2, 0, 13);
    BlendNone();
}

namespace orblayersimpl {
int OrbY(int f) {
    // The orb starts at height 648, the centre of the rings, and 648 - 240 is the resting height
    // of 408, so the two branches meet on frame 30.
    return f < 30 ? 648 - CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f) : 408;
}
} // namespace orblayersimpl

void DrawOrbGlow(CSpell& s, int f) {
    const int64_t F = f;
    BlendAdd(F < 30 ? 10 * F : 800 - 10 * F);
    // This scale is 1.2 times that of DrawOrbCore on the same frame, 1.8 against 1.5 on frame 50,
    // so a rim of light stays visible round the black core.
    DrawRotated(s, 960, SaturateInt(OrbY(f)), 1.2 + Real(F) * 0.012, 0, 12);
    BlendNone();
}

void DrawOrbCore(CSpell& s, int f, int coreBase, int coreSlope) {
    const int64_t F = f;
    BlendAlpha(F < 30 ? 10 * F : coreBase - coreSlope * F);
    Tint(0, 0, 0);
    DrawRotated(s, 960, SaturateInt(OrbY(f)), 1 + Real(F) * 0.01, 0, 12);
    White();
    BlendNone();
}

void SpawnConverging(CSpell& s, const Converging& c, int count) {
    for (int i = 0; i < count; ++i) {
        SpellInt* r = s.SpawnRecord(c.first, c.end);
        if (!r) return;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        const int64_t radius = (int64_t{SpellRand(c.radiusRange)} + 320) * 100;
        r[kRadius] = radius;
        // The first division is done in integers, before the random factor. With a scaleDivisor of
        // 160000 and a radius of 160000 the width is 100 and the length 200 to 1400, so the streak
        // is 2 to 14 times as long as it is wide.
        r[kLength] = radius * 100 / c.scaleDivisor * (SpellRand(1200) + 200) / 100;
        r[kWidth] = radius * 100 / c.scaleDivisor;
        r[kAngle] = SpellRand(3599);
        r[kShrink] = SpellRand(20) + c.shrinkBase;
    }
}

void UpdateConverging(CSpell& s, const Converging& c) {
    s.ForEachLive(c.first, c.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        // The place is kept as a radius and an angle about the centre and turned into pixels here,
        // so shrinking the radius moves the streak inward along its own line.
        const int64_t px = SpellPixels(PolarX(r[kRadius], a) + r[PARTICLE_X]);
        const int64_t py = SpellPixels(PolarY(r[kRadius], a) + r[PARTICLE_Y]);
        BlendAdd(100);
        // Fog and line share the stored size: the fog divides it by 16 and the line by 100, which
        // makes the fog 6.25 times as large.
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), Real(r[kLength]) / 16., Real(r[kWidth]) / 16., a,
                      c.lineImage + 1);
        BlendAdd(200);
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), Real(r[kLength]) / 100., Real(r[kWidth]) / 100., a,
                      c.lineImage);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        // With a shrink of 125 the value drops to 0.8 of itself, such as 100000 to 80000. Length
        // and width use the same divisor, so the streak keeps its shape.
        r[kRadius] = ScaleDiv(r[kRadius], 100, r[kShrink]);
        r[kLength] = ScaleDiv(r[kLength], 100, r[kShrink]);
        r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
    });
    BlendNone();
}

void SpawnExpanding(CSpell& s, const Expanding& e, int f, int count) {
    for (int i = 0; i < count; ++i) {
        SpellInt* r = s.SpawnRecord(e.first, e.end);
        if (!r) return;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        const int64_t radius = int64_t{SpellRand(100)} * 100 + 2000;
        r[kRadius] = radius;
        r[kLength] = radius / 2;
        r[kWidth] = radius / 50 + 100;
        r[kAngle] = SpellRand(3599);
        // Streaks born later fly out faster: the random part goes up to 10 on frame 10 and up to
        // 15 on frame 65, on top of 130 percent. The width growth depends on the frame as well.
        r[kRadiusGrowth] = SpellRand((int64_t{f} - 10) / 10 + 10) + 130;
        r[kLengthGrowth] = SpellRand(10) + 120;
        r[kWidthGrowth] = SpellRand(f) + 130;
        r[kFog] = 1;
    }
}

void UpdateExpanding(CSpell& s, const Expanding& e) {
    s.ForEachLive(e.first, e.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        const int64_t px = SpellPixels(PolarX(r[kRadius], a) + r[PARTICLE_X]);
        const int64_t py = SpellPixels(PolarY(r[kRadius], a) + r[PARTICLE_Y]);
        BlendAdd(e.fogAlpha);
        if (r[kFog] >= 1)
            DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), Real(r[kLength]) / 1000., Real(r[kWidth]) / 3300., a,
                          e.fogImage);
        if (e.lineImage >= 0) {
            BlendAdd(128);
            DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), Real(r[kLength]) / 5000., Real(r[kWidth]) / 5000., a,
                          e.lineImage);
        }
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusGrowth], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthGrowth], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthGrowth], 100);
    });
    BlendNone();
}

void SpawnSpiral(CSpell& s, const Spiral& o, int f, int count) {
    const bool gather = o.kind == OrbKind::Gather201 || o.kind == OrbKind::Gather203;
    for (int i = 0; i < count; ++i) {
        SpellInt* r = s.SpawnRecord(o.first, o.end);
        if (!r) return;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        switch (o.kind) {
        case OrbKind::Gather201:
        case OrbKind::Gather203:
            // The smallest radius is 1600 pixels, while the farthest corner of a 1920 by 1080
            // screen is about 1172 from the centre, so gathering orbs are born out of sight.
            r[kOrbRadius] = SpellRand(320000) + 160000;
            break;
        case OrbKind::Burst202:
            r[kOrbRadius] = SpellRand(1600) + 1600;
            break;
        case OrbKind::Burst204:
            r[kOrbRadius] = SpellRand(1200) + 600;
            break;
        }
        r[kOrbAngle] = SpellRand(3599);
        r[kSize] = o.kind == OrbKind::Gather201   ? SpellRand(3000) + 1000
                   : o.kind == OrbKind::Gather203 ? SpellRand(5000) + 1000
                                                  : SpellRand(30) + 10;
        r[kSpin] = SpellRand(3599);
        r[kSpinStep] = SpellRand(48) - 24;
        if (gather) {
            const int base = o.kind == OrbKind::Gather201 ? 92 : 90;
            r[kRadiusFactor] = base - SpellRand(16);
            r[kSizeFactor] = base - SpellRand(16);
        } else {
            const int g = SpellRand(15) + 110;
            r[kRadiusFactor] = g;
            r[kSizeFactor] = g;
        }
        // The step is negative and UpdateSpiral subtracts it, so the radius gains 10 to 40 a
        // frame. For a gathering orb with radius 160000, factor 90 and step -20 the next radius is
        // 144000 + 20 = 144020.
        r[kRadiusStep] = -SpellRand(30) - 10;
        r[kAngleStep] = o.kind == OrbKind::Gather203 ? SpellRand(int64_t{f} + 120) : SpellRand(120);
    }
}

void UpdateSpiral(CSpell& s, const Spiral& o) {
    s.ForEachLive(o.first, o.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kOrbAngle]);
        const int64_t qx = PolarX(r[kOrbRadius], a) + r[PARTICLE_X];
        const int64_t qy = PolarY(r[kOrbRadius], a) + r[PARTICLE_Y];
        const int64_t x = qx / 100, y = qy / 100;
        const double spin = Tenths(r[kSpin]);
        if (o.look == OrbLook::Shadowed) {
            BlendAlpha(255);
            Tint(0, 0, 0);
            DrawRotated(s, SaturateInt(x), SaturateInt(y), Real(r[kSize]) / 660., spin, 32);
            BlendAdd(128);
            White();
            DrawRotated(s, SaturateInt(x), SaturateInt(y), Real(r[kSize]) / 880., spin, 32);
        }
        BlendAdd(o.look == OrbLook::Shadowed ? 170 : 255);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), Real(r[kSize]) / 330., 0, o.ringImage);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), Real(r[kSize]) / 660., spin, o.blurImage);
        r[PARTICLE_AGE] += 1;
        r[kOrbRadius] = int64_t{ScaleDiv(r[kOrbRadius], r[kRadiusFactor], 100)} - r[kRadiusStep];
        r[kOrbAngle] += r[kAngleStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        r[kSpin] += r[kSpinStep];
        // The glows start around qx and qy, the orb's place before this frame's step, but their
        // scale is drawn from the size already updated above.
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s, 6000, 10000,
                      {.x = qx + SpellRandSigned(1200),
                       .y = qy + SpellRandSigned(1200),
                       .speed = 100,
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(2 * r[kSize]) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = o.glowImage});
        // The == test works because the age rises by exactly one a frame. The record is freed
        // after the glows are shed, so the orb's last frame still leaves a trail.
        if (r[PARTICLE_AGE] == o.life) r[PARTICLE_AGE] = 0;
    });
    BlendNone();
}

void DrawCircles(CSpell& s, int f, const Circle* circles, int count, bool opening, int image) {
    const int64_t F = f;
    for (int i = 0; i < count; ++i) {
        const Circle& c = circles[i];
        if (F < c.start) continue;
        const int t = SaturateInt(F - c.start);
        const double eased = CGameSystem::TweenReal(8.0, c.duration, TWEEN_EASE_OUT, c.exponent, t);
        BlendAlpha(opening ? c.m * (F - c.start) : 600 - c.m * (F - c.start));
        // The angle comes from the frame and not from the circle's own start, so circles with the
        // same turn share one angle however late they begin.
        DrawRotated(s, 960, 408, opening ? eased : 8 - eased, Degrees(Real(12 * c.turn * F)), image);
    }
    BlendNone();
}

void SpawnSparks(CSpell& s, int f) {
    if (f >= 1 && f <= 30)
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s, 6000, 10000,
                      {.x = int64_t{SpellRand(1920)} * 100,
                       .y = int64_t{SpellRand(1080)} * 100,
                       .speed = SpellRand(800) + 100,
                       .speedDivisor = SpellRand(10) + 110,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(1000) + 10,
                       .scaleDivisor = SpellRand(8) + 102,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
    if (f < 30 || f > 66) return;
    const int spread = 50 * (f - 30) + 200;
    // The burst thins out as it widens: 12 sparks within 200 pixels on frame 30, 1 within 1950 on
    // frame 65, and none on frame 66.
    for (int i = 12 - (f - 30) / 3; i > 0; --i)
        SpawnGlow(s, 6000, 10000,
                  {.x = (960 + int64_t{SpellRandSigned(spread)}) * 100,
                   .y = (408 + int64_t{SpellRandSigned(spread)}) * 100,
                   .speed = SpellRand(4500) + 500,
                   .speedDivisor = SpellRand(10) + 110,
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(1000) + 10,
                   .scaleDivisor = SpellRand(8) + 102,
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = 0});
}

void DrawFlashes(CSpell& s, int f, const FlashSpan* flashes, int count) {
    for (int i = 0; i < count; ++i)
        if (f >= flashes[i].from && f <= flashes[i].to)
            c1011draw::Flash(s, flashes[i].colour, flashes[i].base + int64_t{flashes[i].slope} * f, plat::kBlendAdd);
}

void RequestShake(CSpell& s, int f, const ShakeSpan* shakes, int count) {
    for (int i = 0; i < count; ++i)
        if (f >= shakes[i].from && f <= shakes[i].to)
            s.system->shakeRequest = (shakes[i].base + shakes[i].slope * f) / shakes[i].divisor;
}

} // namespace orblayers
