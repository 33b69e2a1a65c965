// The turn-order forecast: units able to act by gauge, ties to the higher slot, reserve never listed.
#include "tests/battle/BattleFixture.h"

namespace {

using battletest::BattleTest;

TEST_F(BattleTest, ForecastOrdersTheUnitsAbleToActByGauge) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> units; // (slot, gauge)
        std::vector<int> order;
    };
    // Equal gauges go to the higher slot: 0 and 12 both hold 7000, and 12 comes first.
    const Case cases[] = {
        {"nobody", {}, {}},
        {"highest first", {{0, 7000}, {2, 9000}, {12, 7000}}, {2, 12, 0}},
        {"reserve never listed", {{1, 100}, {5, 20000}, {11, 9999}, {16, 50}}, {1, 16}},
        {"zero gauges, higher slot first", {{3, 0}, {14, 0}}, {14, 3}},
        {"below zero still listed, last", {{0, -50}, {13, 10}, {15, 0}}, {13, 15, 0}},
        {"all equal",
         {{0, 5000}, {1, 5000}, {2, 5000}, {3, 5000}, {12, 5000}, {13, 5000}, {14, 5000}, {15, 5000}, {16, 5000}},
         {16, 15, 14, 13, 12, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // 30000 is above every gauge in the cases, so an empty slot counted by mistake would head
        // the list.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->gauges[slot] = 30000; // empty slots' gauges do not count
        for (const auto& [slot, gauge] : c.units) {
            Put(slot, slot < SLOT_ENEMY_FIRST ? 1 : 101);
            // Set after the unit is placed, to replace the filler value.
            battle->gauges[slot] = gauge;
        }
        battle->BuildTurnForecast();
        std::vector<int> expected = c.order;
        // The forecast has a fixed length with -1 after the last unit, so entries left from a
        // longer case before it would fail here.
        expected.resize(UNIT_SLOT_COUNT, -1);
        EXPECT_EQ(std::vector<int>(battle->turnForecast, battle->turnForecast + UNIT_SLOT_COUNT), expected);
    }
}

} // namespace
