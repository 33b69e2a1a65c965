// The shock waves of character 18's blasts: slashes of the slash stroke shot across the screen with their
// afterimages and glows.
#include "spells/c17_18/Character18.h"

#include "spells/CSpell.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character18 {

namespace character18shockwave {

// Translates a wave set into the numbers the slash stroke works with. Spawning and updating both
// go through here, so a slash is launched into the same record range that is updated later.
slashstroke::Numbers Stroke(const ShockWaveSet& set) {
    // The empty braces zero the fields that are not set below.
    slashstroke::Numbers n{};
    n.slashes = {set.waveFirst, set.waveEnd};
    n.trails = {set.echoFirst, set.echoEnd};
    n.glows = {set.glowFirst, set.glowEnd};
    n.glowImage = set.particleImage;
    n.coreImage = set.coreImage;
    return n;
}

} // namespace character18shockwave

// Direction, speed and size are saturated to int, so an oversized value ends at the limit instead
// of wrapping; the position stays in 64 bits.
void SpawnShockWave(CSpell& spell, const ShockWaveSet& set, long long x, long long y, long long direction,
                    long long speed, long long size) {
    slashstroke::LaunchSlash(
        spell, character18shockwave::Stroke(set),
        {x, y, SaturateInt(direction), SaturateInt(speed), SaturateInt(size), set.imageBase, 1000});
}

void UpdateShockWaves(CSpell& spell, const ShockWaveSet& set) {
    const slashstroke::Numbers n = character18shockwave::Stroke(set);
    slashstroke::UpdateSlashes(spell, n);
    slashstroke::UpdateTrails(spell, n);
}

// Only spawns: 16 glows close to the point and 12 wide ones. At size 3000 the close ones draw
// speeds from 500 up to about 3500 and scales up to 1100, the wide ones up to about 12500 and
// 6500.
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
