// The record kinds several of character 15's animations keep.
#include "spells/c15_16/Character15.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character15 {

namespace character15records {

int Pixels(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}

} // namespace character15records

using character15records::Pixels;

void DrawAt(CSpell& spell, int64_t x, int64_t y, double scale, double radians, int image) {
    if (spell.system) DrawRotated(spell, SaturateInt(x), SaturateInt(y), scale, radians, image);
}

// ---- Shadowed orbs

void SpawnShadowedOrb(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t sizeBase, int64_t sizeRange) {
    using namespace orb;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = SpellRand(400);
    r[kSlowdown] = SpellRand(15) + 110;
    r[kDirection] = SpellRand(3599);
    r[kRotation] = SpellRand(3599);
    r[kSize] = sizeBase + SpellRand(sizeRange);
    r[kSpin] = SpellRand(4) + 20;
    r[kShrink] = SpellRand(18) + 112;
}

void UpdateShadowedOrbs(CSpell& spell, int first, int end, int imageBase, int glowImage) {
    using namespace orb;
    auto draw = [&](const SpellInt* r, int64_t divisor, int image) {
        DrawAt(spell, Pixels(r[PARTICLE_X]), Pixels(r[PARTICLE_Y]), static_cast<double>(r[kSize]) / divisor,
               Tenths(r[kRotation]), image);
    };
    if (spell.system) {
        BlendAlpha(255);
        plat::SetDrawBright(50, 50, 50);
        spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            draw(r, 800, imageBase);
            draw(r, 660, imageBase);
        });
        BlendNone();
        plat::SetDrawBright(255, 255, 255);
    }
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (spell.system) {
            BlendAdd(33);
            draw(r, 660, imageBase + 2);
            BlendAdd(66);
            draw(r, 800, imageBase);
            BlendAdd(255);
            draw(r, 1000, imageBase + 1);
        }
        const int64_t size = r[kSize];
        if (size > 330)
            SpawnGlow(spell, 6000, 10000,
                      GlowSpawn{r[PARTICLE_X] + SpellRandSigned(2 * size), r[PARTICLE_Y] + SpellRandSigned(2 * size),
                                SpellRand(3 * size) + 100, SpellRand(15) + 120, SpellRand(35999), 0, SpellRand(35999),
                                SpellRand(400) + 100, SpellRand(size) + 100, SpellRand(8) + 116, 3000, -100,
                                glowImage});
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSlowdown]);
        r[kSize] = int64_t{ScaleDiv(r[kSize], 100, r[kShrink])} - 33;
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kSpin];
    });
    BlendNone();
}

// ---- Ring waves

void SpawnWave(CSpell& spell, int first, int end, int64_t x, int64_t y, WaveShape shape) {
    using namespace wave;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    const bool wide = shape == WaveShape::Wide;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kAngle] = SpellRand(35999);
    r[kSpin] = SpellRandSigned(600) + 100;
    r[kSpinGrowth] = SpellRand(wide ? 4 : 2) + 103;
    r[kWidth] = SpellRand(1200) + 300;
    r[kWidthGrowth] = SpellRandSigned(5) + 100;
    if (wide) {
        r[kHeight] = SpellRand(1200) + 300;
        r[kHeightGrowth] = SpellRandSigned(5) + 100;
    } else {
        r[kHeight] = r[kWidth] / 3;
        r[kHeightGrowth] = r[kWidthGrowth];
    }
    r[kAlpha] = 0;
    r[kAlphaStep] = wide ? SpellRand(32) + 32 : SpellRand(24) + 24;
    r[kFading] = 0;
    r[kPeak] = 300;
}

void UpdateWaves(CSpell& spell, int first, int end) {
    using namespace wave;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (spell.system) {
            BlendAdd(r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            const int x = Pixels(r[PARTICLE_X]), y = Pixels(r[PARTICLE_Y]);
            const double angle = Hundredths(r[kAngle]);
            const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
            spell.system->DrawTransformedImage(x, y, w / 960, h / 960, angle, spell.Image(31));
            spell.system->DrawTransformedImage(x, y, w / 1000, h / 1000, angle, spell.Image(30));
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
    BlendNone();
}

} // namespace character15
