// 764's spiral: an orbit point winds outward from the screen's centre, each of its points throwing three balls in a
// three-way burst; lines with a haze flash outward and red glows fill the middle.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character39 {

namespace spiral39 {

// Each frame the orbit record is advanced twice, and each advance leaves glows and three balls
// behind at the point it has reached. Balls and lines then live on their own, keeping direction,
// speed and size in their records until they clear their age. Positions are in hundredths of a
// pixel, but angles differ: whole degrees for orbit and balls, tenths for lines, hundredths for
// glows. The centre glows have a separate range so that they can be drawn beneath the balls, while
// the other glows are drawn on top of everything but the flash.
constexpr int kOrbits = 0, kOrbitsEnd = 100, kOrbitsLive = 10;
constexpr int kBalls = 10, kBallsEnd = 500;
constexpr int kLines = 500, kLinesEnd = 800;
constexpr int kCentreGlows = 5000, kCentreGlowsEnd = 6000;
constexpr int kGlows = 6000, kGlowsEnd = 10000;
constexpr int64_t kCentreX = 96000, kCentreY = 54000;

// Orbit fields.
constexpr int kOrbitAngle = 3, kRadius = 4, kAngleStep = 5, kRadiusStep = 6;
// Ball fields.
constexpr int kBallDirection = 3, kBallSpeed = 4, kBallSize = 5, kBallAlpha = 6;
// Line fields.
constexpr int kDistance = 3, kLength = 4, kWidth = 5, kLineAngle = 6, kDistanceFactor = 7, kLengthFactor = 8,
              kWidthFactor = 9;

void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/Blur01_OR.png"},   {1, "Content/img1/Spell/Spark01_YE.png"},
        {2, "Content/img1/Spell/Spark02_WH.png"},  {3, "Content/img1/Spell/Blur01_RE.png"},
        {4, "Content/img1/Spell/Spark01_RE.png"},  {10, "Content/img1/Spell/Ball05_YE.png"},
        {11, "Content/img1/Spell/CLine01_YE.png"}, {12, "Content/img1/Spell/Fog01C_OR.png"},
    };
    LoadFiles(s, "Content/se1/Spell/00764.ogg", kImages);
}

// A glow of the spiral's rows: position, speed range, scale range, range of records and image.
void Glow(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t speedRange, int64_t scaleRange, int image) {
    // Initialisers inside braces are evaluated in written order, so the random numbers are always
    // taken in the same sequence. Moving a field that uses one changes the look of the following
    // ones.
    SpawnGlow(s, first, end,
              {.x = x,
               .y = y,
               .speed = 100 + SpellRand(speedRange),
               .speedDivisor = 115 + SpellRand(10),
               .direction = SpellRandSigned(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = 100 + SpellRand(scaleRange),
               .scaleDivisor = 115 + SpellRand(10),
               .alpha = 3000,
               .alphaStep = -100,
               .image = image});
}

// Spawns from the current point and moves the orbit on for the next call. From 30 degrees and 60
// pixels, one call leads to 42 degrees and 64.8 pixels.
void SubStep(CSpell& s, int64_t f, SpellInt* r) {
    const double angle = Degrees(r[kOrbitAngle]);
    const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], angle), py = r[PARTICLE_Y] + PolarY(r[kRadius], angle);
    r[PARTICLE_AGE] += 1;
    r[kOrbitAngle] += r[kAngleStep];
    r[kRadius] += r[kRadiusStep];
    for (int i = 0; i < 2; ++i)
        Glow(s, kGlows, kGlowsEnd, px, py, 100 * f + 1200, 200 * f + 4800, 0);
    // The three directions are fixed and 120 degrees apart; they don't turn with the orbit.
    for (int direction : {30, 150, 270})
        if (SpellInt* b = s.SpawnRecord(kBalls, kBallsEnd)) {
            b[PARTICLE_X] = px;
            b[PARTICLE_Y] = py;
            b[kBallDirection] = direction;
            b[kBallSpeed] = 4800;
            // Balls thrown later start larger: 16 at frame 1, 21 at frame 10.
            b[kBallSize] = f / 2 + 16;
            b[kBallAlpha] = 400;
        }
}

void DrawBall(CSpell& s, SpellInt* r) {
    CGameSystem& sys = *s.system;
    const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
    const double scale = static_cast<double>(r[kBallSize]) / 100;
    // The same image is drawn twice, additive for the glow and then with plain alpha for body.
    SpellBlend(plat::kBlendAdd, r[kBallAlpha]);
    sys.DrawRotatedImage(x, y, scale, 0, s.Image(10), 1, 0, 1);
    SpellBlend(plat::kBlendAlpha, r[kBallAlpha]);
    sys.DrawRotatedImage(x, y, scale, 0, s.Image(10), 1, 0, 1);
    // The glow's speed and scale ranges follow the ball's size, and it is placed before the ball
    // moves, so the trail starts where the ball was drawn.
    if (r[PARTICLE_AGE] < 20)
        Glow(s, kGlows, kGlowsEnd, r[PARTICLE_X], r[PARTICLE_Y], MulSaturate64(r[kBallSize], 10),
             MulSaturate64(r[kBallSize], 20), 0);
    r[PARTICLE_AGE] += 1;
    const double direction = Degrees(r[kBallDirection]);
    r[PARTICLE_X] += PolarX(r[kBallSpeed], direction);
    r[PARTICLE_Y] += PolarY(r[kBallSpeed], direction);
    r[kBallSpeed] = ScaleDiv(r[kBallSpeed], 95, 100);
    // Read after the increment, so the limits below count the frame just drawn.
    const int64_t age = r[PARTICLE_AGE];
    // Until here the ball loses 5 percent of its speed a frame; at age 18 it is cut to a third and
    // nearly stops, just as it ceases to grow.
    if (age == 18) r[kBallSpeed] = ScaleDiv(r[kBallSpeed], 1, 3);
    if (age < 18) r[kBallSize] += 3;
    // Fading starts at age 16. Fourteen steps of 30 take 400 to -20, so the ball ends at age 29.
    if (age >= 16) r[kBallAlpha] -= 30;
    if (r[kBallAlpha] < 0) r[PARTICLE_AGE] = 0;
}

void SpawnLine(CSpell& s, int64_t f) {
    SpellInt* r = s.SpawnRecord(kLines, kLinesEnd);
    if (!r) return;
    const int64_t d = (20 + int64_t{SpellRand(200)}) * 100;
    r[PARTICLE_X] = kCentreX;
    r[PARTICLE_Y] = kCentreY;
    r[kDistance] = d;
    r[kLength] = d / 2;
    const int64_t base = d / 100;
    // Taken in its own statement because the operands of a sum have no fixed order of evaluation;
    // this keeps the sequence of random numbers stable. With d = 10000 the base is 100 and the
    // spread at most about 2000.
    const int64_t spread = SpellRand(d / 5);
    r[kWidth] = base + spread + SpellRand((f - 1) * 30);
    r[kLineAngle] = SpellRand(3599);
    // The upper limit rises with the frame, from about 140 percent at frame 1 to 164 at frame 49,
    // so later lines shoot out faster.
    r[kDistanceFactor] = 120 + SpellRand((f - 1) / 2 + 20);
    r[kLengthFactor] = 120 + SpellRand(10);
    r[kWidthFactor] = 100 + SpellRand(60);
}

void DrawLine(CSpell& s, SpellInt* r) {
    CGameSystem& sys = *s.system;
    const int64_t age = r[PARTICLE_AGE];
    const double angle = Tenths(r[kLineAngle]);
    const int qx = SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], angle));
    const int qy = SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], angle));
    const double x = static_cast<double>(r[kLength]), y = static_cast<double>(r[kWidth]);
    SpellBlend(plat::kBlendAdd, 30 * age);
    sys.DrawRotatedImageXY(qx, qy, x / 1000, y / 3300, angle, s.Image(12), 1);
    SpellBlend(plat::kBlendAdd, 50 * age);
    sys.DrawRotatedImageXY(qx, qy, x / 6600, y / 5000, angle, s.Image(11), 1);
    r[PARTICLE_AGE] += 1;
    // The line is cut off at its brightest, which makes it flash. Clearing the age has to follow
    // the increment.
    if (r[PARTICLE_AGE] >= 12) r[PARTICLE_AGE] = 0;
    r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
    r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
    r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 1) Load(s);
    if (f >= 1 && f <= 53)
        for (int i = 0; i < 3; ++i) {
            // x gets its own statement so that its random number is taken before y's; function
            // arguments have no set order.
            const int64_t x = kCentreX + SpellRandSigned(200 * f);
            Glow(s, kCentreGlows, kCentreGlowsEnd, x, kCentreY + SpellRandSigned(500 * f), 500 * f, 400 * f + 4000, 3);
        }
    s.UpdateGlowParticles(kCentreGlows, kCentreGlowsEnd, 33, 33);
    if (f == 1)
        if (SpellInt* r = s.SpawnRecord(kOrbits, kOrbitsEnd)) {
            r[PARTICLE_X] = kCentreX;
            r[PARTICLE_Y] = kCentreY;
            r[kOrbitAngle] = 30;
            r[kRadius] = 6000;
            r[kAngleStep] = 12;
            r[kRadiusStep] = 480;
        }
    // Only the records below kOrbitsLive are walked, because balls begin at 10 and would otherwise
    // be stepped as orbits. Two steps a frame over 47 frames throw up to 282 balls, within the 490
    // records they have.
    if (f < 48)
        s.ForEachLive(kOrbits, kOrbitsLive, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SubStep(s, f, r);
            SubStep(s, f, r);
        });
    s.ForEachLive(kBalls, kBallsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawBall(s, r); });
    if (f >= 1 && f <= 49)
        for (int i = 0; i < 4; ++i)
            SpawnLine(s, f);
    s.ForEachLive(kLines, kLinesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawLine(s, r); });
    // Comes after the orbit and the balls have spawned, so new glows show in the same frame.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 33, 33);
    if (f >= 18 && f <= 27) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 12 * (f - 18)));
    // Shake climbs by 2 a frame to 36, holds at 40 through frame 49, then drops to 20 and dies
    // away by 1 a frame.
    int64_t shake = 0;
    if (f >= 1 && f <= 19)
        shake = 2 * f - 2;
    else if (f >= 20 && f <= 49)
        shake = 40;
    else if (f >= 50 && f <= 69)
        shake = 70 - f;
    sys.shakeRequest = SaturateInt(shake);
    s.HitStop(SaturateInt(f), 20, 23, 50);
}

} // namespace spiral39

// The dim goes first so the spiral lies over it. Its 74 repeats endFrame, and the flash in Draw
// begins on the hitFrame set here.
int AnimateSpiral(CSpell& spell, int frame) {
    spell.endFrame = 74;
    spell.hitFrame = 18;
    spell.DrawScreenDim(frame, 74, 220);
    if (spell.system) spiral39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39
