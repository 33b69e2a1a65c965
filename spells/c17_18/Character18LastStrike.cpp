// Spell 366's animation: the last strike of a fallen member, over the whole screen.
#include "spells/RisingSpark.h"
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character18 {

namespace character18laststrike {

using character17::SoundCue;

// The ranges are separate because each update reads its records with its own layout. Lights,
// waves, trails, blasts and sparks put their glows in the one range from 5000, updated once at the
// end of Run.
constexpr int kBlastFirst = 0, kBlastEnd = 100;
constexpr int kWaveFirst = 100, kWaveEnd = 200;
constexpr int kEchoFirst = 200, kEchoEnd = 1000;
constexpr int kSplashFirst = 1000, kSplashEnd = 1200;
constexpr int kLightFirst = 1200, kLightEnd = 1500;
constexpr int kTrailFirst = 2000, kTrailEnd = 3000;
constexpr int kSmokeFirst = 3000, kSmokeEnd = 4000;
constexpr int kBurstFirst = 4000, kBurstEnd = 5000;
constexpr int kGlowFirst = 5000, kGlowEnd = 10000;
constexpr LightRing kLights = {.first = kLightFirst,
                               .end = kLightEnd,
                               .glowFirst = kGlowFirst,
                               .glowEnd = kGlowEnd,
                               .image = 40,
                               .glowImage = 0,
                               .rises = true};
constexpr ShockWaveSet kWaves = {.waveFirst = kWaveFirst,
                                 .waveEnd = kWaveEnd,
                                 .echoFirst = kEchoFirst,
                                 .echoEnd = kEchoEnd,
                                 .glowFirst = kGlowFirst,
                                 .glowEnd = kGlowEnd,
                                 .imageBase = 20,
                                 .coreImage = 23,
                                 .particleImage = 0};

// The five points of light (pixels) and the frames they ignite on; the blast of each takes the record of its
// order, as blasts are never freed.
struct Point {
    int x, y, frame;
};
// The frames are repeated in SpawnBlasts and in kCues, so retiming a point means changing all
// three places.
constexpr Point kPoints[] = {{960, 400, 12}, {1620, 560, 16}, {1500, 844, 20}, {400, 844, 24}, {260, 560, 28}};

namespace blast {
constexpr int kDirection = 3, kSpeed = 4, kSize = 5, kKind = 19;
}
namespace splash { // angles in 1/10 degree
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8, kGrowth = 9,
              kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12;
}

constexpr SpellFile kImages[] = {
    {0, "Blur01_CY.png"},         {1, "Spark01_YE.png"},     {2, "Spark02_WH.png"},
    {3, "CLine02_CY.png"},        {4, "CLine02_YE.png"},     {10, "Mandara_18Holt_01_OR.png"},
    {11, "MagicCircle02_PH.png"}, {20, "SRing01_PH.png"},    {21, "Blur01_BL.png"},
    {22, "Blur01_PH.png"},        {23, "CLine01_PH.png"},    {24, "Fog01_BL.png"},
    {25, "Blur01_PH.png"},        {26, "SRing02Big_PH.png"}, {30, "Blood01_RE.png"},
    {35, "CLine01_PH.png"},       {40, "CLight01_YE.png"},   {50, "Ball02_CY.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "blast001.mp3"}, {2, "light007.mp3"}, {3, "wind003.mp3"}, {5, "ice003.mp3"}, {6, "ice002_1.ogg"},
};
// Frames 12 to 28 follow the five points, the last of them with an extra sound, and frame 50 goes
// with the large central blast.
constexpr SoundCue kCues[] = {{1, 2},  {1, 3},  {12, 3}, {12, 5}, {16, 3}, {16, 5}, {20, 3},
                              {20, 5}, {24, 3}, {24, 5}, {28, 6}, {28, 3}, {28, 5}, {50, 1}};
constexpr character17::FileTable kFiles = Files(kImages, kSounds, kCues);

// Two phases share one set of records. On frames 12 to 28 five points ignite one after another,
// each with a small blast; from about frame 48 trails, a large central blast, ring lights and
// fountains take over. Run calls the spawning methods before the shared updates, so a blast can
// start a wave, and a trail can shed a glow, that is handled on the same frame.
class LastStrike {
public:
    explicit LastStrike(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 110, 220);
        character17::LoadAndPlay(s_, kFiles, f);
        CGameSystem& g = *s_.system;
        // The number begins far above 255 and first falls below it on frame 85 (250), so the
        // visible fade is held back until the last 25 frames before 110.
        SpellBlend(plat::kBlendAdd, 1100 - 10 * t);
        // The circle lies still until frame 50, then turns with a 60-frame tween that runs out on
        // frame 110.
        const double turn = f < 50 ? 0.0 : CGameSystem::TweenReal(12.0, 60, TWEEN_EASE_IN, 3.0, f - 50);
        g.DrawTransformedImage(960, 648, 2.5, 2.5 / 3, turn, s_.Image(10));
        SpellBlend(plat::kBlendAdd, 1000 - 10 * t);
        for (const Point& p : kPoints)
            if (f >= p.frame) g.DrawRotatedImage(p.x, p.y, 1.0, 0, s_.Image(50), 1, 0, 1);
        if (f >= 51) {
            SpellBlend(plat::kBlendAdd, 1000 - 10 * t);
            // The scale is 5.1 on frame 51 and grows by 0.1 a frame.
            const double s = 5 + static_cast<double>(t - 50) * 0.1;
            g.DrawTransformedImage(960, 648, s, s / 3, Degrees(t * 12), s_.Image(11));
        }
        SpawnBlasts(f);
        Blasts();
        UpdateShockWaves(s_, kWaves);
        Splashes(f);
        Lights(f);
        Emitters(f);
        // Both numbers are drawn into locals to fix their order. They are drawn on each frame,
        // even when no trail is alive, and the trails of a frame share them.
        const int childDivisor = 125 + SpellRand(10);
        const int childScaleDivisor = 110 + SpellRand(5);
        // Trails spawn their children into the glow range, so this has to come before the glow
        // update below.
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 1, 200, 1, childDivisor, 12,
                                childScaleDivisor);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 30, 30);
        // The three spans follow on without a gap: a steady 24, then 20 down to 2 on frame 46,
        // then a leap to 63 on frame 47 that falls by 1 a frame to 1 on frame 109.
        if (f >= 10 && f <= 27) g.shakeRequest = 24;
        if (f >= 28 && f <= 46) g.shakeRequest = 48 - f;
        if (f >= 47 && f <= 109) g.shakeRequest = 110 - f;
        s_.HitStop(f, 12, 16, 35);
        s_.HitStop(f, 56, 60, 50);
    }

private:
    // Spawns at most one blast a frame: a small one of size 3600 at a point, or on frame 50 one of
    // size 8800 at the centre of the screen, aimed straight up.
    void SpawnBlasts(int f) {
        using namespace blast;
        const bool point = f == 12 || f == 16 || f == 20 || f == 24 || f == 28;
        if (!point && f != 50) return;
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kBlastFirst, kBlastEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        // The record's index picks the point: the five small blasts take records 0 to 4. The
        // central blast takes record 5, and the remainder turns that into a valid index of 0 whose
        // point is then not used. Freeing a blast early would let a later one reuse its record and
        // appear at the wrong point.
        const Point& p = kPoints[index % 5];
        r[PARTICLE_X] = point ? p.x * 100 : 96000;
        r[PARTICLE_Y] = point ? p.y * 100 : 54000;
        r[kDirection] = point ? SpellRand(35999) : -9000;
        r[kSpeed] = 36000;
        r[kSize] = point ? 3600 : 8800;
        r[kKind] = point ? 1 : 2;
    }

    // A blast gathers through age 5 and then opens out. The images scale with its size, so a small
    // blast opens at 3600 / 1600 = 2.25 and the central one at 5.5.
    void Blasts() {
        using namespace blast;
        CGameSystem& g = *s_.system;
        s_.ForEachLive(kBlastFirst, kBlastEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], s = r[kSize];
            const int px = SpellPixels(x), py = SpellPixels(y);
            const double size = static_cast<double>(s);
            if (age <= 5) {
                SpellBlend(plat::kBlendAdd, 50 * age);
                g.DrawRotatedImage(px, py, size / 5000, 0, s_.Image(21), 1, 0, 1);
                g.DrawRotatedImage(px, py, size / 10000, 0, s_.Image(21), 1, 0, 1);
                SpellBlend(plat::kBlendAdd, 30 * age);
                g.DrawRotatedImage(px, py, 6 - 1.2 * static_cast<double>(age), 0, s_.Image(20), 1, 0, 1);
            } else {
                // Gives 300 at age 6 and 0 at age 26.
                SpellBlend(plat::kBlendAdd, 390 - 15 * age);
                g.DrawRotatedImage(px, py, size / 1600, 0, s_.Image(22), 1, 0, 1);
                g.DrawRotatedImage(px, py, size / 4000, 0, s_.Image(21), 1, 0, 1);
                g.DrawRotatedImage(px, py, size / 1000, 0, s_.Image(26), 1, 0, 1);
            }
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            // Age moves on once per call, so this equality starts one wave per blast.
            if (age == 1) SpawnShockWave(s_, kWaves, x, y, r[kDirection], r[kSpeed], s);
            const bool first = r[kKind] == 1;
            // Small blasts burst for two frames, the central one for five. The burst's numbers
            // scale too: size 3600 gives 90, 18 and 900, size 8800 gives 220, 44 and 2200.
            if (age >= 4 && age <= (first ? 5 : 8))
                s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(x), SaturateInt(y), ScaleDiv(s, 1, 40),
                              ScaleDiv(s, 1, 200), ScaleDiv(s, 1, 4), 12, first ? 8 : 6, 6, 4, 420, -25, 560, -25, 3);
            if (age >= 4 && age <= 9) BlastGlows(s_, kGlowFirst, kGlowEnd, x, y, s, 0);
            r[PARTICLE_AGE] += 1;
        });
    }

    // Stains appear around the centre of the ground circle in a patch that widens with the frame.
    // Three a frame over 34 frames make 102 records at most, so the range of 200 holds them even
    // though a faded stain keeps its record.
    void Splashes(int f) {
        using namespace splash;
        const int64_t t = f;
        if (f >= 6 && f <= 39)
            for (int i = 0; i < 3; ++i) {
                SpellInt* r = s_.SpawnRecord(kSplashFirst, kSplashEnd);
                if (!r) continue;
                // The patch is three times as wide as it is high, like the flattened circle: 252
                // by 84 pixels either way on frame 6, 648 by 216 on frame 39.
                r[PARTICLE_X] = 96000 + int64_t{SpellRandSigned(1200 * t + 18000)};
                r[PARTICLE_Y] = 64800 + int64_t{SpellRandSigned(400 * t + 6000)};
                // With speed and both steps at 0, a stain stays where it landed and only grows and
                // fades.
                r[kSpeed] = 0;
                r[kSpeedDivisor] = 115 + SpellRand(15);
                r[kDirection] = SpellRandSigned(3599);
                r[kRotation] = SpellRandSigned(3599);
                r[kSize] = 120 + SpellRand(800);
                r[kRotationStep] = 0;
                r[kGrowth] = 110;
                r[kDirectionStep] = 0;
                r[kAlpha] = 300 + SpellRand(300);
                r[kAlphaStep] = -30 - SpellRand(6);
            }
        s_.ForEachLive(kSplashFirst, kSplashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            s_.system->DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size / 800,
                                            size / 800 / 3, Tenths(r[kRotation]), s_.Image(30));
            r[PARTICLE_AGE] += 1;
            const double direction = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kGrowth], 100);
            if (r[kSize] < 10) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kRotation] += r[kRotationStep];
            // Growth slows from 110 to 100 percent over five frames and then stops, leaving a
            // stain about 1.34 times its first size.
            if (r[kGrowth] > 100) r[kGrowth] -= 2;
            r[kAlpha] += r[kAlphaStep];
            // Stops the fade once alpha is negative: 300 with a step of -30 is 0 after ten frames,
            // -30 after eleven, and stays there.
            if (r[kAlpha] < 0) r[kAlphaStep] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void Lights(int f) {
        // The count rises by one every three frames, from 3 on frame 50 to 16 on frame 90. The
        // frame is passed counted from 50, so the ring starts from its own zero.
        if (f >= 50 && f <= 90)
            for (int i = 0; i < (f - 50) / 3 + 3; ++i)
                SpawnRingLight(s_, kLights, 96000, 64800, f - 50);
        UpdateRingLights(s_, kLights, f, 0);
    }

    // Trails, sparks and fountains for the second phase. g and h count from frames 48 and 50, and
    // they are negative earlier, so the lambdas may be called only inside the frame checks below.
    void Emitters(int f) {
        const int64_t g = int64_t{f} - 48, h = int64_t{f} - 50;
        auto trail = [&](bool centred) {
            const int64_t x =
                centred ? (960 + int64_t{SpellRandSigned(20 * g + 80)}) * 100 : int64_t{SpellRand(1920)} * 100;
            const int speed = SaturateInt(200 * g + 6000 + SpellRand(800 * g + 24000));
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch,
                                  255, 35, 0, 5);
        };
        // The position is drawn before the glow's own numbers.
        auto rising = [&](int64_t x, int64_t y, int scaleBase, int scaleRange) {
            glowlooks::SpawnFountainGlow(s_, kGlowFirst, kGlowEnd, x, y, scaleBase, scaleRange, 0, 500);
        };
        if (f >= 48 && f <= 59)
            for (int i = 0; i < 2; ++i)
                trail(true);
        if (f >= 48 && f <= 55)
            for (int i = 0; i < 8; ++i)
                trail(false);
        // This span overlaps the two above: 14 trails a frame through frame 55, 6 through frame
        // 59, then 4. That makes 216 in total, well within the trail range.
        if (f >= 48 && f <= 79)
            for (int i = 0; i < 4; ++i)
                trail(false);
        if (f >= 48 && f <= 59)
            for (int i = 0; i < 3; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, 0, 255, 0, kRisingSparkY,
                                   kRisingSparkRanges);
        if (f >= 50 && f <= 89)
            for (int64_t i = 0; i < 32 - h / 2; ++i)
                rising(96000 + int64_t{SpellRandSigned(8000)}, 64800, 2000, 4000);
        if (f >= 50 && f <= 79)
            for (int p = 1; p < 5; ++p)
                for (int64_t i = 0; i < 16 - h / 2; ++i)
                    rising(int64_t{kPoints[p].x} * 100 + SpellRandSigned(2000), int64_t{kPoints[p].y} * 100, 800, 3200);
    }

    CSpell& s_;
};

} // namespace character18laststrike

// The 110 is also where the screen dim, the turning circle and the shake in Run come to their end.
int AnimateLastStrike(CSpell& spell, int frame) {
    return RunAnimation<character18laststrike::LastStrike>(spell, frame, 48, 110);
}

} // namespace character18
