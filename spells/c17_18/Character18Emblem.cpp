// Spell 364's animation: emblems, petals and a blast over fixed points of the enemy side; the target is not read.
#include "spells/RisingSpark.h"
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"
#include "spells/effects/falling/FallingPress.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character18 {

namespace character18emblem {

using character17::SoundCue;

// The ranges below split the spell's one pool of records by kind of particle. They must not
// overlap, because an update walks its whole range and reads the records with its own slot layout:
// a petal stored among the lines would be moved and drawn as a line. The glow range is shared on
// purpose by the mandala, the emblem, the shock waves, the sparks and the blast, and one update
// serves them.
constexpr int kEmblemFirst = 0, kEmblemEnd = 100;
constexpr int kLineFirst = 100, kLineEnd = 300;
constexpr int kPetalFirst = 600, kPetalEnd = 1000;
constexpr int kImpactFirst = 1000, kImpactEnd = 1100;
constexpr int kSmokeFirst = 4000, kSmokeEnd = 5000;
constexpr int kBurstFirst = 5000, kBurstEnd = 7000;
constexpr int kPetalGlowFirst = 7000, kPetalGlowEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// No file is listed under 77, so imageBase is a number to count from and not an image itself.
// Renumbering kImages around 80 means checking this value too.
constexpr ShockWaveSet kStreak = {.waveFirst = 1100,
                                  .waveEnd = 1200,
                                  .echoFirst = 1200,
                                  .echoEnd = 2000,
                                  .glowFirst = kGlowFirst,
                                  .glowEnd = kGlowEnd,
                                  .imageBase = 77,
                                  .coreImage = 10,
                                  .particleImage = 10};

namespace petal {
// Slot numbers inside a petal record. Petals never fills these slots itself, so they must agree
// with what orbitingpetals::Spawn writes. Radius is in hundredths of a pixel, angles in hundredths
// of a degree, width and height in thousandths of image scale, and the two growth slots are
// percentages applied once a frame.
constexpr int kRadius = 3, kGrowth = 4, kAngle = 5, kSpeed = 6, kWidth = 7, kHeight = 8, kScaleGrowth = 9,
              kRotation = 10, kSpin = 11, kAlpha = 12;
}
namespace emblem {
// A percent slot multiplies its partner once a frame, so 100 leaves it unchanged, while a step
// slot is added. Distance is in hundredths of a pixel and direction in hundredths of a degree.
constexpr int kDistance = 3, kDistancePercent = 4, kDistanceStep = 5, kDirection = 6, kDirectionStep = 7, kWidth = 8,
              kWidthPercent = 9, kHeight = 10, kHeightPercent = 11, kAlpha = 12;
}
namespace line { // angle in 1/10 degree
// Width and height are hundredths of image scale. kShrink is a divisor in percent: 125 divides by
// 1.25 each frame.
constexpr int kDistance = 3, kWidth = 4, kHeight = 5, kAngle = 6, kShrink = 7;
}
namespace impact {
constexpr int kDirection = 3, kSpeed = 4, kSize = 5, kFlag = 19;
}

constexpr SpellFile kImages[] = {
    {0, "Mandara_19Irvel_01C_BR.png"},
    {1, "Blur01_CY.png"},
    {2, "Mandara_18Holt_01_OR.png"},
    {3, "SRing02Big_PH.png"},
    {4, "Mandara_19Irvel_01_BR.png"},
    {10, "Blur01_CY.png"},
    {11, "Spark01_YE.png"},
    {12, "Spark02_WH.png"},
    {40, "CLine01_CY.png"},
    {61, "Petal05_PI.png"},
    {62, "Blur01_PH.png"},
    {70, "SRing01_PH.png"},
    {71, "Blur01_BL.png"},
    {72, "Blur01_PH.png"},
    {80, "CLine01_PH.png"},
    {81, "Fog01_BL.png"},
    {82, "Blur01_PH.png"},
    {83, "SRing02Big_PH.png"},
    {90, "CLine02_PH.png"},
    {91, "CLine02_PH.png"},
    {93, "Slash01_PH.png"},
};
constexpr SpellFile kSounds[] = {{1, "light009.ogg"},   {2, "light007.mp3"}, {3, "wind003.mp3"},
                                 {11, "impact005.mp3"}, {12, "bash007.ogg"}, {13, "light001_2.mp3"}};
// Each pair is a frame and a sound number from kSounds. The cues on frame 30 go with the moment
// the shake in Run jumps to its peak.
constexpr SoundCue kCues[] = {{1, 1}, {1, 2}, {1, 3}, {30, 11}, {30, 12}, {30, 13}};
constexpr character17::FileTable kFiles = Files(kImages, kSounds, kCues);

// Draws one frame of the animation per Run call. The object holds only two references, so whatever
// must last from one frame to the next lives in the spell's records: a method spawns records on
// certain frames, then draws and advances the live ones. Frame 32 is the hinge of the timing, when
// the emblem lands, the rings open and the petals begin to fade.
class FallingEmblem {
public:
    explicit FallingEmblem(CSpell& spell) : s_(spell), g_(*spell.system) {}

    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 80, 220);
        character17::LoadAndPlay(s_, kFiles, f);
        const double turn = Degrees(t * 12);
        // The strength climbs to 372 on frame 31, then restarts at 400 and loses 10 a frame,
        // reaching 0 on frame 72.
        SpellBlend(plat::kBlendAdd, f <= 31 ? 12 * t : 400 - 10 * (t - 32));
        // Height is a third of width here and for the rings below, which makes a circle look as if
        // it lies on the ground.
        g_.DrawTransformedImage(960, 756, 2.4, 2.4 / 3, Degrees(t * 10), s_.Image(2));
        if (f >= 32) {
            const double wide = 8 + 1.5 * static_cast<double>(t - 32);
            SpellBlend(plat::kBlendAdd, 300 - 45 * (t - 32));
            g_.DrawTransformedImage(960, 756, wide, wide / 3, turn, s_.Image(3));
            // This blend is for the ring drawn after the block, not for the wide one above. It
            // reaches 0 on frame 52, whereas the wide ring is already below 0 on frame 39. Before
            // frame 32 the block is skipped and the inner ring keeps the blend set for Image(2).
            SpellBlend(plat::kBlendAdd, 300 - 15 * (t - 32));
        }
        // The formula also runs before frame 32, where the difference is negative: the scale is
        // 1.28 on frame 1, 5 on frame 32 and keeps growing by 0.12 a frame.
        const double inner = 5 + 0.12 * static_cast<double>(t - 32);
        g_.DrawTransformedImage(960, 756, inner, inner / 3, turn, s_.Image(3));
        risingorb::DrawSinkingMandala(
            s_, f, 960, 540,
            {.image = 4, .glowFirst = kGlowFirst, .glowEnd = kGlowEnd, .glowCount = 3, .glowImage = 10});
        // This runs before Petals spawns into the same range, so a petal glow made on this frame
        // is first handled on the next one. The main glow range is the other way round: its update
        // comes after the spawners.
        s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
        Petals(f);
        Emblem(f);
        Lines(f);
        Impact(f);
        // Must follow Impact, which spawns the wave, for the wave to be handled on the frame it is
        // made.
        UpdateShockWaves(s_, kStreak);
        if (f >= 30 && f <= 49)
            for (int i = 0; i < 6; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, (960 + int64_t{SpellRandSigned(240)}) * 100, 10, 255, 0,
                                   kRisingSparkY, kRisingSparkRanges);
        if (f >= 30 && f <= 59)
            for (int i = 0; i < 3; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                                   kRisingSparkRanges);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 30, 30);
        // A white flash builds from 0 on frame 22 to 90 on frame 31 and is cut off on frame 32.
        if (f >= 22 && f <= 31) FillScreen(g_, 0xFFFFFF, plat::kBlendAdd, 10 * (f - 22));
        // The shake creeps up by integer halves from 0 to 14 on frame 29, leaps to 90 on frame 30
        // and falls by 3 a frame to 3 on frame 59. Outside those frames 0 is written, which ends
        // it.
        g_.shakeRequest = f >= 1 && f <= 29 ? (f - 1) / 2 : f >= 30 && f <= 59 ? (60 - f) * 3 : 0;
        s_.HitStop(f, 23, 28, 35);
        s_.HitStop(f, 32, 36, 50);
    }

private:
    // Petals circle a fixed centre. The centre stays in the record's position while radius and
    // angle change, and the drawn point is worked out anew each frame.
    void Petals(int f) {
        using namespace petal;
        if (f <= 10)
            for (int i = 0; i < 6; ++i) {
                orbitingpetals::Spawn(s_, kPetalFirst, kPetalEnd, 960, 676, orbitingpetals::kPetal);
            }
        s_.ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t px = int64_t{r[PARTICLE_X]} + PolarX(r[kRadius], a);
            // Only the vertical offset is divided by 3, which flattens the orbit: a radius of 300
            // pixels reaches 300 sideways but 100 up or down.
            const int64_t py = int64_t{r[PARTICLE_Y]} + PolarY(r[kRadius], a) / 3;
            const double sx = static_cast<double>(r[kWidth]) / 1000, sy = static_cast<double>(r[kHeight]) / 1000;
            // The additive blur goes first, with the same place, size and turn, so that the petal
            // lies over its own halo.
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            g_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, Hundredths(r[kRotation]), s_.Image(62), 1);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            g_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, Hundredths(r[kRotation]), s_.Image(61), 1);
            glowlooks::SpawnPetalGlow(s_, kPetalGlowFirst, kPetalGlowEnd, px, py, r[kWidth], r[kAlpha].Get(), 10);
            r[PARTICLE_AGE] += 1;
            r[kRadius] = ScaleDiv(r[kRadius], r[kGrowth], 100);
            r[kAngle] += r[kSpeed];
            r[kWidth] = ScaleDiv(r[kWidth], r[kScaleGrowth], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kScaleGrowth], 100);
            r[kRotation] += r[kSpin];
            // The test is for equality so that the speed is halved once; with >= it would be
            // halved again each frame until the petals stood still.
            if (f == 32) r[kSpeed] = int64_t{r[kSpeed]} / 2;
            if (f >= 32) {
                r[kAlpha] -= 12;
                // Age 0 marks a record as free. The test is below zero, so a petal with alpha 240
                // on entering frame 32 reaches 0 after 20 steps and is freed on the 21st.
                if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
            }
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // One emblem drops from straight above. Its record keeps the landing point, and the distance
    // from that point shrinks by 160 pixels a frame: 3200 on frame 12, 1600 on frame 22 and 0 on
    // frame 32.
    void Emblem(int f) {
        using namespace emblem;
        if (f == 12)
            if (SpellInt* r = s_.SpawnRecord(kEmblemFirst, kEmblemEnd)) {
                r[PARTICLE_X] = 96000;
                r[PARTICLE_Y] = 75600;
                r[kDistance] = 320000;
                r[kDistancePercent] = 100;
                r[kDistanceStep] = -16000;
                r[kDirection] = -9000;
                r[kDirectionStep] = 0;
                r[kWidth] = 660;
                r[kWidthPercent] = 100;
                r[kHeight] = 660;
                r[kHeightPercent] = 100;
                r[kAlpha] = 320;
            }
        s_.ForEachLive(kEmblemFirst, kEmblemEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const double d = Hundredths(r[kDirection]);
            const int64_t px = int64_t{r[PARTICLE_X]} + PolarX(r[kDistance], d);
            const int64_t py = int64_t{r[PARTICLE_Y]} + PolarY(r[kDistance], d);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // Drawing the same image twice in additive mode doubles the light it adds.
            for (int i = 0; i < 2; ++i)
                g_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kWidth]) / 750,
                                      static_cast<double>(r[kHeight]) / 750, d, s_.Image(0), 1);
            g_.BeginScreenBlend();
            // The strength rises to 190 at age 19, drops to 100 at age 20 and reaches 0 at age 30.
            SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 300 - 10 * age);
            // This large glow is placed from the landing point, 240 pixels right and 1200 up, and
            // not from px and py, so it stays put while the emblem falls.
            for (int i = 0; i < 4; ++i)
                g_.DrawRotatedImage(SpellPixels(int64_t{r[PARTICLE_X]} + 24000),
                                    SpellPixels(int64_t{r[PARTICLE_Y]} - 120000), static_cast<double>(r[kWidth]) / 50,
                                    0, s_.Image(1), 1, 0, 1);
            g_.EndScreenBlend();
            fallingpress::ShedSparks(s_, kGlowFirst, kGlowEnd, px, py, age);
            r[PARTICLE_AGE] += 1;
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistancePercent], 100);
            // It falls until it reaches its point and stays there.
            if (r[kDistance] > 0) {
                // The step is applied only while distance is left, and an overshoot is set to 0. A
                // negative distance would put the emblem on the far side of its point, sinking
                // below it.
                r[kDistance] += r[kDistanceStep];
                if (r[kDistance] < 0) r[kDistance] = 0;
            }
            r[kDirection] += r[kDirectionStep];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightPercent], 100);
            if (r[PARTICLE_AGE] >= 24) r[kAlpha] -= 8;
        });
    }

    // Streaks rush in toward the same centre that the petals circle. They are spawned at random
    // distances and angles and close in by division, so they cover most ground at first and slow
    // down near the middle.
    void Lines(int f) {
        using namespace line;
        if (f <= 31)
            for (int i = 0; i < 12; ++i) {
                SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
                // A line is drawn for 19 frames, so 12 a frame ask for up to 228 records where the
                // range has 200. When no record is free, that line is left out.
                if (!r) continue;
                const int64_t distance = (320 + int64_t{SpellRand(2000)}) * 100;
                // Size follows distance, so farther lines look nearer to the viewer. At 80000 (800
                // pixels) height is 50, a scale of 0.5, and a random 400 gives width 600 * 50 /
                // 100 = 300, a scale of 3.
                const int64_t height = distance * 100 / 160000;
                r[PARTICLE_X] = 96000;
                r[PARTICLE_Y] = 67600;
                r[kDistance] = distance;
                r[kWidth] = (200 + int64_t{SpellRand(1200)}) * height / 100;
                r[kHeight] = height;
                r[kAngle] = SpellRand(3599);
                r[kShrink] = 120 + SpellRand(20);
            }
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kAngle]);
            SpellBlend(plat::kBlendAdd, 200);
            g_.DrawRotatedImageXY(SpellPixels(int64_t{r[PARTICLE_X]} + PolarX(r[kDistance], a)),
                                  SpellPixels(int64_t{r[PARTICLE_Y]} + PolarY(r[kDistance], a)),
                                  static_cast<double>(r[kWidth]) / 100, static_cast<double>(r[kHeight]) / 100, a,
                                  s_.Image(40), 1);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // Distance, width and height share one divisor, so a line keeps its proportions as it
            // closes in. With a shrink of 125, a distance of 100000 becomes 80000.
            r[kDistance] = ScaleDiv(r[kDistance], 100, r[kShrink]);
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
            r[kHeight] = ScaleDiv(r[kHeight], 100, r[kShrink]);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // The blast is driven by the age of a single record, spawned on frame 26: it gathers through
    // age 5 (frame 30), then bursts open and fades. The wave, smoke, burst and glows are timed by
    // that age too, so moving the spawn frame moves the whole sequence.
    void Impact(int f) {
        using namespace impact;
        if (f == 26)
            if (SpellInt* r = s_.SpawnRecord(kImpactFirst, kImpactEnd)) {
                r[PARTICLE_X] = 96000;
                r[PARTICLE_Y] = 67600;
                r[kDirection] = 10500;
                r[kSpeed] = 36000;
                r[kSize] = 8800;
                r[kFlag] = 1;
            }
        s_.ForEachLive(kImpactFirst, kImpactEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], s = r[kSize];
            const int px = SpellPixels(x), py = SpellPixels(y);
            // Converted once so that the divisions below keep their fractions: 8800 / 5000 is 1.76
            // here but would be 1 between integers.
            const double size = static_cast<double>(s);
            const bool flag = r[kFlag] == 1;
            if (age <= 5) {
                SpellBlend(plat::kBlendAdd, 50 * age);
                g_.DrawRotatedImage(px, py, size / 5000, 0, s_.Image(71), 1, 0, 1);
                g_.DrawRotatedImage(px, py, size / 10000, 0, s_.Image(71), 1, 0, 1);
                SpellBlend(plat::kBlendAdd, 30 * age);
                // The ring closes in as it brightens, from scale 4.8 at age 1 to 0 at age 5.
                if (flag) g_.DrawRotatedImage(px, py, 6 - 1.2 * static_cast<double>(age), 0, s_.Image(70), 1, 0, 1);
            } else {
                // Starts at 300 at age 6 and reaches 0 at age 31.
                SpellBlend(plat::kBlendAdd, 300 - 12 * (age - 6));
                g_.DrawRotatedImage(px, py, size / 1600, 0, s_.Image(72), 1, 0, 1);
                g_.DrawRotatedImage(px, py, size / 4000, 0, s_.Image(71), 1, 0, 1);
                if (flag) g_.DrawRotatedImageXY(px, py, size / 1000, size / 1000 / 3, 0, s_.Image(83), 1);
            }
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            if (age == 1) SpawnShockWave(s_, kStreak, x, y, r[kDirection], r[kSpeed], s);
            if (flag && age == 4)
                for (int i = 0; i < 30; ++i)
                    s_.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, SaturateInt(x), SaturateInt(y),
                                          SaturateInt(s / 60 + 30), 108, 85, 5, 400, -28, 93, 1);
            if (flag && age >= 4 && age <= 8)
                s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(x), SaturateInt(y), SaturateInt(s / 40),
                              SaturateInt(s / 200), SaturateInt(s / 4), 15, 9, 6, 4, 420, -25, 560, -25, 90);
            if (flag && age >= 4 && age <= 9) BlastGlows(s_, kGlowFirst, kGlowEnd, x, y, s, 10);
            r[PARTICLE_AGE] += 1;
        });
    }

    CSpell& s_;
    CGameSystem& g_;
};

} // namespace character18emblem

// The 80 is the same number Run gives to DrawScreenDim; keep the two in step.
int AnimateFallingEmblem(CSpell& spell, int frame) {
    return RunAnimation<character18emblem::FallingEmblem>(spell, frame, 32, 80);
}

} // namespace character18
