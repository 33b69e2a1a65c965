// The mapping quests built from the working automaps, and the hub's reward counts built on them.
#include "tests/party/PartyPanelFixture.h"

#include "dungeon/CDungeon.h"
#include "town/CTown.h"

#include <string>
#include <vector>

namespace quest_table_test {

using namespace partypanel;

class QuestTableTest : public PartyPanelTest {
protected:
    // A working automap of the floor with `cells` mapped cells (and a few merely seen ones).
    static void Map(int dungeon, int floor, int cells) {
        std::string bytes(22500, '\0');
        for (int i = 0; i < cells; ++i)
            bytes[static_cast<size_t>(i)] = 2;
        bytes[22499] = 1;
        char path[64];
        std::snprintf(path, sizeof path, "Content/data1/Dungeon/OD/%02d%02d_OD.txt", dungeon, floor);
        testsupport::WriteBytes(path, bytes);
    }
};

TEST_F(QuestTableTest, ListsCountTheirFloorsWhenBuilt) {
    Map(1, 1, 700);
    Map(1, 2, 600);
    Map(1, 3, 10);
    Map(2, 1, 5);
    struct Case {
        int dungeon, last;
        // quest id, floors, target, reward, mapped of each entry
        std::vector<std::vector<int>> entries;
    };
    const Case cases[] = {
        {1,
         6,
         {{10, 10101, 744, 100000128, 700},
          {11, 10101, 1488, 1801, 700},
          {12, 10202, 560, 100000240, 600},
          {13, 10202, 1120, 2601, 600},
          {14, 10303, 660, 100000360, 10},
          {15, 10303, 1320, 1401, 10},
          {16, 10103, 4024, 1601, 1310}}},
        {2,
         4,
         {{20, 20101, 376, 100000528, 5},
          {21, 20101, 752, 2301, 5},
          {22, 20202, 636, 100000660, 0},
          {23, 20202, 1272, 2701, 0},
          {24, 20102, 2066, 7201, 5}}},
        {3, -1, {}},
        {0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        for (QuestEntry& q : town->quests)
            q = {9, 9, 9, 9, 9};
        town->BuildQuestList(c.dungeon, 0);
        EXPECT_EQ(town->questLast, c.last);
        for (int i = 0; i < TOWN_QUEST_COUNT; ++i) {
            const QuestEntry& q = town->quests[i];
            const std::vector<int> got{q.id, q.floorCode, q.targetCells, q.reward, q.mappedCells};
            EXPECT_EQ(got, i <= c.last ? c.entries[static_cast<size_t>(i)] : std::vector<int>(5, 0)) << i;
        }
    }
    // A list already built keeps its counts when more is mapped.
    town->BuildQuestList(1, 0);
    Map(1, 1, 800);
    EXPECT_EQ(town->quests[0].mappedCells, 700);
}

TEST_F(QuestTableTest, ReadyRewardsOnArrival) {
    // Dungeon 1 quests 0 and 2 reached; quest 2 already claimed. Dungeon 2 quest 0 reached exactly.
    Map(1, 1, 744);
    Map(1, 2, 600);
    Map(2, 1, 376);
    party->questStates[12] = 2;
    party->questStates[10] = 1;
    // Ten achievements: milestones 0 and 1, the first claimed.
    for (int id = 1; id <= 10; ++id)
        party->achievements[id] = ACHIEVEMENT_SEEN;
    party->milestoneClaimed[0] = 1;
    // Kinds killed per collection range: 16 normal (two steps of 8), 5 of 6001.. (two steps of 2, the first
    // claimed), 3 of 5001.. (one step of 3).
    for (int kind = 101; kind < 117; ++kind)
        party->killCounts[kind] = 1;
    for (int kind = 6001; kind <= 6005; ++kind)
        party->killCounts[kind] = 3;
    for (int kind = 5001; kind <= 5003; ++kind)
        party->killCounts[kind] = 1;
    party->collectionClaimed[1][0] = 1;
    town->CountReadyRewards();
    EXPECT_EQ(town->questsReady, 2);
    EXPECT_EQ(town->milestonesReady, 1);
    EXPECT_EQ(std::vector<int>(town->collectionsReady, town->collectionsReady + 3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(town->CountClaimableCollections(3), 0);
    EXPECT_EQ(town->CountClaimableCollections(-1), 0);
}

} // namespace quest_table_test
