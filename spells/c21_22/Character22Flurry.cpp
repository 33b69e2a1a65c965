// Character 22's slash flurry: impact points that each launch one slash across themselves.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character22 {

namespace character22flurry {

namespace impact {
// An impact only stores these three values: they are written by SpawnImpact and read once, at age
// 1, when UpdateImpact hands them to the slash. Changing them later in an impact's life has no
// effect.
constexpr int kAngle = 3;
constexpr int kSpeed = 4;
constexpr int kWidth = 5;
} // namespace impact

// The stroke's core line is drawn three times as large as a card's slash.
constexpr int kStrokeLineDivisor = 330;

void ImpactSparks(CSpell& s, const Flurry& f, int64_t x, int64_t y, int count, bool large) {
    const slashstroke::Range& g = f.strokes.glows;
    for (int i = 0; i < count; ++i)
        SpawnGlow(s, g.first, g.end,
                  GlowSpawn{.x = x + SpellRandSigned(2000),
                            .y = y + SpellRandSigned(2000),
                            .speed = large ? SpellRand(20000) + 500 : SpellRand(4500) + 500,
                            .speedDivisor = SpellRand(15) + (large ? 120 : 115),
                            .direction = SpellRand(35999),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = SpellRand(400) + 100,
                            .scale = large ? SpellRand(7500) + 500 : SpellRand(1500) + 100,
                            .scaleDivisor = large ? SpellRand(10) + 112 : SpellRand(8) + 110,
                            .alpha = 255,
                            .alphaStep = 0,
                            .image = f.strokes.glowImage});
}

// Runs one impact on a timeline read from its age: flash and slash first, then smoke, bursts and
// sparks from age 4. Only the drawing depends on s.system; the spawning goes on without it.
void UpdateImpact(CSpell& s, const Flurry& f, SpellInt* r) {
    const int64_t age = r[PARTICLE_AGE];
    const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
    if (s.system && age >= 1 && age <= 5) {
        const int px = SpellPixels(x), py = SpellPixels(y);
        SpellBlend(plat::kBlendAdd, 50 * age);
        s.system->DrawRotatedImage(px, py, 1.0, 0, s.Image(f.flashImage), 1, 0, 1);
        s.system->DrawRotatedImage(px, py, 0.5, 0, s.Image(f.flashImage), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 30 * age);
        // The ring closes in while it brightens: its scale is 4.8 at age 1, 1.2 at age 4 and 0 at
        // age 5, as its alpha climbs from 30 to 150.
        s.system->DrawRotatedImage(px, py, 6 - 1.2 * static_cast<double>(age), 0, s.Image(f.ringImage), 1, 0, 1);
    }
    // The test is for equality so that an impact launches a single slash. UpdateFlurry updates the
    // slashes after the impacts, so the new one is handled in the same frame.
    if (age == 1)
        slashstroke::LaunchSlash(s, f.strokes,
                                 {x, y, r[impact::kAngle].Get(), r[impact::kSpeed].Get(), r[impact::kWidth].Get(),
                                  f.strokeImageBase, kStrokeLineDivisor});
    // Unlike the px and py of the drawing block, these are still hundredths of a pixel, only
    // clamped to the int range that the smoke and burst calls take.
    const int px = SaturateInt(x), py = SaturateInt(y);
    if (age == 4)
        for (int i = 0; i < 24; ++i)
            s.SpawnSmokeParticle(f.strokes.smoke.first, f.strokes.smoke.end, px, py, f.smokeSize, 104, 80, 8, 400, -32,
                                 f.smokeImage, 0);
    if (age >= 4 && age <= f.burstLastAge)
        s.SpawnBurst(f.strokes.bursts.first, f.strokes.bursts.end, px, py, f.burstRadius, f.burstLength, f.burstSpeed,
                     15, 9, 6, 4, 420, -25, 560, -25, f.burstImage);
    // Ages 4 and 5 get both sizes, so an impact gives 4 * sparks + 2 * largeSparks in all: with 10
    // and 3 that is 46 glows to allow for in the glow range.
    if (age >= 4 && age <= 7) ImpactSparks(s, f, x, y, f.sparks, false);
    if (age >= 4 && age <= 5) ImpactSparks(s, f, x, y, f.largeSparks, true);
    // Never freed during the spell: past age 5 it draws nothing.
    ++r[PARTICLE_AGE];
}

} // namespace character22flurry

// Since impacts keep their slots, the range must hold as many as the spell spawns in total, not
// just those visible together. A spawn beyond that is dropped silently.
void SpawnImpact(CSpell& spell, const Flurry& f, int64_t x, int64_t y, int strokeWidth) {
    SpellInt* r = spell.SpawnRecord(f.impactFirst, f.impactEnd);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[character22flurry::impact::kAngle] = SpellRand(35999);
    r[character22flurry::impact::kSpeed] = 48000;
    r[character22flurry::impact::kWidth] = strokeWidth;
}

void UpdateFlurry(CSpell& spell, const Flurry& f) {
    spell.ForEachLive(f.impactFirst, f.impactEnd, SPELL_PARTICLE_INTS,
                      [&](SpellInt* r) { character22flurry::UpdateImpact(spell, f, r); });
    // Impacts of age 1 to 5 leave the additive mode switched on; it is reset here before the
    // slashes and trails are drawn.
    BlendNone();
    slashstroke::UpdateSlashes(spell, f.strokes);
    slashstroke::UpdateTrails(spell, f.strokes);
}

} // namespace character22
