// The records the sweeping skills of 1970-1984 share: a sweep (a ring sector closing in on a point, arcs and
// lances), its frozen afterimages, and the sparks, rays and streaks it throws off. Angles of sweeps in 1/100
// degree, of everything else in 1/10 degree; positions in 1/100 pixel.
#pragma once

#include "spells/CSpell.h"

namespace enemyskill1970::records {

constexpr int kSweepFirst = 1, kSweepEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 200;
constexpr int kSparkFirst = 200, kSparkEnd = 1000;
constexpr int kRayFirst = 1000, kRayEnd = 2000;
constexpr int kStreakFirst = 2000, kStreakEnd = 3000;

// Corners 1-4 of a sweep: inner and outer along one edge of its opening, then outer and inner along the other.
struct Corners {
    int x[4], y[4];
};

// Fields of a sweep: 1 axis, 2 axis step, 3-4 anchor, 5 near distance, 6 shrink percent, 7 length (x image width
// / 10), 8 half opening, 9-10 point it closes on, 11 blend, 12 blend step, 13 glow blend, 14 closing distance,
// 15 frames since it closed in.
Corners SweepCorners(const SpellInt* s, int imageWidth);
// How the ring and the glow at the point look.
struct SweepLook {
    double ringScale;  // at age 0; 0.9 less each year of age
    bool ringTurns;    // turned by the axis less 90 degrees
    int ringImages[2]; // drawn in this order
    double glowScale;  // of the larger glow of images[4]
};
// Draws the ring, the glow at the point, the sweep and its dark copy (the blend is left alpha).
void DrawSweepBody(CSpell& spell, const SpellInt* s, const Corners& c, const SweepLook& look);
// Ages, shrinks and fades the sweep; counts the frames since it closed in; frees it when sweep and glow are gone.
void UpdateSweep(SpellInt* s);
bool SweepClosed(const SpellInt* s);
// The width of images[0] in pixels, 0 when it did not load.
int SweepImageWidth(const CSpell& spell);

// One afterimage of the sweep's corners at its updated blend; the record, or null when the range is full.
SpellInt* SpawnAfterimage(CSpell& spell, const SpellInt* sweep, const Corners& c);

void UpdateAfterimages(CSpell& spell);
void UpdateSparks(CSpell& spell);
void UpdateRays(CSpell& spell, int shadowImage, int rayImage);
void UpdateStreaks(CSpell& spell, int image);
// Moves a spark along its direction (field 5) by its speed (3) and slows it (divisor 4); turns it by field 10.
void Fly(SpellInt* p);
// Stars of [first, end): a flickering glow (images[31]) around a core (images[30]), angle field 6 turning by 8, size
// field 7 shrinking by divisor 9, blend 11 changing by 12; each flies as a spark and is freed when small or faded.
void UpdateStarGlows(CSpell& spell, int first, int end);
// Groups of rays (streaks) out of (x, y): each group draws a base distance, a base width of widthBase +
// rand(widthRand) and a direction, and its members spread around them.
void SpawnRays(CSpell& spell, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand);
void SpawnStreaks(CSpell& spell, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand);

} // namespace enemyskill1970::records
