// The flying slash shared by 763, 765 and 783: a slash record that flies in from behind its point, slows down and
// shrinks, leaving two afterimages a frame and glows; the looks differ per spell.
#pragma once

#include <cstdint>

class CSpell;

namespace character39 {

struct SlashLook {
    int first, end;           // slash records
    int afterFirst, afterEnd; // afterimage records
    int glowFirst, glowEnd, glowImage;
    int blurSlot, blurAlpha, blurFade, blurHeightDivisor; // the fog streak: additive blurAlpha - blurFade x age
    int haloSlot, haloAlpha, haloFade;                    // the two halos
    int coreSlot, coreDivisor;                            // the core line at alpha c / coreDivisor
    int afterAlphaStep, afterFade;                        // afterimage: 300 - step x age at spawn, - fade a frame
    // With a record divisor d (765) the streak and halos draw at (alpha / d) x 2 and the core at c / d.
    bool recordDivisor;
};

// A slash aimed along `direction` (1/100 degree) through the point (x, y), starting 2 x speed behind it.
void SpawnSlash(CSpell& spell, const SlashLook& look, int64_t x, int64_t y, int64_t direction, int64_t speed,
                int64_t length, int64_t width, int divisor);
// Draws and advances every slash, then every afterimage.
void UpdateSlashes(CSpell& spell, const SlashLook& look);

} // namespace character39
