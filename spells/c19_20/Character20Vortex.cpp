// Spells 405 and 406: around a fixed point of the enemy area flat discs spin, light streaks fall, wave rings turn,
// and a water column shoots straight up out of the vortex in columns of fog. Spell 406 runs longer, with an orange
// glow at the bottom edge, rising bubbles and a later column.
//
// Records of 20 ints in the spell's work area:
//   0-499      streaks      500-999    wave rings    1000-1499  bubbles (406)   1500-1599  the fountain
//   1600-1999  wide, 2000-2499 narrow fog columns    4000-9999  glows (most spawns use 6000-9999)
#include "spells/c19_20/Character20.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/rings/WaveRings.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <span>

namespace character20 {

namespace vortex {

// In pixels, while records hold 1/100 pixel. SpawnFountain and EmitRings write the same point as
// 96000 and 64800, so moving the vortex means changing those as well.
constexpr int kCentreX = 960, kCentreY = 648;
constexpr int kStreakFirst = 0, kStreakEnd = 500;
constexpr int kRingFirst = 500, kRingEnd = 1000;
constexpr int kFountainFirst = 1500, kFountainEnd = 1600;
// The wide range ends where the narrow one begins, which lets Run update both kinds of fog in one
// pass from kWideFirst to kNarrowEnd.
constexpr int kWideFirst = 1600, kWideEnd = 2000;
constexpr int kNarrowFirst = 2000, kNarrowEnd = 2500;
// The fountain's sprays search from 4000, the other spawns from 6000. The first 2000 records thus
// stay free for the fountain even when streaks, rings and screen glows have filled the rest. The
// update starts at 4000 and covers both.
constexpr int kGlowFirst = 4000, kSpawnGlowFirst = 6000, kGlowEnd = 10000;

// The fountain: a base and a head rushing up from it, alive while its life lasts.
namespace fountain {
constexpr int kBaseSpeed = 3;
constexpr int kBaseDirection = 4;
// The head is not drawn. It gives the direction in which the fog is thrown and the place where the
// head spray appears.
constexpr int kHeadX = 5, kHeadY = 6;
constexpr int kHeadSpeed = 7;
// Percent kept per frame, as with the other factors in these records: 90 turns 24000 into 21600.
constexpr int kHeadSpeedFactor = 8;
constexpr int kHeadDirection = 9;
constexpr int kHeadDirectionStep = 10;
constexpr int kLife = 11;
constexpr int kLifeStep = 12;
constexpr int kFogImage = 16;
} // namespace fountain

// A column of fog drifting up from the fountain's base, light or a dark shadow.
namespace fog {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5;
constexpr int kDirectionStep = 6;
// Width and height are in thousandths of the image's size, so 600 draws it at 0.6.
constexpr int kWidth = 7;
constexpr int kWidthFactor = 8;
constexpr int kHeight = 9;
constexpr int kHeightFactor = 10;
constexpr int kRotation = 11;
constexpr int kRotationStep = 12;
constexpr int kRotationStepFactor = 13;
constexpr int kAlpha = 14;
constexpr int kAlphaStep = 15;
constexpr int kImage = 16;
// 1 draws the column dark with alpha blending, 0 draws it as added light.
constexpr int kShadow = 17;
} // namespace fog

// What sets the two spells apart.
struct Numbers {
    int endFrame, hitFrame;
    const SpellFile* sounds;
    // Must equal the length of the array behind sounds, because Load builds its span from this
    // pointer and count.
    int soundCount;
    int columnSounds[4]; // on frame 30 (0: none)
    int lateSound;       // on frame 40 (0: none)
    // The inner disc brightens by 10 per frame up to innerRiseLast, then has alpha innerFadeBase -
    // 8 * f. The bases make the fade begin at 255 on the fountain's frame: 415 - 8 * 20 for spell
    // 405 and 495 - 8 * 30 for spell 406. The magic circle appears on that frame with the same
    // fade.
    int innerRiseLast, innerFadeBase;
    int circleFirst, circleFadeBase;
    double circleScale, circleGrowth;
    bool bottomGlow, bubbles;
    int flashOffset; // the converging flash runs on frames offset to offset + 19 (from frame 1)
    // Extra streaks number extraBase - f per frame. Spell 405 gets 6 on frame 18, 5 on frame 19
    // and none on frame 24; spell 406 starts with 22 on frame 28.
    int streakLast, extraFirst, extraLast, extraBase;
    int ringEvenLast, ringEveryFirst, ringEveryLast, ringSpreadX, ringSpreadY;
    int fountainFrame;
    // Both sprays count in the fountain's age, not in the spell's frames, and emit (base - age) /
    // 2 glows per step.
    int baseSprayFirst, baseSprayLast, baseSprayBase, baseSprayX, baseSprayY;
    int headSprayFirst, headSprayLast, headSprayBase, headSprayX, headSprayY;
    int glowFiveLast, glowFourLast;
    // The flash lasts ten frames and loses boxStep on each: 140 - 14 * 9 leaves 14 on the last
    // one, and 200 - 20 * 9 leaves 20. Changing one of the two values alone would cut it off
    // bright or push it below zero.
    int boxFirst, boxAlpha, boxStep;
    int shakeRiseLast, shakeFallBase;
};

constexpr SpellFile kSounds405[] = {
    {0, "Content/se1/Spell/00405.ogg"},     {1, "Content/se1/Spell/water006.mp3"},
    {2, "Content/se1/Spell/wind010.mp3"},   {3, "Content/se1/Spell/charge005.mp3"},
    {11, "Content/se1/Spell/water002.mp3"},
};
constexpr SpellFile kSounds406[] = {
    {1, "Content/se1/Spell/water006.mp3"},    {2, "Content/se1/Spell/wind010.mp3"},
    {3, "Content/se1/Spell/charge005.mp3"},   {11, "Content/se1/Spell/water002.mp3"},
    {12, "Content/se1/Spell/impact005.mp3"},  {13, "Content/se1/Spell/water005_1.mp3"},
    {14, "Content/se1/Spell/light009_1.mp3"}, {15, "Content/se1/Spell/light009.ogg"},
};
// The order matters: AnimateVortex picks index 0 for spell 405 and index 1 for spell 406.
constexpr Numbers kNumbers[] = {
    {.endFrame = 60,
     .hitFrame = 20,
     .sounds = kSounds405,
     .soundCount = 5,
     .columnSounds = {11, 0, 0, 0},
     .lateSound = 0,
     .innerRiseLast = 19,
     .innerFadeBase = 415,
     .circleFirst = 20,
     .circleFadeBase = 415,
     .circleScale = 1,
     .circleGrowth = 0.01,
     .bottomGlow = false,
     .bubbles = false,
     .flashOffset = 0,
     .streakLast = 40,
     .extraFirst = 18,
     .extraLast = 24,
     .extraBase = 24,
     .ringEvenLast = 40,
     .ringEveryFirst = 20,
     .ringEveryLast = 30,
     .ringSpreadX = 10,
     .ringSpreadY = 120,
     .fountainFrame = 20,
     .baseSprayFirst = 1,
     .baseSprayLast = 19,
     .baseSprayBase = 20,
     .baseSprayX = 8000,
     .baseSprayY = 2000,
     .headSprayFirst = 1,
     .headSprayLast = 9,
     .headSprayBase = 10,
     .headSprayX = 5000,
     .headSprayY = 2000,
     .glowFiveLast = 30,
     .glowFourLast = 39,
     .boxFirst = 20,
     .boxAlpha = 140,
     .boxStep = 14,
     .shakeRiseLast = 19,
     .shakeFallBase = 45},
    {.endFrame = 80,
     .hitFrame = 24,
     .sounds = kSounds406,
     .soundCount = 8,
     .columnSounds = {11, 12, 13, 14},
     .lateSound = 15,
     .innerRiseLast = 29,
     .innerFadeBase = 495,
     .circleFirst = 30,
     .circleFadeBase = 495,
     .circleScale = 2,
     .circleGrowth = 0.012,
     .bottomGlow = true,
     .bubbles = true,
     .flashOffset = 10,
     .streakLast = 54,
     .extraFirst = 28,
     .extraLast = 50,
     .extraBase = 50,
     .ringEvenLast = 54,
     .ringEveryFirst = 30,
     .ringEveryLast = 45,
     .ringSpreadX = 14,
     .ringSpreadY = 200,
     .fountainFrame = 30,
     .baseSprayFirst = 5,
     .baseSprayLast = 31,
     .baseSprayBase = 32,
     .baseSprayX = 12800,
     .baseSprayY = 3200,
     .headSprayFirst = 5,
     .headSprayLast = 15,
     .headSprayBase = 16,
     .headSprayX = 5000,
     .headSprayY = 5000,
     .glowFiveLast = 32,
     .glowFourLast = 49,
     .boxFirst = 30,
     .boxAlpha = 200,
     .boxStep = 20,
     .shakeRiseLast = 29,
     .shakeFallBase = 54},
};

// A bubble rising and shrinking, with a flare; it sheds a glow every other frame.
namespace bubble {
constexpr int kSpeed = 3; // vertical, negative upwards
constexpr int kSize = 4;  // images[40] at size / 1000, images[41] at size / 100
constexpr int kAngle = 5; // 1/10 degree
constexpr int kSpeedFactor = 6;
constexpr int kSizeFactor = 7;
} // namespace bubble
constexpr int kBubbleFirst = 1000, kBubbleEnd = 1500;

// Holds nothing but references, so whatever must last from one frame to the next lives in the
// spell's records. The constructor dereferences spell.system, which must therefore be set
// beforehand.
class Animation {
public:
    Animation(CSpell& spell, const Numbers& n) : s_(spell), sys_(*spell.system), n_(n) {}

    // One frame of the spell. The order of calls is also the order of painting, from the dimmed
    // screen at the back to the flash in front. Each kind of record is spawned before its update,
    // so new ones already take part in the frame that creates them.
    void Run(int f) {
        s_.DrawScreenDim(f, n_.endFrame, 220);
        if (f == 1) {
            Load();
            for (int slot : {1, 2, 3})
                s_.PlaySound(slot);
        }
        // Spell 405 fills one of the four entries, so it plays slot 11 alone; spell 406 plays 11
        // to 14 together.
        if (f == 30)
            for (int slot : n_.columnSounds)
                if (slot != 0) s_.PlaySound(slot);
        if (f == 40 && n_.lateSound != 0) s_.PlaySound(n_.lateSound);
        Discs(f);
        if (f >= 1 && f <= n_.streakLast)
            for (int i = 0; i < 3; ++i) {
                // The spread widens with time, from 220 pixels either side on frame 1 to 1000 on
                // frame 40. Position and speed are drawn into locals first because C++ leaves the
                // order in which call arguments are evaluated open.
                const int64_t x = (kCentreX + int64_t{SpellRandSigned(200 + 20 * int64_t{f})}) * 100;
                const int speed = 9000 + SpellRand(36000);
                SpawnStreak(x, speed, 300);
            }
        if (f >= n_.extraFirst && f <= n_.extraLast)
            for (int i = 0; i < n_.extraBase - f; ++i) {
                // These fall across the full width of 1920 pixels instead of around the vortex.
                const int64_t x = SpellRand(192000);
                const int speed = 12000 + SpellRand(48000);
                SpawnStreak(x, speed, 400);
            }
        waverings::UpdateStreaks(s_, kStreakFirst, kStreakEnd, kSpawnGlowFirst, 0);
        // The two ranges overlap, so even frames within both emit twice. In spell 405 that holds
        // for frames 20, 22 and so on up to 30.
        if (f >= 2 && f <= n_.ringEvenLast && f % 2 == 0) EmitRings(f);
        if (f >= n_.ringEveryFirst && f <= n_.ringEveryLast) EmitRings(f);
        waverings::UpdateRings(s_, kRingFirst, kRingEnd,
                               waverings::RingDraw{.innerImage = 21,
                                                   .outerImage = 20,
                                                   .count = 2,
                                                   .glowFirst = kSpawnGlowFirst,
                                                   .scalePerAge = 10,
                                                   .scaleBase = 240,
                                                   .glowImage = 0});
        if (n_.bubbles) Bubbles(f);
        if (f == n_.fountainFrame) SpawnFountain();
        // Must precede the fog pass: the columns that the fountain throws out here are then drawn
        // in the same frame.
        s_.ForEachLive(kFountainFirst, kFountainEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Fountain(r); });
        s_.ForEachLive(kWideFirst, kNarrowEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { FogColumn(r); });
        // A shadow column leaves the draw brightness at (64, 0, 0). Without this reset the glows
        // after it could come out dark red.
        plat::SetDrawBright(255, 255, 255);
        ScreenGlows(f);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        if (f >= n_.boxFirst && f <= n_.boxFirst + 9)
            FillScreen(sys_, 0x80FFFF, plat::kBlendAdd, n_.boxAlpha - n_.boxStep * (f - n_.boxFirst));
        // The shake builds slowly, then jumps when the column breaks out and dies down by 1 per
        // frame. In spell 405 it is 6 on frame 19, 25 on frame 20 and 1 on frame 44.
        if (f >= 1 && f <= n_.shakeRiseLast) sys_.shakeRequest = f / 3;
        if (f > n_.shakeRiseLast && f < n_.shakeFallBase) sys_.shakeRequest = n_.shakeFallBase - f;
        s_.HitStop(f, 32, 36, 50);
    }

private:
    // Runs on frame 1, before the first sound and the first disc need their slots. Both spells
    // load all images, though slots 30, 40 and 41 are drawn just by the glow and the bubbles of
    // spell 406.
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/Blur01_BL.png"},     {1, "Content/img1/Spell/Spark01_CY.png"},
            {2, "Content/img1/Spell/Spark02_WH.png"},    {3, "Content/img1/Spell/CLine02_BL.png"},
            {4, "Content/img1/Spell/CLine02_CY.png"},    {5, "Content/img1/Spell/Blur01_BL.png"},
            {6, "Content/img1/Spell/Yinyang04_BL2.png"}, {10, "Content/img1/Spell/CLine01_BL.png"},
            {20, "Content/img1/Spell/Wave02_BL.png"},    {21, "Content/img1/Spell/Wave01B_CY.png"},
            {30, "Content/img1/Spell/Blur01_OL.png"},    {31, "Content/img1/Spell/Ze_MagicCircle01_01.png"},
            {40, "Content/img1/Spell/Blur01_OL.png"},    {41, "Content/img1/Spell/CLight01_OL.png"},
            {42, "Content/img1/Spell/Blur01_OL.png"},    {43, "Content/img1/Spell/Spark01_CY.png"},
            {44, "Content/img1/Spell/Spark02_WH.png"},   {50, "Content/img1/Spell/Fog03_CY.png"},
            {51, "Content/img1/Spell/Blur01_PH.png"},    {52, "Content/img1/Spell/SRing01_PH.png"},
        };
        LoadImageFiles(s_, kImages);
        LoadSoundFiles(s_, std::span(n_.sounds, static_cast<size_t>(n_.soundCount)));
    }

    // Draws an image at a third of its height, so that a round picture looks like a disc lying on
    // the ground.
    void Flat(double s, double radians, int image) {
        DrawTransformed(s_, kCentreX, kCentreY, s, s / 3, radians, image);
    }

    // Paints the vortex from the back forwards. The constants of the falling branches are set so
    // that each fade begins at 255: 655 - 8 * 50 for the large disc and 775 - 13 * 40 for the
    // layers over it.
    void Discs(int f) {
        const int64_t g = f;
        SpellBlend(plat::kBlendAlpha, f <= 49 ? 12 * g : 655 - 8 * g);
        Flat(4 + 0.04 * f, Degrees(2.0 * f), 6);
        const int64_t a = f <= 39 ? 12 * g : 775 - 13 * g;
        SpellBlend(plat::kBlendAdd, a);
        // Drawing the same image five times piles up the light beyond what a single pass can give.
        for (int i = 0; i < 5; ++i)
            Flat(6 + 0.06 * f, 0, 0);
        SpellBlend(plat::kBlendAlpha, a);
        // With brightness 0 the same picture becomes a black shape. At scale 5 against 6 it covers
        // the middle of the light just drawn and leaves a glowing rim. Brightness must go back to
        // 255 afterwards, or the inner disc would be black too.
        plat::SetDrawBright(0, 0, 0);
        for (int i = 0; i < 5; ++i)
            Flat(5 + 0.05 * f, 0, 0);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, f <= n_.innerRiseLast ? 10 * g : n_.innerFadeBase - 8 * g);
        // Turns against the large disc and twice as fast, -4 degrees per frame against 2.
        Flat(2 + 0.02 * f, Degrees(-4.0 * f), 6);
        if (f >= n_.circleFirst) {
            SpellBlend(plat::kBlendAdd, n_.circleFadeBase - 8 * g);
            Flat(n_.circleScale + n_.circleGrowth * f, 0, 31);
        }
        if (n_.bottomGlow) {
            SpellBlend(plat::kBlendAdd, f < 30 ? 5 * g : 600 - 10 * g);
            // The centre lies 108 pixels below the bottom edge of a screen 1080 high, so just the
            // upper part of the glow shows.
            sys_.DrawRotatedImageXY(kCentreX, 1188, 20.0, 10.0, 0, s_.Image(30), 1);
        }
        const int h = f - n_.flashOffset; // frames into the converging flash
        if (f >= 1 && h >= 0 && h <= 19) {
            SpellBlend(plat::kBlendAdd, 12 * int64_t{h});
            // One ellipse shrinks from scale 10 to 0.5 while the other grows from 0 to 1.9, so the
            // light seems to gather in the centre. The ring below closes in from 13.3 to 0.76.
            for (double s : {10 - 0.5 * h, 0.1 * h})
                sys_.DrawRotatedImageXY(kCentreX, kCentreY, s, s / 3, 0, s_.Image(51), 1);
            SpellBlend(plat::kBlendAdd, 400 - 10 * g);
            const double s = 13.3 - 0.66 * h;
            sys_.DrawRotatedImageXY(kCentreX, kCentreY, s, s / 3, 0, s_.Image(52), 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
    }

    // A falling streak whose size is its speed / sizeDivisor.
    void SpawnStreak(int64_t x, int speed, int sizeDivisor) {
        waverings::SpawnStreak(s_, kStreakFirst, kStreakEnd, waverings::FallingFromAbove(x, speed, 10, sizeDivisor));
    }

    void EmitRings(int f) {
        const int64_t g = f;
        // The x spread is in pixels and multiplied by 100 afterwards, while the y spread is
        // already in 1/100 pixel. On frame 40 of spell 405 that allows 600 pixels sideways but 148
        // up or down, which fits the flattened discs.
        const int64_t x = (kCentreX + int64_t{SpellRandSigned(200 + n_.ringSpreadX * g)}) * 100;
        const int64_t y = 64800 + int64_t{SpellRandSigned(10000 + n_.ringSpreadY * g)};
        Splash(s_, {kRingFirst, kRingEnd}, {kSpawnGlowFirst, kGlowEnd}, x, y, g);
    }

    void SpawnFountain() {
        SpellInt* r = s_.SpawnRecord(kFountainFirst, kFountainEnd);
        if (!r) return;
        using namespace fountain;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 64800;
        r[kBaseSpeed] = 0;
        r[kBaseDirection] = 0;
        r[kHeadX] = 96000;
        r[kHeadY] = 64800;
        // Straight up at 240 pixels per frame, then 216, then 194.4: from 64800 the head passes
        // 40800 and 19200 and leaves the top of the screen on its third step.
        r[kHeadSpeed] = 24000;
        r[kHeadSpeedFactor] = 90;
        r[kHeadDirection] = -9000;
        r[kHeadDirectionStep] = 0;
        r[kLife] = 900;
        r[kLifeStep] = -20;
        r[kFogImage] = 50;
    }

    // Moves base and head, then throws out fog and glows along the line between them. It draws
    // nothing itself. The base has speed 0 and so stays in the vortex.
    void Fountain(SpellInt* r) {
        using namespace fountain;
        ++r[PARTICLE_AGE];
        const double baseDirection = Hundredths(r[kBaseDirection]);
        r[PARTICLE_X] += PolarX(r[kBaseSpeed], baseDirection);
        r[PARTICLE_Y] += PolarY(r[kBaseSpeed], baseDirection);
        const double headDirection = Hundredths(r[kHeadDirection]);
        r[kHeadX] += PolarX(r[kHeadSpeed], headDirection);
        r[kHeadY] += PolarY(r[kHeadSpeed], headDirection);
        r[kHeadSpeed] = r[kHeadSpeed] * r[kHeadSpeedFactor] / 100;
        r[kHeadDirection] += r[kHeadDirectionStep];
        r[kLife] += r[kLifeStep];
        const int64_t age = r[PARTICLE_AGE];
        const int64_t bx = r[PARTICLE_X], by = r[PARTICLE_Y], hx = r[kHeadX], hy = r[kHeadY];
        // Taken after the head has moved. Both points start at the same place, where the line
        // between them would have no direction.
        const int d = CGameSystem::AngleHundredths(SaturateInt(bx), SaturateInt(by), SaturateInt(hx), SaturateInt(hy));
        // At most 19 steps pass this test, which makes up to 190 wide and 152 narrow columns. Both
        // fit their ranges of 400 and 500 records.
        if (age < 20) {
            for (int i = 0; i < 10; ++i)
                SpawnColumn(r, kWideFirst, kWideEnd, d, true);
            for (int i = 0; i < 8; ++i)
                SpawnColumn(r, kNarrowFirst, kNarrowEnd, d, false);
        }
        // The count thins out with age: in spell 405 it is 9 at age 1 and 0 at age 19.
        if (age >= n_.baseSprayFirst && age <= n_.baseSprayLast)
            for (int64_t i = 0; i < (n_.baseSprayBase - age) / 2; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = bx + SpellRandSigned(n_.baseSprayX),
                           .y = by + SpellRandSigned(n_.baseSprayY),
                           .speed = 3000 + SpellRand(30000),
                           .speedDivisor = 115 + SpellRand(15),
                           .direction = d,
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 1000 + SpellRand(7500),
                           .scaleDivisor = 112 + SpellRand(8),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        if (age >= n_.headSprayFirst && age <= n_.headSprayLast)
            for (int64_t i = 0; i < (n_.headSprayBase - age) / 2; ++i) {
                // The index is kept so that the glow can be changed after spawning. It is checked
                // for being negative before it is used to reach the record.
                const int index = SpawnGlow(s_, kGlowFirst, kGlowEnd,
                                            {.x = hx + SpellRandSigned(n_.headSprayX),
                                             .y = hy + SpellRandSigned(n_.headSprayY),
                                             .speed = 800 + SpellRand(16000),
                                             .speedDivisor = 125 + SpellRand(15),
                                             .direction = SpellRand(35999),
                                             .directionStep = SpellRandSigned(100),
                                             .rotation = SpellRand(35999),
                                             .rotationStep = 100 + SpellRand(400),
                                             .scale = 1000 + SpellRand(12000),
                                             .scaleDivisor = 112 + SpellRand(8),
                                             .alpha = 255,
                                             .alphaStep = 0,
                                             .image = 0});
                // One in four is flung out sideways, faster and larger.
                if (SpellRand(3) == 0 && index >= 0) {
                    SpellInt* p = s_.Particle(index);
                    p[glow::kSpeed] *= 3;
                    // Gives angles from -69 to -21 degrees, up and to the right, since y grows
                    // downwards.
                    p[glow::kDirection] = -4500 + SpellRandSigned(2400);
                    p[glow::kScale] *= 2;
                }
            }
        // Age 0 marks the record as free. Life falls from 900 by 20 a step and stands at exactly 0
        // after 45 steps, which still counts as alive; the 46th step ends the fountain.
        if (r[kLife] < 0) r[PARTICLE_AGE] = 0;
    }

    // Here f is the fountain's record, not a frame number. Wide columns are large, swell by 2 to 6
    // percent per frame and turn visibly; narrow ones keep their size and hardly turn.
    void SpawnColumn(const SpellInt* f, int first, int end, int d, bool wide) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        using namespace fog;
        r[PARTICLE_X] = f[PARTICLE_X] + SpellRandSigned(6400);
        r[PARTICLE_Y] = f[PARTICLE_Y].Get();
        r[kSpeed] = wide ? 4000 + SpellRand(8000) : 6000 + SpellRand(12000);
        r[kSpeedFactor] = 94;
        r[kDirection] = d;
        r[kDirectionStep] = SpellRandSigned(wide ? 200 : 100);
        r[kWidth] = wide ? 600 + SpellRand(600) : 150 + SpellRand(300);
        r[kWidthFactor] = wide ? 102 + SpellRand(4) : 100;
        r[kHeight] = wide ? 500 + SpellRand(1000) : 250 + SpellRand(500);
        // Copied rather than drawn again, so a growing column keeps its proportions.
        r[kHeightFactor] = r[kWidthFactor].Get();
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(wide ? 800 : 100);
        r[kRotationStepFactor] = 95;
        r[kAlpha] = wide ? 64 + SpellRand(64) : 48 + SpellRand(48);
        // Decides how long a column lives. A wide one of alpha 128 losing 4 per frame lasts 33
        // frames, one of 64 losing 12 lasts 6.
        r[kAlphaStep] = -4 - SpellRand(8);
        r[kImage] = f[fountain::kFogImage].Get();
        r[kShadow] = wide ? SpellRand(1) : 0;
    }

    // Draws first and moves afterwards, so a new column is seen once at the place where it was
    // spawned. Both branches set the brightness because light and dark columns follow each other
    // in any order.
    void FogColumn(SpellInt* r) {
        using namespace fog;
        if (r[kShadow] == 1) {
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            plat::SetDrawBright(64, 0, 0);
        } else {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
        }
        sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                static_cast<double>(r[kWidth]) / 1000, static_cast<double>(r[kHeight]) / 1000,
                                Hundredths(r[kRotation]), s_.Image(r[kImage]), 1);
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        // Multiplied before dividing, because in whole numbers 94 / 100 would be 0 and stop the
        // column at once.
        r[kSpeed] = r[kSpeed] * r[kSpeedFactor] / 100;
        r[kDirection] += r[kDirectionStep];
        r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
        r[kHeight] = r[kHeight] * r[kHeightFactor] / 100;
        r[kRotation] += r[kRotationStep];
        r[kRotationStep] = r[kRotationStep] * r[kRotationStepFactor] / 100;
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    void Bubbles(int f) {
        using namespace bubble;
        if (f >= 30 && f <= 49)
            for (int i = 0; i < 30; ++i) {
                SpellInt* r = s_.SpawnRecord(kBubbleFirst, kBubbleEnd);
                // The twenty frames ask for 600 bubbles in a range of 500, so a full range is
                // simply skipped over.
                if (!r) continue;
                r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
                r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
                r[kSpeed] = -50 - SpellRand(400);
                r[kSize] = 50 + SpellRand(300);
                r[kAngle] = SpellRand(3599);
                r[kSpeedFactor] = 85 - SpellRand(10);
                r[kSizeFactor] = 85;
                // The first bubble of each frame is five times as large and as fast as its draw.
                if (i == 0) {
                    r[kSpeed] *= 5;
                    r[kSize] *= 5;
                }
            }
        s_.ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, 255);
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(40), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 100, Tenths(r[kAngle]), s_.Image(41), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeed];
            r[kSpeed] = r[kSpeed] * r[kSpeedFactor] / 100;
            // The extra 5 is what ends a bubble: the percentage alone would settle at 0 and never
            // go below. Size 50 runs through 37, 26, 17, 9 and 2 to -4, and the bubble is gone
            // after six steps.
            r[kSize] = r[kSize] * r[kSizeFactor] / 100 - 5;
            if (r[kSize] < 0) {
                r[PARTICLE_AGE] = 0;
                // Leaves before the glow below, whose random scale is drawn from 10 * size and
                // needs a size that is not negative.
                return;
            }
            if (r[PARTICLE_AGE] % 2 == 0)
                SpawnGlow(s_, kSpawnGlowFirst, kGlowEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(800),
                           .y = r[PARTICLE_Y] + SpellRandSigned(800),
                           .speed = 10 + SpellRand(300),
                           .speedDivisor = 115 + SpellRand(10),
                           .direction = -9000 + SpellRand(1200),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 10 + SpellRand(10 * r[kSize]),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 42});
        });
    }

    // Stops on frame 39 or 49, well before the end of the spell, so that the last glows have time
    // to die away.
    void ScreenGlows(int f) {
        if (f >= 1 && f <= n_.glowFiveLast)
            for (int i = 0; i < 5; ++i)
                SpawnScreenGlow(s_, kSpawnGlowFirst, kGlowEnd, 0, 54000);
        if (f >= 2 && f <= n_.glowFourLast)
            for (int i = 0; i < 4; ++i)
                SpawnScreenGlitter(s_, kSpawnGlowFirst, kGlowEnd, 0, 2000, -100);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Numbers& n_;
};

} // namespace vortex

// Expects the spell's current frame on each call. Any value of which other than Spell405 gets the
// numbers of spell 406.
int AnimateVortex(CSpell& spell, int frame, VortexSpell which) {
    const vortex::Numbers& n = vortex::kNumbers[which == VortexSpell::Spell405 ? 0 : 1];
    return RunAnimation<vortex::Animation>(spell, frame, n.hitFrame, n.endFrame, n);
}

} // namespace character20
