// The spark that rises from the screen's bottom edge, fast and fading, as several animations spawn it from a point
// of their own. Positions in 1/100 pixel, angles in 1/100 degree.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

// Where it starts: the screen's bottom edge, unless a spell makes it rise from a point of its own.
inline constexpr int64_t kRisingSparkY = 118800;

// The bounds of its random speed, heading spread and scale: a few animations draw them narrower or wider.
struct RisingSparkRanges {
    int speed;
    int direction;
    int scale;
};
// The bounds most animations draw.
inline constexpr RisingSparkRanges kRisingSparkRanges{.speed = 50000, .direction = 500, .scale = 10000};

// Its numbers with the random ones drawn here, in field order. The image is left to the caller, for sparks whose
// image is drawn after them.
inline GlowSpawn RisingSparkAt(int64_t x, int alpha, int alphaStep, int64_t y, RisingSparkRanges ranges) {
    return {.x = x,
            .y = y,
            .speed = 4000 + SpellRand(ranges.speed),
            .speedDivisor = 110 + SpellRand(15),
            .direction = -9000 + SpellRandSigned(ranges.direction),
            .directionStep = SpellRandSigned(100),
            .rotation = SpellRand(35999),
            .rotationStep = 100 + SpellRand(400),
            .scale = 100 + SpellRand(ranges.scale),
            .scaleDivisor = 110 + SpellRand(10),
            .alpha = alpha,
            .alphaStep = alphaStep,
            .image = 0};
}

// Spawns it into the first free record of [first, end); the record's index, -1 when the range is full.
inline int SpawnRisingSparkAt(CSpell& spell, int first, int end, int64_t x, int image, int alpha, int alphaStep,
                              int64_t y, RisingSparkRanges ranges) {
    GlowSpawn g = RisingSparkAt(x, alpha, alphaStep, y, ranges);
    g.image = image;
    return SpawnGlow(spell, first, end, g);
}
