// The toolkit's smoke: tilted puffs that grow or shrink as they fade.
#include "spells/CSpell.h"
#include "spells/ToolkitRecords.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

// Keeps puffs as records in the spell's particle area: the spawner fills one record in [first,
// end), and each update draws the live ones and then advances them. An age above 0 marks a record
// live, and only falling alpha ends it here.
void CSpell::SpawnSmokeParticle(int first, int end, int x, int y, int size, int widthFactor, int heightFactor,
                                int doubleChance, int alpha, int alphaStep, int image, int alphaBlend) {
    using namespace smoke;
    using toolkit::Rand;
    SpellInt* p = SpawnRecord(first, end);
    if (!p) return;
    const int64_t s = size;
    p[PARTICLE_X] = x;
    p[PARTICLE_Y] = y;
    // Draws include both ends, so size 100 gives a width of 100..1100 and a height of 500..2500;
    // 1000 is drawn at scale 1.
    p[kWidth] = s + Rand(10 * s);
    p[kWidthFactor] = widthFactor;
    p[kHeight] = 5 * s + Rand(20 * s);
    p[kHeightFactor] = heightFactor;
    p[kAngle] = Rand(120) - 45;
    p[kAlpha] = int64_t{alpha} + Rand(alpha / 4);
    p[kAlphaStep] = alphaStep;
    p[kImage] = image;
    p[kAlphaBlend] = alphaBlend;
    // One puff in doubleChance + 1 is doubled; 0 doubles every puff.
    if (plat::Rand(doubleChance) == 0) {
        p[kWidth] *= 2;
        p[kHeight] *= 2;
    }
}

void CSpell::UpdateSmokeParticles(int first, int end) {
    using namespace smoke;
    const toolkit::Range r = toolkit::Clamp(first, end);
    if (particles.Allocated()) {
        for (int i = r.first; i < particles.LiveEnd(r.end, SPELL_PARTICLE_INTS); ++i) {
            SpellInt* p = particles.WalkData() + static_cast<ptrdiff_t>(i) * SPELL_PARTICLE_INTS;
            if (p[PARTICLE_AGE] <= 0) continue;
            particles.Expose(i * SPELL_PARTICLE_INTS);
            if (system) {
                plat::SetDrawBlendMode(p[kAlphaBlend] == 0 ? plat::kBlendAdd : plat::kBlendAlpha, p[kAlpha].Get());
                system->DrawRotatedImageXY(toolkit::Pixels(p[PARTICLE_X]), toolkit::Pixels(p[PARTICLE_Y]),
                                           static_cast<double>(p[kWidth]) / 1000.0,
                                           static_cast<double>(p[kHeight]) / 1000.0, Degrees(p[kAngle]),
                                           Image(p[kImage]), 1);
            }
            ++p[PARTICLE_AGE];
            p[kWidth] = ScaleDiv(p[kWidth], p[kWidthFactor], 100);
            // The 25 comes off after scaling: at factor 102 a height of 1000 becomes 1020, then
            // 995.
            p[kHeight] = ScaleDiv(p[kHeight], p[kHeightFactor], 100) - int64_t{25};
            p[kAlpha] += p[kAlphaStep];
            // Alpha 0 still gets a draw; the record is freed only below it, so a puff ends only
            // with a negative alphaStep.
            if (p[kAlpha] < 0) p[PARTICLE_AGE] = 0;
        }
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
