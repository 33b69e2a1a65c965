// The animation of 565: from a point far above and to the left of the target, beams and sparks shoot toward a
// second point that swings in beside it; lines fall, a dark eye opens over the screen, and a shock ring at the
// target ends it.
#include "spells/c28_29/Character28.h"
#include "spells/effects/glows/DriftingSparks.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character28 {

namespace character28beam {

// A driver record spawned on frame 10 holds two points, and for as long as it lives it feeds the
// other slot ranges: beams from point A, glows around point B, sparks from both. Falling lines
// come from the frame number alone. The ranges must not overlap, since each range has its own
// field layout and its own update pass. Run moves the driver before the beam, glow and spark
// passes, so new records can be drawn in the frame that spawned them. Positions are kept in
// hundredths of a pixel, scales mostly in thousandths.
constexpr int kDriverFirst = 1, kDriverEnd = 100;
constexpr int kBeamFirst = 100, kBeamEnd = 500;
constexpr int kGlowFirst = 500, kGlowEnd = 1000;
constexpr int kSparkFirst = 1000, kSparkEnd = 3000;
constexpr int kLineFirst = 5000, kLineEnd = 5300;
// In hundredths of a pixel like the record positions, so 118800 is y 1188.
constexpr int kBottomEdge = 118800;
constexpr int kDriverLife = 60;

// Driver fields: point A, its speed and direction; point B, its speed, speed percent, direction and turn.
constexpr int kAx = 1, kAy = 2, kASpeed = 3, kADirection = 4, kBx = 5, kBy = 6, kBSpeed = 7, kBPercent = 8,
              kBDirection = 9, kBTurn = 10;

constexpr SpellFile kImages[] = {
    {3, "Content/img1/Spell/Fog01C_PI.png"},      {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Spark01_PI.png"},    {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/SRing02Big_RE.png"}, {21, "Content/img1/Spell/Line02_PI.png"},
    {23, "Content/img1/Spell/Eye01_RE.png"},
};
// Directions in this animation are hundredths of a degree because they come from AngleHundredths;
// directionUnit has to match, or the sparks would fly off at wrong angles.
constexpr SparkLook kSparks{.halo = 10,
                            .haloAlpha = 128,
                            .haloDivisor = 2000,
                            .body = 11,
                            .bodyDivisor = 1000,
                            .bodyTurns = true,
                            .core = 12,
                            .coreDivisor = 1000,
                            .directionUnit = angles::kHundredthDegree,
                            .faded = false};

class Animation {
public:
    // Dereferences s.system at once, so the pointer must be set before an Animation is built. The
    // object keeps no animation state of its own: whatever outlasts a frame sits in the spell's
    // records.
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 100, 210);
        if (frame == 1) LoadImagesThenSound(s_, kImages, "Content/se1/Spell/00000.ogg");
        // The shock ring starts at scale 5 and gains 1 per frame, with a third of that in height
        // so that it looks flat. Its strength is 480 on frame 70 and reaches 0 on frame 78.
        if (f >= 70) {
            const double ring = 5 + static_cast<double>(f - 70);
            SpellBlend(plat::kBlendAdd, 480 - 60 * (f - 70));
            sys_.DrawRotatedImageXY(s_.TargetX(), s_.TargetY(), ring, ring / 3, 0, s_.Image(20), 1);
        }
        // The eye fades in by 10 a frame from 0 on frame 40 to 290 on frame 69, then out from 255
        // on frame 70, going below 0 on frame 79. It is drawn twice, first with alpha and then
        // additively, so that it both covers and brightens the scene.
        if (f >= 40) {
            const int64_t a = f <= 69 ? 10 * (f - 40) : 255 - 30 * (f - 70);
            const double scale = 1.0 + 0.01 * static_cast<double>(f - 40);
            Eye(plat::kBlendAlpha, a, 432, scale);
            Eye(plat::kBlendAdd, a, 432, scale);
        }
        SpellBlend(plat::kBlendNone, 255);
        FallingLines(f);
        // Point A starts 800 pixels left of the target centre and 1080 above it, point B 880 left
        // and 360 below. B sets off at 160 pixels a frame, keeps 84 percent of its speed each
        // frame (16000, 13440, 11289) and turns by -4 degrees a frame, which bends its path into a
        // curve.
        if (f == 10)
            if (SpellInt* r = s_.SpawnRecord(kDriverFirst, kDriverEnd)) {
                const int64_t tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
                r[kAx] = 100 * (tx - 800);
                r[kAy] = 100 * (ty - 1080);
                r[kBx] = 100 * (tx - 880);
                r[kBy] = 100 * (ty + 360);
                r[kBSpeed] = 16000;
                r[kBPercent] = 84;
                r[kBTurn] = -400;
            }
        s_.ForEachLive(kDriverFirst, kDriverEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Drive(r, f); });
        Beams();
        Glows();
        UpdateSparks(s_, kSparkFirst, kSparkEnd, kSparks);
        // Three multiplied passes of the enlarged eye darken what has been drawn so far, so they
        // must come after the beams and sparks and before the white flash.
        if (f >= 70)
            for (int k = 0; k < 3; ++k)
                Eye(plat::kBlendMul, 255 - 30 * (f - 70), 368, 3.0);
        SpellBlend(plat::kBlendNone, 255);
        if (f >= 70 && f <= 79) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (frame - 70));
        // The three ramps join up: 5 to 14 on frames 10 to 39, 15 to 44 up to frame 69, then 45
        // down to 9 on frame 79. The final 0 is written on the remaining frames, so the request
        // does not linger.
        sys_.shakeRequest = f >= 10 && f <= 39   ? (frame - 10) / 3 + 5
                            : f >= 40 && f <= 69 ? frame - 25
                            : f >= 70 && f <= 79 ? 325 - 4 * frame
                                                 : 0;
        s_.HitStop(frame, 73, 78, 35);
    }

private:
    void Eye(int blend, int64_t param, int y, double scale) {
        SpellBlend(blend, param);
        DrawRotated(s_, kScreenCentreX, y, scale, 0, 23);
    }

    void FallingLines(int64_t f) {
        // The count is an integer division, so frames 28 and 30 give no line, frame 32 gives one
        // and frame 62 gives four. The horizontal spread widens by 30 pixels a frame.
        if (f >= 28 && f <= 62 && f % 2 == 0)
            for (int64_t k = 0; k < (f - 24) / 8; ++k) {
                // A full range ends this frame's spawning; the lines already alive are unaffected.
                SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
                if (!r) break;
                r[PARTICLE_X] = 100 * (s_.TargetCenterX() - 480 + int64_t{SpellRandSigned(30 * (f - 28))});
                r[PARTICLE_Y] = 0;
                // The vertical speed is 0, so a line stays where it spawned and seems to shoot out
                // by stretching along its 55 degree angle.
                r[3] = 0;
                r[4] = 360 + SpellRand(360);
                r[5] = 120 + SpellRand(240);
                r[6] = 500 + SpellRand(200);
                r[7] = 150 + SpellRand(50);
                r[8] = 5500;
            }
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[6]);
            for (int k = 0; k < 3; ++k)
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                        static_cast<double>(r[4]) / 1000, static_cast<double>(r[5]) / 1000,
                                        Hundredths(r[8]), s_.Image(21), 1);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[3];
            // The length grows to 150 to 200 percent per frame while the thickness shrinks by
            // about a twentieth and 4 more: 120 becomes about 110. The subtraction makes sure the
            // thickness drops below 0, which frees the record.
            r[4] = ScaleDiv(r[4], r[7], 100);
            r[5] = ScaleDiv(r[5], 100, 105) - int64_t{4};
            if (r[5] < 0) r[PARTICLE_AGE] = 0;
            r[6] -= 5;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // The heading from point A to point B in hundredths of a degree, used both to turn the beams
    // and to aim the sparks.
    static int AngleBetween(const SpellInt* r) {
        return CGameSystem::AngleHundredths(r[kAx].Get(), r[kAy].Get(), r[kBx].Get(), r[kBy].Get());
    }

    void Drive(SpellInt* r, int64_t f) {
        ++r[PARTICLE_AGE];
        const double a = Hundredths(r[kADirection]);
        r[kAx] += PolarX(r[kASpeed], a);
        r[kAy] += PolarY(r[kASpeed], a);
        const double b = Hundredths(r[kBDirection]);
        r[kBx] += PolarX(r[kBSpeed], b);
        r[kBy] += PolarY(r[kBSpeed], b);
        r[kBSpeed] = ScaleDiv(r[kBSpeed], r[kBPercent], 100);
        r[kBDirection] += r[kBTurn];
        // Age 0 frees the record. The local age is read after this reset, so in the driver's last
        // frame it is 0 and the test for age below 5 ends the method before glows and sparks.
        if (r[PARTICLE_AGE] >= kDriverLife) r[PARTICLE_AGE] = 0;
        const int64_t age = r[PARTICLE_AGE];
        const int64_t ax = r[kAx], ay = r[kAy], bx = r[kBx], by = r[kBy];
        if (age < kDriverLife)
            for (int k = 0; k < 2; ++k) {
                SpellInt* beam = s_.SpawnRecord(kBeamFirst, kBeamEnd);
                if (!beam) break;
                beam[PARTICLE_X] = ax;
                beam[PARTICLE_Y] = ay;
                beam[3] = AngleBetween(r);
                beam[4] = 500 + SpellRand(1000);
                // Beam thickness before the random 33 to 100 percent: it falls from 3100 on frame
                // 10 to 100 on frame 20, then grows with the cube of the frames since, for example
                // 100 + 24 * 24 * 24 / 24 = 676 on frame 44.
                int64_t v = 100;
                if (f < 20) v += 30 * (20 - f) * (20 - f);
                if (f > 20) v = AddSaturate64(v, MulMulDivSaturate64(f - 20, f - 20, f - 20, 24));
                beam[5] = ScaleDiv(v, 33 + SpellRand(67), 100);
                // The length grows by half each frame and the thickness holds at 100 percent.
                // Strength falls from 300 by 30, so a beam is drawn eleven times, the last at 0,
                // before it goes negative and is freed.
                beam[6] = 150;
                beam[7] = 100;
                beam[8] = 300;
                beam[9] = -30;
            }
        if (age < 5) return;
        // Glows use the spark layout but sit in their own range, because Glows draws them
        // flattened. SparkSpawn carries no alpha, so alpha and its step are written after the
        // spawn, which may return null.
        for (int k = 0; k < 2; ++k)
            if (SpellInt* g = SpawnSpark(s_, kGlowFirst, kGlowEnd,
                                         {.x = bx + SpellRandSigned(20 * age + 1200),
                                          .y = by + SpellRandSigned(20 * age + 1200),
                                          .speed = 0,
                                          .speedDivisor = 100,
                                          .direction = 0,
                                          .rotation = 0,
                                          .size = 200 + SpellRand(30 * age + 400),
                                          .rotationStep = 0,
                                          .sizeDivisor = 98,
                                          .directionStep = 0})) {
                g[spark::kAlpha] = 450;
                g[spark::kAlphaStep] = -15;
            }
        const int toward = AngleBetween(r);
        // Sparks from point A all head for where B is now, at 100 to 600 pixels a frame, and start
        // from an area that widens with the driver's age.
        for (int k = 0; k < 20; ++k)
            SpawnSpark(s_, kSparkFirst, kSparkEnd,
                       {.x = ax + SpellRandSigned(130 * age + 1200),
                        .y = ay + SpellRandSigned(130 * age + 1200),
                        .speed = 10000 + SpellRand(50000),
                        .speedDivisor = 120 + SpellRand(15),
                        .direction = toward,
                        .rotation = SpellRand(3599),
                        .size = 10 + SpellRand(3000),
                        .rotationStep = 20 + SpellRand(100),
                        .sizeDivisor = 105 + SpellRand(20),
                        .directionStep = 0});
        for (int64_t k = 0; k < age / 6 + 8; ++k) {
            // Kind 0 flies in a random direction; the others fan out 24 degrees to either side of
            // -45 degrees, up and to the right. Kind 3 is also three times as fast, and needs
            // SpellRand to include its upper bound.
            const int kind = SpellRand(3);
            const int64_t x = bx + SpellRandSigned(5000);
            const int64_t y = by + SpellRandSigned(5000);
            int64_t speed = SpellRand(5000);
            speed += SpellRand(250 * age) + 100;
            if (kind == 3) speed *= 3;
            const int64_t divisor = 125 + SpellRand(15);
            const int64_t direction = kind == 0 ? SpellRand(35999) : SpellRandSigned(2400) - 4500;
            const int64_t rotation = SpellRand(3599);
            int64_t size = 10 + SpellRand(2000);
            size += SpellRand(150 * age);
            SpawnSpark(s_, kSparkFirst, kSparkEnd,
                       {.x = x,
                        .y = y,
                        .speed = speed,
                        .speedDivisor = divisor,
                        .direction = direction,
                        .rotation = rotation,
                        .size = size,
                        .rotationStep = 20 + SpellRand(100),
                        .sizeDivisor = 112 + SpellRand(8),
                        .directionStep = SpellRandSigned(32)});
        }
        if (age > 57) return;
        // The count is above 0 from age 20 on: one spark at 20, eight at 57. They rise from the
        // bottom edge around -120 degrees, up and to the left, so the start range reaches x 2304,
        // beyond twice the screen centre.
        for (int64_t k = 0; k < age / 5 - 3; ++k)
            SpawnSpark(s_, kSparkFirst, kSparkEnd,
                       {.x = 100 * int64_t{SpellRand(2304)},
                        .y = kBottomEdge,
                        .speed = 3000 + SpellRand(300 * age + 10000),
                        .speedDivisor = 110 + SpellRand(15),
                        .direction = SpellRandSigned(1500) - 12000,
                        .rotation = SpellRand(3599),
                        .size = 100 + SpellRand(300 * age + 3000),
                        .rotationStep = 20 + SpellRand(100),
                        .sizeDivisor = 110 + SpellRand(10),
                        .directionStep = 24 - SpellRand(48)});
    }

    void Beams() {
        plat::SetDrawBright(255, 255, 255);
        s_.ForEachLive(kBeamFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[8]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[4]) / 1000,
                                    static_cast<double>(r[5]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                                    Hundredths(r[3]), s_.Image(3), 1);
            ++r[PARTICLE_AGE];
            r[4] = ScaleDiv(r[4], r[6], 100);
            r[5] = ScaleDiv(r[5], r[7], 100);
            r[8] += r[9];
            if (r[8] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Glows() {
        s_.ForEachLive(kGlowFirst, kGlowEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[spark::kAlpha]);
            const double size = static_cast<double>(r[spark::kSize]) / 1000;
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size, size / 3, 0,
                                    s_.Image(10), 1);
            driftingsparks::Drift(r, true, 3, angles::kHundredthDegree);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character28beam

int AnimateBeam(CSpell& s, int frame) {
    // 100 is also the length Run gives to DrawScreenDim; change the two together.
    return RunAnimation<character28beam::Animation>(s, frame, 67, 100);
}

} // namespace character28
