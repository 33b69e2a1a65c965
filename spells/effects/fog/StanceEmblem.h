// The stance emblem family: purple fog rising from below the screen, lines converging on a centre, rings that close
// in and burst, yin-yang or mandala emblems circling a centre and shedding sparks, and sparks strewn over the whole
// screen. Drawn by character 42's stance (850) and its fog spells, and by character 43's spells that share them.
//
// Record ranges are fixed where every user agrees: fog kind A 100..999, kind B 1000..1499, emblems from record 0,
// glow sparks 8000..9999 (image set 10). Streaks take a range of the caller's. Image slots: fog 30..32, emblem 20
// with its halo 21, rings 40..42.
//
// Used by the shared animations of characters 23, 32, 42 and 43 and by the effect FogEmitter.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace stanceemblem {

constexpr int kFogAFirst = 100, kFogAEnd = 1000, kFogBFirst = 1000, kFogBEnd = 1500;
constexpr int kEmblemFirst = 0, kEmblemEnd = 100;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000, kGlowImage = 10;
constexpr int kEmblemImage = 20, kHaloImage = 21;

// A fog record: rises, slows, turns, grows and fades; kind B records are smaller and faster.
namespace fog {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5;
constexpr int kDirectionStep = 6;
constexpr int kScaleX = 7; // 1/1000
constexpr int kScaleXFactor = 8;
constexpr int kScaleY = 9;
constexpr int kScaleYFactor = 10;
constexpr int kAngle = 11;
constexpr int kAngleStep = 12;
constexpr int kAngleStepFactor = 13;
constexpr int kAlpha = 14;
constexpr int kAlphaStep = 15;
constexpr int kImage = 16;
constexpr int kTinted = 17; // 1: alpha blended and tinted dark red; 0: additive and white
} // namespace fog

// A streak: a line at its distance from a centre along its direction, rushing in and thinning.
namespace streak {
constexpr int kDistance = 3;
constexpr int kLength = 4;    // x scale in 1/100
constexpr int kWidth = 5;     // y scale in 1/100
constexpr int kDirection = 6; // tenths of a degree
constexpr int kShrink = 7;    // distance and width x 100 / this each frame
} // namespace streak

// An emblem on an orbit about its centre.
namespace emblem {
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4;
constexpr int kOrbitAngle = 5;
constexpr int kOrbitSpeed = 6;
constexpr int kOrbitSpeedFactor = 7;
constexpr int kSize = 8;
constexpr int kSizeFactor = 9;
constexpr int kImageAngle = 10;
constexpr int kImageAngleStep = 11;
constexpr int kMirrored = 12;
constexpr int kAlpha = 13;
constexpr int kAlphaStep = 14;
} // namespace emblem

// One fog record of each kind with its centre column at x (whole pixels), 108 px below the screen's bottom edge.
void SpawnFogA(CSpell& spell, int64_t x);
void SpawnFogB(CSpell& spell, int64_t x);
// Draws and advances every live fog record of both kinds; the colour multiplier ends at white.
void UpdateFog(CSpell& spell);
// A fog record of either kind at an exact point (1/100 pixel) heading along `direction`, into [first, end), with
// image slot `image` (kind B: image + rnd(imageSpread) when the spread is above 0).
struct FogSpawn {
    int first, end;
    int64_t x, y;
    int direction, image, imageSpread;
};
void SpawnFog(CSpell& spell, const FogSpawn& at, bool kindA);
// Draws and advances the live fog records of [first, end); the colour multiplier ends at white.
void UpdateFogRange(CSpell& spell, int first, int end);

// A streak into [first, end) converging on (cx, cy) in 1/100 pixel.
void SpawnStreak(CSpell& spell, int first, int end, int64_t cx, int64_t cy);
// Draws (additive 200, image slot `image`) and advances every live streak of [first, end).
void UpdateStreaks(CSpell& spell, int first, int end, int image);

// The orbits of the k-th emblem: four on two radii (the stance), or six on three radii.
enum class Orbit { Four, Six };
// The next emblem into [kEmblemFirst, kEmblemEnd) about (cx, cy) in 1/100 pixel; k is its record's place.
void SpawnEmblem(CSpell& spell, int64_t cx, int64_t cy, Orbit orbit);
// How an emblem is drawn: the divisor of its orbit's height (3 flattens it), the divisor of its size giving its
// scale, and the age after which its alpha falls.
struct EmblemLook {
    int heightDivisor, sizeDivisor, peakAge;
};
// Draws one emblem and its halo; returns its point in 1/100 pixel.
void DrawEmblem(CSpell& spell, SpellInt* r, const EmblemLook& look, int64_t& x, int64_t& y);
// Ages, turns and fades one emblem; frees it when its alpha runs out.
void AdvanceEmblem(SpellInt* r, const EmblemLook& look);
// Every live emblem: drawn, three glow sparks shed from its point, advanced.
void UpdateEmblems(CSpell& spell, const EmblemLook& look);

// The rings closing in on (x, y) in frames 10..29 and their burst in frames 30..59 (whole pixels).
void DrawClosingRings(CSpell& spell, int frame, int x, int y);
void DrawRingBurst(CSpell& spell, int frame, int x, int y);
// Twelve sparks strewn about the screen's centre, closer each frame (frames 1..24 of the stance).
void SpawnScreenSparks(CSpell& spell, int frame);

} // namespace stanceemblem
