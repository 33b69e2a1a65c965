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

// 923 (constructor): skill 4355 widens the damage range to 75..140, skill 4356 to 33..200.
void Build923(CSpell& spell);
// 924: every occupied front slot loses a tenth of its turn gauge.
void Impact924(CSpell& spell);
// 925: an element roll on 7 x turn count with skill 4380.
void Cast925(CSpell& spell);
// 925: with skill 4381 pending damage on buff-33 holders raised by half; then every occupied front slot takes 40 %
// of the actor's ATK through its resistance stat 10, never knocked out (a resistance of 0 or below spares it).
void Impact925(CSpell& spell);
// 926 (constructor): the countdown buff 451 of 3 for every unit hit.
void Build926(CSpell& spell);
// 927: the buff-90 gamble: the actor (with a share for its front row under skill 4367) or a random enemy.
void Impact927(CSpell& spell);
// 928 (constructor): buff 90 (10 for 10 turns) and buff 453 for every unit hit.
void Build928(CSpell& spell);
// 939 (constructor): skill 4390's ATK raise.
void Build939(CSpell& spell);
// 939: ailments with buffs 454 and 453, and the remaining countdown of buff 451 spent as power.
void Cast939(CSpell& spell);

} // namespace character46
