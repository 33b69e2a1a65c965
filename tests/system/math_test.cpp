// Numeric helpers: the tween curve, directions with their rounded constants, polar moves, the play-clock phase,
// random helpers, battle slot anchors and the free-cell store.
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

namespace {

using S = CGameSystem;

TEST(MathHelpers, TweenCurvesClampAndTruncate) {
    struct Case {
        int target, duration, type;
        double exponent;
        int t, expected;
    };
    const Case cases[] = {
        {640, 25, TWEEN_EASE_OUT, 4.0, 1, 96}, // trunc(640 - 640 * (24/25)^4)
        {640, 25, TWEEN_EASE_OUT, 4.0, 25, 640},
        {640, 25, TWEEN_EASE_OUT, 4.0, 90, 640}, // past the end the remaining time counts as 0
        {640, 25, TWEEN_EASE_OUT, 4.0, 0, 0},
        {640, 25, TWEEN_EASE_OUT, 4.0, -3, 0},
        {1920, 20, TWEEN_LINEAR, 1.0, 5, 480},
        {1920, 20, TWEEN_LINEAR, 1.0, 40, 1920},
        {100, 7, TWEEN_LINEAR, 1.0, 3, 42}, // 100/7*3 = 42.86 truncates
        {100, 10, TWEEN_EASE_IN, 2.0, 5, 25},
        {100, 10, TWEEN_EASE_IN, 3.0, 9, 72}, // 72.9
        {100, 10, TWEEN_EASE_IN, 2.0, 20, 100},
        {100, 10, 3, 2.0, 5, 0},
        {100, 10, -1, 2.0, 5, 0},
        {-50, 10, TWEEN_LINEAR, 1.0, 1, -50}, // a negative target is reached at once
        {-50, 10, TWEEN_EASE_OUT, 2.0, 1, -50},
        {-50, 10, TWEEN_LINEAR, 1.0, 0, 0},
        {100, 0, TWEEN_LINEAR, 1.0, 5, 100}, // zero duration: defined, at the target
        {100, 0, TWEEN_EASE_OUT, 2.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << "," << c.duration << "," << c.type << "," << c.exponent << ","
                                        << c.t);
        EXPECT_EQ(S::Tween(c.target, c.duration, c.type, c.exponent, c.t), c.expected);
    }
    EXPECT_DOUBLE_EQ(S::TweenReal(1.0, 4, TWEEN_LINEAR, 1.0, 1), 0.25);
    EXPECT_NEAR(S::TweenReal(640.0, 25, TWEEN_EASE_OUT, 4.0, 1), 640.0 - 640.0 * std::pow(0.96, 4), 1e-9);
    EXPECT_DOUBLE_EQ(S::TweenReal(-2.5, 10, TWEEN_EASE_IN, 2.0, 3), -2.5);
    EXPECT_DOUBLE_EQ(S::TweenReal(7.0, 10, TWEEN_LINEAR, 1.0, 0), 0.0);
}

TEST(MathHelpers, DirectionsUseTheRoundedConstants) {
    struct Case {
        int x1, y1, x2, y2, tenths, hundredths;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 0, 0},
        {0, 0, 0, 10, 900, 9000},
        {0, 0, -10, 0, 1800, 18000},
        {0, 0, 10, -10, -450, -4500},
        {5, 5, 5, -95, -900, -9000},
        {0, 0, 0, 0, 0, 0},
        {INT_MIN, 0, INT_MAX, 0, 0, 0}, // no overflow in the differences
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
        EXPECT_EQ(S::AngleTenths(c.x1, c.y1, c.x2, c.y2), c.tenths);
        EXPECT_EQ(S::AngleHundredths(c.x1, c.y1, c.x2, c.y2), c.hundredths);
    }
    // 1 radian: the rounded divisors give slightly more than the exact 572.957 and 5729.57.
    EXPECT_EQ(S::AngleTenths(0, 0, 1000000, 1557408), 572);
    EXPECT_DOUBLE_EQ(S::AngleRadians(0, 0, -1, 0), std::atan2(0.0, -1.0));
}

TEST(MathHelpers, PolarMovesTruncateJustShortOfWholeNumbers) {
    struct Case {
        int distance, angle, x, y;
    };
    const Case cases[] = {
        {100, 0, 100, 0},   {100, 45, 70, 70},  {100, 90, 0, 99}, {100, 180, -99, 0},
        {100, 270, 0, -99}, {-100, 0, -100, 0}, {0, 33, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        int x = 0, y = 0;
        S::MovePolar(x, y, c.distance, c.angle);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    int x = 50, y = -20;
    S::MovePolar(x, y, 10, 0);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, -20);
    x = INT_MAX;
    y = 0;
    S::MovePolar(x, y, INT_MAX, 0); // saturates instead of overflowing
    EXPECT_EQ(x, INT_MAX);
}

// A turn computed once stands for both calls: the very bits of std::cos and std::sin, the sign of a zero included.
TEST(MathHelpers, TurnIsTheCosineAndSineOfItsAngleToTheBit) {
    const double angles[] = {0.0,
                             -0.0,
                             angles::kHundredthDegree,
                             -angles::kHundredthDegree,
                             35999 * angles::kHundredthDegree,
                             angles::kQuarterTurn,
                             -9000 * angles::kHundredthDegree,
                             2147483647 * angles::kHundredthDegree,
                             -36000 * angles::kHundredthDegree,
                             -36001 * angles::kHundredthDegree,
                             71999 * angles::kHundredthDegree,
                             72000 * angles::kHundredthDegree,
                             1234.5 * angles::kHundredthDegree,
                             std::nextafter(4500 * angles::kHundredthDegree, 1.0),
                             45 * angles::kDegree,
                             1e300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double a : angles) {
        SCOPED_TRACE(a);
        const angles::Turn t = angles::TurnOf(a);
        const double c = std::cos(a), s = std::sin(a);
        EXPECT_EQ(std::memcmp(&t.cos, &c, sizeof c), 0) << t.cos << " vs " << c;
        EXPECT_EQ(std::memcmp(&t.sin, &s, sizeof s), 0) << t.sin << " vs " << s;
        const double oneCos = angles::CosOf(a), oneSin = angles::SinOf(a);
        EXPECT_EQ(std::memcmp(&oneCos, &c, sizeof c), 0) << oneCos << " vs " << c;
        EXPECT_EQ(std::memcmp(&oneSin, &s, sizeof s), 0) << oneSin << " vs " << s;
    }
}

// Every whole hundredth of a degree in and just around the looked-up span, of either sign.
TEST(MathHelpers, TurnCosineAndSineOfEveryWholeHundredthAreTheFunctionsToTheBit) {
    for (int n = -36100; n <= 72100; ++n) {
        const double a = n * angles::kHundredthDegree;
        const angles::Turn t = angles::TurnOf(a);
        const double c = std::cos(a), s = std::sin(a);
        ASSERT_EQ(std::memcmp(&t.cos, &c, sizeof c), 0) << n;
        ASSERT_EQ(std::memcmp(&t.sin, &s, sizeof s), 0) << n;
        const double oneCos = angles::CosOf(a), oneSin = angles::SinOf(a);
        ASSERT_EQ(std::memcmp(&oneCos, &c, sizeof c), 0) << n;
        ASSERT_EQ(std::memcmp(&oneSin, &s, sizeof s), 0) << n;
        const angles::Turn whole = angles::TurnOfHundredths(n);
        ASSERT_EQ(std::memcmp(&whole.cos, &c, sizeof c), 0) << n;
        ASSERT_EQ(std::memcmp(&whole.sin, &s, sizeof s), 0) << n;
    }
}

TEST(MathHelpers, AbsMinMax) {
    EXPECT_EQ(S::Abs(-7), 7);
    EXPECT_EQ(S::Abs(7), 7);
    EXPECT_EQ(S::Abs(INT_MIN), INT_MIN); // the two's-complement result, without undefined behaviour
    EXPECT_EQ(S::Abs64(-99999999999999999LL), 99999999999999999LL);
    EXPECT_EQ(S::Abs64(INT64_MIN), INT64_MIN);
    EXPECT_EQ(S::Max(-3, 2), 2);
    EXPECT_EQ(S::Max64(int64_t{1} << 40, 5), int64_t{1} << 40);
    EXPECT_EQ(S::Min(-3, 2), -3);
}

TEST(MathHelpers, AnimPhaseCountsPlayFramesIndependentlyOfTheSceneCounter) {
    auto system = testsupport::MakeGameSystem();
    system->playSeconds = 3600LL * 24 * 365 * 50; // fifty years: 64-bit arithmetic
    system->frameInSecond = 37;
    system->frameCounter = 5;
    EXPECT_EQ(system->AnimPhase(60), 37);
    const int64_t frames = system->playSeconds * 60 + 37;
    for (int m : {7, 1000, 360, 1})
        EXPECT_EQ(system->AnimPhase(m), frames % m) << m;
    EXPECT_DOUBLE_EQ(system->AnimPhaseReal(360.9), static_cast<double>(frames % 360));
    EXPECT_EQ(system->AnimPhase(0), 0); // no division by zero
    EXPECT_DOUBLE_EQ(system->AnimPhaseReal(0.5), 0.0);
}

TEST(MathHelpers, RandomHelpersStayInRangeAndDrawOnce) {
    testsupport::EnsurePlatform();
    plat::SeedRand(99);
    std::set<double> steps;
    std::set<int> signedValues;
    for (int i = 0; i < 400; ++i) {
        steps.insert(S::RandomStep(1.0, 0.25));
        signedValues.insert(S::RandomSigned(3));
        EXPECT_EQ(S::RandomSigned(0), 0);
    }
    EXPECT_EQ(steps, (std::set<double>{0, 0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(signedValues, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));

    // Exactly one draw each, with the stated bound.
    plat::SeedRand(5);
    const int a = plat::Rand(20), b = plat::Rand(8);
    plat::SeedRand(5);
    EXPECT_EQ(S::RandomSigned(10), 10 - a);
    EXPECT_DOUBLE_EQ(S::RandomStep(2.0, 0.25), b * 0.25);
    // Degenerate steps stay defined.
    (void)S::RandomStep(1.0, 0.0);
    (void)S::RandomStep(NAN, 1.0);
    (void)S::RandomSigned(INT_MAX);
}

// Spells hand negative bounds to the generator (speeds and scales that turned negative) and rely on the product of
// the 32-bit draw and n + 1 shifted right with its sign: n + 1..0, where only a zero draw gives 0, so the values
// seen are n + 1..-1, the mirror of a draw of -n - 2 moved down by one. Every value seen must come up.
TEST(MathHelpers, RandCoversItsRangeForEveryBound) {
    testsupport::EnsurePlatform();
    plat::SeedRand(7);
    struct Case {
        int bound, lo, hi;
        bool signedHelper; // RandomSigned(bound) instead of Rand(bound)
    };
    const Case cases[] = {
        {0, 0, 0, false},
        {1, 0, 1, false},
        {6, 0, 6, false},
        {-1, 0, 0, false},
        {-2, -1, -1, false},
        {-6, -5, -1, false},
        {3, -3, 3, true},
        {-3, -2, 2, true},
        {INT_MAX, 0, INT_MAX, false},
        {INT_MIN, INT_MIN + 1, -1, false},
    };
    for (const Case& c : cases) {
        const bool small = static_cast<int64_t>(c.hi) - c.lo < 16;
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int v = c.signedHelper ? S::RandomSigned(c.bound) : plat::Rand(c.bound);
            ASSERT_GE(v, c.lo) << c.bound;
            ASSERT_LE(v, c.hi) << c.bound;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (small) {
            EXPECT_EQ(lo, c.lo) << c.bound;
            EXPECT_EQ(hi, c.hi) << c.bound;
        }
    }
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        plat::SeedRand(seed);
        const int negative = plat::Rand(-1000);
        plat::SeedRand(seed);
        EXPECT_EQ(negative, -plat::Rand(998) - 1) << seed;
    }
}

TEST(MathHelpers, RandDrawLogCountsRecordsInOrderAndLeavesTheSequenceAlone) {
    testsupport::EnsurePlatform();
    plat::SeedRand(41);
    int plain[5];
    for (int& v : plain)
        v = plat::Rand(1000);
    (void)plat::Rand(7); // unarmed: neither counted nor recorded

    // Armed with room for three: five draws are counted, the first three recorded as (bound, result).
    plat::ArmRandLog(3);
    plat::SeedRand(41);
    EXPECT_EQ(plat::Rand(1000), plain[0]);
    EXPECT_EQ(S::RandomSigned(500), 500 - plain[1]); // one draw of bound 1000
    EXPECT_EQ(plat::Rand(1000), plain[2]);
    EXPECT_EQ(plat::Rand(1000), plain[3]);
    EXPECT_EQ(plat::Rand(1000), plain[4]);
    plat::DisarmRandLog();
    (void)plat::Rand(9);
    EXPECT_EQ(plat::RandDrawCount(), 5);
    EXPECT_EQ(plat::GetRandLog(), (std::vector<plat::RandDraw>{{1000, plain[0]}, {1000, plain[1]}, {1000, plain[2]}}));

    // Arming again starts from nothing; a log of no room still counts.
    plat::ArmRandLog(0);
    EXPECT_EQ(plat::RandDrawCount(), 0);
    (void)plat::Rand(-5);
    plat::DisarmRandLog();
    EXPECT_EQ(plat::RandDrawCount(), 1);
    EXPECT_TRUE(plat::GetRandLog().empty());
}

TEST(MathHelpers, SlotAnchorsOfPartyReserveAndEnemies) {
    const int xs[17] = {300, 750, 1200, 1650, 580, 744, 908, 1072, 1236, 1400, 1564, 1728, 280, 580, 840, 1100, 1400};
    const int ys[17] = {940, 940, 940, 940, 607, 607, 607, 607, 607, 607, 607, 607, 760, 600, 760, 600, 760};
    for (int slot = 0; slot < 17; ++slot) {
        EXPECT_EQ(S::SlotScreenX(slot), xs[slot]) << slot;
        EXPECT_EQ(S::SlotScreenY(slot), ys[slot]) << slot;
    }
    for (int slot : {-1, 17, INT_MIN, INT_MAX}) {
        EXPECT_EQ(S::SlotScreenX(slot), 0) << slot;
        EXPECT_EQ(S::SlotScreenY(slot), 0) << slot;
    }
}

TEST(MathHelpers, StoreInFreeCellTakesTheFirstZero) {
    int cells[6] = {4, 9, -1, 0, 0, 2};
    EXPECT_EQ(S::StoreInFreeCell(77, cells, 6), 3);
    EXPECT_EQ(cells[3], 77);
    EXPECT_EQ(S::StoreInFreeCell(78, cells, 6), 4);
    EXPECT_EQ(S::StoreInFreeCell(79, cells, 6), -1);
    const int after[6] = {4, 9, -1, 77, 78, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cells[i], after[i]);
    EXPECT_EQ(S::StoreInFreeCell(1, cells, 3), -1); // only the first count cells
    EXPECT_EQ(S::StoreInFreeCell(1, cells, 0), -1);
}

} // namespace
