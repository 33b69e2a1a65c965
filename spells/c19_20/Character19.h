// Character 19's spells 381 to 389: the numbers their constructors add, and the rules they run at the cast and the
// impact around the binding ailment (12), the stack counter (buff 354) and the barrier (buff 91). Every rule reads
// the battle through the spell and does nothing when the unit it follows is gone.
#pragma once

#include "spells/effects/rings/WaveRings.h"

#include <cstdint>

class CSpell;

namespace character19 {

constexpr int kBuffBind = 12;
constexpr int kBuffBarrier = 91;
constexpr int kBuffStacks = 354;

// ---- Constructors: the effect entries by the acting character's skills.
void BindingEntry(CSpell& spell);     // 381: ailment 12 {12000, 0, 66}, +10 chance with skill 3003
void EvasionEntry(CSpell& spell);     // 382: EVA -24 at 72 with skill 3005
void BlessingEntries(CSpell& spell);  // 388: damage taken/dealt, ATK..MND, and the cures
void BarrierBindEntry(CSpell& spell); // 389: ailment 12 {16000, 0, 128}, moved by skills 3010 and 3037

// ---- Cast rules
void PierceByStacks(CSpell& spell);     // 383: skill 3008 lowers the DEF share by 3 x stacks + 6
void TurnsIntoPower(CSpell& spell);     // 387: skill 3015 turns the actor's turn count into ATK weight
void StrengthenByStacks(CSpell& spell); // 388: skill 3007 at 7 stacks or more makes it half as strong again

// ---- Impact rules
void AddStacks(CSpell& spell, int amount); // the actor's buff 354 changes by amount (capped by the battle)
void MarkedBonus(CSpell& spell);           // 382: skill 3006 on tag-5 or ACC-lowered units
void BreakBinding(CSpell& spell);          // 383: skill 3008 with 5 stacks left on a bound target
void SpendBarrier(CSpell& spell);          // 385: skill 3022 adds 3 x barrier; the barrier is used up
void CureFrontBinding(CSpell& spell);      // 386 (after its own bonus) and 387: cures ailment 12 of the front row
void BoundBonus(CSpell& spell);            // 386: skill 3012 adds half the damage to bound units
void CureEnemyBinding(CSpell& spell);      // 387: cures ailment 12 of every enemy
void GrantBarrier(CSpell& spell);          // 389: buff 91 of 15 % max HP, +12 % a stack with skill 3011

// ---- Shared layers
// The wave rings of the bursts at the target (384, 385, 389) and how they draw and shed their glows.
inline constexpr waverings::RingSpawn kBurstRing = {.speedBound = 5,
                                                    .speedUnit = 1000,
                                                    .widthBase = 200,
                                                    .widthSpread = 200,
                                                    .factorSpread = 5,
                                                    .decrementBase = 15,
                                                    .decrementSpread = 15};
inline constexpr waverings::RingDraw kBurstRingDraw = {.innerImage = 1,
                                                       .outerImage = 0,
                                                       .count = 4,
                                                       .glowFirst = 8000,
                                                       .scalePerAge = 20,
                                                       .scaleBase = 480,
                                                       .glowImage = 10};
// The wide wave glow at (x, y): slot 1 twice flattened and once round, slot 2 at two sizes, additive `alpha`.
void WaveGlow(CSpell& spell, int64_t alpha, int x, int y);
// One glow drifting slowly from a random point of the screen, into [first, 10000).
void ScreenGlitter(CSpell& spell, int first);

// ---- Animations (each returns the frame's AnimateResult and sets the hit and end frames)
// The large image falling onto the target (381); `heavy` is the larger fall of 383 with its symbol circle, bursts
// and rising symbols.
int AnimateFall(CSpell& spell, int frame, bool heavy);
// Fourteen copies of the image rising through the field from left to right (382).
int AnimateRisingRow(CSpell& spell, int frame);
// The wave burst at the target (384); `jewels` is the slower burst of 385 with its circling jewels.
int AnimateWaveBurst(CSpell& spell, int frame, bool jewels);
// The three small wave bursts above the target, then the main burst with rising streaks (386).
int AnimateRisingWaves(CSpell& spell, int frame);
// The barrier's gathering light, spinning circle, ring burst, wave rings, orbs and flashes (389).
int AnimateBarrier(CSpell& spell, int frame);
// The magic circle in the middle of the screen with waves spiralling out of it and streaks rising (387).
int AnimateSpiral(CSpell& spell, int frame);

} // namespace character19
