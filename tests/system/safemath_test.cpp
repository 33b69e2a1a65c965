// The shared saturating arithmetic and the fixed-capacity text builder: limits, NaN, printf's padding rules, cuts at
// the capacity and surrogate pairs.
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Each table pairs values just inside a limit with values just past it, so an error of one at
// either end shows up.
TEST(SafeMath, IntegersSaturateAtTheLimits) {
    const struct {
        int64_t v;
        int expected;
    } narrow[] = {
        {0, 0},
        {-17, -17},
        {INT_MAX, INT_MAX},
        {int64_t{INT_MAX} + 1, INT_MAX},
        {INT64_MAX, INT_MAX},
        {INT_MIN, INT_MIN},
        {int64_t{INT_MIN} - 1, INT_MIN},
        {INT64_MIN, INT_MIN},
    };
    for (const auto& c : narrow)
        EXPECT_EQ(SaturateInt(c.v), c.expected) << c.v;

    // The second operand is 64 bits wide. The last row lands exactly on the limit without
    // clamping: -2147483648 + 4294967295 = 2147483647.
    const struct {
        int a;
        int64_t b;
        int expected;
    } adds[] = {
        {1, 2, 3},
        {INT_MAX, 1, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {INT_MAX, INT_MIN, -1},
        {-5, INT64_MAX, INT_MAX}, // the int64 sum itself would overflow
        {5, INT64_MIN, INT_MIN},
        {INT_MIN, int64_t{UINT_MAX}, INT_MAX},
    };
    for (const auto& c : adds)
        EXPECT_EQ(AddSaturate(c.a, c.b), c.expected) << c.a << " + " << c.b;

    // One pair of operands serves both the sum and the product. INT64_MAX / 2 + 1 is 2^62: adding
    // 2 fits, while doubling gives 2^63, one past the maximum. INT64_MIN times -1 is the same 2^63
    // and clamps as well.
    const struct {
        int64_t a, b, sum, product;
    } wide[] = {
        {3, -4, -1, -12},
        {INT64_MAX, 1, INT64_MAX, INT64_MAX},
        {INT64_MIN, -1, INT64_MIN, INT64_MAX},
        {INT64_MAX, INT64_MIN, -1, INT64_MIN},
        {INT64_MAX / 2 + 1, 2, INT64_MAX / 2 + 3, INT64_MAX},
        {INT64_MIN / 2 - 1, 2, INT64_MIN / 2 + 1, INT64_MIN},
    };
    for (const auto& c : wide) {
        EXPECT_EQ(AddSaturate64(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(MulSaturate64(c.a, c.b), c.product) << c.a << " x " << c.b;
    }

    // The quotient is exact wherever it fits, even past a product that does not.
    const struct {
        int64_t a, b, d, expected;
    } scaled[] = {
        {7, 3, 2, 10},
        {-7, 3, 2, -10},
        {7, -3, -2, 10},
        {INT64_MAX, 50, 100, INT64_MAX / 2},
        {INT64_MAX / 2, 150, 100, INT64_MAX / 4 * 3 + 1},
        {INT64_MIN, 3, 4, INT64_MIN / 4 * 3},
        {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX},
        {INT64_MAX, 3, 2, INT64_MAX},
        {INT64_MIN, 3, 2, INT64_MIN},
        {INT64_MIN, 1, -1, INT64_MAX},
        {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN},
    };
    for (const auto& c : scaled)
        EXPECT_EQ(MulDivSaturate64(c.a, c.b, c.d), c.expected) << c.a << " x " << c.b << " / " << c.d;

    // Three factors: exact wherever the quotient fits, saturated by its sign past 128 bits.
    const struct {
        int64_t a, b, c, d, expected;
    } scaled3[] = {
        {7, 3, 5, 2, 52},
        {-7, 3, 5, 2, -52},
        {INT64_MAX, INT64_MAX, 2, INT64_MAX, INT64_MAX},
        {INT64_MAX / 2, 150, 107, 10000, 7401756059575957584},
        {INT64_MAX, INT64_MAX, INT64_MAX, 1000, INT64_MAX},
        {INT64_MAX, INT64_MAX, -INT64_MAX, 1000, INT64_MIN},
        {INT64_MIN, INT64_MAX, INT64_MAX, -1, INT64_MAX},
        {int64_t{1} << 40, int64_t{1} << 40, int64_t{1} << 40, int64_t{1} << 60, int64_t{1} << 60},
    };
    for (const auto& c : scaled3)
        EXPECT_EQ(MulMulDivSaturate64(c.a, c.b, c.c, c.d), c.expected)
            << c.a << " x " << c.b << " x " << c.c << " / " << c.d;

    // Weighted averages: exact, truncated toward zero, however far the weighted sum passes the 64-bit range.
    const struct {
        int64_t a, wa, b, wb, expected;
    } averaged[] = {
        {100, 1, 1, 2, 34},
        {100, 1, 1, 11, 9},
        {-7, 1, 0, 1, -3},
        {INT64_MAX, 1, INT64_MAX - 3, 2, INT64_MAX - 2},
        {INT64_MAX - 2, 1, INT64_MIN + 3, 2, (INT64_MIN + 3) / 3},
        {INT64_MIN, 1, INT64_MIN, 7, INT64_MIN},
        {2000000000000000000, 7, 3000000000000000000, 1, 2125000000000000000},
        {INT64_MAX, INT64_MAX - 1, INT64_MIN, 1, INT64_MAX - 3},
    };
    for (const auto& c : averaged)
        EXPECT_EQ(WeightedAverage64(c.a, c.wa, c.b, c.wb), c.expected)
            << "(" << c.a << " x " << c.wa << " + " << c.b << " x " << c.wb << ") / " << c.wa + c.wb;
}

// Converting a NaN or an out-of-range double straight to int is undefined in C++, so the range has
// to be tested before the cast. An int is exactly representable as a double, which makes the
// boundary rows precise: -2147483648.9 truncates to INT_MIN itself.
TEST(SafeMath, TruncationSaturatesAndNaNGivesZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int expected;
    } cases[] = {
        {std::nan(""), 0},
        {1.9, 1},
        {-1.9, -1},
        {-0.5, 0},
        {2147483646.9, 2147483646},
        {2147483647.0, INT_MAX},
        {3e9, INT_MAX},
        {inf, INT_MAX},
        {-2147483647.9, -2147483647},
        {-2147483648.0, INT_MIN},
        {-2147483648.9, INT_MIN},
        {-inf, INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncSaturate(c.v), c.expected) << c.v;
}

// printf of the same value, width and flag, widened to UTF-16.
std::u16string Printf(int64_t value, int width, NumberFill fill) {
    // The longest output is 25 characters, from the largest width, so 64 leaves room and nothing
    // is cut. The result is ASCII, which is why copying char by char into UTF-16 units is enough.
    char out[64];
    std::snprintf(out, sizeof out, fill == NumberFill::Zeros ? "%0*lld" : "%*lld", width,
                  static_cast<long long>(value));
    return std::u16string(out, out + std::char_traits<char>::length(out));
}

// Compares all 140 combinations with the C library. The width counts the sign, and zeros go after
// it while spaces go before it: -7 in width 3 is -07 or, with spaces, one space and -7. A width
// smaller than the number never shortens it.
TEST(TextBuffer, NumbersPadAsPrintfDoes) {
    const int64_t values[] = {0, 7, -7, 42, -42, 12345, -12345, INT_MIN, INT64_MAX, INT64_MIN};
    const int widths[] = {0, 1, 2, 3, 5, 12, 25};
    for (const int64_t v : values)
        for (const int w : widths)
            for (const NumberFill fill : {NumberFill::Zeros, NumberFill::Spaces}) {
                TextBuffer<64> t;
                t.AppendInt(v, w, fill);
                EXPECT_EQ(std::u16string(t.View()), Printf(v, w, fill))
                    << v << " width " << w << (fill == NumberFill::Zeros ? " zeros" : " spaces");
            }

    // UINT64_MAX has 20 digits and does not fit a signed 64-bit value, hence the separate unsigned
    // call. The chain after it relies on zeros being the default fill and on each call returning
    // the buffer.
    TextBuffer<32> u;
    EXPECT_EQ(u.AppendUnsigned(UINT64_MAX).View(), u"18446744073709551615");
    EXPECT_EQ(u.Clear().Append(u"No.").AppendInt(3, 3).Append(u" / ").AppendInt(-3, 3).View(), u"No.003 / -03");
}

TEST(TextBuffer, CutsAtTheCapacityNeverInsideASurrogatePair) {
    const std::u16string_view face = u"\U0001F600"; // a surrogate pair
    // The case table below holds views into these strings, so they must be named and outlive it.
    // Their lengths are 5 and 4 units: one too many for the buffer, and exactly full.
    const std::u16string abcFace = u"abc" + std::u16string(face), abFace = u"ab" + std::u16string(face);
    // A cut is remembered. After abc and a dropped pair one unit is still free, but the following
    // d is refused, so a text never continues with a gap in its middle.
    const struct {
        std::u16string_view first, second;
        std::u16string_view expected;
    } cases[] = {
        {u"abcd", u"", u"abcd"},    // exactly full
        {u"abcdef", u"g", u"abcd"}, // cut; nothing after a cut
        {u"ab", u"cdef", u"abcd"},  // the second part is cut
        {abcFace, u"d", u"abc"},    // the pair is dropped whole, and the free unit stays free
        {u"ab", face, abFace},
    };
    for (const auto& c : cases) {
        TextBuffer<4> t;
        EXPECT_EQ(t.Append(c.first).Append(c.second).View(), c.expected);
        EXPECT_EQ(t.Clear().Append(u"xy").View(), u"xy"); // a clear lifts the cut
    }

    // Padding obeys the capacity as well. Width 100 fills the four units with zeros before the 7
    // is reached, and the 1 appended afterwards is refused because the text has already been cut.
    TextBuffer<4> n;
    EXPECT_EQ(n.AppendInt(-123456).View(), u"-123");
    EXPECT_EQ(n.Clear().AppendInt(7, 100).AppendInt(1).View(), u"0000");
    EXPECT_EQ(n.Clear().AppendInt(-7, 100, NumberFill::Spaces).View(), u"    ");

    // A limit of 4 falls between the two halves of the pair, so the prefix backs off to 3 units.
    // At 5 the pair fits, and a limit beyond the end returns the whole text. If the pair comes
    // first and the limit is 1, nothing is left.
    EXPECT_EQ(SafePrefix(abcFace, 4), u"abc");
    EXPECT_EQ(SafePrefix(abcFace, 5), abcFace);
    EXPECT_EQ(SafePrefix(abcFace, 9), abcFace);
    EXPECT_EQ(SafePrefix(face, 1), u"");
    EXPECT_EQ(SafePrefix(u"\xDE00x", 1), u"\xDE00"); // a lone low surrogate is no pair to keep whole
}

} // namespace
