// The draw and the glow several of character 15's animations make.
#include "spells/c15_16/Character15.h"

#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace character15 {

// Takes radians. Coordinates arrive in 64 bits and are clamped to int, so a far-off position
// cannot wrap round onto the screen. Without a system nothing is drawn.
void DrawAt(CSpell& spell, int64_t x, int64_t y, double scale, double radians, int image) {
    if (spell.system) DrawRotated(spell, SaturateInt(x), SaturateInt(y), scale, radians, image);
}

// Later frames widen the random ranges: on frame 10 the speed range is 600 x 10 + 3000 = 9000 and
// the scale range 2000.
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

} // namespace character15
