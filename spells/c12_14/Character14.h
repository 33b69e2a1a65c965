// Character 14's spells (281 to 288): the rules on its counters (buffs 333 and 334, spent into 335 and 336), the
// heart fountain that 281 and 282 share, the converging lines of 284 to 286, and the draw calls they all use.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace character14 {

constexpr int kBuffFirstCounter = 333;  // spent by 282 and 285 to 287
constexpr int kBuffSecondCounter = 334; // raised by 281, 283 and 285, spent by 282 and 284
constexpr int kBuffStored = 335;        // 286 moves buff 333 here
constexpr int kBuffSealed = 336;        // one point per 287

// ---- Rules (Character14Rules.cpp)
// The value of a buff on the actor's unit (0 without a unit).
int64_t ActorBuff(const CSpell& s, int buffId);
// CBattle::AddBuff on the actor's slot, recorded for the popups; nothing without a battle or an actor.
void AddActorBuff(CSpell& s, int buffId, int64_t amount, int turns);
// 281: the range and the MAG share grow with buff 333 and skills 2774 to 2777.
void WidenByCharge(CSpell& s);
// 283: the ailment entries grow with buff 334 and skill 2781; the impact's damage against ailing units and the
// raise of buff 334.
void SetGhostEffects(CSpell& s);
void StrengthenGhostEffects(CSpell& s);
void GhostImpact(CSpell& s);
// 285: one extra element per skill 2760 and 2761, each drawn among the flags still clear (none when all are set).
void AddRandomElements(CSpell& s);
void ElementImpact(CSpell& s);
// 286: buff 333 is moved into buff 335.
void StoreCharge(CSpell& s);
// 287: buff 333 spent by 4 (3 with skill 2756, 2 with 2757) for one point of buff 336.
void SealCharge(CSpell& s);
// 288: cures ailments 10 to 15, clears the target's percent modifiers and heals by their size.
void Purify(CSpell& s);

inline double Real(int64_t v) {
    return static_cast<double>(v);
}
// A record's point at `radius` from its centre (fields 1 and 2) along an angle in radians, in 1/100 pixel; the
// height is divided by `flatten` (an ellipse lying on the ground for 3).
inline int64_t OrbitX(const SpellInt* r, int64_t radius, double radians) {
    return ::OrbitX(r[PARTICLE_X], radius, radians);
}
inline int64_t OrbitY(const SpellInt* r, int64_t radius, double radians, int flatten) {
    return ::OrbitY(r[PARTICLE_Y], radius, radians, flatten);
}
// The start of every frame: the screen dim over the action, and the files (by their paths) on frame 1.
inline void FrameStart(CSpell& s, int frame, int endFrame, int dimAlpha, std::span<const SpellFile> images,
                       std::span<const SpellFile> sounds) {
    s.DrawScreenDim(frame, endFrame, dimAlpha);
    if (frame == 1) LoadSpellFiles(s, images, sounds, kFullPaths, kFullPaths);
}
// Plays the sound slots, in order, on one frame.
void PlayOn(CSpell& s, int frame, int on, std::initializer_list<int> slots);
// A light streak rising straight up from 1350 pixels down, around x = cx +- spread pixels; its speed range widens
// with `rise` (frames since the streaks began).
void RisingStreak(CSpell& s, int first, int end, int64_t cx, int64_t spread, int64_t rise, int frame, int image,
                  int childImage);

// ---- Converging lines (Character14Lines.cpp): streaks on a circle around a centre falling in while they shrink;
// freed on the update that brings their age to 20.
namespace lines {
struct LineSet {
    int first, end;    // record range
    int radiusRange;   // start radius (random 0..this + 320) pixels
    int lengthDivisor; // start length = radius x 100 / this, then x (random 0..1200 + 200) %
    int widthDivisor;  // start width = radius x 100 / this
    int shrinkBase;    // radius and width x 100 / (this + random 0..20) each frame
    int lengthShrink;  // length x 100 / this each frame; 0: the line's own shrink divisor
    int image;         // image slot of the line
    bool halo;         // a wide dim pass with image + 1 under each line (additive 100)
};
void Spawn(CSpell& s, const LineSet& lineSet, int64_t cx, int64_t cy, int count);
void Update(CSpell& s, const LineSet& lineSet);
} // namespace lines

// ---- The heart fountain of 281 and 282 (Character14Fountain.cpp): hit 30, done 72. 282 adds its bouquet, ring of
// fog, petals and streaks.
int AnimateFountain(CSpell& s, int frame, bool bouquet);

} // namespace character14
