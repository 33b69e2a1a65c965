// The projectile of spells 523 and 524: a glowing orb flies in from the upper left, slows to a fifth as it passes
// the target (bursting there) and shoots off to the lower right shedding sparks and feathers, while streaks come in
// from the left edge. 524 adds a ring closing on the target, streaks hanging from the top edge and orbs swelling
// round the target's column.
#include "spells/c25_27/Character26.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character26 {

namespace character26projectile {

constexpr int kOrbFirst = 0, kOrbEnd = 100, kStreakFirst = 100, kStreakEnd = 300, kBallFirst = 300, kBallEnd = 500;
constexpr int kFeatherFirst = 4500, kFeatherEnd = 5000, kBurstFirst = 5000, kBurstEnd = 7000, kSparkFirst = 7000,
              kSparkEnd = 10000;
// 120000 x cos and sin of -135 degrees, truncated: 1200 px toward the upper left.
constexpr int kStartOffset = -84852;

namespace orb {
// Speeds are in hundredths of a pixel a frame and directions in hundredths of a degree; the three
// factors are percents applied once a frame.
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5;
constexpr int kDirectionStep = 6;
constexpr int kDirectionStepFactor = 7;
constexpr int kScale = 8; // 1/100: the halo at scale / 100, the ball at scale / 500
constexpr int kScaleFactor = 9;
constexpr int kBallAlpha = 10;
} // namespace orb

namespace streak {
constexpr int kYStep = 3;
constexpr int kLength = 4; // 1/1000
constexpr int kWidth = 5;  // 1/1000
constexpr int kAlpha = 6;
constexpr int kGrowth = 7;
constexpr int kAngle = 8;
} // namespace streak

namespace ball {
constexpr int kSpeed = 3;
// Divisors are percents used the other way round: speed times 100 over 125 leaves four fifths.
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // tenths of a degree
constexpr int kRotation = 6;  // tenths of a degree
constexpr int kSize = 7;
constexpr int kRotationStep = 8;
constexpr int kSizeDivisor = 9;
} // namespace ball

constexpr SpellFile kImages523[] = {
    {0, "Content/img1/Spell/Blur01_PU.png"},   {1, "Content/img1/Spell/Spark01_BL.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Ball02_PU.png"},
    {11, "Content/img1/Spell/Blur01_BL.png"},  {30, "Content/img1/Spell/CLine02_PU.png"},
    {31, "Content/img1/Spell/CLine02_BL.png"}, {32, "Content/img1/Spell/Blur01_PU.png"},
    {40, "Content/img1/Spell/Blur01_BL.png"},  {41, "Content/img1/Spell/Feather01_PU.png"},
};
// The first ten entries equal those of 523, so code common to both spells can use the same
// numbers; 50, 51 and 60 to 62 serve the streaks, the ring and the balls of 524.
constexpr SpellFile kImages524[] = {
    {0, "Content/img1/Spell/Blur01_PU.png"},   {1, "Content/img1/Spell/Spark01_BL.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Ball02_PU.png"},
    {11, "Content/img1/Spell/Blur01_BL.png"},  {30, "Content/img1/Spell/CLine02_PU.png"},
    {31, "Content/img1/Spell/CLine02_BL.png"}, {32, "Content/img1/Spell/Blur01_PU.png"},
    {40, "Content/img1/Spell/Blur01_BL.png"},  {41, "Content/img1/Spell/Feather01_PU.png"},
    {50, "Content/img1/Spell/Line02_PU.png"},  {51, "Content/img1/Spell/SRing02Big_PU.png"},
    {60, "Content/img1/Spell/Blur01_BL.png"},  {61, "Content/img1/Spell/Ball02_CY.png"},
    {62, "Content/img1/Spell/Blur01_CY.png"},
};

// What differs between the two projectiles.
struct Numbers {
    int dim;
    int scale;                                // the orb's, in 1/100
    int burstRadius, burstLength, burstSpeed; // at the target on frames 23..25
    int debrisAlpha, debrisAlphaStep;
    int feathers, featherScaleSpread;
    int stopTo, stopMs; // hit stop from frame 25
};
constexpr Numbers k523{.dim = 210,
                       .scale = 1000,
                       .burstRadius = 160,
                       .burstLength = 20,
                       .burstSpeed = 1200,
                       .debrisAlpha = 560,
                       .debrisAlphaStep = -30,
                       .feathers = 1,
                       .featherScaleSpread = 2000,
                       .stopTo = 28,
                       .stopMs = 50};
constexpr Numbers k524{.dim = 220,
                       .scale = 1500,
                       .burstRadius = 240,
                       .burstLength = 32,
                       .burstSpeed = 2400,
                       .debrisAlpha = 500,
                       .debrisAlphaStep = -25,
                       .feathers = 3,
                       .featherScaleSpread = 1200,
                       .stopTo = 29,
                       .stopMs = 67};

class Projectile {
public:
    Projectile(CSpell& s, bool full) : s_(s), sys_(*s.system), full_(full), n_(full ? k524 : k523) {}

    // Records are spawned before the update of their range, so a spark, feather or burst made this
    // frame is also drawn in it. The orb and the feathers come early because they shed into ranges
    // that are updated further down.
    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, n_.dim);
        if (full_)
            LoadOnFirst(s_, f, "Content/se1/Spell/00524.ogg", kImages524);
        else
            LoadOnFirst(s_, f, "Content/se1/Spell/00523.ogg", kImages523);
        // Read afresh each frame before anything uses them. The orb takes them once, at its spawn,
        // while the ring, bursts, and new streaks and balls read the current values.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        if (full_) Ring(f);
        if (f == 1) SpawnOrb();
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateOrb(r); });
        s_.ForEachLive(kFeatherFirst, kFeatherEnd, SPELL_PARTICLE_INTS,
                       [&](SpellInt* p) { glowlooks::SpawnFeatherSpark(s_, kSparkFirst, kSparkEnd, p, 0, 255, 0); });
        if (full_) {
            Streaks(f);
            Balls(f);
        }
        for (int i = 0; f >= 22 && f <= 29 && i < 2; ++i)
            glowlooks::SpawnLeftEdgeSpark(s_, kSparkFirst, kSparkEnd, 0);
        s_.UpdateGlowParticles(kFeatherFirst, kFeatherEnd, 100, 100);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 50, 100);
        if (f >= 18 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 18));
        // The shake climbs to 14 on frame 29, drops to 10 on frame 30 and runs out to 0 by frame
        // 49; other frames write 0, so no request is left standing.
        if (f >= 1 && f <= 29)
            sys_.shakeRequest = f / 2;
        else if (f >= 30 && f <= 49)
            sys_.shakeRequest = (50 - f) / 2;
        else
            sys_.shakeRequest = 0;
        s_.HitStop(f, 25, n_.stopTo, n_.stopMs);
    }

private:
    // Before frame 24 no blend is set, so the ring is drawn in the mode the dim leaves (none); its negative scales
    // turn it by half a turn while it shrinks onto the target.
    void Ring(int f) {
        // The scale runs through zero: -92 on frame 1, -4 on frame 23, 0 on frame 24 and 40 on
        // frame 34. So the ring closes on the target and then opens again, while the blend falls
        // from 400 on frame 24 to 16 on frame 36. The angle is -30 degrees in radians, and the
        // height is a third of the width.
        const int64_t x = f;
        if (f >= 24) BlendAdd(400 - 32 * (x - 24));
        const double scale = 4.0 * static_cast<double>(x - 24);
        DrawRotatedXY(s_, cx_, cy_, scale, scale / 3, -0.5235987, 51);
        BlendNone();
    }

    void SpawnOrb() {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_} * 100 + kStartOffset;
        r[PARTICLE_Y] = int64_t{cy_} * 100 + kStartOffset;
        r[orb::kSpeed] = 360;
        // The speed starts at 3.6 pixels a frame and grows by a fifth each time; the direction
        // step is 0, so the path stays straight and its factor has nothing to act on.
        r[orb::kSpeedFactor] = 120;
        r[orb::kDirection] = 4500;
        r[orb::kDirectionStep] = 0;
        r[orb::kDirectionStepFactor] = 100;
        r[orb::kScale] = n_.scale;
        r[orb::kScaleFactor] = 100;
        r[orb::kBallAlpha] = 500;
    }

    // Never freed: once past the target it leaves the screen; its speed saturates in the record.
    void UpdateOrb(SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double heading = Hundredths(int64_t{r[orb::kDirection]});
        const int64_t scale = r[orb::kScale];
        plat::SetDrawBright(255, 255, 255);
        for (int i = 0; i < 2; ++i) {
            SpellBlend(plat::kBlendAdd, 128);
            // The division is done in integers before the cast, so the size moves in whole steps:
            // 1500 gives 15 here and 3 for the ball, 1000 gives 10 and 2, and 1499 would give 14.
            sys_.DrawRotatedImage(px, py, static_cast<double>(scale / 100), heading, s_.Image(11), 1, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, r[orb::kBallAlpha]);
        sys_.DrawRotatedImage(px, py, static_cast<double>(scale / 500), heading, s_.Image(10), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        const int64_t age = ++r[PARTICLE_AGE];
        int64_t dx = PolarX(r[orb::kSpeed], heading), dy = PolarY(r[orb::kSpeed], heading);
        // The move is cut to a fifth but the stored speed keeps growing, so the orb leaves at full
        // pace from age 29. By age 23 it has covered roughly 970 of its 1200 pixels, and the five
        // slowed moves carry it across the centre.
        if (age >= 24 && age <= 28) {
            dx /= 5;
            dy /= 5;
        }
        r[PARTICLE_X] += dx;
        r[PARTICLE_Y] += dy;
        r[orb::kSpeed] = ScaleDiv(r[orb::kSpeed], r[orb::kSpeedFactor], 100);
        r[orb::kDirection] += r[orb::kDirectionStep];
        r[orb::kDirectionStep] = ScaleDiv(r[orb::kDirectionStep], r[orb::kDirectionStepFactor], 100);
        r[orb::kScale] = ScaleDiv(r[orb::kScale], r[orb::kScaleFactor], 100);
        // Ages run one ahead of frames here, so 24 to 26 are frames 23 to 25. The bursts sit on
        // the target's centre, not on the orb.
        if (age >= 24 && age <= 26)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, cx_ * 100, cy_ * 100, n_.burstRadius, n_.burstLength, n_.burstSpeed,
                          20, 6, 8, 5, 420, -30, n_.debrisAlpha, n_.debrisAlphaStep, 30);
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], speed = r[orb::kSpeed], direction = r[orb::kDirection];
        for (int i = 0; i < 12; ++i)
            glowlooks::SpawnOrbTrailSpark(s_, kSparkFirst, kSparkEnd, x, y, speed, direction, 0, 5000, 255, 0, 20000);
        for (int i = 0; i < n_.feathers; ++i)
            glowlooks::SpawnOrbFeather(s_, kFeatherFirst, kFeatherEnd, x, y, speed, direction, n_.featherScaleSpread,
                                       40);
    }

    void Streaks(int f) {
        const int64_t x = f;
        for (int i = 0; f >= 2 && f <= 30 && f % 2 == 0 && i < f / 8 + 1; ++i)
            if (SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd)) {
                r[PARTICLE_X] = (int64_t{cx_} + SpellRandSigned(50 * x) - 480) * 100;
                r[PARTICLE_Y] = 0;
                r[streak::kYStep] = 0;
                r[streak::kLength] = 360 + SpellRand(360);
                r[streak::kWidth] = 120 + SpellRand(240);
                r[streak::kAlpha] = 500 + SpellRand(200);
                r[streak::kGrowth] = 150 + SpellRand(50);
                r[streak::kAngle] = 5500;
            }
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[streak::kAlpha]);
            const double angle = Hundredths(int64_t{r[streak::kAngle]});
            for (int i = 0; i < 3; ++i)
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                        r[streak::kLength] / 1000.0, r[streak::kWidth] / 1000.0, angle, s_.Image(50),
                                        1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[streak::kYStep];
            r[streak::kLength] = ScaleDiv(r[streak::kLength], r[streak::kGrowth], 100);
            // Width 240 becomes 228, then 224. Without the subtracted 4 the width would shrink
            // toward 0 but never pass below it, and the test on the next line would not free the
            // record.
            r[streak::kWidth] = ScaleDiv(r[streak::kWidth], 100, 105) - int64_t{4};
            // Age 0 frees the record, so this has to follow the increment above, which would
            // otherwise turn it back to 1. The width ends a streak before its alpha gets low:
            // after about 35 frames, the longest a streak lasts, an alpha that started at 500 is
            // still 325.
            if (r[streak::kWidth] < 0) r[PARTICLE_AGE] = 0;
            r[streak::kAlpha] -= 5;
        });
    }

    void Balls(int f) {
        const int64_t g = int64_t{f} - 24;
        for (int i = 0; f >= 24 && f <= 36 && i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(kBallFirst, kBallEnd)) {
                // The area grows from 120 by 60 pixels either side on frame 24 to 600 by 300 on
                // frame 36. It is centred on the target across but on row 540 down, whatever the
                // target's height.
                r[PARTICLE_X] = (int64_t{cx_} + SpellRandSigned(40 * g + 120)) * 100;
                r[PARTICLE_Y] = (540 + SpellRandSigned(20 * g + 60)) * int64_t{100};
                r[ball::kSpeed] = SpellRand(400);
                r[ball::kSpeedDivisor] = 110 + SpellRand(15);
                r[ball::kDirection] = SpellRand(3599);
                r[ball::kRotation] = SpellRand(3599);
                r[ball::kSize] = 40 * g + 400 + SpellRand(100 * g + 2000);
                r[ball::kRotationStep] = 20 + SpellRand(4);
                r[ball::kSizeDivisor] = 120 + SpellRand(10);
            }
        // Shared by both passes so that the dark and the bright images of a ball land on the same
        // spot; the motion happens in the second pass, after both are drawn.
        const auto at = [](const SpellInt* r, int& px, int& py, double& turn) {
            px = SpellPixels(r[PARTICLE_X]);
            py = SpellPixels(r[PARTICLE_Y]);
            turn = Tenths(int64_t{r[ball::kRotation]});
        };
        // The dark, alpha-blended discs of all balls come first. A loop of their own keeps one
        // ball's dark ground from covering another's glow.
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int px = 0, py = 0;
            double turn = 0;
            at(r, px, py, turn);
            const double size = static_cast<double>(int64_t{r[ball::kSize]});
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(25, 25, 25);
            sys_.DrawRotatedImage(px, py, size / 800, turn, s_.Image(60), 1, 0, 1);
            sys_.DrawRotatedImage(px, py, size / 660, turn, s_.Image(60), 1, 0, 1);
        });
        SpellBlend(plat::kBlendNone, 255);
        // Brightness is drawing state that outlasts the loop, so it is put back before the
        // additive pass, which would otherwise come out nearly black.
        plat::SetDrawBright(255, 255, 255);
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int px = 0, py = 0;
            double turn = 0;
            at(r, px, py, turn);
            const int64_t size = r[ball::kSize];
            const double fs = static_cast<double>(size);
            SpellBlend(plat::kBlendAdd, 33);
            sys_.DrawRotatedImage(px, py, fs / 660, turn, s_.Image(62), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 66);
            sys_.DrawRotatedImage(px, py, fs / 800, turn, s_.Image(60), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(px, py, fs / 1000, turn, s_.Image(61), 1, 0, 1);
            // Shed before the move, at the spot just drawn; a ball at 330 or less sheds no more.
            if (size > 330) glowlooks::SpawnShedGlow(s_, kSparkFirst, kSparkEnd, r[PARTICLE_X], r[PARTICLE_Y], size, 0);
            ++r[PARTICLE_AGE];
            const double heading = Tenths(int64_t{r[ball::kDirection]});
            r[PARTICLE_X] += PolarX(r[ball::kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[ball::kSpeed], heading);
            r[ball::kSpeed] = ScaleDiv(r[ball::kSpeed], 100, r[ball::kSpeedDivisor]);
            // Size 400 with divisor 120 becomes 333, then 300. The fixed 33 brings small balls
            // under 10 quickly, and the age is set to 0 after its increment so that the record
            // stays freed.
            r[ball::kSize] = ScaleDiv(r[ball::kSize], 100, r[ball::kSizeDivisor]) - int64_t{33};
            if (r[ball::kSize] < 10) r[PARTICLE_AGE] = 0;
            r[ball::kRotation] += r[ball::kRotationStep];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool full_;
    const Numbers& n_;
    int cx_ = 0, cy_ = 0;
};

} // namespace character26projectile

// The flag changes more than the timing: passed on to the constructor, it picks the number set,
// the images and the sound, and adds the ring, streaks and balls.
int AnimateProjectile(CSpell& s, int frame, bool full) {
    return RunAnimation<character26projectile::Projectile>(s, frame, full ? 22 : 20, full ? 60 : 56, full);
}

} // namespace character26
