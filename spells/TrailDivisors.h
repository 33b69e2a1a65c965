// Trails whose glows draw their own divisors, for the animations whose numbers ask for that.
#pragma once

class CSpell;

// CSpell::UpdateTrailParticles, except that every glow a trail sheds draws its own divisors (base + random 0..range:
// the speed's right after its speed, the scale's right after its scale) and that a trail leaves only at age 32 or
// below the screen, not past its other edges.
void UpdateTrailParticlesEachDivisor(CSpell& spell, int first, int end, int childFirst, int childEnd, int childCount,
                                     int childSpread, int childSpeed, int speedDivisorBase, int speedDivisorRange,
                                     int childScale, int scaleDivisorBase, int scaleDivisorRange);
