// The reward queue of a chest being opened and the list of chests carried to town.
#include "items/CItemData.h"
#include "party/CParty.h"

#include <algorithm>
#include <iterator>

namespace {

// RewardCode: item id x 100 + count, or money above REWARD_MONEY_BASE.
constexpr int REWARD_MONEY_BASE = 100000000;
constexpr int kChestSortLast = 100000000;

constexpr int Item(int id, int count) {
    return id * 100 + count;
}

struct ChestContents {
    int kind;
    int rewards[6]; // 0 ends the list
};

constexpr ChestContents kChests[] = {
    {1073, {Item(14, 1), Item(18, 1), Item(22, 1), Item(26, 1), Item(30, 1)}},
    {1192, {Item(807, 2), Item(808, 2), Item(809, 2)}},
    {1285, {Item(45, 1), Item(46, 1), Item(47, 1), Item(48, 1), Item(49, 1), Item(50, 1)}},
    {1299, {Item(61, 1), Item(62, 1), Item(63, 1), Item(64, 1), Item(65, 1), Item(66, 1)}},
    {2086, {Item(67, 1), Item(68, 1), Item(72, 1), Item(52, 1)}},
    {2096, {Item(803, 3), Item(804, 3), Item(805, 3)}},
    {2185, {Item(92, 1)}},
    {2193, {Item(69, 1), Item(70, 1), Item(71, 1), Item(46, 1)}},
};

} // namespace

void CParty::FillRewardQueue(int chestCode) {
    std::fill(std::begin(rewardQueue), std::end(rewardQueue), 0);
    openingChestKeys = 0;
    const int kind = chestCode / 100;
    const auto chest =
        std::find_if(std::begin(kChests), std::end(kChests), [kind](const ChestContents& c) { return c.kind == kind; });
    if (chest != std::end(kChests))
        std::copy(std::begin(chest->rewards), std::end(chest->rewards), rewardQueue);
    else if (chestCode >= 1)
        rewardQueue[0] = REWARD_MONEY_BASE + 100;
    openingChestKeys = chestCode % 100;
}

int CParty::PopReward() {
    const int head = rewardQueue[0];
    if (head == 0) return -1;
    // Every code from the money base up pays money, so no code can name an item id past the tables.
    if (head >= REWARD_MONEY_BASE)
        AddMoney(static_cast<int64_t>(head) - REWARD_MONEY_BASE);
    else if (itemData)
        itemData->AddItem(head / 100, head % 100);
    std::copy(std::begin(rewardQueue) + 1, std::end(rewardQueue), rewardQueue);
    rewardQueue[std::size(rewardQueue) - 1] = 0;
    return 0;
}

int CParty::GetRewardQueueLength() const {
    const auto end = std::find(std::begin(rewardQueue), std::end(rewardQueue), 0);
    return static_cast<int>(end - std::begin(rewardQueue));
}

void CParty::AddChest(int chestCode) {
    for (int& place : chests) {
        if (place == 0) {
            place = chestCode;
            return;
        }
    }
    SortChests();
}

int CParty::SortChests() {
    for (int& c : chests)
        if (c == 0) c = kChestSortLast;
    // Insertion sort: stable (equal codes keep their order) and without allocation, for a list shown every frame.
    for (size_t i = 1; i < std::size(chests); ++i) {
        const int code = chests[i];
        size_t j = i;
        for (; j > 0 && chests[j - 1] > code; --j)
            chests[j] = chests[j - 1];
        chests[j] = code;
    }
    for (int& c : chests)
        if (c == kChestSortLast) c = 0;
    return static_cast<int>(std::count_if(std::begin(chests), std::end(chests), [](int c) { return c >= 1; }));
}
