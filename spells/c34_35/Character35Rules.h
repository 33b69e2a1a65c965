// Character 35's stacks of buff 398 and its poison: the constructor values, cast and impact rules of 701..710.
#pragma once

class CSpell;
class CBattle;

namespace character35 {

// Binds the spell with its cut-in, then adds the constructor's effect entries and action value.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character35
