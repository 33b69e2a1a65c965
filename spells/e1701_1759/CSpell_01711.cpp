// Enemy skill 1711: a two-stage blast at the fixed point (960, 432). Sparks spiral into a swelling core with a
// spinning ring while streaks flicker and an amber wash rises; on frame 60 everything bursts: a flash, widening
// magic circles, a huge ring, rings of shards, debris clouds, sparks and a strong shake.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace spell01711 {

// The draws below refer to these slot numbers directly. Slots 1 and 3 hold the same file, one for
// the large glow at the centre and one for the soft light around sparks.
constexpr SpellFile kImages[] = {{0, "Ball02_OR.png"},      {1, "Blur01_RE.png"},         {2, "Ring02_OR.png"},
                                 {3, "Blur01_RE.png"},      {4, "Spark01_YE.png"},        {5, "Spark02_WH.png"},
                                 {7, "Blur01_WH.png"},      {10, "Shine01_OR.png"},       {20, "Blur01_OR.png"},
                                 {21, "SRing02Big_OR.png"}, {23, "MagicCircle03_OR.png"}, {30, "CLine01_OR.png"},
                                 {31, "CLine01_RE.png"},    {40, "Blur01_YE.png"},        {41, "Ball02_RE.png"}};
constexpr SpellFile kSounds[] = {{0, "zp_ene_003.mp3"}, {1, "bash001.mp3"}};
// Changing this alone does not move the whole blast. Many fades and ranges are written for literal
// frames, such as 1080 - 12 f, the huge ring's start on 58 and the turn on 75, and they would have
// to be shifted with it.
constexpr int kBlast = 60;
// In whole pixels, while records keep positions in hundredths, hence the factor of 100 wherever
// these are stored.
constexpr int kCx = 960, kCy = 432;

// Records of 20 ints, all spawned at the point unless said otherwise: streaks 10-299 and converging sparks 300-999
// (angles in hundredths of a degree), debris 1000-1499, shard shadows 1500-1999, shards 2000-2999, sparks 3000-3999
// (tenths of a degree).
constexpr int kStreakFirst = 10, kStreakEnd = 300;
constexpr int kOrbitFirst = 300, kOrbitEnd = 1000;
constexpr int kDebrisFirst = 1000, kDebrisEnd = 1500;
constexpr int kShadowFirst = 1500, kShadowEnd = 2000;
constexpr int kShardFirst = 2000, kShardEnd = 3000;
constexpr int kSparkFirst = 3000, kSparkEnd = 4000;
namespace streak {
// kSize is in thousandths of the image's scale and kThinness is the height as a percent of the
// length. kPhase is 0 while the alpha climbs to kPeak and 1 while it falls.
constexpr int kSize = 3, kThinness = 4, kRotation = 5, kRotationStep = 6, kAlpha = 8, kPeak = 9, kPhase = 10;
constexpr int kAlphaStep = 11, kSizeStep = 12;
} // namespace streak
namespace orbit {
// A converging spark keeps the centre as its position and moves only by kRadius and kAngle, so its
// place on the screen is worked out anew at each draw.
constexpr int kRadius = 3, kRadiusPercent = 4, kRadiusStep = 5, kAngle = 6, kSpeed = 7, kSize = 8, kSizePercent = 9;
constexpr int kSizeStep = 10, kRotation = 11, kRotationStep = 12, kAlpha = 13, kPhase = 14, kAlphaStep = 15;
} // namespace orbit
namespace shard {
constexpr int kRadius = 3, kWidth = 4, kHeight = 5, kAngle = 6, kGrowth = 7, kImage = 8;
}
namespace mote = queuedskills::mote;

using queuedskills::Real;

// An emitter's streaks: each number base + random 0..its range, the rotation step random -turn..turn.
struct StreakSpawn {
    // Members are set by name in EmitStreaks, in this order, as designated initializers require.
    int64_t size, sizeRand;
    int thinness, thinnessRand, turn, alpha, peak, peakRand, alphaStep, alphaStepRand;
};

// The frame number drives everything. The centre layers are computed from f alone and keep no
// state, while streaks, converging sparks, shards, debris and sparks are records, spawned in set
// frame ranges and advanced by their own method. Both parts share the fixed centre, and the draw
// order in Animate decides what lies on top.
class CSpell_01711 final : public queuedskills::QueuedSkill {
public:
    using QueuedSkill::QueuedSkill;

    int Animate(int f) override {
        endFrame = 120;
        hitFrame = 70;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 120, 220);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            PlaySound(0);
        }
        if (f == kBlast) PlaySound(1);
        BlastLayers(f);
        EmitStreaks(f);
        Streaks();
        Core(f);
        if (f >= kBlast) {
            // The two fades start at 1200 and 600 on the blast frame and both reach 0 on frame
            // 120, the end frame.
            BlendAdd(2400 - int64_t{20} * f);
            DrawRotated(*this, kCx, kCy, 8.0, 0, 1);
            BlendAdd(1200 - int64_t{10} * f);
            DrawRotated(*this, kCx, kCy, 2.0, 0, 7);
            Off();
        }
        Orbits(f);
        Shards(f);
        Debris(f);
        Sparks(f);
        // The wash is filled in after all the images, so it tints them too. It climbs from 0 to 87
        // before the blast, jumps to 280 on frame 60 and is down to 19 on frame 89.
        if (f >= 30 && f <= 59) Wash(3 * (f - 30));
        if (f >= kBlast && f <= 89) Wash(280 - 9 * (f - kBlast));
        system->shakeRequest = f >= 20 && f <= 59 ? (f - 30) / 2 : f >= kBlast && f <= 99 ? 2 * (100 - f) : 0;
        return FrameResult(f);
    }

private:
    // Blend mode and brightness are lasting draw state. Layers that tint their images end with
    // this, so the next one starts from plain white.
    void Off() {
        BlendNone();
        plat::SetDrawBright(255, 255, 255);
    }
    void Wash(int p) { FillScreen(*system, 0xFFC880, plat::kBlendAdd, p); }
    // Returns null when the range is full, so callers must test the result before filling in the
    // other fields.
    SpellInt* Spawn(int first, int end) {
        SpellInt* r = SpawnRecord(first, end);
        if (r) {
            r[PARTICLE_X] = kCx * 100;
            r[PARTICLE_Y] = kCy * 100;
        }
        return r;
    }
    // Rises over `rise` a frame from `from`, then falls with 1050 - 10 f from frame 75.
    static int64_t RiseThenFall(int f, int from, int rise) {
        // With from 60 and rise 20 the two parts meet, 280 on frame 74 and 300 on 75. With from 58
        // and rise 80 the value reaches 1280 and then drops to 300. Both are 0 on frame 105.
        return f < 75 ? int64_t{rise} * (f - from) : 1050 - int64_t{10} * f;
    }

    void BlastLayers(int f) {
        if (f >= 50) {
            BlendAdd(600 - int64_t{6} * f);
            plat::SetDrawBright(255, 255, 255);
            DrawRotated(*this, kCx, kCy, 0.66 + (f - 50) * 0.02, Degrees(Real(f) * 8), 10);
            Off();
        }
        if (f >= kBlast) {
            BlendAdd(1080 - int64_t{12} * f);
            // Three copies grow from the same scale of 0.1 at different rates and so drift apart:
            // on frame 90 they are at 1.6, 2.08 and 2.5, just as their blend strength reaches 0.
            for (double k : {0.05, 0.066, 0.08})
                DrawRotated(*this, kCx, kCy, 0.1 + (f - kBlast) * k, Degrees(Real(f) * 12), 23);
            Off();
            BlendAdd(RiseThenFall(f, kBlast, 20));
            DrawRotated(*this, kCx, kCy, 1.0, 0, 20);
            // Under additive blending a second identical draw adds the same light again, so the
            // pair is twice as strong as one.
            DrawRotated(*this, kCx, kCy, 1.0, 0, 20);
            Off();
        }
        if (f >= 58) {
            BlendAdd(RiseThenFall(f, 58, 80));
            const double scale = CGameSystem::TweenReal(40.0, 20, TWEEN_EASE_IN, 6.6, f - 58);
            DrawRotated(*this, kCx, kCy, scale, 0, 21);
            // Repeated to double the light, as with the layer above.
            DrawRotated(*this, kCx, kCy, scale, 0, 21);
            Off();
        }
    }

    // The numbers are drawn in the order of the record's fields, once a free record has been found.
    void SpawnStreak(const StreakSpawn& s) {
        using namespace streak;
        // Spawn comes first, so a streak that finds no free record uses up no random numbers.
        SpellInt* r = Spawn(kStreakFirst, kStreakEnd);
        if (!r) return;
        r[kSize] = s.size + SpellRand(s.sizeRand);
        r[kThinness] = s.thinness + SpellRand(s.thinnessRand);
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(s.turn);
        r[kAlpha] = s.alpha;
        r[kPeak] = s.peak + SpellRand(s.peakRand);
        r[kPhase] = 0;
        r[kAlphaStep] = s.alphaStep + SpellRand(s.alphaStepRand);
        r[kSizeStep] = SpellRandSigned(20);
    }
    void EmitStreaks(int f) {
        // One streak on every even frame, 15 in all, with the base thinness growing from 6 on
        // frame 10 to 20 on frame 38.
        if (f >= 10 && f <= 39 && f % 2 == 0)
            SpawnStreak({.size = 1000,
                         .sizeRand = 2000,
                         .thinness = (f - 10) / 2 + 6,
                         .thinnessRand = 4,
                         .turn = 500,
                         .alpha = 0,
                         .peak = 200,
                         .peakRand = 200,
                         .alphaStep = 10,
                         .alphaStepRand = 10});
        if (f >= kBlast && f <= 74)
            for (int i = 0; i < 6; ++i)
                SpawnStreak({.size = 1000,
                             .sizeRand = 2000,
                             .thinness = 1,
                             .thinnessRand = 12,
                             .turn = 120,
                             .alpha = 0,
                             .peak = 200,
                             .peakRand = 200,
                             .alphaStep = 15,
                             .alphaStepRand = 10});
        // The third emitter overlaps the blast. Its base size grows from 200 on frame 40 to 1060
        // on frame 83, and at ten streaks a frame it relies on old ones being freed, as the range
        // holds 290.
        if (f >= 40 && f <= 83)
            for (int i = 0; i < 10; ++i)
                SpawnStreak({.size = 200 + int64_t{20} * (f - 40),
                             .sizeRand = 800,
                             .thinness = 1,
                             .thinnessRand = 200,
                             .turn = 8,
                             .alpha = 20,
                             .peak = 50,
                             .peakRand = 100,
                             .alphaStep = 8,
                             .alphaStepRand = 1});
    }
    void Streaks() {
        using namespace streak;
        ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = Real(r[kSize]) / 1000.0;
            BlendAdd(r[kAlpha]);
            system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size,
                                       size * Real(r[kThinness]) / 100.0, Hundredths(r[kRotation]), Image(10), 1);
            ++r[PARTICLE_AGE];
            r[kRotation] += r[kRotationStep];
            r[kSize] += r[kSizeStep];
            // With alpha 20, step 8 and peak 50 the alpha goes 28, 36, 44, 52, which turns the
            // phase, then down to 4 and -4, so the record is freed at its 11th update. A start at
            // alpha 0 survives because only values below zero free it.
            if (r[kPhase] != 0)
                r[kAlpha] -= r[kAlphaStep];
            else
                r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] >= r[kPeak]) r[kPhase] = 1;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        Off();
    }

    void Core(int f) {
        // The strength climbs to 975 on frame 39, drops to 500 on frame 40 and then loses 8 a
        // frame, with 4 left on frame 102.
        const int64_t p = f < 40 ? int64_t{25} * f : 820 - int64_t{8} * f;
        const double turn = Degrees(Real(f) * 12);
        // A new random number each frame makes the ring's size tremble by up to 0.1. The two core
        // images below flicker the same way.
        double ring = 1 + f * 0.0066 + SpellRand(100) / 1000.0;
        if (f >= kBlast) ring += CGameSystem::TweenReal(20.0, 20, TWEEN_EASE_IN, 3.0, f - kBlast);
        BlendAdd(p);
        DrawRotated(*this, kCx, kCy, ring, turn, 2);
        DrawRotated(*this, kCx, kCy, 1.0, 0, 1);
        DrawRotated(*this, kCx, kCy, 0.5 + f * 0.02 + SpellRand(200) / 1000.0, 0, 0);
        BlendAdd(p);
        double inner = 0.75 + SpellRand(100) / 1000.0;
        if (f >= 40) inner += (f - 40) * 0.04;
        DrawRotated(*this, kCx, kCy, inner, 0, 0);
        Off();
    }

    void Orbits(int f) {
        using namespace orbit;
        // Two a frame for 49 frames make at most 98 sparks, well within the 700 records, so none
        // has to be freed for a new one.
        if (f >= 1 && f <= 49)
            for (int i = 0; i < 2; ++i) {
                SpellInt* r = Spawn(kOrbitFirst, kOrbitEnd);
                if (!r) break;
                // The base distance shrinks from 118500 on frame 1 to 46500 on frame 49, so later
                // sparks start closer in. They also fall faster, as the percent drops with f and
                // the fixed step grows with it.
                const int64_t l = 120000 - int64_t{1500} * f;
                const int64_t radius = l + SpellRand(l);
                r[kRadius] = radius;
                r[kRadiusPercent] = 94 - f / 3 - SpellRand(2);
                r[kRadiusStep] = -133 * f;
                r[kAngle] = SpellRand(35999);
                r[kSpeed] = 60 + SpellRand(540);
                // The size comes from the full radius, before that is cut to between 25 and 100
                // percent for the starting distance at the end of the block. A spark can therefore
                // be large although it starts near the centre.
                r[kSize] = radius / 15 * (100 - SpellRand(80)) / 100;
                r[kSizePercent] = 92 - SpellRand(4);
                r[kSizeStep] = -4;
                r[kRotation] = SpellRand(35999);
                r[kRotationStep] = 60 + SpellRand(360);
                r[kAlpha] = 500;
                r[kPhase] = 0;
                r[kAlphaStep] = f / 3 + 10;
                r[kRadius] = radius / 100 * (25 + SpellRand(75));
            }
        // They vanish at the blast and are never drawn again.
        if (f >= kBlast) return;
        ForEachLive(kOrbitFirst, kOrbitEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]), rotation = Hundredths(r[kRotation]);
            const int x = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)});
            const int y = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)});
            const double size = Real(r[kSize]);
            BlendAdd(r[kAlpha] / 2);
            DrawRotated(*this, x, y, size / 2000.0, 0, 3);
            BlendAdd(r[kAlpha]);
            DrawRotated(*this, x, y, size / 1000.0, rotation, 4);
            DrawRotated(*this, x, y, size / 1000.0, rotation, 5);
            ++r[PARTICLE_AGE];
            // The radius is not stopped at zero. With 94 percent and a step of -133 it settles
            // near -2200, and a negative radius puts the spark 22 pixels past the centre on the
            // opposite side.
            r[kRadius] = int64_t{ScaleDiv(r[kRadius], r[kRadiusPercent], 100)} + r[kRadiusStep];
            r[kAngle] += r[kSpeed];
            // The turning speed itself grows, so the paths wind tighter as the radius closes.
            r[kSpeed] += 10;
            r[kSize] = int64_t{ScaleDiv(r[kSize], r[kSizePercent], 100)} + r[kSizeStep];
            r[kRotation] += r[kRotationStep];
            // The alpha starts at 500, already above the limit of 300, so the rising phase lasts
            // one update. After that it loses only 2 to 5 per update, and the sparks are still
            // bright when the blast ends their drawing.
            if (r[kPhase] == 0)
                r[kAlpha] += 2 * r[kAlphaStep];
            else
                r[kAlpha] -= r[kAlphaStep] / 5;
            if (r[kAlpha] < 10) r[PARTICLE_AGE] = 0;
            if (r[kPhase] == 0 && r[kAlpha] >= 300) r[kPhase] = 1;
        });
        Off();
    }

    // Rings of line shards thrown outward from the point, each over its dark red shadow; the numbers in the order of
    // the record's fields.
    void SpawnShard(int first, int end, int height, int heightRand, int growthBase, int image) {
        using namespace shard;
        SpellInt* r = Spawn(first, end);
        if (!r) return;
        // Shards start 360 to 400 pixels from the centre, not at it. The radius must not be 0,
        // since it grows only by multiplication.
        r[kRadius] = int64_t{360 + SpellRand(40)} * 100;
        r[kWidth] = 300 + SpellRand(3300);
        r[kHeight] = height + SpellRand(heightRand);
        r[kAngle] = SpellRand(3599);
        r[kGrowth] = growthBase + SpellRand(20);
        r[kImage] = image;
    }
    // Shared by shards and shadows. Heights are stored on one scale but divided by 20 for shadows
    // and by 2000 for shards, so a stored 200 draws a shadow at 10 times the image's height and a
    // shard at 0.1.
    void UpdateShards(int first, int end, double heightDivisor, bool shadow) {
        using namespace shard;
        ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Tenths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)});
            const int y = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)});
            if (shadow) {
                SpellBlend(plat::kBlendAlpha, 50);
                plat::SetDrawBright(200, 100, 100);
            } else {
                BlendAdd(200);
            }
            system->DrawRotatedImageXY(x, y, Real(r[kWidth]) / 1000.0, Real(r[kHeight]) / heightDivisor, angle,
                                       Image(r[kImage]), 1);
            Off();
            // A shard lives by its age alone and is cut off at 20. This also bounds its growth: at
            // 110 percent an update it is about 6.7 times as large after 20.
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Radius, width and height grow by the same percent, so a shard keeps its proportions
            // while it flies outward.
            for (int field : {kRadius, kWidth, kHeight})
                r[field] = ScaleDiv(r[field], r[kGrowth], 100);
        });
    }
    void Shards(int f) {
        // Shadows are spawned and drawn before the bright shards, so the shards lie on top. At
        // most 160 shadows and 432 shards are spawned, fewer than their ranges hold.
        if (f >= kBlast && f <= 79)
            for (int i = 0; i < 8; ++i)
                SpawnShard(kShadowFirst, kShadowEnd, 50, 350, 110, 31);
        UpdateShards(kShadowFirst, kShadowEnd, 20.0, true);
        if (f >= kBlast && f <= 83)
            for (int i = 0; i < 18; ++i)
                SpawnShard(kShardFirst, kShardEnd, i >= 16 ? 800 : 50, i >= 16 ? 400 : 350, 118, 30);
        // The last two of the 18 shards in each frame are the tall ones, with heights from 800 to
        // 1200 instead of 50 to 400.
        UpdateShards(kShardFirst, kShardEnd, 2000.0, false);
    }

    // A record near the point, spread W = 50 (f - 60) + 200 pixels each way.
    SpellInt* SpawnNear(int first, int end, int f) {
        SpellInt* r = SpawnRecord(first, end);
        if (!r) return nullptr;
        // The spread widens as the blast goes on: 600 pixels each way on frame 68 and 1600 on
        // frame 88, when the last records are spawned.
        const int64_t spread = int64_t{50} * (f - kBlast) + 200;
        r[PARTICLE_X] = (kCx + int64_t{SpellRandSigned(spread)}) * 100;
        r[PARTICLE_Y] = (kCy + int64_t{SpellRandSigned(spread)}) * 100;
        return r;
    }
    // Both passes in Debris must use the same step, so it is kept in one place.
    static void DebrisStep(SpellInt* r) {
        queuedskills::MoveMote(r);
        queuedskills::ShrinkMote(r, 20);
    }
    void Debris(int f) {
        using namespace mote;
        if (f >= 68 && f <= 88)
            for (int i = 0; i < 8; ++i)
                if (SpellInt* r = SpawnNear(kDebrisFirst, kDebrisEnd, f)) {
                    r[kSpeed] = 400 + SpellRand(1200);
                    r[kSpeedDivisor] = 110 + SpellRand(15);
                    r[kDirection] = SpellRand(3599);
                    r[kRotation] = SpellRand(3599);
                    // Later debris can be much larger: the random part reaches 3200 on frame 68
                    // and 11200 on frame 88.
                    r[kScale] = 100 + SpellRand(int64_t{400} * (f - kBlast));
                    r[kRotationStep] = 20 + SpellRand(4);
                    r[kScaleDivisor] = 112 + SpellRand(12);
                    r[kDirectionStep] = 0;
                }
        // Two passes, each a step: debris moves and shrinks twice a frame.
        ForEachLive(kDebrisFirst, kDebrisEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The first pass lays down a dark red body with normal blending; the second adds light
            // over it. Because of the step in between, the light is drawn slightly further along
            // the path than the body.
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(150, 50, 50);
            DrawRotatedAt(*this, r, Real(r[kScale]) / 800.0, Tenths(r[kRotation]), 40);
            Off();
            DebrisStep(r);
        });
        ForEachLive(kDebrisFirst, kDebrisEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(100);
            DrawRotatedAt(*this, r, Real(r[kScale]) / 1000.0, Tenths(r[kRotation]), 40);
            BlendAdd(255);
            DrawRotatedAt(*this, r, Real(r[kScale]) / 1000.0, Tenths(r[kRotation]), 41);
            Off();
            DebrisStep(r);
        });
    }
    void Sparks(int f) {
        using namespace mote;
        // 20 a frame for 19 frames make 380 sparks, which fit in the range of 1000 even if none
        // has been freed yet.
        if (f >= 70 && f <= 88)
            for (int i = 0; i < 20; ++i)
                if (SpellInt* r = SpawnNear(kSparkFirst, kSparkEnd, f)) {
                    r[kSpeed] = 500 + SpellRand(4500);
                    r[kSpeedDivisor] = 110 + SpellRand(10);
                    r[kDirection] = SpellRand(3599);
                    r[kRotation] = SpellRand(3599);
                    r[kScale] = 10 + SpellRand(800);
                    r[kRotationStep] = 20 + SpellRand(100);
                    r[kScaleDivisor] = 98 - SpellRand(6); // a percent the scale keeps
                    r[kDirectionStep] = 20 - SpellRand(40);
                }
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[kScale]), rotation = Tenths(r[kRotation]);
            BlendAdd(128);
            DrawRotatedAt(*this, r, scale / 2000.0, 0, 3);
            BlendAdd(255);
            DrawRotatedAt(*this, r, scale / 1000.0, rotation, 4);
            BlendAdd(128);
            DrawRotatedAt(*this, r, scale / 1000.0, rotation, 5);
            Off();
            queuedskills::MoveMote(r);
            // This multiplies by the field instead of dividing by it, so a value below 100 shrinks
            // the spark here, whereas the shared divisor would make it grow. From 500 at 98
            // percent the scale becomes 490 - 3 = 487.
            r[kScale] = int64_t{ScaleDiv(r[kScale], r[kScaleDivisor], 100)} - 3;
            // The fixed 3 makes sure that small sparks end too. One spawned at the minimum of 10
            // falls below the limit at its first update, so it is drawn once.
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
    }
};

} // namespace spell01711

// The new spell belongs to the caller.
std::unique_ptr<CSpell> MakeSpell_01711(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01711::CSpell_01711>(spellId, param, battle);
}
