// The storm of 861 and 862: orbs drawn in from a wide circle that shed glow and shoot up as bolts, a glow burst
// spreading from the screen centre, a shrinking ring, then a white flash, a strong shake and a hit stop.
//
// Image slots: orbs 1 (halo) and 2 (body), bolts 20 (halo) and 21 (body), the ring 22.
#pragma once

#include "spells/CSpell.h"

#include <cstdint>

namespace character43 {

struct OrbStorm {
    int orbFirst, orbEnd, boltFirst, boltEnd;
    int64_t cx, cy; // where the orbs close in, 1/100 pixel
    int glowImage;  // the image set of the orbs' glow trails and of the burst
};

// One orb on the storm's circle.
void SpawnStormOrb(CSpell& s, const OrbStorm& storm);
// Every live orb: drawn, closed in and shrunk; young orbs shed a glow toward the centre into 8000..9999; an orb of
// age 24 turns into a bolt (it lives on while no bolt record is free).
void UpdateStormOrbs(CSpell& s, const OrbStorm& storm, int frame);
// Every live bolt: drawn, flown along its direction, slowed and shrunk; freed once small.
void UpdateStormBolts(CSpell& s, const OrbStorm& storm);
// Frames 1..30: ten glows into 6000..9999 about the screen centre, spreading wider each frame.
void SpawnStormBurst(CSpell& s, int frame, int image);
// Frames 1..27: the ring shrinking onto (x, y) in pixels.
void DrawStormRing(CSpell& s, int frame, int x, int y);
// The flash of frames 24..33, the shake and the hit stop of frames 26..30.
void FinishStorm(CSpell& s, int frame);

} // namespace character43
