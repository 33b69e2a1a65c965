// The records of the charge spells: bubbles, waves, fog puffs, petals and flares spawned, drawn and moved.
#include "spells/c08_09/ChargeAnimation.h"

#include "spells/effects/glows/OrbitingPetals.h"

namespace character8 {

namespace chargespells {

void Animation::SpawnBubble(bool large) {
    SpellInt* r = s_.SpawnRecord(kBubbleFirst, kBubbleEnd);
    if (!r) return;
    using namespace bubble;
    r[PARTICLE_X] = kCentreX * 100;
    r[PARTICLE_Y] = kCentreY * 100;
    // 100 to 200 pixels from the centre, in 1/100 pixel; the factor of 104 to 108 percent then
    // carries the bubble outwards each frame.
    r[kDistance] = (int64_t{SpellRand(100)} + 100) * 100;
    r[kDistanceFactor] = SpellRand(4) + 104;
    r[kDirection] = SpellRand(35999);
    r[kTurn] = SpellRandSigned(800);
    r[kWidth] = SpellRand(40) + (large ? 60 : 20);
    r[kHeight] = SpellRand(40) + (large ? 60 : 20);
    r[kGrowth] = large ? SpellRand(10) + 105 : SpellRand(40) + 110;
    r[kRotation] = SpellRand(35999);
    r[kSpin] = SpellRandSigned(400);
    r[kAlpha] = large ? 300 : 130;
    // The step sets the life: a large bubble lasts 26 to 38 frames, a small one 19 to 33.
    r[kAlphaStep] = large ? -(SpellRand(4) + 8) : -(SpellRand(3) + 4);
    r[kImage] = 41 + SpellRand(1);
}

// Scatter, speed and size all depend on s, so the glows swell with the bubble that sheds them: s =
// 40 scatters them within 4 pixels, s = 200 within 20.
void Animation::BubbleGlow(int64_t x, int64_t y, int64_t s, int64_t alpha) {
    GlowSpawn g{};
    g.x = x + SpellRandSigned(10 * s);
    g.y = y + SpellRandSigned(10 * s);
    g.speed = SpellRand(10 * s) + 100;
    g.speedDivisor = SpellRand(10) + 115;
    g.direction = SpellRandSigned(35999);
    g.directionStep = SpellRandSigned(100);
    g.rotation = SpellRand(35999);
    g.rotationStep = SpellRand(400) + 100;
    g.scale = SpellRand(3 * s) + 100;
    g.scaleDivisor = SpellRand(10) + 115;
    g.alpha = SaturateInt(alpha);
    g.alphaStep = 0;
    g.image = 3;
    SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
}

void Animation::Bubble(SpellInt* r) {
    using namespace bubble;
    const double direction = Hundredths(r[kDirection]);
    const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)};
    const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)};
    const double w = static_cast<double>(r[kWidth]) / 1000, h = static_cast<double>(r[kHeight]) / 1000;
    const double rotation = Tenths(r[kRotation]);
    const int image = r[kImage] == 42 ? 42 : 41;
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(40), 1);
    sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(image), 1);
    // Only the early ages shed glows, at the bubble itself and, with twice the alpha, at the
    // centre it came from.
    if (r[PARTICLE_AGE] < 20) {
        // Width and height compound, by up to half again each frame, so their sum is saturated
        // rather than left to overflow.
        const int64_t s = AddSaturate64(r[kWidth], r[kHeight]);
        BubbleGlow(px, py, s, r[kAlpha]);
        BubbleGlow(r[PARTICLE_X], r[PARTICLE_Y], s, 2 * r[kAlpha]);
    }
    ++r[PARTICLE_AGE];
    r[kDistance] = r[kDistance] * r[kDistanceFactor] / 100;
    r[kDirection] += r[kTurn];
    r[kWidth] = r[kWidth] * r[kGrowth] / 100;
    r[kHeight] = r[kHeight] * r[kGrowth] / 100;
    r[kRotation] += r[kSpin];
    r[kAlpha] += r[kAlphaStep];
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

// Wave A draws a height of its own; wave B is a third as high as it is wide and keeps that shape.
void Animation::SpawnWave(int first, int end, bool flat) {
    SpellInt* r = s_.SpawnRecord(first, end);
    if (!r) return;
    using namespace wave;
    r[PARTICLE_X] = kCentreX * 100;
    r[PARTICLE_Y] = kCentreY * 100;
    r[kAngle] = SpellRand(35999);
    r[kSpin] = SpellRandSigned(600) + 100;
    r[kAlpha] = 0;
    // Zero means rising: Wave adds the step until kPeak is reached, then takes it off.
    r[kFading] = 0;
    r[kPeak] = 300;
    r[kSpinFactor] = SpellRand(flat ? 2 : 4) + 103;
    r[kWidth] = SpellRand(1200) + 300;
    r[kWidthFactor] = SpellRandSigned(5) + 100;
    if (flat) {
        r[kHeight] = r[kWidth] / 3;
        // The shared factor keeps the proportion: 900 by 300 at 105 percent becomes 945 by 315.
        r[kHeightFactor] = r[kWidthFactor];
        r[kAlphaStep] = SpellRand(24) + 24;
    } else {
        r[kHeight] = SpellRand(1200) + 300;
        r[kHeightFactor] = SpellRandSigned(5) + 100;
        r[kAlphaStep] = SpellRand(32) + 32;
    }
}

// Draws one wave and then steps it, with the blend mode chosen by the caller. Slot 41 goes first
// and about four percent larger, so it shows as a rim around slot 40.
void Animation::Wave(SpellInt* r, int blend) {
    using namespace wave;
    SpellBlend(blend, r[kAlpha]);
    plat::SetDrawBright(255, 255, 255);
    const double angle = Hundredths(r[kAngle]);
    const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
    const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
    sys_.DrawTransformedImage(x, y, w / 960, h / 960, angle, s_.Image(41));
    sys_.DrawTransformedImage(x, y, w / 1000, h / 1000, angle, s_.Image(40));
    ++r[PARTICLE_AGE];
    r[kAngle] += r[kSpin];
    r[kSpin] = r[kSpin] * r[kSpinFactor] / 100;
    r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
    r[kHeight] = r[kHeight] * r[kHeightFactor] / 100;
    if (r[kFading] == 0)
        r[kAlpha] += r[kAlphaStep];
    else
        r[kAlpha] -= r[kAlphaStep];
    if (r[kAlpha] < 0) {
        r[PARTICLE_AGE] = 0;
        return;
    }
    // The step is the same both ways, so alpha returns to exactly 0 and the wave ends one frame
    // later. A step of 32 reaches 320 on the 10th frame and frees the record on the 21st.
    if (r[kFading] == 0 && r[kAlpha] >= r[kPeak]) r[kFading] = 1;
}

// A fog puff is a glow whose first and last image slots stay empty: only its middle image shows, growing while
// it fades.
void Animation::SpawnFogPuff(int f, int image) {
    // The ranges widen with the frames since 60: speed is 2000..4000 on frame 60 and 2000..9000 on
    // frame 70. Below frame 56 the speed range would turn negative.
    const int64_t t = int64_t{f} - 60;
    GlowSpawn g{.x = kCentreX * 100 + int64_t{SpellRandSigned(40000)},
                .y = kCentreY * 100 + int64_t{SpellRandSigned(40000)},
                .speed = SpellRand(500 * t + 2000) + 2000,
                .speedDivisor = SpellRand(15) + 110,
                .direction = SpellRand(35999),
                .directionStep = 0,
                .rotation = SpellRand(35999),
                .rotationStep = SpellRand(400) + 100,
                .scale = SpellRand(40 * t + 500) + 500,
                .scaleDivisor = 98 - SpellRand(3),
                .alpha = 100,
                .alphaStep = -5,
                .image = image};
    SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
}

// The shared petal code sets up the orbit from these ranges, and this function adds the image slot
// that Petal reads.
void Animation::SpawnPetal() {
    SpellInt* r = orbitingpetals::Spawn(s_, kPetalFirst, kPetalEnd, kCentreX, kCentreY,
                                        {.radiusBase = 12000,
                                         .radiusRand = 36000,
                                         .radiusPercentBase = 102,
                                         .radiusPercentRand = 4,
                                         .orbitStepBase = 300,
                                         .orbitStepRand = 900,
                                         .scaleBase = 50,
                                         .scaleRand = 550,
                                         .scalePercentBase = 102,
                                         .scalePercentRand = 2});
    if (!r) return;
    using namespace petal;
    r[kImage] = 30;
    // One petal in five flies out twice as fast and twice as large.
    if (SpellRand(4) == 0) {
        // Doubles the growth above 100 rather than the factor itself: 103 becomes 106, not 206.
        r[kRadiusFactor] = 2 * r[kRadiusFactor] - 100;
        r[kScaleX] *= 2;
        r[kScaleY] *= 2;
    }
}

void Animation::Petal(SpellInt* r) {
    using namespace petal;
    const double angle = Hundredths(r[kAngle]);
    const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
    const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)};
    const double sx = static_cast<double>(r[kScaleX]) / 1000, sy = static_cast<double>(r[kScaleY]) / 1000;
    const double rotation = Hundredths(r[kRotation]);
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    // The glow is added first, then the petal itself covers it with ordinary alpha blending.
    sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, rotation, s_.Image(r[kImage] + 1), 1);
    SpellBlend(plat::kBlendAlpha, r[kAlpha]);
    sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, rotation, s_.Image(r[kImage]), 1);
    // A glow is left each frame at the point just drawn, before the orbit is stepped, so the trail
    // starts under the petal and takes over its alpha.
    GlowSpawn g{};
    g.x = px;
    g.y = py;
    g.speed = 100;
    g.speedDivisor = 115 + SpellRand(10);
    g.direction = SpellRand(35999);
    g.directionStep = SpellRandSigned(100);
    g.rotation = SpellRand(35999);
    g.rotationStep = 100 + SpellRand(400);
    g.scale = SaturateInt(100 + int64_t{SpellRand(r[kScaleX])});
    g.scaleDivisor = 115 + SpellRand(10);
    g.alpha = SaturateInt(r[kAlpha]);
    g.alphaStep = 0;
    g.image = 3;
    SpawnGlow(s_, kPetalGlowFirst, kPetalGlowEnd, g);
    ++r[PARTICLE_AGE];
    r[kRadius] = r[kRadius] * r[kRadiusFactor] / 100;
    r[kAngle] += r[kAngularSpeed];
    r[kScaleX] = r[kScaleX] * r[kScaleFactor] / 100;
    r[kScaleY] = r[kScaleY] * r[kScaleFactor] / 100;
    r[kRotation] += r[kRotationStep];
    r[kAlpha] -= 12;
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

// Distance, length and width all derive from one draw d of 20 to 220 pixels, so far flares are
// also long ones. f must be at least 1 or the width range falls below zero; later frames allow
// wider and faster flares.
void Animation::SpawnFlare(int first, int end, int f, int image, FlareSpeed speed) {
    SpellInt* r = s_.SpawnRecord(first, end);
    if (!r) return;
    using namespace flare;
    r[PARTICLE_X] = kCentreX * 100;
    r[PARTICLE_Y] = int64_t{centreY_} * 100;
    const int64_t d = (int64_t{SpellRand(200)} + 20) * 100;
    r[kDistance] = d;
    // Used as a scale in thousandths: d = 2000 gives 1.0 and d = 22000 gives 11.0.
    r[kLength] = d / 2;
    const int64_t spread = SpellRand(d / 5);
    // For d = 2000 on frame 61 the width is 20 plus up to 400 plus up to 1800.
    r[kWidth] = d / 100 + spread + SpellRand(30 * (int64_t{f} - 1));
    r[kDirection] = SpellRand(3599);
    r[kDistanceFactor] = SpellRand((f - 1) / 2 + speed.spread) + speed.base;
    r[kLengthFactor] = SpellRand(10) + 120;
    r[kWidthFactor] = SpellRand(60) + 100;
    r[kFirstShown] = 1;
    r[kImage] = image;
}

// Direction is in tenths of a degree here, unlike the hundredths of the bubbles and petals. The
// converted angle is returned with the point, so the image is turned along the line it flies on.
Animation::FlarePoint Animation::PointOf(const SpellInt* r) {
    using namespace flare;
    const double direction = Tenths(r[kDirection]);
    return {SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)}),
            SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)}), direction};
}

// Ages a flare (freed at 12) and stretches it along its way.
void Animation::AdvanceFlare(SpellInt* r) {
    using namespace flare;
    ++r[PARTICLE_AGE];
    // The callers draw before this step and raise alpha with age, so a flare is last drawn at age
    // 11 and vanishes at its strongest, for example 30 * 11 = 330.
    if (r[PARTICLE_AGE] >= 12) {
        r[PARTICLE_AGE] = 0;
        return;
    }
    r[kDistance] = r[kDistance] * r[kDistanceFactor] / 100;
    r[kLength] = r[kLength] * r[kLengthFactor] / 100;
    r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
}

// 174's stream: the gear (the next slot) under a thin line of the flare's own image.
void Animation::StreamFlare(SpellInt* r) {
    using namespace flare;
    const FlarePoint p = PointOf(r);
    const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
    SpellBlend(plat::kBlendAlpha, 30 * r[PARTICLE_AGE]);
    if (r[kFirstShown] >= 1)
        sys_.DrawRotatedImageXY(p.x, p.y, length / 1000, width / 3300, p.direction, s_.Image(r[kImage] + 1), 1);
    // The line is much shorter and thinner than the gear: length is divided by 6600 against 1000,
    // width by 5000 against 3300.
    SpellBlend(plat::kBlendAdd, 50 * r[PARTICLE_AGE]);
    sys_.DrawRotatedImageXY(p.x, p.y, length / 6600, width / 5000, p.direction, s_.Image(r[kImage]), 1);
    AdvanceFlare(r);
}

// 174's dark flares: the gear twice as a black silhouette (the caller sets the brightness).
void Animation::DarkFlare(SpellInt* r) {
    using namespace flare;
    const FlarePoint p = PointOf(r);
    const double sx = static_cast<double>(r[kLength]) / 1000, sy = static_cast<double>(r[kWidth]) / 3300;
    BlendAlpha(50 * r[PARTICLE_AGE]);
    // Two passes deepen the shadow: at age 3 an alpha of 150 covers about 59 percent once and 83
    // percent twice.
    for (int i = 0; i < 2; ++i)
        DrawRotatedXY(s_, p.x, p.y, sx, sy, p.direction, r[kImage] + 1);
    AdvanceFlare(r);
}

void Animation::Flare(SpellInt* r, bool shaded) {
    using namespace flare;
    const auto [x, y, direction] = PointOf(r);
    const double sx = static_cast<double>(r[kLength]) / 1000, sy = static_cast<double>(r[kWidth]) / 3300;
    if (shaded)
        SpellBlend(plat::kBlendAlpha, 60 * r[PARTICLE_AGE]);
    else
        SpellBlend(plat::kBlendAdd, 30 * r[PARTICLE_AGE]);
    // Shaded flares widen the first image to 3.3 times the second, as an alpha-blended border
    // around the bright one; the others draw both at the same size.
    const double firstWidth = shaded ? static_cast<double>(r[kWidth]) / 1000 : sy;
    // Only this first layer depends on kFirstShown; the second is drawn either way.
    if (r[kFirstShown] >= 1) sys_.DrawRotatedImageXY(x, y, sx, firstWidth, direction, s_.Image(r[kImage]), 1);
    SpellBlend(plat::kBlendAdd, 50 * r[PARTICLE_AGE]);
    sys_.DrawRotatedImageXY(x, y, sx, sy, direction, s_.Image(r[kImage] + 1), 1);
    AdvanceFlare(r);
}

} // namespace chargespells

} // namespace character8
