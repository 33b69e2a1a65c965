/*
 * Plays two stat-raising animations built from the same parts: stacked turning crescents, streaks
 * shooting up, and small orbs or sparks that slow down as they rise. One timeline is centred on
 * the target, the other on the screen's middle column with a second, larger stack of crescents.
 * Each part has a spawner that fills a free record and a function that draws, ages and moves the
 * live ones. The timelines call the spawner first, so a new record is drawn on the frame it
 * appears. A record is given back by setting its age to 0.
 */
#include "platform/plat.h"
#include "spells/e1591_1629/StatSkills.h"
#include "system/CGameSystem.h"

namespace statskills::crescentrise {

namespace crescentrise_parts {

// Fields from index 3 up belong to each kind of record; the highest index used below is 8, so a
// new field must stay under 10.
constexpr int kShort = 10; // the own records are 10 ints
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Hundredths of a pixel, so things start at y = 1188.
constexpr int kBelowScreen = 118800;

namespace crescent {
constexpr int kSize = 5, kAngle = 6; // angle in tenths of a degree
}
namespace streak {
constexpr int kSpeed = 3, kLength = 4, kWidth = 5, kAlpha = 6, kGrowth = 7, kAngle = 8;
}
// Orbs (1611-1619) and sparks (1621-1629).
namespace riser {
constexpr int kSpeed = 3, kSize = 4, kAngle = 5;
}

// Dividing the integer fields directly would truncate: a size of 1000 over 800 must give a scale
// of 1.25, not 1.
double Real(int64_t v) {
    return static_cast<double>(v);
}

// Slot 5 is drawn by the up-the-middle timeline alone, so the other one loads the table without
// it. A null sound1 shortens the sound list to one entry.
void Load(CSpell& s, const Style& st, bool fifthImage, const char* sound0, const char* sound1) {
    const SpellFile images[] = {{0, st.image[0]},  {1, st.image[1]},  {2, st.image[2]},
                                {3, st.image[3]},  {4, st.image[4]},  {5, st.image[5]},
                                {10, st.glowHalo}, {11, st.glowCore}, {12, "Spark02_WH.png"}};
    const SpellFile noFifth[] = {{0, st.image[0]}, {1, st.image[1]},  {2, st.image[2]},  {3, st.image[3]},
                                 {4, st.image[4]}, {10, st.glowHalo}, {11, st.glowCore}, {12, "Spark02_WH.png"}};
    const SpellFile sounds[] = {{0, sound0}, {1, sound1}};
    LoadFiles(s, fifthImage ? std::span<const SpellFile>(images) : std::span<const SpellFile>(noFifth),
              std::span<const SpellFile>(sounds, sound1 ? 2 : 1));
}

// A wide glow laid over the target, fading in over 5 frames and out by frame 36.
void WideGlow(CSpell& s, int f) {
    // The blend value is 250 at frame 5, 247 at frame 6 and 15 at frame 35, the last frame drawn.
    if (f > 35) return;
    BlendAdd(f <= 5 ? 50 * int64_t{f} : 295 - 8 * int64_t{f});
    DrawRotatedXY(s, s.TargetCenterX(), s.TargetCenterY() + 100, 3.0, 1.0, 0, 2);
    BlendNone();
}

// A crescent in the first free record of [first, end), record n standing yStep pixels above record n - 1.
void SpawnCrescent(CSpell& s, int first, int end, int x, int64_t y0, int yStep, int size) {
    // The record number decides the height, so the stack depends on records being taken in order.
    // With first 1 and yStep 30, record 1 stands at y0 and record 8 stands 210 pixels higher. A
    // crescent outlives its spawn window, so no place in the stack is taken twice.
    int n = -1;
    SpellInt* r = s.SpawnRecord(first, end, kShort, &n);
    if (!r) return;
    r[PARTICLE_X] = int64_t{x} * 100;
    r[PARTICLE_Y] = (y0 - int64_t{yStep} * (n - first)) * 100;
    r[3] = 0;
    r[4] = 0;
    r[crescent::kSize] = size;
    r[crescent::kAngle] = 0;
}

// Each crescent turns inside a flat ellipse: a dark layer, then an additive one fading by addStep a frame of age.
void Crescents(CSpell& s, int first, int end, int addBase, int addStep, int sizeStep) {
    s.ForEachLive(first, end, kShort, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = Real(r[crescent::kSize]);
        const double angle = Tenths(Real(r[crescent::kAngle]));
        // This layer is drawn 1.25 times as large as the additive one, which leaves a dark rim
        // around it. Its alpha would reach 0 at age 20, just when the record is freed.
        SpellBlend(plat::kBlendAlpha, 200 - 10 * r[PARTICLE_AGE]);
        s.system->DrawTransformedImage(x, y, size / 800, size / 2400, angle, s.Image(4));
        // Both callers pass a base of twenty steps (400 and 20, 240 and 12), so the light also
        // runs out at age 20. A caller with other numbers would see crescents vanish abruptly or
        // go dark early.
        BlendAdd(addBase - addStep * r[PARTICLE_AGE]);
        s.system->DrawTransformedImage(x, y, size / 1000, size / 3000, angle, s.Image(0));
        BlendNone();
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[crescent::kSize] += sizeStep;
        // Tenths of a degree, so a crescent turns 30 degrees a frame.
        r[crescent::kAngle] += 300;
    });
}

// A streak rising from below the screen, growing longer and thinner; the random numbers after the position.
void SpawnStreak(CSpell& s, int64_t x, int64_t y) {
    SpellInt* r = s.SpawnRecord(100, 200, kShort);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    // Hundredths of a pixel a frame; negative is up, so a streak climbs 20 pixels each frame.
    r[streak::kSpeed] = -2000;
    r[streak::kLength] = 120 + SpellRand(360);
    r[streak::kWidth] = 120 + SpellRand(240);
    r[streak::kAlpha] = 100 + SpellRand(200);
    r[streak::kGrowth] = 115 + SpellRand(15);
    r[streak::kAngle] = -9000;
}

void Streaks(CSpell& s, double angle) {
    s.ForEachLive(100, 200, kShort, [&](SpellInt* r) {
        BlendAdd(r[streak::kAlpha]);
        s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                     Real(r[streak::kLength]) / 1000, Real(r[streak::kWidth]) / 1000, angle, s.Image(1),
                                     1);
        BlendNone();
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[streak::kSpeed];
        r[streak::kLength] = r[streak::kLength] * r[streak::kGrowth] / 100;
        // The extra 4 is what ends a streak: division alone would stop at 0, which does not pass
        // the test below. A width of 4 becomes 3 - 4 = -1 and frees the record.
        r[streak::kWidth] = r[streak::kWidth] * 100 / 105 - 4;
        if (r[streak::kWidth] < 0) r[PARTICLE_AGE] = 0;
        r[streak::kAlpha] -= 5;
    });
}

// A glow rising from below the screen around x (pixels); the draws in the order the timelines make them.
void SpawnRisingGlow(CSpell& s, int spread, int centreX) {
    // Each random number gets its own statement because C++ leaves the evaluation order of call
    // arguments open; moving them into the call could change which value takes which number.
    const int scaleDivisor = SpellRand(10) + 110;
    const int scale = SpellRand(10000) + 100;
    const int rotationStep = SpellRand(400) + 100;
    const int rotation = SpellRand(35999);
    const int directionStep = SpellRandSigned(100);
    const int direction = SpellRandSigned(500) - 9000;
    const int speedDivisor = SpellRand(15) + 110;
    const int speed = SpellRand(50000) + 4000;
    const int offset = SpellRandSigned(spread);
    s.SpawnParticle(kGlowFirst, kGlowEnd, SaturateInt((int64_t{centreX} + offset) * 100), kBelowScreen, speed,
                    speedDivisor, direction, directionStep, rotation, rotationStep, scale, scaleDivisor, 2000, -100,
                    10);
}

// A rising orb or spark: slowing as it rises, shrinking by 10 % (and `shrink` more) a frame.
void Risers(CSpell& s, int first, int end, std::span<const int> haloSlots, int haloDivisor, int coreSlot,
            int coreDivisor, bool coreTurns, int shrink) {
    s.ForEachLive(first, end, kShort, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = Real(r[riser::kSize]);
        BlendAdd(255);
        // Just the first halo uses haloDivisor; further ones are drawn at size / 1000. Listing one
        // slot twice with a divisor of 600 therefore gives a wide halo and a tighter one inside
        // it.
        for (size_t i = 0; i < haloSlots.size(); ++i)
            DrawRotated(s, x, y, size / (i == 0 ? haloDivisor : 1000), 0, haloSlots[i]);
        DrawRotated(s, x, y, size / coreDivisor, coreTurns ? Tenths(Real(r[riser::kAngle])) : 0, coreSlot);
        BlendNone();
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[riser::kSpeed];
        r[riser::kSpeed] = r[riser::kSpeed] * 100 / 110;
        r[riser::kSize] = r[riser::kSize] * 100 / 110 - shrink;
        // With a shrink of 12 a size of 100 goes to 90 - 12 = 78 and in time below 0, which frees
        // the record. With a shrink of 0 the size settles at 0 and the record stays taken; the 23
        // orbs spawned that way fit in their range of 100.
        if (shrink != 0 && r[riser::kSize] < 0) r[PARTICLE_AGE] = 0;
    });
}

void SpawnRiser(CSpell& s, int first, int end, int64_t x, int64_t y, int speed, int size, bool angled) {
    SpellInt* r = s.SpawnRecord(first, end, kShort);
    if (!r) return;
    r[PARTICLE_X] = x * 100;
    r[PARTICLE_Y] = y * 100;
    r[riser::kSpeed] = speed;
    r[riser::kSize] = size;
    // Risers does not change this angle, so a spark keeps the tilt it was spawned with. Orbs skip
    // the draw and so use one random number fewer.
    if (angled) r[riser::kAngle] = SpellRand(3599);
}

} // namespace crescentrise_parts

using namespace crescentrise_parts;

int AnimateOverTarget(CSpell& s, int f, const Style& st) {
    s.endFrame = 50;
    s.hitFrame = 10;
    if (!s.system) return s.FrameResult(f);
    s.DrawScreenDim(f, s.endFrame, 220);
    if (f == 1) {
        Load(s, st, false, "buff004.ogg", nullptr);
        s.PlaySound(0);
    }
    if (f >= 1) WideGlow(s, f);
    // Eight crescents, one a frame, from 100 pixels below the target's centre to 110 above it.
    if (f >= 4 && f <= 11) SpawnCrescent(s, 1, 100, s.TargetCenterX(), int64_t{s.TargetCenterY()} + 100, 30, 1000);
    Crescents(s, 1, 100, 400, 20, 12);
    if (f >= 1 && f <= 19) {
        const int cx = s.TargetCenterX();
        SpawnStreak(s, (int64_t{cx} + SpellRand(400) - 200) * 100, kBelowScreen);
    }
    Streaks(s, Hundredths(-9000));
    if (f >= 1 && f <= 23) {
        const int64_t x = int64_t{s.TargetCenterX()} + SpellRand(240) - 120;
        const int64_t y = int64_t{s.TargetCenterY()} + 200 - SpellRand(400);
        const int speed = -800 - SpellRand(1600);
        SpawnRiser(s, 200, 300, x, y, speed, SpellRand(300) + 100, false);
    }
    constexpr int kOrbHalos[] = {2, 2};
    Risers(s, 200, 300, kOrbHalos, 600, 3, 1000, false, 0);
    if (f >= 1 && f <= 21)
        for (int i = 0; i < 2; ++i)
            SpawnRisingGlow(s, 384, s.TargetCenterX());
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
    if (f >= 1 && f <= 11) s.system->shakeRequest = f;
    s.HitStop(f, 7, 10, 35);
    return s.FrameResult(f);
}

int AnimateUpTheMiddle(CSpell& s, int f, const Style& st) {
    s.endFrame = 36;
    s.hitFrame = 10;
    if (!s.system) return s.FrameResult(f);
    s.DrawScreenDim(f, s.endFrame, 220);
    if (f == 1) {
        Load(s, st, true, "buff004a.ogg", "magic007_1.ogg");
        s.PlaySound(0);
        s.PlaySound(1);
    }
    WideGlow(s, f);
    if (f >= 4 && f <= 11) SpawnCrescent(s, 1, 100, 960, int64_t{s.TargetBaseY()} + 100, 64, 2500);
    Crescents(s, 1, 100, 400, 20, 12);
    // The second stack has a range of its own so that its record numbers, and with them its
    // heights, count from its own base. Six crescents 120 pixels apart start at scale 5.6 and
    // shrink by 0.008 a frame.
    if (f >= 10 && f <= 15) SpawnCrescent(s, 1000, 1100, 960, int64_t{s.TargetBaseY()} + 50, 120, 5600);
    Crescents(s, 1000, 1100, 240, 12, -8);
    // Three streaks a frame for 19 frames make 57 at most, within the 100 records of the range.
    // The two spread over the full width start lower, at y = 1404, and come into view later.
    if (f <= 19) {
        SpawnStreak(s, (760 + int64_t{SpellRand(400)}) * 100, kBelowScreen);
        for (int i = 0; i < 2; ++i)
            SpawnStreak(s, int64_t{SpellRand(1920)} * 100, 140400);
    }
    Streaks(s, -1.5707961);
    constexpr int kSparkHalo[] = {2};
    if (f <= 27)
        for (int i = 0; i < 2; ++i) {
            const int64_t x = 720 + int64_t{SpellRand(480)};
            const int64_t y = int64_t{s.TargetBaseY()} + 320 - SpellRand(640);
            const int speed = -400 - SpellRand(800);
            SpawnRiser(s, 200, 300, x, y, speed, 100 + SpellRand(500), true);
        }
    // The core is drawn at size / 100 and the halo at size / 1000, so the core image has ten times
    // the halo's scale.
    Risers(s, 200, 300, kSparkHalo, 1000, 3, 100, true, 12);
    if (f >= 10 && f <= 29) {
        const int64_t x = 760 + int64_t{SpellRand(400)};
        const int64_t y = int64_t{s.TargetBaseY()} + 200 - SpellRand(600);
        const int speed = -400 - SpellRand(800);
        SpawnRiser(s, 1200, 1300, x, y, speed, 100 + SpellRand(400), true);
    }
    Risers(s, 1200, 1300, kSparkHalo, 1000, 5, 100, true, 12);
    if (f >= 1 && f <= 23)
        for (int i = 0; i < 3; ++i)
            SpawnRisingGlow(s, 480, 960);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
    if (f >= 1 && f <= 15) s.system->shakeRequest = f;
    s.HitStop(f, 6, 10, 50);
    return s.FrameResult(f);
}

} // namespace statskills::crescentrise
