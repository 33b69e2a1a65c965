// Character 34's rules (681..686, 699): the constructor entries, the cast rules on its stack counter (buff 396) and
// its run of 682 (buff 397), and the impact rules (the run, the heal of afflicted units, the front row's cure).
#pragma once

class CSpell;
class CBattle;

namespace character34 {

// With skill 3764, every stack of buff 396 adds 200 to the action value, the sum held at 8000; shows the skill's
// popup. Nothing happens without a stack.
void RaiseActionValue(CSpell& spell);

// Binds the spell (no cut-in) and adds the constructor's entries and the actor's skill changes.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character34
