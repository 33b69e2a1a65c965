// The reward queue of an opened chest and the list of carried chests.
#include "tests/party/PartyTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Queue() copies the whole array, free places included, so that a comparison also catches entries
// left behind the last reward.
class Rewards : public ::testing::Test {
protected:
    std::vector<int> Queue() const { return {std::begin(party_.rewardQueue), std::end(party_.rewardQueue)}; }
    // Fills the expected list up with zeros to the length of the queue, since a zero marks a free
    // place.
    static std::vector<int> Padded(std::vector<int> head, size_t size) {
        head.resize(size, 0);
        return head;
    }

    partytest::PartyWorld w_{"party-rewards"};
    CParty& party_ = w_.Party();
};

TEST_F(Rewards, ChestsQueueTheirFixedContentsAndKeys) {
    // Queue entries are the item id times 100 plus the pieces: 80702 is two of item 807. The last
    // two digits of a chest code are its keys, so 107302 has 2 and 209603 has 3.
    const struct {
        int code;
        std::vector<int> queue;
        int keys;
    } cases[] = {
        {107302, {1401, 1801, 2201, 2601, 3001}, 2},
        {119200, {80702, 80802, 80902}, 0},
        {128500, {4501, 4601, 4701, 4801, 4901, 5001}, 0},
        {129901, {6101, 6201, 6301, 6401, 6501, 6601}, 1},
        {208600, {6701, 6801, 7201, 5201}, 0},
        {209603, {80303, 80403, 80503}, 3},
        {218500, {9201}, 0},
        {219301, {6901, 7001, 7101, 4601}, 1},
        {55501, {100000100}, 1}, // any other kind: 100 money
        {1, {100000100}, 1},
        {0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        party_.rewardQueue[18] = 77; // a leftover of an earlier chest
        // Filling must replace the key count as well, even for code 0, which queues nothing.
        party_.openingChestKeys = 9;
        party_.FillRewardQueue(c.code);
        EXPECT_EQ(Queue(), Padded(c.queue, 19));
        EXPECT_EQ(party_.openingChestKeys, c.keys);
        EXPECT_EQ(party_.GetRewardQueueLength(), static_cast<int>(c.queue.size()));
    }
}

TEST_F(Rewards, PoppingPaysItemsAndMoneyFromTheHead) {
    // An empty queue answers -1 and pays nothing, which is also what ends the loop below.
    EXPECT_EQ(party_.PopReward(), -1);
    EXPECT_EQ(party_.money, 0);

    party_.FillRewardQueue(209603);
    itemCount[803] = 1;
    int paid = 0;
    while (party_.PopReward() == 0)
        ++paid;
    EXPECT_EQ(paid, 3);
    // One was held before and the chest holds three, so the pieces are added to the stock.
    EXPECT_EQ(itemCount[803], 4);
    EXPECT_EQ(itemCount[804], 3);
    EXPECT_EQ(itemCount[805], 3);
    EXPECT_EQ(itemSeen[804], 1);
    EXPECT_EQ(party_.GetRewardQueueLength(), 0);

    // Not one of the listed kinds, so it pays 100 money, which also goes into the running total.
    party_.FillRewardQueue(55500);
    EXPECT_EQ(party_.PopReward(), 0);
    EXPECT_EQ(party_.money, 100);
    EXPECT_EQ(party_.totalMoney, 100);
}

TEST_F(Rewards, EveryCodeFromTheMoneyBaseUpPaysMoney) {
    // Money is the code minus 100000000, so the first entry pays 0 and still takes up a place. The
    // largest int pays 2047483647, and with the 50 before it the sum still fits an int.
    const int queue[] = {100000000, 100000050, 2147483647, 120001, 0};
    std::copy(std::begin(queue), std::end(queue), party_.rewardQueue);
    ASSERT_EQ(party_.GetRewardQueueLength(), 4);
    party_.PopReward();
    EXPECT_EQ(party_.money, 0);
    party_.PopReward();
    EXPECT_EQ(party_.money, 50);
    party_.PopReward();
    EXPECT_EQ(party_.money, 50 + 2047483647);
    // Below the base a code is an item, here id 1200 with one piece.
    party_.PopReward();
    EXPECT_EQ(itemCount[1200], 1);
    EXPECT_EQ(party_.GetRewardQueueLength(), 0);
}

TEST_F(Rewards, PoppingShiftsTheRestUp) {
    for (int i = 0; i < 19; ++i)
        party_.rewardQueue[i] = 101 + 100 * i; // items 1..19, one each
    ASSERT_EQ(party_.GetRewardQueueLength(), 19);
    party_.PopReward();
    EXPECT_EQ(party_.rewardQueue[0], 201);
    // The last entry was 101 + 100 * 18 = 1901. It moves up one place, and the place it leaves
    // becomes 0.
    EXPECT_EQ(party_.rewardQueue[17], 1901);
    EXPECT_EQ(party_.rewardQueue[18], 0);
    EXPECT_EQ(party_.GetRewardQueueLength(), 18);
    EXPECT_EQ(itemCount[1], 1);
}

TEST_F(Rewards, SortingPutsChestsByKindThenKeysWithFreePlacesLast) {
    const int held[] = {0, 219301, 0, 107300, 219300};
    std::copy(std::begin(held), std::end(held), party_.chests);
    // The result is the number of chests held. Keys are the lowest digits of a code, so plain
    // ascending order puts 219300 before 219301.
    EXPECT_EQ(party_.SortChests(), 3);
    EXPECT_EQ(std::vector<int>(party_.chests, party_.chests + 4), (std::vector<int>{107300, 219300, 219301, 0}));
    EXPECT_TRUE(std::all_of(party_.chests + 3, std::end(party_.chests), [](int c) { return c == 0; }));
}

TEST_F(Rewards, CarriedChestsFillFreePlacesAndAFullListDropsTheNewOne) {
    party_.chests[0] = 209600;
    party_.AddChest(107301);
    // The new chest takes the first free place and stays there, although its code is lower than
    // the one before it.
    EXPECT_EQ(party_.chests[1], 107301);

    for (int i = 0; i < 100; ++i)
        party_.chests[i] = 300000 - 100 * i; // full, in descending order
    // Code 100 would sort to the very front if it were taken in. The full list comes out sorted
    // without it, starting with 290100, which was last before.
    party_.AddChest(100);
    EXPECT_EQ(std::count(std::begin(party_.chests), std::end(party_.chests), 100), 0);
    EXPECT_TRUE(std::is_sorted(std::begin(party_.chests), std::end(party_.chests)));
    EXPECT_EQ(party_.chests[0], 300000 - 9900);
}

} // namespace
