// Effective stats: the switches, the ATK/MAG exchange, the percent stage with its front amplification, the three
// resistance groups and the stages after the per-stat pipelines.
#include "tests/battle/StatsFixture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using statstest::BuffValue;
using statstest::kAll;
using statstest::Learned;
using statstest::Scene;
using statstest::StatsTest;
using statstest::Switches;

// The switches gate, in order, the buff stages, the ailment stage and the skill stages. A case
// that sets only one of them shows which stage a rule belongs to.
constexpr Switches kNone{0, 0, 0};
constexpr Switches kBuffsOnly{1, 0, 0};
constexpr Switches kSkillsOnly{0, 0, 1};

// The unit carries stat modifiers, other buffs and three skills on purpose, so a stage that
// ignored its switch would show up as a changed value.
TEST_F(StatsTest, SwitchesOffGiveStoredStatsExceptTheAtkMagExchange) {
    CUnit* unit = Unit(0, 1);
    // Indexed by stat id: the three maximums come first, then ATK 100, DEF 80 and MAG 70. ATK and
    // MAG must differ, or the exchange tested at the end could not be seen.
    const int64_t stored[] = {500, 60, 100, 100, 80, 70, 60, 50, 90, 20};
    for (int s = 0; s <= STAT_EVA; ++s)
        unit->stats[s] = stored[s];
    unit->hp = 500;
    unit->turnCount = 9;
    for (int b : {40, 41, 42, 43, 44, 45, 46})
        Buff(0, b, 50);
    for (int b : {11, 12, 14, 99, 100, 363, 999})
        Buff(0, b, 1);
    Learn(1, {2505, 3173, 4403});

    for (int s = 0; s <= STAT_EVA; ++s)
        EXPECT_EQ(Stat(0, s, kNone), stored[s]) << "stat " << s;
    // The maximums never enter the pipelines, so even with kAll they stay at their stored values.
    for (int s = STAT_MAX_HP; s <= STAT_MAX_TP; ++s)
        EXPECT_EQ(Stat(0, s, kAll), stored[s]) << "stat " << s;

    // A positive buff 355 exchanges ATK and MAG even for the stored stat; a negative one does not.
    Buff(0, 355, 1);
    EXPECT_EQ(Stat(0, STAT_ATK, kNone), 70);
    EXPECT_EQ(Stat(0, STAT_MAG, kNone), 100);
    EXPECT_EQ(Stat(0, STAT_DEF, kNone), 80);
    Buff(0, 355, -1);
    EXPECT_EQ(Stat(0, STAT_ATK, kNone), 100);
}

// The exchange comes before the stages, so a query for ATK starts from the stored MAG and follows
// MAG's rules to the end. With the ailment switch alone, 120 loses a third and gives 80; with the
// buff switch alone, buff 42 adds 50 % and gives 180. The query for MAG starts from 90 and stays
// there, because neither ailment 15 nor buff 42 acts on the ATK pipeline.
TEST_F(StatsTest, ExchangedAtkAndMagRunTheOtherStatsWholePipeline) {
    CUnit* enemy = Unit(12, 101);
    enemy->stats[STAT_ATK] = 90;
    enemy->stats[STAT_MAG] = 120;
    Buff(12, 355, 1);
    Buff(12, 15, 1); // an enemy under ailment 15 loses a third of its MAG
    Buff(12, 42, 50);
    EXPECT_EQ(Stat(12, STAT_ATK, (Switches{0, 1, 0})), 80);
    EXPECT_EQ(Stat(12, STAT_MAG, (Switches{0, 1, 0})), 90);
    EXPECT_EQ(Stat(12, STAT_ATK, kBuffsOnly), 180); // the MAG pipeline's percent stage reads buff 42
    EXPECT_EQ(Stat(12, STAT_MAG, kBuffsOnly), 90);
}

// All percents are summed first and then applied once to the stat, so the order in which the buffs
// are set does not matter. Only the modifier of buff 40 + k is amplified, reversed or doubled; the
// second family is added as it is.
TEST_F(StatsTest, PercentStageWithSkillsAndFrontAmplification) {
    struct Case {
        const char* name;
        int slot;
        int statId;
        int64_t modifier; // buff 40 + k
        int64_t family;   // buff 50 + k
        int64_t allStats; // buffs 49 and 59 each
        int skill;        // learned by the unit asked
        bool spell143;
        int64_t expected;
    };
    // In the front a positive modifier grows by a fifth before the second family joins it: 20 x
    // 120 % + 10 = 34, so 100 becomes 134. Skills 4401 to 4403 act on a lowered modifier before
    // that step: under 4402, -20 turns into 20 and then 24, and under 4403 into 40 and then 48. A
    // modifier that is still negative is not amplified, hence 80 in the front as well.
    const Case cases[] = {
        {"raise, front, amplified by 20 %", 0, STAT_ATK, 20, 10, 0, 0, false, 134},
        {"raise, reserve", 4, STAT_ATK, 20, 10, 0, 0, false, 130},
        {"second family alone is not amplified", 0, STAT_ATK, 0, 10, 0, 0, false, 110},
        {"lowered, front, never amplified", 0, STAT_ATK, -20, 0, 0, 0, false, 80},
        {"lowered, 4401 cancels", 0, STAT_ATK, -20, 0, 0, 4401, false, 100},
        {"lowered, 4402 reverses, reserve", 4, STAT_ATK, -20, 0, 0, 4402, false, 120},
        {"lowered, 4402 reverses, front amplified", 0, STAT_ATK, -20, 0, 0, 4402, false, 124},
        {"lowered, 4403 doubles, reserve", 4, STAT_ATK, -20, 0, 0, 4403, false, 140},
        {"lowered, 4403 doubles, front amplified", 0, STAT_ATK, -20, 0, 0, 4403, false, 148},
        {"all-stat percents", 4, STAT_ATK, 0, 0, -5, 0, false, 90},
        {"spell 143 counts a raised ATK twice", 4, STAT_ATK, 20, 0, 0, 0, true, 140},
        {"spell 143 leaves a lowered ATK", 4, STAT_ATK, -20, 0, 0, 0, true, 80},
        {"spell 143 leaves DEF", 4, STAT_DEF, 20, 0, 0, 0, true, 120},
        {"DEF reads buffs 41 and 51", 0, STAT_DEF, 20, 10, 0, 0, false, 134},
        {"EVA reads buffs 46 and 56", 4, STAT_EVA, 30, -10, 0, 0, false, 120},
        {"below -100 % the value turns negative", 4, STAT_ATK, -150, 0, 0, 0, false, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each stat from ATK to EVA has its own buff in both families, at the same offset k: ATK
        // reads 40 and 50, EVA reads 46 and 56.
        const int k = c.statId - STAT_ATK;
        // Character 2 in slot 1 knows 4482, the skill behind the front amplification. It is
        // present in every case, so the reserve cases prove that the slot of the unit asked
        // decides, not the lack of the skill. Buffs are given as slot, id and value, skills as
        // character and id.
        Scene scene{{{c.slot, 1}, {1, 2}}, {{c.slot, 40 + k, c.modifier}, {c.slot, 50 + k, c.family}}, {{2, 4482}}};
        // Both all-stat buffs get the same value, so -5 counts twice: 100 - 10 % = 90.
        scene.buffs.push_back({c.slot, 49, c.allStats});
        scene.buffs.push_back({c.slot, 59, c.allStats});
        if (c.skill != 0) scene.skills.push_back({1, c.skill});
        // With every stat at 100 the expected value reads directly as a percentage.
        Build(scene, 100);
        if (c.spell143) {
            // The rule looks at the battle's current spell, so the id alone is enough; no actor or
            // target has to be set up.
            battle->currentSpell = std::make_unique<CSpell>();
            battle->currentSpell->spellId = 143;
        }
        // The skills act through the buff switch alone.
        EXPECT_EQ(Stat(c.slot, c.statId, kBuffsOnly), c.expected);
        EXPECT_EQ(Stat(c.slot, c.statId, (Switches{0, 1, 1})), 100);
    }
}

// The steps build on each other: the buffs are added, with buffs 80 and 81 bounded by the unit's
// own highest and lowest stored resistance, then a floor that depends on the stored value is
// applied, and last comes the clamp to 10..1000. The clamp runs whatever the switches say.
TEST_F(StatsTest, ElementResistanceBuffsFloorsAndClamps) {
    struct Case {
        const char* name;
        std::vector<int64_t> stored; // elements 10, 11, ...; the rest 100
        int statId;
        std::vector<BuffValue> buffs; // on slot 0
        Switches on;
        int64_t expected;
    };
    // In the first case 120 - 100 = 20 is held at the lowest stored value, 60, and then lifted to
    // 75 because the stored 120 is strong. In the second, 70 - 100 is held at 30 and lifted to 50,
    // the floor for a stored 70. A stored 40 has no such floor, so 40 - 50 = -10 ends at the clamp
    // of 10. Upwards, 60 + 100 = 160 stops at the highest stored value, 150.
    const Case cases[] = {
        {"b81 lowers to the floor, then 75", {120, 60}, 10, {{0, 81, 100}}, kAll, 75},
        {"b81 floor is the lowest stored, then 50", {70, 30}, 10, {{0, 81, 100}}, kAll, 50},
        {"b80 raises up to the highest stored", {60, 150}, 10, {{0, 80, 100}}, kAll, 150},
        {"b80 cap is at least 10", {5, 5, 5, 5, 5, 5, 5, 5, 5}, 10, {{0, 80, 100}}, kAll, 10},
        {"weak stored below 50 is not raised", {40}, 10, {{0, 60, -50}}, kAll, 10},
        {"stored 50 or more keeps 50", {60}, 10, {{0, 60, -30}}, kAll, 50},
        {"neutral reads buff 68 only", {}, 18, {{0, 68, 20}, {0, 60, 500}}, kAll, 120},
        {"all-element buff, upper clamp", {100, 100, 900}, 12, {{0, 69, 300}}, kAll, 1000},
        {"switches off ignore buffs", {60}, 10, {{0, 60, -50}, {0, 80, 100}}, kNone, 60},
        {"switches off still clamp high", {2000}, 10, {}, kNone, 1000},
        {"switches off still clamp low", {3}, 10, {}, kNone, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Scene{{{0, 1}}, c.buffs, {}}, 100);
        // The values are written after Build, which has put 100 everywhere. The elements that a
        // case does not list must stay at 100, since buffs 80 and 81 take their bounds from the
        // whole set.
        for (int e = STAT_ELEMENT_RESIST_FIRST; e <= STAT_NEUTRAL_RESIST; ++e) {
            const size_t i = static_cast<size_t>(e - STAT_ELEMENT_RESIST_FIRST);
            battle->units[0]->stats[e] = i < c.stored.size() ? c.stored[i] : 100;
        }
        EXPECT_EQ(Stat(0, c.statId, c.on), c.expected);
    }
}

// Stats 19 to 25 and stats 26 to 32 follow different rules: buffs and special effects change only
// the first group, while in the second a negative stored value becomes 0 and skill 4438 zeroes it.
TEST_F(StatsTest, AilmentAndDebuffResistances) {
    struct Case {
        const char* name;
        int statId;
        int64_t stored;
        std::vector<BuffValue> buffs; // on slot 0
        std::vector<Learned> skills;
        int hpEffect; // special effect 81
        int mpEffect; // special effect 84
        int64_t hp, mp;
        Switches on;
        int64_t expected;
    };
    // Stat 21 is the third of its group and so reads buffs 22 and 32 as well as the shared 29 and
    // 39: 20 + 10 + 5 + 2 + 3 = 40. The special effects are added after the skills have zeroed the
    // value, so 3722 with effect 81 leaves 15 and not 0. They hang on the buff switch although
    // they are stored with the character.
    const Case cases[] = {
        {"four buff families add",
         21,
         20,
         {{0, 22, 10}, {0, 32, 5}, {0, 29, 2}, {0, 39, 3}},
         {},
         0,
         0,
         100,
         100,
         kAll,
         40},
        {"a negative sum becomes 0", 19, 30, {{0, 20, 10}, {0, 30, 5}, {0, 29, -100}}, {}, 0, 0, 100, 100, kAll, 0},
        {"3722 zeroes the first", 19, 50, {}, {{1, 3722}}, 0, 0, 100, 100, kAll, 0},
        {"3722 zeroes the last", 25, 50, {}, {{1, 3722}}, 0, 0, 100, 100, kAll, 0},
        {"3722 needs the skill switch", 19, 50, {}, {{1, 3722}}, 0, 0, 100, 100, (Switches{1, 1, 0}), 50},
        {"3908 keeps the first", 19, 50, {}, {{1, 3908}}, 0, 0, 100, 100, kAll, 50},
        {"3908 zeroes from the second", 20, 50, {}, {{1, 3908}}, 0, 0, 100, 100, kAll, 0},
        {"effect 81 adds after zeroing at half HP", 19, 50, {}, {{1, 3722}}, 15, 0, 50, 100, kAll, 15},
        {"effect 81 needs HP at most half", 19, 50, {}, {{1, 3722}}, 15, 0, 51, 100, kAll, 0},
        {"effect 84 at half MP", 22, 10, {}, {}, 0, 7, 100, 50, kAll, 17},
        {"effects need the buff switch", 22, 10, {}, {}, 15, 7, 10, 10, kSkillsOnly, 10},
        {"debuff resistance: negative stored becomes 0", 26, -20, {}, {}, 0, 0, 100, 100, kNone, 0},
        {"debuff resistance: buffs do not change it", 27, 30, {{0, 41, 50}, {0, 29, 50}}, {}, 0, 0, 100, 100, kAll, 30},
        {"debuff resistance: 4438 zeroes", 32, 30, {}, {{1, 4438}}, 0, 0, 100, 100, kSkillsOnly, 0},
        {"debuff resistance: 4438 needs the skill switch",
         32,
         30,
         {},
         {{1, 4438}},
         0,
         0,
         100,
         100,
         (Switches{1, 1, 0}),
         30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Scene{{{0, 1}}, c.buffs, c.skills}, 100);
        CUnit* unit = battle->units[0].get();
        unit->stats[c.statId] = c.stored;
        // Build has set the maximums to 100, so 50 is exactly half and still counts, while 51 does
        // not.
        unit->hp = c.hp;
        unit->mp = c.mp;
        party->characters[1]->specialEffects[81] = c.hpEffect;
        party->characters[1]->specialEffects[84] = c.mpEffect;
        EXPECT_EQ(Stat(0, c.statId, c.on), c.expected);
    }
}

// DEF 155 of a front unit: the divide-first rules (v / 100 x a) differ from the multiply-first ones.
TEST_F(StatsTest, CommonBuffStage) {
    struct Case {
        const char* name;
        std::vector<BuffValue> buffs; // on slot 0
        std::vector<int> skills;
        int turns;
        Switches on;
        int64_t expected;
    };
    // Dividing first, 10 % of 155 is 155 / 100 x 10 = 10 and gives 165; multiplying first it is
    // 1550 / 100 = 15 and gives 170. Swapping the two forms in a rule therefore breaks its case.
    // Stages feed each other: 999 gives 165, then 990 takes 20 % of that, 33, for 198. Where a
    // chain of skills belongs to a buff, only the best one counts: with buff 398 at 2, 3815 gives
    // 2 x 4 % = 12 and 3813 adds nothing.
    const Case cases[] = {
        {"formation 999, divide first", {{0, 999, 1}}, {}, 0, kAll, 165},
        {"formation 998", {{0, 998, 1}}, {}, 0, kAll, 170},
        {"formation 990 by its value", {{0, 990, 20}}, {}, 0, kAll, 186},
        {"999 then 990 on the raised value", {{0, 999, 1}, {0, 990, 20}}, {}, 0, kAll, 198},
        {"buff 323 by its value", {{0, 323, 10}}, {}, 0, kAll, 170},
        {"buff 392 lowers 8 %", {{0, 392, 1}}, {}, 0, kAll, 143},
        {"buff 332 without its skill", {{0, 332, 1}}, {}, 0, kAll, 192},
        {"buff 332 with 2719", {{0, 332, 1}}, {2719}, 0, kAll, 206},
        {"buff 332 with 2719, skill switch off", {{0, 332, 1}}, {2719}, 0, kBuffsOnly, 192},
        {"buff 398 takes the best of its chain", {{0, 398, 2}}, {3813, 3815}, 0, kAll, 167},
        {"2385 at turn 0 gives 50 %", {{0, 305, 1}}, {2385}, 0, kAll, 205},
        {"2385 at turn 10 gives 50 %", {{0, 305, 1}}, {2385}, 10, kAll, 205},
        {"2385 at turn 12 gives 60 %", {{0, 305, 1}}, {2385}, 12, kAll, 215},
        {"2385 needs buff 305 at exactly 1", {{0, 305, 2}}, {2385}, 12, kAll, 155},
        {"the stage needs the buff switch", {{0, 999, 1}, {0, 990, 20}}, {}, 0, (Switches{0, 1, 1}), 155},
        {"formation 997, divide first", {{0, 997, 1}}, {}, 0, kAll, 165},
        {"formation 996", {{0, 996, 1}}, {}, 0, kAll, 170},
        {"formation 982, the last of the run", {{0, 982, 10}}, {}, 0, kAll, 170},
        {"buff 328 by its value", {{0, 328, 10}}, {}, 0, kAll, 170},
        {"buff 329 adds 15 % whatever its value", {{0, 329, 40}}, {}, 0, kAll, 178},
        {"buff 398 with 3812 alone", {{0, 398, 2}}, {3812}, 0, kAll, 158},
        {"buff 398 with 3814", {{0, 398, 2}}, {3814}, 0, kAll, 164},
        {"buff 301 with 2273 and 2274", {{0, 301, 1}}, {2273, 2274}, 0, kAll, 175},
        {"buff 347 by its value, divide first", {{0, 347, 10}}, {2852}, 0, kAll, 165},
        {"2854 from 10 stacks", {{0, 347, 10}}, {2854}, 0, kAll, 165},
        {"2854 below 10 stacks", {{0, 347, 9}}, {2854}, 0, kAll, 155},
        {"buff 361 takes the best of its chain", {{0, 361, 1}}, {3166, 3167}, 0, kAll, 173},
        {"buff 361 with 3166", {{0, 361, 1}}, {3166}, 0, kAll, 167},
        {"buff 374 takes the best of its chain", {{0, 374, 3}}, {3470, 3471}, 0, kAll, 164},
        {"buff 374 with 3470", {{0, 374, 3}}, {3470}, 0, kAll, 159},
        {"buff 390 with 3726", {{0, 390, 2}}, {3726}, 0, kAll, 161},
        {"buff 396 takes the best of its chain", {{0, 396, 1}}, {3765, 3767}, 0, kAll, 161},
        {"buff 396 with 3766", {{0, 396, 1}}, {3766}, 0, kAll, 159},
        {"buff 406 with 3960", {{0, 406, 1}}, {3960}, 0, kAll, 167},
        {"buff 407 with 3960", {{0, 407, 1}}, {3960}, 0, kAll, 167},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene{{{0, 1}}, c.buffs, {}};
        for (int skill : c.skills)
            scene.skills.push_back({1, skill});
        Build(scene, 155);
        // The turn count belongs to the unit, which exists only once Build has run. Only the 2385
        // cases depend on it: 155 / 100 x 50 gives 205 up to turn 10, and x 60 gives 215 on turn
        // 12.
        battle->units[0]->turnCount = c.turns;
        EXPECT_EQ(Stat(0, STAT_DEF, c.on), c.expected);
    }
}

// SPD 200 of the unit of character 1 in slot 0, with only the skill switch unless a case says otherwise.
TEST_F(StatsTest, CommonSkillStage) {
    struct Case {
        const char* name;
        Scene extra; // slot 0 holds character 1 in every case
        std::vector<int> skills;
        int turns;
        int64_t hp;
        int lowHpEffect; // special effect 80
        Switches on;
        int64_t expected;
    };
    const Scene none;
    // The marks sit on an enemy, an ally and the unit itself, and one has a negative value.
    // Together they count as 2, so 2824 adds 2 x 3 % = 12 and 2825 makes it 2 x 5 % = 20.
    const Scene marks{{{1, 2}, {12, 101}}, {{12, 337, 1}, {1, 340, 2}, {0, 341, -1}}, {}};
    // The enemy with id 101 must not count. The two others give 2 x 8 % under 3539, so 232, and 2
    // x 5 % under 3538, so 220.
    const Scene twoDecoys{{{12, 9996}, {13, 9996}, {14, 101}}, {}, {}};
    // Eight extra units, nine with the one in slot 0. The bonus of 3603 shrinks as the party
    // fills: 36 % alone, 8 % here and nothing with all twelve slots taken.
    const Scene nineMembers{{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}, {}, {}};
    const Scene elevenMembers{
        {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}}, {}, {}};
    // The lowered stat is DEF while the test asks for SPD, so a single lowered stat of another
    // kind is enough to cancel the bonus of 3706.
    const Scene lowered{{}, {{0, 41, -5}}, {}};
    const Scene ailing{{}, {{0, 10, 1}}, {}};
    const Scene bothTags{{}, {{0, 378, 1}, {0, 380, 1}}, {}};
    const Scene firstTag{{}, {{0, 378, 1}}, {}};
    const Scene ailment11{{}, {{0, 11, 1}}, {}};
    // Skills of one chain replace each other and do not add up: 3379 with 3378 gives 30 %, not 50
    // %, and 4107 with 4105 gives 25 %, not 40 %. A stronger skill outside its turns leaves room
    // for the weaker one, as 3172 does for 3171 on turn 12. HP limits differ in kind: effect 80
    // includes exactly half, while 4105 to 4107 need HP strictly below theirs. The 3706 cases see
    // the lowered stat and the ailment even with the buff switch off, whereas 2824 and 3909 need
    // it on.
    const Case cases[] = {
        {"2505 doubles on turn 9", none, {2505}, 9, 100, 0, kSkillsOnly, 400},
        {"2505 from turn 10", none, {2505}, 10, 100, 0, kSkillsOnly, 220},
        {"2505 before turn 9", none, {2505}, 8, 100, 0, kSkillsOnly, 200},
        {"3172 on turn 16", none, {3172}, 16, 100, 0, kSkillsOnly, 400},
        {"3172 on turn 15", none, {3172}, 15, 100, 0, kSkillsOnly, 332},
        {"3172 on turn 14", none, {3172}, 14, 100, 0, kSkillsOnly, 300},
        {"3172 on turn 12 falls to 3171", none, {3172, 3171}, 12, 100, 0, kSkillsOnly, 300},
        {"3171 on turn 13", none, {3171}, 13, 100, 0, kSkillsOnly, 332},
        {"3171 on turn 14", none, {3171}, 14, 100, 0, kSkillsOnly, 200},
        {"3379 from turn 10", none, {3379, 3378}, 10, 100, 0, kSkillsOnly, 260},
        {"3378 from turn 10", none, {3378}, 11, 100, 0, kSkillsOnly, 240},
        {"3379 before turn 10", none, {3379}, 9, 100, 0, kSkillsOnly, 200},
        {"3539: 8 % per enemy 9996", twoDecoys, {3539}, 10, 100, 0, kSkillsOnly, 232},
        {"3538: 5 % per enemy 9996", twoDecoys, {3538}, 10, 100, 0, kSkillsOnly, 220},
        {"3539 before turn 10", twoDecoys, {3539}, 9, 100, 0, kSkillsOnly, 200},
        {"3603 alone: capped at 36 %", none, {3603}, 0, 100, 0, kSkillsOnly, 272},
        {"3601 alone: capped at 16 %", none, {3601}, 0, 100, 0, kSkillsOnly, 232},
        {"3603 with nine members", nineMembers, {3603}, 0, 100, 0, kSkillsOnly, 216},
        {"3603 with a full party", elevenMembers, {3603}, 0, 100, 0, kSkillsOnly, 200},
        {"effect 80 at half HP", none, {}, 0, 50, 10, kSkillsOnly, 220},
        {"effect 80 above half HP", none, {}, 0, 51, 10, kSkillsOnly, 200},
        {"3706 unharmed", none, {3706, 3704}, 0, 100, 0, kSkillsOnly, 232},
        {"3706 with a lowered stat", lowered, {3706}, 0, 100, 0, kSkillsOnly, 200},
        {"3706 with an ailment", ailing, {3706}, 0, 100, 0, kSkillsOnly, 200},
        {"4107 below 60 % HP", none, {4107, 4105}, 0, 39, 0, kSkillsOnly, 250},
        {"4107 at 60 % HP", none, {4107}, 0, 60, 0, kSkillsOnly, 200},
        {"4105 below 40 % HP", none, {4105}, 0, 39, 0, kSkillsOnly, 230},
        {"4105 at 40 % HP", none, {4105}, 0, 40, 0, kSkillsOnly, 200},
        {"2824 counts marks on the field", marks, {2824}, 0, 100, 0, (Switches{1, 0, 1}), 212},
        {"2825 raises the count's weight", marks, {2824, 2825}, 0, 100, 0, (Switches{1, 0, 1}), 220},
        {"2824 needs the buff switch", marks, {2824}, 0, 100, 0, kSkillsOnly, 200},
        {"the stage needs the skill switch", none, {2505}, 9, 100, 0, (Switches{1, 1, 0}), 200},
        {"3602 alone: capped at 27 %", none, {3602}, 0, 100, 0, kSkillsOnly, 254},
        {"3705 unharmed", none, {3705}, 0, 100, 0, kSkillsOnly, 224},
        {"4106 takes the lower thresholds' place", none, {4106, 4105}, 0, 39, 0, kSkillsOnly, 240},
        {"4106 at 50 % HP", none, {4106}, 0, 50, 0, kSkillsOnly, 200},
        {"3579 with buffs 378 and 380", bothTags, {3579, 3578}, 0, 100, 0, (Switches{1, 0, 1}), 230},
        {"3578 with buffs 378 and 380", bothTags, {3578}, 0, 100, 0, (Switches{1, 0, 1}), 220},
        {"3579 needs buff 380 too", firstTag, {3579}, 0, 100, 0, (Switches{1, 0, 1}), 200},
        {"3909 under ailment 11", ailment11, {3909}, 0, 100, 0, (Switches{1, 0, 1}), 224},
        {"3909 needs the buff switch", ailment11, {3909}, 0, 100, 0, kSkillsOnly, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared scenes are constant and used by several cases, so each case adds its unit and
        // skills to a copy.
        Scene scene = c.extra;
        scene.units.push_back({0, 1});
        for (int skill : c.skills)
            scene.skills.push_back({1, skill});
        Build(scene, 200);
        battle->units[0]->turnCount = c.turns;
        battle->units[0]->hp = c.hp;
        party->characters[1]->specialEffects[80] = c.lowHpEffect;
        EXPECT_EQ(Stat(0, STAT_SPD, c.on), c.expected);
    }
}

// The holder of skill 2223 (the highest front slot with it) passes its stat modifier to the other front units.
TEST_F(StatsTest, ShareRuleRaisesOnlyTheOtherFrontUnits) {
    // Characters 3 and 1 both know 2223, in slots 2 and 0, and only the holder's ATK modifier is
    // set. Slot 5 is a reserve and slot 12 an enemy, so neither gains.
    const Scene scene{{{0, 1}, {1, 2}, {2, 3}, {5, 4}, {12, 101}}, {{2, 40, 30}}, {{3, 2223}, {1, 2223}}};
    Build(scene, 100);
    EXPECT_EQ(Stat(0, STAT_ATK, kAll), 130);
    EXPECT_EQ(Stat(1, STAT_ATK, kAll), 130);
    EXPECT_EQ(Stat(2, STAT_ATK, kAll), 130); // the holder's own percent stage, not shared twice
    EXPECT_EQ(Stat(5, STAT_ATK, kAll), 100);
    EXPECT_EQ(Stat(12, STAT_ATK, kAll), 100);
    EXPECT_EQ(Stat(0, STAT_DEF, kAll), 100);
    // Sharing is a skill that passes on a buff, so it needs both switches; either one alone leaves
    // 100.
    EXPECT_EQ(Stat(0, STAT_ATK, kBuffsOnly), 100);
    EXPECT_EQ(Stat(0, STAT_ATK, kSkillsOnly), 100);

    // The lower holder in slot 0 shares nothing: with the higher one's modifier lowered, nobody gains.
    Buff(0, 40, 50);
    // A negative modifier is not passed on, and the search does not go on to the lower holder,
    // whose 50 would otherwise give slot 1 a value of 150.
    Buff(2, 40, -10);
    EXPECT_EQ(Stat(1, STAT_ATK, kAll), 100);

    // Each of the two learned a single skill, which sits in the first entry; clearing it leaves
    // nobody to share.
    party->characters[3]->learnedSkills[0] = 0;
    party->characters[1]->learnedSkills[0] = 0;
    EXPECT_EQ(Stat(1, STAT_ATK, kAll), 100);
}

TEST_F(StatsTest, EmptySlotsUnknownIdsAndExtremeValues) {
    Unit(3, 1);
    // Slots outside the range and a slot without a unit are both answered with 0, as are stat ids
    // on either side of the valid range.
    for (int slot : {-1, 0, 17})
        EXPECT_EQ(Stat(slot, STAT_ATK, kAll), 0) << slot;
    for (int statId : {-1, STAT_COUNT})
        EXPECT_EQ(Stat(3, statId, kAll), 0) << statId;

    // Values far beyond any table still give a defined result.
    CUnit* unit = battle->units[3].get();
    // Half the 64-bit maximum overflows as soon as it is doubled or multiplied by a percentage,
    // and signed overflow is undefined in C++. The test fixes no exact result, only that the sign
    // survives every stage.
    for (int s = STAT_ATK; s <= STAT_EVA; ++s)
        unit->stats[s] = INT64_MAX / 2;
    for (int b : {40, 41, 42, 43, 44, 45, 46, 326, 327, 990, 323, 408})
        Buff(3, b, INT64_MAX);
    for (int b : {99, 363, 999, 356})
        Buff(3, b, 1);
    Learn(1, {2505});
    unit->turnCount = 9;
    for (int s = STAT_ATK; s <= STAT_EVA; ++s)
        EXPECT_GT(Stat(3, s, kAll), 0) << s;
    // Only the stat modifiers turn negative; the other bonuses keep their huge positive values.
    // They must enlarge the negative stat without wrapping it round to a positive one. INT64_MIN
    // also has no positive counterpart, so negating it would overflow as well.
    for (int b : {40, 41, 42, 43, 44, 45, 46})
        Buff(3, b, INT64_MIN);
    for (int s = STAT_ATK; s <= STAT_EVA; ++s)
        EXPECT_LT(Stat(3, s, kAll), 0) << s;
}

} // namespace
