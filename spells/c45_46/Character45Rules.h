// The constructor entries, cast and impact rules of character 45's spells 901..910 and 913: the collectors add their
// own counter at every impact, the stronger spells need and risk the counters.
#pragma once

class CSpell;
class CBattle;

namespace character45 {

// Binds the spell with its cut-in and applies the constructor's changes.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

// Sets up to `count` of the spell's element flags that are 0, each by drawing R(7) until it names one; stops when
// none is left. Returns how many it set.
int AddRandomElements(CSpell& spell, int count);

} // namespace character45
