// The falling press record (see the header).
#include "spells/effects/falling/FallingPress.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace fallingpress {

// Keeps falling columns of light as integer records: one call lays a record down, and a later pass
// each frame draws it, sheds its sparks and then ages it. The landing point stays fixed while the
// offset changes, so the drawn point is worked out anew from offset and angle. Spawning gives null
// when no record was found, so callers check before changing fields. The percent factors start at
// 100, which changes nothing until a caller sets another.
SpellInt* Spawn(CSpell& spell, int first, int end, int64_t x, int64_t y, int offset, int step, int scale, int* index) {
    using namespace press;
    SpellInt* r = spell.SpawnRecord(first, end, SPELL_PARTICLE_INTS, index);
    if (!r) return nullptr;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kOffset] = offset;
    r[kOffsetFactor] = 100;
    r[kOffsetStep] = step;
    r[kAngle] = -9000;
    r[kAngleStep] = 0;
    r[kScaleX] = scale;
    r[kScaleXFactor] = 100;
    r[kScaleY] = scale;
    r[kScaleYFactor] = 100;
    r[kAlpha] = 255;
    return r;
}

void Advance(SpellInt* r, int fadeAge, int fadeStep) {
    using namespace press;
    ++r[PARTICLE_AGE];
    r[kOffset] = ScaleDiv(r[kOffset], r[kOffsetFactor], 100);
    // The step is added, so a press that falls needs a negative one. At factor 100, an offset of
    // 1000 with step -300 goes 700, 400, 100, -200 and then rests there, less than one step past
    // the landing point.
    if (r[kOffset] > 0) r[kOffset] += r[kOffsetStep];
    r[kAngle] += r[kAngleStep];
    r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
    r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
    // The age was raised first, so fadeAge itself already fades. From 255 with fadeAge 24 and
    // fadeStep 20, the alpha is 235 at age 24 and -5 at age 36.
    if (r[PARTICLE_AGE] >= fadeAge) r[kAlpha] -= fadeStep;
}

void ShedSparks(CSpell& spell, int glowFirst, int glowEnd, int64_t x, int64_t y, int64_t age) {
    if (age < 30)
        for (int i = 0; i < 8; ++i)
            SpawnGlow(spell, glowFirst, glowEnd,
                      {.x = x + SpellRandSigned(16000),
                       .y = y - SpellRand(32000),
                       .speed = 100 + SpellRand(10000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SpellRandSigned(500) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(4000),
                       .scaleDivisor = 110 + SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = 0,
                       .image = 10});
    // At these ages the loop above runs too, giving 23 sparks a frame. The direction spans -180 to
    // 0 degrees, the whole upper half, where the first loop keeps within 5 degrees of straight up.
    if (age >= 22 && age <= 28)
        for (int i = 0; i < 15; ++i)
            SpawnGlow(spell, glowFirst, glowEnd,
                      {.x = x + SpellRandSigned(4000),
                       .y = y + SpellRandSigned(2000),
                       .speed = 100 + SpellRand(12000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SpellRandSigned(9000) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(8800),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 10});
}

void UpdateColumns(CSpell& spell, int first, int end, const Column& column) {
    using namespace press;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Hundredths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kOffset], angle);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kOffset], angle);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Three additive passes brighten the column beyond what one pass at full alpha gives.
        // Dividing by 500 draws a scale of 1000 at twice the image size.
        for (int i = 0; i < 3; ++i)
            sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 500,
                                   static_cast<double>(r[kScaleY]) / 500, angle, spell.Image(0), 1);
        const int64_t age = r[PARTICLE_AGE];
        sys.BeginScreenBlend();
        // The halo parameter climbs to 190 at age 19, is 100 at age 20 and reaches 0 at age 30.
        SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 300 - 10 * age);
        for (int i = 0; i < column.halos; ++i)
            sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]) + column.haloDx, SpellPixels(r[PARTICLE_Y]) - 1200,
                                 static_cast<double>(r[kScaleX]) / 50, 0, spell.Image(1), 1, 0, 1);
        sys.EndScreenBlend();
        // Sparks use the point and age just drawn, so this stays ahead of Advance, which changes
        // both.
        ShedSparks(spell, column.glowFirst, column.glowEnd, px, py, age);
        Advance(r, 24, 20);
    });
}

} // namespace fallingpress
