// The cast and impact rules of character 46's spells.
#pragma once

class CSpell;

namespace character46 {

// 921: ATK raise, an element roll and a damage range widened by the actor's turn count, a drain with buff 454.
void Cast921(CSpell& spell);
// 921: a chance of buff 453, then the self-damage: half the actor's ATK through its resistance stat 16, never
// knocking it out (a resistance of 0 or below spares it).
void Impact921(CSpell& spell);

// 922: skill 4368's popup, its ATK and buff-13 bonus on every fourth turn or with buff 453, a drain with buff 454.
void Cast922(CSpell& spell);
// 922: with skill 4370 and buff 454, MP restored (10, 16 with skill 4371).
void Impact922(CSpell& spell);

} // namespace character46
