// Spells 943, 944, 945, 949 and 950: a flattened yin-yang circle turning on the ground, light streaks crossing the
// screen vertically, small spinning wave rings that shed sparks, screen-wide sparks, a coloured flash and a shake.
// 943 plays on the screen's centre with streaks falling from above; the others rise on the target (944, 949) or on
// the screen's middle at the target's base (945, 950); 949 and 950 switch from purple to cyan about the hit.
#include "spells/c47_48/Character47.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <span>

namespace character47 {

namespace character47waves {

// Plays the wave animations frame by frame from a table of settings. AnimateWaves looks the
// spell's id up in kSpells: a match runs RisingWaves with that row, anything else runs
// FallingWaves. Both build each frame from WavePieces, which loads the images on frame 1, spawns
// streaks and wave rings into separate record ranges, and draws and advances the live ones.
// Streaks and rings throw sparks into glow records 6000 to 9999, so the glow update comes after
// them. The colour is chosen by the caller on every frame, so pieces already in flight change too.
struct WaveSpell {
    int id;
    bool screenCentre; // circle, streaks and waves about (960, base height) instead of the target
    // 495 gives 255 on frame 30 and 15 on frame 60; 540 gives 300 and 60.
    int circleFade;    // the circle's blend from frame 30: circleFade - 8 x frame
    int circleSwitch;  // from this frame the circle draws the cyan image (0: never)
    // 540 with a step of 10 runs from 300 on frame 24 to 0 on frame 54; 488 with a step of 12 runs
    // from 200 to 8 on frame 40.
    int secondFade;    // a second, larger circle from frame 24 (0: none): secondFade - secondStep x frame
    int secondStep;
    // Slot 6 or 7; slot 7 is loaded only with cyanSet.
    int secondImage;
    bool extraStreaks; // frames 22..34 add streaks anywhere on the width
    int colourSwitch;  // from this frame streaks, and their and the waves' sparks, are cyan (0: never)
    int waveSwitch;    // from this frame the waves are cyan (0: never)
    int sparkLast;     // screen sparks on frames 1..sparkLast
    int sparkSwitch;   // from this frame they are cyan (0: never)
    uint32_t flashColour;
    // The two values belong together: 408 with 33 runs from 120 to 12, and 468 with 38 runs from
    // 180 to 12.
    int flashLast, flashBase; // flash on frames 24..flashLast at flashBase - 12 x frame
    // Has to be true for a row with a non-zero switch or a secondImage of 7, because those draw
    // slots 3, 7, 11, 22 or 23.
    bool cyanSet;             // loads the cyan images too
    bool soundFirst;          // loads its sound before its images (else after them)
    bool shedWhenFreed;       // a wave ring sheds its two sparks also on the frame it is freed
    // A streak makes one tripling roll either way. The flag moves that roll within the sequence of
    // random numbers, and so changes which number the stretch receives.
    bool tripleFirst;         // a streak draws its size's tripling before its stretch (else last of all)
};

// The flash colours. Inside WavePieces::Load the same two names mean lists of images.
constexpr uint32_t kPurple = plat::GetColour(128, 0, 255);
constexpr uint32_t kCyan = plat::GetColour(0, 255, 255);

// Rows are found by id, so their order does not matter while the ids are unique. An id without a
// row plays FallingWaves.
constexpr WaveSpell kSpells[] = {
    {.id = 944,
     .screenCentre = false,
     .circleFade = 495,
     .circleSwitch = 0,
     .secondFade = 0,
     .secondStep = 0,
     .secondImage = 0,
     .extraStreaks = false,
     .colourSwitch = 0,
     .waveSwitch = 0,
     .sparkLast = 32,
     .sparkSwitch = 0,
     .flashColour = kPurple,
     .flashLast = 33,
     .flashBase = 408,
     .cyanSet = false,
     .soundFirst = false,
     .shedWhenFreed = false,
     .tripleFirst = false},
    {.id = 945,
     .screenCentre = true,
     .circleFade = 540,
     .circleSwitch = 0,
     .secondFade = 540,
     .secondStep = 10,
     .secondImage = 6,
     .extraStreaks = true,
     .colourSwitch = 0,
     .waveSwitch = 0,
     .sparkLast = 32,
     .sparkSwitch = 0,
     .flashColour = kPurple,
     .flashLast = 38,
     .flashBase = 468,
     .cyanSet = false,
     .soundFirst = false,
     .shedWhenFreed = false,
     .tripleFirst = false},
    {.id = 949,
     .screenCentre = false,
     .circleFade = 495,
     .circleSwitch = 24,
     .secondFade = 0,
     .secondStep = 0,
     .secondImage = 0,
     .extraStreaks = false,
     .colourSwitch = 24,
     .waveSwitch = 24,
     .sparkLast = 40,
     .sparkSwitch = 23,
     .flashColour = kCyan,
     .flashLast = 33,
     .flashBase = 408,
     .cyanSet = true,
     .soundFirst = true,
     .shedWhenFreed = true,
     .tripleFirst = true},
    {.id = 950,
     .screenCentre = true,
     .circleFade = 540,
     .circleSwitch = 30,
     .secondFade = 488,
     .secondStep = 12,
     .secondImage = 7,
     .extraStreaks = true,
     .colourSwitch = 24,
     .waveSwitch = 0,
     .sparkLast = 36,
     .sparkSwitch = 21,
     .flashColour = kCyan,
     .flashLast = 38,
     .flashBase = 468,
     .cyanSet = true,
     .soundFirst = true,
     .shedWhenFreed = true,
     .tripleFirst = true},
};

// Light streaks (records 0..499, the trail layout) and wave rings (500..999).
constexpr int kStreakFirst = 0, kStreakEnd = 500, kWaveFirst = 500, kWaveEnd = 1000;
namespace wave {
// Angles are in hundredths of a degree, and the factors are percentages applied each frame. kOrbit
// does not place the ring; it is the distance of the point its sparks come from.
constexpr int kAngle = 3, kAngleStep = 4, kAngleStepFactor = 5, kOrbit = 6, kOrbitFactor = 7, kWidth = 8,
              kWidthFactor = 9, kHeight = 10, kHeightFactor = 11, kAlpha = 12, kFade = 13;
}

// The first test is what makes 0 mean never; without it every frame would count as past the
// switch.
bool From(int64_t frame, int switchFrame) {
    return switchFrame > 0 && frame >= switchFrame;
}

// The pieces the five spells share.
class WavePieces {
public:
    explicit WavePieces(CSpell& s) : s_(s), sys_(*s.system) {}

    // The draws rely on how the slots pair up, purple first: 0 and 3 for sparks, 6 and 7 for
    // circles, 10 and 11 for streaks, 20 and 22 as well as 21 and 23 for rings.
    void Load(bool cyan, bool soundFirst) {
        // In this method kPurple and kCyan are image lists and hide the colours of the same names.
        static constexpr SpellFile kPurple[] = {{0, "Blur01_PU"},    {1, "Spark01_PI"},  {2, "Spark02_WH"},
                                                {6, "Yinyang04_DA"}, {10, "CLine01_PU"}, {20, "Wave02_PU"},
                                                {21, "Wave01B_PU"}};
        static constexpr SpellFile kCyan[] = {{3, "Blur01_CY"},    {4, "Spark01_PU"},  {5, "Spark02_WH"},
                                              {7, "Yinyang04_CY"}, {11, "CLine01_CY"}, {22, "Wave02_CY"},
                                              {23, "Wave01B_CY"}};
        // Just one of the two sound calls runs, either before or after the images.
        if (soundFirst) LoadOwnSound(s_);
        // The cyan half's images in their slots' places among the purple ones.
        LoadImageFilesBySlot(s_, kPurple, cyan ? std::span<const SpellFile>(kCyan) : std::span<const SpellFile>(),
                             kSpellImageStems);
        if (!soundFirst) LoadOwnSound(s_);
    }

    // A flat, turning circle: `degrees` of turn, drawn with the blend already set.
    void Circle(int cx, int cy, double scale, double degrees, int image) {
        // Drawn a third as high as wide, so it looks laid on the ground; negative degrees turn it
        // the other way.
        DrawTransformed(s_, cx, cy, scale, scale / 3, Degrees(degrees), image);
    }

    // Where a streak starts and how fast it goes: about column `cx` (pixels) within `spread`, or anywhere across the
    // screen, at speedBase + random 0..speedRange. Drawn once a record is found, in field order, so a full range
    // draws nothing.
    struct StreakSpawn {
        // When set, cx and spread are not read and the start is random from 0 to 1920 pixels.
        bool acrossScreen;
        int64_t cx, spread;
        // y1 is in pixels, speeds are in hundredths of a pixel per frame and direction in
        // hundredths of a degree, with -9000 going up. The callers' speeds and divisors all give
        // sizes from 30 to 150: 6000 / 200 and 30000 / 200, or 12000 / 400 and 60000 / 400.
        int y1, speedBase, speedRange, direction, sizeDivisor;
        bool tripleFirst;
    };
    void SpawnStreak(const StreakSpawn& at) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        using namespace trail;
        r[PARTICLE_X] =
            at.acrossScreen ? int64_t{SpellRand(192000)} : (at.cx + int64_t{SpellRandSigned(at.spread)}) * 100;
        r[PARTICLE_Y] = int64_t{at.y1} * 100;
        const int speed = at.speedBase + SpellRand(at.speedRange);
        const int direction = at.direction, sizeDivisor = at.sizeDivisor;
        r[kSpeed] = speed;
        // 100 to 104 percent, used for both speed and size, so a streak grows in step with its
        // acceleration.
        const int factor = 100 + SpellRand(4);
        r[kSpeedFactor] = factor;
        r[kDirection] = direction;
        r[kDirectionStep] = 0;
        r[kSize] = speed / sizeDivisor;
        // One roll in six triples the size. With the flag off the roll is skipped here and made at
        // the end of the method instead.
        if (at.tripleFirst && SpellRand(5) == 0) r[kSize] *= 3;
        r[kSizeFactor] = factor;
        // The image is turned to the direction of flight, so a streak lies along its own path.
        r[kRotation] = direction;
        r[kRotationStep] = 0;
        r[kAlpha] = 255;
        // Slot 10 is the purple streak; Streaks adds 1 to reach the cyan one.
        r[kImage] = 10;
        r[kStretch] = 100 + SpellRand(300);
        r[kChildImage] = 0;
        if (!at.tripleFirst && SpellRand(5) == 0) r[kSize] *= 3;
    }

    // Every live streak: drawn (the next image slot once `cyan`), two sparks shed, advanced.
    void Streaks(bool cyan) {
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace trail;
            // Read before the record is advanced, so the sparks are sized by the streak as drawn
            // in this frame.
            const int64_t size = r[kSize];
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    StretchedScale(size, r[kStretch], 200), static_cast<double>(size) / 200,
                                    Hundredths(r[kRotation]), s_.Image(r[kImage] + (cyan ? 1 : 0)), 1);
            // Chosen when drawing and not stored, so the record keeps its purple slots.
            const int image = cyan ? 3 : r[kChildImage].Get();
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          {.x = r[PARTICLE_X] + SpellRandSigned(200),
                           .y = r[PARTICLE_Y] + SpellRandSigned(200),
                           .speed = SaturateInt(100 + int64_t{SpellRand(r[kSpeed])}),
                           .speedDivisor = 125 + SpellRand(10),
                           .direction = SaturateInt(r[kDirection] + SpellRandSigned(800)),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = SaturateInt(100 + int64_t{SpellRand(12 * size)}),
                           .scaleDivisor = 110 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = image});
            r[PARTICLE_AGE] += 1;
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kRotation] += r[kRotationStep];
            // Rising streaks end by age, since they move away from the lower limit. Falling ones
            // pass 1620 pixels first: from -270 at the slowest 90 pixels a frame that takes about
            // 21 frames.
            if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Five wave rings at (cx, cy) in 1/100 pixel, then eight sparks thrown along `direction`.
    void SpawnWaveGroup(int64_t frame, int64_t cx, int64_t cy, int direction, int image) {
        using namespace wave;
        for (int i = 0; i < 5; ++i) {
            SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
            // Leaves only the ring loop: with the ring range full, the eight sparks below are
            // still thrown.
            if (!r) break;
            r[PARTICLE_X] = cx;
            r[PARTICLE_Y] = cy;
            r[kAngle] = SpellRand(35999);
            // Up to 12 degrees a frame at first, then cut to 85 to 90 percent every frame, so the
            // spin dies down.
            r[kAngleStep] = SpellRand(1200);
            r[kAngleStepFactor] = 90 - SpellRand(5);
            // The sparks' point starts 100 to 400 pixels out and moves away by 1 to 5 percent a
            // frame.
            r[kOrbit] = 10000 + SpellRand(30000);
            r[kOrbitFactor] = 101 + SpellRand(4);
            // Later groups can be larger: 50 to 170 on frame 10, 50 to 210 on frame 30.
            r[kWidth] = 50 + int64_t{SpellRand(2 * frame + 100)};
            // One factor of 95 to 105 percent serves both sides, so a ring keeps its shape whether
            // it grows or shrinks.
            const int w = 100 + SpellRandSigned(5);
            r[kWidthFactor] = w;
            r[kHeightFactor] = w;
            // Has to come after kWidth is set, because it reads it.
            r[kHeight] = r[kWidth] / 3;
            r[kAlpha] = 500;
            // Sets how long the ring lives: from 500, a fade of 20 goes below zero on the 26th
            // frame and a fade of 45 on the 12th.
            r[kFade] = 20 + SpellRand(25);
        }
        // The sparks stay within 2 degrees of direction. Both callers pass the opposite of their
        // streaks' direction, such as 9000 while the streaks go at -9000.
        for (int i = 0; i < 8; ++i)
            SpawnGlow(s_, 6000, 10000,
                      {.x = cx + SpellRandSigned(2400),
                       .y = cy + SpellRandSigned(1200),
                       .speed = 100 + SpellRand(6400),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = direction + SpellRandSigned(200),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(2400),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
    }

    // Every live wave ring: drawn with images `outer` and `inner`, advanced, two sparks shed from its orbit point
    // while it lives (and on the frame it is freed too, with `shedWhenFreed`).
    void Waves(int outer, int inner, int sparkImage, bool shedWhenFreed) {
        s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace wave;
            const double phi = Hundredths(r[kAngle]);
            // The point the sparks leave from; the ring itself is drawn at its centre. It is taken
            // before the angle advances, so it matches the angle drawn.
            const int64_t h = r[PARTICLE_X] + PolarX(r[kOrbit], phi);
            const int64_t k = r[PARTICLE_Y] + PolarY(r[kOrbit], phi);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double width = static_cast<double>(r[kWidth]), height = static_cast<double>(r[kHeight]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The smaller divisor makes the outer image about 4 percent larger: a width of 192
            // draws it at 0.2 and the inner one at 0.192.
            sys_.DrawTransformedImage(x, y, width / 960, height / 960, phi, s_.Image(outer));
            sys_.DrawTransformedImage(x, y, width / 1000, height / 1000, phi, s_.Image(inner));
            r[PARTICLE_AGE] += 1;
            r[kAngle] += r[kAngleStep];
            r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
            r[kOrbit] = ScaleDiv(r[kOrbit], r[kOrbitFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
            r[kAlpha] -= r[kFade];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
            // With shedWhenFreed a ring that has just ended goes on to its sparks. Its age is
            // already 0 by then, so their scale is drawn from the smallest range, 0 to 240.
            if (r[PARTICLE_AGE] == 0 && !shedWhenFreed) return;
            // The sparks' speed follows the spin: an angle step of 500 allows up to 1000, so a
            // ring that has slowed sheds slower sparks.
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          {.x = h + SpellRandSigned(3200),
                           .y = k + SpellRandSigned(3200),
                           .speed = SpellRand(2 * r[kAngleStep]),
                           .speedDivisor = 120 + SpellRand(15),
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(360),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = SpellRand(10 * r[PARTICLE_AGE] + 240),
                           .scaleDivisor = 108 + SpellRand(10),
                           .alpha = r[kAlpha].Get(),
                           .alphaStep = 15,
                           .image = sparkImage});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Flash(uint32_t colour, int64_t alpha) { FillScreen(sys_, colour, plat::kBlendAdd, SaturateInt(alpha)); }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

// 944, 945, 949, 950.
class RisingWaves {
public:
    RisingWaves(CSpell& s, const WaveSpell& k) : s_(s), sys_(*s.system), k_(k), p_(s) {}

    // The order of calls is the stacking order: circles, streaks, rings, glows, then the flash.
    // Streaks and rings are spawned before their update, so they are drawn in the frame they
    // appear.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) p_.Load(k_.cyanSet, k_.soundFirst);
        const int cx = k_.screenCentre ? 960 : s_.TargetCenterX();
        const int cy = k_.screenCentre ? s_.TargetBaseY() : s_.TargetCenterY();
        // Rises to 290 on frame 29; from frame 30 circleFade takes over.
        SpellBlend(plat::kBlendAdd, f <= 29 ? 10 * f : k_.circleFade - 8 * f);
        // Turns 4 degrees a frame, while the second circle turns 8 the other way. The scale grows
        // from 2.02 to 3.2 by frame 60.
        p_.Circle(cx, cy, 2 + 0.02 * f, -4.0 * f, From(f, k_.circleSwitch) ? 7 : 6);
        if (k_.secondFade > 0 && f >= 24) {
            SpellBlend(plat::kBlendAdd, k_.secondFade - k_.secondStep * f);
            p_.Circle(cx, cy, 4 + 0.04 * f, 8.0 * f, k_.secondImage);
        }
        // The column of streaks widens from 105 pixels either side on frame 1 to 280 on frame 36.
        if (f <= 36)
            for (int i = 0; i < 2; ++i)
                p_.SpawnStreak({.acrossScreen = false,
                                .cx = cx,
                                .spread = 5 * f + 100,
                                .y1 = 1350,
                                .speedBase = 6000,
                                .speedRange = 24000,
                                .direction = -9000,
                                .sizeDivisor = 200,
                                .tripleFirst = k_.tripleFirst});
        // Twelve on frame 22, one fewer each frame and none on frame 34, 78 in all. With the 72
        // from the loop above they fit in the 500 streak records.
        if (k_.extraStreaks && f >= 22 && f <= 34)
            for (int64_t i = 0; i < 34 - f; ++i)
                p_.SpawnStreak({.acrossScreen = true,
                                .cx = 0,
                                .spread = 0,
                                .y1 = 1350,
                                .speedBase = 12000,
                                .speedRange = 48000,
                                .direction = -9000,
                                .sizeDivisor = 400,
                                .tripleFirst = k_.tripleFirst});
        const bool cyan = From(f, k_.colourSwitch);
        p_.Streaks(cyan);
        // Frames 3 to 39 give 13 groups, at most 65 rings for 500 records.
        if (f <= 40 && f % 3 == 0) {
            // The sideways spread is in pixels, the vertical one in hundredths: on frame 30 they
            // reach 320 pixels and 90 pixels.
            const int64_t bx = (cx + int64_t{SpellRandSigned(8 * f + 80)}) * 100;
            const int64_t by = int64_t{cy} * 100 + SpellRandSigned(100 * f + 6000);
            p_.SpawnWaveGroup(f, bx, by, 9000, cyan ? 3 : 0);
        }
        // Kept apart from cyan because 950 has a waveSwitch of 0: its rings stay purple while
        // their sparks turn cyan.
        const bool cyanWaves = From(f, k_.waveSwitch);
        p_.Waves(cyanWaves ? 23 : 21, cyanWaves ? 22 : 20, cyan ? 3 : 0, k_.shedWhenFreed);
        if (f <= k_.sparkLast) SpawnScreenSparks(s_, 5, 54000, From(f, k_.sparkSwitch) ? 3 : 0);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        if (f >= 24 && f <= k_.flashLast) p_.Flash(k_.flashColour, k_.flashBase - 12 * f);
        // Builds from 0 to 17 by frame 35, then runs from 10 down to 1 on frame 45. Later frames
        // leave the request alone.
        if (f >= 1 && f <= 35) sys_.shakeRequest = SaturateInt(f / 2);
        if (f >= 36 && f <= 45) sys_.shakeRequest = SaturateInt(46 - f);
        s_.HitStop(frame, 24, 27, 67);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
    // A reference, so the row has to outlive this object; the entries of kSpells do, being static.
    const WaveSpell& k_;
    WavePieces p_;
};

// 943.
class FallingWaves {
public:
    explicit FallingWaves(CSpell& s) : s_(s), sys_(*s.system), p_(s) {}

    // The circles, streaks and rings are laid out about fixed screen positions, so the target
    // plays no part in placing them.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 80, 220);
        if (f == 1) p_.Load(false, false);
        // Reaches 588 on frame 49, drops to 255 on frame 50 and is 15 on frame 80.
        SpellBlend(plat::kBlendAlpha, f <= 49 ? 12 * f : 655 - 8 * f);
        p_.Circle(960, 648, 4 + 0.04 * f, 2.0 * f, 6);
        // Shared by the glow and the shadow: 708 on frame 59, 255 on frame 60, 8 on frame 79.
        const int64_t layers = f <= 59 ? 12 * f : 1035 - 13 * f;
        SpellBlend(plat::kBlendAdd, layers);
        const double glow = 6 + 0.06 * f, shadow = 5 + 0.05 * f;
        // Five additive copies build up a bright patch. The five black copies below are slightly
        // smaller, so they darken its middle and leave a lit rim.
        for (int i = 0; i < 5; ++i)
            sys_.DrawTransformedImage(960, 648, glow, glow / 3, 0, s_.Image(0));
        SpellBlend(plat::kBlendAlpha, layers);
        // Zero brightness turns the blur into a shadow. It has to be set back right after the
        // loop, or the next circle and the streaks would be drawn black.
        plat::SetDrawBright(0, 0, 0);
        for (int i = 0; i < 5; ++i)
            sys_.DrawTransformedImage(960, 648, shadow, shadow / 3, 0, s_.Image(0));
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, f <= 29 ? 10 * f : 495 - 8 * f);
        p_.Circle(960, 648, 2 + 0.02 * f, -4.0 * f, 6);
        // The spread grows from 220 pixels on frame 1 to 1280 on frame 54, wider than the screen's
        // half of 960.
        if (f <= 54)
            for (int i = 0; i < 2; ++i)
                p_.SpawnStreak({.acrossScreen = false,
                                .cx = 960,
                                .spread = 20 * f + 200,
                                .y1 = -270,
                                .speedBase = 9000,
                                .speedRange = 36000,
                                .direction = 9000,
                                .sizeDivisor = 300,
                                .tripleFirst = false});
        // From 17 on frame 28 down to none on frame 45, 153 in all. With the 108 from the loop
        // above that makes 261 of the 500 records.
        if (f >= 28 && f <= 45)
            for (int64_t i = 0; i < 45 - f; ++i)
                p_.SpawnStreak({.acrossScreen = true,
                                .cx = 0,
                                .spread = 0,
                                .y1 = -270,
                                .speedBase = 12000,
                                .speedRange = 48000,
                                .direction = 9000,
                                .sizeDivisor = 400,
                                .tripleFirst = false});
        p_.Streaks(false);
        // The two conditions add up: frame 29 gives 0 groups, frame 30 gives 2, frame 31 gives 1.
        // In total 43 groups spawn at most 215 rings, within the 500 records.
        const int groups = (f >= 2 && f <= 54 && f % 2 == 0 ? 1 : 0) + (f >= 30 && f <= 45 ? 1 : 0);
        for (int i = 0; i < groups; ++i) {
            // On frame 30 a group lands up to 620 pixels to either side and 160 above or below.
            const int64_t cx = (960 + int64_t{SpellRandSigned(14 * f + 200)}) * 100;
            const int64_t cy = 64800 + int64_t{SpellRandSigned(200 * f + 10000)};
            p_.SpawnWaveGroup(f, cx, cy, -9000, 0);
        }
        p_.Waves(21, 20, 0, false);
        if (f <= 32) SpawnScreenSparks(s_, 5, 54000, 0);
        if (f >= 2 && f <= 49)
            for (int i = 0; i < 4; ++i)
                SpawnScreenGlitter(s_, 6000, 10000, 0, 2000, -100);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        // Fades from 200 on frame 30 to 20 on frame 39.
        if (f >= 30 && f <= 39) p_.Flash(kPurple, 800 - 20 * f);
        // Builds from 0 to 9 by frame 29, jumps to 24 on frame 30 and falls by 1 a frame to 1 on
        // frame 53.
        if (f >= 1 && f <= 29) sys_.shakeRequest = SaturateInt(f / 3);
        if (f >= 30 && f <= 53) sys_.shakeRequest = SaturateInt(54 - f);
        s_.HitStop(frame, 32, 36, 50);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
    WavePieces p_;
};

// Returns a pointer into the static table, or null when no row has the id.
const WaveSpell* SpellOf(int id) {
    for (const WaveSpell& s : kSpells)
        if (s.id == id) return &s;
    return nullptr;
}

} // namespace character47waves

int AnimateWaves(CSpell& spell, int frame) {
    using namespace character47waves;
    const WaveSpell* k = SpellOf(spell.spellId);
    // A null row is not an error but the way 943 is chosen. The 80 is also used for the screen dim
    // in FallingWaves::Run.
    if (!k) return RunAnimation<FallingWaves>(spell, frame, 24, 80);
    // The 60 matches the screen dim in RisingWaves::Run, so the two should change together.
    return RunAnimation<RisingWaves>(spell, frame, 24, 60, *k);
}

} // namespace character47
