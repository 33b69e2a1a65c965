// Ring waves: rings spinning faster every frame while they fade in to their peak and out again.
#include "spells/effects/rings/RingWaves.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace ringwave {

namespace {

// Everything of a new ring but its point.
void FillRing(SpellInt* r, Shape shape, int widthRange, int widthBase) {
    const bool wide = shape == Shape::Wide;
    r[kAngle] = SpellRand(35999);
    r[kSpin] = SpellRandSigned(600) + 100;
    // The growth is applied to the spin again each frame: at 105 percent it is about 1.6 times as
    // fast after ten frames. Scaling keeps the sign, so rings turning either way speed up.
    r[kSpinGrowth] = SpellRand(wide ? 4 : 2) + 103;
    r[kWidth] = SpellRand(widthRange) + widthBase;
    r[kWidthGrowth] = SpellRandSigned(5) + 100;
    if (wide) {
        r[kHeight] = SpellRand(widthRange) + widthBase;
        r[kHeightGrowth] = SpellRandSigned(5) + 100;
    } else {
        // Both heights come from the width, and the shared growth below keeps the ratio: width 900
        // gives 2700 for a tall ring and 300 for a narrow one.
        r[kHeight] = shape == Shape::Tall ? r[kWidth] * 3 : r[kWidth] / 3;
        r[kHeightGrowth] = r[kWidthGrowth];
    }
    r[kAlpha] = 0;
    r[kAlphaStep] = wide ? SpellRand(32) + 32 : SpellRand(24) + 24;
    r[kFading] = 0;
    // With an alpha step of 50 the ring reaches this peak in six updates, is back at 0 after six
    // more and is freed by the seventh, because only a value below zero ends it.
    r[kPeak] = 300;
}

} // namespace

void Spawn(CSpell& spell, int first, int end, int64_t x, int64_t y, Shape shape, int widthRange, int widthBase) {
    // With no free record the wave is dropped and the caller is not told.
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    FillRing(r, shape, widthRange, widthBase);
}

void SpawnAround(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spreadX, int64_t spreadY, Shape shape,
                 int widthRange, int widthBase) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x + SpellRandSigned(spreadX);
    r[PARTICLE_Y] = y + SpellRandSigned(spreadY);
    FillRing(r, shape, widthRange, widthBase);
}

void Update(CSpell& spell, int first, int end, int haloImage, int image) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (spell.system) {
            BlendAdd(r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double angle = Hundredths(r[kAngle]);
            const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
            // The halo goes down first and about 4 percent larger: a width of 960 gives scale 1.0
            // here and 0.96 for the image over it.
            spell.system->DrawTransformedImage(x, y, w / 960, h / 960, angle, spell.Image(haloImage));
            spell.system->DrawTransformedImage(x, y, w / 1000, h / 1000, angle, spell.Image(image));
        }
        ++r[PARTICLE_AGE];
        r[kAngle] += r[kSpin];
        r[kSpin] = ScaleDiv(r[kSpin], r[kSpinGrowth], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthGrowth], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightGrowth], 100);
        if (r[kFading] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        if (r[kAlpha] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (r[kFading] == 0 && r[kAlpha] >= r[kPeak]) r[kFading] = 1;
    });
    // Puts the blend mode back for whatever is drawn next, even when no ring was live.
    BlendNone();
}

} // namespace ringwave
