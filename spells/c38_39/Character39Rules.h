// The constructor, cast and impact rules of character 39's spells and of character 38's 763..765: the guard reserve
// (buff 409) of 782, the countdown (410) of 784, the marks (411, 412) of 783 and their theft of buffs, the raised
// defences of 781 and 784, the counter 798's heals, 799's guard and heals, the bites' buff-33 rules and 788's roll.
#pragma once

class CSpell;
class CBattle;

namespace character39 {

// Binds the spell and applies the constructor's skill rows of the class.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);
// Heals the unit in the slot by 12 % of its maximum HP through the pending damage (nothing for an empty slot).
void HealFront(CSpell& spell, int slot);

// The reserve 782 writes: 40, 32 with skill 4009, 25 with skill 4010 (4010 wins).
int ReserveValue(const CSpell& spell);

} // namespace character39
