// Character 45's five counters (buffs 446..450): the spells 901..905 add one each, the stronger spells need them,
// and several spells may lose them to a shared loss roll. Spells of character 46's folder call the roll as well.
#pragma once

class CSpell;

namespace character45 {

constexpr int kFirstCounter = 446;
constexpr int kLastCounter = 450;

// The loss chance in percent for the actor in `actorSlot`: 15, lowered to 12, 10, 8 or 7 by skills 4305..4308 (the
// last of them learned wins), times `factor`.
int CounterLossChance(const CSpell& spell, int actorSlot, int factor);

// One draw 0..99 for each counter in id order, held or not; a held counter (value 1 or more) whose draw falls below
// the chance drops to value 0 (turns and aux kept) with a popup of its name at the actor's slot.
void RollCounterLoss(CSpell& spell, int actorSlot, int factor);

} // namespace character45
