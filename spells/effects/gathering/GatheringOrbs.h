// Light gathering on a point: orbs spiralling in on a centre while shedding glows toward it, and fog puffs drifting
// off around it. The orbs draw a halo from image slot 1 and a core from slot 2 and shed glows of slot 10; the fog
// draws slot 3. Records of 20 ints; fields 1 and 2 hold the centre (orbs) or the position (fog) in 1/100 pixel.
//
// Used by spell 409 and by the shared animations of characters 8-9, 16, 17 and 20 to 22; the orb spawn also places
// the orbs that characters 12, 24, 31, 32, 37, 39, 42, 47 and 48 and enemy skills 1760-1785 draw their own way.
#pragma once

#include <cstdint>

class CSpell;

namespace gatheringorbs {

// The spawn ranges of an orb: base + random 0..range of its distance from the centre (1/100 pixel) and its size
// (1/1000), and the base of the percentage of its distance it keeps each frame (less random 0..5).
struct OrbRanges {
    int distanceBase, distanceRange;
    int sizeBase, sizeRange;
    int distanceKeptBase;
};
// An orb at its ranges' distance from a centre given in pixels, in a random direction, spinning and shrinking as it
// closes in.
void SpawnOrb(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, const OrbRanges& ranges);
// The same with the ranges most animations draw: 24000 + random 0..reach, size 600 + random 0..1200, 96 % kept.
void SpawnOrb(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int reach);
// Draws every live orb (additive) and advances it; an orb is freed when its size drops below 0, and while its age is
// 1 to 19 it sheds a glow toward its centre into [glowFirst, glowEnd).
void UpdateOrbs(CSpell& spell, int first, int end, int glowFirst, int glowEnd);
// The spawn ranges of a fog puff: the side of its square in pixels, and base + random 0..range of its speed (1/100
// pixel a frame), size (1/1000) and alpha (twice the drawn alpha).
struct FogRanges {
    int side;
    int speedBase, speedRange;
    int sizeBase, sizeRange;
    int alphaBase, alphaRange;
};
// The ranges most animations draw.
inline constexpr FogRanges kFogPuffRanges{.side = 160,
                                          .speedBase = 1000,
                                          .speedRange = 2400,
                                          .sizeBase = 500,
                                          .sizeRange = 500,
                                          .alphaBase = 70,
                                          .alphaRange = 70};
// A fog puff at a random point of the square whose lower right corner is (x, y) in pixels, drifting away (flattened
// to a third vertically), slowing, growing and fading; never freed (faded out, it draws at alpha 0).
void SpawnFog(CSpell& spell, int first, int end, int64_t x, int64_t y, const FogRanges& ranges);
// A fog puff at a point the caller has already drawn, in 1/100 pixel (the square's side goes unused).
void SpawnFogAt(CSpell& spell, int first, int end, int64_t x, int64_t y, const FogRanges& ranges);
void UpdateFog(CSpell& spell, int first, int end);

} // namespace gatheringorbs
