// A fountain of fog shards: a source whose foot (fields 1, 2) moves by its own speed and direction and whose head
// flies up from it, slowing, until its life runs out. While young it throws wide and thin shards along the line from
// the foot to the head and sheds glows along that line and about the head. Positions in 1/100 pixel, angles in
// 1/100 degree.
//
// Used by spells 623 and 1961 and by the shared animations of characters 14 and 39.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace fogfountain {

namespace source {
constexpr int kSpeed = 3, kDirection = 4, kHeadX = 5, kHeadY = 6, kHeadSpeed = 7, kHeadSpeedFactor = 8,
              kHeadDirection = 9, kHeadDirectionStep = 10, kLife = 11, kLifeStep = 12, kImage = 16;
} // namespace source

// A shard flies, turns ever slower, grows and fades; a dark one is drawn alpha-blended and tinted red-black.
namespace shard {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kWidth = 7, kWidthFactor = 8,
              kHeight = 9, kHeightFactor = 10, kRotation = 11, kRotationStep = 12, kRotationStepFactor = 13,
              kAlpha = 14, kAlphaStep = 15, kImage = 16, kDark = 17;
} // namespace shard

// A source standing at (x, y), its head flying straight up at 240 pixels a frame and slowing by a tenth; it lives 45
// frames. Its shards draw image slot `shardImage`.
void SpawnSource(CSpell& spell, int first, int end, int64_t x, int64_t y, int shardImage);

struct Look {
    int wideFirst, wideEnd, thinEnd; // the wide shards in [wideFirst, wideEnd), the thin ones in [wideEnd, thinEnd)
    int glowFirst, glowEnd, glowImage;
    // One glow in four about the head is scattered; the roll that picks it is drawn before the glow's numbers, or
    // after them when this is set.
    bool scatterDrawnAfter;
};
// One frame of every live source of [first, end).
void UpdateSources(CSpell& spell, int first, int end, const Look& look);
// Draws and moves the live shards of [first, end); then blend mode none (when `blendNone`) and the draw brightness
// back to white (when `brightWhite`).
void UpdateShards(CSpell& spell, int first, int end, bool blendNone, bool brightWhite);

} // namespace fogfountain
