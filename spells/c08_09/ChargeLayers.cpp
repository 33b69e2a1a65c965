/*
 * Adds two layers to the charge spells, each advanced and drawn by one call per frame.
 * LightPillars works in two stages: source records fade and shed glows and beams, then the beam
 * records are drawn and stepped, so a beam appears on the frame it was shed. JewelOrbit keeps one
 * kind of record, which is drawn at its present position, sheds sparks there and then moves on.
 * All lasting state lives in the spell's records, where age 0 marks a freed one, and the frame
 * number decides when records are spawned, so a skipped frame loses its spawns.
 */
#include "spells/c08_09/ChargeLayers.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character8 {

namespace chargelayers {

constexpr int kGlowEnd = 10000;
constexpr int kSourceFirst = 1000, kSourceEnd = 1100;
constexpr int kBeamFirst = 1100, kBeamEnd = 2000;
// The jewels' range lies inside the beams' 1100..1999, and their sparks' range inside that of the
// pillar glows. The two layers therefore cannot share a spell: the beam loop would treat jewels as
// beams.
constexpr int kJewelFirst = 1200, kJewelEnd = 1300;
constexpr int kPillarGlowFirst = 6000, kJewelSparkFirst = 8000;

// An invisible source on the ellipse; its beams stand along its direction.
namespace source {
constexpr int kDirection = 3; // 1/100 degree
constexpr int kDirectionStep = 4;
constexpr int kAlpha = 9;
constexpr int kAlphaStep = 10;
constexpr int kBeamImage = 12;
constexpr int kGlowImage = 13;
} // namespace source

// One beam image stretched along a fixed direction through its point, lengthening as it fades.
namespace beam {
constexpr int kDirection = 3; // 1/100 degree
constexpr int kLength = 4;    // 1/1000
constexpr int kWidth = 5;
// Percent per frame, so 100 keeps the value; 166 turns a length of 1000 into 1660 and then,
// truncated, 2755.
constexpr int kLengthFactor = 6;
constexpr int kWidthFactor = 7;
constexpr int kAlpha = 8;
constexpr int kAlphaStep = 9;
constexpr int kImage = 10;
} // namespace beam

// A jewel on an orbit flattened to a third of its height; angles in 1/100 degree.
namespace jewel {
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4;
constexpr int kRadiusAddend = 5;
constexpr int kAngle = 6;
constexpr int kAngularSpeed = 7;
constexpr int kAngularFactor = 8;
constexpr int kScale = 9; // 1/1000
constexpr int kScaleFactor = 10;
constexpr int kAlpha = 11;
constexpr int kImageBase = 12;
} // namespace jewel

// Called once a frame. Frame 74 gives -114 degrees, one step short of the top again, so the 15
// calls close the ring. When no record is free, that one pillar is left out and the others are
// unaffected.
void SpawnSource(CSpell& s, int f, int cx, int cy) {
    SpellInt* r = s.SpawnRecord(kSourceFirst, kSourceEnd);
    if (!r) return;
    using namespace source;
    // 24 degrees a frame round the ellipse, from its top point on frame 60.
    const double a = Hundredths(2400.0 * (f - 75) - 9000);
    r[PARTICLE_X] = int64_t{PolarX(72000, a)} + int64_t{cx} * 100;
    // A quarter of the vertical offset turns the circle into the ellipse: 72000 becomes at most
    // 18000, or 180 pixels.
    r[PARTICLE_Y] = int64_t{PolarY(72000, a)} / 4 + int64_t{cy} * 100;
    r[kDirection] = -9000;
    r[kDirectionStep] = 0;
    // 660 falling by 30 passes below zero on the 23rd step, which sets the life of the source;
    // nothing else here frees it.
    r[kAlpha] = 660;
    r[kAlphaStep] = -30;
    r[kBeamImage] = 17;
    r[kGlowImage] = 3;
}

void Shed(CSpell& s, const SpellInt* r) {
    using namespace source;
    const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
    const int direction = SaturateInt(r[kDirection]), image = SaturateInt(r[kGlowImage]);
    // Glows drifting down with the source's alpha, even on the frame it is freed.
    for (int i = 0; i < 4; ++i)
        SpawnGlow(s, kPillarGlowFirst, kGlowEnd,
                  {.x = x + SpellRandSigned(3600),
                   .y = y + SpellRandSigned(3600),
                   .speed = SpellRand(2400) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = direction + SpellRandSigned(4500) + 18000,
                   .directionStep = SpellRandSigned(240),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(1200) + 240,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = SaturateInt(r[kAlpha]),
                   .alphaStep = 0,
                   .image = image});
    // A source just freed has age 0, which would pass both age tests below and start a full burst
    // and a beam of width 2050, so it stops here.
    if (r[PARTICLE_AGE] == 0) return;
    const int64_t age = r[PARTICLE_AGE];
    // The early ages add 20 fast glows at full alpha along the source's direction, against the
    // four slow ones sent the opposite way by the 18000 added above.
    if (age <= 9)
        for (int i = 0; i < 20; ++i)
            SpawnGlow(s, kPillarGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(1600),
                       .y = y + SpellRandSigned(1600),
                       .speed = SpellRand(30000) + 10000,
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = direction,
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(3000) + 10,
                       .scaleDivisor = SpellRand(8) + 116,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
    if (age > 19) return;
    // One beam per frame until age 19. Its width falls with the square of the distance to age 10:
    // 1330 at age 2, 70 at age 9, then 50.
    SpellInt* b = s.SpawnRecord(kBeamFirst, kBeamEnd);
    if (!b) return;
    b[PARTICLE_X] = x;
    b[PARTICLE_Y] = y;
    b[beam::kDirection] = r[kDirection];
    b[beam::kLength] = 1000;
    // The first beams of a source are wide, from its tenth frame on thin.
    b[beam::kWidth] = age < 10 ? 20 * (10 - age) * (10 - age) + 50 : 50;
    b[beam::kLengthFactor] = 166;
    b[beam::kWidthFactor] = 100;
    b[beam::kAlpha] = 300;
    b[beam::kAlphaStep] = -30;
    b[beam::kImage] = r[kBeamImage];
}

} // namespace chargelayers

void LightPillars(CSpell& s, int f, int cx, int cy) {
    using namespace chargelayers;
    CGameSystem& sys = *s.system;
    if (f >= 60 && f < 75) SpawnSource(s, f, cx, cy);
    s.ForEachLive(kSourceFirst, kSourceEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace source;
        ++r[PARTICLE_AGE];
        r[kDirection] += r[kDirectionStep];
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        Shed(s, r);
    });
    s.ForEachLive(kBeamFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace beam;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        // The width flickers by up to 0.3 of the image height.
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               static_cast<double>(r[kLength]) / 1000,
                               static_cast<double>(r[kWidth]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                               Hundredths(r[kDirection]), s.Image(r[kImage]), 1);
        ++r[PARTICLE_AGE];
        r[kLength] = r[kLength] * r[kLengthFactor] / 100;
        r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

void JewelOrbit(CSpell& s, int f, int cx, int cy) {
    using namespace chargelayers;
    using namespace jewel;
    CGameSystem& sys = *s.system;
    if (f == 60)
        for (int k = 0; k < 5; ++k) {
            SpellInt* r = s.SpawnRecord(kJewelFirst, kJewelEnd);
            if (!r) break;
            r[PARTICLE_X] = int64_t{cx} * 100;
            r[PARTICLE_Y] = int64_t{cy} * 100;
            r[kRadius] = 12000;
            r[kRadiusFactor] = 124;
            r[kRadiusAddend] = 400;
            // The jewels start 72 degrees apart, from the top: -90, -18, 54, 126 and 198.
            r[kAngle] = 7200 * k - 9000;
            r[kAngularSpeed] = 3650;
            // 90 percent each frame slows the swing from 36.5 to 32.85 degrees and on; the sum
            // stays below 365, so a jewel makes about one turn in all.
            r[kAngularFactor] = 90;
            r[kScale] = 330;
            r[kScaleFactor] = 100;
            r[kAlpha] = 450;
            r[kImageBase] = 40 + 5 * k;
        }
    s.ForEachLive(kJewelFirst, kJewelEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Hundredths(r[kAngle]);
        const int64_t qx = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
        const int64_t qy = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)} / 3;
        const int64_t base = r[kImageBase];
        const double scale = static_cast<double>(r[kScale]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // The glow goes first and at five times the scale, 1.65 against 0.33, so the jewel lies on
        // top of it.
        sys.DrawRotatedImage(SpellPixels(qx), SpellPixels(qy), scale / 200, 0, s.Image(base + 1), 1, 0, 1);
        sys.DrawRotatedImage(SpellPixels(qx), SpellPixels(qy), scale / 1000, 0, s.Image(base), 1, 0, 1);
        // Sparks of the jewel's colour; their speed range shrinks with the radius factor.
        const int spread = SaturateInt((r[kRadiusFactor] - 100) * 30);
        // Slot base + 2 starts the halo and two cores of this jewel's own group, so the jewel with
        // k = 1 sheds from slot 47.
        const int image = SaturateInt(base + 2);
        for (int i = 0; i < 3; ++i)
            SpawnGlow(s, kJewelSparkFirst, kGlowEnd,
                      {.x = qx + SpellRandSigned(2400),
                       .y = qy + SpellRandSigned(2400),
                       .speed = SpellRand(spread) + 500,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SpellRandSigned(36000),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(2400) + 100,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
        // The draw is 0..3 inclusive, so about one frame in four adds a larger spark strewn far
        // wider, and this one takes the jewel's fading alpha.
        if (SpellRand(3) == 0)
            SpawnGlow(s, kJewelSparkFirst, kGlowEnd,
                      {.x = qx + SpellRandSigned(20000),
                       .y = qy + SpellRandSigned(20000),
                       .speed = SpellRand(spread) + 500,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SpellRandSigned(36000),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(12000) + 1000,
                       .scaleDivisor = SpellRand(5) + 115,
                       .alpha = SaturateInt(r[kAlpha]),
                       .alphaStep = 0,
                       .image = image});
        ++r[PARTICLE_AGE];
        // 12000 becomes 15280 and then 19041. The factor loses 2 a frame and reaches 100 after
        // twelve, leaving only the addend's steady 4 pixels a frame.
        r[kRadius] = r[kRadius] * r[kRadiusFactor] / 100 + r[kRadiusAddend];
        if (r[kRadiusFactor] > 100) r[kRadiusFactor] -= 2;
        r[kAngle] += r[kAngularSpeed];
        r[kAngularSpeed] = r[kAngularSpeed] * r[kAngularFactor] / 100;
        r[kScale] = r[kScale] * r[kScaleFactor] / 100;
        r[kAlpha] -= 10;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

} // namespace character8
