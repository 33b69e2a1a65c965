// Character 31's spells (621..630): two chains of markers on the actor (384 -> 385, 386 -> 387), and the pieces the
// animations of the first chain share: falling plates, ring puffs, rising motes, spark orbs, ember balls and drops.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/Angles.h"

#include <cstdint>

namespace character31 {

constexpr int kBuffSecondAtk = 50;
constexpr int kBuffSecondDef = 51;
constexpr int kMarkerPlate = 384;   // after 621: 622 and 623 usable
constexpr int kMarkerPressed = 385; // after 622 or 623: 624 and 625 usable
constexpr int kMarkerCut = 386;     // after 626: 627 and 628 usable
constexpr int kMarkerLight = 387;   // after 627 or 628: 629 and 630 usable

// The files of 622 and 624.
inline constexpr SpellFile kPressImages[] = {
    {0, "Content/img1/Spell/Press01_RE.png"},  {3, "Content/img1/Spell/SRing02Big_RE.png"},
    {10, "Content/img1/Spell/Blur01_PI.png"},  {11, "Content/img1/Spell/Spark01_RE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {40, "Content/img1/Spell/CLine01_PI.png"},
    {50, "Content/img1/Spell/SRing03_PI.png"}, {60, "Content/img1/Spell/Blur01_RE.png"},
    {61, "Content/img1/Spell/Ball02_PI.png"},  {62, "Content/img1/Spell/Blur01_RE.png"},
};

// ---- Rules (Character31Rules.cpp)
// The actor's marker ended directly (turns, then value), without popup or record.
void EndActorMarker(CSpell& s, int buffId);
// The actor's marker given (AddBuff sets these to 1, no turn limit, recorded).
void GiveActorMarker(CSpell& s, int buffId);
// 622 at impact: 384 -> 385; skill 3611 lowers buff 51 of hit enemies whose DEF is -32 or lower.
void PlateImpact(CSpell& s);
// 623 at impact: 384 -> 385, ATK and DEF +16, skill 3604 (3605) raises buffs 50 and 51 below their cap.
void CrushImpact(CSpell& s);
// 624 at impact: 385 ends, unless skill 3609 keeps it on a missed target half of the time.
void TriplePlateImpact(CSpell& s);
// 625 at cast: skill 3607 with three enemies or more: ATK +20 %, damage ratio +100.
void DrillCast(CSpell& s);
// 627 at cast: power and damage ratio by the target's (and with skill 3615 the actor's) ailments and lowerings.
void GatherCast(CSpell& s);
// 628 at cast: skill 3623 strengthens its three ailments by a quarter and +10 % chance.
void FlatRingCast(CSpell& s);
// 627 and 628 at impact: 386 -> 387.
void LightImpact(CSpell& s);
// 629 at cast: skill 3622 lengthens buffs 89 and 90 by a turn on half of the casts.
void ShadowCast(CSpell& s);
// 630 at impact: 387 ends; skill 3627 raises SPD, ACC, EVA; skill 3628 adds damage on lowered SPD, ACC, EVA.
void StormImpact(CSpell& s);

// The streaks converging above the target while the plates of 621 and 624 fall.
inline constexpr converginglines::LineSet kPlateLines{.first = 100,
                                                      .end = 500,
                                                      .recordInts = SPELL_PARTICLE_INTS,
                                                      .lengthRange = 1200,
                                                      .shrinkBase = 120,
                                                      .shrinkRange = 20,
                                                      .lengthDivisor = 0,
                                                      .image = 40,
                                                      .imageRange = 0};

// ---- Falling plates (Character31Plates.cpp), records 0..99
namespace plate {
constexpr int kDistance = 3;
constexpr int kDistanceFactor = 4;
constexpr int kDistanceStep = 5;
constexpr int kAngle = 6; // hundredths of a degree
constexpr int kAngleStep = 7;
constexpr int kScaleX = 8; // 1/500
constexpr int kScaleXFactor = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYFactor = 11;
constexpr int kAlpha = 12;
} // namespace plate

// What a spell's plates do besides falling. Windows that depend on the plate's record index i grow by a step per
// index; a window whose first age is past its last is never open.
struct PlateLook {
    int glowFirst;     // glow records [glowFirst, 10000)
    int flashAfter;    // ring flash while age > this; -1 none
    int flashAlpha;    // additive flashAlpha - 15 x age
    double flashScale; // flashScale + (age - 20) x 0.12, flattened to a third
    bool atBase;       // flash and puffs at the base point rather than the drawn point
    bool wideOnThird;  // record 2 also draws the wide flash
    bool screenGlow;   // a red glow above the base point through the screen blend
    int spray1Count, spray1Below, spray1Step;
    int spray1Scale; // R(this) + 100; 0: R(5 x scale) + 100
    int spray2From, spray2To, spray2Step;
    int spray2Scale; // R(this) + 100; 0: R(10 x scale) + 100
    int puffFrom, puffTo, puffStep;
    int puffFirst, puffEnd;
    int fadeAfter; // alpha - 20 a frame once the new age is above this
};
void SpawnPlate(CSpell& s, int64_t x, int64_t y, int distance, int step, int scale);
void UpdatePlates(CSpell& s, int frame, const PlateLook& look);

// ---- Ring puffs: flat rings that grow and fade in 11 frames
void SpawnRingPuff(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t scale);
void UpdateRingPuffs(CSpell& s, int first, int end, int image);

// ---- Rising motes from below the bottom edge: `near` around the target, then `across` anywhere (glow image base)
void RisingMotes(CSpell& s, int first, int near, int across, int image);

// ---- Spark orbs (sweeping in to a point above the target) and the ember balls they burst into
struct OrbLook {
    int first, end; // orb records
    int distanceBase, distanceRange, scaleRange, distanceFactorRange;
    bool kinds;    // each orb picks a kind 0..2: only kind 0 bursts, the others close in 4 % faster
    int stopFrame; // from this frame the orbs stop closing in (0: never)
    int endAge;    // freed at this new age
    int glowFirst; // trail glows [glowFirst, 10000)
    int emberFirst, emberEnd;
};
void SpawnOrb(CSpell& s, const OrbLook& look);
void UpdateOrbs(CSpell& s, int frame, const OrbLook& look);
void UpdateEmbers(CSpell& s, int first, int end);

// ---- Drops: still splatters that swell a little and fade (layout shared by 623 and 626)
struct DropSpawn {
    int64_t x, y;
    int alphaRange; // alpha 300 + R(this)
};
void SpawnDrop(CSpell& s, int first, int end, const DropSpawn& d);
void UpdateDrops(CSpell& s, int first, int end, int image);

// ---- The gathering light of 627 and 628 (Character31Light.cpp): hit 18, end 56
int AnimateGatheringLight(CSpell& s, int frame, bool flatRings);

} // namespace character31
