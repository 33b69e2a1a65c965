// What the spell classes of character 11 share: the rules that fill and spend the counter (buff 330), deepen
// conditions, strip damage buffs, and the timelines of the crescent (221), bubbles (222/223), eye mark (224), rock
// barrage (225/226) and bubble vortex (227/228).
#pragma once

#include <cstdint>

class CSpell;

namespace character11 {

constexpr int kBuffCounter = 330;

// ---- Rules
// 221's constructor: with skill 2606 every unit hit gains one counter point.
void CrescentEntry(CSpell& spell);
// Lowers the actor's counter by `points` (never below 0) and shows the spend at the actor.
void SpendCounter(CSpell& spell, int points);
// 222 (ailments) and 223 (lowered stats) at the impact, after the spend.
enum class Deepen { Ailments, LoweredStats };
void DeepenConditions(CSpell& spell, Deepen kind);
// 224's constructor: buff 89 at 40 % for one turn, +10 per skill 2613 and 2614.
void EyeMarkEntry(CSpell& spell);
// 225 at the cast: skill 2616 adds 4 MAG percent per counter point; skill 2617 adds an element per 3 points.
void RockCast(CSpell& spell);
// 225/226 at the impact, after the spend: hit units holding buff 17 take half as much again (225) or double,
// plus a fiftieth of their max HP with skill 2615 (226).
void RockBonus(CSpell& spell, bool doubled);
// 227 (buff 90) and 228 (buff 89) at the impact: takes part of the buff from every unit and passes the total on.
// Returns the total taken (after 228's cap).
enum class Strip { DamageDealt, DamageTaken };
int64_t StripDamageBuff(CSpell& spell, Strip kind);

// ---- Timelines
int AnimateCrescent(CSpell& spell, int frame);                  // 221: hit 24, done 62
int AnimateBubbleBurst(CSpell& spell, int frame, Deepen kind);  // 222/223: hit 26, done 72
int AnimateEyeMark(CSpell& spell, int frame);                   // 224: hit 40, done 80
int AnimateRockBarrage(CSpell& spell, int frame, bool rainbow); // 225/226: hit 32, done 80
int AnimateBubbleVortex(CSpell& spell, int frame, Strip kind);  // 227/228: hit 20, done 75

} // namespace character11
