// Cuts of the boss skills: a cut flashes up, a streak of light rushes through it from two lengths behind, shedding
// fading afterimages and glowing motes. Three kinds of 20-int records in ranges the skill names; positions in 1/100
// pixel, angles in 1/100 degree. A skill spawns and draws its cuts its own way; the streaks and afterimages follow
// the rules here (a skill may also make and draw streaks itself and use only AdvanceStreak).
//
// Used by spells 1950 and 1962 and by the shared animations of characters 46 and 48 and of enemy skills 1760 and 1950;
// its streak spawn also by spell 284, the slash strokes, character 7's comet cuts and the queued skills' bites.
#pragma once

#include "spells/SpellToolkit.h"

class CSpell;

namespace bossslash {

// A cut: centre, direction, length and a size that each of the skill's draws divides by its own constant. Never
// freed within the action.
namespace cut {
constexpr int kAngle = 3, kLength = 4, kSize = 5;
}
// The stroke that flies through a cut; never freed: it fades and shrinks to nothing.
namespace streak {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionFactor = 6, kStretch = 7, kThickness = 8,
              kStretchFactor = 9, kThicknessFactor = 10, kCoreAlpha = 11;
}
// A fading copy of a streak, freed once its alpha is below 0.
namespace afterimage {
constexpr int kLength = 4, kWidth = 5, kDirection = 9, kAlpha = 10;
}

// The image slots of the passes: the streak's outer band, haze and core, the afterimages, and the image index of
// the streak's glow particles (records 8000..9999, drawn by the skill's own glow pass).
struct Images {
    int band, haze, core, afterimage, glow;
};

// The record ranges [first, end) of the streaks and of their afterimages.
struct Ranges {
    int streakFirst, streakEnd, afterFirst, afterEnd;
};

// A streak in the first free record of [first, end) that starts two lengths (1/100 pixel) behind the point (x, y)
// and flies through it along `angle` (1/100 degree) at that length a frame, slowing to 80 % a frame, its stretch
// `size` and thickness size / 2 keeping 97 % and 90 %, its core from alpha 1. Null when the range is full.
SpellInt* SpawnStreakAt(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t angle, int64_t length,
                        int64_t size);
// The streak of a cut, from its point, angle, length and size. Null when the range is full.
SpellInt* SpawnStreak(CSpell& spell, const SpellInt* cutRecord, int first, int end);
// Every live cut of [cutFirst, cutEnd) whose age is `streakAge` makes its streak (ages before this frame's ageing).
void SpawnStreaksOfCuts(CSpell& spell, int cutFirst, int cutEnd, int streakAge, int first, int end);
// One advance of a streak: age, motion, slowing, shrinking and the core brightening.
void AdvanceStreak(SpellInt* r);
// Draws and advances every live streak, leaving afterimages (new ages up to 20) and glows (up to 12); then draws
// and fades every live afterimage. Ends with blend mode none.
void UpdateStreaks(CSpell& spell, const Ranges& ranges, const Images& images);
// The afterimage pass alone.
void UpdateAfterimages(CSpell& spell, int first, int end, int image);

} // namespace bossslash
