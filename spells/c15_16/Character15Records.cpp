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

void SpawnWideningGlow(CSpell& spell, int64_t x, int64_t y, int64_t frame) {
    SpawnGlow(spell, 6000, 10000,
              {.x = x,
               .y = y,
               .speed = SpellRand(600 * frame + 3000) + 100,
               .speedDivisor = SpellRand(15) + 120,
               .direction = SpellRand(35999),
               .directionStep = 0,
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = SpellRand(100 * frame + 1000) + 100,
               .scaleDivisor = SpellRand(8) + 116,
               .alpha = 255,
               .alphaStep = 0,
               .image = 2});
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
                      GlowSpawn{.x = r[PARTICLE_X] + SpellRandSigned(2 * size),
                                .y = r[PARTICLE_Y] + SpellRandSigned(2 * size),
                                .speed = SpellRand(3 * size) + 100,
                                .speedDivisor = SpellRand(15) + 120,
                                .direction = SpellRand(35999),
                                .directionStep = 0,
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(size) + 100,
                                .scaleDivisor = SpellRand(8) + 116,
                                .alpha = 3000,
                                .alphaStep = -100,
                                .image = glowImage});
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

} // namespace character15
