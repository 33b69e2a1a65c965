// Character 47's spells: the stock (buff 455) they spend, the marks 456/457 that bring back the follow-up strikes
// 958 and 959, and the animations, one routine per family driven by the spell id.
#pragma once

#include <cstdint>

class CSpell;

namespace character47 {

constexpr int kBuffStock = 455;
constexpr int kBuffMarkA = 456; // brings 958 at the owner's turn start
constexpr int kBuffMarkB = 457; // brings 959

// ---- Shared drawing pieces (Character47Parts.cpp)
// `count` glow sparks anywhere on the screen width, around height y0 (1/100 pixel), into records 6000..9999.
void SpawnScreenSparks(CSpell& spell, int count, int y0, int image);
// The spell's sound 0, "Content/se1/Spell/00NNN.ogg" of its own id.
void LoadOwnSound(CSpell& spell);

// ---- Rules (Character47Rules.cpp). Each does nothing without a battle or an actor.
// A buff ended outright: value and turns 0 (nothing for an empty slot).
void EndBuff(CSpell& spell, int slot, int buffId);
// The actor's buff 455 lowered by `amount` (it may fall below 0).
void SpendStock(CSpell& spell, int amount);
// A skill's popup at a slot: its name, then Battle.tsv line 99.
void SkillPopupAt(CSpell& spell, int slot, int skillId, std::u16string_view format);
void Impact941(CSpell& spell);
void Impact942(CSpell& spell);
// 958 / 959: a positive pending damage is cancelled on a unit whose lowered stats sum below the threshold
// (`lowered` instead with the actor's `skill`); 958 adds the bonus of skill 4413.
void ImpactStatDownStrike(CSpell& spell, int threshold, int lowered, int skill, bool bonus);
// 944 / 945: spend the stock, then one raised stat of each unit hit is taken (halved into a lowering with `skill`).
void ImpactStripRaise(CSpell& spell, int cost, int skill);
void Cast946(CSpell& spell);
void Cast947(CSpell& spell);
void Impact947(CSpell& spell);
void Impact948(CSpell& spell);
// 949 / 950: the lowered stats of every unit hit become raises of their size (twice with `skill`); then the cost.
void ImpactInvertLowerings(CSpell& spell, int cost, int skill);
void Cast951(CSpell& spell);

// ---- Animations; each sets the hit and end frames and returns the standard result.
// 941, 942, 958, 959: converging lines and screen sparks; 958 and 959 add spiralling orbs that burst.
int AnimateLines(CSpell& spell, int frame);
// 943: a turning circle, falling streaks and waves; 944, 945, 949, 950: the same pieces rising on the target.
int AnimateWaves(CSpell& spell, int frame);
// 946, 947: sigils dropping onto (946) or climbing past (947) the target.
int AnimateSigils(CSpell& spell, int frame);
// 948: a spinning circle with balls, fog and rays closing in, and orbiting sigils.
int AnimateStrip(CSpell& spell, int frame);
// 951, 952: mandalas stepping in and shedding feathers, with streaks crossing the screen.
int AnimateMandalas(CSpell& spell, int frame);

} // namespace character47
