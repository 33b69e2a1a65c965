// Character 28's spells (561..571): the two stock counters on the actor that the stronger spells spend, and the
// records most of the animations share (streaks flung out from a centre, sparks that fly, turn and shrink).
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

#include <cstdint>

namespace character28 {

constexpr int kBuffMark = 17;    // the on-hit mark, only ever on enemies
constexpr int kBuffGuard = 93;   // no damage until the holder's next turn
constexpr int kBuffStock = 374;  // 0..10
constexpr int kBuffSecond = 375; // 0..4
constexpr int kScreenCentreX = 960, kScreenCentreY = 432;

// ---- Rules (Character28Rules.cpp). Every spend goes through the battle's buff rule, which never leaves a counter
// below 0.
void MindLoweringEntries(CSpell& s, int spellId); // 561 (with skill 3452) and 562
void AilmentCast562(CSpell& s);
void Impact562(CSpell& s);
void Impact565(CSpell& s);
void SpendStock(CSpell& s, int points);
void Cast564(CSpell& s);
void LoweringEntries567(CSpell& s);
void Cast567(CSpell& s);
void Impact567(CSpell& s);
void LoweringEntries566(CSpell& s);
void Cast566(CSpell& s);
void RaiseEntries570(CSpell& s);
void Impact570(CSpell& s);
void Impact571(CSpell& s);
void GuardEntry(CSpell& s); // 568, 569
void Impact568(CSpell& s);

// ---- Shared records (Character28Records.cpp)
// A streak: an image at its distance from a centre along its angle (tenths), turned by that angle; distance and
// both scales grow by a percent each frame.
namespace streak {
constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kGrowth = 7, kImage = 8;
} // namespace streak
// A spark: flies along its direction, slowing, turning and shrinking; a fading one (fragment) also has an alpha.
namespace spark {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12;
} // namespace spark

struct StreakSpawn {
    int64_t x, y, distance, scaleX, scaleY, angle, growth;
    int image;
};
void SpawnStreak(CSpell& s, int first, int end, const StreakSpawn& v);
// How a streak group draws: blend and its parameter (a negative one: perAge x age), colour, y-scale divisor, life.
struct StreakLook {
    int blend, param, perAge, red, green, blue, yDivisor, life;
};
void UpdateStreaks(CSpell& s, int first, int end, const StreakLook& look);

struct SparkSpawn {
    int64_t x, y, speed, speedDivisor, direction, rotation, size, rotationStep, sizeDivisor, directionStep;
};
// Null when the range is full.
SpellInt* SpawnSpark(CSpell& s, int first, int end, const SparkSpawn& v);
// How a spark group draws: a halo (image, additive alpha, size divisor), then at full strength a body (unrotated
// when bodyTurns is false) and a core; images below 0 are skipped. directionUnit is the radians of one direction
// step; faded sparks draw at their alpha and fade by their alpha step.
struct SparkLook {
    int halo, haloAlpha, haloDivisor, body, bodyDivisor;
    bool bodyTurns;
    int core, coreDivisor;
    double directionUnit;
    bool faded;
};
void UpdateSparks(CSpell& s, int first, int end, const SparkLook& look);
// The sparks of the mind and guard animations: halo, body and core in image slots 0, 1 and 2.
inline constexpr SparkLook kPlainSparks{.halo = 0,
                                        .haloAlpha = 128,
                                        .haloDivisor = 2000,
                                        .body = 1,
                                        .bodyDivisor = 800,
                                        .bodyTurns = false,
                                        .core = 2,
                                        .coreDivisor = 1000,
                                        .directionUnit = angles::kTenthDegree,
                                        .faded = false};

// Shards and debris thrown out from a centre in groups: each lies at its distance along its angle (tenths) and
// moves outward. A shard's x scale (field 4, 1/100) shrinks by its factor (field 10), its y scale (field 5, 1/100)
// and speed by its divisor (field 7); drawn as an outline at alpha / 4 (scales / 92), then a body at alpha /
// bodyAlphaDivisor; freed at age 10. Debris: x scale (1/100) by field 10, y scale (1/1000) by field 7 less 15,
// additive at its alpha; freed at age 20 or when thin.
namespace shard {
constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kDivisor = 7, kAlpha = 8, kSpeed = 9,
              kScaleXFactor = 10;
} // namespace shard
// A group's x scale: base + rand(range).
struct GroupScale {
    int64_t range, base;
};
void SpawnShards(CSpell& s, int first, int end, int64_t cx, int64_t cy, int groups, const GroupScale& x);
void SpawnDebris(CSpell& s, int first, int end, int64_t cx, int64_t cy, int groups, const GroupScale& x);
void UpdateShards(CSpell& s, int first, int end, int outline, int body, int bodyAlphaDivisor);
void UpdateDebris(CSpell& s, int first, int end, int image);

// ---- Animations, one file per family
int AnimateMind(CSpell& s, int frame, bool strong);  // 561, 562 (Character28Mind.cpp)
int AnimateGuard(CSpell& s, int frame, bool strong); // 568, 569 (Character28Guard.cpp)
int AnimateCore(CSpell& s, int frame);               // 566 (Character28Core.cpp)
int AnimateBeam(CSpell& s, int frame);               // 565 (Character28Beam.cpp)
int AnimateOrbs(CSpell& s, int frame, int spellId);  // 563, 564, 567 (Character28Orbs.cpp)
int AnimateRaise(CSpell& s, int frame);              // 570 (Character28Lights.cpp)
int AnimateFollowUp(CSpell& s, int frame);           // 571 (Character28Lights.cpp)

} // namespace character28
