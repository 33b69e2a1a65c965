// What the classes of character 9's spells share: the falling-icicle animation of spells
// 181 and 183, the shield animation of spells 185 and 186, and the rules several of them run.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace character9 {

// Draws spell image `image` centred at (x, y), transparent, unmirrored and shaken; the angle in degrees.
void DrawAt(CSpell& spell, int64_t x, int64_t y, double scale, double degrees, int image);
// A glow thrown from about (x, y) in pixels at the hit: fast, in any direction, fading from 2000 by 100 a frame.
void SpawnImpactGlow(CSpell& spell, int first, int end, int x, int y, int image);

// Spells 181 and 183: one icicle (a volley of six) falling from the upper left onto the target's floor.
enum class IcicleSpell { Spell181, Spell183 };
int AnimateIcicles(CSpell& spell, int frame, IcicleSpell which);

// Spells 185 and 186: light gathering on the target into a shield; 186 lacks the second circle.
enum class ShieldSpell { Spell185, Spell186 };
int AnimateShield(CSpell& spell, int frame, ShieldSpell which);

// Whether the action's actor is an enemy for the constructors' enemy variants: a unit id above 100.
bool EnemyCaster(const CSpell& spell);
// Spells 183 and 184 at the cast: with skill 2512, the actor's stock (buff 323) raises the ailment's chance.
void AddStockChance(CSpell& spell);
// The acting unit's turn count, or -1 when the actor slot is empty.
int64_t ActorTurnCount(const CSpell& spell);

} // namespace character9
