/*
 * Computes, draws and ages a textured sector piece that shrinks toward its pivot, along with the
 * particles it sheds. Corners turns the wedge record into a quad, which DrawQuad paints and
 * SpawnTrail reads for a still copy and for the place of new sparks. AdvanceWedge then changes the
 * record, so a quad taken before it belongs to the frame just drawn. SpawnFans fills two ranges of
 * ray records through SpawnRays, and the Update functions draw and age the traces, sparks and
 * rays. State lives in the spell's integer records, where age 0 marks a record as free.
 */
#include "spells/e1950_1967/EnemySkill1950Wedge.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace enemyskill1950wedge {

// A ray of a fan (both kinds share the layout; angles in 1/10 degree).
namespace ray {
constexpr int kDistance = 3, kLength = 4, kWidth = 5, kAngle = 6, kDivisor = 7, kAlpha = 8, kSpeed = 9,
              kLengthFactor = 10;
}
// A spark of the trail (a drifting spark): what its draws read.
namespace trailspark {
constexpr int kRotation = 6, kSize = 7;
}

// Corners run near and far along one side, then far and near along the other, so p[2] to p[5] are
// the far edge. The half turn of 18000 puts the shape on the side of the pivot opposite to kAngle.
// The length factor is in thousandths of the image width: width 200 and factor 300 give 100 * 200
// * 300 / 1000 = 6000, or 60 pixels.
Quad Corners(CSpell& spell, const SpellInt* w, int image) {
    using namespace wedge;
    int width = 0, height = 0;
    // With no image the width stays 0, so the far edge falls onto the near edge and the quad has
    // no area.
    if (spell.Image(image) != 0) plat::GetImageSize(spell.Image(image), &width, &height);
    const int64_t nearDistance = w[kNear];
    const int64_t farDistance = nearDistance + MulMulDivSaturate64(100, width, w[kLengthFactor], 1000);
    const double a1 = Hundredths(w[kAngle] + 18000 - w[kHalfAngle]);
    const double a2 = Hundredths(w[kAngle] + 18000 + w[kHalfAngle]);
    const int64_t x = w[kPivotX], y = w[kPivotY];
    return {.p = {x + PolarX(nearDistance, a1), y + PolarY(nearDistance, a1), x + PolarX(farDistance, a1),
                  y + PolarY(farDistance, a1), x + PolarX(farDistance, a2), y + PolarY(farDistance, a2),
                  x + PolarX(nearDistance, a2), y + PolarY(nearDistance, a2)}};
}

void QuadImage(CSpell& spell, const Quad& q, int image) {
    spell.system->DrawQuadImage(SpellPixels(q.p[0]), SpellPixels(q.p[1]), SpellPixels(q.p[2]), SpellPixels(q.p[3]),
                                SpellPixels(q.p[4]), SpellPixels(q.p[5]), SpellPixels(q.p[6]), SpellPixels(q.p[7]),
                                spell.Image(image), 1, 1);
}

void DrawQuad(CSpell& spell, const Quad& q, int64_t alpha, int image) {
    BlendAdd(alpha);
    QuadImage(spell, q, image);
    BlendAlpha(alpha);
    // Brightness is draw state that outlasts the call, hence the return to 255 below; the blend
    // mode is left as alpha for the caller to replace.
    plat::SetDrawBright(100, 100, 100);
    QuadImage(spell, q, image);
    plat::SetDrawBright(255, 255, 255);
}

void AdvanceWedge(SpellInt* w, int glowFade) {
    using namespace wedge;
    ++w[PARTICLE_AGE];
    w[kAngle] += w[kAngleStep];
    w[kNear] = ScaleDiv(w[kNear], w[kShrink], 100);
    w[kLengthFactor] = ScaleDiv(w[kLengthFactor], w[kShrink], 100);
    w[kAlpha] += w[kAlphaStep];
    // Tested after the shrink, so the glow starts to fade in the same advance that brings near
    // inside the close distance. With kShrink 67, a near of 30000 becomes 20100 and counts as
    // closed if kClose is 20200.
    const bool closed = w[kNear] < w[kClose];
    if (closed) w[kGlowAlpha] -= glowFade;
    // The glow loses alpha only once closed, so a wedge whose own alpha is spent stays live until
    // its glow has run out too.
    if (w[kAlpha] < 0 && w[kGlowAlpha] < 0) w[PARTICLE_AGE] = 0;
    if (closed) ++w[kClosed];
}

void SpawnTrail(CSpell& spell, const SpellInt* w, const Quad& q, const Trail& t) {
    using namespace wedge;
    if (w[kLengthFactor] <= 100) return;
    // The trace copies the corners into slots 1 to 8, so it stays put while the wedge moves on.
    // Its fade is one and a half times the wedge's: a step of -20 becomes -30. A full range costs
    // only the trace, and the sparks are still tried.
    if (SpellInt* r = spell.SpawnRecord(t.traceFirst, t.traceEnd)) {
        for (int i = 0; i < 8; ++i)
            r[1 + i] = q.p[i];
        r[9] = w[kAlpha];
        r[10] = ScaleDiv(w[kAlphaStep], 3, 2);
    }
    const int64_t nearDistance = w[kNear];
    for (int i = 0; i < 24; ++i)
        driftingsparks::SpawnAt(spell, t.sparkFirst, t.sparkEnd, [&] {
            // Spread, speed and size all scale with near, so the trail calms as the wedge closes,
            // though size keeps a base of 40. With near 20000 and speedDivisor 20, speed is 10 to
            // about 100 percent of 1000. The direction goes from 1/100 to 1/10 degree, 9000 to
            // 900.
            return driftingsparks::Spawn{
                .x = (q.p[2] + q.p[4]) / 2 + SpellRandSigned(nearDistance / t.spreadDivisor),
                .y = (q.p[3] + q.p[5]) / 2 + SpellRandSigned(nearDistance / t.spreadDivisor),
                .speed = SaturateInt(MulDivSaturate64(nearDistance / t.speedDivisor, SpellRand(90) + 10, 100)),
                .speedDivisor = SpellRand(10) + 110,
                .direction = SaturateInt(w[kAngle] / 10),
                .rotation = SpellRand(3599),
                .size = SaturateInt(MulDivSaturate64(nearDistance / t.sizeDivisor, SpellRand(100), 100) + 40),
                .rotationStep = SpellRand(30) + 10,
                .sizeDivisor = SpellRand(t.sizeDivisorRand) + t.sizeDivisorBase,
                .directionStep = 0,
                .alpha = 0,
                .alphaStep = 0,
                .image = 0};
        });
}

void UpdateTraces(CSpell& spell, int first, int end, int image, int alphaScale) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Drawing comes before the fade, so a trace first shows with the alpha it was given. An
        // alpha of exactly 0 keeps the record for one more pass.
        SpellBlend(plat::kBlendAdd, alphaScale * r[9]);
        Quad q{};
        for (int i = 0; i < 8; ++i)
            q.p[i] = r[1 + i];
        QuadImage(spell, q, image);
        ++r[PARTICLE_AGE];
        r[9] += r[10];
        if (r[9] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void UpdateSparks(CSpell& spell, int first, int end) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace trailspark;
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kSize]), turn = Tenths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, 255);
        // The halo ignores the spark's rotation and the two cores share it. A size of 400 gives
        // scales of 0.2, 0.5 and 0.4.
        spell.system->DrawRotatedImage(x, y, size / 2000, 0, spell.Image(1), 1, 0, 1);
        spell.system->DrawRotatedImage(x, y, size / 800, turn, spell.Image(2), 1, 0, 1);
        spell.system->DrawRotatedImage(x, y, size / 1000, turn, spell.Image(3), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        driftingsparks::Drift(r, false, 3, angles::kTenthDegree);
    });
}

void SpawnRays(CSpell& spell, int64_t x, int64_t y, int first, int end, int groups, int perGroup, const RayGroup& g,
               int64_t lengthRand) {
    using namespace ray;
    for (int n = 0; n < groups; ++n) {
        // Drawn once per group, so its rays share a rough distance, length and direction and read
        // as one bundle.
        const int64_t s0 = SpellRand(g.distanceRand) + g.distanceBase, l0 = SpellRand(lengthRand) + g.lengthBase,
                      g0 = SpellRand(3599);
        for (int i = 0; i < perGroup; ++i) {
            SpellInt* r = spell.SpawnRecord(first, end);
            // A full range drops this ray and its random draws, while the group's three draws are
            // already made.
            if (!r) continue;
            r[PARTICLE_X] = x;
            r[PARTICLE_Y] = y;
            // Distances are drawn in pixels and stored in 1/100 pixel: a base of 130 with a draw
            // of 14 gives 134 * 100 = 13400.
            r[kDistance] = (s0 + SpellRand(20) - 10) * 100;
            r[kLength] = l0 + SpellRand(2 * g.lengthSpread) - g.lengthSpread;
            r[kWidth] = SpellRand(g.widthRand) + g.widthBase;
            r[kAngle] = g0 + SpellRand(60) - 30;
            r[kDivisor] = g.divisorBase + g.divisorSign * SpellRand(g.divisorRand);
            r[kAlpha] = SpellRand(300) + 300;
            r[kSpeed] = SpellRand(g.speedRand) + g.speedBase;
            r[kLengthFactor] = SpellRand(g.factorRand) + g.factorBase;
        }
    }
}

void SpawnFans(CSpell& spell, const SpellInt* w, int frame, const Fans& f) {
    constexpr RayGroup kShort{.distanceBase = 120,
                              .distanceRand = 40,
                              .lengthBase = 16,
                              .lengthSpread = 12,
                              .widthBase = 5,
                              .widthRand = 120,
                              .divisorBase = 106,
                              .divisorRand = 10,
                              .divisorSign = 1,
                              .speedBase = 1200,
                              .speedRand = 1200,
                              .factorBase = 76,
                              .factorRand = 12};
    // Later frames and longer wedges allow longer rays: factor 600 at frame 20 gives a random
    // range of 6 + 10 = 16 for short rays and 10 + 10 = 20 for long ones.
    const int64_t lf = w[wedge::kLengthFactor], half = frame / 2;
    const int64_t x = w[wedge::kCentreX], y = w[wedge::kCentreY];
    SpawnRays(spell, x, y, f.shortFirst, f.shortEnd, f.shortGroups, f.shortPerGroup, kShort, lf / 100 + half);
    SpawnRays(spell, x, y, f.longFirst, f.longEnd, f.longGroups, f.longPerGroup, kLongRays, lf / 60 + half);
}

void DrawRay(CSpell& spell, const SpellInt* r, double sx, double sy, int image) {
    const double a = Tenths(r[ray::kAngle]);
    DrawRotatedXY(spell, SpellPixels(r[PARTICLE_X] + PolarX(r[ray::kDistance], a)),
                  SpellPixels(r[PARTICLE_Y] + PolarY(r[ray::kDistance], a)), sx, sy, a, image);
}

void UpdateShortRays(CSpell& spell, int first, int end, int shadow, int image, int alphaDivisor, int alphaStep) {
    using namespace ray;
    // The shadows get a pass of their own so that none covers a bright ray. This pass changes
    // nothing, so both passes show the same state; dividing by 92 instead of 100 makes each shadow
    // about 9 percent larger.
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](const SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kAlpha] / 4);
        DrawRay(spell, r, static_cast<double>(r[kLength]) / 92, static_cast<double>(r[kWidth]) / 92, shadow);
    });
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha] / alphaDivisor);
        DrawRay(spell, r, static_cast<double>(r[kLength]) / 100, static_cast<double>(r[kWidth]) / 100, image);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 10) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        r[kDistance] += r[kSpeed];
        // Here kDivisor really divides, so values above 100 slow and thin the ray: at 110, a speed
        // of 2200 drops to 2000.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kDivisor]);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
        r[kWidth] = ScaleDiv(r[kWidth], 100, r[kDivisor]);
        r[kAlpha] -= alphaStep;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void UpdateLongRays(CSpell& spell, int first, int end, int image) {
    using namespace ray;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRay(spell, r, static_cast<double>(r[kLength]) / 100, static_cast<double>(r[kWidth]) / 1000, image);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        r[kDistance] += r[kSpeed];
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
        // For long rays kDivisor is a percentage to multiply by, the reverse of the short rays, so
        // the two RayGroup settings can't be swapped. At 70, a width of 1000 becomes 700 - 15 =
        // 685; the fixed 15 brings thin rays to 0, which frees them before age 20.
        r[kWidth] = int64_t{ScaleDiv(r[kWidth], r[kDivisor], 100)} - 15;
        if (r[kWidth] <= 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 30;
    });
}

} // namespace enemyskill1950wedge
