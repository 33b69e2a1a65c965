// Character 12's spells (241 to 247): the rules they share at the impact, the drawing shorthands of their
// animations, and one animation routine per spell (245 and 246 share theirs through a table of differences).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

class CSpell;
class CGameSystem;
class SpellInt;

namespace character12 {

// ---- Impact rules
// With the skill, on the actor's turn counts 0, 3, 6 ...: every positive pending damage of an occupied slot grows
// by half, and the skill's popup shows over the actor in `format` (also when nothing was raised).
void RaiseAllOnThirdTurns(CSpell& spell, int skillId, std::u16string_view format);
// With the skill: every occupied slot with positive pending damage whose unit shows the weakness (ailment 11 or a
// lowered SPD; or tag 5) grows by half and shows the skill's popup in `format`.
enum class Weakness { AilmentOrSlowed, Tagged };
void RaiseWeakened(CSpell& spell, int skillId, Weakness weakness, std::u16string_view format);

// ---- Animations: each draws frame f of its spell (the caller sets the frames and gives the result).
void AnimateCrossingOrbs(CSpell& spell, int f);     // 241
void AnimateWedges(CSpell& spell, int f);           // 242
void AnimateLances(CSpell& spell, int f);           // 243
void AnimateFallingCard(CSpell& spell, int f);      // 244
void AnimateMarks(CSpell& spell, int f, bool cyan); // 245 (purple) and 246 (cyan and yellow)
void AnimateGaugeCircle(CSpell& spell, int f);      // 247

// ---- Drawing shorthands shared by the animations (transparent, not mirrored, shaken).
void Rot(CGameSystem& sys, int64_t x, int64_t y, double scale, double angle, int image);
void RotXY(CGameSystem& sys, int64_t x, int64_t y, double scaleX, double scaleY, double angle, int image);

} // namespace character12
