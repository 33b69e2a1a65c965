// What the classes of the common commands share: the two strike animations of the attack commands, the closing
// glow of charge and defend, and the release of buff 445 at their impact.
#pragma once

class CSpell;

namespace commands {

// The physical strike (attack, pursuit, attack variant): a blade sweeps down through the target, then streaks,
// sparks, a flash, a shake and a hit stop. Impact from frame 13, done from 40.
int AnimatePhysicalStrike(CSpell& spell, int frame);
// The magic strike (magic attack, magic pursuit, follow-up): a ball flies in an arc onto the target, then the same
// burst. Impact from frame 16, done from 40.
int AnimateMagicStrike(CSpell& spell, int frame);

// Charge and defend: a glow and a ring close in on the target while speed lines rush to it, then a steady glow,
// balls flying out and a flash; defend adds its icon and a widening ring. Impact from frame 15, done from 40.
enum class GatherKind { Charge, Defend };
int AnimateGather(CSpell& spell, int frame, GatherKind kind);

// The end of the actor's buff 445 after attack, magic attack, charge and defend: always without the actor's skills
// 4269 (80 %) and 4270 (70 %); a kept buff shows skill 4269's popup.
void ReleaseKeptBuff(CSpell& spell);

} // namespace commands
