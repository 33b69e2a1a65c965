// Character 42's three stocks (buffs 425, 426 and 427), the stance 429 and the counter-attack 859: the cut-ins and
// effect entries of the constructors, and the cast and impact rules of spells 841..854 and 859.
#pragma once

class CSpell;
class CBattle;

namespace character42 {

// Binds the spell with its cut-in and adds the constructor's effect entries.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character42
