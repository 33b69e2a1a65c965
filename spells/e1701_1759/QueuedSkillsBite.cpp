// Records of 20 ints; angles in hundredths of a degree:
//   0-49 bites   50-99 impacts   100-199 slashes   200-999 streaks (the first three kinds are never freed)
//   4000-4999 smoke (slash marks)   5000-5999 burst   6000-9999 glows
#include "spells/e1701_1759/QueuedSkills.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace queuedskills {

namespace bite {
// Fields 0 to 2 hold the age and position of a record, so the named fields of a kind start at 3.
// The angle is also the axis on which a bite moves, and the anchor keeps the point between the two
// halves, because the position itself leaves it.
constexpr int kFirst = 0, kEnd = 50;
constexpr int kAngle = 3, kSpeed = 4, kAcceleration = 5, kScale = 6, kScaleStep = 7, kAlpha = 8, kAnchorX = 9;
constexpr int kAnchorY = 10, kDivisor = 11;
// The impact begins three frames before the bite stops accelerating, so its build-up overlaps the
// snap. Both ages are tested for equality, so the age has to go up by exactly one a frame.
constexpr int kImpactAge = 15, kSnapAge = 18;
} // namespace bite
namespace impact {
constexpr int kFirst = 50, kEnd = 100;
constexpr int kAngle = 3, kSlashSpeed = 4, kSize = 5, kDivisor = 18, kFlag = 19;
} // namespace impact
namespace slash {
constexpr int kFirst = 100, kEnd = 200;
// The keep fields are percentages applied once a frame and lowered afterwards, so the shrinking
// gets faster: a speed of 1000 with a keep of 90 becomes 900 and then, at 89, 801.
constexpr int kSpeed = 3, kSpeedKeep = 4, kAngle = 5, kAngleFactor = 6, kWidth = 7, kHeight = 8, kWidthKeep = 9;
constexpr int kHeightKeep = 10, kCoreAlpha = 11, kDivisor = 12;
} // namespace slash
namespace streak {
constexpr int kFirst = 200, kEnd = 1000;
constexpr int kWidth = 4, kHeight = 5, kAngle = 9, kAlpha = 10;
} // namespace streak
constexpr int kSmokeFirst = 4000, kSmokeEnd = 5000;
constexpr int kBurstFirst = 5000, kBurstEnd = 6000;
constexpr int kBiteGlowFirst = 6000, kBiteGlowEnd = 10000;

// The first number is the slot that the draw calls name, not the position in the list: slot 10 is
// the eighth entry.
constexpr SpellFile kBiteImages[] = {
    {0, "SRing01_PH.png"},  {1, "Blur01_BL.png"},   {2, "Blur01_PH.png"},     {3, "CLine01_PH.png"},
    {4, "Fog01_BL.png"},    {5, "Blur01_PH.png"},   {6, "SRing02Big_PH.png"}, {10, "Blur01_OR.png"},
    {11, "Spark01_RE.png"}, {12, "Spark02_WH.png"}, {13, "CLine02_OR.png"},   {14, "CLine02_RE.png"},
    {15, "Blur01_OR.png"},  {16, "Slash01_OR.png"}, {20, "Bite01_OR.png"},    {21, "Blur01_RE.png"}};

// v / d for the records' own divisors, which are never 0; a 0 leaves v.
int64_t Per(int64_t v, int64_t d) {
    // Used to share light and particle counts out among weaker bites: with a divisor of 2, 30
    // smoke particles become 15. The division truncates, so a divisor above the value gives 0.
    return d != 0 ? v / d : v;
}

class Bite {
public:
    // The system pointer is dereferenced here, so it must be set before a Bite is built. The
    // object holds references and nothing else; what lasts from frame to frame lives in the
    // spell's records.
    Bite(CSpell& spell, const BiteStyle& style) : s_(spell), sys_(*spell.system), st_(style) {}

    void Run(int f) {
        s_.DrawScreenDim(f, st_.endFrame, 210);
        if (f == 1) LoadFiles(s_, kBiteImages, {});
        // With pairEvery 6 and lastPairFrame 13, pairs open on frames 1, 7 and 13. pairEvery must
        // not be 0, since it is the divisor of the remainder.
        if (f >= 1 && f <= st_.lastPairFrame && (f - 1) % st_.pairEvery == 0) SpawnPair();
        // The passes run from parent to child: a bite spawns an impact, an impact a slash, a slash
        // its streaks and glows. In this order a new child is already drawn and moved in the frame
        // that made it, and each kind is spawned into a range other than the one being walked.
        Bites();
        Impacts();
        Slashes();
        Streaks();
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kBiteGlowFirst, kBiteGlowEnd, 50, 33);
        // Called without a test for null, so every style has to supply a shake function. The
        // request is overwritten each frame.
        sys_.shakeRequest = st_.shake(f);
        s_.HitStop(f, st_.stopFrom, st_.stopTo, 50);
    }

private:
    void Draw(SpellInt* r, double scale, int64_t angle, int image) {
        DrawRotatedAt(s_, r, scale, Hundredths(angle), image);
    }
    void DrawXY(SpellInt* r, double scaleX, double scaleY, int64_t angle, int image) {
        DrawRotatedXYAt(s_, r, scaleX, scaleY, Hundredths(angle), image);
    }

    // One pair around its point: the random numbers are drawn in the order x offset, y offset, angle offset.
    void SpawnPair() {
        int64_t ax = int64_t{s_.TargetCenterX()} * 100, ay = int64_t{s_.TargetCenterY()} * 100;
        int64_t base = st_.baseAngle;
        if (st_.anchorSpread > 0) {
            ax += SpellRandSigned(st_.anchorSpread);
            ay += SpellRandSigned(st_.anchorSpread);
        }
        if (st_.angleRand > 0) base += SpellRandSigned(st_.angleRand);
        for (int i = 0; i < 2; ++i) {
            using namespace bite;
            SpellInt* r = s_.SpawnRecord(kFirst, kEnd);
            if (!r) return;
            // The second half faces the first: a base angle of 9000 gives 9000 and 27000, which is
            // 90 and 270 degrees.
            const int64_t angle = base + int64_t{18000} * i;
            r[kAngle] = angle;
            r[kSpeed] = st_.speed;
            // An eighth of the speed, taken off each frame, stops the bite after about eight steps
            // and then drives it back.
            r[kAcceleration] = -st_.speed / 8;
            r[kScale] = st_.scale;
            r[kScaleStep] = st_.scale / 44;
            r[kAlpha] = 0;
            r[kAnchorX] = ax;
            r[kAnchorY] = ay;
            r[kDivisor] = st_.divisor;
            // Each half starts three steps out from the anchor along its own angle, so the pair is
            // already apart when it appears.
            r[PARTICLE_X] = ax + PolarX(int64_t{3} * st_.speed, Hundredths(angle));
            r[PARTICLE_Y] = ay + PolarY(int64_t{3} * st_.speed, Hundredths(angle));
        }
    }

    // Opens a bite and snaps it shut. At speed 800, counted from age 1, it slows by 100 a frame,
    // stands still after eight steps and is moving back at 800 after sixteen, by then at alpha
    // 240. At age 18 the speed is cut to a third, and from there it decays by a factor of 1.1 a
    // frame while the alpha falls by 10, so the halves glide in towards the anchor.
    void Bites() {
        using namespace bite;
        s_.ForEachLive(kFirst, kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[kScale]) / 1000.0;
            BlendAdd(r[kAlpha]);
            Draw(r, scale, r[kAngle], 21);
            Draw(r, scale, r[kAngle], 20);
            // Tested before the age goes up, so it matches once per bite. The impact takes the
            // scale as grown so far, not the style's starting scale.
            if (r[PARTICLE_AGE] == kImpactAge) SpawnImpact(r);
            ++r[PARTICLE_AGE];
            r[PARTICLE_X] += PolarX(r[kSpeed], Hundredths(r[kAngle]));
            r[PARTICLE_Y] += PolarY(r[kSpeed], Hundredths(r[kAngle]));
            if (r[PARTICLE_AGE] < kSnapAge) r[kScale] += r[kScaleStep];
            if (r[PARTICLE_AGE] == kSnapAge) r[kSpeed] /= 3;
            if (r[PARTICLE_AGE] < kSnapAge) {
                r[kAlpha] += 15;
                r[kSpeed] += r[kAcceleration];
            } else {
                r[kAlpha] -= 10;
                r[kSpeed] = ScaleDiv(r[kSpeed], 100, 110);
            }
        });
        BlendNone();
    }
    void SpawnImpact(SpellInt* b) {
        using namespace impact;
        SpellInt* r = s_.SpawnRecord(kFirst, kEnd);
        if (!r) return;
        r[PARTICLE_X] = b[bite::kAnchorX];
        r[PARTICLE_Y] = b[bite::kAnchorY];
        // A quarter turn from the bite's axis, so the slash crosses between the two halves instead
        // of following them.
        r[kAngle] = b[bite::kAngle] + 9000;
        r[kSlashSpeed] = 36000;
        r[kSize] = b[bite::kScale] * 3;
        r[kDivisor] = b[bite::kDivisor];
        r[kFlag] = 1;
    }

    // Builds up through age 5 and then bursts. The ring in slot 0 closes in, from scale 4.8 at age
    // 1 to 0 at age 5. At age 6 the images jump to larger sizes, and both alphas reach 0 together
    // at age 26 (260 - 260 and 390 - 390).
    void Impacts() {
        using namespace impact;
        s_.ForEachLive(kFirst, kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t q = r[PARTICLE_AGE], d = r[kDivisor], size = r[kSize];
            const bool flag = r[kFlag] >= 1;
            const double sz = static_cast<double>(size);
            if (q <= 5) {
                BlendAdd(Per(q * 50, d));
                Draw(r, sz / 5000.0, 0, 1);
                Draw(r, sz / 10000.0, 0, 1);
                BlendAdd(Per(q * 30, d));
                if (flag) Draw(r, 6.0 - 1.2 * static_cast<double>(q), 0, 0);
            } else {
                BlendAdd(Per(260 - 10 * q, d));
                Draw(r, sz / 1600.0, 0, 2);
                Draw(r, sz / 4000.0, 0, 1);
                BlendAdd(Per(390 - 15 * q, d));
                if (flag) Draw(r, sz / 1000.0, 0, 6);
            }
            BlendNone();
            if (q == 1) SpawnSlash(r);
            const int x = SaturateInt(r[PARTICLE_X]), y = SaturateInt(r[PARTICLE_Y]);
            if (q == 4 && flag) {
                for (int64_t i = 0; i < Per(30, d); ++i)
                    s_.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, x, y, SaturateInt(size / 60 + 30), 108, 85, 5, 400,
                                          -28, 16, 0);
                s_.SpawnBurst(kBurstFirst, kBurstEnd, x, y, SaturateInt(size / 40), SaturateInt(size / 200),
                              SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, 13);
            }
            if (q >= 4 && q <= 9 && flag) {
                glowlooks::SpawnBlastMotes(s_, kBiteGlowFirst, kBiteGlowEnd, x, y, size, 10, Per(16, d), Per(12, d));
            }
            ++r[PARTICLE_AGE];
        });
    }
    // The slash starts twice its speed behind the point along its direction and crosses it.
    void SpawnSlash(SpellInt* im) {
        using namespace slash;
        // The helper receives no divisor, so it is copied separately; Slashes divides its alphas
        // by it.
        SpellInt* r = bossslash::SpawnStreakAt(s_, kFirst, kEnd, im[PARTICLE_X], im[PARTICLE_Y], im[impact::kAngle],
                                               im[impact::kSlashSpeed], im[impact::kSize]);
        if (!r) return;
        r[kDivisor] = im[impact::kDivisor];
    }

    void Slashes() {
        using namespace slash;
        s_.ForEachLive(kFirst, kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t q = r[PARTICLE_AGE], d = r[kDivisor];
            const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
            // The fog goes out first, at age 15, and the blurs at age 30, while the core's alpha
            // keeps climbing by 35 a frame and the core vanishes by getting thinner.
            BlendAdd(2 * Per(300 - 20 * q, d));
            DrawXY(r, w / 100.0 + 1.0, h / 1000.0 + 0.2, r[kAngle], 4);
            BlendAdd(2 * Per(300 - 10 * q, d));
            DrawXY(r, w / 1000.0 + 3.3, h / 1000.0 + 3.3, r[kAngle], 5);
            DrawXY(r, w / 1000.0 + 0.6, h / 1000.0 + 0.6, r[kAngle], 5);
            BlendAdd(Per(r[kCoreAlpha], d));
            DrawXY(r, w / 1000.0, h / 1000.0, r[kAngle], 3);
            BlendNone();
            ++r[PARTICLE_AGE];
            r[PARTICLE_X] += PolarX(r[kSpeed], Hundredths(r[kAngle]));
            r[PARTICLE_Y] += PolarY(r[kSpeed], Hundredths(r[kAngle]));
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedKeep], 100);
            --r[kSpeedKeep];
            // The angle itself is scaled, so the turn is proportional to it: an angle of 0 never
            // turns, and a larger one turns faster.
            r[kAngle] = ScaleDiv(r[kAngle], r[kAngleFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthKeep], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightKeep], 100);
            r[kWidthKeep] -= 3;
            --r[kHeightKeep];
            r[kCoreAlpha] += 35;
            // Read after the step, so what is shed appears at the slash's new place and size. A
            // slash first seen at age 1 sheds from age 2: 10 glows down to 1 by age 11 from the
            // first group, and 4 down to 1 by age 5 from the wider, faster one.
            const int64_t age = r[PARTICLE_AGE];
            if (age >= 1 && age <= 20)
                for (int i = 0; i < 2; ++i)
                    SpawnStreak(r, 300 - 5 * age);
            if (age >= 1 && age <= 12)
                for (int64_t i = 0; i < 12 - age; ++i)
                    SlashGlow(r, 2400, 6400, 640, 160);
            if (age >= 1 && age <= 6)
                for (int64_t i = 0; i < 6 - age; ++i)
                    SlashGlow(r, 4800, 25600, 7200, 2400);
        });
    }
    void SpawnStreak(SpellInt* sl, int64_t alpha) {
        using namespace streak;
        SpellInt* r = s_.SpawnRecord(kFirst, kEnd);
        if (!r) return;
        r[PARTICLE_X] = sl[PARTICLE_X];
        r[PARTICLE_Y] = sl[PARTICLE_Y];
        r[kWidth] = sl[slash::kWidth];
        r[kHeight] = sl[slash::kHeight];
        r[kAngle] = sl[slash::kAngle];
        r[kAlpha] = alpha;
    }
    // A spark thrown along the slash: spread each way, speed 100 + random 0..speedRand, scale base + random.
    void SlashGlow(SpellInt* sl, int spread, int speedRand, int scaleRand, int scaleBase) {
        const int64_t a = sl[slash::kAngle];
        // The braces evaluate their values in the order written, so reordering the fields would
        // change the random sequence. They are also evaluated before the call, so the numbers are
        // spent even if no glow can be placed.
        SpawnGlow(s_, kBiteGlowFirst, kBiteGlowEnd,
                  {.x = sl[PARTICLE_X] + int64_t{SpellRandSigned(spread)},
                   .y = sl[PARTICLE_Y] + int64_t{SpellRandSigned(spread)},
                   .speed = SpellRand(speedRand) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SaturateInt(a + SpellRandSigned(100)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scaleRand) + scaleBase,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    }

    void Streaks() {
        using namespace streak;
        s_.ForEachLive(kFirst, kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            DrawXY(r, static_cast<double>(r[kWidth]) / 1000.0 + 0.12, static_cast<double>(r[kHeight]) / 1000.0,
                   r[kAngle], 3);
            ++r[PARTICLE_AGE];
            r[kAlpha] -= 20;
            // Streaks are freed so that their range can be reused: one that starts at alpha 290
            // goes below 0 on its fifteenth step.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        BlendNone();
    }

    CSpell& s_;
    CGameSystem& sys_;
    const BiteStyle& st_;
};

int AnimateBite(CSpell& spell, int frame, const BiteStyle& style) {
    // The hit frame is passed before the end frame, the reverse of their order in BiteStyle. Both
    // are ints, so a swap would still compile.
    return RunAnimation<Bite>(spell, frame, style.hitFrame, style.endFrame, style);
}

} // namespace queuedskills
