// The raising animations of 570 and its follow-up 571 at the target: lines converging on it, glows and rings,
// lights rising, flat waves turning about it; 570 throws balls of light, 571 gathers a cloud of sparks and bursts
// with a shock ring, an explosion, sparks from the ground and blur balls.
#include "spells/c28_29/Character28.h"

#include "platform/plat.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character28 {

namespace character28lights {

// Plays each animation one frame per call, keeping every particle in the spell's record array,
// since the drawing object is rebuilt on each call and holds nothing over. A spawner fills a slot
// range and the matching updater walks the same range, drawing, moving and ageing what it finds.
// Each kind of particle reads the fields by its own layout, so the ranges must stay apart: the
// lines use 0 to 100, the balls start at 100, and so on. Frame 1 has to run first because it loads
// the images.
constexpr int kBallFirst = 100, kBallEnd = 500;
constexpr int kRiseFirst = 500, kRiseEnd = 1000;
constexpr int kWaveFirst = 1000, kWaveEnd = 1500;
constexpr int kBlurFirst = 7500, kBlurEnd = 8000;
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;
constexpr int kBottomEdge = 118800; // 108 pixels below the screen

// The first number is the slot that the drawing code passes to Image. UpdateRises needs slot 6 and
// UpdateWaves needs 20 and 21 in both animations, so both tables must carry them.
constexpr SpellFile kRaiseImages[] = {
    {0, "Content/img1/Spell/CLine01_OL.png"}, {1, "Content/img1/Spell/Blur01_GR.png"},
    {2, "Content/img1/Spell/SRing01_OL.png"}, {3, "Content/img1/Spell/Ball01_OL.png"},
    {5, "Content/img1/Spell/SRing02_GR.png"}, {6, "Content/img1/Spell/CLight01_OL.png"},
    {20, "Content/img1/Spell/Wave02_OL.png"}, {21, "Content/img1/Spell/Wave01B_OL.png"},
};
// Blur01_GR fills two slots: 1 serves Glow, and 30 is the halo under each spark in
// UpdateFollowSparks.
constexpr SpellFile kFollowImages[] = {
    {0, "Content/img1/Spell/CLine01_OL.png"},  {1, "Content/img1/Spell/Blur01_GR.png"},
    {5, "Content/img1/Spell/SRing02_GR.png"},  {6, "Content/img1/Spell/CLight01_OL.png"},
    {7, "Content/img1/Spell/Exp02_GR.png"},    {8, "Content/img1/Spell/Exp01_OL.png"},
    {20, "Content/img1/Spell/Wave02_OL.png"},  {21, "Content/img1/Spell/Wave01B_OL.png"},
    {30, "Content/img1/Spell/Blur01_GR.png"},  {31, "Content/img1/Spell/Spark01_OL.png"},
    {32, "Content/img1/Spell/Spark02_WH.png"}, {40, "Content/img1/Spell/Blur01_OL.png"},
    {41, "Content/img1/Spell/Ball02_GR.png"},
};
constexpr const char* kSound = "Content/se1/Spell/00570.ogg";

// Draws a single frame. It lives only for that call, so anything that must last until the next
// frame belongs in the spell's records, not in a member.
class Animation {
public:
    // Dereferences s.system, so the caller must have checked it for null, as both entry functions
    // do. The target centre is read again on each frame.
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system), tx_(s.TargetCenterX()), ty_(s.TargetCenterY()) {}

    // Frames up to 19 gather light, frame 20 releases it. In each effect the spawn comes before
    // the update, so a new particle is drawn in the frame that made it.
    void Raise(int frame) {
        const int64_t f = frame;
        const double fd = static_cast<double>(f);
        s_.DrawScreenDim(frame, 50, 210);
        if (frame == 1) LoadImagesThenSound(s_, kRaiseImages, kSound);
        // The first glow shrinks while it brightens, from scale 9.5 at frame 1 to 0.5 at frame 19,
        // and the second grows to 1.9 meanwhile. The ring fades from 285 to 15 as it closes in.
        // Frame 19 is the last for which these formulas fit: one frame later the ring's strength
        // would be 0.
        if (f <= 19) {
            Glow(12 * f, 10 - 0.5 * fd, 1);
            Glow(12 * f, 0.1 * fd, 1);
            Glow(300 - 15 * f, 13.3 - 0.66 * fd, 2);
            SpellBlend(plat::kBlendNone, 255);
        } else if (f <= 49) {
            Glow(415 - 8 * f, 2.5, 1);
            Glow(500 - 10 * f, 5, 1);
            Glow(280 - 6 * f, 12, 1);
            // This ring's strength falls from 300 at frame 20 to 0 at frame 26, much faster than
            // the glows before it, while its scale widens by 0.1 a frame from 3.
            Glow(1300 - 50 * f, 3 + 0.1 * static_cast<double>(f - 20), 5);
            SpellBlend(plat::kBlendNone, 255);
        }
        // Spawn and Update must get the same set, because it names the slots and the record size
        // they share. Update also runs after spawning stops at frame 11, so that the lines already
        // on their way can finish.
        const converginglines::LineSet lines = Lines(120, 20);
        if (f <= 11) converginglines::Spawn(s_, lines, tx_, ty_, 6);
        converginglines::Update(s_, lines);
        // A single burst of 30 balls, well within the 400 slots of their range.
        if (f == 20)
            for (int k = 0; k < 30; ++k)
                SpawnBall();
        UpdateBalls();
        if (f >= 20 && f <= 31)
            for (int k = 0; k < 5; ++k)
                SpawnRise(240, 320, 600);
        UpdateRises();
        if (f >= 20 && f <= 24)
            for (int k = 0; k < 2; ++k)
                SpawnWave(int64_t{ty_} * 100, 800, 200);
        UpdateWaves();
        // The flash runs from 40 at frame 20 to 5 at frame 27; at frame 28 the formula would give
        // 0, so the window closes there.
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 140 - 5 * frame);
    }

    // Turns on frame 40, which is also the hit frame: before it light gathers, from it on the
    // blast, the burst sparks, the ground sparks and the white flash play. Later calls draw over
    // earlier ones.
    void FollowUp(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 84, 220);
        if (frame == 1) LoadImagesThenSound(s_, kFollowImages, kSound);
        if (f <= 39) {
            // Above zero only from frame 26 on, reaching 140 at frame 39, so this glow joins late
            // in the gathering.
            Glow(10 * f - 250, 5, 1);
            Glow(6 * f, 2.5, 1);
            Glow(4 * f, 6, 1);
        } else {
            Glow(800 - 10 * f, 2.5, 1);
            // Drawn twice on purpose of strength: additive layers sum up, so the pair adds double
            // the light of one.
            Glow(400 - 6 * f, 12, 1);
            Glow(400 - 6 * f, 12, 1);
            // The shock ring is a third as high as it is wide and so looks as if it lay on the
            // ground: at frame 50 it is 24 by 8. It is placed at TargetX and TargetY, not at the
            // centre the other effects use.
            const double ring = 12 + 1.2 * static_cast<double>(f - 40);
            SpellBlend(plat::kBlendAdd, 1680 - 30 * f);
            sys_.DrawRotatedImageXY(s_.TargetX(), s_.TargetY(), ring, ring / 3, 0, s_.Image(5), 1);
            const double blast = 4 + 0.4 * static_cast<double>(f - 40);
            // The explosion's alpha starts at 800, drops below 255 at frame 54 (240) and reaches 0
            // at frame 60, so it stays strong for a while before it fades.
            SpellBlend(plat::kBlendAlpha, 2400 - 40 * f);
            sys_.DrawRotatedImage(tx_, ty_, blast, 0, s_.Image(7), 1, 0, 1);
            // Shares the explosion's scale but lasts only a moment: 400 at frame 40, 0 at frame
            // 44.
            Glow(4400 - 100 * f, blast, 8);
        }
        // Glow leaves additive blending switched on, so both branches above need this reset before
        // other drawing follows.
        SpellBlend(plat::kBlendNone, 255);
        if (f >= 40 && f <= 47)
            for (int k = 0; k < 24; ++k)
                SpawnBurstSpark();
        // The shrink base rises with the frame, from 111 at frame 1 to 139 at frame 29, so the set
        // has to be rebuilt on each call. The last argument of Spawn rises too, by integer
        // division: 2 at frame 5, 3 at frame 6, 6 at frame 29.
        const converginglines::LineSet lines = Lines(SaturateInt(f + 110), 10);
        if (f <= 29) converginglines::Spawn(s_, lines, tx_, ty_, frame / 6 + 2);
        converginglines::Update(s_, lines);
        // The cloud widens as it goes on: the offset reaches 300 pixels each way at frame 10 and
        // 2070 at frame 69. Positions are stored in hundredths of a pixel, hence the factor 100.
        if (f >= 10 && f <= 69)
            for (int k = 0; k < 6; ++k)
                SpawnFollowSpark({.x = (tx_ + int64_t{SpellRandSigned(30 * f)}) * 100,
                                  .y = (ty_ + int64_t{SpellRandSigned(30 * f)}) * 100,
                                  .speed = SpellRand(200) + 10,
                                  .speedDivisor = SpellRand(15) + 110,
                                  .direction = SpellRandSigned(3599),
                                  .rotation = SpellRand(3599),
                                  .size = SpellRand(500) + 80,
                                  .rotationStep = SpellRand(50) + 10,
                                  .sizeDivisor = SpellRand(10) + 110,
                                  .directionStep = SpellRandSigned(32)},
                                 255);
        // Directions are in tenths of a degree and y grows downwards, so -900 points straight up
        // and the random part tilts it by up to 10 degrees. Starting below the lower edge hides
        // the moment a spark appears.
        if (f >= 40 && f <= 50)
            for (int k = 0; k < 5; ++k)
                SpawnFollowSpark({.x = int64_t{SpellRand(1920)} * 100,
                                  .y = kBottomEdge,
                                  .speed = SpellRand(60000) + 1000,
                                  .speedDivisor = SpellRand(15) + 110,
                                  .direction = -900 + SpellRandSigned(100),
                                  .rotation = SpellRand(3599),
                                  .size = SpellRand(10000) + 100,
                                  .rotationStep = SpellRand(100) + 20,
                                  .sizeDivisor = SpellRand(10) + 110,
                                  .directionStep = 1 - SpellRand(1)},
                                 255);
        // One update serves the cloud, the ground sparks and the burst sparks, as all three share
        // a range and a layout. It must run once a frame, or they would move and age twice.
        UpdateFollowSparks();
        // The directions lie between -60 and -120 degrees, a cone around straight up, and y starts
        // between 150 pixels above the target centre and 350 below it.
        if (f >= 46 && f <= 58)
            for (int k = 0; k < 2; ++k)
                SpawnSpark(s_, kBlurFirst, kBlurEnd,
                           {.x = (tx_ + int64_t{SpellRandSigned(600)}) * 100,
                            .y = (ty_ - 150 + int64_t{SpellRand(500)}) * 100,
                            .speed = SpellRand(800) + 400,
                            .speedDivisor = SpellRand(15) + 110,
                            .direction = -600 - SpellRand(600),
                            .rotation = SpellRand(3599),
                            .size = SpellRand(4000) + 100,
                            .rotationStep = SpellRand(4) + 20,
                            .sizeDivisor = SpellRand(20) + 120,
                            .directionStep = 0});
        UpdateBlurBalls();
        // Spread and size grow together: at frame 25 the lights start up to 210 pixels from the
        // centre, and in the second wave at frame 55 up to 670.
        if (f <= 25)
            for (int k = 0; k < 5; ++k)
                SpawnRise(8 * f + 10, 8 * f + 10, 10 * f + 200);
        if (f >= 48 && f <= 55)
            for (int k = 0; k < 8; ++k)
                SpawnRise(12 * f + 10, 12 * f + 10, 15 * f + 200);
        UpdateRises();
        if (f <= 21) SpawnWave(int64_t{ty_} * 100, 20 * f + 100, 20 * f + 10);
        if (f >= 40 && f <= 49)
            for (int k = 0; k < 2; ++k)
                SpawnWave(int64_t{ty_} * 100 + SpellRand(24000) - 120, 30 * f + 100, 20 * f + 10);
        UpdateWaves();
        if (f >= 40 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 500 - 10 * frame);
        // Written on every frame, with 0 outside the windows, so that the shaking stops. It ebbs
        // from 5 to 0 over frames 25 to 34, rests until 39, jumps to 30 at the blast and is down
        // to 1 at frame 69.
        sys_.shakeRequest = f >= 40 && f <= 69   ? 70 - frame
                            : f >= 10 && f <= 24 ? 5
                            : f >= 25 && f <= 34 ? (35 - frame) / 2
                                                 : 0;
        s_.HitStop(frame, 42, 46, 35);
    }

private:
    // Fixes what both animations have in common. The end of 100 must not pass kBallFirst, or lines
    // and balls would overwrite each other.
    static converginglines::LineSet Lines(int shrinkBase, int shrinkRange) {
        return {.first = 0,
                .end = 100,
                .recordInts = SPELL_PARTICLE_INTS,
                .lengthRange = 1200,
                .shrinkBase = shrinkBase,
                .shrinkRange = shrinkRange,
                .lengthDivisor = 120,
                .image = 0,
                .imageRange = 0};
    }

    // Draws an unturned image at the target centre. The blend mode stays set afterwards, so the
    // caller has to reset it after its last glow.
    void Glow(int64_t param, double scale, int image) {
        BlendAdd(param);
        DrawRotated(s_, tx_, ty_, scale, 0, image);
    }

    // Layout: 3 direction in tenths of a degree, 4 speed in hundredths of a pixel per frame, 5
    // size in ten-thousandths, 6 rotation, 7 brightness, 8 change of direction per frame.
    // UpdateBalls must read it the same way.
    void SpawnBall() {
        SpellInt* r = s_.SpawnRecord(kBallFirst, kBallEnd);
        // With no record to be had the particle is just left out; the other spawners do the same.
        if (!r) return;
        r[PARTICLE_X] = (tx_ + 40 - int64_t{SpellRand(80)}) * 100;
        r[PARTICLE_Y] = (ty_ + 40 - int64_t{SpellRand(80)}) * 100;
        r[3] = SpellRand(3599);
        r[4] = SpellRand(1500) + 500;
        r[5] = SpellRand(500) + 80;
        r[6] = SpellRand(3599);
        r[7] = SpellRand(200) + 300;
        r[8] = SpellRand(64) - 32;
    }

    // Draws first and moves afterwards, so a ball shows at its starting point once. No ball is
    // retired here: it starts with at least 300 at frame 20 and loses 10 a frame, which lasts
    // until the end at frame 50.
    void UpdateBalls() {
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[7]);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[5]) / 10000, Degrees(r[6]), s_.Image(3), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double d = Tenths(r[3]);
            r[PARTICLE_X] += PolarX(r[4], d);
            r[PARTICLE_Y] += PolarY(r[4], d);
            // Speed drops by a factor of 1.2 a frame (1200 becomes 1000) and size by 1.06 (530
            // becomes 500), so the balls shoot out and then hang.
            r[4] = ScaleDiv(r[4], 100, 120);
            r[5] = ScaleDiv(r[5], 100, 106);
            r[7] -= 10;
            r[3] += r[8];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Takes the spreads in pixels. Field 3 is the upward speed, negative because y grows
    // downwards, 4 the size in percent, 5 the rotation, and 6 the percentage of speed and size
    // kept per frame, at most 90.
    void SpawnRise(int64_t spreadX, int64_t spreadY, int64_t scaleRange) {
        SpellInt* r = s_.SpawnRecord(kRiseFirst, kRiseEnd);
        if (!r) return;
        r[PARTICLE_X] = (tx_ + int64_t{SpellRandSigned(spreadX)}) * 100;
        r[PARTICLE_Y] = (ty_ + int64_t{SpellRandSigned(spreadY)}) * 100;
        r[3] = -100 - SpellRand(500);
        r[4] = SpellRand(scaleRange) + 100;
        r[5] = SpellRand(3599);
        r[6] = 90 - SpellRand(8);
    }

    void UpdateRises() {
        SpellBlend(plat::kBlendAdd, 255);
        s_.ForEachLive(kRiseFirst, kRiseEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[4]) / 100, Tenths(r[5]), s_.Image(6), 1, 0, 1);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[3];
            r[3] = ScaleDiv(r[3], r[6], 100);
            // The fixed 12 makes the size fall below zero, which scaling alone never would: 10 at
            // 90 percent gives 9, less 12 is -3.
            r[4] = ScaleDiv(r[4], r[6], 100) - int64_t{12};
            // Age 0 marks a record as no longer live and ends the particle.
            if (r[4] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Unlike the other spawners it takes y already in hundredths of a pixel, so callers multiply
    // by 100 themselves.
    void SpawnWave(int64_t y, int64_t scaleRange, int64_t scaleBase) {
        SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = y;
        r[3] = SpellRand(35999);
        r[4] = 6000 + SpellRandSigned(2000);
        r[5] = 90 - SpellRand(5);
        r[8] = scaleBase + SpellRand(scaleRange);
        r[9] = 100 + SpellRandSigned(5);
        // A third of the width makes the wave flat, and sharing the growth percentage in field 11
        // keeps that shape as it changes size. Below 100 percent a wave shrinks, above it grows.
        r[10] = r[8] / 3;
        r[11] = r[9];
        // Strength and loss per frame set the lifetime: 300 with a loss of 32 falls below zero at
        // the tenth update.
        r[12] = SpellRand(150) + 300;
        r[13] = SpellRand(16) + 16;
    }

    // Each wave is two images turned together, the first about 4 percent larger (960 against
    // 1000), so it stands out as a rim.
    void UpdateWaves() {
        s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[12]);
            // Full brightness in all channels, so that a tint left by earlier drawing cannot
            // colour the waves.
            plat::SetDrawBright(255, 255, 255);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double turn = Hundredths(r[3]);
            const double sx = static_cast<double>(r[8]), sy = static_cast<double>(r[10]);
            sys_.DrawTransformedImage(x, y, sx / 960, sy / 960, turn, s_.Image(21));
            sys_.DrawTransformedImage(x, y, sx / 1000, sy / 1000, turn, s_.Image(20));
            ++r[PARTICLE_AGE];
            r[3] += r[4];
            r[4] = ScaleDiv(r[4], r[5], 100);
            r[8] = ScaleDiv(r[8], r[9], 100);
            r[10] = ScaleDiv(r[10], r[11], 100);
            r[12] -= r[13];
            if (r[12] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // UpdateFollowSparks reads the alpha field of every spark in this range, so sparks must be
    // spawned through here rather than by SpawnSpark alone.
    void SpawnFollowSpark(const SparkSpawn& v, int64_t alpha) {
        if (SpellInt* r = SpawnSpark(s_, kSparkFirst, kSparkEnd, v)) r[spark::kAlpha] = alpha;
    }

    // The reach h comes out as 75, 150 or 300 pixels, which packs the burst densest near the
    // centre. With 300, y lies between 300 above and 300 below the centre.
    void SpawnBurstSpark() {
        int64_t h = SpellRand(2) == 0 ? 150 : 300;
        if (SpellRand(2) == 0) h /= 2;
        const int64_t x = (tx_ + int64_t{SpellRandSigned(h)}) * 100;
        // Drawn into a local first: C++ leaves open which of two calls in one sum runs first, so
        // this fixes the order of the random numbers.
        const int64_t lift = SpellRandSigned(h / 2);
        const int64_t y = (ty_ + h / 2 + lift - SpellRand(h)) * 100;
        const SparkSpawn spark = {.x = x,
                                  .y = y,
                                  .speed = SpellRand(200) + 10,
                                  .speedDivisor = SpellRand(7) + 103,
                                  .direction = SpellRandSigned(3599),
                                  .rotation = SpellRand(3599),
                                  .size = SpellRand(2000) + 10,
                                  .rotationStep = SpellRand(50) + 10,
                                  .sizeDivisor = SpellRand(10) + 106,
                                  .directionStep = SpellRandSigned(32)};
        SpawnFollowSpark(spark, SpellRand(128));
    }

    void UpdateFollowSparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[spark::kSize]);
            const double turn = Tenths(r[spark::kRotation]);
            // The unturned halo gets half the spark's alpha (255 gives 127), and the two spark
            // images on top get all of it.
            SpellBlend(plat::kBlendAdd, r[spark::kAlpha] / 2);
            sys_.DrawRotatedImage(x, y, size / 2000, 0, s_.Image(30), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[spark::kAlpha]);
            sys_.DrawRotatedImage(x, y, size / 1000, turn, s_.Image(31), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, turn, s_.Image(32), 1, 0, 1);
            driftingsparks::Step(r, angles::kTenthDegree, true);
            driftingsparks::Shrink(r, 2, 5);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Two layers of the same size and turn, the blur faint at 100 and the ball at 255, so the
    // blend has to be switched twice per record.
    void UpdateBlurBalls() {
        s_.ForEachLive(kBlurFirst, kBlurEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[spark::kSize]) / 1000;
            const double turn = Tenths(r[spark::kRotation]);
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImage(x, y, size, turn, s_.Image(40), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, size, turn, s_.Image(41), 1, 0, 1);
            driftingsparks::Move(r, 20, true); // a blur ball never turns (step 0)
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // In whole pixels, while records hold hundredths; spawners widen to 64 bits before
    // multiplying.
    int tx_, ty_;
};

} // namespace character28lights

// The frame marks are set even without a system, since FrameResult is called either way; only the
// drawing is skipped.
int AnimateRaise(CSpell& s, int frame) {
    s.hitFrame = 15;
    s.endFrame = 50;
    if (s.system) character28lights::Animation(s).Raise(frame);
    return s.FrameResult(frame);
}

// The end frame 84 is also the length given to DrawScreenDim in FollowUp, so change both together.
int AnimateFollowUp(CSpell& s, int frame) {
    s.hitFrame = 40;
    s.endFrame = 84;
    if (s.system) character28lights::Animation(s).FollowUp(frame);
    return s.FrameResult(frame);
}

} // namespace character28
