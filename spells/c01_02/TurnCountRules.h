// What character 1's spells 26, 27 and 28 share at their cast: the roll that may keep the actor's turn count after
// the spell has spent it, and the card descent animation of spells 27 and 28.
#pragma once

class CSpell;

namespace character1 {

// The keep roll: 25 % with the actor's skill 2142, 40 % with 2128 (which decides); a kept count shows skill 2142's
// name in white, unspaced; otherwise the actor's turn count drops to 0. Nothing happens without an actor.
void KeepOrSpendTurnCount(CSpell& spell);

// A spinning card descends onto the target point over a glyph circle and rings, sheds flakes, four rune rings spiral
// out and a curtain of light rises from the bottom of the screen. Impact from frame 32, done from frame 96.
enum class DescentSpell { Spell27, Spell28 };
int AnimateCardDescent(CSpell& spell, int frame, DescentSpell which);

} // namespace character1
