// What the classes of character 18's spells share: the two counters their rules fill and spend (buffs 352 and
// 353), the constructor numbers of the ten classes, their cast and impact rules, and the routines their
// animations share.
#pragma once

#include "spells/SpellFiles.h"
#include "spells/c17_18/Character17.h"
#include "system/Angles.h"

class CSpell;
class CBattle;

namespace character18 {

using character17::Files;

constexpr int kBuffStrikeCounter = 352; // spent by 363 and 364
constexpr int kBuffHealCounter = 353;   // filled by 367 and 368, spent by 365 and 369

// Links the spell, sets its cut-in level, reads its table row and adds the class's effect entries and the changes
// of the acting character's learned skills.
void Construct(CSpell& spell, int spellId, int param, CBattle* battle);

// ---- Cast and impact rules (each does nothing when the actor's slot is empty).
// 361: with skill 2970, half as much again on units bearing tag 5.
void TaggedBonus(CSpell& spell);
// 362's cast: with skill 2967, power[1] rises by half of buff 352 (at most 33).
void CounterPower(CSpell& spell);
// 362's impact: with skill 2968, units with a lowered ACC take that many percent more.
void LoweredAccuracyBonus(CSpell& spell);
// 363's impact: spends 10 of buff 352, then the rules of skills 2963 to 2966.
void HeavyStrikeRules(CSpell& spell);
// 364's impact: spends 25 of buff 352; with skill 2960 lowers buff 55 of hit enemies whose ACC is lowered by 20+.
void AccuracyBreakRules(CSpell& spell);
// 365's impact: spends 32 of buff 353; with skill 2986 the highest-numbered lowered modifier adds damage.
void LoweredModifierBonus(CSpell& spell);
// 366's impact: a tenth of the damage dealt heals every other front member; the actor falls again.
void LastStrikeShare(CSpell& spell);
// 367's impact: heals the target by 22 % of max HP (30 % with skill 2976) and may fill buff 353.
void MendRules(CSpell& spell);
// 368's impact: trades a share of the spell's own change for a share of the target's max HP, eases the actor's
// ailments and lowerings, and may fill buff 353.
void RestoreRules(CSpell& spell);
// 369's cast: with skill 2980 the seven raises grow by an eighth of buff 353.
void StockedRaise(CSpell& spell);
// 369's impact: spends 16 of buff 353; with skill 2981 a twentieth of what is left becomes the target's MP.
void StockSpend(CSpell& spell);
// 379's impact: with skill 2974 and 12 TP the actor is saved and healed whole; otherwise it is knocked out.
void LastStand(CSpell& spell);

// ---- A shock wave: a streak shot from a blast across the screen, slowing and narrowing, under a fog and a glow,
// leaving afterimages and shedding glows while young (spells 364 and 366). Its records, afterimages and glows
// take the stretches and image slots of the set.
// A wave is a slash of the slash stroke: with image base b it draws its haze b + 4 and its glows b + 5, its
// afterimages b + 3, and its core line `coreImage`; its glows are of image base `particleImage`.
struct ShockWaveSet {
    int waveFirst, waveEnd, echoFirst, echoEnd, glowFirst, glowEnd;
    int imageBase, coreImage, particleImage;
};
// A wave starting twice `speed` behind (x, y) against `direction` (1/100 degree), as long as `size`.
void SpawnShockWave(CSpell& spell, const ShockWaveSet& set, long long x, long long y, long long direction,
                    long long speed, long long size);
// Draws and moves the waves, then the afterimages.
void UpdateShockWaves(CSpell& spell, const ShockWaveSet& set);
// The 16 slow and 12 fast glows a blast of `size` throws from (x, y) on each of its ages 4 to 9.
void BlastGlows(CSpell& spell, int first, int end, long long x, long long y, long long size, int image);

// ---- Lights on a flat ring (spells 366 and 379): each circles a centre on an ellipse three times wider than high,
// widening, shrinking and spinning, and sheds a glow every frame; 366's rise with age.
struct LightRing {
    int first, end, glowFirst, glowEnd;
    int image, glowImage;
    bool rises;
};
// One light of a ring spawned `t` frames into its window, around (x, y) in 1/100 pixel.
void SpawnRingLight(CSpell& spell, const LightRing& ring, long long x, long long y, long long t);
// Draws, sheds and moves the lights; `fadeFrom` above 0: on that frame they slow to half speed and from it they
// fade by 12 a frame.
void UpdateRingLights(CSpell& spell, const LightRing& ring, int frame, int fadeFrom);

// ---- Spells 361 and 362: a sky glow and spinning rays at the top centre, wedges of light raining in at a slant
// across the target's row with afterimages and glitter, bands from the left edge and glows from below; 362's
// wedges land with sparks, debris and short hit stops.
enum class WedgeSpell { Spell361, Spell362 };
int AnimateWedges(CSpell& spell, int frame, WedgeSpell which);

// ---- Spell 363: beams crossing the screen from the left at the target's height and falling from above, flaring
// with glows along them, under a glow at the left edge.
int AnimateCrossBeams(CSpell& spell, int frame);

// ---- Spell 364: the character's ground emblem turning under rings, emblems descending and falling onto the middle
// of the enemy side, petals, converging lines, and a blast whose streak sweeps down through the centre.
int AnimateFallingEmblem(CSpell& spell, int frame);

// ---- Spell 365: three orbs circling the target, bubbles, wave rings, a magic circle and a burst at its centre.
int AnimateCirclingOrbs(CSpell& spell, int frame);

// ---- Spells 367 and 368: crescents spinning flat and stacking up over the target, light streaks rising from
// below the screen, sparks shedding glows and a short flash; 368 comes later, with more sparks, two glow emitters
// and a longer shake.
enum class CrescentHeal { Spell367, Spell368 };
int AnimateCrescentHeal(CSpell& spell, int frame, CrescentHeal which);

// ---- Spell 379: two glows at the middle of the target's row, sparkles circling out on a flat ellipse, lines of
// light shooting up from below the screen and a rain of glows.
int AnimateLastStand(CSpell& spell, int frame);

// ---- Spell 366: the fallen member's circle under the battlefield, five points of light each sending a shock wave
// across the screen, red splashes, streaks rising from below and a great blast at the centre opening a ring of
// lights and a second circle.
int AnimateLastStrike(CSpell& spell, int frame);

} // namespace character18
