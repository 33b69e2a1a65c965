// Saturating integer helpers. Saved values, table values and caller-given frame numbers may be anything, so the
// arithmetic on them clamps at the type's limits instead of overflowing.
#pragma once

#include <climits>
#include <cstdint>

// v clamped to the int range.
constexpr int SaturateInt(int64_t v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// v truncated toward zero and clamped to the int range; NaN gives 0.
constexpr int TruncSaturate(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

// a + b clamped to the int range (b may be any int64).
constexpr int AddSaturate(int a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(int64_t{a}, b, &sum)) return b < 0 ? INT_MIN : INT_MAX;
    return SaturateInt(sum);
}

// a + b clamped to the int64 range.
constexpr int64_t AddSaturate64(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

// a x b clamped to the int64 range.
constexpr int64_t MulSaturate64(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return product;
}

// a x b / d (d != 0) truncated toward zero and clamped to the int64 range. The product is held whole, so a quotient
// that fits comes out exact even where a x b alone would pass the limit.
constexpr int64_t MulDivSaturate64(int64_t a, int64_t b, int64_t d) {
    __extension__ typedef __int128 Wide;
    const Wide q = static_cast<Wide>(a) * b / d;
    return q > INT64_MAX ? INT64_MAX : (q < INT64_MIN ? INT64_MIN : static_cast<int64_t>(q));
}

// a x b x c / d (d != 0) truncated toward zero and clamped to the int64 range, exact wherever the quotient fits: a
// product past the 128-bit range over a divisor that fits int64 lies beyond the int64 range as well.
constexpr int64_t MulMulDivSaturate64(int64_t a, int64_t b, int64_t c, int64_t d) {
    __extension__ typedef __int128 Wide;
    Wide abc = 0;
    if (__builtin_mul_overflow(static_cast<Wide>(a) * b, static_cast<Wide>(c), &abc))
        return ((a < 0) != (b < 0)) != ((c < 0) != (d < 0)) ? INT64_MIN : INT64_MAX;
    const Wide q = abc / d;
    return q > INT64_MAX ? INT64_MAX : (q < INT64_MIN ? INT64_MIN : static_cast<int64_t>(q));
}

// (a x wa + b x wb) / (wa + wb) truncated toward zero, for weights of at least 0 with a sum of at least 1 that fits
// int64. The sum is held whole; the average lies between a and b, so it always fits.
constexpr int64_t WeightedAverage64(int64_t a, int64_t wa, int64_t b, int64_t wb) {
    __extension__ typedef __int128 Wide;
    const Wide q = (static_cast<Wide>(a) * wa + static_cast<Wide>(b) * wb) / (static_cast<Wide>(wa) + wb);
    return q > INT64_MAX ? INT64_MAX : (q < INT64_MIN ? INT64_MIN : static_cast<int64_t>(q));
}

// v + v x p / 100 clamped to the int64 range, exact wherever it fits.
constexpr int64_t AddPercent64(int64_t v, int64_t p) {
    return AddSaturate64(v, MulDivSaturate64(v, p, 100));
}
