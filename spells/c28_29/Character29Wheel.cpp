// The wheel spells 583 (one wheel rolling in from the left past the target) and 584 (three wheels, then three
// turning circles, the first brightening the scene by colour dodge): wheels that burst into ring lines, ring streaks
// and sparks and trail glows, sparks and fog; flying blurs shedding sparks; long streaks.
#include "spells/c28_29/Character29.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character29 {

namespace character29wheel {

// The wheel range starts at 1 because record numbers carry meaning: Wheels treats record 3 as the
// third wheel, and AnimateWheelCircles picks a heading by comparing with 1 and 2. Changing
// kWheelFirst would break both.
constexpr int kWheelFirst = 1, kWheelEnd = 100;
// The end of each range is exclusive, as the loop in Wheels shows, so ranges that touch, such as
// 5100 and 5200, share no record.
constexpr int kBlurFirst = 100, kBlurEnd = 200;
constexpr int kLineFirst = 1000, kLineEnd = 2000;
constexpr int kRingStreakFirst = 2000, kRingStreakEnd = 3000;
constexpr int kSparkFirst = 3000, kSparkEnd = 5000;
constexpr int kTrailFirst = 5000, kTrailEnd = 5100;
constexpr int kFogFirst = 5100, kFogEnd = 5200;
constexpr int kStreakFirst = 5200, kStreakEnd = 5300;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Both animations load this table. Slot 0 is the wheel, 1 the glows and long streaks, 2 and 6 the
// fog, 10 and 11 the rays, 20 the blurs; 2 and 7 are the images named by the sparks of wheels and
// blurs.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Wheel01_RE.png"},  {1, "Content/img1/Spell/Blur01_OR.png"},
    {2, "Content/img1/Spell/Blur01_RE.png"},   {3, "Content/img1/Spell/Spark01_OR.png"},
    {4, "Content/img1/Spell/Spark02_WH.png"},  {6, "Content/img1/Spell/Fog02_OR.png"},
    {7, "Content/img1/Spell/Blur01_PU.png"},   {8, "Content/img1/Spell/Spark01_PU.png"},
    {9, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/CLine02_OR.png"},
    {11, "Content/img1/Spell/CLine02_OR.png"}, {20, "Content/img1/Spell/Blur01_PU.png"},
};
// Loaded by AnimateWheelCircles beside kImages, so these slot numbers must not clash with those
// above.
constexpr SpellFile kCircleImages[] = {
    {21, "Content/img1/Spell/YinyangCircle01_PI.png"},
    {22, "Content/img1/Spell/MagicCircle02_PU.png"},
    {23, "Content/img1/Spell/SRing02Big_OR.png"},
};

namespace wheel {
// Speeds are in hundredths of a pixel per frame, directions and rotations in hundredths of a
// degree, and scales in thousandths. The percents are applied once a frame: speed 28000 at 94
// becomes 26320.
constexpr int kSpeed = 3, kSpeedPercent = 4, kScale = 5, kScalePercent = 6, kDirection = 7, kRotation = 8,
              kRotationStep = 9, kDirectionStep = 10, kPause = 11;
} // namespace wheel
namespace blur {
// kTurn has two meanings, chosen by turnsByStep: hundredths of a degree added to the heading, or a
// percent the heading is multiplied by. SpawnBlur and Blurs must agree on which one applies.
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kTurn = 6, kScale = 7, kScalePercent = 8, kAlpha = 9,
              kAlphaStep = 10, kFalling = 11, kPeak = 12;
} // namespace blur
namespace trailglow {
constexpr int kWidth = 4, kHeight = 5, kAngle = 9, kAlpha = 10, kAlphaStep = 11;
} // namespace trailglow

// What tells the two spells apart.
struct WheelLook {
    bool turnsByStep; // 584: wheels and blurs turn by a step; 583: wheels by -3.6 degrees, blurs by a percent
    // When set, sparks and fog leave around the wheel's heading; otherwise around 0, which is to
    // the right.
    bool aimsByDirection;
};

// A trail glow at (x, y), or with `scatter` somewhere about it (x + 16000 - R(32000), y + 12000 - R(24000)), drawn
// once a free record is found.
void SpawnTrailGlow(CSpell& s, int64_t x, int64_t y, bool scatter, int64_t width, int64_t height, int64_t alpha,
                    int step) {
    SpellInt* r = s.SpawnRecord(kTrailFirst, kTrailEnd);
    // With the range full the glow is dropped and no random number is drawn.
    if (!r) return;
    r[PARTICLE_X] = scatter ? x + 16000 - SpellRand(32000) : x;
    r[PARTICLE_Y] = scatter ? y + 12000 - SpellRand(24000) : y;
    r[trailglow::kWidth] = width;
    r[trailglow::kHeight] = height;
    r[trailglow::kAngle] = SpellRand(35999);
    r[trailglow::kAlpha] = alpha;
    r[trailglow::kAlphaStep] = step;
}

void Burst(CSpell& s, const SpellInt* w, int64_t x, int64_t y, int frame) {
    // The rays go into ranges that Layers draws before Wheels runs, so they first show on the next
    // frame, while the sparks below are updated later in this one.
    SpawnShortRays(s, kLineFirst, kLineEnd, x, y,
                   {.groups = 24, .perGroup = 8, .widthSpread = 32, .divisorBase = 106, .widthPercentBase = 76});
    // First and last frame are both the current one, so the pause belongs to this burst's frame
    // alone. Its length comes from the wheel: 35 in AnimateWheelRoll, 0 for the first two wheels
    // of AnimateWheelCircles and 18 for the third.
    s.HitStop(frame, frame, frame, w[wheel::kPause].Get());
    SpawnLongRays(s, kRingStreakFirst, kRingStreakEnd, x, y, 10, 4, 48);
    for (int i = 0; i < 80; ++i)
        driftingsparks::SpawnAt(s, kSparkFirst, kSparkEnd, [&] {
            // k first: one spark in four (k 0) is slow and shrinks slowly.
            const int k = SpellRand(3);
            // Separate locals fix the order of the random draws, which the k cases depend on.
            const int64_t sx = x + SpellRandSigned(4000), sy = y + SpellRandSigned(4000);
            int speed = SpellRand(15000) + 3000;
            if (k == 0) speed /= 10;
            const int divisor = SpellRand(10) + 120;
            // Half the sparks fly in any direction. The others form a narrow jet that tilts
            // further up as the wheel ages: at age 4 it is -400 - 40 = -440 tenths, or 44 degrees
            // above the right, give or take 3; at age 10 it is 50 degrees.
            const int direction =
                SpellRand(1) != 0 ? SpellRand(3599) : SaturateInt(SpellRandSigned(30) - 400 - 10 * w[PARTICLE_AGE]);
            const int rotation = SpellRand(3599);
            const int scale = SpellRand(4800) + 160;
            const int rotationStep = SpellRand(30) + 10;
            int scaleDivisor = SpellRand(10) + 116;
            // The usual divisor has already been drawn and is replaced here, so a slow spark uses
            // up one random number more than the others.
            if (k == 0) scaleDivisor = SpellRand(4) + 106;
            return driftingsparks::Spawn{.x = sx,
                                         .y = sy,
                                         .speed = speed,
                                         .speedDivisor = divisor,
                                         .direction = direction,
                                         .rotation = rotation,
                                         .size = scale,
                                         .rotationStep = rotationStep,
                                         .sizeDivisor = scaleDivisor,
                                         .directionStep = SpellRandSigned(24),
                                         .alpha = 255,
                                         .alphaStep = 0,
                                         .image = 2};
        });
}

void Trail(CSpell& s, const SpellInt* w, const WheelLook& look) {
    // Wheels moves the wheel and raises its age before calling this, so the trail starts from the
    // new position.
    const int64_t x = w[PARTICLE_X], y = w[PARTICLE_Y], scale = w[wheel::kScale], age = w[PARTICLE_AGE];
    // The wheel keeps hundredths of a degree while Spawn takes tenths, hence the division: a
    // heading of 4000 becomes 400, or 40 degrees.
    const int aim = look.aimsByDirection ? SaturateInt(w[wheel::kDirection] / 10) : 0;
    for (int i = 0; i < 2; ++i)
        SpawnTrailGlow(s, x, y, false, scale, scale / 3, 600, -50);
    // The caller stops at age 20, which keeps this alpha above zero: 400 - 20 * 19 leaves 20 for
    // the last glows.
    for (int i = 0; i < 3; ++i)
        SpawnTrailGlow(s, x, y, true, scale / 2, scale / 2, 400 - 20 * age, -10);
    for (int i = 0; i < 36; ++i)
        driftingsparks::SpawnAt(s, kSparkFirst, kSparkEnd, [&] {
            return driftingsparks::Spawn{.x = x + SpellRandSigned(10000),
                                         .y = y + SpellRandSigned(10000),
                                         .speed = SpellRand(10000) + 100,
                                         .speedDivisor = SpellRand(15) + 110,
                                         .direction = SpellRandSigned(150) + aim,
                                         .rotation = SpellRand(3599),
                                         .size = SpellRand(1800) + 160,
                                         .rotationStep = SpellRand(30) + 10,
                                         .sizeDivisor = SpellRand(10) + 106,
                                         .directionStep = SpellRandSigned(24),
                                         .alpha = 255,
                                         .alphaStep = 0,
                                         .image = 2};
        });
    // Fogs draws fixed slots, so the image given here plays no part in it. The alpha starts at 100
    // to 150 and its step is -6.
    for (int i = 0; i < 3; ++i)
        driftingsparks::SpawnAt(s, kFogFirst, kFogEnd, [&] {
            return driftingsparks::Spawn{.x = x + SpellRandSigned(10000),
                                         .y = y + SpellRandSigned(10000),
                                         .speed = SpellRand(3200) + 100,
                                         .speedDivisor = SpellRand(15) + 110,
                                         .direction = SpellRandSigned(100) + aim,
                                         .rotation = SpellRand(3599),
                                         .size = SpellRand(1600) + 160,
                                         .rotationStep = SpellRand(16) + 8,
                                         .sizeDivisor = SpellRand(2) + 100,
                                         .directionStep = SpellRandSigned(24),
                                         .alpha = SpellRand(50) + 100,
                                         .alphaStep = -6,
                                         .image = 0};
        });
}

void Wheels(CSpell& s, int frame, const WheelLook& look) {
    // A plain loop rather than ForEachLive, because the record number is needed to tell the third
    // wheel. Nothing here sets a wheel's age back to 0, so a wheel keeps its record after leaving
    // the screen, and the numbers stay in order of spawning.
    for (int i = kWheelFirst; i < kWheelEnd; ++i) {
        SpellInt* w = s.Particle(i);
        if (w[PARTICLE_AGE] < 1) continue;
        // The wheel fades in by age: 50 at age 1, 250 at age 5. It is drawn before it moves, so
        // the spawn position is shown first.
        SpellBlend(plat::kBlendAdd, w[PARTICLE_AGE] * 50);
        const double scale = static_cast<double>(w[wheel::kScale]) / 1000;
        // A third of the scale in height flattens the wheel into an ellipse, as if seen at a
        // slant.
        s.system->DrawTransformedImage(SpellPixels(w[PARTICLE_X]), SpellPixels(w[PARTICLE_Y]), scale, scale / 3,
                                       Hundredths(w[wheel::kRotation]), s.Image(0));
        ++w[PARTICLE_AGE];
        const double direction = Hundredths(w[wheel::kDirection]);
        // The step uses the speed and heading from before this frame's changes; scaling first
        // would shorten or lengthen the whole path.
        w[PARTICLE_X] += PolarX(w[wheel::kSpeed], direction);
        w[PARTICLE_Y] += PolarY(w[wheel::kSpeed], direction);
        w[wheel::kSpeed] = ScaleDiv(w[wheel::kSpeed], w[wheel::kSpeedPercent], 100);
        w[wheel::kScale] = ScaleDiv(w[wheel::kScale], w[wheel::kScalePercent], 100);
        // The fixed turn of AnimateWheelRoll ignores kDirectionStep, which is why its wheel is
        // spawned with 0 there.
        w[wheel::kDirection] += look.turnsByStep ? w[wheel::kDirectionStep].Get() : -360;
        w[wheel::kRotation] += w[wheel::kRotationStep];
        const int64_t age = w[PARTICLE_AGE];
        // 584's third wheel nearly stops, then speeds away.
        const bool third = look.turnsByStep && i == 3;
        // A speed of 19000 drops to 950, under 10 pixels a frame. It then grows by its percent
        // alone until age 12, when 1500 more is added each frame.
        if (third && age == 5) w[wheel::kSpeed] /= 20;
        if (third && age >= 12) w[wheel::kSpeed] += 1500;
        // These two numbers are drawn for the third wheel as well and then replaced by its wider
        // sideways scatter, up to 450 pixels instead of 160.
        int64_t ox = SpellRandSigned(16000), oy = SpellRandSigned(16000);
        if (third) {
            ox = SpellRandSigned(45000);
            oy = SpellRandSigned(16000);
        }
        // Even ages give four bursts, at 4, 6, 8 and 10. The third wheel has six, from 6 to 16,
        // starting just after it was slowed at age 5.
        const bool burst = third ? age >= 6 && age <= 16 && age % 2 == 0 : age >= 4 && age <= 10 && age % 2 == 0;
        if (burst) Burst(s, w, w[PARTICLE_X] + ox, w[PARTICLE_Y] + oy, frame);
        if (age < 20) Trail(s, w, look);
    }
}

void SpawnWheel(CSpell& s, int64_t x, int64_t y, int speed, int speedPercent, int scale, int direction,
                int directionStep, int pause) {
    SpellInt* w = s.SpawnRecord(kWheelFirst, kWheelEnd);
    // With no free record the wheel is dropped silently, as are its trail and bursts.
    if (!w) return;
    w[PARTICLE_X] = x;
    w[PARTICLE_Y] = y;
    w[wheel::kSpeed] = speed;
    w[wheel::kSpeedPercent] = speedPercent;
    w[wheel::kScale] = scale;
    // At 100 percent the scale stays as given, although Wheels applies the percent on each frame.
    w[wheel::kScalePercent] = 100;
    w[wheel::kDirection] = direction;
    w[wheel::kRotation] = SpellRand(35999);
    // 12 degrees a frame, the same for each wheel spawned here.
    w[wheel::kRotationStep] = 1200;
    w[wheel::kDirectionStep] = directionStep;
    w[wheel::kPause] = pause;
}

// A flying blur's numbers, drawn in the order of its fields once a free record is found: 583's rise from the left
// part of the screen and narrow their heading by a percent, 584's rise from below it and turn by a step.
void SpawnBlur(CSpell& s, const WheelLook& look) {
    SpellInt* r = s.SpawnRecord(kBlurFirst, kBlurEnd);
    if (!r) return;
    const bool below = look.turnsByStep;
    // From below, x covers the full 1920 pixels of width; otherwise it runs from 192 pixels left
    // of the screen to 384 inside it.
    r[PARTICLE_X] = below ? SpellRand(192000) : SpellRand(57600) - 19200;
    r[PARTICLE_Y] = below ? SpellRand(32400) + 108000 : SpellRand(108000);
    r[blur::kSpeed] = SpellRand(8000) + 4000;
    r[blur::kSpeedPercent] = SpellRand(16) + 104;
    // Headings spread 32 degrees to either side of straight up, or of straight right.
    r[blur::kDirection] = below ? SpellRandSigned(3200) - 9000 : SpellRandSigned(3200);
    // As a percent, 101 to 110 moves the heading away from 0 a little more on each frame: 2000 at
    // 105 becomes 2100, then 2205.
    r[blur::kTurn] = below ? SpellRandSigned(240) : SpellRand(9) + 101;
    r[blur::kScale] = SpellRand(4800) + 1200;
    r[blur::kScalePercent] = SpellRandSigned(10) + 100;
    // A freed record keeps its last blur's numbers: the fade-in starts again from nothing.
    r[blur::kAlpha] = 0;
    r[blur::kAlphaStep] = SpellRand(10) + 15;
    r[blur::kFalling] = 0;
    // With a step of 20 the alpha passes 400 on the 21st update, at 420, then falls and goes below
    // 0 on the 43rd, which frees the record.
    r[blur::kPeak] = 400;
}

void Blurs(CSpell& s, const WheelLook& look) {
    s.ForEachLive(kBlurFirst, kBlurEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[blur::kScale]);
        // Two layers of one picture: a wide one, then a core a third of its size at twice the
        // alpha.
        SpellBlend(plat::kBlendAdd, r[blur::kAlpha]);
        s.system->DrawRotatedImage(x, y, scale / 1000, 0, s.Image(20), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 2 * r[blur::kAlpha]);
        s.system->DrawRotatedImage(x, y, scale / 3000, 0, s.Image(20), 1, 0, 1);
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[blur::kDirection]);
        r[PARTICLE_X] += PolarX(r[blur::kSpeed], direction);
        // Age 0 frees the record, but the rest of the update still runs; the test before the
        // sparks is what stops a freed blur from shedding more. There is no matching test on the
        // left, where a blur lasts until its alpha runs out.
        if (r[PARTICLE_X] > 230400) r[PARTICLE_AGE] = 0;
        r[PARTICLE_Y] += PolarY(r[blur::kSpeed], direction);
        if (r[PARTICLE_Y] < -129600 || r[PARTICLE_Y] > 129600) r[PARTICLE_AGE] = 0;
        r[blur::kSpeed] = ScaleDiv(r[blur::kSpeed], r[blur::kSpeedPercent], 100);
        if (look.turnsByStep)
            r[blur::kDirection] += r[blur::kTurn];
        else
            r[blur::kDirection] = ScaleDiv(r[blur::kDirection], r[blur::kTurn], 100);
        r[blur::kScale] = ScaleDiv(r[blur::kScale], r[blur::kScalePercent], 100);
        if (r[blur::kFalling] == 0) {
            r[blur::kAlpha] += r[blur::kAlphaStep];
            if (r[blur::kAlpha] > r[blur::kPeak]) r[blur::kFalling] = 1;
        } else {
            r[blur::kAlpha] -= r[blur::kAlphaStep];
            if (r[blur::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        }
        if (r[PARTICLE_AGE] < 1) return;
        for (int i = 0; i < 12; ++i)
            driftingsparks::SpawnAt(s, kSparkFirst, kSparkEnd, [&] {
                // The sparks take their limits from the blur as just updated: up to a tenth of its
                // speed and half of its scale, so a fast, large blur leaves the liveliest trail.
                return driftingsparks::Spawn{.x = r[PARTICLE_X] + SpellRandSigned(4800),
                                             .y = r[PARTICLE_Y] + SpellRandSigned(4800),
                                             .speed = SpellRand(r[blur::kSpeed] / 10),
                                             .speedDivisor = SpellRand(15) + 120,
                                             .direction = SpellRandSigned(3599),
                                             .rotation = SpellRand(3599),
                                             .size = SpellRand(r[blur::kScale] / 2),
                                             .rotationStep = SpellRand(30) + 10,
                                             .sizeDivisor = SpellRand(10) + 108,
                                             .directionStep = SpellRandSigned(36),
                                             .alpha = 255,
                                             .alphaStep = -12,
                                             .image = 7};
            });
    });
}

void TrailGlows(CSpell& s) {
    s.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[trailglow::kAlpha]);
        s.system->DrawRotatedImageXY(
            SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[trailglow::kWidth]) / 1500,
            static_cast<double>(r[trailglow::kHeight]) / 1500, Tenths(r[trailglow::kAngle]), s.Image(1), 1);
        ++r[PARTICLE_AGE];
        r[trailglow::kAlpha] += r[trailglow::kAlphaStep];
        // The glow is drawn before the alpha drops, and 0 still counts as live: 600 with a step of
        // -50 is drawn 13 times.
        if (r[trailglow::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

void Fogs(CSpell& s) {
    s.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[glow::kScale]);
        // The blur goes down with alpha blending, to tint what lies behind, and the turning fog is
        // added over it. The mode is reset afterwards so later drawing does not inherit it.
        SpellBlend(plat::kBlendAlpha, r[glow::kAlpha]);
        s.system->DrawRotatedImage(x, y, scale / 2000, 0, s.Image(2), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        s.system->DrawRotatedImage(x, y, scale / 1000, Tenths(r[glow::kRotation]), s.Image(6), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        driftingsparks::Drift(r, true, 3, angles::kTenthDegree);
    });
}

void LongStreaks(CSpell& s) {
    s.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[6]);
        // Drawn twice in the same place, since additive blending then adds the light twice.
        for (int i = 0; i < 2; ++i)
            s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                         static_cast<double>(r[4]) / 1000, static_cast<double>(r[5]) / 1000,
                                         Hundredths(r[7]), s.Image(1), 1);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[3];
        // The streak stretches by a third each frame while its thickness loses 4. The thickness
        // also sets its life: from 80 it goes below 0 on the 21st update, from 160 on the 41st.
        r[4] = ScaleDiv(r[4], 133, 100);
        r[5] -= 4;
        if (r[5] < 0) r[PARTICLE_AGE] = 0;
    });
}

void SpawnLongStreak(CSpell& s, int64_t x, int64_t y, int angle) {
    SpellInt* r = s.SpawnRecord(kStreakFirst, kStreakEnd);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    // Fields 4 and 5 are length and thickness in thousandths, 6 the alpha, which LongStreaks
    // leaves unchanged, and 7 the angle in hundredths of a degree.
    r[4] = SpellRand(240) + 120;
    r[5] = SpellRand(80) + 80;
    r[6] = SpellRand(150) + 100;
    r[7] = angle;
}

// The wide glows at the screen's edge: the red one at `redX`, the two orange ones at `x`.
void Edge(CSpell& s, int redX, int x, int y, int64_t param) {
    // Set once for the three draws that follow, so they share one strength.
    BlendAdd(param);
    DrawRotated(s, redX, y, 10, 0, 2);
    DrawRotated(s, x, y, 10, 0, 1);
    DrawRotated(s, x, y, 4, 0, 1);
}

void Layers(CSpell& s) {
    // Both animations call this before the blurs and wheels, which puts fog and rays behind them.
    Fogs(s);
    UpdateShortRays(s, kLineFirst, kLineEnd, 10, 11, 1, 50);
    UpdateLongRays(s, kRingStreakFirst, kRingStreakEnd, 10);
}

} // namespace character29wheel

int AnimateWheelRoll(CSpell& s, int frame) {
    using namespace character29wheel;
    constexpr int kHit = 24, kEnd = 60;
    constexpr WheelLook kLook{.turnsByStep = false, .aimsByDirection = false};
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00583.ogg", kImages, {}, SoundOrder::AfterImages))
        return s.FrameResult(frame);
    Edge(s, -384, 0, s.TargetX() - 200, frame < 20 ? 20 * int64_t{frame} - 200 : 600 - 20 * int64_t{frame});
    Layers(s);
    // Even frames from 4 to 30 give 14 blurs, well inside the range of 100.
    if (frame >= 4 && frame <= 30 && frame % 2 == 0) SpawnBlur(s, kLook);
    Blurs(s, kLook);
    // The wheel starts 384 pixels left of the screen and 240 above the target, heading 18 degrees
    // downward at 280 pixels a frame. Losing 3.6 degrees a frame, it is level after five frames
    // and then curves up.
    if (frame == 20) SpawnWheel(s, -38400, int64_t{s.TargetY()} * 100 - 24000, 28000, 94, 2400, 1800, 0, 35);
    Wheels(s, frame, kLook);
    if (frame >= 8 && frame <= 24 && frame % 2 == 0)
        SpawnLongStreak(s, -10000, (int64_t{s.TargetY()} + SpellRandSigned(300)) * 100, 0);
    LongStreaks(s);
    // Kept after Wheels, so glows and sparks spawned this frame are drawn now and lie over the
    // wheel.
    TrailGlows(s);
    UpdateSparks(s, kSparkFirst, kSparkEnd);
    // Starts at 80 on the hit frame and fades by 10 a frame to 10 on 31.
    if (frame >= 24 && frame <= 31) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 320 - 10 * frame);
    int shake = 0;
    // The shake grows from 0 to 20, jumps to 36 at the hit, holds through 33, then eases from 36
    // to 3 on 45.
    if (frame >= 18 && frame <= 23) shake = 4 * frame - 72;
    if (frame >= 24 && frame <= 33) shake = 36;
    if (frame >= 34 && frame <= 45) shake = 138 - 3 * frame;
    // Written on each frame that gets here, zero included, so the shake ends once no window
    // applies.
    s.system->shakeRequest = shake;
    s.HitStop(frame, 23, 27, 18);
    return s.FrameResult(frame);
}

int AnimateWheelCircles(CSpell& s, int frame) {
    using namespace character29wheel;
    constexpr int kHit = 36, kEnd = 80;
    constexpr WheelLook kLook{.turnsByStep = true, .aimsByDirection = true};
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00584.ogg", kImages, kCircleImages,
                    SoundOrder::AfterImages))
        return s.FrameResult(frame);
    const int cx = s.ScreenCenterX(), base = s.TargetBaseY();
    // The strength rises to 250 on frame 35, goes on from 240 on 36 and reaches 0 on 76.
    Edge(s, cx, cx, 1080, frame < 36 ? 10 * int64_t{frame} - 100 : 456 - 6 * int64_t{frame});
    if (frame >= 40) {
        const double t = frame - 40.0;
        const double turn = Degrees(frame);
        // The screen blend must wrap the first circle alone; it is closed before the other two are
        // drawn with plain additive blending.
        s.system->BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, 2000 - 40 * int64_t{frame});
        const double first = 3 + 0.1 * t;
        s.system->DrawTransformedImage(cx, SaturateInt(base + 60 - 5 * (int64_t{frame} - 40)), first, first / 3,
                                       24 * turn, s.Image(21));
        s.system->EndScreenBlend();
        SpellBlend(plat::kBlendAdd, 1000 - 20 * int64_t{frame});
        // The circles widen at different rates. From frame 40 to 50 the first goes from 3 to 4,
        // the second from 6 to 9 and the third from 7.2 to 12.2, while their strengths fall to 0.
        // The first two also climb, by 5 and 8 pixels a frame; the third stays at the base.
        const double second = 6 + 0.3 * t;
        s.system->DrawTransformedImage(cx, SaturateInt(base - 120 - (8 * int64_t{frame} - 320)), second, second / 3,
                                       36 * turn, s.Image(22));
        SpellBlend(plat::kBlendAdd, 2000 - 40 * int64_t{frame});
        const double third = 7.2 + 0.5 * t;
        s.system->DrawTransformedImage(cx, base, third, third / 3, 36 * turn, s.Image(23));
    }
    Layers(s);
    if (frame >= 20 && frame <= 40 && frame % 2 == 0) SpawnBlur(s, kLook);
    Blurs(s, kLook);
    if (frame == 8 || frame == 14) {
        int j = 0;
        // Looks for the first free record to learn which wheel comes next, since heading and
        // position depend on it. The bound is tested before Peek, so the search does not read past
        // the wheel range.
        while (j + kWheelFirst < kWheelEnd && s.particles.Peek((j + kWheelFirst) * SPELL_PARTICLE_INTS) >= 1)
            ++j;
        const int record = j + kWheelFirst;
        const int direction = record == 1 ? 4000 : 20000;
        // The opposite of the heading, so the wheel starts behind its own path and runs inward.
        // For 4000 this is -140 degrees, up and to the left of the target; for 20000 it is 20
        // degrees, down and to the right, raised by 200 pixels.
        const double a = Hundredths(direction - 18000);
        SpawnWheel(s, int64_t{cx} * 100 + PolarX(192000, a),
                   int64_t{base} * 100 + PolarY(108000, a) - (record == 2 ? 20000 : 0), 28000, 94, 2000, direction,
                   -360, 0);
    }
    // Spawned third, so it takes record 3 and gets the special handling in Wheels. -27000 is the
    // reverse of its heading -9000: it starts 540 pixels below the target's base and goes straight
    // up, gaining 8 percent speed a frame.
    if (frame == 36)
        SpawnWheel(s, int64_t{cx} * 100 + PolarX(96000, Hundredths(-27000)),
                   int64_t{base} * 100 + PolarY(54000, Hundredths(-27000)), 14000, 108, 2800, -9000, 0, 18);
    Wheels(s, frame, kLook);
    TrailGlows(s);
    UpdateSparks(s, kSparkFirst, kSparkEnd);
    // These start at 1188 pixels, below the screen, within 400 pixels of its centre, and are
    // turned upright by -9000.
    if (frame >= 20 && frame <= 44 && frame % 2 == 0)
        SpawnLongStreak(s, (int64_t{cx} + SpellRandSigned(400)) * 100, 118800, -9000);
    LongStreaks(s);
    // 28 frames of 16 sparks make 448, so the range of 2000 cannot run out.
    if (frame >= 28 && frame <= 55)
        for (int i = 0; i < 16; ++i)
            SpawnRisingSparkAt(s, kGlowFirst, kGlowEnd, int64_t{SpellRand(1920)} * 100, 2, 3000, -100, kRisingSparkY,
                               kRisingSparkRanges);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
    if (frame >= 40 && frame <= 49) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 400 - 8 * frame);
    int shake = 0;
    if (frame >= 12 && frame <= 23) shake = 32;
    // Eases from 32 to 10 before the hit, jumps to 60 on frame 36 and dies away to 1 on 75, where
    // integer division turns 3 / 2 into 1.
    if (frame >= 24 && frame <= 35) shake = 80 - 2 * frame;
    if (frame >= 36 && frame <= 75) shake = (228 - 3 * frame) / 2;
    s.system->shakeRequest = shake;
    // The two windows do not overlap, so at most one of these calls applies on a given frame.
    s.HitStop(frame, 12, 15, 35);
    s.HitStop(frame, 42, 46, 50);
    return s.FrameResult(frame);
}

} // namespace character29
