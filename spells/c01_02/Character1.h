// What the classes of character 1's spells share: the falling card of spells 22, 23 and 24.
#pragma once

class CSpell;

namespace character1 {

// A card drops onto the target, spinning about its vertical axis and shedding sparkles, over a sigil of a line, a
// glow and (from the impact) squashed circles and a ring; at frame 30 a spark burst, glows thrown up and out, a
// white flash and a shake, then a short hit stop. The three spells differ in their files, two random ranges and
// (spell 24) sounds, end frame, glow windows, hit-stop length and a rising trail. Impact from frame 30; done from
// frame 60 (spell 24: 64).
enum class CardSpell { Spell22, Spell23, Spell24 };
int AnimateCard(CSpell& spell, int frame, CardSpell which);

} // namespace character1
