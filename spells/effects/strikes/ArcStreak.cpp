// Arc streaks (see the header).
#include "spells/effects/strikes/ArcStreak.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace arcstreak {

namespace arcstreakdetail {

// The quad on its four corners, in whole pixels, transparent and shaken.
void DrawQuad(CSpell& spell, const int64_t* x, const int64_t* y, int image) {
    // The corners go round the quad: inner and outer end at the first angle, then outer and inner
    // end at the second. The image's width therefore lies along the radius. Swapping two corners
    // would cross the quad.
    spell.system->DrawQuadImage(SpellPixels(x[0]), SpellPixels(y[0]), SpellPixels(x[1]), SpellPixels(y[1]),
                                SpellPixels(x[2]), SpellPixels(y[2]), SpellPixels(x[3]), SpellPixels(y[3]),
                                spell.Image(image), 1, 1);
}

} // namespace arcstreakdetail

SpellInt* Spawn(CSpell& spell, int first, int end, const Start& s) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return nullptr;
    r[kPointX] = s.x;
    r[kPointY] = s.y;
    r[kArrivalRadius] = s.arrivalRadius;
    r[kAngle] = s.angle;
    r[kAngleStep] = s.angleStep;
    const double a = Hundredths(s.angle);
    // The pivot lies from the point along the start angle, and ArcOf draws the arc on the opposite
    // side of the pivot. With a pivot distance of 10000 and an inner radius of 30000, the inner
    // edge starts 200 pixels beyond the point.
    r[kPivotX] = r[kPointX] + PolarX(s.pivotDistance, a);
    r[kPivotY] = r[kPointY] + PolarY(s.pivotDistance, a);
    r[kInnerRadius] = s.innerRadius;
    r[kShrink] = s.shrink;
    r[kLengthScale] = s.lengthScale;
    r[kHalfWidth] = s.halfWidth;
    r[kAlpha] = s.alpha;
    r[kAlphaStep] = s.alphaStep;
    r[kGlowAlpha] = s.glowAlpha;
    r[kSinceArrival] = 0;
    r[kPauseMs] = s.pauseMs;
    return r;
}

Corners ArcOf(const CSpell& spell, const SpellInt* r, int quadImage) {
    int width = 0;
    int height = 0;
    // Without an image the width stays 0, so the outer radius equals the inner one and the arc has
    // no length.
    if (spell.Image(quadImage) != 0) plat::GetImageSize(spell.Image(quadImage), &width, &height);
    // A wide image times a long scale leaves the int range: the outer radius is formed in 64 bits and saturated.
    const int64_t inner = r[kInnerRadius];
    // The width is in pixels, hence the 100: 256 pixels at a length scale of 2000 add 51200, or
    // 512 pixels, to the inner radius.
    const int64_t outer =
        SaturateInt(AddSaturate64(inner, MulDivSaturate64(int64_t{width} * 100, r[kLengthScale], 1000)));
    const double base = static_cast<double>(r[kAngle]) + 18000;
    const double a1 = Hundredths(base - static_cast<double>(r[kHalfWidth]));
    const double a2 = Hundredths(base + static_cast<double>(r[kHalfWidth]));
    const int64_t px = r[kPivotX];
    const int64_t py = r[kPivotY];
    Corners c{};
    const int64_t radius[4] = {inner, outer, outer, inner};
    const double angle[4] = {a1, a1, a2, a2};
    for (int i = 0; i < 4; ++i) {
        c.x[i] = SaturateInt(px + PolarX(radius[i], angle[i]));
        c.y[i] = SaturateInt(py + PolarY(radius[i], angle[i]));
    }
    return c;
}

Corners Step(CSpell& spell, SpellInt* r, const Images& images, int afterFirst, int afterEnd) {
    using namespace arcstreakdetail;
    CGameSystem& sys = *spell.system;
    // Taken before anything advances: the drawing, the afterimage and the caller all get this one
    // arc.
    const Corners c = ArcOf(spell, r, images.quad);
    const int x = SpellPixels(r[kPointX]);
    const int y = SpellPixels(r[kPointY]);

    SpellBlend(plat::kBlendAdd, 250 - 12 * r[PARTICLE_AGE]);
    // The rings close in from scale 14.4 at age 1 to 1.6 at age 17, while their brightness falls
    // from 238 to 46.
    if (r[PARTICLE_AGE] < 18) {
        const double scale = 15.2 - 0.8 * static_cast<double>(r[PARTICLE_AGE]);
        sys.DrawRotatedImage(x, y, scale, 0, spell.Image(images.outerRing), 1, 0, 1);
        sys.DrawRotatedImage(x, y, scale, 0, spell.Image(images.innerRing), 1, 0, 1);
    }
    SpellBlend(plat::kBlendAdd, r[kGlowAlpha]);
    if (r[kInnerRadius] < r[kArrivalRadius]) {
        sys.DrawRotatedImageXY(x, y, 1.0, 1.0, 0, spell.Image(images.glow), 1);
        sys.DrawRotatedImageXY(x, y, 0.33, 0.33, 0, spell.Image(images.glow), 1);
    }
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    DrawQuad(spell, c.x, c.y, images.quad);
    // A darkened normal blend over the additive quad; the brightness is global and has to go back
    // to 255.
    SpellBlend(plat::kBlendAlpha, r[kAlpha]);
    plat::SetDrawBright(100, 100, 100);
    DrawQuad(spell, c.x, c.y, images.quad);
    plat::SetDrawBright(255, 255, 255);
    SpellBlend(plat::kBlendNone, 255);

    r[PARTICLE_AGE] += 1;
    r[kAngle] += r[kAngleStep];
    // Radius and length shrink by the same percentage, which keeps the arc's proportions. At 90
    // percent, 40000 becomes 36000.
    r[kInnerRadius] = ScaleDiv(r[kInnerRadius], r[kShrink], 100);
    r[kLengthScale] = ScaleDiv(r[kLengthScale], r[kShrink], 100);
    r[kAlpha] += r[kAlphaStep];
    // Tested after the shrink, while the glow above is tested before it, so the glow first shows
    // on the step after arrival, already 10 weaker.
    const bool arrived = r[kInnerRadius] < r[kArrivalRadius];
    if (arrived) r[kGlowAlpha] -= 10;
    // Both alphas must be spent. The glow's falls only after arrival, so a streak spawned with a
    // glow alpha of 0 or more is not freed on the way in.
    if (r[kAlpha] < 0 && r[kGlowAlpha] < 0) r[PARTICLE_AGE] = 0;
    if (arrived) r[kSinceArrival] += 1;
    // The step of arrival counts as 1. WaitMs holds up the whole program, not just this streak.
    if (r[kSinceArrival] == 8 && sys.skipHitStop == 0) plat::WaitMs(r[kPauseMs].Get());

    if (Trailing(r)) {
        // With the range full the streak goes on without leaving an afterimage.
        if (SpellInt* a = spell.SpawnRecord(afterFirst, afterEnd)) {
            for (int i = 0; i < 4; ++i) {
                a[kCorners + 2 * i] = c.x[i];
                a[kCorners + 2 * i + 1] = c.y[i];
            }
            a[kAfterAlpha] = r[kAlpha];
            // Fades half again as fast as the streak: a step of -10 becomes -15.
            a[kAfterAlphaStep] = ScaleDiv(r[kAlphaStep], 3, 2);
        }
    }
    return c;
}

// Afterimages stay where they were shed; the alpha alone changes. The stored step has to be
// negative, as alpha below zero is what frees the record.
void UpdateAfterimages(CSpell& spell, int first, int end, int quadImage) {
    using namespace arcstreakdetail;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* a) {
        SpellBlend(plat::kBlendAdd, a[kAfterAlpha]);
        int64_t x[4];
        int64_t y[4];
        for (int i = 0; i < 4; ++i) {
            x[i] = a[kCorners + 2 * i];
            y[i] = a[kCorners + 2 * i + 1];
        }
        DrawQuad(spell, x, y, quadImage);
        a[PARTICLE_AGE] += 1;
        a[kAfterAlpha] += a[kAfterAlphaStep];
        if (a[kAfterAlpha] < 0) a[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace arcstreak
