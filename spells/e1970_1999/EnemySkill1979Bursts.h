// Sparks, rays and streaks of the strikes of 1979-1982 and the orbs of 1985-1986, in record ranges of the caller's
// choice (the fans of 1970-1984 keep theirs in the fixed ranges of EnemySkill1970Records.h). Positions in 1/100
// pixel, directions and rotations in 1/10 degree.
#pragma once

#include "spells/CSpell.h"

#include <cstdint>

namespace enemyskill1970::bursts {

struct Range {
    int first, end;
};

// One of a spark's three draws: additive at `param`, image slot, scale divisor of the size, and whether it turns
// with the spark.
struct SparkLayer {
    int param;
    int image;
    double divisor;
    bool turns;
};
struct SparkLook {
    SparkLayer layers[3];
    int shrink;         // subtracted from the size after each frame's change
    bool sizeTimesRate; // size x field 9 / 100 instead of size x 100 / field 9
};

// Embers: a soft halo under an unturned and a turning core, in images[22] to [24].
constexpr SparkLook kEmberSparks = {.layers = {{.param = 128, .image = 22, .divisor = 2000.0, .turns = false},
                                               {.param = 255, .image = 23, .divisor = 800.0, .turns = false},
                                               {.param = 255, .image = 24, .divisor = 1000.0, .turns = true}},
                                    .shrink = 3,
                                    .sizeTimesRate = false};

// Draws, flies and shrinks every live spark of the range; the blend is reset to none after each.
void UpdateSparks(CSpell& spell, Range range, const SparkLook& look);

// Groups of rays (streaks) out of (x, y): each group draws a base distance, a base width of the fixed base +
// rand(widthRand) and a direction; its members spread around them.
void SpawnRays(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand);
void SpawnStreaks(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand);
// Ray shadows (alpha, field 8 / 4) then rays (additive, field 8 / paramDivisor); rays die at age 10.
void UpdateRays(CSpell& spell, Range range, int shadowImage, int rayImage, int paramDivisor);
// Streaks die at age 20 or when their height runs out; the blend is reset to none after each.
void UpdateStreaks(CSpell& spell, Range range, int image);

// Lines converging on the target's centre, four spawned a frame from frame 1 to lastFrame in records 4000-4199;
// each is drawn 19 times with images[13], closing in and shrinking.
void UpdateConvergingLines(CSpell& spell, int frame, int lastFrame);
// A glow brightening on the target's centre (images[11]) and two rings contracting onto it (images[12] and [10]):
// ring parameter ringParam - 12 x frame, scale ringScale - 0.38 x frame. Ends with blend mode none.
void DrawCentreRings(CSpell& spell, int frame, int ringParam, double ringScale);

} // namespace enemyskill1970::bursts
