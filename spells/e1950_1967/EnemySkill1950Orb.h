// The sinking orb of skills 1950 and 1961: a purple glow spread flat under the target, and an orb made 240 pixels
// above the target's centre that sinks ever slower, drawn as a dark halo, a glow and the skull inside it.
#pragma once

#include "spells/SpellToolkit.h"

class CSpell;

namespace enemyskill1950orb {

// The orb record: drifts by its speeds, each scaled by its factor a frame.
namespace orb {
constexpr int kSpeedX = 3, kSpeedXFactor = 4, kSpeedY = 5, kSpeedYFactor = 6, kSize = 7, kSizeFactor = 8, kAlpha = 9,
              kAlphaStep = 10;
}

// The flat glow under the target's foot point (images[image]), additive 10 x frame.
void GroundGlow(CSpell& spell, int64_t frame, int image);
// The orb in the first free record of [first, end); null when the range is full.
SpellInt* SpawnOrb(CSpell& spell, int first, int end);
// The halo (blended, twice the alpha) and glow with images[glow], then the skull with images[skull] at size /
// skullDivisor. Leaves the blend mode set.
void DrawOrb(CSpell& spell, const SpellInt* r, double skullDivisor, int glow, int skull);
// Age + 1, the motion and the size; the alpha is the skill's own.
void MoveOrb(SpellInt* r);

} // namespace enemyskill1950orb
