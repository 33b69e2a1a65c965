// The angle units the game draws and moves with, in radians. They are the game's own roundings of pi / 180 (seven
// significant digits), not the exact values: every rotation, heading and swing computed with them must come out to
// the last digit, so every copy in the code base uses these.
#pragma once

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

} // namespace angles
