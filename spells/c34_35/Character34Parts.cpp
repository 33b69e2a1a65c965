// The records and layers character 34's animations share (see the header).
#include "spells/c34_35/Character34Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character34 {

// Takes one record from the look's range and fills it for UpdateWaves; when none is free the
// ellipse is dropped without notice.
void SpawnWave(CSpell& s, const WaveLook& look, int64_t x, int64_t y, bool formQ) {
    using namespace wave;
    SpellInt* r = s.SpawnRecord(look.first, look.end);
    if (!r) return;
    // The numbers are drawn in the order of the record's fields; form Q derives its y size and factor from x.
    const bool orbit = look.markBase >= 0;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kAngle] = SpellRand(35999);
    r[kAngleStep] = SpellRandSigned(600) + 100;
    // Factors are percentages applied every frame, so 103 turns a step of 600 into 618, and the
    // turning speeds up in whichever direction it began.
    r[kAngleStepFactor] = formQ ? 103 + SpellRand(2) : 103 + SpellRand(4);
    if (orbit) r[kRadius] = formQ ? 10000 + SpellRand(30000) : 20000 + SpellRand(30000);
    if (orbit) r[kRadiusFactor] = 101 + SpellRand(4);
    r[kXSize] = 200 + SpellRand(800);
    r[kXSizeFactor] = SpellRandSigned(5) + 100;
    // Form Q is a flat ellipse a third as high as wide, and sharing the x factor keeps that shape
    // as it grows or shrinks; form P lets the axes drift apart.
    r[kYSize] = formQ ? r[kXSize] / 3 : int64_t{200 + SpellRand(800)};
    r[kYSizeFactor] = formQ ? r[kXSizeFactor].Get() : int64_t{SpellRandSigned(5) + 100};
    r[kAlpha] = 0;
    r[kAlphaStep] =
        formQ ? look.alphaStepQ[0] + SpellRand(look.alphaStepQ[1]) : look.alphaStepP[0] + SpellRand(look.alphaStepP[1]);
    r[kFading] = 0;
    // The peak lies above 255, so alpha spends several frames beyond full strength around the
    // turning point.
    r[kPeak] = 300;
    if (!orbit) return;
    r[kMarkImage] = look.markBase + SpellRand(3);
    r[kMarkRotation] = SpellRand(35999);
    r[kMarkRotationStep] = SpellRandSigned(1200);
}

// Draws each ellipse as it stands, then advances it, then sheds sparks. The orbit point is worked
// out before the advance, so sparks start where the mark was drawn.
void UpdateWaves(CSpell& s, const WaveLook& look) {
    using namespace wave;
    CGameSystem& sys = *s.system;
    const bool orbit = look.markBase >= 0;
    s.ForEachLive(look.first, look.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Hundredths(r[kAngle]);
        const int64_t mx = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        const int64_t my = r[PARTICLE_Y] + PolarY(r[kRadius], angle);
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double xs = static_cast<double>(r[kXSize]), ys = static_cast<double>(r[kYSize]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // For one size the inner image comes out slightly larger than the outer: 960 gives 1.0
        // here and 0.96 below.
        sys.DrawTransformedImage(x, y, xs / 960, ys / 960, angle, s.Image(look.inner));
        sys.DrawTransformedImage(x, y, xs / 1000, ys / 1000, angle, s.Image(look.outer));
        // The mark uses the x size on both axes so it is not squashed with the ellipse, and is
        // drawn twice for added brightness.
        if (orbit)
            for (int i = 0; i < 2; ++i)
                sys.DrawTransformedImage(SpellPixels(mx), SpellPixels(my), xs / 3000, xs / 3000,
                                         Hundredths(r[kMarkRotation]), s.Image(static_cast<int>(r[kMarkImage])));
        ++r[PARTICLE_AGE];
        r[kAngle] += r[kAngleStep];
        r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
        if (orbit) r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
        r[kXSize] = ScaleDiv(r[kXSize], r[kXSizeFactor], 100);
        r[kYSize] = ScaleDiv(r[kYSize], r[kYSizeFactor], 100);
        // With a step of 30 alpha reaches 300 on the 10th update, turns, is back at 0 on the 20th
        // and goes negative on the 21st, which frees the record.
        if (r[kFading] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        if (r[kAlpha] < 0) {
            r[PARTICLE_AGE] = 0;
        } else if (r[kFading] == 0 && r[kAlpha] >= r[kPeak]) {
            r[kFading] = 1;
        }
        if (orbit) r[kMarkRotation] += r[kMarkRotationStep];
        // An ellipse freed just above must not shed any more.
        if (r[PARTICLE_AGE] < 1) return;
        // Sparks go to records 200 to 999 whatever the look says, so a look that sheds must keep
        // its own range below 200.
        for (int i = 0; i < look.sparks; ++i) {
            SpellInt* p = s.SpawnRecord(200, 1000);
            if (!p) break;
            // The glow layout, named in full: kAlpha and kAlphaStep alone are the wave's own fields here.
            p[PARTICLE_X] = mx + SpellRandSigned(3200);
            p[PARTICLE_Y] = my + SpellRandSigned(3200);
            p[glow::kSpeed] = SpellRand(2 * r[kAngleStep]);
            p[glow::kSpeedDivisor] = 120 + SpellRand(15);
            p[glow::kDirection] = SpellRandSigned(3599);
            p[glow::kRotation] = SpellRand(3599);
            // Older ellipses shed larger sparks: at age 10 the limit is 20 * 10 + 480 = 680.
            p[glow::kScale] = SpellRand(20 * r[PARTICLE_AGE] + 480);
            p[glow::kRotationStep] = 10 + SpellRand(30);
            p[glow::kScaleDivisor] = 108 + SpellRand(10);
            p[glow::kDirectionStep] = SpellRandSigned(36);
            p[glow::kAlpha] = r[kAlpha];
            // The step is added, so sparks brighten as they age and it is their shrinking that
            // ends them.
            p[glow::kAlphaStep] = 15;
        }
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Expects records written by UpdateWaves, with angles in tenths of a degree. Each spark is drawn,
// moved, slowed and shrunk.
void UpdateWaveSparks(CSpell& s, int lastDivisor) {
    using namespace glow;
    using motesorbs::FreeBelow;
    using motesorbs::Move;
    s.ForEachLive(200, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kScale]), rot = Tenths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 3000, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 800, rot, 2);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / lastDivisor, rot, 3);
        ++r[PARTICLE_AGE];
        Move(r, r[kSpeed], Tenths(r[kDirection]), 1);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        // The flat 3 makes small scales run out too: with divisor 108, 480 becomes 444 and then
        // 441.
        r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - 3;
        const bool small = FreeBelow(r, r[kScale], 10);
        r[kRotation] += r[kRotationStep];
        r[kAlpha] += r[kAlphaStep];
        // Skipped when the scale test has already freed the record.
        if (!small) FreeBelow(r, r[kAlpha], 0);
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Only spawns: the caller has to update both the look's own range and records 8000 to 9999 every
// frame. The position is clamped to int for the burst, while the glows get it in full.
void SpawnBurstWithGlows(CSpell& s, const BurstLook& look, int64_t x, int64_t y) {
    s.SpawnBurst(look.first, look.end, SaturateInt(x), SaturateInt(y), look.radius, look.length, look.speed, 12, 6, 4,
                 3, 300, -30, 500, -30, look.image);
    for (int i = 0; i < 20; ++i)
        glowlooks::SpawnBurstMote(s, 8000, 10000, x, y, look.glowImage, 255, 0);
}

} // namespace character34
