// The autoplay reckons a strike as the attack sum (each stat by its power percent, truncated) less the guard (DEF and
// MND by the defence percents), by the damage ratio; a damaged spell table can put any int in those places and unit
// stats reach the 10^16s, where the reckoning saturates instead of overflowing.
#include "tools/headless/StrikeEstimate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(StrikeEstimateTest, ReckonsTheTablesStrikeAndSaturatesAtTheEnds) {
    constexpr int64_t kBig = 10'000'000'000'000'000; // 10^16
    struct Row {
        const char* name;
        int64_t stats[5];
        int power[5];
        int64_t def, mnd;
        int defense[2];
        int ratio;
        int64_t want;
    };
    const Row rows[] = {
        // Each attack term truncated (199 * 75 / 100 = 149, 67 * 50 / 100 = 33), less (80 * 50 + 30 * 50) / 100 = 55,
        // by 120 %: 127 * 120 / 100 = 152.
        {"plain", {199, 67, 10, 10, 10}, {75, 50, 0, 0, 0}, 80, 30, {50, 50}, 120, 152},
        // Truncated one by one: 99 + 33 less (50 + 50) / 100 = 1, by 150 %: 131 * 150 / 100 = 196.
        {"terms truncated one by one", {199, 67, 0, 0, 0}, {50, 50, 0, 0, 0}, 1, 1, {50, 50}, 150, 196},
        {"guard above attack", {100, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, 400, 0, {100, 0}, 100, -300},
        {"highest table, big stats",
         {kBig, kBig, kBig, kBig, kBig},
         {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
         0,
         0,
         {0, 0},
         INT_MAX,
         INT64_MAX / 100},
        {"lowest table, big stats",
         {kBig, kBig, kBig, kBig, kBig},
         {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
         kBig,
         kBig,
         {INT_MAX, INT_MAX},
         INT_MAX,
         INT64_MIN / 100},
        {"lowest ratio", {kBig, 0, 0, 0, 0}, {INT_MAX, 0, 0, 0, 0}, 0, 0, {0, 0}, INT_MIN, INT64_MIN / 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(headless::StrikeEstimate(row.stats, row.power, row.def, row.mnd, row.defense, row.ratio), row.want);
    }
    EXPECT_EQ(headless::PowerSum({INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN}), int64_t{INT_MIN} * 5);
}

} // namespace
