// Turn behaviour of the ordinary enemies, the rare enemies, the elites and the placeholder units.
// One table row per rule outcome: the class, the turn, what stands around it, a range of the turn's roll r (every
// value of it is played, each from a seed that gives it) and of the numbers drawn after r, and the one action the
// decision must queue.
#include "tests/battle/RulesFixture.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using rulestest::RulesTest;

constexpr int kSelf = 12; // the deciding enemy's slot
constexpr int kAny = -1;

enum class Where {
    Front,     // P(0) / P(1): a front slot 0..3
    Self,      // the unit's own slot
    Slot,      // the slot in the case's targetSlot
    EnemySide, // P(11): an enemy slot 12..16
};

struct Draw {
    int low = 0;
    int high = 99;
};

struct TurnCase {
    int id;
    int turn;
    Draw r;      // the turn's roll: every value low..high is played
    int spellId; // the action that must be queued
    Where where = Where::Front;
    int targetSlot = kAny;
    int param = 1;
    std::vector<std::pair<int, int>> others = {}; // {slot, enemy id} beside the unit
    std::vector<int> skills = {};                 // learned by the member in holderSlot
    int holderSlot = 0;
    Draw r2 = {};    // the second number drawn (r2 of class 105, the first chance of a placeholder)
    Draw r3 = {};    // the third
    int buff164 = 0; // the unit's own buff 164
    int counter90 = 0;
    int counter90After = kAny;
};

// clang-format off
const TurnCase kCases[] = {
    // 102: defends on 20 values of r.
    {102, 1, {0, 79}, 10},
    {102, 1, {80, 99}, 13, Where::Self},
    // 103: helps an enemy 5011 first, then an enemy 102.
    {103, 1, {0, 99}, 1703, Where::Slot, 14, 1, {{13, 102}, {14, 5011}}},
    {103, 2, {0, 99}, 1703, Where::Slot, 15, 1, {{15, 102}}},
    {103, 1, {0, 59}, 10},
    {103, 1, {60, 79}, 1584},
    {103, 1, {80, 99}, 1703},
    // 104
    {104, 1, {0, 65}, 1544},
    {104, 1, {66, 99}, 1704},
    // 105: 1749 while r2 >= 20 x t; its basic attack is 11 (MAG above ATK).
    {105, 1, {0, 99}, 1749, Where::Front, kAny, 1, {}, {}, 0, {20, 99}},
    {105, 1, {0, 49}, 11, Where::Front, kAny, 1, {}, {}, 0, {0, 19}},
    {105, 1, {50, 99}, 1544, Where::Front, kAny, 1, {}, {}, 0, {0, 19}},
    {105, 4, {0, 99}, 1749, Where::Front, kAny, 1, {}, {}, 0, {80, 99}},
    {105, 4, {0, 49}, 11, Where::Front, kAny, 1, {}, {}, 0, {0, 79}},
    {105, 5, {0, 49}, 11},
    {105, 5, {50, 99}, 1544},
    // 106
    {106, 1, {0, 65}, 10},
    {106, 1, {66, 99}, 1564},
    // 107: turns into 112 on turn 3.
    {107, 3, {0, 99}, 1769, Where::Self},
    {107, 1, {0, 24}, 10},
    {107, 2, {25, 49}, 11},
    {107, 4, {50, 74}, 1585},
    {107, 1, {75, 99}, 1593},
    // 108: four enemies 102 beside it: 1771 whatever the turn; else 1750 every fourth turn.
    {108, 1, {0, 99}, 1771, Where::Self, kAny, 1, {{13, 102}, {14, 102}, {15, 102}, {16, 102}}},
    {108, 4, {0, 99}, 1771, Where::Self, kAny, 1, {{13, 102}, {14, 102}, {15, 102}, {16, 102}}},
    {108, 4, {0, 99}, 1750, Where::Self, kAny, 1, {{13, 102}, {14, 102}, {15, 102}}},
    {108, 8, {0, 99}, 1750, Where::Self},
    {108, 1, {0, 74}, 10, Where::Front, kAny, 1, {{13, 102}, {14, 102}, {15, 102}}},
    {108, 6, {75, 99}, 1581},
    // 109: takes an enemy 105 out on turn 2, then turns into 5013 over turns 5..7.
    {109, 2, {0, 99}, 1751, Where::Slot, 15, 1, {{13, 101}, {15, 105}}, {}, 0, {}, {}, 0, 0, 1},
    {109, 2, {0, 49}, 10, Where::Front, kAny, 1, {{13, 101}}, {}, 0, {}, {}, 0, 0, 0},
    {109, 5, {0, 99}, 1752, Where::Self, kAny, 1, {}, {}, 0, {}, {}, 0, 1, 1},
    {109, 6, {0, 99}, 1753, Where::Self, kAny, 1, {}, {}, 0, {}, {}, 0, 1},
    {109, 7, {0, 99}, 1754, Where::Self, kAny, 1, {}, {}, 0, {}, {}, 0, 1},
    {109, 5, {0, 49}, 10},
    {109, 7, {50, 79}, 1743},
    {109, 8, {80, 99}, 1742, Where::Front, kAny, 1, {}, {}, 0, {}, {}, 0, 1},
    // 110 and 204: 1755 on turn 4, only 11 afterwards.
    {110, 4, {0, 99}, 1755, Where::Self},
    {110, 1, {0, 19}, 11},
    {110, 3, {20, 79}, 1544},
    {110, 2, {80, 99}, 1564},
    {110, 5, {0, 99}, 11},
    {110, 12, {0, 99}, 11},
    {204, 4, {0, 99}, 1755, Where::Self},
    {204, 1, {0, 19}, 11},
    {204, 3, {20, 79}, 1545},
    {204, 2, {80, 99}, 1565},
    {204, 6, {0, 99}, 11},
    // 111: charge on odd turns, 1711 (1757 under its buff 164) on even ones.
    {111, 1, {0, 99}, 12, Where::Self},
    {111, 3, {0, 99}, 12, Where::Self, kAny, 1, {}, {}, 0, {}, {}, 1},
    {111, 2, {0, 99}, 1711},
    {111, 2, {0, 99}, 1757, Where::Self, kAny, 1, {}, {}, 0, {}, {}, 1},
    // 112, 113, 201, 206
    {112, 1, {0, 32}, 10},
    {112, 1, {33, 65}, 11},
    {112, 1, {66, 99}, 1585},
    {113, 1, {0, 49}, 10},
    {113, 1, {50, 99}, 1524},
    {201, 1, {0, 65}, 10},
    {201, 1, {66, 99}, 1565},
    {206, 1, {0, 74}, 10},
    {206, 1, {75, 99}, 1585},
    // 202 and 205: a skill on odd turns, the basic attack (11 for 202) on even ones.
    {202, 1, {0, 99}, 1772},
    {202, 2, {0, 99}, 11},
    {205, 3, {0, 99}, 1773},
    {205, 4, {0, 99}, 10},
    // 203 and 5021: three steps in turn.
    {203, 1, {0, 99}, 1555},
    {203, 2, {0, 99}, 1545},
    {203, 3, {0, 99}, 1565},
    {203, 4, {0, 99}, 1555},
    {5021, 1, {0, 99}, 1782},
    {5021, 5, {0, 99}, 1555},
    {5021, 6, {0, 99}, 1565},
    // 301 and 302
    {301, 1, {0, 99}, 11},
    {302, 7, {0, 99}, 11},
    // 5011 flees while an enemy 103 stands by; 5012 plays 103's rules.
    {5011, 1, {0, 99}, 14, Where::Self, kAny, 1, {{16, 103}}},
    {5011, 1, {0, 69}, 10},
    {5011, 1, {70, 99}, 14, Where::Self},
    {5012, 1, {0, 99}, 1703, Where::Slot, 13, 1, {{13, 5011}, {14, 102}}},
    {5012, 1, {0, 59}, 10},
    {5012, 1, {60, 79}, 1584},
    {5012, 1, {80, 99}, 1703},
    // 5013 and 5014
    {5013, 1, {0, 32}, 10},
    {5013, 1, {33, 65}, 1709},
    {5013, 1, {66, 99}, 1710},
    {5014, 1, {0, 19}, 1554},
    {5014, 1, {20, 39}, 1555},
    {5014, 1, {40, 54}, 1574},
    {5014, 1, {55, 69}, 1575},
    {5014, 1, {70, 84}, 1628, Where::Self, kAny, 50},
    {5014, 1, {85, 99}, 1629, Where::Self, kAny, 100},
    // Rare enemies: defend; 5999 alone uses 1783, a placeholder beside it counts as a second enemy.
    {5997, 1, {0, 99}, 13, Where::Self},
    {5998, 3, {0, 99}, 13, Where::Self},
    {5999, 1, {0, 99}, 1783, Where::Self},
    {5999, 1, {0, 99}, 13, Where::Self, kAny, 1, {{13, 101}}},
    {5999, 1, {0, 99}, 13, Where::Self, kAny, 1, {{16, 9998}}},
    // Placeholder units: attacks go to the enemy side, other spells to the front row, by the party's skills.
    {9996, 1, {0, 99}, 13, Where::Self, kAny, 1, {{14, 101}}},
    {9996, 1, {0, 99}, 10, Where::EnemySide, kAny, 1, {{14, 101}}, {3501}},
    {9996, 1, {0, 99}, 10, Where::EnemySide, kAny, 1, {{14, 101}}, {3501}, 6},
    {9997, 1, {0, 99}, 13, Where::Self},
    {9997, 1, {0, 99}, 501, Where::EnemySide, kAny, 1, {{15, 101}}, {3337}, 0, {0, 29}},
    {9997, 1, {0, 99}, 13, Where::Self, kAny, 1, {{15, 101}}, {3337}, 0, {30, 99}},
    {9997, 1, {0, 99}, 501, Where::EnemySide, kAny, 1, {{15, 101}}, {3337, 3338}, 0, {30, 39}},
    {9997, 1, {0, 99}, 13, Where::Self, kAny, 1, {{15, 101}}, {3337, 3338}, 0, {40, 99}},
    {9997, 1, {0, 99}, 519, Where::Slot, 2, 1, {}, {3329}, 2, {0, 49}},
    {9997, 1, {0, 99}, 13, Where::Self, kAny, 1, {}, {3329}, 2, {50, 99}},
    {9997, 1, {0, 99}, 519, Where::Slot, 3, 1, {}, {3329, 3330}, 3, {50, 74}},
    {9997, 1, {0, 99}, 13, Where::Self, kAny, 1, {}, {3329, 3330}, 3, {75, 99}},
    {9997, 1, {0, 99}, 519, Where::Front, kAny, 1, {}, {3329}, 5, {0, 49}},
    {9997, 1, {0, 99}, 359, Where::Front, kAny, 1, {}, {2856}, 0, {0, 24}},
    {9997, 1, {0, 99}, 357, Where::Front, kAny, 1, {}, {2857}, 0, {0, 24}},
    {9997, 1, {0, 99}, 357, Where::Front, kAny, 1, {}, {2856, 2857}, 0, {25, 99}, {0, 24}},
    {9997, 1, {0, 99}, 359, Where::Front, kAny, 1, {{15, 101}}, {3337, 2856}, 0, {30, 99}, {0, 24}},
    {9998, 1, {0, 99}, 13, Where::Self},
    {9998, 1, {0, 99}, 358, Where::Front, kAny, 1, {}, {2856}, 0, {0, 24}},
    {9998, 1, {0, 99}, 356, Where::Front, kAny, 1, {}, {2857}, 0, {0, 24}},
    {9998, 1, {0, 99}, 13, Where::Self, kAny, 1, {}, {2856, 2857}, 0, {25, 99}, {25, 99}},
    {9999, 1, {0, 99}, 359, Where::Front, kAny, 1, {}, {2856}, 0, {0, 24}},
    {9999, 1, {0, 99}, 357, Where::Front, kAny, 1, {}, {2857}, 0, {0, 24}},
    {9999, 1, {0, 99}, 13, Where::Self, kAny, 1, {}, {2857}, 0, {25, 99}},
};
// clang-format on

class EnemyTurnTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
    }

    // The deciding enemy of a case, built afresh at slot 12 with its surroundings, ready to decide.
    CUnit& Prepare(const TurnCase& c) {
        Clear();
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
        for (int k = 1; k <= 8; ++k)
            Unlearn(k);
        if (c.holderSlot >= 4) Member(c.holderSlot, c.holderSlot + 1);
        for (int skill : c.skills)
            party->characters[c.holderSlot + 1]->AddLearnedSkill(skill);
        for (const auto& [slot, id] : c.others)
            Put(slot, id);
        for (BattleAction& a : battle->actionQueue)
            a = {};
        battle->SpawnEnemy(kSelf, c.id, 1);
        CUnit& unit = *battle->units[kSelf];
        unit.turnCount = c.turn;
        unit.buffs[164].value = c.buff164;
        unit.aiCounters[90] = c.counter90;
        return unit;
    }

    std::vector<BattleAction> Queued() const {
        std::vector<BattleAction> queued;
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId != 0) queued.push_back(a);
        return queued;
    }
};

TEST_F(EnemyTurnTest, EachRuleQueuesItsActionForEveryRollThatReachesIt) {
    for (const TurnCase& c : kCases) {
        for (int r = c.r.low; r <= c.r.high; ++r) {
            SCOPED_TRACE(testing::Message()
                         << "enemy " << c.id << " turn " << c.turn << " r " << r << " spell " << c.spellId);
            CUnit& unit = Prepare(c);
            const std::vector<int> draws = SeedWhere({99, 99, 99}, [&](const std::vector<int>& d) {
                return d[0] == r && d[1] >= c.r2.low && d[1] <= c.r2.high && d[2] >= c.r3.low && d[2] <= c.r3.high;
            });
            ASSERT_EQ(draws.size(), 3u);
            unit.DecideAction();
            const std::vector<BattleAction> queued = Queued();
            ASSERT_EQ(queued.size(), 1u);
            const BattleAction& a = queued[0];
            EXPECT_EQ(a.spellId, c.spellId);
            EXPECT_EQ(a.actorSlot, kSelf);
            EXPECT_EQ(a.param, c.param);
            switch (c.where) {
            case Where::Front:
                EXPECT_GE(a.targetSlot, 0);
                EXPECT_LE(a.targetSlot, 3);
                break;
            case Where::Self:
                EXPECT_EQ(a.targetSlot, kSelf);
                break;
            case Where::Slot:
                EXPECT_EQ(a.targetSlot, c.targetSlot);
                break;
            case Where::EnemySide:
                EXPECT_GE(a.targetSlot, SLOT_ENEMY_FIRST);
                EXPECT_LT(a.targetSlot, UNIT_SLOT_COUNT);
                break;
            }
            if (c.counter90After != kAny) {
                EXPECT_EQ(unit.aiCounters[90], c.counter90After);
            }
        }
    }
}

TEST_F(EnemyTurnTest, EveryDecisionDrawsItsRollFirstAndThenTheTarget) {
    // Four front members weigh 60, 30, 10 and 3 (times 3) for P(0): the pick is Rand(308) after r, also where the
    // class never reads r.
    for (const TurnCase& c : {TurnCase{301, 1, {}, 11}, TurnCase{302, 2, {}, 11}, TurnCase{202, 1, {}, 1772},
                              TurnCase{203, 2, {}, 1545}, TurnCase{5021, 1, {}, 1782}}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << c.id << " seed " << seed);
            CUnit& unit = Prepare(c);
            const std::vector<int> draws = Peek(seed, {99, 308});
            const int pick = draws[1];
            const int want = pick < 180 ? 0 : pick < 270 ? 1 : pick < 300 ? 2 : 3;
            unit.DecideAction();
            const std::vector<BattleAction> queued = Queued();
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0].spellId, c.spellId);
            EXPECT_EQ(queued[0].targetSlot, want);
        }
    }
}

// Elites: several actions per turn, all at the front row with param 1; the skills in list order, each at most once.
struct EliteCase {
    int id;
    std::vector<int> skills; // in list order
    int closingAtMost;
    int basic;
};

TEST_F(EnemyTurnTest, ElitesQueueABasicAttackTheirChanceSkillsInOrderAndAClosingAttack) {
    const EliteCase elites[] = {
        {6011, {1703, 1704, 1749, 1564}, 1, 10},
        {6012, {1704, 1593, 1581, 1749, 1564}, 1, 10},
        {6013, {1585, 1743, 1564, 1742, 1524, 1711}, 1, 10},
        {6021, {1565, 1772, 1555, 1545}, 0, 10},
        {6022, {1565, 1772, 1555, 1773}, 0, 10},
    };
    for (const EliteCase& e : elites) {
        SCOPED_TRACE(e.id);
        std::set<int> seenCounts;
        std::set<int> seenSkills;
        for (uint32_t seed = 1; seed <= 600; ++seed) {
            CUnit& unit = Prepare({e.id, static_cast<int>(seed % 7) + 1, {}, 0});
            EXPECT_EQ(unit.unitClass, UNIT_CLASS_ELITE);
            unit.aiCounters[90] = 9; // reset at the start of each turn
            plat::SeedRand(seed);
            unit.DecideAction();
            const std::vector<BattleAction> queued = Queued();
            const int n = static_cast<int>(queued.size());
            EXPECT_EQ(unit.aiCounters[90], n);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, static_cast<int>(e.skills.size()) + 2);
            seenCounts.insert(n);
            int basics = 0;
            std::vector<int> skills;
            for (const BattleAction& a : queued) {
                EXPECT_EQ(a.actorSlot, kSelf);
                EXPECT_GE(a.targetSlot, 0);
                EXPECT_LE(a.targetSlot, 3);
                EXPECT_EQ(a.param, 1);
                if (a.spellId == e.basic)
                    ++basics;
                else
                    skills.push_back(a.spellId);
            }
            // The skills come in list order, each at most once, between the leading and the closing attack.
            std::vector<int> inOrder;
            for (int s : e.skills)
                if (std::find(skills.begin(), skills.end(), s) != skills.end()) inOrder.push_back(s);
            EXPECT_EQ(skills, inOrder);
            seenSkills.insert(skills.begin(), skills.end());
            // The queue is [leading attack] skills [closing attack], the closing one exactly when the leading one
            // and the skills numbered at most the class's limit: one of the two cases (leading or not) matches.
            std::vector<int> ids;
            for (const BattleAction& a : queued)
                ids.push_back(a.spellId);
            bool matches = false;
            for (const bool leading : {true, false}) {
                std::vector<int> want;
                if (leading) want.push_back(e.basic);
                want.insert(want.end(), skills.begin(), skills.end());
                if ((leading ? 1 : 0) + static_cast<int>(skills.size()) <= e.closingAtMost) want.push_back(e.basic);
                matches = matches || want == ids;
            }
            EXPECT_TRUE(matches);
            if (e.closingAtMost == 0) {
                EXPECT_LE(basics, 1) << "a turn of 6021 or 6022 never has two basic attacks";
            }
            if (e.closingAtMost == 1 && basics == 1 && skills.empty()) {
                EXPECT_EQ(n, 1) << "a lone basic attack: the leading one failed, the closing one came";
            }
        }
        EXPECT_EQ(seenSkills, std::set<int>(e.skills.begin(), e.skills.end()));
        EXPECT_GE(seenCounts.size(), 3u);
    }
}

TEST_F(EnemyTurnTest, ElitesReachOneActionAndTheirLongestTurn) {
    // 6011 up to five actions, 6012 up to six, 6013 up to seven; one when the leading attack (1 in 101) and every
    // skill fail.
    const std::pair<int, int> elites[] = {{6011, 5}, {6012, 6}, {6013, 7}};
    for (const auto& [id, most] : elites) {
        SCOPED_TRACE(id);
        CUnit& unit = Prepare({id, 1, {}, 0});
        std::set<int> counts;
        for (uint32_t seed = 1; seed <= 400000 && !(counts.count(1) && counts.count(most)); ++seed) {
            for (BattleAction& a : battle->actionQueue)
                a = {};
            plat::SeedRand(seed);
            unit.DecideAction();
            counts.insert(static_cast<int>(Queued().size()));
        }
        EXPECT_EQ(*counts.begin(), 1);
        EXPECT_EQ(*counts.rbegin(), most);
    }
}

} // namespace
