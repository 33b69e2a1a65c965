/*
 * Sends bursts of glows in from beyond the left screen edge on fixed frames and does nothing on
 * the others. It keeps no state, so it must be called once per frame or a burst is doubled or
 * lost.
 */
#include "spells/effects/strikes/SideWind.h"

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

namespace sidewind {

void Blow(CSpell& spell, int64_t frame) {
    const bool atTarget = frame == 14 || frame == 15 || frame == 18 || frame == 19;
    const bool anywhere = frame >= 28 && frame <= 35;
    if (!atTarget && !anywhere) return;
    // The two windows never overlap; a full run asks for 4 x 4 + 8 x 10 = 96 glows.
    for (int i = 0; i < (atTarget ? 4 : 10); ++i) {
        const int64_t y =
            atTarget ? (int64_t{spell.TargetCenterY()} + SpellRandSigned(270)) * 100 : int64_t{SpellRand(1080)} * 100;
        // Starts 192 px left of the screen at 300 to 800 px a frame.
        SpawnGlow(spell, 8000, 10000,
                  {.x = -19200,
                   .y = y,
                   .speed = SpellRand(50000) + 30000,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SpellRandSigned(500),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(10000) + 100,
                   .scaleDivisor = SpellRand(10) + 110,
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = 0});
    }
}

} // namespace sidewind
