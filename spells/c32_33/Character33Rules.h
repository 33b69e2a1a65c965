// Character 33's poisons (661..663) and its chain of marks 393 -> 394 -> 395 paid with stacks of buff 390 (664..666):
// the constructor entries, cast and impact rules.
#pragma once

class CSpell;
class CBattle;

namespace character33 {

// Binds the spell (no cut-in) and adds the constructor's effect entries.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character33
