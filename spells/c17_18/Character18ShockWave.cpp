// The shock waves of character 18's blasts: streaks shot across the screen with their afterimages and glows.
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character18 {

namespace character18shockwave {

namespace wave {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionFactor = 6, kLength = 7, kWidth = 8,
              kLengthFactor = 9, kWidthFactor = 10, kAlpha = 11;
}
namespace echo {
constexpr int kLength = 4, kWidth = 5, kAngle = 9, kAlpha = 10;
}

} // namespace character18shockwave

void UpdateWaveEchoes(CSpell& spell, const ShockWaveSet& set);

void SpawnShockWave(CSpell& spell, const ShockWaveSet& set, long long x, long long y, long long direction,
                    long long speed, long long size) {
    using namespace character18shockwave::wave;
    SpellInt* r = spell.SpawnRecord(set.waveFirst, set.waveEnd);
    if (!r) return;
    const double behind = Hundredths(direction + 18000);
    r[PARTICLE_X] = x + PolarX(2 * speed, behind);
    r[PARTICLE_Y] = y + PolarY(2 * speed, behind);
    r[kSpeed] = speed;
    r[kSpeedFactor] = 80;
    r[kDirection] = direction;
    r[kDirectionFactor] = 100;
    r[kLength] = size;
    r[kWidth] = size / 2;
    r[kLengthFactor] = 97;
    r[kWidthFactor] = 90;
    r[kAlpha] = 1;
}

void UpdateShockWaves(CSpell& spell, const ShockWaveSet& set) {
    using namespace character18shockwave::wave;
    CGameSystem& g = *spell.system;
    spell.ForEachLive(set.waveFirst, set.waveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double angle = Hundredths(r[kDirection]);
        const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
        SpellBlend(plat::kBlendAdd, 300 - 20 * age);
        g.DrawRotatedImageXY(px, py, length / 100 + 1.0, width / 500 + 0.2, angle, spell.Image(set.fogImage), 1);
        SpellBlend(plat::kBlendAdd, 300 - 10 * age);
        g.DrawRotatedImageXY(px, py, length / 1000 + 3.3, width / 1000 + 3.3, angle, spell.Image(set.glowImage), 1);
        g.DrawRotatedImageXY(px, py, length / 1000 + 0.6, width / 1000 + 0.6, angle, spell.Image(set.glowImage), 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        g.DrawRotatedImageXY(px, py, length / 1000, width / 1000, angle, spell.Image(set.coreImage), 1);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kSpeed], angle);
        r[PARTICLE_Y] += PolarY(r[kSpeed], angle);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kSpeedFactor] -= 1;
        r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionFactor], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kLengthFactor] -= 3;
        r[kWidthFactor] -= 1;
        r[kAlpha] += 35;
        const int64_t now = r[PARTICLE_AGE];
        if (now <= 20)
            for (int i = 0; i < 2; ++i)
                if (SpellInt* e = spell.SpawnRecord(set.echoFirst, set.echoEnd)) {
                    using namespace character18shockwave;
                    e[PARTICLE_X] = r[PARTICLE_X];
                    e[PARTICLE_Y] = r[PARTICLE_Y];
                    e[echo::kLength] = r[kLength];
                    e[echo::kWidth] = r[kWidth];
                    e[echo::kAngle] = r[kDirection];
                    e[echo::kAlpha] = 300 - 5 * now;
                }
        // 12 - age near glows, then 6 - age wide ones, while those are positive.
        const int64_t near = now < 12 ? 12 - now : 0;
        const int64_t wide = now < 6 ? 6 - now : 0;
        for (int64_t i = 0; i < near + wide; ++i) {
            const bool far = i >= near;
            SpawnGlow(spell, set.glowFirst, set.glowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(far ? 4800 : 2400),
                       .y = r[PARTICLE_Y] + SpellRandSigned(far ? 4800 : 2400),
                       .speed = 100 + SpellRand(far ? 25600 : 6400),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SaturateInt(r[kDirection] + SpellRandSigned(100)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = far ? 2400 + SpellRand(7200) : 160 + SpellRand(640),
                       .scaleDivisor = 106 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = set.particleImage});
        }
    });
    UpdateWaveEchoes(spell, set);
}

void UpdateWaveEchoes(CSpell& spell, const ShockWaveSet& set) {
    using namespace character18shockwave::echo;
    CGameSystem& g = *spell.system;
    spell.ForEachLive(set.echoFirst, set.echoEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        g.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                             static_cast<double>(r[kLength]) / 1000 + 0.12, static_cast<double>(r[kWidth]) / 1000,
                             Hundredths(r[kAngle]), spell.Image(set.echoImage), 1);
        r[PARTICLE_AGE] += 1;
        r[kAlpha] -= 20;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

void BlastGlows(CSpell& spell, int first, int end, long long x, long long y, long long size, int image) {
    for (int i = 0; i < 28; ++i) {
        const bool wide = i >= 16;
        SpawnGlow(spell, first, end,
                  {.x = x + SpellRandSigned(2000),
                   .y = y + SpellRandSigned(2000),
                   .speed = 500 + SpellRand(wide ? 4 * size : size),
                   .speedDivisor = wide ? 120 + SpellRand(15) : 115 + SpellRand(15),
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = wide ? 500 + SpellRand(2 * size) : 100 + SpellRand(size / 3),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = image});
    }
}

} // namespace character18
