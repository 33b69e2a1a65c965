// The angle units the game draws and moves with, in radians. They are the game's own roundings of pi / 180 (seven
// significant digits), not the exact values: every rotation, heading and swing computed with them must come out to
// the last digit, so every copy in the code base uses these.
#pragma once

#include <cmath>
#include <cstdint>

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
// computed once, they are the very values std::cos and std::sin give.
struct Turn {
    double cos, sin;
};

namespace detail {
// Whole hundredths of a degree from kFirstHundredth up to kEndHundredth, the headings and spins particles carry:
// their cosines and sines, computed once from the very radians n x kHundredthDegree that the angle is.
constexpr int kFirstHundredth = -36000, kEndHundredth = 72000;
struct alignas(64) HundredthTurns {
    HundredthTurns();
    Turn turns[kEndHundredth - kFirstHundredth];
};
inline const HundredthTurns& HundredthTable() {
    static const HundredthTurns table;
    return table;
}
inline Turn Computed(double radians) {
    return {std::cos(radians), std::sin(radians)};
}
// The table's entry of an angle that is exactly a whole number of hundredths in its span, as every record's heading
// is (the table holds the functions' results for the same radians, so the bits are the same); else null. Zero is left
// to the callers, as its sine keeps its sign.
inline const Turn* TableTurn(double radians) {
    const double hundredths = radians * (1.0 / kHundredthDegree);
    if (!(hundredths > kFirstHundredth - 1 && hundredths < kEndHundredth)) return nullptr;
    // Rounded to the nearest whole number: above the span's start less one, the shifted value is positive.
    constexpr int kBelow = kFirstHundredth - 1;
    const int n = static_cast<int>(hundredths - kBelow + 0.5) + kBelow;
    if (n < kFirstHundredth || n >= kEndHundredth || n * kHundredthDegree != radians) return nullptr;
    return &HundredthTable().turns[n - kFirstHundredth];
}
} // namespace detail

// An angle of zero (of either sign) needs neither call: its sine is itself and its cosine 1.
inline Turn TurnOf(double radians) {
    if (radians == 0.0) return {1.0, radians};
    if (const Turn* t = detail::TableTurn(radians)) return *t;
    return detail::Computed(radians);
}
// The same for the angle of a whole number of hundredths of a degree (radians n x kHundredthDegree), straight from the
// table when it is in its span.
inline Turn TurnOfHundredths(int64_t n) {
    if (n >= detail::kFirstHundredth && n < detail::kEndHundredth)
        return detail::HundredthTable().turns[n - detail::kFirstHundredth];
    return TurnOf(static_cast<double>(n) * kHundredthDegree);
}
// One of the two, with the same bits as std::cos and std::sin.
inline double CosOf(double radians) {
    if (radians == 0.0) return 1.0;
    if (const Turn* t = detail::TableTurn(radians)) return t->cos;
    return std::cos(radians);
}
inline double SinOf(double radians) {
    if (radians == 0.0) return radians;
    if (const Turn* t = detail::TableTurn(radians)) return t->sin;
    return std::sin(radians);
}

// Asks for the table entry of a whole number of hundredths ahead of its TurnOf: the table is larger than the cache,
// and a pass over many records knows the next records' headings early.
inline void PrefetchTurnOfHundredths(int64_t hundredths) {
    if (hundredths >= detail::kFirstHundredth && hundredths < detail::kEndHundredth)
        __builtin_prefetch(&detail::HundredthTable().turns[hundredths - detail::kFirstHundredth]);
}

} // namespace angles
