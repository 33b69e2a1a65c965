// The mapping quests and the counts behind the hub's badges.
#include "town/CTown.h"

#include "dungeon/CDungeon.h"
#include "party/CParty.h"

#include <algorithm>
#include <iterator>

namespace town_quest_table {

struct QuestRow {
    int dungeon;
    // Position in the dungeon's list; the quest id is dungeon x 10 + index.
    int index;
    // Dungeon x 10000 + first floor x 100 + last floor: 10103 covers floors 1 to 3 of dungeon 1.
    int floors;
    // Compared with the mapped cells of all the covered floors together, not floor by floor.
    int targetCells;
    int reward;
};

constexpr QuestRow kQuests[] = {
    {.dungeon = 1, .index = 0, .floors = 10101, .targetCells = 744, .reward = 100000128},
    {.dungeon = 1, .index = 1, .floors = 10101, .targetCells = 1488, .reward = 1801},
    {.dungeon = 1, .index = 2, .floors = 10202, .targetCells = 560, .reward = 100000240},
    {.dungeon = 1, .index = 3, .floors = 10202, .targetCells = 1120, .reward = 2601},
    {.dungeon = 1, .index = 4, .floors = 10303, .targetCells = 660, .reward = 100000360},
    {.dungeon = 1, .index = 5, .floors = 10303, .targetCells = 1320, .reward = 1401},
    {.dungeon = 1, .index = 6, .floors = 10103, .targetCells = 4024, .reward = 1601},
    {.dungeon = 2, .index = 0, .floors = 20101, .targetCells = 376, .reward = 100000528},
    {.dungeon = 2, .index = 1, .floors = 20101, .targetCells = 752, .reward = 2301},
    {.dungeon = 2, .index = 2, .floors = 20202, .targetCells = 636, .reward = 100000660},
    {.dungeon = 2, .index = 3, .floors = 20202, .targetCells = 1272, .reward = 2701},
    {.dungeon = 2, .index = 4, .floors = 20102, .targetCells = 2066, .reward = 7201},
};

// The upper bound of the count in CountFinishedQuests. Dungeons without rows in kQuests simply
// give an empty list.
constexpr int kQuestDungeons = 10;
// questStates value of a quest whose reward was paid.
constexpr int kQuestClaimed = 2;
constexpr int kMilestones = 20;
// Reward thresholds of the kill collections per range: milestone i needs step x (i + 1) kinds.
constexpr int kCollectionSteps[3] = {8, 2, 3};
// The last of the 20 milestones therefore needs 100 achievements, which matches the ids 1 to 100
// used by the hub.
constexpr int kAchievementsPerMilestone = 5;

int MappedCells(const CDungeon* dungeon, int floors) {
    if (!dungeon) return 0;
    // 10103 splits into dungeon 1, first floor 1 and last floor 3.
    const int d = floors / 10000, first = floors / 100 % 100, last = floors % 100;
    int cells = 0;
    for (int f = first; f <= last; ++f)
        cells += dungeon->CountMappedCells(d, f);
    return cells;
}

} // namespace town_quest_table

// Rebuilds the shared quest list for one dungeon. questLast is the index of the last entry and
// stays -1 when the dungeon has no quests. Old entries are cleared first, so none survive from a
// longer list.
void CTown::BuildQuestList(int dungeonNumber, int) {
    using namespace town_quest_table;
    questLast = -1;
    std::fill(std::begin(quests), std::end(quests), QuestEntry{});
    for (const QuestRow& row : kQuests) {
        // Rows beyond the capacity of quests are dropped instead of written past its end.
        if (row.dungeon != dungeonNumber || questLast + 1 >= TOWN_QUEST_COUNT) continue;
        QuestEntry& q = quests[++questLast];
        q.id = row.dungeon * 10 + row.index;
        q.floorCode = row.floors;
        q.targetCells = row.targetCells;
        q.reward = row.reward;
        // The mapped cells are counted now, so the list must be rebuilt to show later progress.
        q.mappedCells = MappedCells(dungeon, row.floors);
    }
}

// Uses the shared quest list as its workspace and leaves it as built for the last dungeon, here
// empty. Code that shows a list must call BuildQuestList again afterwards.
int CTown::CountFinishedQuests() {
    if (!party) return 0;
    int finished = 0;
    for (int d = 1; d <= town_quest_table::kQuestDungeons; ++d) {
        BuildQuestList(d, 0);
        for (int i = 0; i <= questLast; ++i) {
            const QuestEntry& q = quests[i];
            if (q.id != 0 && party->questStates[q.id] < town_quest_table::kQuestClaimed &&
                q.mappedCells >= q.targetCells)
                ++finished;
        }
    }
    return finished;
}

int CTown::CountClaimableCollections(int range) const {
    using namespace town_quest_table;
    if (!party || range < 0 || range > 2) return 0;
    const int kinds = range == 0   ? party->CountKindsKilledNormal()
                      : range == 1 ? party->CountKindsKilled6000()
                                   : party->CountKindsKilled5000();
    int ready = 0;
    // With 17 kinds in range 0, the thresholds 8 and 16 are met, so at most two rewards are ready;
    // claimed ones are left out.
    for (int i = 0; i < kMilestones; ++i)
        if (party->collectionClaimed[range][i] == 0 && kinds >= kCollectionSteps[range] * (i + 1)) ++ready;
    return ready;
}

int CTown::CountClaimableMilestones() const {
    using namespace town_quest_table;
    if (!party) return 0;
    const int unlocked = party->CountAchievements();
    int ready = 0;
    // With 12 achievements, the milestones at 5 and 10 count unless claimed.
    for (int i = 0; i < kMilestones; ++i)
        if (party->milestoneClaimed[i] == 0 && unlocked >= kAchievementsPerMilestone * (i + 1)) ++ready;
    return ready;
}

// Fills the counters that DrawHub reads for its tags, so drawing never has to count.
void CTown::CountReadyRewards() {
    questsReady = CountFinishedQuests();
    for (int range = 0; range < 3; ++range)
        collectionsReady[range] = CountClaimableCollections(range);
    milestonesReady = CountClaimableMilestones();
}
