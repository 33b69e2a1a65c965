// The marks of boss 7015 (skills 1774, 1775 and 1781): a glow, a ring and an emblem collapse onto the anchor, then a
// flat magic circle spreads under it, streaks converge on it, balls scatter from it, sparks burst and a faint flash
// passes. 1781 is anchored on the middle of the party row, with a second larger circle and light rising from below.
#pragma once

#include "spells/SpellFiles.h"

#include <span>

class CSpell;
class CBattle;

namespace enemyskill1760marks {

struct Member {
    std::span<const SpellFile> images; // under Content/img1/Spell/
    bool row;                          // 1781: anchored on the party row, with its extra layers and sounds
};

// Links the skill with no cut-in and its table row, then gives it the marks: buff 166, buff 167, or both.
void Construct(CSpell& spell, CBattle* battle, int spellId, int param, bool mark166, bool mark167);
int Animate(CSpell& spell, int frame, const Member& member);

extern const Member kMark1774, kMark1775, kMarks1781;

} // namespace enemyskill1760marks
