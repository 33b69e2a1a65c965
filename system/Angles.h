// The angle units the game draws and moves with, in radians. They are the game's own roundings of pi / 180 (seven
// significant digits), not the exact values: every rotation, heading and swing computed with them must come out to
// the last digit, so every copy in the code base uses these.
#pragma once

#include <cmath>

namespace angles {

constexpr double kDegree = 0.01745329;
constexpr double kTenthDegree = 0.001745329;
constexpr double kHundredthDegree = 0.0001745329;
// 90, 180 and 270 degrees in the same rounding (each n x kDegree to seven digits).
constexpr double kQuarterTurn = 1.5707961;
constexpr double kHalfTurn = 3.1415922;
constexpr double kThreeQuarterTurn = 4.7123883;

// The exact value, for geometry of our own that the game's numbers play no part in (test galleries).
constexpr double kPi = 3.14159265358979323846;

// The cosine and sine of one angle in radians, for code that moves or draws along the same angle more than once:
// computed once, they are the very values std::cos and std::sin give. An angle of zero (of either sign) needs neither
// call: its sine is itself and its cosine 1.
struct Turn {
    double cos, sin;
};
inline Turn TurnOf(double radians) {
    if (radians == 0.0) return {1.0, radians};
    return {std::cos(radians), std::sin(radians)};
}

} // namespace angles
