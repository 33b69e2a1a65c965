// What the classes of character 2's spells share: the record conventions of their animations, the rising lights
// of spells 41 to 43, the light column of spells 44 to 48, and the rules several of them run.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>
#include <span>

class CSpell;

namespace character2 {

// The animations keep records of 10 ints (index i: ints 10 i .. 10 i + 9) besides the toolkit's records of 20.
constexpr int kShortRecordInts = 10;

// A moving record of 10 ints (the column's rising sparks, fragments and fog).
namespace mover {
constexpr int kSpeed = 3;     // 1/100 pixel per frame
constexpr int kSlowdown = 4;  // speed x 100 / this each frame
constexpr int kDirection = 5; // tenths of a degree; -900 points straight up
constexpr int kAngle = 6;     // tenths of a degree
constexpr int kSize = 7;      // 1/1000 of the image
constexpr int kSpin = 8;      // tenths of a degree per frame
constexpr int kAlpha = 9;     // fog only
} // namespace mover

// A streak (10 ints, records 100-199) rising from below the screen, stretching and thinning out.
namespace streak {
constexpr int kSpeed = 3;
constexpr int kScaleX = 4; // 1/1000
constexpr int kScaleY = 5; // 1/1000
constexpr int kAlpha = 6;
constexpr int kGrowth = 7; // percent of scale x each frame
constexpr int kAngle = 8;  // hundredths of a degree; only spell 41 keeps one
} // namespace streak

// The common frame, run once the end and hit frames are set: dims the screen and, on frame 1, loads the files (names
// under the spell folders; an entry without a name is unused) and plays every loaded sound in slot order.
void BeginFrame(CSpell& spell, int frame, std::span<const SpellFile> images, std::span<const SpellFile> sounds);

// A free record of 10 ints in [first, end), or null; *index gets its index.
SpellInt* SpawnShort(CSpell& spell, int first, int end, int* index = nullptr);
// A streak at x (1/100 pixel) below the screen; null when the group is full.
SpellInt* SpawnStreak(CSpell& spell, int64_t x);
// Draws and advances every live streak with image `image`, turned by its angle field or straight up.
void DrawStreaks(CSpell& spell, int image, bool angleField);
// The halo (and cores) of a framework spark: image 10, or one of spell 48's three sets at 40, 43 and 46 (drawn
// after the spark's other numbers).
enum class SparkHalo { Image10, ThreeSets };
// The framework spark thrown up from below the screen at x (1/100 pixel).
void RisingSpark(CSpell& spell, int64_t x, SparkHalo halo);
// A slow framework spark scattered at (x, y) (1/100 pixel) by an orbiting record, into [first, end): scale
// random 0..scaleRange + 100, the given alpha, fading only as it shrinks.
void OrbitSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t scaleRange, int alpha, SparkHalo halo);

// Spells 41, 42 and 43: a light band, crescents, streaks and glows rising around the target, sparks from below.
enum class RiseSpell { Spell41, Spell42, Spell43 };
int AnimateRise(CSpell& spell, int frame, RiseSpell which);

// Spells 44 to 48: a light column across the screen at the target side's height, streaks, sparks, fragments and fog;
// spell 48 adds magic circles and orbiting petals.
enum class ColumnSpell { Spell44, Spell45, Spell46, Spell47, Spell48 };
int AnimateColumn(CSpell& spell, int frame, ColumnSpell which);

// Spells 44 to 48: the stat raises the spell gives (its unconditional entries), and the part its own skill adds.
void AddOwnRaise(CSpell& spell, int spellId);
// Spells 42 and 43: with skill 2155, each learned raise spell (44 to 47) adds its raise to the effect table.
void AddLearnedRaises(CSpell& spell);
// Spells 44 to 48 at the impact: skill 2161 (else 2160) guards the caster for a turn.
void GuardCaster(CSpell& spell);

} // namespace character2
