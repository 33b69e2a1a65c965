// Character 30's spell rules (601..612, 614..619): the cut-in and effect table each class builds, the skill rules
// of the cast and the marker hand-over at impact. The classes pass their own id, so one table serves them all.
#pragma once

class CBattle;
class CSpell;

namespace character30 {

// The common set-up of class `classId` bound to the battle, then its own effect entries.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
// The class's cast rule (skills and markers of the actor); nothing for the classes without one.
void Cast(CSpell& spell, int classId);
// The class's impact rule: markers ended on the actor and given back in their next form.
void Impact(CSpell& spell, int classId);

} // namespace character30
