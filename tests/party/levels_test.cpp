// Levels, experience, money, boost prices and joining.
#include "tests/party/PartyTestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

class Levels : public ::testing::Test {
protected:
    partytest::PartyWorld w_{"party-levels"};
    CParty& party_ = w_.Party();
};

struct ExpCase {
    int level, rate;
    int64_t cost;
};

TEST_F(Levels, ExpToNextFollowsTheFloatingPointOrderAndStopsAtTheCap) {
    const ExpCase cases[] = {
        {0, 100, 5},
        {1, 100, 14},
        {9, 100, 229},
        {10, 100, 275},
        {18, 100, 778},
        {99, 120, 24360},
        {159, 100, 51679},
        {318, 100, 204478},
        {-1, 100, 0},
        {1000000, 100, 900000000000},
        {INT_MAX, INT_MAX, 900000000000},
    };
    for (const ExpCase& c : cases)
        EXPECT_EQ(party_.GetExpToNext(c.level, c.rate), c.cost) << "level " << c.level << " rate " << c.rate;
}

TEST_F(Levels, ExpForLevelsSumsSingleStepsAndSaturatesPastTheCap) {
    EXPECT_EQ(party_.GetExpForLevels(0, 2, 100), 5 + 14);
    EXPECT_EQ(party_.GetExpForLevels(9, 2, 100), 229 + 275);
    EXPECT_EQ(party_.GetExpForLevels(5, 0, 100), 0);
    EXPECT_EQ(party_.GetExpForLevels(5, -3, 100), 0);
    // Every step is capped: a huge count is the cap times the count, without walking two billion levels.
    EXPECT_EQ(party_.GetExpForLevels(1000000, 1000, 100), int64_t{900000000000} * 1000);
    EXPECT_EQ(party_.GetExpForLevels(1000000, INT_MAX, 100), INT64_MAX);
    EXPECT_EQ(party_.GetExpForLevels(1, INT_MAX, 0), 0);
}

TEST_F(Levels, BoostCostUsesIntegerStepsAndItsCap) {
    const struct {
        int bought, rate;
        int64_t cost;
    } cases[] = {{0, 100, 5}, {10, 100, 30}, {100, 100, 455}, {1000, 150, 35757}, {INT_MAX, INT_MAX, 999999999999}};
    for (const auto& c : cases)
        EXPECT_EQ(party_.GetBoostCost(c.bought, c.rate), c.cost) << "bought " << c.bought << " rate " << c.rate;
}

TEST_F(Levels, MoneyAndItsLifetimeTotalStopAtTheCap) {
    party_.AddMoney(250);
    EXPECT_EQ(party_.money, 250);
    EXPECT_EQ(party_.totalMoney, 250);

    party_.money = 99999999999999990LL;
    party_.AddMoney(100);
    EXPECT_EQ(party_.money, MAX_PARTY_TOTAL);
    EXPECT_EQ(party_.totalMoney, 350);

    party_.totalMoney = MAX_PARTY_TOTAL;
    party_.money = 0;
    party_.AddMoney(7);
    EXPECT_EQ(party_.totalMoney, MAX_PARTY_TOTAL);
    EXPECT_EQ(party_.money, 7);

    // Amounts no caller passes still end at the cap instead of overflowing.
    party_.AddMoney(INT64_MAX);
    EXPECT_EQ(party_.money, MAX_PARTY_TOTAL);
    EXPECT_EQ(party_.totalMoney, MAX_PARTY_TOTAL);
}

TEST_F(Levels, TreePointsFollowTheScheduleAndAreGrantedOncePerLevel) {
    const struct {
        int from, to, points;
    } cases[] = {
        {1, 20, 19 + 4},        // every level to 20, plus 2 at 10 and 20
        {1, 100, 19 + 40 + 20}, // even levels from 21, plus every tenth level
        {8, 13, 5 + 2},         //
        {100, 300, 67 + 40},    // every third level of 101..300
        {300, 500, 50 + 40},    // every fourth level of 301..500
        {500, 1000, 100},       // only the tenth levels
        {1000, 1200, 0},        // nothing past 1000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        CCharacter& r = w_.Record(4);
        r.level = c.from;
        r.rewardedLevel = c.from;
        r.treeMPoints = 0;
        party_.GainLevels(4, c.to - c.from);
        EXPECT_EQ(r.level, c.to);
        EXPECT_EQ(r.rewardedLevel, c.to);
        EXPECT_EQ(r.treeMPoints, c.points);
    }

    // Losing levels and gaining them back grants nothing again.
    CCharacter& r = w_.Record(4);
    r.level = 8;
    r.rewardedLevel = 8;
    r.treeMPoints = 0;
    party_.GainLevels(4, 5);
    party_.GainLevels(4, -3);
    EXPECT_EQ(r.level, 10);
    EXPECT_EQ(r.rewardedLevel, 13);
    party_.GainLevels(4, 3);
    EXPECT_EQ(r.treeMPoints, 7);
    party_.GainLevels(4, 1);
    EXPECT_EQ(r.treeMPoints, 8);
}

TEST_F(Levels, GainingLevelsRefillsTheRecord) {
    CCharacter& r = w_.Record(2);
    const int64_t hpBefore = r.stats[STAT_MAX_HP];
    r.mp = 0;
    r.tp = 0;
    party_.GainLevels(2, 9);
    EXPECT_EQ(r.level, 10);
    EXPECT_GT(r.stats[STAT_MAX_HP], hpBefore);
    EXPECT_EQ(r.hp, r.stats[STAT_MAX_HP]);
    EXPECT_EQ(r.mp, r.stats[STAT_MAX_MP]);
    EXPECT_EQ(r.tp, r.stats[STAT_MAX_TP]);
    party_.GainLevels(-1, 5); // no record: nothing happens
    party_.GainLevels(CHARACTER_COUNT, 5);
}

TEST_F(Levels, GainingLevelsOnThePreviewEquipsThePreview) {
    // Sub-equipment 5 adds 7 accuracy; the preview copy keeps character 4's number.
    constexpr int kItem = 5;
    const int saved = subEquipStats[kItem][STAT_ACC];
    subEquipStats[kItem][STAT_ACC] = 7;
    party_.CopyToPreview(0, 4);
    CCharacter& preview = w_.Record(0);
    CCharacter& own = w_.Record(4);
    ASSERT_EQ(preview.id, 4);
    party_.GainLevels(0, 1);
    const int64_t bare = preview.stats[STAT_ACC], ownAcc = own.stats[STAT_ACC];
    preview.subEquip[0] = kItem;
    party_.GainLevels(0, 1);
    EXPECT_EQ(preview.stats[STAT_ACC], bare + 7);
    EXPECT_EQ(own.stats[STAT_ACC], ownAcc);
    subEquipStats[kItem][STAT_ACC] = saved;
}

TEST_F(Levels, ExperienceBonusAppliesOnlyWhenAsked) {
    CCharacter& r = w_.Record(6);
    r.specialEffects[172] = 15;
    party_.AddExp(6, 1000, 1);
    EXPECT_EQ(r.exp, 1150);
    party_.AddExp(6, 1000, 0);
    EXPECT_EQ(r.exp, 2150);
    party_.AddExp(6, 7, 1); // 7 x 115 / 100, truncated
    EXPECT_EQ(r.exp, 2158);
    r.specialEffects[172] = 0;
    party_.AddExp(6, 10, 1);
    EXPECT_EQ(r.exp, 2168);
    party_.AddExp(6, INT64_MAX, 1);
    EXPECT_EQ(r.exp, INT64_MAX);
}

TEST_F(Levels, RestoringMpAndTpStaysWithinZeroAndTheMaximum) {
    CCharacter& r = w_.Record(3);
    r.stats[STAT_MAX_MP] = 40;
    r.stats[STAT_MAX_TP] = 20;
    r.mp = 5;
    r.tp = 5;
    party_.RestoreMp(3, 10);
    EXPECT_EQ(r.mp, 15);
    party_.RestoreMp(3, 100);
    EXPECT_EQ(r.mp, 40);
    party_.RestoreTp(3, -50);
    EXPECT_EQ(r.tp, 0);

    for (int id : {0, 49}) {
        CCharacter& other = w_.Record(id);
        const int64_t mp = other.mp;
        other.mp = 0;
        party_.RestoreMp(id, 10);
        EXPECT_EQ(other.mp, 0) << id;
        other.mp = mp;
    }
}

TEST_F(Levels, AffordableLevelsSpendStoredExperienceStepByStep) {
    CCharacter& r = w_.Record(5);
    r.level = 9;
    r.expRate = 100;
    const struct {
        int64_t exp;
        int levels;
    } cases[] = {{0, 0}, {228, 0}, {229, 1}, {229 + 274, 1}, {229 + 275, 2}};
    for (const auto& c : cases) {
        r.exp = c.exp;
        EXPECT_EQ(party_.CountAffordableLevels(5), c.levels) << c.exp;
        EXPECT_EQ(r.exp, c.exp);
    }
    // Any huge amount ends quickly once the steps reach the cap; a rate of 0 buys nothing instead of looping.
    r.exp = INT64_MAX;
    EXPECT_GT(party_.CountAffordableLevels(5), 1000000);
    r.expRate = 0;
    EXPECT_EQ(party_.CountAffordableLevels(5), 0);
}

TEST_F(Levels, LateJoinersCatchUpWithThePartysExperience) {
    party_.totalExp = 1000;
    CCharacter& r = w_.Record(7);
    r.level = 3;
    r.expRate = 100;
    party_.JoinCharacter(7);
    EXPECT_EQ(party_.joined[7], 1);
    EXPECT_EQ(r.exp, 1000 - 14 - 27); // what levels 1 and 2 cost
    EXPECT_EQ(r.hp, r.stats[STAT_MAX_HP]);

    // Joining again changes nothing, not even the experience.
    r.exp = 5;
    party_.JoinCharacter(7);
    EXPECT_EQ(r.exp, 5);

    // A level worth more than the party ever earned arrives with nothing stored.
    CCharacter& high = w_.Record(8);
    high.level = 40;
    high.expRate = 100;
    high.exp = 123;
    party_.JoinCharacter(8);
    EXPECT_EQ(high.exp, 0);

    party_.JoinCharacter(-1); // no record: nothing happens
    party_.JoinCharacter(CHARACTER_COUNT);
}

} // namespace
