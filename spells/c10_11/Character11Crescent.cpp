// Spell 221's crescent sweep: glows light the left edge, then a giant crescent flies in from beyond it across the
// target's height, spinning and curving upward, trailing rings, afterimages, fog and glows, and bursting into fans
// of light rays on four frames; streaks and light streams sweep in from the left meanwhile.
#include "spells/c10_11/Character10_11Draw.h"
#include "spells/c10_11/Character10_11Streams.h"
#include "spells/c10_11/Character11.h"
#include "spells/effects/glows/GlowLooks.h"

namespace character11 {

namespace character11crescent {

#define C11_IMG(name) "Content/img1/Spell/" name ".png"
#define C11_SE(name) "Content/se1/Spell/" name
// The slot numbers are what the draw calls below pass as their last argument: 0 is the crescent, 1
// and 2 the blurs, 6 the fog, 10 and 11 the rays, 40 the rings. Slot 30 goes to the light streams.
constexpr SpellFile kImages[] = {{0, C11_IMG("SlashMoon02_PH")}, {1, C11_IMG("Blur01_PU")},
                                 {2, C11_IMG("Blur01_BL")},      {3, C11_IMG("Spark01_PU")},
                                 {4, C11_IMG("Spark02_WH")},     {6, C11_IMG("Fog02_PH")},
                                 {10, C11_IMG("CLine02_PH")},    {11, C11_IMG("CLine02_PU")},
                                 {30, C11_IMG("CLine01_BL")},    {40, C11_IMG("Circle02_PU")}};
constexpr SpellFile kSounds[] = {{0, C11_SE("zp_ask_001.mp3")},
                                 {1, C11_SE("curse008.mp3")},
                                 {2, C11_SE("curse002_1.ogg")},
                                 {3, C11_SE("hit001.mp3")}};
#undef C11_IMG
#undef C11_SE

// Crescent fields (records 1-99).
constexpr int kSpeed = 3, kSpeedFactor = 4, kSize = 5, kSizeFactor = 6, kDirection = 7, kRotation = 8,
              kRotationStep = 9;
// Ray fields (short rays 1000-1999, long rays 2000-2999); their centre in fields 1 and 2.
constexpr int kDistance = 3, kLength = 4, kThickness = 5, kRayAngle = 6, kPercent = 7, kRayAlpha = 8, kDistanceStep = 9,
              kLengthFactor = 10;
// Afterimage fields (5000-5099).
constexpr int kImageScaleX = 4, kImageScaleY = 5, kImageRotation = 9, kImageAlpha = 10, kImageAlphaStep = 11;
// Fog puff fields (5100-5199).
constexpr int kFogSpeed = 3, kFogSpeedDivisor = 4, kFogDirection = 5, kFogRotation = 6, kFogScale = 7,
              kFogRotationStep = 8, kFogScaleDivisor = 9, kFogDirectionStep = 10, kFogAlpha = 11;
// Streak fields (5200-5299).
constexpr int kStreakScaleX = 3, kStreakScaleY = 4, kStreakAlpha = 5;

// The streams fly to the right, hence freeRight. With glows at 0 they shed no particles, so the
// glow fields have no effect here. Records 5300-5599 sit between the streaks and the glows; the
// ranges share one record array and must not overlap.
constexpr lightstreams::Pass kTrails{.first = 5300,
                                     .end = 5600,
                                     .lengthDivisor = 100,
                                     .glowFirst = 8000,
                                     .glows = 0,
                                     .glowAlpha = 0,
                                     .glowAlphaStep = 0,
                                     .freeRight = true};

// The point of a ray: its distance from its centre along its angle (1/100 pixel).
void RayPoint(const SpellInt* r, int64_t& x, int64_t& y, double& a) {
    // The angle is stored in tenths of a degree. It is handed back as well, because the callers
    // also rotate the image by it, which lays the ray along the line from its centre.
    a = Tenths(r[kRayAngle]);
    x = PolarX(r[kDistance], a) + r[PARTICLE_X];
    y = PolarY(r[kDistance], a) + r[PARTICLE_Y];
}

// Short rays take two passes, so that the faint backings of the whole set lie beneath the bright
// additive rays. The first pass leaves the records untouched; stepping them there too would age
// and move the rays twice a frame.
void UpdateRays(CSpell& s) {
    int64_t x = 0, y = 0;
    double a = 0;
    s.ForEachLive(1000, 2000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        RayPoint(r, x, y, a);
        // The backing has a quarter of the ray's alpha, and dividing by 92 instead of 100 makes it
        // slightly larger: a length of 46 is drawn at 0.5 here and at 0.46 in the second pass.
        BlendAlpha(r[kRayAlpha] / 4);
        DrawRotatedXY(s, SaturateInt(x / 100), SaturateInt(y / 100), c1011draw::Real(r[kLength]) / 92,
                      c1011draw::Real(r[kThickness]) / 92, a, 10);
    });
    s.ForEachLive(1000, 2000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        RayPoint(r, x, y, a);
        BlendAdd(r[kRayAlpha]);
        DrawRotatedXY(s, SaturateInt(x / 100), SaturateInt(y / 100), c1011draw::Real(r[kLength]) / 100,
                      c1011draw::Real(r[kThickness]) / 100, a, 11);
        r[PARTICLE_AGE] += 1;
        // Ten is the age limit for short rays; long rays get twenty. Alpha falls by 50 a frame
        // meanwhile, so a ray that starts at 300 is down to 0 after six steps.
        if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kDistanceStep];
        // For short rays kPercent is a divisor above 100 that slows the outward step and thins the
        // ray: at 110, a step of 2200 becomes 2000. Long rays use the same field as a multiplier
        // below 100.
        r[kDistanceStep] = ScaleDiv(r[kDistanceStep], 100, r[kPercent]);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
        r[kThickness] = ScaleDiv(r[kThickness], 100, r[kPercent]);
        r[kRayAlpha] -= 50;
    });
    // Long rays keep a constant outward step, so they shoot further out than short ones. Their
    // thickness is in thousandths of the image's size instead of hundredths, which leaves room for
    // finer thinning.
    s.ForEachLive(2000, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        RayPoint(r, x, y, a);
        BlendAdd(r[kRayAlpha]);
        DrawRotatedXY(s, SaturateInt(x / 100), SaturateInt(y / 100), c1011draw::Real(r[kLength]) / 100,
                      c1011draw::Real(r[kThickness]) / 1000, a, 10);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kDistanceStep];
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
        // At 80 percent a thickness of 1000 becomes 800, then 785. The fixed 15 brings thin rays
        // to zero, and the record is freed there even if the age limit has not been reached.
        r[kThickness] = int64_t{ScaleDiv(r[kThickness], r[kPercent], 100)} - 15;
        if (r[kThickness] <= 0) r[PARTICLE_AGE] = 0;
        r[kRayAlpha] -= 30;
    });
    BlendNone();
}

// One fan of rays: groups of rays sharing a base distance, length and angle.
struct Fan {
    // Base distances are in pixels and lengths in percent of the image. Thickness is in hundredths
    // for short rays and thousandths for long ones. The range first to end has to match longRays,
    // because UpdateRays picks its rules by record range.
    int first, end, groups, perGroup;
    int baseRange, baseMin, lengthRange, lengthMin, lengthSpread, thicknessRange, thicknessMin;
    bool longRays;
};
// One fan is 24 x 8 = 192 rays. The four bursts together make 768, so they fit into the 1000
// records even if none has been freed.
constexpr Fan kShortFan{.first = 1000,
                        .end = 2000,
                        .groups = 24,
                        .perGroup = 8,
                        .baseRange = 40,
                        .baseMin = 120,
                        .lengthRange = 32,
                        .lengthMin = 16,
                        .lengthSpread = 24,
                        .thicknessRange = 120,
                        .thicknessMin = 5,
                        .longRays = false};
// Only 10 x 4 = 40 rays, but they start further out, are longer and move faster on average than
// the short ones.
constexpr Fan kLongFan{.first = 2000,
                       .end = 3000,
                       .groups = 10,
                       .perGroup = 4,
                       .baseRange = 50,
                       .baseMin = 200,
                       .lengthRange = 48,
                       .lengthMin = 24,
                       .lengthSpread = 44,
                       .thicknessRange = 1500,
                       .thicknessMin = 100,
                       .longRays = true};

// Rays of a group differ only slightly from their shared values, so the fan looks like uneven
// bundles with gaps instead of an even ring. The centre is in 1/100 pixel.
void SpawnFan(CSpell& s, const Fan& fan, int64_t cx, int64_t cy) {
    for (int g = 0; g < fan.groups; ++g) {
        const int base = SpellRand(fan.baseRange) + fan.baseMin;
        const int length = SpellRand(fan.lengthRange) + fan.lengthMin;
        const int angle = SpellRand(3599);
        for (int i = 0; i < fan.perGroup; ++i) {
            SpellInt* r = s.SpawnRecord(fan.first, fan.end);
            // With no free record the rest of this group is dropped; the fan simply comes out
            // thinner.
            if (!r) break;
            r[PARTICLE_X] = cx;
            r[PARTICLE_Y] = cy;
            // Jitters the base by about 10 px and converts it to 1/100 pixel: a base of 120 starts
            // between 110 and 130 px out.
            r[kDistance] = (int64_t{base} + SpellRand(20) - 10) * 100;
            // The jitter is centred on the group's length. The minimum exceeds half the spread in
            // both fans (16 against 12, 24 against 22), so a length always starts above zero.
            r[kLength] = length + SpellRand(fan.lengthSpread) - fan.lengthSpread / 2;
            r[kThickness] = SpellRand(fan.thicknessRange) + fan.thicknessMin;
            r[kRayAngle] = angle + SpellRand(60) - 30;
            // Must agree with UpdateRays: long rays multiply by this value, so it is at most 80;
            // short rays divide by it, so it is at least 106. Swapped, the rays would grow thicker
            // instead of thinner.
            r[kPercent] = fan.longRays ? 80 - SpellRand(20) : SpellRand(10) + 106;
            r[kRayAlpha] = SpellRand(300) + 300;
            r[kDistanceStep] = fan.longRays ? SpellRand(2400) + 1200 : SpellRand(1200) + 1200;
            r[kLengthFactor] = fan.longRays ? SpellRand(12) + 90 : SpellRand(12) + 76;
        }
    }
}

// The step has to be negative, because an afterimage is freed only when its alpha drops below 0.
// From 600 at -50 a frame, alpha is 0 after 12 updates and the record is freed on the 13th.
void SpawnAfterimage(CSpell& s, int64_t x, int64_t y, int64_t scaleX, int64_t scaleY, int64_t alpha, int step) {
    SpellInt* r = s.SpawnRecord(5000, 5100);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kImageScaleX] = scaleX;
    r[kImageScaleY] = scaleY;
    r[kImageRotation] = SpellRand(35999);
    r[kImageAlpha] = alpha;
    r[kImageAlphaStep] = step;
}

// Scatters the puff up to 100 px around the given point and sends it to the right, within 10
// degrees of level.
void SpawnFog(CSpell& s, int64_t x, int64_t y) {
    SpellInt* r = s.SpawnRecord(5100, 5200);
    if (!r) return;
    r[PARTICLE_X] = x + SpellRandSigned(10000);
    r[PARTICLE_Y] = y + SpellRandSigned(10000);
    r[kFogSpeed] = SpellRand(3200) + 100;
    r[kFogSpeedDivisor] = SpellRand(15) + 110;
    r[kFogDirection] = SpellRandSigned(100);
    r[kFogRotation] = SpellRand(3599);
    r[kFogScale] = SpellRand(1600) + 160;
    r[kFogRotationStep] = SpellRand(16) + 8;
    r[kFogScaleDivisor] = SpellRand(2) + 100;
    r[kFogDirectionStep] = SpellRandSigned(24);
    // Alpha sets the puff's lifetime: UpdateFog takes 6 a frame, so 100 lasts 17 updates, the last
    // one bringing it to -2 and freeing the record.
    r[kFogAlpha] = SpellRand(50) + 100;
}

void UpdateFog(CSpell& s) {
    s.ForEachLive(5100, 5200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        const double scale = c1011draw::Real(r[kFogScale]);
        BlendAlpha(r[kFogAlpha]);
        // A soft blur at half the scale goes underneath in normal blending, which gives the
        // additive fog image on top some body against a bright background.
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 2000, 0, 2);
        BlendAdd(r[kFogAlpha]);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 1000, Tenths(r[kFogRotation]), 6);
        BlendNone();
        r[PARTICLE_AGE] += 1;
        const double d = Tenths(r[kFogDirection]);
        r[PARTICLE_X] += PolarX(r[kFogSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kFogSpeed], d);
        r[kFogSpeed] = ScaleDiv(r[kFogSpeed], 100, r[kFogSpeedDivisor]);
        r[kFogDirection] += r[kFogDirectionStep];
        // The divisor can be exactly 100, which alone would leave the size unchanged; the fixed 3
        // makes each puff shrink regardless.
        r[kFogScale] = int64_t{ScaleDiv(r[kFogScale], 100, r[kFogScaleDivisor])} - 3;
        if (r[kFogScale] < 10) r[PARTICLE_AGE] = 0;
        r[kFogRotation] += r[kFogRotationStep];
        r[kFogAlpha] -= 6;
        if (r[kFogAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

// The crescent's emissions of one frame at its new position c (age a after this frame's step).
void Emit(CSpell& s, int64_t cx, int64_t cy, int64_t size, int a) {
    // One offset of up to 160 px is drawn per call and shared by both fans and the burst glows, so
    // a burst comes from a single point near the crescent. Rolling it again further down would
    // tear the burst apart.
    const int64_t ox = SpellRandSigned(16000), oy = SpellRandSigned(16000);
    const bool burst = a == 4 || a == 6 || a == 8 || a == 10;
    if (burst) {
        SpawnFan(s, kShortFan, cx + ox, cy + oy);
        s.HitStop(0, 0, 0, 35);
        SpawnFan(s, kLongFan, cx + ox, cy + oy);
    }
    // The steady trail while a is below 20: 36 glows close around the centre and 24 in a tall
    // column, up to 320 px above and below, all heading almost level to the right.
    if (a < 20) {
        for (int i = 0; i < 36; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = cx + SpellRandSigned(10000),
                       .y = cy + SpellRandSigned(10000),
                       .speed = SpellRand(10000) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(150),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(1800) + 160,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 2});
        for (int i = 0; i < 24; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = cx + SpellRandSigned(8000),
                       .y = cy + SpellRandSigned(32000),
                       .speed = SpellRand(10000) + 1000,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(500),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(3600) + 600,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 2});
    }
    if (burst) {
        const int64_t bx = cx + ox, by = cy + oy;
        // The burst's glows come in three groups from the shared point: fast ones in all
        // directions, a fast jet up and to the right, and slow ones drifting right.
        for (int i = 0; i < 30; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = bx + SpellRandSigned(4000),
                       .y = by + SpellRandSigned(4000),
                       .speed = SpellRand(15000) + 3000,
                       .speedDivisor = SpellRand(10) + 120,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(4800) + 160,
                       .scaleDivisor = SpellRand(10) + 116,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 2});
        for (int i = 0; i < 30; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = bx + SpellRandSigned(4000),
                       .y = by + SpellRandSigned(4000),
                       .speed = SpellRand(15000) + 3000,
                       .speedDivisor = SpellRand(10) + 120,
                       .direction = -4000 - 100 * a + SpellRandSigned(300),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(4800) + 160,
                       .scaleDivisor = SpellRand(10) + 116,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 2});
        for (int i = 0; i < 20; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = bx + SpellRandSigned(4000),
                       .y = by + SpellRandSigned(4000),
                       .speed = SpellRand(1500) + 300,
                       .speedDivisor = SpellRand(10) + 120,
                       .direction = SpellRandSigned(150),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(4800) + 160,
                       .scaleDivisor = SpellRand(5) + 108,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 2});
    }
    // Afterimages and fog follow the glows under the same age limit. The limit also matters for
    // the alpha below.
    if (a < 20) {
        // Two flattened images at the crescent's own position; each gets its own random rotation,
        // so the pair crosses instead of coinciding.
        for (int i = 0; i < 2; ++i)
            SpawnAfterimage(s, cx, cy, size, size / 3, 600, -50);
        for (int i = 0; i < 3; ++i) {
            const int64_t x = cx + 16000 - SpellRand(32000);
            const int64_t y = cy + 12000 - SpellRand(24000);
            // Alpha stays positive because a is below 20: at 19 it is still 20, and at -10 a frame
            // that image is freed on its third update. Older crescents thus leave shorter-lived
            // afterimages.
            SpawnAfterimage(s, x, y, size / 2, size / 2, 400 - 20 * int64_t{a}, -10);
        }
        for (int i = 0; i < 3; ++i)
            SpawnFog(s, cx, cy);
    }
}

// Draws the crescent and its rings at the current position, then ages and moves it, and finally
// emits from the new position with the new age. Emissions therefore start where the crescent will
// be drawn next frame.
void UpdateCrescent(CSpell& s) {
    s.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = c1011draw::Real(r[kSize]);
        const double turn = Hundredths(c1011draw::Real(r[kRotation]));
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        const double age = c1011draw::Real(r[PARTICLE_AGE]);
        // Fades the crescent in by age: 50 at age 1, 250 at age 5, and above 255 from then on.
        BlendAdd(50 * r[PARTICLE_AGE]);
        DrawTransformed(s, SaturateInt(x), SaturateInt(y), size / 200, size / 200, turn, 2);
        // Drawn twice so that the additive blend brightens it. At size 2400 the scale is 4.8 by
        // 1.6.
        for (int i = 0; i < 2; ++i)
            DrawTransformed(s, SaturateInt(x), SaturateInt(y), size / 500, size / 500 / 3, turn, 0);
        // Three upright ellipses, a third as wide as they are high, that widen with age at
        // different rates. At size 2400 and age 10 their heights are 3.6, 2.16 and 1.7; the
        // fastest-growing one trails 240 px behind and the slowest runs 160 px ahead.
        const double k1 = size / 1500 + 0.2 * age, k2 = size / 1600 + 0.066 * age, k3 = size / 2000 + 0.05 * age;
        DrawTransformed(s, SaturateInt(x - 240), SaturateInt(y), k1 / 3, k1, turn, 40);
        DrawTransformed(s, SaturateInt(x), SaturateInt(y), k2 / 3, k2, turn, 40);
        DrawTransformed(s, SaturateInt(x + 160), SaturateInt(y), k3 / 3, k3, turn, 40);
        BlendNone();
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 40) r[PARTICLE_AGE] = 0;
        const double d = Hundredths(c1011draw::Real(r[kDirection]));
        r[PARTICLE_X] += PolarX(r[kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kSpeed], d);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        // Bends the path upward by 2 degrees a frame. From its start at 9 degrees downward the
        // heading passes level on the fifth update and climbs from there.
        r[kDirection] -= 200;
        r[kRotation] += r[kRotationStep];
        Emit(s, r[PARTICLE_X], r[PARTICLE_Y], r[kSize], r[PARTICLE_AGE].Get());
    });
}

// Starts 384 px left of the screen and 240 px above the target's height, moving 280 px a frame and
// losing 6 percent of that each time. The step of 3600 is 36 degrees, a full turn in ten frames.
void SpawnCrescent(CSpell& s) {
    SpellInt* r = s.SpawnRecord(1, 100);
    if (!r) return;
    r[PARTICLE_X] = -38400;
    r[PARTICLE_Y] = int64_t{s.TargetY()} * 100 - 24000;
    r[kSpeed] = 28000;
    r[kSpeedFactor] = 94;
    r[kSize] = 2400;
    // A factor of 100 keeps the size constant; UpdateCrescent would grow or shrink the crescent
    // with any other value.
    r[kSizeFactor] = 100;
    r[kDirection] = 900;
    r[kRotation] = SpellRand(35999);
    r[kRotationStep] = 3600;
}

// Places a streak 100 px left of the screen, within 300 px above or below the target's height. It
// has no speed: it reaches across the screen by stretching.
void SpawnStreak(CSpell& s) {
    SpellInt* r = s.SpawnRecord(5200, 5300);
    if (!r) return;
    r[PARTICLE_X] = -10000;
    r[PARTICLE_Y] = (int64_t{s.TargetY()} + SpellRandSigned(300)) * 100;
    r[kStreakScaleX] = SpellRand(240) + 120;
    r[kStreakScaleY] = SpellRand(80) + 80;
    r[kStreakAlpha] = SpellRand(100) + 100;
}

void UpdateStreaksAndAfterimages(CSpell& s) {
    s.ForEachLive(5200, 5300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[kStreakAlpha]);
        for (int i = 0; i < 2; ++i)
            DrawRotatedXY(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                          c1011draw::Real(r[kStreakScaleX]) / 1000, c1011draw::Real(r[kStreakScaleY]) / 1000, 0, 1);
        r[PARTICLE_AGE] += 1;
        // Length grows by a third each frame, 300 becoming 399, while the height loses a fixed 4.
        // The height also sets the lifetime: from 80 it is 0 after 20 updates and the record is
        // freed on the 21st.
        r[kStreakScaleX] = ScaleDiv(r[kStreakScaleX], 133, 100);
        r[kStreakScaleY] -= 4;
        if (r[kStreakScaleY] < 0) r[PARTICLE_AGE] = 0;
    });
    // Afterimages stay where they were left and only fade; the scale keeps its value throughout.
    s.ForEachLive(5000, 5100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[kImageAlpha]);
        DrawRotatedXY(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                      c1011draw::Real(r[kImageScaleX]) / 1500, c1011draw::Real(r[kImageScaleY]) / 1500,
                      Tenths(r[kImageRotation]), 1);
        r[PARTICLE_AGE] += 1;
        r[kImageAlpha] += r[kImageAlphaStep];
        if (r[kImageAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    BlendNone();
}

} // namespace character11crescent

int AnimateCrescent(CSpell& s, int frame) {
    using namespace character11crescent;
    // The timing is set before the system check, so it is reported even when nothing can be drawn.
    s.endFrame = 62;
    s.hitFrame = 24;
    if (!s.system) return s.FrameResult(frame);
    const int64_t f = frame;
    s.DrawScreenDim(frame, 62, 210);
    if (frame == 1) {
        LoadImageFiles(s, kImages);
        LoadSoundFiles(s, kSounds);
        s.PlaySound(2);
    }
    if (frame == 12) {
        s.PlaySound(0);
        s.PlaySound(1);
    }
    // Plays on frames 12, 16, 20, 24 and 28.
    if (frame >= 12 && frame <= 30 && frame % 4 == 0) s.PlaySound(3);
    const int64_t edgeY = int64_t{s.TargetX()} - 200;
    // The edge glow rises from 0 at frame 10 to 200 at frame 20, then falls back to 0 at frame 30,
    // so it peaks as the crescent is launched.
    BlendAdd(f <= 19 ? 20 * f - 200 : 600 - 20 * f);
    DrawRotated(s, -384, SaturateInt(edgeY), 10, 0, 2);
    DrawRotated(s, 0, SaturateInt(edgeY), 10, 0, 1);
    DrawRotated(s, 0, SaturateInt(edgeY), 4, 0, 1);
    BlendNone();
    // Fog and rays are updated before the crescent, so they lie beneath it, and those it emits
    // first appear a frame later. Afterimages and glows are updated after it and show in the same
    // frame.
    UpdateFog(s);
    UpdateRays(s);
    if (frame == 20) SpawnCrescent(s);
    UpdateCrescent(s);
    // Every second frame from 6 to 20, eight streaks in all.
    if (frame >= 6 && frame <= 20 && frame % 2 == 0) SpawnStreak(s);
    UpdateStreaksAndAfterimages(s);
    // Two streams a frame for 19 frames make 38, far below the 300 records of their range.
    if (frame >= 8 && frame <= 26)
        for (int i = 0; i < 2; ++i) {
            const int64_t y = (int64_t{s.TargetY()} + SpellRandSigned(32 * (f - 8)) - 80) * 100;
            // Both the minimum and the random part grow with the frame, so later streams tend to
            // be faster. They are also larger, as the stream's size comes from its speed: at frame
            // 8 the minimum is 13600, which gives size 68.
            const int64_t speed = 200 * f + SpellRand(320 * f + 16000) + 12000;
            lightstreams::Spawn(s, kTrails.first, kTrails.end, -19200, y, speed, 0, 30, 0);
        }
    lightstreams::Update(s, kTrails);
    if (frame >= 8 && frame <= 29)
        for (int i = 0; i < 5; ++i)
            glowlooks::SpawnLeftEdgeStreakGlow(s, 8000, 10000, 2);
    s.UpdateGlowParticles(8000, 10000, 33, 33);
    // The flash starts on the hit frame at 80 and fades to 10 by frame 31.
    if (frame >= 24 && frame <= 31) c1011draw::Flash(s, 0xFFFFFF, 320 - 10 * f, plat::kBlendAdd);
    int shake = 0;
    // The shake builds from 0 at frame 18 to 20 at frame 23, jumps to 36 on the hit, holds through
    // frame 33 and falls from 36 at frame 34 to 3 at frame 45. Outside these ranges 0 is written,
    // which ends it.
    if (frame >= 18 && frame <= 23) shake = 4 * frame - 72;
    if (frame >= 24 && frame <= 33) shake = 36;
    if (frame >= 34 && frame <= 45) shake = 138 - 3 * frame;
    s.system->shakeRequest = shake;
    s.HitStop(frame, 23, 27, 18);
    return s.FrameResult(frame);
}

} // namespace character11
