// The ray and orb passes of the shared light records (see the header).
#include "spells/effects/strikes/BoltRecords.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace boltrecords {

// Each ray is drawn from its stored values before they are stepped, so the values it was spawned
// with appear on its first draw.
void UpdateRays(CSpell& spell, int first, int end, int image) {
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace ray;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        const double sx = static_cast<double>(r[kWidthScale]) / 1000;
        // The height follows the width, so a ray keeps its proportions while it widens: a width
        // scale of 2000 with 25 percent draws at 2.0 by 0.5.
        const double sy = sx * static_cast<double>(r[kHeightPercent]) / 100;
        // With kRayImageFromStep one field does two jobs: a step of 12 draws slot 12 and also
        // widens the ray by 0.012 a frame.
        const int slot = image == kRayImageFromStep ? SaturateInt(r[kWidthScaleStep]) : image;
        sys.DrawRotatedImageXY(SpellPixels(r[kX]), SpellPixels(r[kY]), sx, sy, Hundredths(r[kAngle]), spell.Image(slot),
                               1);
        r[PARTICLE_AGE] += 1;
        r[kAngle] += r[kAngleStep];
        r[kWidthScale] += r[kWidthScaleStep];
        // The alpha step is a magnitude used in both directions. From alpha 0 with step 30 and
        // peak 100 the draws run 0, 30, 60, 90, 120, 90, 60, 30, 0.
        if (r[kFading] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        // The flag latches: once set, the alpha dropping back below the peak does not start a new
        // rise. The test is >= because the steps may jump over the peak.
        if (r[kAlpha] >= r[kPeakAlpha]) r[kFading] = 1;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

int64_t OrbX(const SpellInt* r) {
    return r[orb::kBaseX] + PolarX(r[orb::kDistance], Hundredths(r[orb::kDirection]));
}
int64_t OrbY(const SpellInt* r) {
    return r[orb::kBaseY] + PolarY(r[orb::kDistance], Hundredths(r[orb::kDirection]));
}

// The percent acts before the step: distance 1000 at 90 percent with step -50 becomes 900, then
// 850. A step may carry the distance below 0, putting the orb on the far side of its base point;
// from then on the percent alone acts on it.
void AdvanceOrb(SpellInt* r, int fadeAge, int fade) {
    using namespace orb;
    r[PARTICLE_AGE] += 1;
    r[kDistance] = ScaleDiv(r[kDistance], r[kDistancePercent], 100);
    if (r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
    r[kDirection] += r[kDirectionStep];
    r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
    r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYPercent], 100);
    // The age was raised above, so with fadeAge 10 the first fall comes in the call that makes the
    // age 10.
    if (r[PARTICLE_AGE] >= fadeAge) r[kAlpha] -= fade;
}

Wedge BoltWedge(const SpellInt* r, int64_t imageWidth) {
    using namespace bolt;
    const int64_t nearEnd = r[kDistance];
    // An image 400 pixels wide at length 500 gives 400 x 100 x 500 / 1000 = 20000, which is 200
    // pixels. Saturating arithmetic keeps a huge length from wrapping to a negative end.
    const int64_t farEnd = AddSaturate64(nearEnd, MulMulDivSaturate64(imageWidth, 100, r[kLength], 1000));
    // The stored direction points from the aim point to the anchor, so half a turn is added to
    // look back from the anchor. Direction 9000 with half width 500 gives sides at 26500 and
    // 27500.
    const double a1 = Hundredths(r[kDirection] + 18000 - r[kHalfWidth]);
    const double a2 = Hundredths(r[kDirection] + 18000 + r[kHalfWidth]);
    const int64_t ax = r[kAnchorX], ay = r[kAnchorY];
    Wedge w{};
    // Radii and sides pair up by index and walk round the outline; another order would cross the
    // quadrilateral over itself.
    const int64_t radii[4] = {nearEnd, farEnd, farEnd, nearEnd};
    const double sides[4] = {a1, a1, a2, a2};
    for (int i = 0; i < 4; ++i) {
        w.x[i] = ax + PolarX(radii[i], sides[i]);
        w.y[i] = ay + PolarY(radii[i], sides[i]);
    }
    return w;
}

namespace bolt_draw {

void Quad(CSpell& spell, const Wedge& w, int image) {
    spell.system->DrawQuadImage(SpellPixels(w.x[0]), SpellPixels(w.y[0]), SpellPixels(w.x[1]), SpellPixels(w.y[1]),
                                SpellPixels(w.x[2]), SpellPixels(w.y[2]), SpellPixels(w.x[3]), SpellPixels(w.y[3]),
                                spell.Image(image), 1, 1);
}

} // namespace bolt_draw

void DrawWedge(CSpell& spell, const Wedge& w, int image) {
    BlendAdd(255);
    bolt_draw::Quad(spell, w, image);
    BlendAlpha(255);
    // Brightness applies to later draws too, so it has to be put back after the second pass.
    plat::SetDrawBright(100, 100, 100);
    bolt_draw::Quad(spell, w, image);
    plat::SetDrawBright(255, 255, 255);
    BlendNone();
}

void AdvanceBolt(SpellInt* r) {
    using namespace bolt;
    r[PARTICLE_AGE] += 1;
    r[kDirection] += r[kDirectionStep];
    r[kDistance] = ScaleDiv(r[kDistance], r[kDecayPercent], 100);
    r[kLength] = ScaleDiv(r[kLength], r[kDecayPercent], 100);
    r[kLife] += r[kLifeStep];
    // Tested after the decay: distance 1000 at 90 percent with radius 850 is not passing at 900
    // but is at 810.
    const bool passing = r[kDistance] < r[kRadius];
    if (passing) r[kPassCountdown] -= 100;
    // Both must be strictly below 0, so a bolt whose life has run out stays until it has passed. A
    // countdown of 200 needs three passing frames: 100, 0, -100.
    if (r[kLife] < 0 && r[kPassCountdown] < 0) r[PARTICLE_AGE] = 0;
    if (passing) r[kPassFrames] += 1;
}

// The corners are copied, so the afterimage stays put while the bolt moves on. When the range is
// full, no afterimage is made.
void SpawnBoltTrail(CSpell& spell, int first, int end, const Wedge& w) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    for (int i = 0; i < 4; ++i) {
        // Corners are interleaved x, y: corner 2 lands in fields 5 and 6. UpdateBoltTrails reads
        // them back with the same formula.
        r[bolttrail::kCorners + 2 * i] = w.x[i];
        r[bolttrail::kCorners + 2 * i + 1] = w.y[i];
    }
    // These two values give 13 draws, from alpha 150 down to 6; the next step reaches -6 and frees
    // the record.
    r[bolttrail::kAlpha] = 150;
    r[bolttrail::kAlphaStep] = -12;
}

void UpdateBoltTrails(CSpell& spell, int first, int end, int image) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace bolttrail;
        SpellBlend(plat::kBlendAdd, 2 * r[kAlpha]);
        Wedge w{};
        for (int i = 0; i < 4; ++i) {
            w.x[i] = r[kCorners + 2 * i];
            w.y[i] = r[kCorners + 2 * i + 1];
        }
        bolt_draw::Quad(spell, w, image);
        r[PARTICLE_AGE] += 1;
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace boltrecords
