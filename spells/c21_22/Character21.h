// What the classes of character 21's spells share: their numbers by the acting character, the rules they run at
// the cast and at the impact (two counters, buffs 357 and 358, filled and spent), and the animation routines.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace character21 {

// The two counters, 0..150 each.
constexpr int kBuffHitGauge = 357;
constexpr int kBuffHurtGauge = 358;

// The cut-in level of a class (421..433).
int CutInOf(int spellId);
// The constructor's changes after the table row, for spells 421 to 433 (other ids: none).
void SetUpNumbers(CSpell& spell);
// The cast rule of spells 422, 423, 424, 427 and 429 (other ids: none).
void CastRule(CSpell& spell);
// The impact rule of every spell 421 to 433.
void ImpactRule(CSpell& spell);

// ---- Animations: each sets the frames, draws frame f (when a game system is linked) and gives the result.
int AnimateSpear(CSpell& spell, int f);          // 421: one spear thrust
int AnimateTripleSpear(CSpell& spell, int f);    // 422: three thrusts and crossed spears
int AnimateCrossingSpears(CSpell& spell, int f); // 423: four spears across the screen
int AnimateArcStrikes(CSpell& spell, int f);     // 424: three wide arcs
enum class WedgeSpell { Spell425, Spell426 };
int AnimateWedge(CSpell& spell, int f, WedgeSpell which); // 425 and its larger form 426
int AnimateBats(CSpell& spell, int f);                    // 427
enum class RiseSpell { Spell428, Spell429 };
int AnimateRisingLines(CSpell& spell, int f, RiseSpell which); // 428 and 429 (with bats)
int AnimateEmblem(CSpell& spell, int f);                       // 430
int AnimateBloodSlash(CSpell& spell, int f);                   // 431
int AnimateKnifeStorm(CSpell& spell, int f);                   // 432
int AnimateGatheringOrbs(CSpell& spell, int f);                // 433

} // namespace character21
