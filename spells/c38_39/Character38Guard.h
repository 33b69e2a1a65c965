// Character 38's guard timelines: light gathers into the guard's centre while lines rush in, then an emblem, a seal
// and rings swell with sparks and a flash (766 at the actor; 767 smaller on every slot of the actor's side in turn).
#pragma once

class CSpell;
class CBattle;

namespace character38 {

int AnimateGuard(CSpell& spell, int frame);    // 766: impact 16, end 40
int AnimateGuardAll(CSpell& spell, int frame); // 767: impact 16, end 64
// Converging lines (also 786's): spawned at (cx, cy) into [first, end), then drawn from image `slot` and closed in:
// distance and y scale shrink by the line's own divisor (120..140), the x scale by a fixed 120 for the guards and by
// the line's divisor for 786.
enum class LineWidthShrink { Fixed120, OwnDivisor };
void SpawnConvergingLine(CSpell& spell, int first, int end, int cx, int cy);
void UpdateConvergingLines(CSpell& spell, int first, int end, int slot, LineWidthShrink width);
// Binds a guard spell: the guard buff (406 or 407) and the lock 405 at 2 on every unit hit.
void BuildGuard(CSpell& spell, CBattle* battle, int spellId, int param, int classId);

} // namespace character38
