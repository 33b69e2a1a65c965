// Character 37's thunder stacks (buff 403): the constructor entries and cut-ins of 741..750, the casts that read
// the stacks, and the impacts that spend them or sharpen the blow.
#pragma once

class CSpell;
class CBattle;

namespace character37 {

// Binds the spell with its cut-in and adds the constructor's effect entries (skill rows read the character record).
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character37
