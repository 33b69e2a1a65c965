// Rewards of defeated enemies: the reward percent of the enemy and the spell that struck it, the three bonus
// percentages, the experience and money totals, the drop rolls and list, and the party's kill counts.
#include "tests/battle/TurnsFixture.h"
#include "tests/support/GameTestSupport.h"

#include "items/CItemData.h"
#include "platform/plat.h"
#include "town/CTown.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// Fixture for the reward rules. The actor stands in slot 0, and the tests place defeated enemies
// in the slots from 12 up and pass those slot numbers to the battle. Because itemCount is shared
// by the whole test program, SetUp copies it and TearDown writes it back.
class RewardsTest : public turnstest::TurnsTest {
protected:
    void SetUp() override {
        TurnsTest::SetUp();
        // The inventory is global: keep what the other tests see.
        for (int id = 0; id < ITEM_ID_COUNT; ++id)
            savedCounts_[id] = itemCount[id];
        // These three items feed the experience, money and drop bonus, so any held count would
        // shift the expected totals.
        for (int id : {803, 804, 805})
            itemCount[id] = 0;
        // Each text line gets its own number as content, so a popup such as L156L154 shows which
        // lines it was joined from and in which order.
        for (int line = 154; line <= 156; ++line)
            battle->texts.Set(line, u"L" + Digits(line));
        battle->actorSlot = 0;
    }
    void TearDown() override {
        for (int id = 0; id < ITEM_ID_COUNT; ++id)
            itemCount[id] = savedCounts_[id];
        TurnsTest::TearDown();
    }
    // Provision item 700 + k active.
    void Provision(int itemId) { dungeon->provisionEffects[itemId - 700] = 1; }
    // Puts the enemy in slot 12, the slot the reward tests then name in their calls. The pointer
    // lets a test add buffs or drops before the rewards are counted.
    CUnit* Defeated(int64_t exp, int64_t money) {
        CUnit* enemy = Foe(12);
        enemy->expReward = exp;
        enemy->moneyReward = money;
        return enemy;
    }
    std::vector<int> Dropped() const { return {std::begin(battle->droppedItems), std::end(battle->droppedItems)}; }
    // A popup with timer 0 no longer counts as shown, so Popups() returns just what was added
    // after this call.
    void ClearPopups() {
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }

private:
    int savedCounts_[ITEM_ID_COUNT] = {};
};

// Each streak step is worth 2 percent up to 100, so 60 steps give 100 and not 120. That limit
// belongs to the streak term alone: the provisions together reach 12 + 30 + 15 + 55 = 112 on
// drops. Of the graded skills the better one counts, so an actor with 7049 and 7050 gets 20, not
// 30.
TEST_F(RewardsTest, BonusPercentagesAddEveryTerm) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int exp, money, drop;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0, 0, 0},
        {"streak 10", [this] { battle->battleStreak = 10; }, 20, 20, 20},
        {"streak 60 is capped", [this] { battle->battleStreak = 60; }, 100, 100, 100},
        {"held bonus items, capped at 25",
         [] {
             // The limit of 25 applies to each item by itself: 40 held count as 25, while 7 stay
             // 7.
             itemCount[803] = 40;
             itemCount[804] = 7;
             itemCount[805] = 25;
         },
         25, 7, 25},
        {"party special effects",
         [this] {
             // Effects 70, 71 and 72 go to experience, money and drops in that order, and the
             // values of all members are summed: 4 + 3 = 7.
             party->characters[2]->specialEffects[70] = 4;
             party->characters[6]->specialEffects[70] = 3;
             party->characters[2]->specialEffects[71] = 9;
             party->characters[6]->specialEffects[72] = 11;
         },
         7, 9, 11},
        {"best party skill, then 7052",
         [this] {
             Learn(2, {2581, 2584, 7051, 7052});
         },
         20, 0, 0},
        {"party skills 2582 and 7051",
         [this] {
             Learn(6, {2582, 7051});
         },
         10, 0, 0},
        {"actor skill 7050",
         [this] {
             Learn(1, {7049, 7050});
         },
         20, 0, 0},
        {"actor skill 7049", [this] { Learn(1, {7049}); }, 10, 0, 0},
        {"actor skills held by another member", [this] { Learn(2, {7050}); }, 0, 0, 0},
        {"every provision",
         [this] {
             for (int id : {705, 745, 746, 747, 748, 706, 749, 750, 751, 752, 753, 754, 755, 756})
                 Provision(id);
         },
         6 + 8 + 20 + 10 + 33, 6 + 8 + 20 + 12 + 33, 12 + 30 + 15 + 55},
        {"one provision each",
         [this] {
             Provision(746);
             Provision(751);
             Provision(754);
         },
         20, 12, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Skills, effects, provisions, item counts and the streak are put back by hand before each
        // row, since whatever an earlier row left behind would be added to this row's sums.
        for (int id : {1, 2, 6}) {
            Unlearn(id);
            std::fill(std::begin(party->characters[id]->specialEffects),
                      std::end(party->characters[id]->specialEffects), 0);
        }
        std::fill(std::begin(dungeon->provisionEffects), std::end(dungeon->provisionEffects), 0);
        for (int id : {803, 804, 805})
            itemCount[id] = 0;
        battle->battleStreak = 0;
        Front(0, 1);
        Front(1, 2);
        Front(6, 6);
        // Has to follow the resets above, which would otherwise wipe out what the row sets.
        c.setUp();
        EXPECT_EQ(battle->GetExpBonus(), c.exp);
        EXPECT_EQ(battle->GetMoneyBonus(), c.money);
        EXPECT_EQ(battle->GetDropBonus(), c.drop);
    }
}

TEST_F(RewardsTest, TotalsGrowByRewardTimesPercentTimesBonus) {
    Front(0, 1);
    Defeated(100, 50);
    battle->AddEnemyRewards(12);
    EXPECT_EQ(battle->expTotal, 100);
    EXPECT_EQ(battle->moneyTotal, 50);
    battle->battleStreak = 10;
    // A streak of 10 gives 20 percent more, so this call adds 120 and 60 to the totals of the
    // first one instead of replacing them.
    battle->AddEnemyRewards(12);
    EXPECT_EQ(battle->expTotal, 220);
    EXPECT_EQ(battle->moneyTotal, 110);
    // 333 x 150 % x 107 % = 534.4...: one truncating division.
    battle->battleStreak = 0;
    itemCount[803] = 7;
    SetBuff(12, 130, 50);
    // 333 * 150 * 107 = 5344650, and dividing once by 10000 gives 534. Dividing after each factor
    // would lose a point: 333 at 150 % truncates to 499, and 499 at 107 % to 533.
    battle->units[12]->expReward = 333;
    battle->AddEnemyRewards(12);
    EXPECT_EQ(battle->expTotal, 220 + 534);
    // An empty slot gives nothing.
    battle->AddEnemyRewards(13);
    EXPECT_EQ(battle->expTotal, 220 + 534);
    // A reward whose product with the percent alone passes the int64 range still comes out exact.
    battle->expTotal = 0;
    // The 150 and 107 percent still apply. Half of INT64_MAX times 150 does not fit in int64,
    // though the final value, about 1.6 times the reward, does.
    battle->units[12]->expReward = INT64_MAX / 2;
    battle->AddEnemyRewards(12);
    EXPECT_EQ(battle->expTotal, 7401756059575957584);
}

// Each buff on the enemy adds its value to a base of 100 percent when its condition holds. The
// entries of 99 are decoys whose condition fails: an element-free spell counts 148 but not 140, so
// the result is 130 and not 229. Ailments add up, so 1 + 2 + 3 + 4 + 5 gives 115.
TEST_F(RewardsTest, RewardPercentAddsTheBuffsWhoseConditionHolds) {
    struct Case {
        const char* what;
        int atk, mag, element; // power entries 0 and 1, element flag (-1 none, 8 the no-element flag)
        std::vector<std::pair<int, int64_t>> buffs;
        int64_t exp; // of 100
    };
    const Case cases[] = {
        {"buff 130 always", 0, 0, -1, {{130, 20}}, 120},
        {"element-free spell: 148", 0, 0, 8, {{148, 30}, {140, 99}}, 130},
        {"element 3: 143", 0, 0, 3, {{143, 40}, {148, 99}}, 140},
        {"ATK and MAG power: 131 and 132", 100, 50, -1, {{131, 10}, {132, 5}}, 115},
        {"no power: neither", 0, 0, -1, {{131, 10}, {132, 5}}, 100},
        {"poisoned: 150", 0, 0, -1, {{10, 1}, {150, 25}, {151, 99}}, 125},
        {"ailments 11, 12, 14, 15, 16",
         0,
         0,
         -1,
         {{11, 1}, {12, 1}, {14, 1}, {15, 1}, {16, 1}, {151, 1}, {152, 2}, {154, 3}, {155, 4}, {156, 5}},
         115},
        {"buff 33 alone: 153", 0, 0, -1, {{33, 1}, {153, 7}}, 107},
        {"a lowered stat: 157", 0, 0, -1, {{44, -5}, {157, 9}}, 109},
        {"negative total counts as 0", 0, 0, -1, {{130, -300}}, 0},
        {"negative buff lowers", 0, 0, 8, {{148, -40}}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The totals accumulate over calls, so each row has to start from 0 to read its own
        // reward.
        battle->expTotal = 0;
        Front(0, 1);
        CUnit* enemy = Defeated(100, 0);
        for (auto [b, v] : c.buffs)
            enemy->buffs[b].value = v;
        CSpell& spell = Spell(10);
        spell.power[0] = c.atk;
        spell.power[1] = c.mag;
        // Element 8 stands for the separate no-element flag, while -1 leaves both that flag and
        // the element flags untouched.
        if (c.element == 8) spell.noElement = 1;
        if (c.element >= 0 && c.element < 8) spell.elementFlags[c.element] = 1;
        battle->AddEnemyRewards(12);
        EXPECT_EQ(battle->expTotal, c.exp);
    }
}

// An entry drops when a draw of 0..10000, both ends included, is below the rate scaled by the
// reward percent and the drop bonus. Rate 50 at 200 % and bonus 100 gives 50 * 2 * 2 = 200, so 199
// drops. Since 10000 itself can be drawn, even rate 10000 can miss.
TEST_F(RewardsTest, DropsRollAgainstTheScaledRate) {
    struct Case {
        const char* what;
        int rate;
        bool bonus100;   // drop bonus 100 %
        int64_t buff130; // reward percent 100 + this
        int draw;
        bool dropped;
    };
    const Case cases[] = {
        {"rate 10000 drops on 9999", 10000, false, 0, 9999, true},
        {"rate 10000 misses only on 10000", 10000, false, 0, 10000, false},
        {"rate 50 at bonus 100: below 100", 50, true, 0, 99, true},
        {"rate 50 at bonus 100: not 100", 50, true, 0, 100, false},
        {"rate 50 at percent 200 and bonus 100: below 200", 50, true, 100, 199, true},
        {"rate 0 never drops", 0, false, 0, 0, false},
        {"negative reward percent never drops", 10000, false, -200, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        std::fill(std::begin(battle->droppedItems), std::end(battle->droppedItems), 0);
        std::fill(std::begin(dungeon->provisionEffects), std::end(dungeon->provisionEffects), 0);
        itemCount[805] = 0;
        battle->battleStreak = 0;
        if (c.bonus100) {
            itemCount[805] = 25;
            battle->battleStreak = 10; // 20
            Provision(756);            // 55
        }
        Front(0, 1);
        CUnit* enemy = Defeated(0, 0);
        // A value of -200 makes the reward percent negative. It then counts as 0, so not even a
        // draw of 0 lies below the limit.
        enemy->buffs[130].value = c.buff130;
        // The other entries are left without an item and make no draw, so the seeded draw belongs
        // to this one.
        enemy->drops[2] = {531, c.rate};
        // The seed is picked last, right before the roll, because any draw in between would shift
        // the sequence.
        SeedWhere({10000}, [&](const std::vector<int>& d) { return d[0] == c.draw; });
        battle->RollEnemyDrops(12);
        EXPECT_EQ(battle->droppedItems[0], c.dropped ? 531 : 0);
    }
}

TEST_F(RewardsTest, DropsRollInOrderAndSkipEmptyEntries) {
    Front(0, 1);
    CUnit* enemy = Defeated(0, 0);
    enemy->drops[0] = {0, 10000}; // no item: no draw
    enemy->drops[1] = {501, 10000};
    enemy->drops[3] = {502, 10000};
    enemy->drops[5] = {503, 1};
    FillPopups();
    // Only three draws are made: the first two drop, the third (t = 1) only on 0.
    SeedWhere({10000, 10000, 10000},
              [](const std::vector<int>& d) { return d[0] < 10000 && d[1] < 10000 && d[2] == 0; });
    battle->RollEnemyDrops(12);
    // Drops are packed from the front in the order of the enemy's entries: entry 1 lands in place
    // 0, entry 3 in place 1 and entry 5 in place 2.
    EXPECT_EQ(Dropped(), (std::vector<int>{501, 502, 503, 0, 0, 0, 0, 0, 0, 0}));
    battle->RollEnemyDrops(14); // empty slot
    EXPECT_EQ(battle->droppedItems[3], 0);
}

TEST_F(RewardsTest, DropPopupIsGradedByTheRate) {
    struct Case {
        int rate;
        const char16_t* text;
        std::vector<int> colour;
    };
    const Case cases[] = {
        {50, u"L156L154", {255, 212, 128}},  {100, u"L156L154", {255, 212, 128}}, {101, u"L155L154", {220, 128, 255}},
        {400, u"L155L154", {220, 128, 255}}, {401, u"L154", {255, 255, 255}},     {-5, u"L156L154", {255, 212, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        ClearPopups();
        // Emptied for each row so that the item lands in place 0, where the check looks.
        std::fill(std::begin(battle->droppedItems), std::end(battle->droppedItems), 0);
        battle->AddDrop(520, 13, c.rate);
        EXPECT_EQ(battle->droppedItems[0], 520);
        EXPECT_EQ(Popups(), std::vector<std::u16string>{c.text});
        EXPECT_EQ(Colour(FindPopup(c.text)), c.colour);
    }
}

TEST_F(RewardsTest, FullDropListLosesFurtherDropsSilently) {
    // Fills all places but the last, with 501 to 509, so that the next drop takes place 9 and the
    // one after it finds no room.
    for (int i = 0; i < DROPPED_ITEM_COUNT - 1; ++i)
        battle->AppendDrop(501 + i);
    battle->AddDrop(520, 12, 5000);
    EXPECT_EQ(battle->droppedItems[9], 520);
    ClearPopups();
    // With the list full, the item is dropped from the record and no popup appears either, so the
    // player is not told of an item that is not listed.
    battle->AddDrop(521, 12, 5000); // the eleventh
    battle->AppendDrop(522);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Dropped(), (std::vector<int>{501, 502, 503, 504, 505, 506, 507, 508, 509, 520}));
}

// The unit id is the index into killCounts, and ids from 0 to 9999 are counted. Ids outside that
// range must change nothing.
TEST_F(RewardsTest, KillCountsOnlyForIdsTheTableHolds) {
    struct Case {
        int unitId;
        bool counted;
    };
    for (const Case& c :
         {Case{101, true}, Case{0, true}, Case{9999, true}, Case{10000, false}, Case{-5, false}, Case{12000, false}}) {
        SCOPED_TRACE(c.unitId);
        std::fill(std::begin(party->killCounts), std::end(party->killCounts), 0);
        Foe(15, 100, c.unitId);
        battle->CountEnemyKill(15);
        // The whole table is summed, so a count that lands on a wrong index is noticed as well as
        // a missing one.
        int64_t total = 0;
        for (int count : party->killCounts)
            total += count;
        EXPECT_EQ(total, c.counted ? 1 : 0);
        // The id may be used as an index here only when the table holds it.
        if (c.counted) {
            EXPECT_EQ(party->killCounts[c.unitId], 1);
        }
    }
    // A full count stays at INT_MAX, as one more would overflow a signed int, which is undefined
    // in C++.
    party->killCounts[101] = INT_MAX;
    Foe(15);
    battle->CountEnemyKill(15);
    EXPECT_EQ(party->killCounts[101], INT_MAX);
    battle->CountEnemyKill(16); // empty slot
}

// The victory screen announces the offer it rolled, so the offer must land in a row the dealer lists and sells.
TEST_F(RewardsTest, EveryVictoryOfferLandsInARowTheDealerLists) {
    // Created before the item tables are overwritten and kept as a named object, so that it lives
    // to the end of the test; a temporary would be gone after this statement.
    const testsupport::ItemTablesRestore restore;
    // With every value at 0 and every flag at 1, no item can be refused, so each seed's first try
    // succeeds and the test is about the row alone.
    std::fill(std::begin(itemValue), std::end(itemValue), 0);
    std::fill(std::begin(itemOfferable), std::end(itemOfferable), 1);
    Provision(779); // an offer after every victory
    bool sawLastRow = false;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        // An offer left by the previous seed could otherwise satisfy the check on the row.
        std::fill(std::begin(dealerOffers), std::end(dealerOffers), DealerOffer{});
        const int offer = battle->RollVictoryOffer(1);
        ASSERT_GE(offer, 100);
        // The result packs item and row as id * 100 + row: 50103 means item 501 in row 3. Ids
        // start at 1, so a real offer is at least 100 and 0 is free to mean none.
        const int slot = offer % 100;
        EXPECT_LT(slot, DEALER_LISTED_OFFERS);
        EXPECT_EQ(dealerOffers[slot].itemId, offer / 100);
        // The last listed row has to turn up at least once, or a range that ends one row too early
        // would go unnoticed.
        sawLastRow = sawLastRow || slot == DEALER_LISTED_OFFERS - 1;
    }
    EXPECT_TRUE(sawLastRow);
}

// The offer roll replayed from its draws: the chance (a roll of 0..99 above 33, or above 99 with provision 779, means
// none), then per try a value of 0..level² + 100 level + 2000 plus 200, a roll of 0..99 for the id range (below 30
// sub-equipment 1..120, below 50 ids 1..2, below 80 materials 501..561, else provisions 701..780) and the id in it,
// taken when the value reaches the item's and the dealer may offer it; then the row and a price of 5..500 percent,
// halved with provision 780.
TEST_F(RewardsTest, AnOfferDrawsItsValueRangeAndItemThenItsRowAndPrice) {
    const testsupport::ItemTablesRestore restore;
    // Values around the lowest level's limit, so that tries fail on the value as well as on the flag.
    for (int id = 0; id < ITEM_ID_COUNT; ++id) {
        // At level 1 the value drawn ends at 1 + 100 + 2000 + 200 = 2301, so item 80, worth 2960,
        // is refused there whatever is drawn. At level 10 the limit is 3300, above every value set
        // here.
        itemValue[id] = id * 37 % 3000;
        itemOfferable[id] = id % 3 != 0 ? 1 : 0;
    }
    struct Range {
        int below, first, last;
    };
    // The first number is an exclusive limit, so a roll of 30 belongs to the second range. The
    // last limit is 100 and rolls end at 99, so the search for a range stops inside the array.
    constexpr Range kRanges[] = {{30, 1, 120}, {50, 1, 2}, {80, 501, 561}, {100, 701, 780}};
    struct Case {
        int level;
        bool always, halved; // provisions 779 and 780
    };
    const Case cases[] = {{1, false, false}, {1, true, false}, {10, false, true}, {50, true, true}};
    for (const Case& c : cases) {
        // Provision items are indexed from 700, so entries 79 and 80 are items 779 and 780.
        dungeon->provisionEffects[79] = c.always ? 1 : 0;
        dungeon->provisionEffects[80] = c.halved ? 1 : 0;
        bool sawRange[4] = {}, sawRefusal = false, sawNone = false;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << seed);
            std::fill(std::begin(dealerOffers), std::end(dealerOffers), DealerOffer{});
            plat::SeedRand(seed);
            plat::ArmRandLog(4000);
            const int offer = battle->RollVictoryOffer(c.level);
            plat::DisarmRandLog();

            const std::vector<plat::RandDraw>& log = plat::GetRandLog();
            size_t next = 0;
            // Takes the next logged draw and checks that it was made with the expected bound, so a
            // changed order of draws shows up at the first difference. Past the end of the log it
            // returns 0, which keeps the replay within bounds after a failure.
            auto draw = [&](int bound) {
                EXPECT_LT(next, log.size());
                if (next >= log.size()) return 0;
                EXPECT_EQ(log[next].bound, bound) << "draw " << next;
                return log[next++].result;
            };
            // The chance is drawn even with provision 779, where no roll of 0..99 can exceed 99.
            // Without it, rolls 0 to 33 give an offer, 34 in 100.
            if (draw(99) > (c.always ? 99 : 33)) {
                sawNone = true;
                EXPECT_EQ(offer, 0);
                // Without an offer this one draw is all that was made.
                EXPECT_EQ(next, log.size());
                continue;
            }
            int id = 0;
            // A try takes three draws, also when it is refused, so the replay has to consume all
            // three before it judges the item.
            for (int attempt = 0; attempt < 100 && id == 0; ++attempt) {
                const int value = draw(c.level * c.level + 100 * c.level + 2000) + 200;
                const int r = draw(99);
                int k = 0;
                while (r >= kRanges[k].below)
                    ++k;
                sawRange[k] = true;
                const int candidate = kRanges[k].first + draw(kRanges[k].last - kRanges[k].first);
                // A value equal to the item's is enough. A failure on either the value or the flag
                // leads to a new try with fresh draws.
                if (value >= itemValue[candidate] && itemOfferable[candidate] == 1)
                    id = candidate;
                else
                    sawRefusal = true;
            }
            ASSERT_NE(id, 0);
            const int slot = draw(DEALER_LISTED_OFFERS - 1);
            // The 5 is added before halving and the division truncates: a draw of 0 gives 5, or 2
            // with provision 780, and a draw of 495 gives 500 or 250.
            const int percent = (draw(495) + 5) / (c.halved ? 2 : 1);
            // A draw left over would mean that the roll consumed more than the rules replayed here
            // explain.
            EXPECT_EQ(next, log.size());
            EXPECT_EQ(offer, id * 100 + slot);
            EXPECT_EQ(dealerOffers[slot].itemId, id);
            EXPECT_EQ(dealerOffers[slot].pricePercent, percent);
        }
        // The seeds must have reached all four ranges and at least one refusal at each level, or
        // the replay would have left a branch untested. A result without an offer must occur
        // exactly when provision 779 is off.
        for (bool saw : sawRange)
            EXPECT_TRUE(saw) << c.level;
        EXPECT_TRUE(sawRefusal) << c.level;
        EXPECT_EQ(sawNone, !c.always) << c.level;
    }
}

} // namespace
