// What the classes of character 8's spells built so far share: the constructor's skill rules and the charge-circle
// animations of spells 161 to 163.
#pragma once

class CSpell;

namespace character8 {

// With skill `magSkill` the spell's MAG weighting rises by 12; with skill 2485 its damage ratio by a fifth.
void AddChargeSkills(CSpell& spell, int magSkill);

// Spells 161 to 163 at the screen centre: the charge circle bursting into fire (embers and impact twinkles), into
// a bubble spray, or into turning wind waves.
enum class ChargeSpell { Spell161, Spell162, Spell163 };
int AnimateCharge(CSpell& spell, int frame, ChargeSpell which);

} // namespace character8
