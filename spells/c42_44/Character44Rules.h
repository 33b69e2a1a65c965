// Character 44's stack counter (buff 445): the cut-ins and effect entries of the constructors of spells 881..891, the
// casts that read the stacks and the impacts that add, spend or end them.
#pragma once

class CSpell;
class CBattle;

namespace character44 {

constexpr int kStack = 445;

// Binds the spell with its cut-in, then applies the constructor's entries and the acting character's skills.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

} // namespace character44
