// Spells 486 to 488: a magic circle turning flat on the ground under the target and widening, invisible emitters
// circling up around the target shedding glows, light streaks falling from above the screen, bursts around the target
// and sparks rising from below. 488 adds a clock face, gears and orbiting rings; 486 draws sparks in from the whole
// screen.
#include "spells/RisingSpark.h"
#include "spells/c23_24/Character24.h"
#include "spells/c23_24/Character24Bolts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/TrailDivisors.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character24 {

namespace clock24 {

// Plays three related spells from one routine and one table row each. AnimateClock picks the row
// and hands it to RunAnimation with the Clock class; Run loads the files on frame 1, then draws
// the circles, spawns records and updates the live ones. A Clock holds only references and the
// target position, so what lasts between frames sits in the spell's records, split into the slot
// ranges below. Emitters, streaks, bursts and sparks all add to the glow range, which is why Run
// updates it after them.
constexpr int kRingFirst = 0, kRingEnd = 500;
constexpr int kOrbitFirst = 500, kOrbitEnd = 1000;
constexpr int kStreakFirst = 1000, kStreakEnd = 1500;
constexpr int kBurstFirst = 2000, kBurstEnd = 4000;
// Rising sparks share the glow range and its update, but spawn only from slot 6000 on. Slots 4000
// to 5999 therefore stay out of their reach, while ordinary glows may use the whole range.
constexpr int kGlowFirst = 4000, kRisingFirst = 6000, kGlowEnd = 10000;
constexpr int kEnd = 60;

// The ring and orbit record (20 ints).
namespace orbit {
// Rings are filled by orbitingpetals::Spawn and then read through these offsets, so the two
// layouts have to agree.
constexpr int kRadius = 3;
// Percent applied on each update: at 102, a radius of 24000 becomes 24480. kScaleFactor works the
// same way on both scales.
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 5; // 1/100 degree
constexpr int kAngleStep = 6;
constexpr int kScaleX = 7; // 1/1000
constexpr int kScaleY = 8;
constexpr int kScaleFactor = 9;
constexpr int kRotation = 10; // 1/100 degree
constexpr int kRotationStep = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kRise = 14; // 1/100 pixel per frame of age
} // namespace orbit

// One spell of the family: its files and the numbers that differ.
struct Member {
    // Pairs of image slot and path. The drawing code uses fixed slot numbers, so a row may change
    // the picture but not the slot; places a row doesn't need hold -1 and no path.
    SpellFile images[12];
    const char* diffusion; // sound 1
    // With fade 300 the circle's blend reaches 0 on frame 40; with 400 it is still 10 on frame 46
    // and below zero from 47.
    int hit, fade;         // fade: the circle's blend from frame 20 is fade - 15 (f - 20)
    bool clock;            // clock face, gears and ring records
    bool randomOrbitFactor;
    int orbitRise;
    // Besides the second set of emitters, this flag decides whether sounds 4 and 5 are loaded and
    // played.
    bool orbitB;
    int burstRadius, burstLength;
    int burst2Last; // burst 2 on even frames 26..burst2Last; 0: none
    // Eleven SpawnBurst arguments in call order, from the one after the position; the last
    // argument, 3, is fixed in the call.
    int burst2[11];
    bool screenSparks;
    int halo;
    // If the two spans overlapped, the second would win, because Run assigns it later. In the rows
    // that use both, the first ends on frame 24: 487 goes from 24 on that frame to 80 on frame 25,
    // then down to 4 on frame 44.
    int shake1Last, shake1Base, shake2Last, shake2Base; // (base - f) x 2 on 17..last1, (base - f) x 4 on 25..last2
    int stops[2][3];
};

// The order of the rows is fixed by the indices in AnimateClock: 486, 487, 488.
constexpr Member kMembers[] = {
    {.images = {{0, "Content/img1/Spell/Blur01_PU.png"},
                {1, "Content/img1/Spell/Spark01_BL.png"},
                {2, "Content/img1/Spell/Spark02_WH.png"},
                {3, "Content/img1/Spell/CLine02_PU.png"},
                {4, "Content/img1/Spell/CLine02_BL.png"},
                {5, "Content/img1/Spell/Blur01_PU.png"},
                {10, "Content/img1/Spell/Blur01_PU.png"},
                {11, "Content/img1/Spell/MagicCircle01_PU.png"},
                {20, "Content/img1/Spell/CLine01_BL.png"},
                {30, "Content/img1/Spell/MagicCircle03_PU.png"},
                {-1, nullptr},
                {-1, nullptr}},
     .diffusion = "Content/se1/Spell/diffusion001_1.mp3",
     .hit = 20,
     .fade = 300,
     .clock = false,
     .randomOrbitFactor = true,
     .orbitRise = 800,
     .orbitB = false,
     .burstRadius = 100,
     .burstLength = 16,
     .burst2Last = 0,
     .burst2 = {},
     .screenSparks = true,
     .halo = 50,
     .shake1Last = 39,
     .shake1Base = 40,
     .shake2Last = 0,
     .shake2Base = 0,
     .stops = {{21, 26, 50}, {0, 0, 0}}},
    {.images = {{0, "Content/img1/Spell/Blur01_RE.png"},
                {1, "Content/img1/Spell/Spark01_PI.png"},
                {2, "Content/img1/Spell/Spark02_WH.png"},
                {3, "Content/img1/Spell/CLine02_PI.png"},
                {4, "Content/img1/Spell/CLine02_RE.png"},
                {5, "Content/img1/Spell/Blur01_PI.png"},
                {10, "Content/img1/Spell/Blur01_RE.png"},
                {11, "Content/img1/Spell/MagicCircle01_RE.png"},
                {20, "Content/img1/Spell/CLine01_PI.png"},
                {30, "Content/img1/Spell/MagicCircle03_RE.png"},
                {-1, nullptr},
                {-1, nullptr}},
     .diffusion = "Content/se1/Spell/diffusion001_2.mp3",
     .hit = 20,
     .fade = 300,
     .clock = false,
     .randomOrbitFactor = false,
     .orbitRise = 1000,
     .orbitB = true,
     .burstRadius = 120,
     .burstLength = 20,
     .burst2Last = 28,
     .burst2 = {200, 26, 2400, 24, 12, 10, 7, 420, -30, 560, -30},
     .screenSparks = false,
     .halo = 33,
     .shake1Last = 24,
     .shake1Base = 36,
     .shake2Last = 44,
     .shake2Base = 45,
     .stops = {{21, 25, 50}, {29, 33, 50}}},
    {.images = {{0, "Content/img1/Spell/Blur01_PU.png"},
                {1, "Content/img1/Spell/Spark01_BL.png"},
                {2, "Content/img1/Spell/Spark02_WH.png"},
                {3, "Content/img1/Spell/CLine02_PU.png"},
                {4, "Content/img1/Spell/CLine02_PI.png"},
                {5, "Content/img1/Spell/Blur01_PU.png"},
                {10, "Content/img1/Spell/Blur01_PU.png"},
                {11, "Content/img1/Spell/Petal05_PI.png"},
                {20, "Content/img1/Spell/CLine01_BL.png"},
                {30, "Content/img1/Spell/MagicCircle03_PU.png"},
                {31, "Content/img1/Spell/Clockface01_PU.png"},
                {32, "Content/img1/Spell/Gear01_PU.png"}},
     .diffusion = "Content/se1/Spell/diffusion001_4.mp3",
     .hit = 24,
     .fade = 400,
     .clock = true,
     .randomOrbitFactor = false,
     .orbitRise = 1000,
     .orbitB = true,
     .burstRadius = 120,
     .burstLength = 20,
     .burst2Last = 30,
     .burst2 = {240, 32, 4800, 20, 10, 8, 8, 400, -20, 500, -25},
     .screenSparks = false,
     .halo = 33,
     .shake1Last = 24,
     .shake1Base = 36,
     .shake2Last = 49,
     .shake2Base = 50,
     .stops = {{20, 25, 35}, {29, 33, 50}}},
};

class Clock {
public:
    // Both spell.system and m are dereferenced here, so neither may be null.
    Clock(CSpell& spell, const Member* m)
        : s_(spell), sys_(*spell.system), m_(*m), tx_(spell.TargetX()), ty_(spell.TargetY()) {}

    // The order matters: the dim goes down first so that the rest is drawn over it, and each spawn
    // step runs before the update of its range, so a new record is handled on the frame it
    // appears.
    void Run(int f) {
        s_.DrawScreenDim(f, kEnd, 220);
        if (f == 1) Load();
        Sounds(f);
        Circles(f);
        if (m_.clock) {
            if (f >= 1 && f <= 10)
                for (int k = 0; k < 6; ++k)
                    SpawnRing();
            UpdateOrbits(kRingFirst, kRingEnd, true, 1, 10, 3, 0);
        }
        // Six emitters a frame start 60 degrees apart and then turn 6 degrees per update. After
        // ten frames each group of ten trails over 54 degrees, so the six arms nearly close the
        // circle.
        if (f >= 1 && f <= 10)
            for (int k = 0; k < 6; ++k)
                SpawnOrbit(k, false);
        if (m_.orbitB && f >= 6 && f <= 15)
            for (int k = 0; k < 6; ++k)
                SpawnOrbit(k, true);
        // The divisor sets how tightly glows gather round their emitter: at radius 24000, 30
        // scatters them up to 8 pixels each way and 50 up to 4.8.
        if (m_.screenSparks)
            UpdateOrbits(kOrbitFirst, kOrbitEnd, false, 3, 30, 5, 0);
        else
            UpdateOrbits(kOrbitFirst, kOrbitEnd, false, 2, 50, 5, -10);
        Streaks(f);
        // Each sheds two glows with divisors of their own; streaks leave only by age or below the screen.
        UpdateTrailParticlesEachDivisor(s_, kStreakFirst, kStreakEnd, kGlowFirst, kGlowEnd, 2, 200, 1, 125, 10, 12, 110,
                                        5, TrailExit::Bottom);
        Bursts(f);
        Sparks(f);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, m_.halo);
        if (f >= 17 && f <= m_.shake1Last) sys_.shakeRequest = (m_.shake1Base - f) * 2;
        if (m_.shake2Last > 0 && f >= 25 && f <= m_.shake2Last) sys_.shakeRequest = (m_.shake2Base - f) * 4;
        // A row with start frame 0 is an empty entry and is skipped.
        for (const auto& stop : m_.stops)
            if (stop[0] > 0) s_.HitStop(f, stop[0], stop[1], stop[2]);
    }

private:
    // The optional sounds hang on the same flags that Sounds tests, so a row plays only slots it
    // has loaded. Change the conditions in both places together.
    void Load() {
        LoadImageFiles(s_, m_.images);
        s_.LoadSoundAt(10, "Content/se1/Spell/curse002_1.ogg");
        s_.LoadSoundAt(0, "Content/se1/Spell/diffusion001_3.mp3");
        s_.LoadSoundAt(2, "Content/se1/Spell/charge002.mp3");
        s_.LoadSoundAt(1, m_.diffusion);
        s_.LoadSoundAt(3, "Content/se1/Spell/blast002.mp3");
        // The rest by the frame they play on: the clock's frame-20 sounds before the frame-30 ones.
        if (m_.clock) {
            s_.LoadSoundAt(6, "Content/se1/Spell/magic008_1.mp3");
            s_.LoadSoundAt(8, "Content/se1/Spell/light002_1.mp3");
        }
        if (m_.orbitB) {
            s_.LoadSoundAt(4, "Content/se1/Spell/bash004_1.mp3");
            s_.LoadSoundAt(5, "Content/se1/Spell/impact005.mp3");
        }
        if (m_.clock) {
            s_.LoadSoundAt(7, "Content/se1/Spell/light009_1w.mp3");
            s_.LoadSoundAt(9, "Content/se1/Spell/thunder003.mp3");
        }
    }
    void Sounds(int f) {
        if (f == 1) {
            s_.PlaySound(10);
            s_.PlaySound(0);
            s_.PlaySound(2);
        }
        // This frame is fixed and not taken from m_.hit, so for 488, whose hit frame is 24, these
        // sounds come four frames earlier.
        if (f == 20) {
            s_.PlaySound(1);
            s_.PlaySound(3);
            if (m_.clock) {
                s_.PlaySound(6);
                s_.PlaySound(8);
            }
        }
        if (f != 30) return;
        if (m_.orbitB) {
            s_.PlaySound(4);
            s_.PlaySound(5);
        }
        if (m_.clock) {
            s_.PlaySound(7);
            s_.PlaySound(9);
        }
    }
    // The height is a third of the width, the same flattening UpdateOrbits applies to its paths,
    // so circle and emitters seem to lie in one ground plane.
    void Transformed(double sx, double angle, int slot) { DrawTransformed(s_, tx_, ty_, sx, sx / 3, angle, slot); }
    // The ground circle (and 488's clock face and gears).
    void Circles(int f) {
        // Rises by 20 a frame to 380 on frame 19, then switches to the row's fade: 486 and 487
        // drop to 300 on frame 20, while 488 goes on to 400.
        const int64_t blend = f < 20 ? 20 * int64_t{f} : m_.fade - 15 * (int64_t{f} - 20);
        const double grow = 1 + 0.01 * f;
        SpellBlend(plat::kBlendAdd, blend);
        Transformed(grow, Degrees(8.0 * f), 30);
        if (f >= 28) {
            // From frame 28 a second, much faster circle spreads out: width 3 at first, 11.8 on
            // frame 38. Drawing it twice with additive blending strengthens it.
            const double wide = 3 + 0.88 * (f - 28);
            Transformed(wide, Degrees(8.0 * f), 30);
            Transformed(wide, Degrees(8.0 * f), 30);
        }
        if (!m_.clock) return;
        SpellBlend(plat::kBlendAdd, blend);
        Transformed(grow, Degrees(12.0 * f), 31);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, blend);
        // The two gears turn against each other at 6 degrees a frame and differ in size, 3.6 and
        // 4.8 on frame 20. Each is drawn twice for strength, inside a screen-blend section that
        // must be closed again.
        for (int i = 0; i < 2; ++i)
            Transformed(3 + 0.03 * f, Degrees(6.0 * f), 32);
        for (int i = 0; i < 2; ++i)
            Transformed(4 + 0.04 * f, Degrees(-6.0 * f), 32);
        sys_.EndScreenBlend();
    }
    void SpawnRing() {
        using namespace orbit;
        SpellInt* r = orbitingpetals::Spawn(s_, kRingFirst, kRingEnd, tx_, int64_t{ty_} - 80,
                                            {.radiusBase = 24000,
                                             .radiusRand = 24000,
                                             .radiusPercentBase = 103,
                                             .radiusPercentRand = 3,
                                             .orbitStepBase = 180,
                                             .orbitStepRand = 900,
                                             .scaleBase = 240,
                                             .scaleRand = 240,
                                             .scalePercentBase = 103,
                                             .scalePercentRand = 3});
        if (!r) return;
        // These two are set after Spawn so that the ring fades by 10 per update and, with no rise,
        // stays at ground height.
        r[kAlphaStep] = -10;
        r[kRise] = 0;
    }
    // Emitter A climbs fast from small; emitter B (`second`) circles the other way, wider and slower to rise.
    void SpawnOrbit(int k, bool second) {
        using namespace orbit;
        SpellInt* r = s_.SpawnRecord(kOrbitFirst, kOrbitEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = (int64_t{ty_} - 80) * 100;
        r[kRadius] = 24000;
        // Growth compounds, so small differences count: at 106 percent the radius doubles in about
        // 12 updates, at 102 in about 35.
        r[kRadiusFactor] = second ? 106 : m_.randomOrbitFactor ? 102 + SpellRand(2) : 102;
        // The second set starts 30 degrees off, midway between the places where the first set
        // starts.
        r[kAngle] = second ? -6000 * k - 3000 : 6000 * k;
        r[kAngleStep] = second ? 600 : -600;
        r[kScaleX] = second ? 240 + SpellRand(240) : 40 + SpellRand(200);
        r[kScaleY] = second ? 240 + SpellRand(240) : 40 + SpellRand(200);
        r[kScaleFactor] = 102 + SpellRand(2);
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRand(1000);
        r[kAlpha] = 400 + SpellRand(200);
        // Starting from 400 to 600, the alpha falls below zero after 27 to 41 updates, which sets
        // the emitter's life.
        r[kAlphaStep] = -15;
        r[kRise] = second ? 320 : m_.orbitRise;
    }
    // Each live record on its flattened circle, rising with age: rings draw their two images; every record sheds
    // `count` glows.
    void UpdateOrbits(int first, int end, bool drawn, int count, int divisor, int scaleTimes, int alphaStep) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace orbit;
            const double a = Hundredths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
            // Dividing only the vertical offset by three makes the path an ellipse. The rise is
            // subtracted because y grows downward: at age 10 a rise of 800 lifts the record 80
            // pixels.
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3 - MulSaturate64(r[PARTICLE_AGE], r[kRise]);
            if (drawn) {
                const double sx = static_cast<double>(r[kScaleX]) / 1000, sy = static_cast<double>(r[kScaleY]) / 1000;
                const double turn = Hundredths(r[kRotation]);
                for (int slot : {10, 11}) {
                    SpellBlend(plat::kBlendAdd, r[kAlpha]);
                    sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, turn, s_.Image(slot), 1);
                }
            }
            // Scatter, size and alpha come from the emitter's current values, so its glows spread
            // and grow as it widens and start dimmer as it fades.
            for (int i = 0; i < count; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = px + SpellRandSigned(r[kRadius] / divisor),
                           .y = py + SpellRandSigned(r[kRadius] / divisor),
                           .speed = 100,
                           .speedDivisor = 115 + SpellRand(10),
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(scaleTimes * r[kScaleX]),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = r[kAlpha].Get(),
                           .alphaStep = alphaStep,
                           .image = 0});
            r[PARTICLE_AGE] += 1;
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAngle] += r[kAngleStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleFactor], 100);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] += r[kAlphaStep];
            // An age of 0 ends the record. This must follow the increment above, which would
            // otherwise bring it back to 1.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // Restores plain drawing, so the additive blend doesn't carry over into later draws.
        SpellBlend(plat::kBlendNone, 255);
    }
    void Streak(int f, int64_t spread) {
        const int64_t x = (int64_t{tx_} + SpellRandSigned(spread)) * 100;
        // Later streaks are faster: from 62 to 310 pixels a frame on frame 1, from 132 to 660 on
        // frame 36. They start 270 pixels above the screen, and direction 9000 points down.
        const int64_t speed = 6000 + 200 * int64_t{f} + SpellRand(24000 + 800 * int64_t{f});
        const int speedDivisor = 100 + SpellRand(4);
        const int scale = 100 + SpellRand(300);
        s_.SpawnTrailParticle(kStreakFirst, kStreakEnd, SaturateInt(x), -27000, SaturateInt(speed), speedDivisor, 9000,
                              0, 200, scale, 255, 20, 0, 5);
    }
    // Two streaks a frame whose spread narrows to nothing on frame 8 and widens again; eight more on frames 18-28.
    void Streaks(int f) {
        // The choice gives the absolute value of 32 f - 256, so the spread is never negative: 224
        // on frame 1, 896 on frame 36.
        if (f >= 1 && f <= 36)
            for (int i = 0; i < 2; ++i)
                Streak(f, 32 * f - 256 < 0 ? 256 - 32 * f : 32 * f - 256);
        // No absolute value is needed here, since 12 f - 156 is below zero only before frame 13;
        // it runs from 60 to 180.
        if (f >= 18 && f <= 28)
            for (int i = 0; i < 8; ++i)
                Streak(f, 12 * f - 156);
    }
    void SmallGlow(int64_t cx, int64_t cy) {
        glowlooks::SpawnBurstMote(s_, kGlowFirst, kGlowEnd, cx, cy, 0, 2000, -100);
    }
    void Bursts(int f) {
        // Five bursts, on the even frames. Each centre is drawn once and shared with its 20 glows,
        // up to 640 pixels to the side and 160 up or down from the target.
        if (f >= 20 && f <= 28 && f % 2 == 0) {
            const int64_t cx = int64_t{tx_} * 100 + SpellRandSigned(64000);
            const int64_t cy = int64_t{ty_} * 100 + SpellRandSigned(16000);
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(cx), SaturateInt(cy), m_.burstRadius, m_.burstLength, 800,
                          12, 6, 4, 3, 300, -30, 500, -30, 3);
            for (int i = 0; i < 20; ++i)
                SmallGlow(cx, cy);
        }
        // The second kind of burst stays on a fixed centre 80 pixels above the target: on frames
        // 26 and 28 for 487, and also on 30 for 488. Code added below this return runs on those
        // frames only.
        if (m_.burst2Last == 0 || f < 26 || f > m_.burst2Last || f % 2 != 0) return;
        const int64_t cx = int64_t{tx_} * 100, cy = int64_t{ty_} * 100 - 8000;
        const int* b = m_.burst2;
        s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(cx), SaturateInt(cy), b[0], b[1], b[2], b[3], b[4], b[5],
                      b[6], b[7], b[8], b[9], b[10], 3);
        for (int i = 0; i < 10; ++i)
            SmallGlow(cx, cy);
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = cx + SpellRandSigned(2400),
                       .y = cy + SpellRandSigned(2400),
                       .speed = 6000 + SpellRand(24000),
                       .speedDivisor = 110 + SpellRand(10),
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(20000),
                       .scaleDivisor = 120 + SpellRand(20),
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = 0});
    }
    void Sparks(int f) {
        if (m_.screenSparks && f >= 1 && f <= 36) {
            // Shrinks from 275000 on frame 1 to 100000 on frame 36, so the sparks start from an
            // ever smaller area.
            const int w = 280000 - 5000 * f;
            for (int i = 0; i < 10; ++i)
                glowlooks::SpawnCentreSpark(s_, kGlowFirst, kGlowEnd, w, 0);
        }
        if (f < 18 || f > 29) return;
        // The column is drawn in whole pixels across a 1920-pixel width and only then turned into
        // 1/100 pixel.
        for (int i = 0; i < 6; ++i)
            SpawnRisingSparkAt(s_, kRisingFirst, kGlowEnd, 100 * int64_t{SpellRand(1920)}, 0, 2000, -100, kRisingSparkY,
                               kRisingSparkRanges);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Refers to a row of the constant table, which outlives each Clock.
    const Member& m_;
    // In whole pixels; users widen to 64 bits before multiplying by 100, so the conversion can't
    // overflow an int.
    int tx_, ty_;
};

} // namespace clock24

int AnimateClock(CSpell& spell, int frame, int spellId) {
    // An id other than 487 or 488 falls back to the row of 486.
    const clock24::Member* m = &clock24::kMembers[spellId == 488 ? 2 : spellId == 487 ? 1 : 0];
    return RunAnimation<clock24::Clock>(spell, frame, m->hit, clock24::kEnd, m);
}

} // namespace character24
