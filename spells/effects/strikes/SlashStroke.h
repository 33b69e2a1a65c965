// A card struck by a slash: a card flies in along a slanted line while spinning, flares up and moves on; seven
// frames after it appears a slash sweeps along the same line through it, leaving afterimages (trails), and, for a
// card with the flourish, a smoke puff, a spark burst and glowing sparks. Spells drive it with a struct of
// numbers: their record ranges, image slots and the few draws that differ between them.
//
// Images, relative to a record's image base b: b ring, b + 1 glow, b + 2 large glow, b + 3 slash core line,
// b + 4 slash haze, b + 5 slash glows, b + 6 large ring, b + 7 the card.
//
// Used by spells 284, 301, 302 and 626; by the shared animations of characters 7, 15, 18, 20, 22 and 42; and by the
// effect LineStrike.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace slashstroke {

// Card record (20 ints).
namespace card {
constexpr int kDirection = 3; // of its line, hundredths of a degree
constexpr int kDistance = 4;  // 1/100 pixel
constexpr int kSize = 5;
constexpr int kImageBase = 18;
constexpr int kFlourish = 19; // 1: rings, smoke, burst and sparks
} // namespace card

// Slash record (20 ints): starts twice the card's distance behind it and sweeps along the line.
namespace slash {
constexpr int kSpeed = 3;
constexpr int kSpeedPercent = 4;
constexpr int kDirection = 5;
constexpr int kDirectionPercent = 6;
constexpr int kWidth = 7;
constexpr int kHeight = 8;
constexpr int kWidthPercent = 9;
constexpr int kHeightPercent = 10;
constexpr int kLineAlpha = 11;
constexpr int kLineDivisor = 17; // the core line is drawn at width and height / this; 0 means 1000
constexpr int kImageBase = 18;
} // namespace slash

// Trail record (20 ints): an afterimage of the slash's core line, fading by 20 a frame.
namespace afterimage {
constexpr int kWidth = 4;
constexpr int kHeight = 5;
constexpr int kDirection = 9;
constexpr int kAlpha = 10;
constexpr int kLineDivisor = 17; // copied from its slash
constexpr int kImageBase = 18;
} // namespace afterimage

struct Range {
    int first, end;
};

// One draw of the card while it approaches: blend mode and the divisor of its size giving the scale.
struct ApproachLayer {
    int blendMode;
    int sizeDivisor;
};

struct Numbers {
    Range cards, slashes, trails, smoke, bursts, glows;
    int smokeImage; // absolute image slot of the smoke
    int burstImage; // absolute image slot of the bursts
    int glowImage;  // absolute image slot of the sparks
    int smokeAlpha; // of the puff at the slash
    bool earlyCard; // the card is also drawn (alpha, twice) in its first nine frames
    const ApproachLayer* approach;
    int approachCount;
    int coreImage = -1; // absolute image slot of every slash's core line; below 0: its image base + 3
};

struct CardSpawn {
    int64_t x, y;
    int direction, distance, size, imageBase, flourish;
};

void SpawnCard(CSpell& spell, const Numbers& n, const CardSpawn& c);
// A slash launched on its own (without a card): it starts 2 x `speed` behind (x, y) along `direction`, with width
// `width` and height width / 2; its core line and afterimages are drawn at width and height / `lineDivisor`.
struct SlashLaunch {
    int64_t x, y;
    int direction, speed, width, imageBase, lineDivisor;
};
void LaunchSlash(CSpell& spell, const Numbers& n, const SlashLaunch& l);
// Draws every live card, spawns its slash, puff, burst and sparks on their ages, and ages it.
void UpdateCards(CSpell& spell, const Numbers& n);
// Draws and moves every live slash, spawning its afterimages and sparks. `afterTrails`, when given, runs for each
// slash right after its afterimages and before its sparks (with its new age), for what a spell spawns there.
using SlashHook = void (*)(void* context, const SpellInt* slash, int64_t age);
void UpdateSlashes(CSpell& spell, const Numbers& n, SlashHook afterTrails = nullptr, void* context = nullptr);
// Draws and fades every live afterimage.
void UpdateTrails(CSpell& spell, const Numbers& n);
// The card drawn flying in along its line, for cards aged 1..9 (after this frame's ageing).
void DrawApproachingCards(CSpell& spell, const Numbers& n);

} // namespace slashstroke
