// Character 33's animations: the poison orbs spiralling onto the target with their trails and rising bubbles (661),
// and the magic circles in the middle of the screen raising orbs that shed sparkles and flat sparks (664..666).
#pragma once

class CSpell;

namespace character33 {

// The whole timeline of 661 (hit 21, end 59), 662 (24, 60) or 663 (46, 80); returns the standard result.
int AnimatePoisonOrbs(CSpell& spell, int frame, int classId);

// The whole timeline of 664, 665 (four orbs with bursts) or 666 (three circles, seven orbs): hit 44 (666: 48), end 80.
int AnimateMarkCircles(CSpell& spell, int frame, int classId);

} // namespace character33
