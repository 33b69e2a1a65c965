// Character 41's spells (821..833): the construction, cast and impact rules by spell id (the counters 419 and 420,
// the strength paid with the caster's own HP, the two modes 421 and 422), and the animations of the spells whose
// timelines are built so far.
#pragma once

#include <cstdint>

class CSpell;
class CBattle;

namespace character41 {

// Links, cut-in level, the table row, then the id's effect entries and skill changes.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int id);
// The id's cast rule (826, 827, 828, 830, 831); nothing for the others.
void Cast(CSpell& spell, int id);
// The id's impact rule: the counters spent or filled, the self-cost, the heals and the mode switches.
void Impact(CSpell& spell, int id);

// The self-cost of 827..831 at impact: buff 420 changed by `counter` (recorded), the actor marked as struck, then
// `percent` of its max HP added to its pending damage, never more than leaves it 1 HP.
void PayWithHp(CSpell& spell, int counter, int percent);

// The whole timeline of 821 (hit 26, end 50), 822 (26, 56) or 823 (40, 70).
int AnimateRisingMandala(CSpell& spell, int frame, int id);
// The whole timeline of 824 (hit 30, end 66).
int AnimateSpinningCircle(CSpell& spell, int frame);
// The whole timeline of 825 (hit 32, end 88).
int AnimateOrbitingRings(CSpell& spell, int frame);
// The whole timeline of 829 (hit 20, end 58).
int AnimateRisingOrb(CSpell& spell, int frame);
// The whole timeline of 826 or 830 (hit 58, end 104).
int AnimateWheel(CSpell& spell, int frame, int id);
// The whole timeline of the claw strikes of 827 (hit 24, end 60) or 828 (hit 36, end 66).
int AnimateClaws(CSpell& spell, int frame, int id);
// The whole timeline of 831 (hit 40, end 106).
int AnimateBurst(CSpell& spell, int frame);
// The whole timeline of the switches 832 and 833 (hit 10, end 44); `id` picks the colours.
int AnimateSwitch(CSpell& spell, int frame, int id);

} // namespace character41
