// The line strikes many animations are made of: impact points (records 0..99), each making one stroke that starts
// twice its speed behind the point and sweeps through it (strokes 100..199, drawn and moved by
// slashstroke::UpdateSlashes), and the strokes' fading afterimages (200..999, slashstroke::UpdateTrails). What a
// point draws and throws differs per spell; the loop, the stroke it makes and its glow groups are shared.
//
// Used by spell 626 and by the shared animations of characters 25 and 42.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/strikes/SlashStroke.h"

#include <cstdint>

namespace linestrike {

namespace point {
constexpr int kStrokeDirection = 3;
constexpr int kStrokeSpeed = 4;
constexpr int kStrokeScale = 5;
constexpr int kSparkDirection = 6;
constexpr int kKind = 19; // each spell its own: centre point, large point, full effect
} // namespace point

constexpr int kPointFirst = 0, kPointEnd = 100;

// The strokes, afterimages and stroke glows of a spell: record ranges, glow range and image, and the image base b
// of the strokes (b + 3 core line, b + 4 haze, b + 5 glows).
slashstroke::Numbers StrokeNumbers(int glowFirst, int glowImage);

// A point in the first free record of [first, end), kPointFirst..kPointEnd for most (null when full; *index gets
// its index).
SpellInt* SpawnPoint(CSpell& s, int64_t x, int64_t y, int64_t direction, int64_t speed, int64_t scale, int first,
                     int end, int* index = nullptr);
// The stroke of a point, starting twice its speed behind it; its core line drawn at its scales / lineDivisor.
void SpawnStroke(CSpell& s, const slashstroke::Numbers& n, const SpellInt* p, int imageBase, int lineDivisor);

// A glow group of a table: count per frame is the caller's; x and y spread by S(offset), speed base + R(spread),
// speed divisor, scale and scale divisor likewise; the direction is R(35999) for a negative spread, else
// heading + S(spread).
struct GlowRow {
    int offset, speedBase, speedSpread, divisorBase, divisorSpread, directionSpread, scaleBase, scaleSpread,
        scaleDivisorBase, scaleDivisorSpread;
};
void EmitGlows(CSpell& s, int first, int end, int64_t x, int64_t y, const GlowRow& row, int64_t count, int64_t heading,
               int image);
// `count` smoke puffs at the point (alpha 400).
void PointSmoke(CSpell& s, int first, int end, const SpellInt* p, int count, int64_t size, int widthFactor,
                int heightFactor, int doubleChance, int alphaStep, int image, int alphaBlend);
// One burst at the point: 420/-25 sparks, 560/-25 debris.
void PointBurst(CSpell& s, int first, int end, const SpellInt* p, int64_t radius, int64_t length, int64_t speed,
                int sparkGroups, int sparksPerGroup, int image);

// The young flare of a point (ages 1..5): additive 50 g, the glow at two scales, additive 30 g, the ring closing
// in (ring slot below 0: none); ends with blend mode none.
void DrawYoungPoint(CSpell& s, const SpellInt* p, int64_t g, int glow, double scaleA, double scaleB, int ring);
// The fading glow of an older point (slot 2 at 3 + 0.1 (g - 10), slot 1 at 0.5) under additive 390 - 15 g, which
// stays set for the spell's further draws.
void DrawFadingPoint(CSpell& s, const SpellInt* p, int64_t g);

// Every live point of [first, end) in index order: draw(p, g, index) with g its age, its stroke at age 1,
// emit(p, g, index), then age + 1. Points are never freed.
template <typename Draw, typename Emit>
void UpdatePoints(CSpell& s, const slashstroke::Numbers& n, int imageBase, int lineDivisor, Draw&& draw, Emit&& emit,
                  int first, int end) {
    for (int i = first; i < end; ++i) {
        SpellInt* p = s.Particle(i);
        const int64_t g = p[PARTICLE_AGE];
        if (g < 1) continue;
        if (s.system) draw(p, g, i);
        if (g == 1) SpawnStroke(s, n, p, imageBase, lineDivisor);
        emit(p, g, i);
        ++p[PARTICLE_AGE];
    }
    SpellBlend(0, 255);
}

// The glows a point's bursts throw all round, small and large.
inline constexpr GlowRow kSmallSparks{.offset = 2000,
                                      .speedBase = 500,
                                      .speedSpread = 4500,
                                      .divisorBase = 115,
                                      .divisorSpread = 15,
                                      .directionSpread = -1,
                                      .scaleBase = 100,
                                      .scaleSpread = 1500,
                                      .scaleDivisorBase = 115,
                                      .scaleDivisorSpread = 10};
inline constexpr GlowRow kLargeSparks{.offset = 2000,
                                      .speedBase = 500,
                                      .speedSpread = 20000,
                                      .divisorBase = 120,
                                      .divisorSpread = 15,
                                      .directionSpread = -1,
                                      .scaleBase = 500,
                                      .scaleSpread = 7500,
                                      .scaleDivisorBase = 115,
                                      .scaleDivisorSpread = 10};

// What a bursting point throws (smoke 5000.., bursts 6000.., glows 8000..): 30 puffs at age 4, a burst a frame on
// ages 4..6, and its small and large glows on ages 4 up to their last.
struct PointThrow {
    int64_t smokeSize;
    int smokeImage;
    int64_t radius, length, speed;
    int burstImage;
    GlowRow small;
    int smallLast, smallCount;
    GlowRow large;
    int largeLast, largeCount;
    int glowImage;
};
void ThrowFromPoint(CSpell& s, const SpellInt* p, int64_t g, const PointThrow& t);
// The common tail of a line strike's frame: strokes, afterimages, then the toolkit's smoke [smokeFirst, burstFirst),
// bursts [burstFirst, glowFirst) and glows [glowFirst, 10000).
void UpdateLineStrokes(CSpell& s, const slashstroke::Numbers& n, int smokeFirst, int burstFirst, int glowFirst,
                       int halo);

} // namespace linestrike
