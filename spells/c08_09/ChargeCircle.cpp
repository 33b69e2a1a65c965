// The blocks of the charge-circle frame and its three record layouts (twinkles, converging sparks, embers).
#include "spells/c08_09/ChargeCircle.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace chargecircle {

// Draws and moves the parts of a charge-circle animation, frame by frame, round one fixed centre.
// Frame runs the standard sequence: the centre stack, the twinkles, sparks and bursts, then the
// glow update, the colour fill, the shake and the hit stop. The sigil, burst circle, shaded
// twinkles and embers stay outside Frame, for a caller to add. Timing and strength come largely
// from the numbers in n_, while moving things live as integer records in the spell's work area,
// where an age of 0 frees a record. The blend mode is shared drawing state, so a layer sets its
// own before it draws.
constexpr int kGlowEnd = 10000;

// A star-shaped flare that fades in and out.
namespace twinkle {
constexpr int kSize = 3;    // 1/1000; negative turns the flare by half a turn
constexpr int kStretch = 4; // height as a percentage of the width
constexpr int kAngle = 5;   // 1/100 degree
constexpr int kSpin = 6;
constexpr int kImage = 7; // of the shaded twinkles
constexpr int kAlpha = 8;
constexpr int kPeak = 9;
constexpr int kFading = 10;
constexpr int kAlphaStep = 11;
constexpr int kGrowth = 12;
} // namespace twinkle

// A spark on a spiral about its centre (fields 1, 2).
namespace swirl {
constexpr int kRadius = 3; // 1/100 pixel; negative puts the spark on the far side
constexpr int kRadiusFactor = 4;
constexpr int kRadiusStep = 5;
constexpr int kAngle = 6; // 1/100 degree
constexpr int kAngularSpeed = 7;
constexpr int kSize = 8;
constexpr int kSizeFactor = 9;
constexpr int kSizeStep = 10;
constexpr int kSpin = 11;
constexpr int kSpinSpeed = 12;
constexpr int kAlpha = 13;
constexpr int kFading = 14;
constexpr int kAlphaStep = 15;
} // namespace swirl

// An ember: a dark halo with a bright core, drifting and shrinking.
namespace ember {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // 1/10 degree
constexpr int kRotation = 6;  // 1/10 degree
constexpr int kSize = 7;
constexpr int kSpin = 8;
constexpr int kShrink = 9; // size x 100 / this - 33 each frame
} // namespace ember

// Dereferences spell.system at once, so a spell without a system must not get this far.
ChargeCircle::ChargeCircle(CSpell& spell, const Numbers& numbers, int x, int y)
    : s_(spell), sys_(*spell.system), n_(numbers), x_(x), y_(y) {}

void ChargeCircle::Draw(int image, double scale, double degrees) {
    sys_.DrawRotatedImage(x_, y_, scale, Degrees(degrees), s_.Image(image), 1, 0, 1);
}

// Both strengths share one fade-in, 25 times the frame, until rampEnd; frame 8 gives 200. After
// that the ring and the outer glow follow their own ramps. The additive blend is left set on
// return, so whatever draws next has to choose its own.
void ChargeCircle::ChargeCore(int f) {
    const auto ramp = [&](const Ramp& r) { return f < n_.rampEnd ? 25 * int64_t{f} : r.At(f); };
    SpellBlend(plat::kBlendAdd, ramp(n_.ringAlpha));
    if (f <= n_.ringLast) {
        double scale = 1 + 0.0066 * f;
        if (n_.ringJitter > 0) scale += SpellRand(n_.ringJitter) / 1000.0;
        if (n_.ringTweenFrom > 0 && f >= n_.ringTweenFrom)
            scale += CGameSystem::TweenReal(20, 20, TWEEN_EASE_IN, 3, f - n_.ringTweenFrom);
        Draw(2, scale, 12.0 * f);
    }
    if (n_.ringOnly) return;
    if (n_.coreBlur) Draw(1, 1, 0);
    // The random part is drawn anew each frame, which makes the core flicker: at frame 25 its
    // scale lies between 1.0 and 1.2.
    Draw(0, 0.5 + 0.02 * f + SpellRand(200) / 1000.0, 0);
    SpellBlend(plat::kBlendAdd, ramp(n_.outerAlpha));
    double outer = 0.75 + SpellRand(100) / 1000.0;
    if (f >= n_.outerGrowFrom) outer += 0.04 * (f - n_.outerGrowFrom);
    Draw(0, outer, 0);
}

void ChargeCircle::CoreFlash(int f) {
    if (f < n_.flashFrom) return;
    SpellBlend(plat::kBlendAdd, n_.flashBlur.At(f));
    Draw(1, 8, 0);
    if (!n_.flashWhiteLayer) return;
    SpellBlend(plat::kBlendAdd, n_.flashWhite.At(f));
    Draw(7, 2, 0);
}

void ChargeCircle::SummonCircle(int f) {
    if (f < 40) return;
    // Frame 40 gives 300 and frame 48 gives 252, so the circle holds near full strength for about
    // eight frames before its fade shows; it reaches 0 at frame 90.
    SpellBlend(plat::kBlendAdd, 540 - 6 * int64_t{f});
    plat::SetDrawBright(255, 255, 255);
    Draw(22, 0.66 + 0.02 * (f - 40), 8.0 * f);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void ChargeCircle::CircleTrio(int f) {
    if (f < 50) return;
    SpellBlend(plat::kBlendAdd, 960 - 12 * int64_t{f});
    plat::SetDrawBright(255, 255, 255);
    // The circles turn together and differ only in growth: with a step of 0.05, ten frames past
    // trioOrigin, the scale is 0.1 + 0.5 = 0.6.
    for (double step : n_.trioSteps)
        Draw(23, 0.1 + step * (f - n_.trioOrigin), 12.0 * f);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void ChargeCircle::CoreBlurPair(int f) {
    if (f < 50) return;
    // Rises to 280 at frame 64, then joins the falling line at 950 - 650 = 300 and reaches 0 at
    // frame 95. Drawing the image twice doubles the added light.
    SpellBlend(plat::kBlendAdd, f < 65 ? 20 * (int64_t{f} - 50) : 950 - 10 * int64_t{f});
    Draw(20, 1, 0);
    Draw(20, 1, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void ChargeCircle::ShockRing(int f) {
    if (f < 48) return;
    SpellBlend(plat::kBlendAdd, f < 65 ? 80 * (int64_t{f} - 48) : 950 - 10 * int64_t{f});
    const double scale = CGameSystem::TweenReal(40, 20, TWEEN_EASE_IN, 6.6, f - 48);
    Draw(21, scale, 0);
    Draw(21, scale, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void ChargeCircle::CentreStack(int f) {
    ChargeCore(f);
    CoreFlash(f);
    SummonCircle(f);
    CircleTrio(f);
    if (n_.blurPair) CoreBlurPair(f);
    ShockRing(f);
}

// Works in two stages: before frame 60 the sigil brightens and grows slowly, then it jumps to
// about two and a half times the size and fades to 0 at frame 120. The turn of 18 is in radians, a
// little under three full turns, so the angle goes to the draw calls without Degrees.
void ChargeCircle::ChargeSigil(int f) {
    // The turn eases out to rest at frame 56, four frames before the sigil jumps.
    const double angle = CGameSystem::TweenReal(18.0, 56, TWEEN_EASE_OUT, 2.0, f) - 18;
    // No path may return between this and EndScreenBlend, or the pair would be left open.
    sys_.BeginScreenBlend();
    if (f < 60) {
        const int y = n_.reflections ? y_ + 32 : y_;
        SpellBlend(plat::kBlendAdd, 5 * int64_t{f});
        sys_.DrawRotatedImage(x_, y, 1 + 0.005 * f, angle, s_.Image(24), 1, 0, 1);
        const double flat = 2 + 0.01 * f;
        if (n_.reflections) sys_.DrawTransformedImage(x_, y, flat, flat / 4, angle, s_.Image(24));
    } else {
        SpellBlend(plat::kBlendAdd, 180 - 3 * (int64_t{f} - 60));
        // The enlarged sigil stands a little left of and below the centre.
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(x_ - 12, y_ + 64, 3 + 0.005 * f, angle, s_.Image(24), 1, 0, 1);
        const double flat = 3 + 0.05 * f;
        if (n_.reflections) sys_.DrawTransformedImage(x_ - 12, y_ + 64, flat, flat / 4, angle, s_.Image(24));
    }
    sys_.EndScreenBlend();
}

void ChargeCircle::BurstCircle(int f) {
    if (f < 60) return;
    // Gives 500 at frame 60, 250 at frame 85 and 0 at frame 110. The image and the turn of 8
    // degrees a frame match SummonCircle, so the burst looks like that circle flung outward.
    SpellBlend(plat::kBlendAdd, 500 - 10 * (int64_t{f} - 60));
    const double scale = CGameSystem::TweenReal(6.0, 30, TWEEN_EASE_OUT, 3.0, f - 60);
    Draw(22, scale, 8.0 * f);
    Draw(22, scale, 8.0 * f);
    if (!n_.reflections) return;
    const double flat = CGameSystem::TweenReal(10.0, 30, TWEEN_EASE_OUT, 3.0, f - 60);
    sys_.DrawTransformedImage(x_, y_, flat, flat / 4, Degrees(8.0 * f), s_.Image(22));
}

void ChargeCircle::ChargeTwinkles(int f) {
    // Ten a frame over 22 frames. The size base of -600 lets early ones come out negative: frame
    // 10 gives -400 to 400, frame 31 gives 20 to 820. The triple chance of -1 turns tripling off.
    if (f >= 10 && f <= 31)
        for (int i = 0; i < 10; ++i)
            SpawnTwinkle(n_.twinkleFirst, n_.twinkleEnd, f, -1, -600);
    UpdateTwinkles(n_.twinkleFirst, n_.twinkleEnd, 10);
}

void ChargeCircle::ConvergingSparks(int f) {
    if (f >= 1 && f <= n_.swirlLastSpawn)
        for (int i = 0; i < 2; ++i)
            SpawnSwirl(f);
    // From swirlDrawEnd on the sparks are neither drawn nor moved, so any still live vanish at
    // once.
    if (f < n_.swirlDrawEnd) UpdateSwirls();
}

void ChargeCircle::ImpactScatterBurst(int f) {
    if (f < n_.scatterFirst || f > n_.scatterLast) return;
    const int64_t spread = 50 * (int64_t{f} - n_.scatterOrigin) + 200;
    for (int i = 0; i < 20; ++i) {
        GlowSpawn g{};
        g.x = (int64_t{x_} + SpellRandSigned(spread)) * 100;
        g.y = (int64_t{y_} + SpellRandSigned(spread)) * 100;
        g.speed = SpellRand(4500) + 500;
        g.speedDivisor = SpellRand(10) + 110;
        g.direction = SpellRandSigned(35999);
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SpellRand(1000) + 10;
        g.scaleDivisor = SpellRand(8) + 102;
        g.alpha = 3000;
        g.alphaStep = -100;
        g.image = 3;
        SpawnGlow(s_, n_.glowFirst, kGlowEnd, g);
    }
}

void ChargeCircle::ImpactCentreBurst(int f) {
    if (f < n_.centreBurstFirst || f > n_.centreBurstLast) return;
    // With a falloff frame the burst weakens as it nears that frame, otherwise it strengthens from
    // frame 60. A falloff of 85 at frame 70 gives k = 15, so speeds reach 44000 and scales 10000.
    const int64_t k = n_.centreBurstFalloff > 0 ? int64_t{n_.centreBurstFalloff} - f : int64_t{f} - 60;
    for (int i = 0; i < n_.centreBurstCount; ++i) {
        GlowSpawn g{};
        g.x = int64_t{x_} * 100;
        g.y = int64_t{y_} * 100;
        g.speed = SpellRand(2000 * k + 12000) + 2000;
        g.speedDivisor = SpellRand(15) + 120;
        g.direction = SpellRand(35999);
        g.directionStep = 0;
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SpellRand(400 * k + 2000) + 2000;
        g.scaleDivisor = SpellRand(8) + 116;
        g.alpha = 255;
        g.alphaStep = 0;
        g.image = 3;
        SpawnGlow(s_, n_.glowFirst, kGlowEnd, g);
    }
}

void ChargeCircle::UpdateGlows() {
    s_.UpdateGlowParticles(n_.glowFirst, kGlowEnd, n_.glowHalo, n_.glowHaloScale > 0 ? n_.glowHaloScale : n_.glowHalo);
}

void ChargeCircle::WarmGlowFill(int f) {
    const uint32_t kWarm = n_.warmColour;
    // This range stops short of warmPeak and the next one starts on it, so no frame is filled
    // twice. With a start of 50 and a peak of 70 the rise ends at 3 * 19 = 57.
    if (f >= n_.warmStart && f < n_.warmPeak) FillScreen(sys_, kWarm, plat::kBlendAdd, 3 * (f - n_.warmStart));
    if (f >= n_.warmPeak && f <= n_.warmEnd) FillScreen(sys_, kWarm, plat::kBlendAdd, SaturateInt(n_.warmFade.At(f)));
}

void ChargeCircle::CircleShakeRule(int f) {
    // Frames 20 to 28 ask for a negative shake, which shakes by at most its magnitude less one.
    if (n_.shakeEnd <= 0) return;
    if (f >= 20 && f <= 59) sys_.shakeRequest = (f - 30) / 2;
    // The request climbs to 14 by frame 59, then jumps here and runs out: with a shakeEnd of 80 it
    // is 40 at frame 60 and 2 at frame 79. From shakeEnd on nothing is written.
    if (f >= 60 && f < n_.shakeEnd) sys_.shakeRequest = 2 * (n_.shakeEnd - f);
}

void ChargeCircle::CircleHitStop(int f) {
    if (n_.stopMs > 0) s_.HitStop(f, n_.stopFirst, n_.stopLast, n_.stopMs);
}

// The bursts come before UpdateGlows so that new glows are handled on the frame they appear, and
// the fill comes after the particles so that it tints them too.
void ChargeCircle::Frame(int f) {
    CentreStack(f);
    ChargeTwinkles(f);
    ConvergingSparks(f);
    ImpactScatterBurst(f);
    ImpactCentreBurst(f);
    UpdateGlows();
    WarmGlowFill(f);
    CircleShakeRule(f);
    CircleHitStop(f);
}

// A `tripleChance` of n triples one twinkle in n + 1, as the roll includes n; a negative value
// skips the roll. When no record is available the twinkle is simply dropped.
void ChargeCircle::SpawnTwinkle(int first, int end, int f, int tripleChance, int sizeBase) {
    SpellInt* r = s_.SpawnRecord(first, end);
    if (!r) return;
    using namespace twinkle;
    r[PARTICLE_X] = int64_t{x_} * 100;
    r[PARTICLE_Y] = int64_t{y_} * 100;
    r[kSize] = SpellRand(800) + 20 * int64_t{f} + sizeBase;
    r[kStretch] = SpellRand(200) + 1;
    r[kAngle] = SpellRand(35999);
    r[kSpin] = SpellRandSigned(8);
    r[kAlpha] = 20;
    r[kPeak] = SpellRand(100) + 50;
    r[kFading] = 0;
    r[kAlphaStep] = SpellRand(1) + 8;
    r[kGrowth] = SpellRandSigned(20);
    if (tripleChance >= 0 && SpellRand(tripleChance) == 0) r[kSize] *= 3;
}

void ChargeCircle::DrawTwinkle(const SpellInt* r, double factor, int image) {
    using namespace twinkle;
    const double size = static_cast<double>(r[kSize]) / 1000;
    sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), factor * size,
                            factor * size * static_cast<double>(r[kStretch]) / 100, Hundredths(r[kAngle]),
                            s_.Image(image), 1);
}

// Fades in to the peak, then out at the same rate. Rising from 20 by 8 with a peak of 100, it
// turns after 10 frames and drops below 0 after 13 more, which frees the record.
void ChargeCircle::AdvanceTwinkle(SpellInt* r) {
    using namespace twinkle;
    ++r[PARTICLE_AGE];
    r[kAngle] += r[kSpin];
    r[kSize] += r[kGrowth];
    if (r[kFading] == 0)
        r[kAlpha] += r[kAlphaStep];
    else
        r[kAlpha] -= r[kAlphaStep];
    if (r[kAlpha] >= r[kPeak]) r[kFading] = 1;
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

void ChargeCircle::UpdateTwinkles(int first, int end, int image) {
    s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[twinkle::kAlpha]);
        DrawTwinkle(r, 1, image);
        AdvanceTwinkle(r);
    });
}

void ChargeCircle::SpawnShadedTwinkle(int first, int end, int f, bool colours) {
    SpellInt* r = s_.SpawnRecord(first, end);
    if (!r) return;
    using namespace twinkle;
    r[PARTICLE_X] = int64_t{x_} * 100;
    r[PARTICLE_Y] = int64_t{y_} * 100;
    // Later twinkles are smaller, except for the jump of 500 at frame 60: 1880 to 2680 at frame
    // 40, 1780 to 2580 at frame 60.
    r[kSize] = SpellRand(800) + 30 * (76 - int64_t{f}) + 800 + (f >= 60 ? 500 : 0);
    r[kStretch] = SpellRand(200) + 1;
    r[kAngle] = SpellRand(35999);
    r[kSpin] = SpellRandSigned(8);
    if (colours)
        r[kImage] = SpellRand(8) + 60;
    else
        r[kImage] = f >= 60 && SpellRand(1) == 0 ? 14 : 10;
    r[kAlpha] = 20;
    r[kPeak] = SpellRand(100) + 50;
    r[kFading] = 0;
    r[kAlphaStep] = SpellRand(1) + 8;
    r[kGrowth] = SpellRandSigned(20);
    if (SpellRand(10) == 0) r[kSize] *= 3;
}

// From frame 60 extra passes go under the light. The additive pass is drawn last at 0.9, so the
// larger layers beneath stay visible as a rim around it.
void ChargeCircle::UpdateShadedTwinkles(int first, int end, int f, bool colours) {
    s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace twinkle;
        const int image = SaturateInt(r[kImage]);
        if (colours) {
            SpellBlend(plat::kBlendAlpha, r[kAlpha] / 2);
            if (f >= 60) DrawTwinkle(r, 1, image);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawTwinkle(r, 0.9, image);
            AdvanceTwinkle(r);
            return;
        }
        if (f >= 60) {
            SpellBlend(plat::kBlendMul, r[kAlpha] / 2);
            DrawTwinkle(r, 1.1, image);
            DrawTwinkle(r, 1.1, image);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            DrawTwinkle(r, 1, image);
            DrawTwinkle(r, 1, image);
        }
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        DrawTwinkle(r, 0.9, image);
        AdvanceTwinkle(r);
    });
}

void ChargeCircle::SpawnSwirl(int f) {
    SpellInt* r = s_.SpawnRecord(n_.swirlFirst, n_.swirlEnd);
    if (!r) return;
    using namespace swirl;
    r[PARTICLE_X] = int64_t{x_} * 100;
    r[PARTICLE_Y] = int64_t{y_} * 100;
    // The base distance shrinks to 0 at frame 80. At frame 20 it is 90000, so r0 lies between
    // 90000 and 180000 and kRadius between 22500 and 180000, or 225 to 1800 pixels. Size also
    // derives from r0, so sparks from farther out tend to be larger.
    const int64_t b = 120000 - 1500 * int64_t{f};
    const int64_t r0 = b + SpellRand(b);
    r[kRadiusFactor] = 94 - f / 3 - SpellRand(2);
    r[kRadiusStep] = -133 * int64_t{f};
    r[kAngle] = SpellRand(35999);
    r[kAngularSpeed] = SpellRand(540) + 60;
    r[kSize] = r0 / 15 * (100 - SpellRand(80)) / 100;
    r[kSizeFactor] = 92 - SpellRand(4);
    r[kSizeStep] = -4;
    r[kSpin] = SpellRand(35999);
    r[kSpinSpeed] = SpellRand(360) + 60;
    r[kAlpha] = 500;
    r[kFading] = 0;
    r[kAlphaStep] = f / 3 + 10;
    r[kRadius] = r0 / 100 * (SpellRand(75) + 25);
}

void ChargeCircle::UpdateSwirls() {
    s_.ForEachLive(n_.swirlFirst, n_.swirlEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace swirl;
        const double angle = Hundredths(r[kAngle]);
        const int px = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)});
        const int py = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)});
        const double size = static_cast<double>(r[kSize]);
        const double spin = Hundredths(r[kSpin]);
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        sys_.DrawRotatedImage(px, py, size / 2000, 0, s_.Image(3), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(px, py, size / 1000, spin, s_.Image(4), 1, 0, 1);
        sys_.DrawRotatedImage(px, py, size / 1000, spin, s_.Image(5), 1, 0, 1);
        ++r[PARTICLE_AGE];
        // The constant step carries the radius through 0 and out the far side: with factor 83 and
        // step -3990, 50000 becomes 41500 - 3990 = 37510, and the value levels off near -23470.
        r[kRadius] = r[kRadius] * r[kRadiusFactor] / 100 + r[kRadiusStep];
        r[kAngle] += r[kAngularSpeed];
        r[kAngularSpeed] += 10;
        r[kSize] = r[kSize] * r[kSizeFactor] / 100 + r[kSizeStep];
        r[kSpin] += r[kSpinSpeed];
        // A spark starts at 500, already past the limit of 300 below, so it brightens for one
        // frame and then fades. With a step of 20 it goes to 540, then loses 4 each frame.
        if (r[kFading] == 0)
            r[kAlpha] += 2 * r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep] / 5;
        if (r[kAlpha] < 10) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (r[kFading] == 0 && r[kAlpha] >= 300) r[kFading] = 1;
    });
}

void ChargeCircle::SpawnEmber(int first, int end, int f, int from, const EmberSize& size) {
    SpellInt* r = s_.SpawnRecord(first, end);
    if (!r) return;
    using namespace ember;
    // Frames since `from` widen the scatter and shift the size: at t = 10 embers start up to 620
    // pixels sideways and 580 up or down from the centre.
    const int64_t t = int64_t{f} - from;
    r[PARTICLE_X] = (int64_t{x_} + SpellRandSigned(50 * t + 120)) * 100;
    r[PARTICLE_Y] = (int64_t{y_} + SpellRandSigned(50 * t + 80)) * 100;
    r[kSpeed] = SpellRand(400);
    r[kSpeedDivisor] = SpellRand(15) + 110;
    r[kDirection] = SpellRand(3599);
    r[kRotation] = SpellRand(3599);
    r[kSize] = size.base + size.perFrame * t + SpellRand(size.randomBase + size.randomPerFrame * t);
    r[kSpin] = SpellRand(4) + 20;
    r[kShrink] = SpellRand(18) + 112;
}

void ChargeCircle::UpdateEmbers(int first, int end, int shadow, int glowOuter, int core) {
    using namespace ember;
    const auto at = [&](SpellInt* r, int image, double divisor) {
        DrawRotatedAt(s_, r, static_cast<double>(r[kSize]) / divisor, Tenths(r[kRotation]), image);
    };
    // All shadows go down before any light, so one ember's shadow cannot darken another's glow.
    // This pass leaves the records unchanged, so the second draws them in the same place.
    s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::SetDrawBright(50, 50, 50);
        at(r, shadow, 800);
        at(r, shadow, 660);
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        plat::SetDrawBlendMode(plat::kBlendAdd, 33);
        at(r, glowOuter, 660);
        plat::SetDrawBlendMode(plat::kBlendAdd, 66);
        at(r, shadow, 800);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        at(r, core, 1000);
        const int64_t size = r[kSize];
        // Only larger embers shed a glow, one every frame, and its scatter and its top speed and
        // size scale with the ember. The glows join the range that UpdateGlows handles, so they
        // depend on that call to be drawn.
        if (size > 330) {
            GlowSpawn g{};
            g.x = r[PARTICLE_X] + SpellRandSigned(2 * size);
            g.y = r[PARTICLE_Y] + SpellRandSigned(2 * size);
            g.speed = SpellRand(3 * size) + 100;
            g.speedDivisor = SpellRand(15) + 120;
            g.direction = SpellRand(35999);
            g.directionStep = 0;
            g.rotation = SpellRand(35999);
            g.rotationStep = SpellRand(400) + 100;
            g.scale = SaturateInt(int64_t{SpellRand(size)} + 100);
            g.scaleDivisor = SpellRand(8) + 116;
            g.alpha = 3000;
            g.alphaStep = -100;
            g.image = 3;
            SpawnGlow(s_, n_.glowFirst, kGlowEnd, g);
        }
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = r[kSpeed] * 100 / r[kSpeedDivisor];
        // Shrinks by a ratio and by a constant, so the size is sure to fall below the limit of 10:
        // with a divisor of 125, 1000 becomes 800 - 33 = 767.
        r[kSize] = r[kSize] * 100 / r[kShrink] - 33;
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kSpin];
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace chargecircle
