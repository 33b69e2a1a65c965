// Character 48's cast and impact rules: the counters 458 and 459 gate, scale and pay for them, and the stances 461
// and 462 exclude each other.
#pragma once

class CSpell;

namespace character48 {

constexpr int kCounterA = 458, kCounterB = 459;
constexpr int kStanceA = 461, kStanceB = 462;

// Lowers the stat modifiers of the units hit when 458 leads; cancels their raised ones when 459 leads.
void Cast961(CSpell& s);
void Impact961(CSpell& s);
// ATK power, instant death and DEF lowering by 459; more damage to healthy targets.
void Cast962(CSpell& s);
void Impact962(CSpell& s);
// A drain by chance; the actor takes a share of the targets' damage buffs 89 and 90.
void Cast963(CSpell& s);
void Impact963(CSpell& s);
// Pays 3 of 459.
void Impact964(CSpell& s);
// The damage and speed entries, and the range on the actor's side with skill 4462.
void Construct965(CSpell& s);
// Pushes the other front-row members' gauges with skill 4461 and three of 459.
void Impact965(CSpell& s);
// MAG power by 458.
void Cast966(CSpell& s);
// Takes stance `stance` (461 or 462) and ends the other one outright.
void ImpactStance(CSpell& s, int stance);
// Hands the actor's ailments on to the units hit; raises their modifiers by 458.
void Cast967(CSpell& s);
void Impact967(CSpell& s);
// Pays 3 of 458.
void Impact968(CSpell& s);
// Buff 432 for four turns, the range on the actor's side with skill 4472; stronger by 459.
void Construct969(CSpell& s);
void Cast969(CSpell& s);
// Damage ratio by 458, then MP to the target by skill 4476; pays all of 458.
void Cast972(CSpell& s);
void Impact972(CSpell& s);
// Cures five ailments; with skill 4460 a wider range and, from four of 459, the lowered modifiers of the units hit
// are lifted; pays all of 459.
void Construct973(CSpell& s);
void Cast973(CSpell& s);
void Impact973(CSpell& s);

} // namespace character48
