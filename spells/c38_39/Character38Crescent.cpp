// 762: streaks widen and long lines shoot in from the left edge at the target's height while a glow swells there;
// then a spinning crescent sweeps across the screen in a shallow arc, slowing, trailing sparks, smoke and
// afterimages, with four bursts of radial speed lines (each pausing the program briefly), a flash and shake.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c38_39/Character38.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character38 {

namespace crescent38 {

// Draws one frame of the crescent per call from particle records that live in the spell between
// calls. Draw steps the kinds in a fixed order, and Crescent, through Trail and Burst, feeds most
// of the others. A record is live while its age is not 0, and its fields after x, y and age mean
// something different for each kind. These half-open ranges of record numbers keep the kinds
// apart, so they must not overlap.
constexpr int kCrescent = 1, kCrescentEnd = 100;
// Four bursts of 24 groups of 8 make 768 radial lines. They can all be live at once, because the
// bursts fall within seven frames and a line lasts ten passes, so this range needs its width.
constexpr int kRadial = 1000, kRadialEnd = 2000;
constexpr int kLong = 2000, kLongEnd = 3000;
// Trail adds five afterimages a frame at ages below 20, at most 95 in total, so these 100 records
// are nearly used up. Spawning more per frame would need a wider range.
constexpr int kAfter = 5000, kAfterEnd = 5100;
constexpr int kSmoke = 5100, kSmokeEnd = 5200;
constexpr int kStreaks = 5200, kStreaksEnd = 5300;
constexpr int kLines = 5300, kLinesEnd = 5600;
constexpr int kGlows = 8000, kGlowsEnd = 10000;
// The glows start at image 2, with the two sparks in slots 3 and 4 right after it, just as slots
// 10 to 12 are laid out for the guard and the press. Smoke and Draw also draw image 2 directly.
constexpr int kGlowImage = 2;

namespace crescent {
constexpr int kSpeed = 3, kSpeedFactor = 4, kSize = 5, kSizeFactor = 6, kDirection = 7, kAngle = 8, kAngleStep = 9;
}
// Both radial kinds: a streak at its distance from a centre along its angle (1/10 degree).
namespace radial {
constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kDivisor = 7, kAlpha = 8, kStep = 9,
              kScaleXFactor = 10;
// This is the same int as kDivisor. Radial lines store a divisor above 100 there, while long lines
// store a percentage of 80 or less, so a record must be stepped by the loop of its own range.
constexpr int kScaleYFactor = 7; // long lines
} // namespace radial
namespace after {
constexpr int kScaleX = 4, kScaleY = 5, kAngle = 9, kAlpha = 10, kAlphaStep = 11;
}
namespace smoke {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8,
              kScaleDivisor = 9, kDirectionStep = 10, kAlpha = 11;
}
namespace streak {
constexpr int kStepY = 3, kScaleX = 4, kScaleY = 5, kAlpha = 6;
}
namespace line {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kWidth = 7, kWidthFactor = 8,
              kAngle = 9, kAngleStep = 10, kAlpha = 11, kImage = 12, kLength = 13;
}

// Takes field indices because speed and direction sit at different places in each kind. The unit
// must match how the kind stores its angle: the crescent's 1200 is 12 degrees in hundredths but
// would be 120 in tenths. The direction is read once, so both axes use the same heading.
void Move(SpellInt* r, int speedField, int directionField, double unit) {
    const double dir = static_cast<double>(r[directionField]) * unit;
    r[PARTICLE_X] += PolarX(r[speedField], dir);
    r[PARTICLE_Y] += PolarY(r[speedField], dir);
}

// Works out the place afresh from the centre, the distance and the angle, so a radial record's x
// and y stay at the burst's centre for its whole life and only the distance grows.
int64_t RadialX(const SpellInt* r) {
    return r[PARTICLE_X] + PolarX(r[radial::kDistance], Tenths(r[radial::kAngle]));
}
int64_t RadialY(const SpellInt* r) {
    return r[PARTICLE_Y] + PolarY(r[radial::kDistance], Tenths(r[radial::kAngle]));
}

// One burst beside the crescent: groups of radial speed lines, a pause, then groups of long lines.
void Burst(CSpell& s, int64_t cx, int64_t cy) {
    using namespace radial;
    // Lines of a group share a rough distance, length and angle and then scatter around them,
    // which gives clumps rather than an even ring. The scatter cannot turn a length negative: the
    // smallest group length is 16 and at most 12 is taken off, leaving 4.
    for (int g = 0; g < 24; ++g) {
        const int64_t d = 120 + SpellRand(40), l = 16 + SpellRand(32), a = SpellRand(3599);
        for (int i = 0; i < 8; ++i) {
            SpellInt* r = s.SpawnRecord(kRadial, kRadialEnd);
            // Without a free record this leaves the current group only; the outer loop still tries
            // the next one.
            if (!r) break;
            r[PARTICLE_X] = cx;
            r[PARTICLE_Y] = cy;
            r[kDistance] = (d - 10 + SpellRand(20)) * 100;
            r[kScaleX] = l - 12 + SpellRand(24);
            r[kScaleY] = 5 + SpellRand(120);
            r[kAngle] = a - 30 + SpellRand(60);
            r[kDivisor] = 106 + SpellRand(10);
            r[kAlpha] = 300 + SpellRand(300);
            r[kStep] = 1200 + SpellRand(1200);
            r[kScaleXFactor] = 76 + SpellRand(12);
        }
    }
    // Blocks the calling thread for 35 ms, so the four bursts add about 140 ms to the spell. No
    // record is touched by it, so with skipHitStop set the same lines are spawned without the
    // pause.
    if (s.system->skipHitStop == 0) plat::WaitMs(35);
    for (int g = 0; g < 10; ++g) {
        const int64_t d = 200 + SpellRand(50), l = 24 + SpellRand(48), a = SpellRand(3599);
        for (int i = 0; i < 4; ++i) {
            SpellInt* r = s.SpawnRecord(kLong, kLongEnd);
            if (!r) break;
            r[PARTICLE_X] = cx;
            r[PARTICLE_Y] = cy;
            r[kDistance] = (d - 10 + SpellRand(20)) * 100;
            r[kScaleX] = l - 22 + SpellRand(44);
            r[kScaleY] = 100 + SpellRand(1500);
            r[kAngle] = a - 30 + SpellRand(60);
            r[kScaleYFactor] = 80 - SpellRand(20);
            r[kAlpha] = 300 + SpellRand(300);
            r[kStep] = 1200 + SpellRand(2400);
            r[kScaleXFactor] = 90 + SpellRand(12);
        }
    }
}

// Receives the crescent after its move and with its age already raised, so everything here starts
// at the new position. It spawns only into other ranges than the crescent's, which matters because
// the caller is still walking that one. Counting 36 glows at each age below 20 and 80 per burst,
// it asks for at most 1004 of the 2000 glow records.
void Trail(CSpell& s, const SpellInt* c, int64_t age, int64_t m, int64_t n) {
    const int64_t x = c[PARTICLE_X], y = c[PARTICLE_Y];
    const bool burst = age == 4 || age == 6 || age == 8 || age == 10;
    // The offset (m, n) is shared with the burst glows below, so the speed lines and the sparks
    // come from one point up to 160 pixels to either side of the crescent.
    if (burst) Burst(s, x + m, y + n);
    if (age < 20)
        for (int i = 0; i < 36; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x + SpellRandSigned(10000),
                       .y = y + SpellRandSigned(10000),
                       .speed = 100 + SpellRand(10000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SpellRandSigned(150),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 160 + SpellRand(1800),
                       .scaleDivisor = 106 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
    if (burst) {
        // Sparks in every direction. Their alpha stays at 255 with a step of 0, so the scale
        // divisor above 100 is what makes them dwindle.
        for (int i = 0; i < 30; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x + m + SpellRandSigned(4000),
                       .y = y + n + SpellRandSigned(4000),
                       .speed = 3000 + SpellRand(15000),
                       .speedDivisor = 120 + SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 160 + SpellRand(4800),
                       .scaleDivisor = 116 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
        // A narrow jet that turns as the crescent ages: -44 degrees at age 4 and -50 at age 10,
        // give or take 3. The age makes the sum 64 bits wide, hence SaturateInt for the field.
        for (int i = 0; i < 30; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x + m + SpellRandSigned(4000),
                       .y = y + n + SpellRandSigned(4000),
                       .speed = 3000 + SpellRand(15000),
                       .speedDivisor = 120 + SpellRand(10),
                       .direction = SaturateInt(-4000 - 100 * age + SpellRandSigned(300)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 160 + SpellRand(4800),
                       .scaleDivisor = 116 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
        // Slow embers, at a tenth of the speed of the two groups above, drifting within 1.5
        // degrees of the horizontal.
        for (int i = 0; i < 20; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x + m + SpellRandSigned(4000),
                       .y = y + n + SpellRandSigned(4000),
                       .speed = 300 + SpellRand(1500),
                       .speedDivisor = 120 + SpellRand(10),
                       .direction = SpellRandSigned(150),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 160 + SpellRand(4800),
                       .scaleDivisor = 108 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
    }
    // Ends the trail while the afterimage alpha below is still above zero: 400 - 20 * age gives 20
    // at age 19 and would give 0 at 20. The bursts are over by then, as the last comes at age 10.
    if (age >= 20) return;
    const int64_t size = c[crescent::kSize];
    // Kind 1 is two flattened copies exactly on the crescent, a third as high as wide; kind 2 is
    // three round ones at half size scattered around it. Kind 1 loses 50 from 600 and goes below
    // zero on its 13th pass. Kind 2 starts dimmer the older the crescent is, but fades by just 10
    // a pass.
    for (int kind = 1; kind <= 2; ++kind)
        for (int i = 0; i < (kind == 1 ? 2 : 3); ++i) {
            SpellInt* r = s.SpawnRecord(kAfter, kAfterEnd);
            if (!r) break;
            r[PARTICLE_X] = kind == 1 ? x : x + 16000 - SpellRand(32000);
            r[PARTICLE_Y] = kind == 1 ? y : y + 12000 - SpellRand(24000);
            r[after::kScaleX] = kind == 1 ? size : size / 2;
            r[after::kScaleY] = kind == 1 ? size / 3 : size / 2;
            r[after::kAngle] = SpellRand(35999);
            r[after::kAlpha] = kind == 1 ? 600 : 400 - 20 * age;
            r[after::kAlphaStep] = kind == 1 ? -50 : -10;
        }
    for (int i = 0; i < 3; ++i) {
        using namespace smoke;
        SpellInt* r = s.SpawnRecord(kSmoke, kSmokeEnd);
        if (!r) break;
        r[PARTICLE_X] = x + SpellRandSigned(10000);
        r[PARTICLE_Y] = y + SpellRandSigned(10000);
        r[kSpeed] = 100 + SpellRand(3200);
        r[kSpeedDivisor] = 110 + SpellRand(15);
        r[kDirection] = SpellRandSigned(100);
        r[kRotation] = SpellRand(3599);
        r[kScale] = 160 + SpellRand(1600);
        r[kRotationStep] = 8 + SpellRand(16);
        r[kScaleDivisor] = 100 + SpellRand(2);
        r[kDirectionStep] = SpellRandSigned(24);
        r[kAlpha] = 100 + SpellRand(50);
    }
}

// Draws each puff twice, first a soft blur with normal blending and then the fog image added on
// top at twice the scale factor. The record is stepped after both, so the two layers share one
// position and alpha.
void Smoke(CSpell& s) {
    using namespace smoke;
    CGameSystem& sys = *s.system;
    s.ForEachLive(kSmoke, kSmokeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[kScale]);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        sys.DrawRotatedImage(x, y, scale / 2000, 0, s.Image(2), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImage(x, y, scale / 1000, Tenths(r[kRotation]), s.Image(6), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        Move(r, kSpeed, kDirection, angles::kTenthDegree);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        // The divisor may be exactly 100, which alone would leave the scale unchanged; the extra 3
        // makes every puff shrink.
        r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - 3;
        r[kRotation] += r[kRotationStep];
        r[kAlpha] -= 6;
        // Comes after the age was raised, since setting it to 0 is what frees the record. An alpha
        // of 100 falls by 6 a pass and drops below zero on the 17th.
        if (r[kScale] < 10 || r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

void Radials(CSpell& s) {
    using namespace radial;
    auto draw = [&](const SpellInt* r, double divX, double divY, int image) {
        DrawRotatedXY(s, SpellPixels(RadialX(r)), SpellPixels(RadialY(r)), static_cast<double>(r[kScaleX]) / divX,
                      static_cast<double>(r[kScaleY]) / divY, Tenths(r[kAngle]), image);
    };
    // A first pass over the whole range lays a faint, slightly larger layer with normal blending
    // and changes no record. The second pass adds the bright lines and steps them. Merging the two
    // would put the under-layer of later lines over the bright lines of earlier ones.
    s.ForEachLive(kRadial, kRadialEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kAlpha] / 4);
        draw(r, 92, 92, 10);
    });
    s.ForEachLive(kRadial, kRadialEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        draw(r, 100, 100, 11);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kStep];
        // One divisor slows the line and thins it at the same rate. With 106, a step of 1200
        // becomes 1132 on the next pass.
        r[kStep] = ScaleDiv(r[kStep], 100, r[kDivisor]);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, r[kDivisor]);
        r[kAlpha] -= 50;
    });
    s.ForEachLive(kLong, kLongEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        draw(r, 100, 1000, 10);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        // The step is not reduced for long lines, so they fly outward at a constant speed and end
        // by age or by thickness.
        r[kDistance] += r[kStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        // The fixed 15 finishes off thin lines early: at 80 percent a thickness of 100 goes 65,
        // 37, 14, -4 and the line ends on its fourth pass, while thick ones can reach the age
        // limit of 20.
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100) - 15;
        r[kAlpha] -= 30;
        if (r[PARTICLE_AGE] >= 20 || r[kScaleY] < 1) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void Crescent(CSpell& s, int64_t f) {
    using namespace crescent;
    CGameSystem& sys = *s.system;
    if (f == 20)
        if (SpellInt* r = s.SpawnRecord(kCrescent, kCrescentEnd)) {
            // Starts 384 pixels left of the screen edge and 240 above the target, in hundredths of
            // a pixel. The height is widened to 64 bits before it is multiplied.
            r[PARTICLE_X] = -38400;
            r[PARTICLE_Y] = int64_t{s.TargetY()} * 100 - 24000;
            r[kSpeed] = 28000;
            r[kSpeedFactor] = 94;
            r[kSize] = 2400;
            r[kSizeFactor] = 100;
            r[kDirection] = 1200;
            r[kAngle] = SpellRand(35999);
            r[kAngleStep] = 3600;
        }
    s.ForEachLive(kCrescent, kCrescentEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = static_cast<double>(r[kSize]) / 360;
        const double a = Hundredths(r[kAngle]);
        // Fades in with age, passing 255 at age 6. The two identical additive draws double the
        // brightness.
        SpellBlend(plat::kBlendAdd, 50 * r[PARTICLE_AGE]);
        for (int i = 0; i < 2; ++i)
            sys.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size, size / 3, a,
                                     s.Image(0));
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        Move(r, kSpeed, kDirection, angles::kHundredthDegree);
        // Each move covers 94 percent of the one before: 280 pixels, then 263, then 247. The size
        // factor is 100, so the size stays at 2400.
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        // Bends the path by 2.5 degrees a frame. The heading runs 12, 9.5, 7, 4.5, 2 and then
        // -0.5, so the crescent crosses the horizontal on its sixth move and curves the other way
        // from there.
        r[kDirection] -= 250;
        r[kAngle] += r[kAngleStep];
        const int64_t m = SpellRandSigned(16000);
        const int64_t n = SpellRandSigned(16000);
        Trail(s, r, r[PARTICLE_AGE], m, n);
    });
}

void Streaks(CSpell& s, int64_t f) {
    using namespace streak;
    CGameSystem& sys = *s.system;
    // Eight streaks, one on each even frame from 6 to 20, at random heights within 300 pixels of
    // the target's.
    if (f >= 6 && f <= 20 && f % 2 == 0)
        if (SpellInt* r = s.SpawnRecord(kStreaks, kStreaksEnd)) {
            r[PARTICLE_X] = -10000;
            r[PARTICLE_Y] = (int64_t{s.TargetY()} + SpellRandSigned(300)) * 100;
            r[kStepY] = 0;
            r[kScaleX] = 120 + SpellRand(240);
            r[kScaleY] = 80 + SpellRand(80);
            r[kAlpha] = 100 + SpellRand(100);
        }
    s.ForEachLive(kStreaks, kStreaksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        for (int i = 0; i < 2; ++i)
            sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                   static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000, 0,
                                   s.Image(1), 1);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kStepY];
        // Widened by a third a frame, the last passes saturate the record's int.
        r[kScaleX] = ScaleDiv(r[kScaleX], 133, 100);
        // The falling height alone decides how long a streak lives: one that starts at 80 reaches
        // 0 after 20 passes and is freed on the 21st.
        r[kScaleY] -= 4;
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void Afterimages(CSpell& s) {
    using namespace after;
    CGameSystem& sys = *s.system;
    s.ForEachLive(kAfter, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               static_cast<double>(r[kScaleX]) / 1500, static_cast<double>(r[kScaleY]) / 1500,
                               Tenths(r[kAngle]), s.Image(1), 1);
        r[PARTICLE_AGE] += 1;
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void Lines(CSpell& s, int64_t f) {
    using namespace line;
    CGameSystem& sys = *s.system;
    if (f >= 8 && f <= 26)
        for (int i = 0; i < 2; ++i) {
            SpellInt* r = s.SpawnRecord(kLines, kLinesEnd);
            if (!r) break;
            r[PARTICLE_X] = -19200;
            // The spread opens with time: at frame 8 it is 0, so both lines run exactly 80 pixels
            // above the target, and by frame 26 they scatter up to 576 pixels to either side of
            // that height.
            r[PARTICLE_Y] = (int64_t{s.TargetY()} - 80 + SpellRandSigned(32 * (int64_t{f} - 8))) * 100;
            r[kSpeed] = 200 * int64_t{f} + 12000 + SpellRand(320 * int64_t{f} + 16000);
            r[kSpeedFactor] = 100 + SpellRand(4);
            r[kDirection] = 0;
            r[kDirectionStep] = 0;
            // Thickness follows speed, so faster lines look heavier: 13600 gives 68. Some lines
            // are then tripled. The width factor copies the speed factor, which keeps the two
            // growing together.
            r[kWidth] = r[kSpeed] / 200;
            if (SpellRand(5) == 0) r[kWidth] *= 3;
            r[kWidthFactor] = r[kSpeedFactor];
            r[kAngle] = r[kDirection];
            r[kAngleStep] = 0;
            r[kAlpha] = 255;
            r[kImage] = 30;
            r[kLength] = 100 + SpellRand(300);
        }
    s.ForEachLive(kLines, kLinesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        const int64_t width = r[kWidth];
        // The length is the width times the line's own length percentage, so a width of 68 at 100
        // percent is drawn at 0.68. The saturating product guards against overflow as the width
        // grows.
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               static_cast<double>(MulSaturate64(width, r[kLength])) / 100 / 100,
                               static_cast<double>(width) / 200, Hundredths(r[kAngle]), s.Image(r[kImage]), 1);
        r[PARTICLE_AGE] += 1;
        Move(r, kSpeed, kDirection, angles::kHundredthDegree);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kAngle] += r[kAngleStep];
        // The right-hand limit comes first in practice: even the slowest line, at 136 pixels a
        // frame from x = -192, passes 2880 on its 23rd move. The age of 32 is a backstop.
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_X] >= 288000) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// The order sets both layering and timing. Smoke and Radials run before Crescent, so what the
// crescent sheds there shows one frame later, while Afterimages and the glow update follow it and
// show new records at once. The dim goes first to lie under everything, and the files are loaded
// on frame 1 before any image is used.
void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, 56, 210);
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00762.ogg");
        s.LoadImageAt(0, "Content/img1/Spell/SlashMoon02_PH.png");
        s.LoadImageAt(1, "Content/img1/Spell/Blur01_PU.png");
        s.LoadImageAt(2, "Content/img1/Spell/Blur01_PH.png");
        s.LoadImageAt(3, "Content/img1/Spell/Spark01_PU.png");
        s.LoadImageAt(4, "Content/img1/Spell/Spark02_WH.png");
        s.LoadImageAt(6, "Content/img1/Spell/Fog02_PH.png");
        s.LoadImageAt(10, "Content/img1/Spell/CLine02_PH.png");
        s.LoadImageAt(11, "Content/img1/Spell/CLine02_PU.png");
        s.LoadImageAt(30, "Content/img1/Spell/CLine01_PH.png");
    }
    const int ty = s.TargetY();
    // The glow's alpha is 0 at frame 10, peaks at 200 on frame 20 as the crescent appears, and is
    // back to 0 at frame 30.
    SpellBlend(plat::kBlendAdd, f < 20 ? 20 * f - 200 : 600 - 20 * f);
    sys.DrawRotatedImage(-384, ty - 200, 10, 0, s.Image(2), 1, 0, 1);
    sys.DrawRotatedImage(0, ty - 200, 10, 0, s.Image(1), 1, 0, 1);
    sys.DrawRotatedImage(0, ty - 200, 4, 0, s.Image(1), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
    Smoke(s);
    Radials(s);
    Crescent(s, f);
    Streaks(s, f);
    Afterimages(s);
    Lines(s, f);
    if (f >= 8 && f <= 29)
        for (int i = 0; i < 5; ++i)
            glowlooks::SpawnLeftEdgeStreakGlow(s, kGlows, kGlowsEnd, kGlowImage);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 33, 33);
    if (f >= 24 && f <= 31) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 24));
    // Set on every frame so that the last branch stops the shake. It climbs from 0 at frame 18 to
    // 20 at 23, jumps to 36 at the impact on 24, holds to 33, then falls to 3 at frame 45.
    sys.shakeRequest = f >= 18 && f <= 23   ? 4 * f - 72
                       : f >= 24 && f <= 33 ? 36
                       : f >= 34 && f <= 45 ? 36 - 3 * (f - 34)
                                            : 0;
    s.HitStop(f, 23, 27, 18);
}

} // namespace crescent38

int AnimateCrescent(CSpell& spell, int frame) {
    // Both frames are set on each call, before drawing and before FrameResult. A spell without a
    // system skips the drawing but still returns its frame result. The end frame matches the 56
    // given to the dim in Draw.
    spell.hitFrame = 24;
    spell.endFrame = 56;
    if (spell.system) crescent38::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character38
