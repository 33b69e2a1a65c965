// Turn behaviour of the bosses and their companions: HP thresholds, rotations, follow-ups, summons and
// the fixed-slot attacks, one scenario of consecutive turns per row.
#include "tests/bosses/BossFixture.h"

#include "platform/plat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using bosstest::BossTest;

// The party stands in front slots 1, 2 and 3; slot 0 is empty, so P(3) (the first occupied front slot) is 1, P(0)
// one of 1..3 by weight, and P(4) (front slot 0 as it is) the empty slot 0.
constexpr int kFront[] = {1, 2, 3};
constexpr int kFirstFront = 1;
constexpr int kBossSlot = 14;
// Expected targets that are not a fixed slot: one drawn with P(0) among the occupied front slots; the unit itself.
constexpr int kDrawnFront = -100;
constexpr int kSelf = -200;
// In a scenario's enemy slots: where the unit under test stands.
constexpr int kTested = -1;
constexpr int kKeep = -1;

struct Expected {
    int spellId;
    int target; // a slot, kDrawnFront or kSelf
    int param = 1;
};

// One turn: what changes before it (HP in percent of max HP, one own buff), then the action it must queue.
struct Turn {
    int turn;
    Expected expected;
    int hpPercent = kKeep;
    int buffId = 0;
    int buffValue = 0;
};

struct Scenario {
    std::string name;
    int enemyId;
    std::vector<int> enemies; // slots 12..16: kTested, another enemy's id, or 0 for empty
    std::vector<Turn> turns;
};

Expected At(int spellId, int target, int param = 1) {
    return {spellId, target, param};
}
Expected Self(int spellId, int param = 1) {
    return {spellId, kSelf, param};
}
Expected Front(int spellId, int param = 1) {
    return {spellId, kDrawnFront, param};
}

const std::vector<int> kAlone = {0, 0, kTested, 0, 0};
const std::vector<int> kWithCompanions = {7009, 7009, kTested, 7009, 7009};

// clang-format off
const Scenario kScenarios[] = {
    {"7001 rotation at full HP", 7001, kAlone, {
        {1, Front(181)}, {2, Front(10)}, {3, Front(1762)}, {4, Front(181)},
        {5, Front(181)}, {6, Front(10)}, {7, Front(1762)}, {8, Front(181)}, {9, Front(181)}}},
    {"7001 from full HP to 20 %: its three threshold actions on the next turns", 7001, kAlone, {
        {1, Front(181)},
        {2, Front(183), 20}, {3, Self(185)}, {4, Front(184)},
        {5, Front(181)}, {6, Front(10)}, {7, Front(1762)}, {8, Front(184)}, {12, Front(183)}}},
    {"7001 at each threshold: one action, then the rotation's stronger steps", 7001, kAlone, {
        {1, Front(183), 75}, {2, Front(10)}, {4, Front(183)}, {8, Front(183)},
        {10, Self(185), 50}, {12, Front(183)}, {16, Front(183)},
        {17, Front(184), 25}, {18, Front(10)}, {20, Front(183)}, {24, Front(184)}}},
    {"7001 just above 25 %: no 25 % action, and the eighth step stays 183", 7001, kAlone, {
        {1, Front(183), 26}, {2, Self(185)}, {3, Front(1762)}, {8, Front(183)}}},
    {"7003 rotation, whatever its HP", 7003, kAlone, {
        {1, At(1763, kFirstFront)}, {2, Front(1507)}, {3, Front(1517)}, {4, Front(1527)},
        {5, At(1763, kFirstFront)}, {6, Front(1505)}, {7, Front(1515)}, {8, Front(1525)},
        {9, At(1763, kFirstFront)}, {10, Front(1507), 1}}},
    {"7005 opens with a summons, then its rotation", 7005, kAlone, {
        {1, Self(1764)}, {2, Self(1629, 36)}, {3, At(1763, kFirstFront)}, {4, Front(1606, 16)},
        {5, Front(1758)}, {6, Front(1596)}, {7, Front(11)}, {8, Self(1629, 36)}}},
    {"7005 works off a large drop one summons a turn", 7005, kAlone, {
        {1, Self(1764), 50}, {2, Self(1764)}, {3, Self(1764)}, {4, Self(1764)}, {5, Self(1764)},
        {6, Front(1596)}, {7, Self(1764), 4}, {8, Self(1764)}, {9, Self(1764)}, {10, Self(1764)},
        {11, Front(1758)}, {12, Front(1596), 0}}},
    {"7005 at 17 %: the summons down to 28 %, the 16 % one waits", 7005, kAlone, {
        {1, Self(1764)}, {2, Self(1764), 17}, {3, Self(1764)}, {4, Self(1764)}, {5, Self(1764)}, {6, Self(1764)},
        {7, Self(1764)}, {8, Self(1629, 36)}}},
    {"7005 on turn 2 at 88 %: the next summons", 7005, kAlone, {
        {1, Self(1764)}, {2, Self(1764), 88}, {3, At(1763, kFirstFront)}}},
    {"7005 with every other enemy slot full still queues its summons", 7005, {7006, 7006, kTested, 7006, 7006}, {
        {1, Self(1764)}, {2, Self(1629, 36)}, {3, Self(1764), 88}, {4, Front(1606, 16)}}},
    {"7006 every turn", 7006, {kTested, 0, 7005, 0, 0}, {
        {1, Front(1765)}, {2, Front(1765)}, {3, Front(1765), 10}}},
    {"7008 summons, buffs itself, then its rotation", 7008, kWithCompanions, {
        {1, Self(1768)}, {2, Self(1766, 32)}, {3, At(1763, kFirstFront)}, {4, Front(1567)},
        {5, Front(1547)}, {6, Front(1759, 24)}, {7, Front(1547)}, {8, Front(1567)}, {9, Front(1547)},
        {10, Front(1760, 36)}}},
    {"7008 at 60 %: the 80 % spell, then the charge and its strike", 7008, kWithCompanions, {
        {1, Self(1768)}, {2, Self(1766, 32)},
        {3, Front(321), 60}, {4, Self(12)}, {5, At(324, kFirstFront)}, {6, Front(1759, 24)}, {12, Front(321)},
        {13, Front(322), 40}, {14, Front(1759, 24)}, {16, Front(322)},
        {17, Self(12), 33}, {18, At(324, kFirstFront)}, {19, At(1763, kFirstFront)}}},
    {"7008: a pending follow-up comes before the thresholds crossed meanwhile", 7008, kWithCompanions, {
        {1, Self(1768)}, {2, Self(1766, 32), 60}, {3, Front(321)}, {4, Self(12)},
        {5, At(324, kFirstFront), 10}, {6, Front(322)}, {7, Self(12)}, {8, At(324, kFirstFront)}, {9, Front(1547)}}},
    {"7008 at 10 % on its first turn: the thresholds before the opening summons", 7008, kWithCompanions, {
        {1, Front(321), 10}, {2, Self(12)}, {3, At(324, kFirstFront)}, {4, Front(322)}, {5, Self(12)},
        {6, At(324, kFirstFront)}, {7, Front(1547)}}},
    {"7009 without buffs defends", 7009, {kTested, 0, 7008, 0, 0}, {
        {1, Self(13)}, {2, Self(13)}}},
    {"7009 with its MAG raised uses the magic attack, even with slot 14 empty", 7009, {kTested, 0, 0, 0, 0}, {
        {1, Front(11), kKeep, 42, 10}, {2, Front(11), kKeep, 41, 10}}},
    {"7009 with DEF or MND raised buffs the boss in slot 14", 7009, {kTested, 0, 7008, 0, 0}, {
        {1, At(1761, kBossSlot, 20), kKeep, 41, 10}, {2, Self(13), kKeep, 41, 0},
        {3, Self(13), kKeep, 43, -10}, {4, At(1761, kBossSlot, 20), kKeep, 43, 1}}},
    {"7009 with DEF or MND raised and slot 14 empty defends", 7009, {kTested, 0, 0, 0, 0}, {
        {1, Self(13), kKeep, 41, 10}, {2, Self(13), kKeep, 43, 10}}},
    {"7015 rotation: the slot attacks walk the front slots in order", 7015, kAlone, {
        {1, At(1763, kFirstFront)}, {2, At(1774, 0)}, {3, Front(1601, 50)}, {4, At(1775, 1)}, {5, Self(1776)},
        {6, At(1763, kFirstFront)}, {7, At(1774, 2)}, {8, Front(1603, 50)}, {9, At(1775, 3)}, {10, Self(1776)},
        {11, At(1763, kFirstFront)}, {12, At(1774, 0)}, {14, At(1775, 1)}}},
    {"7015 closing step by its gathered buff 168", 7015, kAlone, {
        {5, Self(1776), kKeep, 168, 1}, {10, Front(1777), kKeep, 168, 2}, {15, Front(1777), kKeep, 168, 3},
        {20, Front(1778), kKeep, 168, 4}, {25, Front(1778), kKeep, 168, 6}, {30, Front(1779), kKeep, 168, 7},
        {35, Front(1779), kKeep, 168, 100}}},
    {"7015 at 33 %: its three-turn sequence, then the rotation", 7015, kAlone, {
        {1, At(1763, kFirstFront)}, {2, At(1774, 0)},
        {3, Self(1780), 33}, {4, Front(1779)}, {5, Front(1781)}, {6, At(1763, kFirstFront)}, {7, At(1774, 1)},
        {8, Front(1603, 50), 1}, {9, At(1775, 2)}}},
};
// clang-format on

TEST_F(BossTest, EachBossAndCompanionQueuesItsScriptedActionTurnByTurn) {
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        Clear();
        for (int slot : kFront)
            Put(slot, slot);
        int tested = -1;
        for (int i = 0; i < 5; ++i) {
            const int id = s.enemies[static_cast<size_t>(i)];
            if (id == kTested)
                tested = SLOT_ENEMY_FIRST + i;
            else if (id != 0)
                Put(SLOT_ENEMY_FIRST + i, id);
        }
        ASSERT_GE(tested, SLOT_ENEMY_FIRST);
        CUnit& unit = Spawn(tested, s.enemyId, 1);

        for (const Turn& t : s.turns) {
            SCOPED_TRACE(testing::Message() << "turn " << t.turn);
            if (t.hpPercent != kKeep) unit.hp = unit.stats[STAT_MAX_HP] * t.hpPercent / 100;
            if (t.buffId != 0) unit.buffs[t.buffId].value = t.buffValue;
            for (BattleAction& action : battle->actionQueue)
                action = {};
            unit.turnCount = t.turn;
            unit.DecideAction();

            const BattleAction& queued = battle->actionQueue[0];
            EXPECT_EQ(queued.spellId, t.expected.spellId);
            EXPECT_EQ(queued.actorSlot, tested);
            if (t.expected.target == kDrawnFront) {
                EXPECT_TRUE(queued.targetSlot >= 1 && queued.targetSlot <= 3) << queued.targetSlot;
            } else {
                EXPECT_EQ(queued.targetSlot, t.expected.target == kSelf ? tested : t.expected.target);
            }
            EXPECT_EQ(queued.param, t.expected.param);
            EXPECT_EQ(battle->actionQueue[1].spellId, 0) << "one action per turn";
        }
    }
}

// The decision's own draws: r = Rand(99) first, then, for 7008 standing alone after its first turn, one more
// Rand(99) whose value below 66 summons. Predicted by replaying the seed.
TEST_F(BossTest, TheFourthBossAloneSummonsWithChance66AndAlternatesItsSelfBuffs) {
    for (int slot : kFront)
        Put(slot, slot);
    CUnit& boss = Spawn(kBossSlot, 7008, 1);
    int summons = 0, others = 0;
    int64_t used = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        plat::Rand(99);
        const bool summon = plat::Rand(99) < 66;
        plat::SeedRand(seed);
        for (BattleAction& action : battle->actionQueue)
            action = {};
        boss.turnCount = 9; // t mod 8 = 1: the rotation would use 1547
        boss.DecideAction();
        if (!summon) {
            EXPECT_EQ(battle->actionQueue[0].spellId, 1547);
            ++others;
            continue;
        }
        ++summons;
        ++used;
        EXPECT_EQ(battle->actionQueue[0].spellId, 1768);
        EXPECT_EQ(battle->actionQueue[0].targetSlot, kBossSlot);
        EXPECT_EQ(boss.aiCounters[90], used);
        // Its next turn follows up whatever the roll: 1766 after an odd count, 1767 after an even one.
        battle->actionQueue[0] = {};
        boss.turnCount = 10;
        boss.DecideAction();
        EXPECT_EQ(battle->actionQueue[0].spellId, used % 2 == 1 ? 1766 : 1767);
        EXPECT_EQ(battle->actionQueue[0].param, used % 2 == 1 ? 32 : 48);
        EXPECT_EQ(boss.aiCounters[99], 0);
    }
    EXPECT_GT(summons, 0);
    EXPECT_GT(others, 0);

    // With a companion beside it, never: the rotation, whatever the generator holds.
    Put(12, 7009);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        plat::SeedRand(seed);
        for (BattleAction& action : battle->actionQueue)
            action = {};
        boss.turnCount = 9;
        boss.DecideAction();
        EXPECT_EQ(battle->actionQueue[0].spellId, 1547) << seed;
    }
}

// A summons with every enemy slot taken by real enemies does nothing; the boss has used its step all the
// same and does not repeat it.
TEST_F(BossTest, ASummonsIntoAFullEnemySideHasNoEffectAndIsNotRepeated) {
    for (int slot : kFront)
        Put(slot, slot);
    for (int slot : {12, 13, 15, 16})
        Put(slot, 7006);
    CUnit& boss = Spawn(kBossSlot, 7005, 1);
    boss.turnCount = 1;
    boss.DecideAction();
    EXPECT_EQ(battle->actionQueue[0].spellId, 1764);
    EXPECT_EQ(boss.aiCounters[0], 1);
    EXPECT_EQ(battle->SummonEnemy(7006, 1), -1);
    EXPECT_EQ(EnemyIds(), (std::vector<int>{7006, 7006, 7005, 7006, 7006}));
    battle->actionQueue[0] = {};
    boss.turnCount = 2;
    boss.DecideAction();
    EXPECT_EQ(battle->actionQueue[0].spellId, 1629);
}

} // namespace
