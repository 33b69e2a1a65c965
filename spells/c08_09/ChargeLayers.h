// Layers of character 8's spenders that no other spell of the charge-circle family shows: the pillars of light that
// rise round an ellipse under 172's moon, and the five jewels of 174 swinging round the centre on a widening,
// flattened orbit. Each is one call per frame, in the spell's drawing order.
#pragma once

class CSpell;

namespace character8 {

// Fifteen sources, one a frame from 60 to 74, round an ellipse of half-axes 720 and 180 pixels about (cx, cy):
// each sheds glows into 6000..9999 and beams of image slot 17 for 23 frames (records 1000..1999).
void LightPillars(CSpell& spell, int f, int cx, int cy);
// Five jewels spawned on frame 60 about (cx, cy) (records 1200..1299), each of image slots 40 + 5 k to 44 + 5 k,
// shedding sparks of its colour into 8000..9999.
void JewelOrbit(CSpell& spell, int f, int cx, int cy);

} // namespace character8
