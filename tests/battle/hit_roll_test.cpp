// The hit roll: the chance formula, one draw per reached slot in slot order, and the hit and evasion passives.
#include "tests/battle/ActionFixture.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using actiontest::ActionTest;

class HitRollTest : public ActionTest {
protected:
    // An enemy in slot 12 whose ACC is 0 attacks: every roll against a party member misses.
    void EnemyAttacksBlind() {
        Enemy(12, 0);
        Spell(1501).power[0] = 100;
        Act(12, 0);
    }
};

TEST_F(HitRollTest, ChanceIsAccuracyOverEvasionPlusHundred) {
    struct Case {
        int64_t acc;
        int hitBonus;
        int64_t eva;
        int chance;
    };
    const Case cases[] = {
        {95, 0, 0, 95},
        {100, 0, 100, 50},
        {80, 20, 0, 100},
        {150, 0, 50, 100},
        {0, 0, 0, 0},
        {50, -80, 0, -30},
        {100, 0, -50, 200},
        // No divisor left: such a target cannot evade.
        {100, 0, -100, 100},
        {0, 0, -250, 100},
        // Stats beyond 32 bits saturate instead of wrapping.
        {int64_t{3} << 31, 0, 0, INT_MAX},
        {-(int64_t{3} << 31), 0, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("acc " + std::to_string(c.acc) + " bonus " + std::to_string(c.hitBonus) + " eva " +
                     std::to_string(c.eva));
        Clear();
        Member(0, 1)->stats[STAT_ACC] = c.acc;
        Enemy(12)->stats[STAT_EVA] = c.eva;
        Spell().hitBonus = c.hitBonus;
        Act(0, 12);
        EXPECT_EQ(battle->GetHitChance(12), c.chance);
    }
}

TEST_F(HitRollTest, OneDrawPerReachedSlotInSlotOrder) {
    Member(0, 1, 100); // ACC 100 against EVA 100: a 50 % chance
    for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
        Enemy(s);
    Spell().power[0] = 100;
    Act(0, 12);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Slot 13 is not involved and slot 14 already missed: neither is rolled. Slot 16 was drawn in (1).
        const int before[UNIT_SLOT_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, -1, 100, 1};
        std::copy(std::begin(before), std::end(before), battle->targetFlags);
        const std::vector<int> draws = Peek(seed, {99, 99, 99, 99});
        battle->RollHits();
        EXPECT_EQ(battle->targetFlags[12], draws[0] >= 50 ? -1 : 100);
        EXPECT_EQ(battle->targetFlags[13], 0);
        EXPECT_EQ(battle->targetFlags[14], -1);
        EXPECT_EQ(battle->targetFlags[15], draws[1] >= 50 ? -1 : 100);
        EXPECT_EQ(battle->targetFlags[16], draws[2] >= 50 ? -1 : 1);
        EXPECT_EQ(plat::Rand(99), draws[3]);
    }
}

TEST_F(HitRollTest, SkillOfTheTargetMakesEveryRollAHitAndStillDraws) {
    EnemyAttacksBlind();
    Member(0, 1);
    Member(1, 2);
    Learn(2, {2791});
    Hit({0, 1});
    const std::vector<int> draws = Peek(3, {99, 99, 99});
    battle->RollHits();
    EXPECT_EQ(battle->targetFlags[0], -1);
    EXPECT_EQ(battle->targetFlags[1], 100);
    EXPECT_EQ(plat::Rand(99), draws[2]);
}

TEST_F(HitRollTest, FrontDodgeGaugeGains) {
    struct Case {
        std::vector<int> skills;
        int gain;
    };
    const Case cases[] = {
        {{2431}, 2000},
        {{2431, 2432}, 3000},
        {{2431, 2433}, 4000},
        {{2431, 2432, 2433}, 4000},
        {{2770, 2771}, 3000},
        // Both gains, plus 1000 for each other occupied front slot (0 and 3 here).
        {{2431, 2433, 2770, 2772, 2773}, 4000 + 4000 + 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills.size());
        Clear();
        EnemyAttacksBlind();
        Member(0, 1);
        Member(2, 3);
        Member(3, 4);
        Member(5, 5); // a reserve member with the same skills gains nothing from a miss
        for (int s : c.skills) {
            Learn(3, {s});
            Learn(5, {s});
        }
        for (int& g : battle->gauges)
            g = GAUGE_START;
        Hit({2, 5});
        battle->RollHits();
        ASSERT_EQ(battle->targetFlags[2], -1);
        EXPECT_EQ(battle->gauges[2], GAUGE_START + c.gain);
        EXPECT_EQ(battle->gauges[5], GAUGE_START);
        Unlearn(3);
        Unlearn(5);
    }
}

TEST_F(HitRollTest, DodgeSpendsTheEvasionStack) {
    // Buff 334 at 5 on a dodge: skill 2789 keeps half on a 50 % roll, skill 2790 then all of it on a second one.
    bool seen[3] = {};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (bool keepAll : {false, true}) {
            SCOPED_TRACE(std::to_string(seed) + (keepAll ? " with 2790" : ""));
            Clear();
            EnemyAttacksBlind();
            Member(1, 2);
            Learn(2, {2789});
            if (keepAll) Learn(2, {2790});
            Buff(1, 334).value = 5;
            Hit({1});
            const std::vector<int> d = Peek(seed, {99, 99, 99});
            battle->RollHits();
            int64_t expected = 0;
            if (d[1] < 50) expected = keepAll && d[2] < 50 ? 5 : 2;
            EXPECT_EQ(Buff(1, 334).value, expected);
            seen[expected == 5 ? 2 : expected == 2 ? 1 : 0] = true;
            Unlearn(2);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);

    // Without skill 2789 the whole stack goes; without skill 2514 buff 323 always ends, silently.
    Clear();
    EnemyAttacksBlind();
    Member(1, 2);
    Learn(2, {2513});
    Buff(1, 334).value = 7;
    Buff(1, 323).value = 9;
    Hit({1});
    battle->RollHits();
    EXPECT_EQ(Buff(1, 334).value, 0);
    EXPECT_EQ(Buff(1, 323).value, 0);
}

TEST_F(HitRollTest, MarkedTargetRaisesTheAttackersStats) {
    for (bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded);
        Clear();
        Member(0, 1, 1000); // ACC 1000: a sure hit
        Enemy(13);
        if (upgraded) Learn(1, {2801});
        Buff(13, 337).value = 4;
        Spell().power[1] = 50;
        Act(0, 13);
        Hit({13});
        battle->RollHits();
        ASSERT_EQ(battle->targetFlags[13], 100);
        for (int b = 40; b <= 46; ++b)
            EXPECT_EQ(Buff(0, b).value, upgraded ? 20 : 12) << b;
        Unlearn(1);
    }
}

} // namespace
