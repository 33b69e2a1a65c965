// 804: character 40's mandala opens at the left edge behind a soft glow while light bands stretch across the
// screen; every fourth frame a light lance flies in from the left past a strike point, dwindling toward its head
// point, throwing sparkles and leaving fading afterimages, and each strike point bursts into streaks and shards a
// few frames after the lance has passed it. Each lance makes its own short hit stop when it has passed. The bands
// more than double in width every frame and the lances' length is worked out in 64 bits: both stay in range
// however wide the image or however long the action runs.
#include "spells/c40_41/Character40.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character40 {

namespace lances40 {

// Lance fields (angles in hundredths of a degree).
constexpr int kDirection = 1, kDirectionStep = 2, kHeadX = 3, kHeadY = 4, kNear = 5, kShrink = 6, kLength = 7,
              kHalfWidth = 8, kStrikeX = 9, kStrikeY = 10, kLife = 11, kLifeStep = 12, kArrival = 13,
              kStrikeDistance = 14, kSinceArrival = 15, kPause = 16;
// Afterimage fields: the corners (x1, y1 .. x4, y4) from 1, then alpha and its step.
constexpr int kCorners = 1, kShadeAlpha = 9, kShadeStep = 10;
// Sparkle fields (angles in tenths of a degree).
constexpr int kSpeed = 3, kSpeedDivisor = 4, kHeading = 5, kSpin = 6, kScale = 7, kSpinStep = 8, kScaleDivisor = 9,
              kHeadingStep = 10;
// Streak and shard fields (angle in tenths of a degree).
constexpr int kDistance = 3, kStreakLength = 4, kStreakWidth = 5, kAngle = 6, kDivisor = 7, kAlpha = 8,
              kDistanceStep = 9, kLengthFactor = 10;
// Light-band fields.
constexpr int kBandStep = 3, kBandWidth = 4, kBandHeight = 5, kBandAlpha = 6;

// Spans of the shared record array, each ending where or before the next begins: lances take 1 to
// 99, directly below the afterimages at 100. The field numbers above overlap between kinds, so a
// record must be read by the loop of its own span alone.
constexpr int kLances = 1, kAfterimages = 100, kSparkles = 1000, kStreaks = 3000, kShards = 4000, kBands = 5000,
              kSparks = 8000;

// A place in hundredths of a pixel, kept in 64 bits until SpellPixels turns it into screen pixels.
struct Point {
    int64_t x, y;
};

// Keeps no state of its own besides two references; lances, sparkles and the rest live in the
// spell's records. Lances drives most of them, spawning afterimages, sparkles and bursts as each
// lance moves on.
class LanceStrikes {
public:
    explicit LanceStrikes(CSpell& s) : s_(s), sys_(*s.system) {}

    // Afterimages runs before Lances so that the shades lie behind the lances; one left on this
    // frame is first drawn on the next. Sparkles, Streaks and Shards come after Lances and show
    // what it has just spawned at once.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 210);
        if (f == 1) Load();
        // The glow climbs by 30 a frame to 210 on frame 7, jumps to 400 as the first lance starts
        // on frame 8, then loses 10 a frame and reaches 0 on frame 48.
        SpellBlend(plat::kBlendAdd, f < 8 ? 30 * f : 400 - 10 * (f - 8));
        sys_.DrawRotatedImage(-96, s_.TargetCenterY(), 3.0 + 0.2 * static_cast<double>(f), 0, s_.Image(1), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 400 - 10 * f);
        // The width alone is tweened, over 10 frames, while the height stays at 2.7, so the image
        // opens sideways. Its fade reaches 0 on frame 40.
        sys_.DrawRotatedImageXY(240, s_.TargetCenterY() - 80,
                                CGameSystem::TweenReal(0.6, 10, TWEEN_EASE_IN, 3.0, frame), 2.7, 0, s_.Image(20), 1);
        // The number falls as the frames go by: 13 on frame 4, 1 on frame 27, none on frame 29,
        // 169 in all.
        if (f >= 4 && f <= 29)
            for (int64_t i = 0; i < (30 - f) / 2; ++i)
                SpawnRisingGlow(f);
        // Frames 8, 12, 16, 20, 24 and 28 give six lances; the record spans for their debris are
        // ample for that number, so raising it means checking them again.
        if (f >= 8 && f <= 28 && f % 4 == 0) SpawnLance(f);
        Afterimages();
        Lances(f);
        Sparkles();
        Streaks();
        Shards();
        if (f >= 3 && f <= 24 && f % 3 == 0) SpawnBand();
        Bands();
        s_.UpdateGlowParticles(kSparks, 10000, 50, 50);
        // Five pulses of six frames, each falling from 60 to 10. The shake holds at 30 over the
        // same frames and then fades by 3 a frame to 3 on frame 47.
        if (f >= 8 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(60 - ((f - 8) % 6) * 10));
        sys_.shakeRequest = f >= 8 && f <= 37 ? 30 : f >= 38 && f <= 47 ? static_cast<int>(30 - 3 * (f - 38)) : 0;
        // This stop belongs to the whole action and comes on top of the short wait that each lance
        // makes in Lances.
        s_.HitStop(frame, 17, 21, 50);
    }

private:
    // Lances and Afterimages both draw slot 0, and the reach of a lance is worked out from the
    // width of that image, so another image there also changes the length of the lances.
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00804.ogg");
        LoadImageFiles(s_,
                       {{0, "CLine01_PU"},
                        {1, "Blur01_PU"},
                        {2, "Spark01_PI"},
                        {3, "Spark02_WH"},
                        {4, "CLine01_PU"},
                        {10, "CLine02_PI"},
                        {11, "CLine02_PI"},
                        {20, "Mandara_40Pendrel_02_PU"}},
                       kSpellImageStems);
    }

    // Centred on the same point as the mandala, 240 pixels across and 80 above the target's
    // centre. Directions from 270 to about 285 degrees point up and slightly right. The alpha step
    // is 0, so the frame of birth sets the brightness: 360 on frame 4, 130 on frame 27.
    void SpawnRisingGlow(int64_t f) {
        const int64_t tcy = s_.TargetCenterY();
        SpawnGlow(s_, kSparks, 10000,
                  {.x = 24000 + SpellRandSigned(16000),
                   .y = tcy * 100 - 8000 + SpellRandSigned(24000),
                   .speed = SpellRand(4000) + 100,
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SpellRand(1500) + 27000,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(4000) + 100,
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = static_cast<int>(400 - 10 * f),
                   .alphaStep = 0,
                   .image = 1});
    }

    void SpawnLance(int64_t f) {
        int k = -1;
        SpellInt* r = s_.SpawnRecord(kLances, kLances + 99, SPELL_PARTICLE_INTS, &k);
        if (!r) return;
        const int64_t tcy = s_.TargetCenterY();
        // The strike points march to the right with the frame: around 512 pixels for the lance of
        // frame 8, around 1792 for that of frame 28, 256 further each time, give or take 100.
        r[kStrikeX] = SpellRandSigned(10000) + 6400 * f;
        // The record's index picks the side: even ones lie from 60 pixels above the target's
        // centre to about 140 below it, odd ones mirror that.
        r[kStrikeY] = k % 2 == 0 ? tcy * 100 - 6000 + SpellRand(20000) : tcy * 100 + 6000 - SpellRand(20000);
        r[kStrikeDistance] = SpellRand(36000) + 72000;
        r[kDirection] = SpellRandSigned(200);
        r[kDirectionStep] = 0;
        const double heading = Hundredths(r[kDirection]);
        // The head point lies 720 to about 1080 pixels beyond the strike point, within about two
        // degrees of level. It stays put; the lance moves by shortening its distance to it.
        r[kHeadX] = r[kStrikeX] + PolarX(r[kStrikeDistance], heading);
        r[kHeadY] = r[kStrikeY] + PolarY(r[kStrikeDistance], heading);
        // The near edge starts 2400 pixels from the head point and keeps 66 percent of that each
        // update: 240000, 158400, 104544, 68999. As strike distances start at 72000, the strike
        // point is passed on the second or third update.
        r[kNear] = 240000;
        r[kShrink] = 66;
        r[kLength] = 16000;
        r[kHalfWidth] = 600;
        // At -40 an update the life falls below 0 on the 16th, long after the arrival counter has
        // run out. That leaves time for the events Lances ties to the updates since the passing,
        // the last of which is the eighth.
        r[kLife] = 600;
        r[kLifeStep] = -40;
        r[kArrival] = 300;
        r[kSinceArrival] = 0;
        r[kPause] = 35;
    }

    // Lance geometry is polar around the head point: the angle is in hundredths of a degree, the
    // distance in hundredths of a pixel.
    static Point From(const SpellInt* r, int64_t angle, int64_t distance) {
        const double a = Hundredths(angle);
        return {r[kHeadX] + PolarX(distance, a), r[kHeadY] + PolarY(distance, a)};
    }

    void Quad(const Point (&p)[4], int image) {
        sys_.DrawQuadImage(SpellPixels(p[0].x), SpellPixels(p[0].y), SpellPixels(p[1].x), SpellPixels(p[1].y),
                           SpellPixels(p[2].x), SpellPixels(p[2].y), SpellPixels(p[3].x), SpellPixels(p[3].y),
                           s_.Image(image), 1, 1);
    }

    void Lances(int64_t f) {
        int width = 0, height = 0;
        plat::GetImageSize(s_.Image(0), &width, &height);
        const int64_t w = int64_t{width} * 100;
        s_.ForEachLive(kLances, kLances + 99, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t d = r[kNear];
            // The length is a scale in 1/1000 of the image width: for an image 100 pixels wide,
            // 10000 * 16000 / 1000 = 160000, so a new lance is 1600 pixels long.
            const int64_t far = d + MulDivSaturate64(w, r[kLength], 1000);
            // Half a turn from the heading, because the body trails behind the head point. The
            // corners sit 6 degrees to either side of this line, so the lance is a wedge that
            // narrows towards the head.
            const int64_t back = r[kDirection] + int64_t{18000};
            const Point p[4] = {From(r, back - r[kHalfWidth], d), From(r, back - r[kHalfWidth], far),
                                From(r, back + r[kHalfWidth], far), From(r, back + r[kHalfWidth], d)};
            SpellBlend(plat::kBlendAdd, 255);
            // Drawn twice with additive blending, which doubles the light it adds.
            Quad(p, 0);
            Quad(p, 0);
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(255, 255, 255);

            // From here on the record holds the next frame's values, while p still holds the
            // corners just drawn. Afterimages and sparkles are given p so that they start where
            // the lance was seen.
            r[PARTICLE_AGE] += 1;
            r[kDirection] += r[kDirectionStep];
            r[kNear] = ScaleDiv(r[kNear], r[kShrink], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kShrink], 100);
            r[kLife] += r[kLifeStep];
            // The near distance never grows, so once this is true it stays true. The count since
            // the passing then takes each value on a single update, and the equality tests below
            // fire once per lance.
            const bool passed = r[kNear] < r[kStrikeDistance];
            if (passed) r[kArrival] -= 100;
            // Both counters must have run out, so a lance is not freed before it has been past its
            // strike point for four updates.
            if (r[kLife] < 0 && r[kArrival] < 0) r[PARTICLE_AGE] = 0;
            if (passed) r[kSinceArrival] += 1;
            const int64_t since = r[kSinceArrival];
            // Blocks for 35 milliseconds of real time in the middle of the loop, unless hit stops
            // are being skipped.
            if (since == 8 && s_.system->skipHitStop == 0) plat::WaitMs(r[kPause].Get());
            // Two bursts on consecutive updates, each with new random groups, make up to 160
            // streaks and 24 shards per lance.
            if (since == 5 || since == 6) Burst(r[kStrikeX], r[kStrikeY]);
            // The count is 0 until the strike point is passed, so this covers the approach as
            // well: a lance leaves five or six afterimages.
            if (since < 5) SpawnAfterimage(p);
            if (r[PARTICLE_AGE] < 15)
                for (int i = 0; i < 8; ++i)
                    SpawnSparkle(r, p, f, false);
            if (since >= 1 && since <= 3)
                for (int i = 0; i < 4; ++i)
                    SpawnSparkle(r, p, f, true);
        });
    }

    // A sparkle from the lance's far end, or one at its strike point: the record is taken first, then its fields
    // are drawn in their order.
    void SpawnSparkle(const SpellInt* lance, const Point (&p)[4], int64_t f, bool atStrike) {
        SpellInt* r = s_.SpawnRecord(kSparkles, kSparkles + 2000);
        if (!r) return;
        const int64_t near = lance[kNear];
        if (atStrike) {
            r[PARTICLE_X] = lance[kStrikeX] + SpellRandSigned(2000);
            r[PARTICLE_Y] = lance[kStrikeY] + SpellRandSigned(2000);
            r[kSpeed] = SpellRand(8000) + 500;
            r[kSpeedDivisor] = SpellRand(15) + 115;
            // Lance angles are in hundredths of a degree and sparkle angles in tenths, hence the
            // division by 10.
            r[kHeading] = lance[kDirection] / 10 + SpellRandSigned(150);
            r[kSpin] = SpellRand(3599);
            r[kScale] = SpellRand(5000) + 100;
            r[kSpinStep] = SpellRand(100) + 20;
            r[kScaleDivisor] = SpellRand(8) + 112;
            r[kHeadingStep] = 20 - SpellRand(40);
            return;
        }
        // Points 1 and 2 are the far corners, so this is the middle of the lance's tail. Scatter,
        // speed and size all follow the near distance and calm down as the lance closes in: at
        // 158400 the speed is anything up to about 316 pixels a frame.
        r[PARTICLE_X] = (p[1].x + p[2].x) / 2 + SpellRandSigned(near / 10);
        r[PARTICLE_Y] = (p[1].y + p[2].y) / 2 + SpellRandSigned(near / 10);
        r[kSpeed] = near / 5 * SpellRand(100) / 100;
        r[kSpeedDivisor] = SpellRand(12) + 112;
        r[kHeading] = lance[kDirection] / 10;
        r[kSpin] = SpellRand(3599);
        r[kScale] = near / 10 * SpellRand(100) / 100 + 160;
        r[kSpinStep] = SpellRand(30) + 10;
        // The frame raises the divisor, from 105 on frame 8 to 109 on frame 28 before the random
        // part, so later sparkles shrink faster.
        r[kScaleDivisor] = SpellRand(2) + f / 5 + 104;
        r[kHeadingStep] = 0;
    }

    void SpawnAfterimage(const Point (&p)[4]) {
        SpellInt* r = s_.SpawnRecord(kAfterimages, kAfterimages + 900);
        if (!r) return;
        for (int i = 0; i < 4; ++i) {
            // The corners go to fields 1 to 8 as x, y pairs, the order in which Afterimages passes
            // them to the quad.
            r[kCorners + 2 * i] = p[i].x;
            r[kCorners + 2 * i + 1] = p[i].y;
        }
        r[kShadeAlpha] = 150;
        // From 150 at -12 the alpha is negative after 13 updates, which frees the record.
        r[kShadeStep] = -12;
    }

    void Afterimages() {
        s_.ForEachLive(kAfterimages, kAfterimages + 900, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            auto corner = [&](int field, int divisor) { return SpellInt(r[field] / divisor).Get(); };
            SpellBlend(plat::kBlendAlpha, 2 * r[kShadeAlpha]);
            plat::SetDrawBright(100, 100, 100);
            // A divisor of 90 for the first two corners moves that long side away from the
            // screen's origin by a ninth, 90000 becoming 1000 instead of 900 pixels. The dim copy
            // thus shows as a wider shade beside the bright one drawn next.
            sys_.DrawQuadImage(corner(1, 90), corner(2, 90), corner(3, 90), corner(4, 90), corner(5, 100),
                               corner(6, 100), corner(7, 100), corner(8, 100), s_.Image(0), 1, 1);
            SpellBlend(plat::kBlendAdd, r[kShadeAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawQuadImage(corner(1, 100), corner(2, 100), corner(3, 100), corner(4, 100), corner(5, 100),
                               corner(6, 100), corner(7, 100), corner(8, 100), s_.Image(0), 1, 1);
            r[PARTICLE_AGE] += 1;
            r[kShadeAlpha] += r[kShadeStep];
            if (r[kShadeAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Sparkles() {
        s_.ForEachLive(kSparkles, kSparkles + 2000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]);
            SpellBlend(plat::kBlendAdd, 128);
            // The soft glow is drawn first and at 1000 / 1280, about 78 percent, of the scale of
            // the two spinning images above it.
            sys_.DrawRotatedImage(x, y, scale / 1280, 0, s_.Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, scale / 1000, Tenths(r[kSpin]), s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale / 1000, Tenths(r[kSpin]), s_.Image(3), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            const double heading = Tenths(r[kHeading]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kHeading] += r[kHeadingStep];
            // The fixed 10 on top of the division makes small sparkles end soon: 160 with divisor
            // 105 becomes about 142, and below 10 the record is freed.
            r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - int64_t{10};
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kSpin] += r[kSpinStep];
        });
    }

    // How the streaks and the shards of a strike point differ: the group's base distance, length and member count,
    // and the members' spreads.
    struct PieceKind {
        int first, groups, members;
        int baseDistance, distanceRand, baseLength, lengthRand, lengthSpread, widthRand, widthBase;
        // The sign reflects how the loops read the result. Streaks divides by it, so it goes up
        // from 106; Shards multiplies by it as a percentage, so it goes down from 80. Either way
        // the piece gets thinner.
        int divisorBase, divisorRand, divisorSign, stepRand, lengthFactorBase;
    };
    static constexpr PieceKind kStreak = {.first = kStreaks,
                                          .groups = 10,
                                          .members = 8,
                                          .baseDistance = 120,
                                          .distanceRand = 40,
                                          .baseLength = 16,
                                          .lengthRand = 4,
                                          .lengthSpread = 24,
                                          .widthRand = 120,
                                          .widthBase = 5,
                                          .divisorBase = 106,
                                          .divisorRand = 10,
                                          .divisorSign = 1,
                                          .stepRand = 1200,
                                          .lengthFactorBase = 76};
    static constexpr PieceKind kShard = {.first = kShards,
                                         .groups = 4,
                                         .members = 3,
                                         .baseDistance = 200,
                                         .distanceRand = 50,
                                         .baseLength = 24,
                                         .lengthRand = 6,
                                         .lengthSpread = 44,
                                         .widthRand = 1500,
                                         .widthBase = 100,
                                         .divisorBase = 80,
                                         .divisorRand = 20,
                                         .divisorSign = -1,
                                         .stepRand = 2400,
                                         .lengthFactorBase = 90};

    // Ten groups of eight streaks, then four groups of three shards, at a strike point; the members' random draws
    // come in the order of their fields.
    void Burst(int64_t x, int64_t y) {
        // Members share their group's distance, length and angle and stray by about 10 pixels and
        // 3 degrees, which makes ragged clumps. Six lances with two bursts each ask for at most
        // 960 streaks and 144 shards, so both spans of 1000 hold them all.
        for (const PieceKind& k : {kStreak, kShard})
            for (int g = 0; g < k.groups; ++g) {
                const int base = SpellRand(k.distanceRand) + k.baseDistance;
                const int length = SpellRand(k.lengthRand) + k.baseLength;
                const int angle = SpellRand(3599);
                for (int i = 0; i < k.members; ++i) {
                    SpellInt* r = s_.SpawnRecord(k.first, k.first + 1000);
                    // A failed spawn skips this member alone, together with its random draws.
                    if (!r) continue;
                    r[PARTICLE_X] = x;
                    r[PARTICLE_Y] = y;
                    r[kDistance] = (int64_t{base} + SpellRand(20) - 10) * 100;
                    r[kStreakLength] = length + SpellRand(k.lengthSpread) - k.lengthSpread / 2;
                    r[kStreakWidth] = SpellRand(k.widthRand) + k.widthBase;
                    r[kAngle] = angle + SpellRand(60) - 30;
                    r[kDivisor] = k.divisorBase + k.divisorSign * SpellRand(k.divisorRand);
                    r[kAlpha] = SpellRand(300) + 300;
                    r[kDistanceStep] = SpellRand(k.stepRand) + 1200;
                    r[kLengthFactor] = SpellRand(12) + k.lengthFactorBase;
                }
            }
    }

    void Streaks() {
        // All the dim, slightly larger backings are drawn before any bright streak, so none of
        // them covers a neighbour's light. This pass must not change the records, because the
        // second one draws from the same values and then advances them.
        s_.ForEachLive(kStreaks, kStreaks + 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAlpha, r[kAlpha] / 4);
            DrawPiece(r, 92, 92, 10);
        });
        s_.ForEachLive(kStreaks, kStreaks + 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawPiece(r, 100, 100, 11);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
            r[kDistance] += r[kDistanceStep];
            // The step is slowed by the same divisor that thins the streak, so streaks shoot out
            // and settle. Shards keep their step and fly on evenly.
            r[kDistanceStep] = ScaleDiv(r[kDistanceStep], 100, r[kDivisor]);
            r[kStreakLength] = ScaleDiv(r[kStreakLength], r[kLengthFactor], 100);
            r[kStreakWidth] = ScaleDiv(r[kStreakWidth], 100, r[kDivisor]);
            r[kAlpha] -= 50;
        });
    }

    void Shards() {
        s_.ForEachLive(kShards, kShards + 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // Shard widths are in 1/1000 while streak widths are in 1/100, hence the larger
            // divisor.
            DrawPiece(r, 100, 1000, 10);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kDistance] += r[kDistanceStep];
            r[kStreakLength] = ScaleDiv(r[kStreakLength], r[kLengthFactor], 100);
            // The fixed 15 brings the width to zero before the age limit for narrow shards: 100 at
            // 80 percent goes to 65, 37, about 14, then below 0 on the fourth update.
            r[kStreakWidth] = ScaleDiv(r[kStreakWidth], r[kDivisor], 100) - int64_t{15};
            if (r[kStreakWidth] <= 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 30;
        });
    }

    // One angle both places the piece around its strike point and turns it, so it points away from
    // that point. The caller sets the blend first.
    void DrawPiece(SpellInt* r, double lengthDivisor, double widthDivisor, int image) {
        const double a = Tenths(r[kAngle]);
        DrawRotatedXY(s_, SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], a)),
                      SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], a)),
                      static_cast<double>(r[kStreakLength]) / lengthDivisor,
                      static_cast<double>(r[kStreakWidth]) / widthDivisor, a, image);
    }

    void SpawnBand() {
        SpellInt* r = s_.SpawnRecord(kBands, kBands + 100);
        if (!r) return;
        // The bands are anchored 100 pixels left of the screen and reach across it by growing in
        // width.
        r[PARTICLE_X] = -10000;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + SpellRandSigned(300)) * 100;
        r[kBandStep] = 0;
        r[kBandWidth] = SpellRand(360) + 120;
        r[kBandHeight] = SpellRand(80) + 60;
        r[kBandAlpha] = SpellRand(150) + 100;
    }

    void Bands() {
        s_.ForEachLive(kBands, kBands + 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kBandAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kBandWidth]) / 1000,
                                    static_cast<double>(r[kBandHeight]) / 1000, 0, s_.Image(1), 1);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kBandStep];
            // The old width is added to 100 / 94 of itself, a factor of about 2.06: 120 becomes
            // about 247 and then about 510.
            r[kBandWidth] += ScaleDiv(r[kBandWidth], 100, 94);
            // The height is what ends a band: 60 falls below 0 on the 16th update, 140 on the
            // 36th.
            r[kBandHeight] -= 4;
            if (r[kBandHeight] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace lances40

int AnimateLances(CSpell& spell, int frame) {
    // The end frame 60 is also written into the DrawScreenDim call in Run, so the two have to be
    // changed together.
    return RunAnimation<lances40::LanceStrikes>(spell, frame, 16, 60);
}

} // namespace character40
