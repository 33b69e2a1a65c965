// The animations of character 46's spells.
#pragma once

class CSpell;

namespace character46 {

// 921: seven comets of seven colours falling in arcs onto the target, throwing beams and sparks; the seventh bursts.
int AnimateComets(CSpell& spell, int frame);

// 922: four small circles with jewels flying out and bursting, rays shooting outward, rings expanding.
int AnimateRayBurst(CSpell& spell, int frame);

// Three pairs of rings (images 40 and 41) growing over (x, y) from frame `start` on, fading after ten frames.
void DrawRingBurst(CSpell& spell, int frame, int start, int x, int y);
// Draws and advances the rays of [first, end): lines (image) with a glow (image + 1) flying out from their centre,
// brightening each frame and freed at age 12.
void UpdateRays(CSpell& spell, int first, int end);

} // namespace character46
