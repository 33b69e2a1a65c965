// The seven stat pipelines: ailment penalties, their switches, and exact values of buff and skill combinations worked
// out by hand from the rule order.
#include "tests/battle/StatsFixture.h"

#include <cstdint>
#include <vector>

namespace {

using statstest::BuffValue;
using statstest::kAll;
using statstest::Scene;
using statstest::StatsTest;
using statstest::Switches;

// The second switch alone governs the ailment penalties: ailment 11 cuts ATK from 90 to 60 under
// it, and leaves 90 when the other two are on and this one is off.
constexpr Switches kAilmentsOnly{0, 1, 0};
// Not every rule that depends on a skill runs under this switch. Skill 2277 with four stacks of
// buff 300 gives 8 percent under {1, 0, 0}, yet adds nothing here, where the same stacks stand
// beside 3173 and the result is 3173's 116 alone.
constexpr Switches kSkillsOnly{0, 0, 1};

// Every battle stat stored as 90; party member in slot 0, enemy in slot 12.
TEST_F(StatsTest, AilmentPenaltiesByStatSideAndSkill) {
    // Pairs each penalty with the conditions that lift it, so a row expecting 90 matters as much
    // as one expecting 45: it proves that the stat, the side, a skill or a switch keeps the
    // ailment from acting.
    struct Case {
        int ailment;
        int statId;
        // Both units stand in the scene in every row. The slot picks which one gets the ailment
        // and is then asked for its stat, so ailment 12 on SPD leaves slot 0 at 90 but takes slot
        // 12 down to 67.
        int slot;
        std::vector<int> skills; // of character 1 (slot 0)
        Switches on;
        int64_t expected;
    };
    // Stored 90 keeps the penalties apart: two thirds is 60, a half is 45, and three quarters is
    // 67.5, which must come out as 67 because fractions are dropped. Skill 3016 then adds 20
    // percent to what is left, so 90 gives 108 and the halved 45 gives 54.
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
        // An ailment is put in the scene's buff list like any other buff, as slot, id and value 1.
        // The skill list starts empty and is filled from the row below.
        Scene scene{{{0, 1}, {12, 101}}, {{c.slot, c.ailment, 1}}, {}};
        for (int skill : c.skills)
            scene.skills.push_back({1, skill});
        // Must follow the loop above, since the scene has to hold its skills before the battle is
        // built from it.
        Build(scene, 90);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the trace above
        // then tells which row failed.
        EXPECT_EQ(Stat(c.slot, c.statId, c.on), c.expected);
    }
}

// Covers what single-rule rows can't: several rules acting in sequence, with the fraction dropped
// after each step. ACC 95 at 110 percent is 104.5 and becomes 104, plus 20 percent is 124.8 and
// becomes 124, plus 12 percent is 138.88 and becomes 138. Carrying the fractions to the end would
// give 140, so merging or reordering steps can change these results.
TEST_F(StatsTest, PipelineValues) {
    struct Case {
        const char* name;
        // Three lists: units as slot and character id, buffs as slot, buff id and value, skills as
        // character id and skill id. Buffs follow the slot but skills follow the character, so a
        // skill of character 2 belongs to slot 1 when {1, 2} is among the units.
        Scene scene;
        int64_t stored; // every battle stat of every unit
        // Matters to the turn band rows, which set 3 to 10; the other rows leave it at 0.
        int turns;      // of the unit asked
        int slot;
        int statId;
        Switches on;
        int64_t expected;
    };
    // Character 2 holds the skills, character 1 holds buff 434 in front and character 43 waits in
    // the reserve. The rows below expect the gain on slots 0 and 5 and none on slot 1, so holding
    // the skills does not itself earn the bonus.
    const Scene linked{{{0, 1}, {1, 2}, {5, 43}}, {{0, 434, 1}}, {{2, 4234}, {2, 4233}}};
    // The skills and buff 388 both sit on slot 1 while slot 0 is asked, so the gain has to come
    // from a teammate. The reserve row reuses these skills with character 1 moved to slot 4, where
    // only its own 10 percent from buff 45 remains: 104.
    const Scene accuracy{{{0, 1}, {1, 2}}, {{0, 45, 10}, {1, 388, 2}}, {{2, 3987}, {2, 3656}}};
    // The skill belongs to the party and the ailment to the enemy, and the enemy's stat is asked:
    // here a party member's skill lowers an opponent's ACC to 92 and EVA to 72.
    const Scene ailingEnemy{{{0, 1}, {12, 101}}, {{12, 15, 1}}, {{1, 3781}}};
    // The skill holder is in the reserve in both rows that use this scene. Its own 388 of 5 gives
    // nothing, but a 388 of 2 on slot 0 gives 6 percent, so the skill works from the reserve while
    // the buff must be in the front row.
    const Scene reserveOnly388{{{0, 1}, {5, 3}}, {{5, 388, 5}}, {{3, 3665}}};
    // One buff feeds two rules. Slot 1 holds 334 at 3 and gains 10 percent a point, giving 130;
    // slot 0 has none and gains 2 percent a point from its teammate's value, giving 106.
    const Scene evasion334{{{0, 1}, {1, 2}}, {{1, 334, 3}}, {{2, 2784}}};
    // Some rows hide a rounding step inside the percentage. With DEF lowered by 10 and MND by 5
    // the sum is 15: a quarter is 3.75 and counts as 3, giving 206, a third is 5, giving 210, and
    // a half is 7.5 and counts as 7, giving 214. In the stance row the buff at -4 does not count,
    // so five at 3 percent make 15.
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
        // A Scene has no place for a turn count, so it is written to the unit itself, after Build
        // has set up the battle and before Stat reads it.
        battle->units[c.slot]->turnCount = c.turns;
        EXPECT_EQ(Stat(c.slot, c.statId, c.on), c.expected);
    }
}

// One rule at a time, character 1 alone in slot 0 with every stat stored as 200, all switches on: the rule's own
// factor.
TEST_F(StatsTest, EachSkillRuleByItsOwnNumbers) {
    // At a stored 200 one percent is worth 2, so a whole percentage reads straight off the result
    // without rounding: 212 means 6 percent, 232 means 16.
    struct Case {
        const char* rule;
        int statId;
        std::vector<BuffValue> buffs; // of slot 0
        // Where a row lists several skills of one series, the strongest must win alone. Buff 350
        // at 2 gives 204 with 2920, 208 once 2921 is added and 212 with 2922 as well; if they
        // added up, the last would be far higher.
        std::vector<int> skills;      // of character 1
        int64_t expected;
    };
    // Values are picked to sit on a rule's edges. Buff 357 at 10 earns 3106 its first percent and
    // at 9 none; for 3105 the edge lies between 16 and 15. Buffs 44 and 41 are 60 because the
    // series take a third, a quarter or a fifth of it, giving whole 20, 15 and 12 percent.
    const Case cases[] = {
        {"R5a", STAT_ATK, {{0, 350, 2}}, {2922, 2921, 2920}, 212},
        {"R5b", STAT_ATK, {{0, 350, 2}}, {2921, 2920}, 208},
        {"R5c", STAT_ATK, {{0, 350, 2}}, {2920}, 204},
        {"R6a", STAT_ATK, {{0, 334, 2}}, {2788}, 208},
        {"R7a", STAT_ATK, {{0, 335, 1}}, {2763}, 332},
        {"R11", STAT_ATK, {{0, 305, 1}}, {2379}, 216},
        {"R12", STAT_ATK, {{0, 305, 3}}, {2380}, 212},
        {"R14a", STAT_ATK, {{0, 357, 500}}, {3106, 3105}, 300},
        {"R14a from 10", STAT_ATK, {{0, 357, 10}}, {3106}, 202},
        {"R14a below 10", STAT_ATK, {{0, 357, 9}}, {3106}, 200},
        {"R14b", STAT_ATK, {{0, 357, 600}}, {3105}, 275},
        {"R14b from 16", STAT_ATK, {{0, 357, 16}}, {3105}, 202},
        {"R14b below 16", STAT_ATK, {{0, 357, 15}}, {3105}, 200},
        {"R16a", STAT_ATK, {{0, 44, 60}}, {3161, 3160, 3159}, 240},
        {"R16b", STAT_ATK, {{0, 44, 60}}, {3160, 3159}, 230},
        {"R16c", STAT_ATK, {{0, 44, 60}}, {3159}, 224},
        {"R17a", STAT_ATK, {{0, 41, 60}}, {3321, 3320, 3319}, 240},
        {"R17b", STAT_ATK, {{0, 41, 60}}, {3320, 3319}, 230},
        {"R17c", STAT_ATK, {{0, 41, 60}}, {3319}, 224},
        {"R20a", STAT_ATK, {{0, 378, 1}}, {3557, 3556}, 224},
        {"R20b", STAT_ATK, {{0, 378, 1}}, {3556}, 216},
        {"R21", STAT_ATK, {{0, 408, 2}}, {3964}, 232},
        {"R22", STAT_ATK, {{0, 405, 1}}, {3974}, 232},
        {"R23", STAT_ATK, {{0, 405, 1}}, {3975}, 216},
        {"R24", STAT_ATK, {{0, 413, 1}}, {4027}, 240},
        {"R25", STAT_ATK, {{0, 425, 3}}, {4154}, 212},
        {"R28a", STAT_ATK, {{0, 458, 2}}, {4468}, 220},
        {"R32a", STAT_MAG, {{0, 331, 40}}, {2716, 2715}, 216},
        {"R32b", STAT_MAG, {{0, 331, 40}}, {2715}, 210},
        {"R40a", STAT_DEF, {{0, 303, 2}}, {2328, 2327}, 220},
        {"R40b", STAT_MND, {{0, 303, 2}}, {2327}, 212},
        {"R41", STAT_DEF, {{0, 305, 1}}, {2381}, 224},
        {"R42", STAT_DEF, {{0, 305, 2}}, {2382}, 212},
        {"R46", STAT_MND, {{0, 356, 1}}, {3071}, 300},
        {"R50", STAT_SPD, {{0, 405, 1}}, {3976}, 232},
        {"R51a", STAT_DEF, {{0, 409, 1}}, {4012, 4011}, 224},
        {"R51b", STAT_DEF, {{0, 409, 1}}, {4011}, 216},
        {"R52", STAT_MND, {{0, 413, 1}}, {4028}, 230},
        {"R53", STAT_MND, {{0, 426, 2}}, {4158}, 220},
        {"R55a", STAT_EVA, {{0, 454, 1}}, {4363, 4362}, 232},
        {"R55b", STAT_SPD, {{0, 454, 1}}, {4362}, 220},
        {"R56a", STAT_SPD, {{0, 459, 2}}, {4467}, 228},
        {"R59a", STAT_SPD, {{0, 350, 2}}, {2919, 2918, 2917}, 212},
        {"R59b", STAT_SPD, {{0, 350, 2}}, {2918, 2917}, 208},
        {"R59c", STAT_SPD, {{0, 350, 2}}, {2917}, 204},
        {"R60a", STAT_SPD, {{0, 334, 2}}, {2787}, 216},
        {"R61a", STAT_SPD, {{0, 335, 1}}, {2765}, 400},
        // 200 x 90 % = 180, then the lowered SPD raised by 40 %.
        {"R63b", STAT_SPD, {{0, 44, -10}}, {2438}, 252},
        {"R63 needs a lowered SPD", STAT_SPD, {{0, 44, 10}}, {2439, 2438}, 220},
        {"R64", STAT_SPD, {{0, 305, 1}}, {2383}, 232},
        {"R65", STAT_SPD, {{0, 305, 3}}, {2384}, 224},
        {"R71a", STAT_EVA, {{0, 334, 2}}, {2783}, 260},
        {"R72", STAT_EVA, {{0, 335, 1}}, {2765}, 266},
        {"R73", STAT_EVA, {{0, 303, 3}}, {2326}, 224},
        {"R73 needs buff 303", STAT_EVA, {}, {2326}, 200},
        // 240, and every stat gains buff 323's own 2 % after the pipeline.
        {"R74", STAT_EVA, {{0, 323, 2}}, {2513}, 244},
        {"R74 needs buff 323", STAT_EVA, {}, {2513}, 200},
        {"R45b halves first", STAT_DEF, {{0, 12, 1}}, {3018}, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Scene scene{{{0, 1}}, c.buffs, {}};
        for (int skill : c.skills)
            scene.skills.push_back({1, skill});
        // Built anew for each row, so that no buff or skill of one rule carries over into the
        // next.
        Build(scene, 200);
        EXPECT_EQ(Stat(0, c.statId, kAll), c.expected);
    }
}

// One buff rule at a time, character 1 alone in slot 0 with every stat stored as 200, all switches on, no skills:
// the rule's own factor.
TEST_F(StatsTest, EachBuffRuleByItsOwnNumbers) {
    // Has no skill field because these factors must hold without any. Several are the fallback of
    // a skill rule above: buff 335 gives ATK 280 here, but 332 with skill 2763, which replaces the
    // 40 percent by 66 and does not add to it.
    struct Case {
        const char* rule;
        int statId;
        std::vector<BuffValue> buffs; // of slot 0
        int64_t expected;
    };
    // A rule that serves more than one stat appears once for each stat tested. Stacked buffs are
    // given values above 1 so that the factor per point shows: 993 at 7 gives 14 percent, 2 a
    // point. Buff 331 counts in whole tens, so 39 gives 3 percent.
    const Case cases[] = {
        {"R1", STAT_MAG, {{0, 99, 1}}, 220},    {"R2", STAT_MAG, {{0, 101, 1}}, 240},
        {"R3", STAT_MAG, {{0, 103, 1}}, 260},   {"R7b", STAT_ATK, {{0, 335, 1}}, 280},
        {"R7b", STAT_MND, {{0, 335, 1}}, 280},  {"R8", STAT_MAG, {{0, 326, 2}}, 224},
        {"R9", STAT_ATK, {{0, 993, 7}}, 214},   {"R15", STAT_ATK, {{0, 362, 1}}, 230},
        {"R15", STAT_ACC, {{0, 362, 1}}, 230},  {"R19", STAT_SPD, {{0, 363, 1}}, 280},
        {"R19", STAT_EVA, {{0, 363, 1}}, 280},  {"R26", STAT_ATK, {{0, 433, 1}}, 220},
        {"R26", STAT_DEF, {{0, 433, 1}}, 220},  {"R28b", STAT_MAG, {{0, 458, 2}}, 216},
        {"R31", STAT_MAG, {{0, 334, 2}}, 212},  {"R32c", STAT_MAG, {{0, 331, 39}}, 206},
        {"R33", STAT_MAG, {{0, 995, 7}}, 214},  {"R34", STAT_MAG, {{0, 318, 1}}, 220},
        {"R35", STAT_MAG, {{0, 431, 1}}, 220},  {"R35", STAT_MND, {{0, 431, 1}}, 220},
        {"R36", STAT_MND, {{0, 100, 1}}, 230},  {"R37", STAT_DEF, {{0, 102, 1}}, 260},
        {"R37", STAT_MND, {{0, 102, 1}}, 260},  {"R38", STAT_DEF, {{0, 104, 1}}, 290},
        {"R43", STAT_DEF, {{0, 319, 1}}, 220},  {"R43", STAT_SPD, {{0, 319, 1}}, 220},
        {"R44", STAT_MND, {{0, 327, 2}}, 232},  {"R48", STAT_DEF, {{0, 404, 1}}, 250},
        {"R48", STAT_MND, {{0, 404, 1}}, 250},  {"R49", STAT_MND, {{0, 408, 3}}, 206},
        {"R56b", STAT_SPD, {{0, 459, 2}}, 220}, {"R61b", STAT_SPD, {{0, 335, 1}}, 280},
        {"R62", STAT_SPD, {{0, 994, 7}}, 214},  {"R71b", STAT_EVA, {{0, 334, 2}}, 240},
        {"R75", STAT_EVA, {{0, 356, 1}}, 300},
    };
    for (const Case& c : cases) {
        // The stat id is part of the trace because the rule name alone is not unique: R7b, R19 and
        // others occur in two rows.
        SCOPED_TRACE(testing::Message() << c.rule << " on stat " << c.statId);
        Build(Scene{{{0, 1}}, c.buffs, {}}, 200);
        EXPECT_EQ(Stat(0, c.statId, kAll), c.expected);
    }
}

} // namespace
