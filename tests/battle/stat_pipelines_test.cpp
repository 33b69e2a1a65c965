// The seven stat pipelines: ailment penalties, their switches, and exact values of buff and skill combinations worked
// out by hand from the rule order.
#include "tests/battle/StatsFixture.h"

#include <cstdint>
#include <vector>

namespace {

using statstest::kAll;
using statstest::Scene;
using statstest::StatsTest;
using statstest::Switches;

constexpr Switches kAilmentsOnly{0, 1, 0};
constexpr Switches kSkillsOnly{0, 0, 1};

// Every battle stat stored as 90; party member in slot 0, enemy in slot 12.
TEST_F(StatsTest, AilmentPenaltiesByStatSideAndSkill) {
    struct Case {
        int ailment;
        int statId;
        int slot;
        std::vector<int> skills; // of character 1 (slot 0)
        Switches on;
        int64_t expected;
    };
    const Case cases[] = {
        {11, STAT_ATK, 0, {}, kAilmentsOnly, 60},
        {11, STAT_ATK, 12, {}, kAilmentsOnly, 60},
        {11, STAT_ATK, 0, {3908}, kAilmentsOnly, 90},
        {11, STAT_ATK, 0, {}, (Switches{1, 0, 1}), 90},
        {12, STAT_DEF, 0, {}, kAilmentsOnly, 45},
        {12, STAT_EVA, 0, {}, kAilmentsOnly, 45},
        {12, STAT_DEF, 0, {3024}, kAilmentsOnly, 90},
        {12, STAT_EVA, 0, {3024}, kAilmentsOnly, 90},
        {12, STAT_SPD, 0, {}, kAilmentsOnly, 90},
        {12, STAT_SPD, 12, {}, kAilmentsOnly, 67},
        {14, STAT_MND, 0, {}, kAilmentsOnly, 45},
        {14, STAT_EVA, 12, {}, kAilmentsOnly, 45},
        {14, STAT_ACC, 0, {}, kAilmentsOnly, 90},
        {14, STAT_ACC, 12, {}, kAilmentsOnly, 67},
        {15, STAT_MAG, 0, {}, kAilmentsOnly, 90},
        {15, STAT_MAG, 12, {}, kAilmentsOnly, 60},
        // 3016 reads ailment 12 under the skill switch alone, after the halving when both are on.
        {12, STAT_DEF, 0, {3016}, kSkillsOnly, 108},
        {12, STAT_DEF, 0, {3016}, (Switches{0, 1, 1}), 54},
        {12, STAT_DEF, 0, {3016, 3024}, (Switches{0, 1, 1}), 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ailment " << c.ailment << ", stat " << c.statId << ", slot " << c.slot);
        Scene scene{{{0, 1}, {12, 101}}, {{c.slot, c.ailment, 1}}, {}};
        for (int skill : c.skills)
            scene.skills.push_back({1, skill});
        Build(scene, 90);
        EXPECT_EQ(Stat(c.slot, c.statId, c.on), c.expected);
    }
}

TEST_F(StatsTest, PipelineValues) {
    struct Case {
        const char* name;
        Scene scene;
        int64_t stored; // every battle stat of every unit
        int turns;      // of the unit asked
        int slot;
        int statId;
        Switches on;
        int64_t expected;
    };
    const Scene linked{{{0, 1}, {1, 2}, {5, 43}}, {{0, 434, 1}}, {{2, 4234}, {2, 4233}}};
    const Scene accuracy{{{0, 1}, {1, 2}}, {{0, 45, 10}, {1, 388, 2}}, {{2, 3987}, {2, 3656}}};
    const Scene ailingEnemy{{{0, 1}, {12, 101}}, {{12, 15, 1}}, {{1, 3781}}};
    const Scene reserveOnly388{{{0, 1}, {5, 3}}, {{5, 388, 5}}, {{3, 3665}}};
    const Scene evasion334{{{0, 1}, {1, 2}}, {{1, 334, 3}}, {{2, 2784}}};
    const Case cases[] = {
        // 100 -> 110 -> 132 -> 171: each charge raises what the previous one left.
        {"charges stack on ATK",
         {{{0, 1}}, {{0, 99, 1}, {0, 101, 1}, {0, 103, 1}}, {}},
         100,
         0,
         0,
         STAT_ATK,
         kAll,
         171},
        {"charges stack on MAG",
         {{{0, 1}}, {{0, 99, 1}, {0, 101, 1}, {0, 103, 1}}, {}},
         100,
         0,
         0,
         STAT_MAG,
         kAll,
         171},
        {"2328: five stances give MAG +15 %",
         {{{0, 1}}, {{0, 310, 1}, {0, 311, 1}, {0, 313, 1}, {0, 315, 1}, {0, 317, 1}, {0, 316, -4}}, {{1, 2328}}},
         200,
         0,
         0,
         STAT_MAG,
         kAll,
         230},
        {"2277: 2 % per stack of 300", {{{0, 1}}, {{0, 300, 4}}, {{1, 2277}}}, 200, 0, 0, STAT_ATK, {1, 0, 0}, 216},
        {"2277: buff 301 counts ten stacks",
         {{{0, 1}}, {{0, 300, 4}, {0, 301, 1}}, {{1, 2277}}},
         200,
         0,
         0,
         STAT_ATK,
         {1, 0, 0},
         240},
        {"2903: lowered DEF and MND, a quarter",
         {{{0, 1}}, {{0, 41, -10}, {0, 43, -5}}, {{1, 2903}}},
         200,
         0,
         0,
         STAT_ATK,
         {1, 0, 1},
         206},
        {"2904: a third",
         {{{0, 1}}, {{0, 41, -10}, {0, 43, -5}}, {{1, 2903}, {1, 2904}}},
         200,
         0,
         0,
         STAT_ATK,
         kAll,
         210},
        {"2905: a half",
         {{{0, 1}}, {{0, 41, -10}, {0, 43, -5}}, {{1, 2903}, {1, 2905}}},
         200,
         0,
         0,
         STAT_ATK,
         kAll,
         214},
        // With the skill switch alone only R18, R45 and the turn band run.
        {"skill switch alone: 3173",
         {{{0, 1}}, {{0, 99, 1}, {0, 300, 4}}, {{1, 3173}, {1, 2277}}},
         100,
         0,
         0,
         STAT_ATK,
         kSkillsOnly,
         116},
        {"turn band on turn 3", {{{0, 1}}, {}, {{1, 3174}}}, 100, 3, 0, STAT_DEF, kSkillsOnly, 112},
        {"turn band with 3176", {{{0, 1}}, {}, {{1, 3174}, {1, 3176}}}, 100, 4, 0, STAT_MND, kSkillsOnly, 118},
        {"turn band, 3177 on turn 6", {{{0, 1}}, {}, {{1, 3174}, {1, 3177}}}, 100, 6, 0, STAT_SPD, kSkillsOnly, 136},
        {"turn band, 3177 on turn 7", {{{0, 1}}, {}, {{1, 3174}, {1, 3177}}}, 100, 7, 0, STAT_DEF, kSkillsOnly, 112},
        {"turn band ends after turn 9", {{{0, 1}}, {}, {{1, 3174}}}, 100, 10, 0, STAT_DEF, kSkillsOnly, 100},
        // 250 x 130 % = 325, R1 357, R4 238, R8 266, R19 372, formation 999 402.
        {"ATK: percent, charge, ailment, stacks, formation",
         {{{0, 1}}, {{0, 40, 30}, {0, 99, 1}, {0, 11, 1}, {0, 326, 2}, {0, 363, 1}, {0, 999, 1}}, {}},
         250,
         0,
         0,
         STAT_ATK,
         kAll,
         402},
        // 300 x 80 % = 240, R29 160, R31 169, R32c 172, R34 189.
        {"MAG of an enemy: lowered, ailment, stacks",
         {{{12, 101}}, {{12, 42, -20}, {12, 15, 1}, {12, 334, 2}, {12, 331, 25}, {12, 318, 1}}, {}},
         300,
         0,
         12,
         STAT_MAG,
         kAll,
         189},
        // 120 x 90 % = 108, R60b 114, R61b 159, R63a 263.
        {"SPD: front 334 series, 335, lowered SPD raised",
         {{{1, 2}, {2, 3}}, {{2, 334, 3}, {1, 44, -10}, {1, 335, 1}}, {{3, 2785}, {2, 2439}}},
         120,
         0,
         1,
         STAT_SPD,
         kAll,
         263},
        // 80 x 150 % = 120, R39 60, R70a 24, R75 36.
        {"EVA of an enemy: ailments, front 3782, buff 356",
         {{{0, 1}, {13, 101}}, {{13, 12, 1}, {13, 46, 50}, {13, 15, 1}, {13, 356, 1}}, {{1, 3782}}},
         80,
         0,
         13,
         STAT_EVA,
         kAll,
         36},
        // 95 x 110 % = 104, R68a 124, R69a 138.
        {"ACC: front flat and front 388 series", accuracy, 95, 0, 0, STAT_ACC, kAll, 138},
        {"ACC: the same unit in the reserve",
         {{{4, 1}, {1, 2}}, {{4, 45, 10}, {1, 388, 2}}, accuracy.skills},
         95,
         0,
         4,
         STAT_ACC,
         kAll,
         104},
        // 200, R36 230, R44 285, R45a 342 (3024 keeps the halving away).
        {"DEF: guard, stacks, ailment 12 with 3016 and 3024",
         {{{0, 1}}, {{0, 100, 1}, {0, 327, 3}, {0, 12, 1}}, {{1, 3024}, {1, 3016}}},
         200,
         0,
         0,
         STAT_DEF,
         kAll,
         342},
        // 150 x 140 % = 210, R38 304, R57 152, R49 159, R56b 174.
        {"MND in the reserve: guard, ailment 14, stacks",
         {{{5, 1}}, {{5, 43, 40}, {5, 104, 1}, {5, 14, 1}, {5, 459, 2}, {5, 408, 5}}, {}},
         150,
         0,
         5,
         STAT_MND,
         kAll,
         174},
        {"R67: ACC of an ailing enemy", ailingEnemy, 100, 0, 12, STAT_ACC, kAll, 92},
        {"R70: EVA of an ailing enemy", ailingEnemy, 100, 0, 12, STAT_EVA, kAll, 72},
        {"R68 raises the skill holder too", {{{0, 1}}, {}, {{1, 3985}}}, 100, 0, 0, STAT_ACC, kAll, 110},
        {"R69d: a reserve holder of 388 alone adds nothing", reserveOnly388, 100, 0, 0, STAT_ACC, kAll, 100},
        {"R69d: weighs the front row's 388",
         {reserveOnly388.units, {{5, 388, 5}, {0, 388, 2}}, reserveOnly388.skills},
         100,
         0,
         0,
         STAT_ACC,
         kAll,
         106},
        {"R71b: a holder of 334 gains by its own value", evasion334, 100, 0, 1, STAT_EVA, kAll, 130},
        {"R71c: the other front units by the front's best", evasion334, 100, 0, 0, STAT_EVA, kAll, 106},
        {"linked pair: the front holder of 434", linked, 100, 0, 0, STAT_ATK, kAll, 112},
        {"linked pair: character 43 in the reserve", linked, 100, 0, 5, STAT_MAG, kAll, 112},
        {"linked pair: DEF of character 43", linked, 100, 0, 5, STAT_DEF, kAll, 118},
        {"linked pair: not the skill holder", linked, 100, 0, 1, STAT_ATK, kAll, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.scene, c.stored);
        battle->units[c.slot]->turnCount = c.turns;
        EXPECT_EQ(Stat(c.slot, c.statId, c.on), c.expected);
    }
}

} // namespace
