// An unseen emitter: a base and a head that shoots away from it, slowing by 10 % a frame and turning; for its first
// 19 frames the base breathes fog (stanceemblem's two kinds) toward the head, and from its fifth frame glows at both
// ends, some of the head's flung three times as fast and twice as large. It lives while its life (900, -20 a frame)
// stays at 0 or above. Positions in 1/100 pixel, angles in 1/100 degree.
//
// Used by the shared animations of characters 23, 32 and 42.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;

namespace fogemitter {

namespace field {
constexpr int kBaseSpeed = 3, kBaseDirection = 4, kHeadX = 5, kHeadY = 6, kHeadSpeed = 7, kHeadSpeedFactor = 8,
              kHeadDirection = 9, kHeadTurn = 10, kLife = 11, kLifeStep = 12;
} // namespace field

// Where it starts: the base at rest at (x, y), the head at (headX, headY) leaving at headSpeed + rnd(headSpread)
// (no draw when the spread is 0).
struct Launch {
    int64_t x, y, headX, headY;
    int headSpeed, headSpread, headDirection, headTurn;
};
// Into the first free record of [first, end).
void Spawn(CSpell& spell, int first, int end, const Launch& at);

// Where it breathes: its fog kinds A and B with their image (kind B: image + rnd(imageSpread) when above 0), the
// base's glows into [baseGlowFirst, glowEnd), the head's into [headGlowFirst, glowEnd), both of glowImage.
struct Breath {
    int fogAFirst, fogAEnd, fogBFirst, fogBEnd;
    int fogImage, fogImageSpread;
    int baseGlowFirst, headGlowFirst, glowEnd;
    int glowImage;
};
// Advances one live emitter and spawns what it breathes this frame.
void Update(CSpell& spell, SpellInt* r, const Breath& b);

} // namespace fogemitter
