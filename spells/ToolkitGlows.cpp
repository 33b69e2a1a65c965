// The toolkit's glows: an image with a halo that flies, slows, spins and shrinks.
#include "spells/CSpell.h"
#include "spells/ToolkitRecords.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

// Fills glow records and, on each update, draws a glow as a halo under two body images before
// moving, slowing, turning and shrinking it. Spawning returns the record's index, or -1 when none
// was obtained, and that index can drive a single glow while the range updates drive a whole band.
// Both routes share the same drawing and advancing step, so a record should go through one of them
// once per frame, or it ages twice.
int CSpell::SpawnParticle(int first, int end, int x, int y, int speed, int speedDivisor, int direction,
                          int directionStep, int rotation, int rotationStep, int scale, int scaleDivisor, int alpha,
                          int alphaStep, int image) {
    int index = -1;
    SpellInt* p = SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
    if (!p) return -1;
    p[PARTICLE_X] = x;
    p[PARTICLE_Y] = y;
    p[glow::kSpeed] = speed;
    p[glow::kSpeedDivisor] = speedDivisor;
    p[glow::kDirection] = direction;
    p[glow::kRotation] = rotation;
    p[glow::kScale] = scale;
    p[glow::kRotationStep] = rotationStep;
    p[glow::kScaleDivisor] = scaleDivisor;
    p[glow::kDirectionStep] = directionStep;
    p[glow::kAlpha] = alpha;
    p[glow::kAlphaStep] = alphaStep;
    p[glow::kImage] = image;
    return index;
}

// Turns two percentages, capped at 100, into divisors. Scale 50 gives 2000, so a glow of scale
// 1000 gets a halo at 0.5 beside a body at 1.0. A divisor of 0 stands for no halo and is tested
// before dividing.
CSpell::GlowHalo CSpell::GlowHaloOf(int haloAlpha, int haloScale) {
    const int a = std::min(100, haloAlpha);
    const int s = std::min(100, haloScale);
    // The halo's share of the alpha is alpha / trunc(100 / a): full from 51 on, half from 34, a third from 26, ...
    return {.alphaDivisor = a > 0 ? static_cast<int>(100.0 / a) : 0,
            .scaleDivisor = s == 0 ? 0.0 : (100.0 / s) * 1000.0};
}

void CSpell::DrawAndAdvanceGlow(SpellInt* p, const GlowHalo& halo, int blendMode, bool rotateHalo) {
    using namespace glow;
    const int64_t alpha = p[kAlpha], scale = p[kScale], image = p[kImage];
    const int haloParam = halo.alphaDivisor > 0 ? SaturateInt(alpha / halo.alphaDivisor) : 0;
    const double haloScaleValue = halo.scaleDivisor == 0.0 ? 0.0 : static_cast<double>(scale) / halo.scaleDivisor;
    const int x = toolkit::Pixels(p[PARTICLE_X]), y = toolkit::Pixels(p[PARTICLE_Y]);
    const double angle = Hundredths(p[kRotation]);

    if (system) {
        // The halo goes first so that both body images land on top of it.
        plat::SetDrawBlendMode(blendMode, haloParam);
        system->DrawRotatedImage(x, y, haloScaleValue, rotateHalo ? angle : 0.0, Image(image), 1, 0, 1);
        plat::SetDrawBlendMode(blendMode, SaturateInt(alpha));
        system->DrawRotatedImage(x, y, static_cast<double>(scale) / 1000.0, angle, Image(image + 1), 1, 0, 1);
        system->DrawRotatedImage(x, y, static_cast<double>(scale) / 1000.0, angle, Image(image + 2), 1, 0, 1);
    }

    ++p[PARTICLE_AGE];
    // The move uses this step's speed and direction; both change only afterwards.
    toolkit::Move(p, p[kSpeed], p[kDirection]);
    p[kSpeed] = ScaleDiv(p[kSpeed], 100, p[kSpeedDivisor]);
    p[kDirection] += p[kDirectionStep];
    p[kRotation] += p[kRotationStep];
    // The extra 2 makes a glow shrink even with a divisor of 100. With 125, scale 1000 becomes 800
    // - 2 = 798.
    p[kScale] = ScaleDiv(p[kScale], 100, p[kScaleDivisor]) - int64_t{2};
    if (p[kScale] < 10) p[PARTICLE_AGE] = 0;
    p[kAlpha] += p[kAlphaStep];
    // Alpha 0 still survives: from 20 with step -10, the glow is drawn at 20, 10 and 0, then ends.
    if (p[kAlpha] < 0) p[PARTICLE_AGE] = 0;
}

void CSpell::UpdateGlows(int first, int end, int haloAlpha, int haloScale, bool alphaBlend) {
    const toolkit::Range r = toolkit::Clamp(first, end);
    const int mode = alphaBlend ? plat::kBlendAlpha : plat::kBlendAdd;
    const GlowHalo halo = GlowHaloOf(haloAlpha, haloScale);
    // As toolkit::PrefetchAngle, for the heading each glow moves along.
    constexpr int kAhead = toolkit::kAheadRecords * SPELL_PARTICLE_INTS;
    const SpellInt* const stop =
        particles.Allocated() ? particles.WalkData() + static_cast<ptrdiff_t>(r.end) * SPELL_PARTICLE_INTS : nullptr;
    ForEachLive(r.first, r.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        // The test keeps the read ahead inside the range, so the last kAheadRecords records
        // prefetch nothing.
        if (stop - p > kAhead) angles::PrefetchTurnOfHundredths(p[kAhead + glow::kDirection]);
        // Additive halos turn with the body; alpha-blended ones stay upright.
        DrawAndAdvanceGlow(p, halo, mode, !alphaBlend);
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CSpell::UpdateGlowParticles(int first, int end, int haloAlpha, int haloScale) {
    UpdateGlows(first, end, haloAlpha, haloScale, false);
}

void CSpell::UpdateGlowParticlesAlpha(int first, int end, int haloAlpha, int haloScale) {
    UpdateGlows(first, end, haloAlpha, haloScale, true);
}

int CSpell::UpdateGlowParticle(int index, int haloAlpha, int haloScale) {
    // The bounds are tested before the index reaches Peek. The result is 0 even on the step that
    // ends the glow; the next call then returns -1.
    if (index < 0 || index >= SPELL_PARTICLE_COUNT || particles.Peek(index * SPELL_PARTICLE_INTS) <= 0) return -1;
    DrawAndAdvanceGlow(particles.Record(index), GlowHaloOf(haloAlpha, haloScale), plat::kBlendAdd, false);
    return 0;
}
