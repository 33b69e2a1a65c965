// Character 32's stack counters 388 and 389: built on a three-turn rhythm of the actor's turn count (641, 642, 644,
// 645) and spent in heavier strikes (643, 646, 647); the constructor entries, cast and impact rules of 641..647.
#pragma once

class CSpell;
class CBattle;

namespace character32 {

// Binds the spell with its cut-in and adds the constructor's effect entries.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character32
