// Character 24's spells 481 to 493 and 499: the numbers their constructors add, the rules that move its three stack
// counters (buffs 365, 366, 367) up the ladder or spend them, and their animations. Every rule reads the battle
// through the spell and skips a slot that holds no unit.
#pragma once

class CSpell;

namespace character24 {

constexpr int kBuffMoon = 365;
constexpr int kBuffStar = 366;
constexpr int kBuffSun = 367;
constexpr int kStackCap = 3;

// ---- Constructors: the cut-in level is the class's; these add the effect entries.
// 491 / 492 / 493: every unit hit gains one stack of `buffId`.
void StackEntry(CSpell& spell, int buffId);
// 489 / 490: every unit hit gains the one-use ward `buffId` (97 or 94); with `freeTurnSkill` the spell is usable on
// every turn.
void WardEntry(CSpell& spell, int buffId, int freeTurnSkill);

// 483: skill 3267 adds element 8 and ailment 13 (100 at 200 %).
void MoonEntry(CSpell& spell);

// 484: ATK -5 % at 100 %; 485 (`longer`): ATK -10 % and poison 12000, each at 77 %.
void RainEntries(CSpell& spell, bool longer);

// 486 / 487 / 488: their effect entries, by the actor's skills 3285, 3288 and 3291.
void ClockEntries(CSpell& spell);

// ---- Cast rules
// 486: +40 ATK share while none of the actor's stat modifiers is raised; skill 3285 +16; skill 3286 +16 ATK share and
// damage ratio against exactly one enemy.
void ClockCast(CSpell& spell);
// 487: skill 3287 +5 ATK share and damage ratio per enemy past the first; skill 3288 +20 ATK share.
void BindingCast(CSpell& spell);
// 484: skill 3272 adds half the actor's protection (buff 80) to the damage ratio.
void ProtectionIntoRatio(CSpell& spell);
// 485: skill 3274 adds elements at protection 30, 60, 90; 3275 adds the protection to the damage ratio; 3276 adds a
// quarter to the damage ratio and the ATK share on every third turn of the actor.
void LongRainCast(CSpell& spell);
// 483: skill 3265 halves the positive DEF % of the actor, then of the target, when they sum to 50 or more, and adds
// twice the halves to the ATK share, with a popup.
void HalveDefenceIntoPower(CSpell& spell);
// 482: skill 3264 adds half the actor's DEF % (from 2 on) to the ATK share, with a popup; the buff keeps its value.
void DefenceIntoPower(CSpell& spell);

// ---- Impact rules
// One stack from the actor's `from` counter to its `to` counter, when `to` has room and `from` has a stack.
void MoveStack(CSpell& spell, int from, int to);
// The actor loses one stack of `buffId` with a chance of `percent` (100: always, without a draw).
void SpendStack(CSpell& spell, int buffId, int percent);
// 481: a stack from 367 to 365; skill 3268 raises the actor's DEF %; skill 3269 turns a hit target's positive DEF %
// into that many percent of extra damage and clears it.
void LightStrike(CSpell& spell);
// 487: skill 3289 adds 30 % to the damage of every unit already suffering ailment 14.
void BindingImpact(CSpell& spell);
// 488: half the time a stack of 367 spent; skill 3290 halves every ailment 10-15 on the field into a damage bonus.
void TimeStopImpact(CSpell& spell);
// 484: a stack from 365 to 366; skill 3273 adds 10 protection to the actor.
void RainImpact(CSpell& spell);
// 499: the returning unit is healed by its whole maximum HP.
void FullHeal(CSpell& spell);

// ---- Animations (each sets the hit and end frames and returns the frame's AnimateResult)
// 481 / 482 / 483: the light storm of rays and falling bolts; 482 spreads them wider and drops an orb, 483 a moon.
enum class StormKind { Plain, Orb, Moon };
int AnimateStorm(CSpell& spell, int frame, StormKind kind);
// 484 / 485 (`longer`): bolts raining across the screen onto the target's height, with sparks, glints and bands.
int AnimateRain(CSpell& spell, int frame, bool longer);
// 486 / 487 / 488 (by `spellId`): the ground circle, circling emitters, falling streaks and bursts.
int AnimateClock(CSpell& spell, int frame, int spellId);
// 489 / 490 (`sun`): the ward's sigil, climbing orbs, whirling cards and rising shafts.
int AnimateWard(CSpell& spell, int frame, bool sun);
// 491 / 492 / 493: motes spiralling in above the target, fog and converging lines (`stack` 365, 366 or 367).
int AnimateGather(CSpell& spell, int frame, int stack);
// 499: turning rings, a falling bubble, and the burst of waves, flares and rising streaks at the impact.
int AnimateReturn(CSpell& spell, int frame);

} // namespace character24
