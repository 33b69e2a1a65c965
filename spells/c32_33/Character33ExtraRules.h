// The rules of character 33's last spells: 667 (spends three stacks of buff 390 and the mark 395, lowers five
// stats), 668 (strengthens the actor at the price of its own poison) and the counter-attack 679.
#pragma once

class CSpell;
class CBattle;

namespace character33extra {

// Binds the spell (679 with a medium cut-in) and adds the constructor's effect entries.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character33extra
