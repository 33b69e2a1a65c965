// The records the skills 1990-1999 share: the drift of sparks, glints, trails and motes (speed, slowing, turning,
// spinning and shrinking), the bolts that dive at a point with their afterimages, and the ring lines, shock lines
// and streaks thrown around a point. Positions in 1/100 pixel.
#pragma once

#include "spells/CSpell.h"

#include <cstdint>

namespace enemyskill1990 {

// A range of records [first, end).
struct Range {
    int first, end;
};

// Moves a drifting record (3 speed, 4 speed divisor, 5 direction, 6 rotation, 7 size, 8 rotation step, 9 size
// divisor, 10 direction step), directions in `unit` radians; frees it when its size falls below 10.
void Drift(SpellInt* p, double unit);

// Draws a record at its point: scale and angle as given, additive or whatever mode is in force.
void DrawAt(CSpell& spell, const SpellInt* p, double scale, double angle, int image);

// A bolt (3 speed, 4 speed factor, 5 direction in 1/100 degree, 7-8 scales, 9-10 scale factors, 11 blend) diving
// at a point from 960 pixels away along `direction`, shifted sideways by `offset` (1/100 px, along x).
struct BoltStyle {
    int speedFactor, xScaleFactor, blendStep;
};
SpellInt* SpawnBolt(CSpell& spell, Range range, int64_t x, int64_t y, int64_t direction, int64_t offset,
                    const BoltStyle& style);
void MoveBolt(SpellInt* b, const BoltStyle& style);
// The bolt's line image at its point (additive at its blend parameter).
void DrawBoltLine(CSpell& spell, const SpellInt* b, int image);

// An afterimage of a bolt: 4-5 scales, 9 angle (1/100 degree), 10 blend.
struct AfterimageStyle {
    int fixedAngle; // -1: the bolt's direction
    int start;      // the blend at spawn; -1: the bolt's blend capped at `cap`
    int cap;
    int halve;    // drawn at blend / halve
    double widen; // added to the x scale
    int image;
    int step;   // blend lost per frame
    bool freed; // freed once its blend falls below 0
};
void SpawnAfterimage(CSpell& spell, Range range, const SpellInt* bolt, const AfterimageStyle& style);
void UpdateAfterimages(CSpell& spell, Range range, const AfterimageStyle& style);

// A line closing in on its centre: 3 distance, 4-5 scales (1/100), 6 direction (1/10 degree), 7 shrink divisor.
void SpawnRingLine(CSpell& spell, Range range, int64_t x, int64_t y);
void UpdateRingLines(CSpell& spell, Range range, int life, int image);

// Groups of shock lines and streaks flying out of a centre (fields as the ring line, plus 7 divisor or factor,
// 8 blend, 9 distance step, 10 width factor).
void SpawnShockLines(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup);
void SpawnStreaks(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup);
// The shadows (alpha at blend / shadowDivisor) and then the shock lines themselves (additive at blend / 4).
void UpdateShockLines(CSpell& spell, Range range, int life, int shadowDivisor, int shadowImage, int image);
void UpdateStreaks(CSpell& spell, Range range, int life, int image);

// Sparks shed by a bolt (from its point after its move) and glints scattered around (x, y), both drifting in 1/10
// degree; drawn with images[first], images[first + 1], images[first + 2] (sparks) and images 7-9 (glints). A glint
// starts within 20 px of (x, y) in 1/100 px (`Signed2000`), or within 20 whole pixels of (x, y) given in pixels
// (`Pixels20`); its position is drawn with the rest of it, so a glint that finds its range full draws nothing.
enum class GlintSpread { Signed2000, Pixels20 };
void SpawnBoltSpark(CSpell& spell, Range range, const SpellInt* bolt);
void SpawnGlint(CSpell& spell, Range range, int64_t x, int64_t y, GlintSpread spread);
void UpdateBoltSparks(CSpell& spell, Range range, int firstImage);
void UpdateGlints(CSpell& spell, Range range);

} // namespace enemyskill1990
