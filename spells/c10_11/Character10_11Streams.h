// Light streams: long streaks that fly straight along their direction, speeding up and widening a little each
// frame, shedding glow particles; the emblem spells (209-211), the light pillar (212), the crescent (221) and the
// eye mark (224) throw them with their own starts, directions and glows.
#pragma once

#include <cstdint>

class CSpell;

namespace lightstreams {

// Record fields (20 ints; position in fields 1 and 2, 1/100 pixel; angles in 1/100 degree).
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4; // percent a frame, also the size's
constexpr int kDirection = 5;
constexpr int kDirectionStep = 6;
constexpr int kSize = 7;
constexpr int kSizeFactor = 8;
constexpr int kRotation = 9;
constexpr int kRotationStep = 10;
constexpr int kAlpha = 11;
constexpr int kImage = 12;
constexpr int kStretch = 13; // percent of the length
constexpr int kGlowImage = 15;

constexpr int kLife = 32; // freed when the age reaches this

// A new stream into the first free record of [first, end): size speed / 200 (tripled one time in six), drawn
// along its direction with a random stretch. Null when the range is full.
int Spawn(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t speed, int direction, int image, int glowImage);

struct Pass {
    int first, end;
    int lengthDivisor; // length scale = size x stretch / 100 / this
    int glowFirst;     // glow particles into [glowFirst, 10000)
    int glows;         // glow particles each stream sheds a frame
    int glowAlpha, glowAlphaStep;
    bool freeRight; // freed past x 2880 px (else past y 1620 px)
};
// Draws (additive, the record's alpha), sheds its glow particles and moves every live stream; ends with no blend.
void Update(CSpell& s, const Pass& pass);

} // namespace lightstreams
