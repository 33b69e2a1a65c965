// What the classes of character 7's spells share: the rules of its counters (buffs 306 to 309) and gauge pushes,
// the flier record that comets and wind blades have in common with the sparks and feathers they shed, and the
// animations several classes play.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace character7 {

// The platform's random integer 0..n and the signed one -n..n, for bounds computed in 64 bits.
inline int R(int64_t n) {
    return SpellRand(n);
}
inline int RS(int64_t n) {
    return SpellRandSigned(n);
}

// ---- Counters kept on character 7's unit
constexpr int kBuffReady142 = 306;
constexpr int kBuffReady143 = 307;
constexpr int kBuffWind = 308;
constexpr int kBuffGale = 309;

// ---- Rules (Character7Rules.cpp)

// Spells 144 and 145: with skill 2411, every point of buff 308 adds 200 to the action value and 5 % to the
// attack share.
void StrengthenByWind(CSpell& spell);
// Spell 146: the whole opposing side with skill 2413.
void WidenFinisher(CSpell& spell);
// Spell 149: the speed raise, and the evasion raise with skill 2425.
void AddTailwindRaises(CSpell& spell);

// Spells 141 and 142: ready the next spell of the chain when the actor has learned it.
void ReadyNextComet(CSpell& spell);
// Spells 144 and 145: the actor's speed and evasion raises and a point of buff 308, by learned skills.
void GatherWind(CSpell& spell);
// Spell 146: the boosts of its attack share at the cast, and what it spends at the impact.
void EmpowerFinisher(CSpell& spell);
void SpendFinisher(CSpell& spell);
// Spells 147 and 148: the target's gauge moves forward; 148 spends two points of buff 309 unless a skill keeps them.
void PushGauge(CSpell& spell);
void GiveWholeTurn(CSpell& spell);
// Spell 149: the four raises at buff 309 of 4 or more with skill 2427, then a point of buff 309 with skill 2426.
void StrengthenTailwind(CSpell& spell);
// Spell 150: spends the whole of buff 309.
void ReleaseGale(CSpell& spell);

// ---- The flier: a comet or a wind blade (records of 20 ints). The fields from kSpeed to kAlpha are laid out as a
// glow's speed and direction, so the sparks and feathers shed by a flier and by a feather read the same fields.
namespace flier {
constexpr int kSpeed = 3;       // 1/100 pixel per frame
constexpr int kSpeedFactor = 4; // percent each frame
constexpr int kDirection = 5;   // 1/100 degree
constexpr int kTurn = 6;        // 1/100 degree per frame
constexpr int kTurnFactor = 7;  // percent each frame
constexpr int kScale = 8;       // 1/1000
constexpr int kScaleFactor = 9; // percent each frame
constexpr int kAlpha = 10;      // of the core
constexpr int kKind = 11;       // 1 the great blade of spell 145
constexpr int kAnchorX = 12;    // spell 146's blades: the point each strikes
constexpr int kAnchorY = 13;
} // namespace flier

// Fills a flier's flight fields (its age and position are the caller's).
void SetFlight(SpellInt* r, int speed, int speedFactor, int direction, int scale, int alpha);
// One step of a flier along its direction (the step divided by `slow`), then its speed, turn and scale factors.
void MoveFlier(SpellInt* r, int slow);

// What differs between the sparks and feathers that comets and blades shed.
struct ShedStyle {
    int sparkSpeedDivisorRange, sparkSpeedDivisorBase, sparkScaleDivisorBase;
    int featherSpreadX, featherSpreadY, featherScaleRange, featherAlpha, featherFadeRange, featherFadeBase;
};
extern const ShedStyle kShedPlain;   // comet 141 and the blades
extern const ShedStyle kShedSlash;   // comets 142 and 143
extern const ShedStyle kShedGreater; // spell 146's great blade: smaller feathers
// `count` sparks along a flier's heading into [first, end) (glow image 0).
void ShedSparks(CSpell& spell, const SpellInt* r, int count, int first, int end, const ShedStyle& style);
// `count` feathers drifting off a flier into [first, end) (glow image 40).
void ShedFeathers(CSpell& spell, const SpellInt* r, int count, int first, int end, const ShedStyle& style);
// Every live feather of [first, end) sheds one spark into [sparkFirst, sparkEnd).
void FeatherSparkles(CSpell& spell, int first, int end, int sparkFirst, int sparkEnd);
// A fast spark entering from 192 px left of the screen at a random height.
void EdgeSparkle(CSpell& spell, int first, int end);
// A blade's body at its position: two halos of images[11] and the core images[10].
void DrawBlade(CSpell& spell, const SpellInt* r);

// Streaks hanging from the top edge of the screen over the target (records 100-299): five spawned on frame f, and
// the step that draws, lengthens and thins them. Spell 149's rising glows are the same records, drawn once with
// their own image in their own range.
constexpr int kHangingFirst = 100, kHangingEnd = 300;
void SpawnHangingStreaks(CSpell& spell, int frame);
void UpdateHangingStreaks(CSpell& spell, int first, int end, int image, int draws);
namespace hanging {
constexpr int kSpeedY = 3; // 1/100 pixel per frame
constexpr int kScaleX = 4; // 1/1000
constexpr int kScaleY = 5; // 1/1000, x 100 / 105 - 4 each frame; freed below 0
constexpr int kAlpha = 6;  // 5 less each frame
constexpr int kGrowth = 7; // percent of scale x each frame
constexpr int kAngle = 8;  // 1/100 degree
} // namespace hanging

// A light streak shooting along `direction` from (x, y) into [first, end) (trail image `image`, shedding glows of
// image 10), at speed R(speedRange) + speedBase.
void ShootLightStreak(CSpell& spell, int first, int end, int64_t x, int y, int64_t speedRange, int64_t speedBase,
                      int direction, int image);
// The steady shake of the support spells: 8 up to frame 23, then 8 down to 1 by frame 31, else 0.
int SteadyShake(int frame);

// ---- Animations

enum class CometSpell { Spell141, Spell142, Spell143 };
int AnimateComet(CSpell& spell, int frame, CometSpell which);
enum class BladeSpell { Spell144, Spell145 };
int AnimateBlades(CSpell& spell, int frame, BladeSpell which);
int AnimateBladeRing(CSpell& spell, int frame);
enum class GaugeSpell { Spell147, Spell148 };
int AnimateGaugePush(CSpell& spell, int frame, GaugeSpell which);

} // namespace character7
