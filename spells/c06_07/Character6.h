// Character 6's spells 121 to 130: the heat counter (buff 305) they raise and spend, the numbers their constructors
// adjust by the caster's skills, and the animations the classes share (twins run one timeline from a table of the
// numbers that differ).
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character6 {

constexpr int kBuffHeat = 305;

// ---- Rules

// The actor's heat as it stands now (0 without an actor unit).
int64_t Heat(const CSpell& spell);
// Adds to the actor's heat through the battle's buff rules (which keep it within its limits), recorded for display.
void AddHeat(CSpell& spell, int64_t amount);
// Heat gained at the impact of the heating spells: base, 2 more with skill 2371, 1 more with skill 2370.
int64_t HeatGain(const CSpell& spell, int base);
// The heating spells' damage ratio: a third more with skill 2371, else 15 % more with skill 2370.
void RaiseDamageRatio(CSpell& spell);
// Spell 121: heat turned into attack at the cast, and a stronger DEF cut (then one point spent) at the impact.
void BubbleRainCast(CSpell& spell);
void BubbleRainImpact(CSpell& spell);

// ---- Animations (each sets the hit and end frames, draws when a game system is linked, and gives the result)

int AnimateBubbleRain(CSpell& spell, int frame);
enum class FlameStream { OneFireball, ThreeFireballs }; // spells 122, 123
int AnimateFlameStream(CSpell& spell, int frame, FlameStream kind);
enum class GearRing { Short, WithLargeGear }; // spells 124, 125
int AnimateGearRing(CSpell& spell, int frame, GearRing kind);
int AnimateMeteorBarrage(CSpell& spell, int frame);
int AnimateDrill(CSpell& spell, int frame);
// Spells 128, 129 (with the screen-blended crystal) and 130 (light trails instead of sparkles, no crystal).
enum class OrbRise { Crystal, BlendedCrystal, Trails };
int AnimateOrbRise(CSpell& spell, int frame, OrbRise kind);

// ---- Files and drawing helpers shared by the animation files

inline int R(int64_t n) {
    return SpellRand(n);
}
inline int RS(int64_t n) {
    return SpellRandSigned(n);
}
inline void White() {
    plat::SetDrawBright(255, 255, 255);
}
// One movement step of a record: `speed` along `direction` (radians) added to its fields x and y.
inline void Step(SpellInt* r, int xField, int yField, int64_t speed, double direction) {
    r[xField] += PolarX(speed, direction);
    r[yField] += PolarY(speed, direction);
}
inline double Ratio(int64_t value, double divisor) {
    return static_cast<double>(value) / divisor;
}

} // namespace character6
