// Spells 465 and 466 at the point (960, 408) whatever the target: a large turning glow, streaks and ice shards flying
// out from the point, glows over the screen and bursting from the point, and white flashes; 466 adds a growing
// magic circle, six rings on a screen-blend pass, bursts of slashes and a fountain of glows.
#include "spells/c23_24/Character23.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <span>

namespace character23 {

namespace frost23 {

// In whole pixels; records hold positions in 1/100 pixel, hence the factor of 100 wherever these
// are stored.
constexpr int kCx = 960, kCy = 408;
constexpr int kStreaksFirst = 100, kStreaksEnd = 500;
constexpr int kShardsFirst = 500, kShardsEnd = 800;
constexpr int kSlashesFirst = 800, kSlashesEnd = 1500;
constexpr int kGlowsFirst = 6000, kGlowsEnd = 10000;

// A streak shooting out from the point: the fog-puff record (distance, width, height, angle in 1/10 degree and their
// percents) with a haze flag.
constexpr int kHaze = 10;
// An ice shard flying out from the point; its angle and glow rotation in 1/10 degree.
namespace shard {
// The two factors are percents applied each frame. kRadiusStep is subtracted, not added, so a
// negative step pushes the shard outward.
constexpr int kRadius = 3, kAngle = 4, kSize = 5, kGlowRotation = 6, kGlowRotationStep = 7, kRadiusFactor = 8,
              kSizeFactor = 9, kRadiusStep = 10, kAngleStep = 11, kShardRotation = 12;
}
// A slash of a burst; its angle in whole degrees.
namespace slash {
constexpr int kLength = 3, kLengthStep = 4, kWidth = 5, kWidthStep = 6, kAngle = 7, kAlpha = 8;
}

// The tween that sizes a ring takes its duration and exponent from here, counted from the ring's
// own first frame.
struct Ring {
    int first, alphaPerFrame, duration;
    double exponent;
    int turn; // +1 or -1: 12 degrees a frame either way
};
// Rings start ten frames apart with shrinking durations, so the first five finish together on
// frame 80 (20 + 60, 30 + 50 and so on) and the last on frame 90. Alternating turns make
// neighbours spin against each other.
constexpr Ring kRings[] = {{.first = 20, .alphaPerFrame = 20, .duration = 60, .exponent = 2.0, .turn = 1},
                           {.first = 30, .alphaPerFrame = 20, .duration = 50, .exponent = 3.0, .turn = -1},
                           {.first = 40, .alphaPerFrame = 24, .duration = 40, .exponent = 4.0, .turn = 1},
                           {.first = 50, .alphaPerFrame = 30, .duration = 30, .exponent = 5.0, .turn = -1},
                           {.first = 60, .alphaPerFrame = 40, .duration = 20, .exponent = 6.0, .turn = 1},
                           {.first = 70, .alphaPerFrame = 60, .duration = 20, .exponent = 6.0, .turn = -1}};

// The frame-1 files: the common ones, and the shallow form's one image or the deep form's images and sounds.
constexpr SpellFile kImages[] = {{0, "Blur01_BL"},  {1, "Spark01_CY"},  {2, "Spark02_WH"}, {30, "IceC04_CY"},
                                 {31, "Blur01_BL"}, {40, "CLine01_BL"}, {41, "Fog01C_BL"}};
// Slots 0 and 1 serve both forms; the deep form's extra sounds continue at 2 and 3.
constexpr SpellFile kSounds[] = {{0, "zp_bel_002.mp3"}, {1, "wind005.mp3"}};
constexpr SpellFile kShallowImages[] = {{11, "Blur01_CY"}};
// These slots must stay clear of the common ones in kImages, because both lists are loaded into
// the same slots.
constexpr SpellFile kDeepImages[] = {
    {6, "Slash01_PU"}, {15, "MagicCircle03_CY"}, {16, "MagicCircle02_CY"}, {50, "Blur01_BL"}, {51, "Blur01_PU"}};
constexpr SpellFile kDeepSounds[] = {{2, "light005_1.mp3"}, {3, "blast003.mp3"}};

class Frost {
public:
    // The system pointer is dereferenced here, so the spell must already have one.
    Frost(CSpell& spell, bool deep) : s_(spell), sys_(*spell.system), deep_(deep) {}

    void Run(int f) {
        if (deep_)
            RunDeep(f);
        else
            RunShort(f);
    }

private:
    // The short form turns on frame 10: the central glow appears, the burst of glows begins, the
    // screen flashes and the shake jumps from 1 to 12. Spawning precedes updating for each kind of
    // particle.
    void RunShort(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 72, 220);
        if (f == 1) {
            Load();
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        // The strength jumps to 600 on frame 10 and then loses 10 a frame; it is still 260 on
        // frame 44 and drops below 255 on frame 45.
        SpellBlend(plat::kBlendAdd, f <= 9 ? 5 * t : 600 - 10 * (t - 10));
        // Both layers share the blend set just above, since Centre sets none itself.
        if (f >= 10) {
            Centre(8.0, t, 31);
            Centre(2.4, t, 11);
        }
        if (f <= 45) SpawnStreaks(f);
        UpdateStreaks();
        if (f >= 4 && f <= 29) SpawnShard();
        UpdateShards();
        if (f <= 10) Ambient(2);
        // The burst thins as it spreads: 12 glows within 200 pixels on frame 10, one within 1950
        // on frame 45, none on frame 46.
        if (f >= 10 && f <= 46) Burst(12 - (f - 10) / 3, 50 * (t - 10) + 200);
        s_.UpdateGlowParticles(kGlowsFirst, kGlowsEnd, 33, 33);
        // First flash: 120 on frame 10, down to 0 on frame 20.
        if (f >= 10 && f <= 29) Flash(120 - 12 * (t - 10));
        // The second flash swells from 0 on frame 30 to 152 on frame 49; the next line takes over
        // at 160 and falls to 16 on frame 59.
        if (f >= 30 && f <= 49) Flash(8 * t - 240);
        if (f >= 50 && f <= 59) Flash(160 - 16 * (t - 50));
        if (f >= 1 && f <= 9) sys_.shakeRequest = f / 5;
        // Climbs from 12 to 47 by frame 45; the line after continues from 40 and dies away to 2 on
        // frame 65.
        if (f >= 10 && f <= 45) sys_.shakeRequest = f + 2;
        if (f >= 46 && f <= 65) sys_.shakeRequest = 2 * (66 - f);
        s_.HitStop(f, 12, 16, 35);
    }

    // The same course as the short form with the turning point on frame 30 instead of 10, so the
    // burst, the closing flashes, the shake and the dim length are those of RunShort moved by 20
    // frames. The slashes, circle and rings are built around it.
    void RunDeep(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 92, 220);
        // Has to precede the sounds below: slot 2 is already played on this same frame.
        if (f == 1) Load();
        if (f == 20) {
            s_.PlaySound(0);
            s_.PlaySound(1);
            s_.PlaySound(3);
        }
        if (f == 1 || f == 6 || f == 11 || f == 16) s_.PlaySound(2);
        // The wide glow builds slowly to 145 on frame 29, then leaps to 600 at the turning point
        // and loses 10 a frame.
        SpellBlend(plat::kBlendAdd, f <= 29 ? 5 * t : 600 - 10 * (t - 30));
        Centre(8.0, t, 50);
        // The narrow glow climbs four times as fast and is at 580 by frame 29, so it barely jumps
        // when the wide one does.
        SpellBlend(plat::kBlendAdd, f <= 29 ? 20 * t : 600 - 10 * (t - 30));
        Centre(2.4, t, 51);
        // The circle's strength is 0 on frame 26, 200 on frame 30 and 380 on frame 31, then falls
        // by 20 a frame to reach 0 on frame 50.
        SpellBlend(plat::kBlendAdd, f <= 30 ? 50 * (t - 26) : 400 - 20 * (t - 30));
        // Before frame 26 the tween's time would be negative. The 0.01 * f term adds a slow steady
        // growth to the tween, 0.26 on frame 26 and 0.66 on frame 66.
        if (f >= 26)
            sys_.DrawRotatedImage(kCx, kCy, 0.01 * f + CGameSystem::TweenReal(6.0, 40, TWEEN_EASE_OUT, 3.0, f - 26),
                                  Degrees(12 * t), s_.Image(16), 1, 0, 1);
        if (f >= 10 && f <= 65) SpawnStreaks(f);
        UpdateStreaks();
        // This pass has to be closed by EndScreenBlend; everything drawn between the two calls
        // belongs to it, which here is just the rings.
        sys_.BeginScreenBlend();
        for (const Ring& ring : kRings) {
            if (f < ring.first) continue;
            // Later rings appear faster: the first passes 255 after 13 frames (20 * 13 = 260), the
            // last after 5 (60 * 5 = 300). The angle below uses the spell's frame, not the ring's,
            // so rings with the same turn stay aligned.
            SpellBlend(plat::kBlendAlpha, ring.alphaPerFrame * (t - ring.first));
            sys_.DrawRotatedImage(
                kCx, kCy, CGameSystem::TweenReal(8.0, ring.duration, TWEEN_EASE_OUT, ring.exponent, f - ring.first),
                Degrees(12 * t * ring.turn), s_.Image(15), 1, 0, 1);
        }
        sys_.EndScreenBlend();
        // Integer division gives 2 shards a frame up to frame 35, 3 up to frame 47 and 4 on the
        // last two frames.
        if (f >= 24 && f <= 49)
            for (int i = 0; i < f / 12; ++i)
                SpawnShard();
        UpdateShards();
        if (f >= 1 && f <= 15) Slashes(f, false);
        // The late form is used from frame 28 on, because its ranges grow with f - 28 and would
        // shrink below their starting size earlier. Two calls give two bursts with separate
        // centres.
        if (f >= 28 && f <= 63) {
            Slashes(f, true);
            Slashes(f, true);
        }
        UpdateSlashes();
        if (f <= 30) Ambient(2);
        // As in the short form, the count reaches 0 on the last frame of the range while the
        // spread reaches 2000 pixels.
        if (f >= 30 && f <= 66) Burst(12 - (f - 30) / 3, 50 * (t - 30) + 200);
        if (f >= 30 && f <= 59) Fountain(4);
        s_.UpdateGlowParticles(kGlowsFirst, kGlowsEnd, 33, 33);
        if (f >= 30 && f <= 39) Flash(120 - 12 * (t - 30));
        // Rises from 0 on frame 50 to 152 on frame 69, handing over to 160 on frame 70.
        if (f >= 50 && f <= 69) Flash(8 * t - 400);
        if (f >= 70 && f <= 79) Flash(160 - 16 * (t - 70));
        if (f >= 10 && f <= 29) sys_.shakeRequest = (f - 10) / 5;
        // Jumps from 3 to 12 at the turning point, climbs to 47 on frame 65, then decays from 40
        // to 2.
        if (f >= 30 && f <= 65) sys_.shakeRequest = f - 18;
        if (f >= 66 && f <= 85) sys_.shakeRequest = 2 * (86 - f);
        s_.HitStop(f, 32, 36, 35);
    }

    // The casts to span are needed because the two arrays have different lengths and so different
    // types, which the conditional operator could not otherwise join.
    void Load() {
        // Both forms' images by slot among the common ones, then the sounds.
        LoadImageFilesBySlot(
            s_, kImages, deep_ ? std::span<const SpellFile>(kDeepImages) : std::span<const SpellFile>(kShallowImages),
            kSpellImageStems);
        LoadSoundFiles(s_, kSounds, kSpellSounds);
        if (deep_) LoadSoundFiles(s_, kDeepSounds, kSpellSounds);
    }

    // Turns 12 degrees a frame, a full turn every 30 frames. It draws with the blend in force, so
    // the caller sets that first.
    void Centre(double scale, int64_t t, int image) { DrawRotated(s_, kCx, kCy, scale, Degrees(12 * t), image); }
    void Flash(int64_t p) { FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(p)); }

    // Adds f / 6 + 1 streaks: one on frame 1, 8 on frame 45, 11 on frame 65. When the range is
    // full the rest of the batch is dropped.
    void SpawnStreaks(int f) {
        using namespace fogpuff;
        for (int i = 0; i < f / 6 + 1; ++i) {
            SpellInt* r = s_.SpawnRecord(kStreaksFirst, kStreaksEnd);
            if (!r) return;
            // A start 20 to 120 pixels from the point, in 1/100 pixel.
            const int64_t radius = 100 * (20 + int64_t{SpellRand(100)});
            r[PARTICLE_X] = kCx * 100;
            r[PARTICLE_Y] = kCy * 100;
            r[kDistance] = radius;
            // Width and height follow from the distance, so a streak that starts further out is
            // longer but stays thin: a distance of 12000 gives a width of 6000 and a height of
            // 340.
            r[kWidth] = radius / 2;
            r[kHeight] = radius / 50 + 100;
            r[kAngle] = SpellRand(3599);
            // The spread of this percent grows from 10 to 15 by frame 65. Division truncates
            // toward zero, so (f - 10) / 10 is 0 on frames 1 to 9 and the range never falls below
            // 10.
            r[kDistanceFactor] = 130 + SpellRand((f - 10) / 10 + 10);
            r[kWidthFactor] = 120 + SpellRand(10);
            r[kHeightFactor] = 130 + SpellRand(f);
            r[kHaze] = 1;
        }
    }

    // A record's X and Y stay at the point; the visible movement comes from the growing distance
    // along a fixed angle. Growth is multiplicative: at 130 percent a streak is nearly 14 times as
    // far out after ten frames.
    void UpdateStreaks() {
        s_.ForEachLive(kStreaksFirst, kStreaksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace fogpuff;
            const double a = Tenths(r[kAngle]);
            const int px = SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], a));
            const int py = SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], a));
            const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
            SpellBlend(plat::kBlendAdd, 128);
            // The haze uses the same record with smaller divisors, which makes it five times as
            // long and about one and a half times as thick as the line.
            if (r[kHaze] >= 1) sys_.DrawRotatedImageXY(px, py, w / 1000, h / 3300, a, s_.Image(41), 1);
            sys_.DrawRotatedImageXY(px, py, w / 5000, h / 5000, a, s_.Image(40), 1);
            r[PARTICLE_AGE] += 1;
            // Streaks are retired by age alone, even if they have long left the screen.
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Adds one shard if a slot is free; the callers decide how many per frame.
    void SpawnShard() {
        using namespace shard;
        SpellInt* r = s_.SpawnRecord(kShardsFirst, kShardsEnd);
        if (!r) return;
        r[PARTICLE_X] = kCx * 100;
        r[PARTICLE_Y] = kCy * 100;
        // Starts 8 to 24 pixels from the point.
        r[kRadius] = 800 + SpellRand(1600);
        r[kAngle] = SpellRand(3599);
        r[kSize] = 10 + SpellRand(30);
        r[kGlowRotation] = SpellRand(3599);
        r[kGlowRotationStep] = SpellRand(48) - 24;
        // Distance and size share one percent, so a shard grows in step with its flight and seems
        // to come toward the viewer.
        const int factor = 110 + SpellRand(15);
        r[kRadiusFactor] = factor;
        r[kSizeFactor] = factor;
        // Negative because UpdateShards subtracts it: with a radius of 1000, a factor of 120 and a
        // step of -30 the next radius is 1200 + 30 = 1230.
        r[kRadiusStep] = -10 - SpellRand(30);
        r[kAngleStep] = 0;
        // In 1/100 degree, unlike the angle and the glow rotation above, so it is drawn through
        // Hundredths. It has no step: the shard keeps its orientation while its glow turns.
        r[kShardRotation] = SpellRand(35999);
    }

    // For each shard, draws the ice image and its glow, advances the record, then sheds eight
    // glows around the place just drawn.
    void UpdateShards() {
        s_.ForEachLive(kShardsFirst, kShardsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace shard;
            const double a = Tenths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], a);
            const double scale = static_cast<double>(r[kSize]) / 330;
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale, Hundredths(r[kShardRotation]), s_.Image(30),
                                  1, 0, 1);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale, Tenths(r[kGlowRotation]), s_.Image(31), 1, 0,
                                  1);
            r[PARTICLE_AGE] += 1;
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) - r[kRadiusStep];
            r[kAngle] += r[kAngleStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kGlowRotation] += r[kGlowRotationStep];
            // Read after the growth above, so the glows are sized for the next frame while px and
            // py still hold the drawn position.
            const int64_t size = r[kSize];
            // The first two glows stay within 12 pixels at the fixed speed of 100. The other six
            // scale with the shard: at size 500 they spread over 50 pixels with up to 1000 extra
            // speed and 2500 extra scale.
            for (int i = 0; i < 8; ++i) {
                const bool small = i < 2;
                const int64_t spread = small ? 1200 : 10 * size;
                const int64_t x = px + SpellRandSigned(spread);
                const int64_t y = py + SpellRandSigned(spread);
                Glow(x, y, small ? 0 : 2 * size, small ? 2 * size : 5 * size);
            }
            if (r[PARTICLE_AGE] >= 30) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // A shard's glow: speed 100 + random 0..speedRange (exactly 100 for 0), scale 100 + random 0..scaleRange.
    void Glow(int64_t x, int64_t y, int64_t speedRange, int64_t scaleRange) {
        // A range of 0 bypasses the random draw, which leaves the speed at exactly 100. Alpha
        // starts at 2000 and would take 20 steps of -100 to run out.
        SpawnGlow(s_, kGlowsFirst, kGlowsEnd,
                  {.x = x,
                   .y = y,
                   .speed = SaturateInt(100 + (speedRange > 0 ? int64_t{SpellRand(speedRange)} : 0)),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = SaturateInt(100 + int64_t{SpellRand(scaleRange)}),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = 0});
    }

    // Glows over the screen, drifting slowly.
    void Ambient(int count) {
        // Coordinates are drawn in whole pixels over 1920 by 1080, then scaled to the 1/100 pixel
        // of the records.
        for (int i = 0; i < count; ++i) {
            const int64_t x = 100 * int64_t{SpellRand(1920)};
            const int64_t y = 100 * int64_t{SpellRand(1080)};
            Drifting(x, y, 100, 800);
        }
    }

    // Glows bursting from the point, spread over plus or minus s pixels.
    void Burst(int count, int64_t s) {
        // A count of 0 adds nothing, which happens on the last frame of both callers' ranges.
        for (int i = 0; i < count; ++i) {
            const int64_t x = (kCx + int64_t{SpellRandSigned(s)}) * 100;
            const int64_t y = (kCy + int64_t{SpellRandSigned(s)}) * 100;
            Drifting(x, y, 500, 4500);
        }
    }

    // A small glow in any direction that slowly shrinks, fading by 100 a frame.
    void Drifting(int64_t x, int64_t y, int speed, int speedRange) {
        // Its 3000 of alpha lasts 30 steps, half as long again as a shard's glow.
        SpawnGlow(s_, kGlowsFirst, kGlowsEnd,
                  {.x = x,
                   .y = y,
                   .speed = speed + SpellRand(speedRange),
                   .speedDivisor = 110 + SpellRand(10),
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 10 + SpellRand(1000),
                   .scaleDivisor = 102 + SpellRand(8),
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = 0});
    }

    // Glows that speed up and grow as they fly out of the point.
    void Fountain(int count) {
        // Divisors of 80 to 90 lie below 100, which makes speed and scale increase; the other
        // glows here use 102 and more and shrink.
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, kGlowsFirst, kGlowsEnd,
                      {.x = kCx * 100,
                       .y = kCy * 100,
                       .speed = 600 + SpellRand(6000),
                       .speedDivisor = 90 - SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(900),
                       .scale = 300 + SpellRand(300),
                       .scaleDivisor = 90 - SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
    }

    // One burst of 12 slashes about a centre offset from the point; `late` is the wide second burst.
    void Slashes(int f, bool late) {
        using namespace slash;
        // Negative on the early frames 1 to 15, so it enters the ranges just when `late` is set.
        const int64_t g = int64_t{f} - 28;
        // The centre is drawn once, before the loop, so the twelve slashes of a burst cross at one
        // place. For the late form the sideways range is 120 pixels on frame 28 and 30 * 35 + 120
        // = 1170 on frame 63.
        const int64_t ox = late ? SpellRandSigned(30 * g + 120) : SpellRandSigned(60);
        const int64_t oy = late ? SpellRandSigned(15 * g + 120) : SpellRandSigned(60);
        // The common base size of the burst: up to 550 early, up to 250 on frame 28 and up to 5850
        // on frame 63.
        const int64_t d = 50 + int64_t{late ? SpellRand(160 * g + 200) : SpellRand(500)};
        for (int i = 0; i < 12; ++i) {
            SpellInt* r = s_.SpawnRecord(kSlashesFirst, kSlashesEnd);
            if (!r) return;
            r[PARTICLE_X] = (kCx + ox) * 100;
            r[PARTICLE_Y] = (kCy + oy) * 100;
            // Length and width each take their own random multiple of the base size, so slashes of
            // one burst differ in shape.
            r[kLength] = static_cast<double>(d) * CGameSystem::RandomStep(1, 0.1);
            r[kLengthStep] = 2 + SpellRand(int64_t{f} + 10);
            const int64_t width = static_cast<int64_t>(static_cast<double>(d) * CGameSystem::RandomStep(1, 0.1));
            r[kWidth] = width;
            // Two draws add up to the narrowing: a width of 1000 loses up to 20 plus up to 40 a
            // frame.
            const int64_t narrowing = SpellRand(width / 50);
            r[kWidthStep] = -narrowing - SpellRand(width / 25);
            r[kAngle] = SpellRand(240);
            // At 60 a frame this sets the lifetime: a late slash at 500 goes negative after 9
            // frames, one at 750 after 13.
            r[kAlpha] = late ? 500 + SpellRand(250) : 360 + SpellRand(160);
        }
    }

    void UpdateSlashes() {
        s_.ForEachLive(kSlashesFirst, kSlashesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace slash;
            // Halved for drawing, so a late slash starts at 250 or more.
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kLength]) / 2000, static_cast<double>(r[kWidth]) / 1000,
                                    Degrees(r[kAngle]), s_.Image(6), 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[kLength] += r[kLengthStep];
            r[kWidth] += r[kWidthStep];
            r[kAlpha] -= 60;
            // A slash ends as soon as it has narrowed past nothing or faded out, whichever comes
            // first; there is no age limit. Ending it on a negative width also keeps the drawing
            // scale from going below zero.
            if (r[kWidth] < 0 || r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool deep_;
};

} // namespace frost23

// The 72 repeats the dim length in RunShort, and the final flag selects that course.
int AnimateFrost(CSpell& spell, int frame) {
    return RunAnimation<frost23::Frost>(spell, frame, 16, 72, false);
}

// Both frame numbers are those of the short form plus 20, matching the shifted course of RunDeep,
// whose dim length is also 92.
int AnimateDeepFrost(CSpell& spell, int frame) {
    return RunAnimation<frost23::Frost>(spell, frame, 36, 92, true);
}

} // namespace character23
