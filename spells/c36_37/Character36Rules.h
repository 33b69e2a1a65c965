// Character 36's two counters (buffs 401 and 402): the constructor values, cast and impact rules of 721..731.
#pragma once

class CSpell;
class CBattle;

namespace character36 {

// Binds the spell (no cut-in), then adds the class's effect entries.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character36
