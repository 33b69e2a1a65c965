// Flat wave rings that turn at a point and shed glows from an orbit point circling with them, and light streaks that
// shoot straight down or up and shed glows: the records several water and barrier animations share. Both kinds use
// records of 20 ints in a range the caller names; positions in 1/100 pixel, angles in 1/100 degree.
//
// Used by the shared animations of characters 19, 20 and 24.
#pragma once

#include <cstdint>

class CSpell;

namespace waverings {

// The wave ring record.
constexpr int kAngle = 3;              // of both images and of the orbit point
constexpr int kAngularSpeed = 4;       // per frame
constexpr int kAngularSpeedFactor = 5; // percent kept each frame
constexpr int kOrbit = 6;              // radius of the point that sheds glows
constexpr int kOrbitFactor = 7;
constexpr int kWidth = 8; // 1/1000 of the image width (drawn as width / 960 and width / 1000)
constexpr int kWidthFactor = 9;
constexpr int kHeight = 10;
constexpr int kHeightFactor = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaDecrement = 13;

// The random parts of a new ring: angular speed speedUnit x R(speedBound), width widthBase + R(widthSpread), width
// factor 100 + S(factorSpread), alpha decrement decrementBase + R(decrementSpread).
struct RingSpawn {
    int speedBound, speedUnit;
    int64_t widthBase, widthSpread;
    int factorSpread;
    int decrementBase, decrementSpread;
};
// One ring centred at (x, y), in the first free record of [first, end); skipped when none is free.
void SpawnRing(CSpell& spell, int first, int end, int64_t x, int64_t y, const RingSpawn& v);

// How the live rings draw and shed: the inner and outer image slots; `count` glows a frame from the orbit point of a
// ring still live after its update, into [glowFirst, 10000), scale R(scalePerAge x age + scaleBase), of the glow
// image slot `glowImage`.
struct RingDraw {
    int innerImage, outerImage;
    int count, glowFirst;
    int64_t scalePerAge, scaleBase;
    int glowImage;
};
// Draws (additive at its alpha, not shaken), advances, frees and sheds every live ring of [first, end).
void UpdateRings(CSpell& spell, int first, int end, const RingDraw& d);

// The light streak record is the toolkit's trail layout (trail:: fields). A streak at (x, y) with its speed along
// `direction` (9000 down, -9000 up), image slot `image`; its size is speed / sizeDivisor, tripled one time in six
// when `mayTriple`.
struct StreakSpawn {
    int64_t x, y;
    int speed, direction, image;
    bool mayTriple;
    int sizeDivisor;
};
void SpawnStreak(CSpell& spell, int first, int end, const StreakSpawn& v);
// A streak falling straight down from 270 pixels above the screen at x, tripled one time in six.
constexpr StreakSpawn FallingFromAbove(int64_t x, int speed, int image, int sizeDivisor) {
    return {.x = x,
            .y = -27000,
            .speed = speed,
            .direction = 9000,
            .image = image,
            .mayTriple = true,
            .sizeDivisor = sizeDivisor};
}
// Draws (additive, shaken) every live streak of [first, end) stretched along its rotation, sheds 2 glows each into
// [glowFirst, 10000) of image slot `glowImage`, then moves it; a streak is freed at age 32 or below y 1620 pixels.
void UpdateStreaks(CSpell& spell, int first, int end, int glowFirst, int glowImage);

} // namespace waverings
