// Character 38's lock and guard rules: the skill rows of 761, 762 and 779, the casts that read the guard stacks
// (buff 408), and the lock (buff 405) that 761 and 762 put on their caster at impact.
#pragma once

class CSpell;
class CBattle;

namespace character38 {

// Binds the spell (short cut-in) and applies the constructor's skill rows.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
void Cast(CSpell& spell, int classId);
void Impact(CSpell& spell, int classId);

// The lock: the caster gets buff 405 at `value`, announced by the popup that names skill 405.
void LockCaster(CSpell& spell, int value);

} // namespace character38
