// Trails whose glows draw their own divisors, for the animations whose numbers ask for that.
#pragma once

class CSpell;

// The edge a trail leaves by besides its age: below the screen, or past its right-hand side.
enum class TrailExit { Bottom, Right };

// CSpell::UpdateTrailParticles, except that every glow a trail sheds draws its values x first (that pass draws scale
// first) and its own divisors (base + random 0..range: the speed's right after its speed, the scale's right after its
// scale), and that a trail leaves only at age 32 or by the one edge `exit` names, not past the others.
void UpdateTrailParticlesEachDivisor(CSpell& spell, int first, int end, int childFirst, int childEnd, int childCount,
                                     int childSpread, int childSpeed, int speedDivisorBase, int speedDivisorRange,
                                     int childScale, int scaleDivisorBase, int scaleDivisorRange, TrailExit exit);
