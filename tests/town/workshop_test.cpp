// The workshop's rules through scripted input (menu refusals, page cursor, grade-up, upgrades, crafting, orders with
// their credit, the dealer and selling, with item counts and money conserved) and the drawing of every state.
#include "tests/support/ButtonFrames.h"
#include "tests/town/TownDisplayFixture.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace workshop_test {

using namespace towndisplay;

constexpr int kSword = 12;      // a sub-equipment item
constexpr int kMaterial = 501;  // a material
constexpr int kProvision = 705; // a provision
constexpr int kCredit = ITEM_ORDER_CREDIT;

// Fixture for the workshop's rules. The orders, offers, recipes and item values are globals that
// outlive a test, so they are emptied both before and after each one. Tests place the town in a
// numbered workshopState, drive it with Step, then read the state, the item counts and the money
// back.
class WorkshopTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        em = world.eventManager.get();
        // Story flags start at 0, so flag 2112, which the menu test varies, has a known value in
        // the tests that never set it.
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        town->facility = FACILITY_WORKSHOP;
        town->workshopState = 0;
        town->backgroundImages[FACILITY_WORKSHOP] = MakeImage(64, 36);
        sys->frameCounter = 10;
        ClearWorkshopTables();
    }
    void TearDown() override {
        ClearWorkshopTables();
        TownDisplayTest::TearDown();
    }
    // Empties the shared tables. A default-constructed order or offer has item id 0, which the
    // rules treat as a free entry. Item values are reset only for the ids listed here, so a test
    // that prices another item must add its id. The upgradeMultiplier table is not covered either;
    // a test that changes it has to put the old value back itself.
    static void ClearWorkshopTables() {
        std::fill(std::begin(workshopOrders), std::end(workshopOrders), WorkshopOrder{});
        std::fill(std::begin(dealerOffers), std::end(dealerOffers), DealerOffer{});
        for (int id : {kSword, kSword + 1, kMaterial, kProvision})
            itemValue[id] = 0;
        for (auto& row : subEquipRecipe)
            std::fill(std::begin(row), std::end(row), 0);
        for (auto& row : mainEquipRecipe)
            std::fill(std::begin(row), std::end(row), 0);
    }

    // The button is the only one triggered on the next update.
    void Press(int button) { testsupport::TriggerOnly(*sys, button); }
    // One frame of the workshop's rules, with the clock raised first as the main loop does.
    void Step(int button = 0) {
        // The order matters: the button is set and the three clocks are raised before the rules
        // run, so the rules see the raised values. A test that wants frame 10 of a message
        // therefore stores 9 first. The town's effectTimer is not raised here, so its progress
        // comes from the update itself.
        Press(button);
        ++sys->frameCounter;
        ++sys->secondaryFrameCounter;
        ++sys->choiceTimer;
        town->UpdateWorkshop();
        // Leaves no button triggered, so nothing that runs between two steps can see the last
        // press again.
        Press(0);
    }
    void Steps(int n) {
        for (int k = 0; k < n; ++k)
            Step();
    }
    // The state with the page cursor on item `id` of the sub-equipment pages.
    void At(int state, int id) {
        // Ids start at 1 while pages and cells start at 0, with 20 cells to a page. Item 12 gives
        // page 0, cell 11; item 20 gives page 0, cell 19; item 21 would give page 1, cell 0. The
        // sale category in rosterCursor is not touched and must be set apart.
        town->workshopState = state;
        town->rowPage = (id - 1) / 20;
        town->rowCursor = (id - 1) % 20;
    }

    // Borrowed from the world in SetUp; the world keeps ownership.
    CEventManager* em = nullptr;
};

// Each entry is tried with and without the character it depends on, under different values of flag
// 2112. Entry 0, for example, opens state 10 with nobody joined while the flag is 0, is refused at
// 2, and opens again at 2 once character 6 has joined. Entry 3 needs character 5 even at flag 0.
TEST_F(WorkshopTest, MenuEntriesOpenByKeepersAndStory) {
    struct Case {
        int entry;
        std::vector<int> joined;
        int flag2112;
        int opens; // 0 = refused
    };
    const Case cases[] = {
        {0, {}, 0, 10},  {0, {}, 2, 0},  {0, {6}, 2, 10}, {1, {}, 2, 0},   {1, {5}, 2, 20},
        {2, {}, 1, 30},  {2, {5}, 2, 0}, {3, {}, 0, 0},   {3, {5}, 2, 40}, {4, {}, 0, 0},
        {4, {9}, 2, 50}, {5, {}, 0, 60}, {5, {}, 2, 0},   {5, {9}, 2, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " flag " << c.flag2112);
        // The cases share one party, so members of the previous case must leave or they would open
        // entries meant to be refused.
        std::fill(std::begin(party->joined), std::end(party->joined), 0);
        for (int id : c.joined)
            Member(id);
        em->flags[2112] = c.flag2112;
        town->workshopState = 0;
        town->menuCursor = c.entry;
        // A value other than 0, so the check below proves that opening an entry resets the row
        // cursor.
        town->rowCursor = 7;
        Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.opens);
        if (c.opens != 0) {
            EXPECT_EQ(town->rowCursor, 0);
        }
    }
}

// A page is two columns of ten rows, numbered across: even cells on the left, odd ones on the
// right. Left and right keep the row when they cross to another page, so right from page 0, cell 1
// lands on page 1, cell 0. Up and down stay in the column and on the page: up from cell 1 gives
// 19, down from 18 gives 0. The seven pages 0 to 6 wrap as well.
TEST_F(WorkshopTest, PageCursorWrapsAcrossColumnsAndPages) {
    struct Case {
        int page, cell, button, page2, cell2;
    };
    const Case cases[] = {
        {0, 0, BUTTON_RIGHT, 0, 1}, {0, 1, BUTTON_RIGHT, 1, 0},  {6, 1, BUTTON_RIGHT, 0, 0}, {0, 0, BUTTON_LEFT, 6, 1},
        {3, 5, BUTTON_LEFT, 3, 4},  {2, 0, BUTTON_LEFT, 1, 1},   {0, 1, BUTTON_UP, 0, 19},   {0, 6, BUTTON_UP, 0, 4},
        {0, 18, BUTTON_DOWN, 0, 0}, {0, 17, BUTTON_DOWN, 0, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << "/" << c.cell << " button " << c.button);
        town->workshopState = 30;
        town->rowPage = c.page;
        town->rowCursor = c.cell;
        // Starts away from 0 to show that a cursor move restarts the row timer.
        town->rowTimer = 9;
        Step(c.button);
        EXPECT_EQ(town->rowPage, c.page2);
        EXPECT_EQ(town->rowCursor, c.cell2);
        EXPECT_EQ(town->rowTimer, 0);
    }
    // The material lists have four pages.
    town->workshopState = 61;
    // In state 61 rosterCursor holds the sale category, and 2 is the materials. The page count
    // follows the category, so left from page 0 now lands on page 3 instead of 6.
    town->rosterCursor = 2;
    town->rowPage = 0;
    town->rowCursor = 0;
    Step(BUTTON_LEFT);
    EXPECT_EQ(town->rowPage, 3);
}

// The forging runs for 60 frames, and both the new grade and the payment are checked only after it
// ends. Answering yes merely starts the effect.
TEST_F(WorkshopTest, GradeUpConsumesTheRecipeAfterTheForging) {
    Member(3).weaponGrade = 0;
    // A recipe entry packs the item and its amount as id x 100 + amount: 501 x 100 + 2 = 50102
    // asks for two of item 501. With three held, one is left at the end. This row serves character
    // 3 on the way from grade 0 to 1.
    mainEquipRecipe[31][0] = kMaterial * 100 + 2;
    itemCount[kMaterial] = 3;
    town->workshopState = 10;
    // The roster cursor counts from 0, so 2 selects character 3.
    town->rosterCursor = 2;
    Step(BUTTON_OK);
    ASSERT_EQ(town->workshopState, 11);
    // The question opens on "no", so pressing OK twice in a row cannot spend materials; yes is
    // choice 0 and takes a cursor move first.
    EXPECT_EQ(sys->choiceCursor, 1);
    Step(BUTTON_OK); // "no"
    EXPECT_EQ(town->workshopState, 10);
    Step(BUTTON_OK);
    Step(BUTTON_DOWN);
    EXPECT_EQ(sys->choiceCursor, 0);
    Step(BUTTON_OK);
    ASSERT_EQ(town->workshopState, 12);
    // After 59 frames nothing has changed yet; the next single step is the 60th and applies the
    // grade.
    Steps(59);
    EXPECT_EQ(party->Character(3)->weaponGrade, 0);
    Step();
    EXPECT_EQ(town->workshopState, 10);
    EXPECT_EQ(party->Character(3)->weaponGrade, 1);
    EXPECT_EQ(itemCount[kMaterial], 1);

    // A character who has not joined cannot be chosen.
    town->rosterCursor = 20;
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 10);
}

// The upgrade state works as two bits: 1 allows choice 0, 2 allows choice 1, and 3 allows both. A
// choice that is not allowed leaves the state at 21 and the level and copies as they were.
TEST_F(WorkshopTest, UpgradeChoicesFollowTheUpgradeState) {
    struct Case {
        int upgradeState, choice;
        bool upgrades;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {2, 0, false}, {2, 1, true}, {3, 0, true}, {3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.upgradeState << " choice " << c.choice);
        // Set again for each case, because a successful upgrade raises the level and may take
        // copies.
        subEquipLevel[kSword] = 1;
        itemCount[kSword] = 5;
        At(21, kSword);
        town->upgradeState = c.upgradeState;
        sys->choiceCursor = c.choice;
        Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.upgrades ? 22 : 21);
        // The level rises on the OK itself, before the 60 frames of state 22, unlike the grade-up,
        // which waits for its effect to end.
        EXPECT_EQ(subEquipLevel[kSword], c.upgrades ? 2 : 1);
        // By duplicates the level's copies go.
        EXPECT_EQ(itemCount[kSword], c.upgrades && c.choice == 1 ? 3 : 5);
    }
    // The third choice goes back to the list; the forging returns there after 60 frames.
    At(21, kSword);
    sys->choiceCursor = 2;
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 20);
    At(22, kSword);
    // The forging state is entered directly here, so its timer has to be started by hand for the
    // count of 60 to hold.
    town->effectTimer = 0;
    Steps(59);
    EXPECT_EQ(town->workshopState, 22);
    Step();
    EXPECT_EQ(town->workshopState, 20);
}

TEST_F(WorkshopTest, UpgradeCheckRefusesUnseenMaxedAndUnavailable) {
    struct Case {
        int seen, level, copies;
        int opens;
    };
    // The material is missing; two copies at level 1 make the duplicates upgrade available.
    subEquipRecipe[kSword][0] = kMaterial * 100 + 1;
    // Pinned to 1 so that two copies at level 1 are enough and one is not, whatever the table
    // holds. The old value is written back at the end; the checks in between are EXPECTs, which do
    // not leave the test early, so the restore is reached even when one fails.
    const int multiplier = upgradeMultiplier[1];
    upgradeMultiplier[1] = 1;
    // The first case passes; each of the others breaks one condition: the item was never seen, its
    // level is already 10 despite 20 copies, or a single copy is too few.
    const Case cases[] = {{1, 1, 2, 21}, {0, 1, 2, 20}, {1, 10, 20, 20}, {1, 1, 1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seen << " " << c.level << " " << c.copies);
        itemSeen[kSword] = c.seen;
        subEquipLevel[kSword] = c.level;
        itemCount[kSword] = c.copies;
        At(20, kSword);
        Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.opens);
        if (c.opens == 21) {
            // With the material missing, only the duplicates way may be offered.
            EXPECT_EQ(town->upgradeState, UPGRADE_BY_DUPLICATES);
        }
    }
    upgradeMultiplier[1] = multiplier;
}

TEST_F(WorkshopTest, CraftingFlowFromTheMenuAndBackToTheHub) {
    subEquipRecipe[kSword][0] = kMaterial * 100 + 2;
    itemCount[kMaterial] = 3;
    itemSeen[kMaterial] = 1;
    town->menuCursor = 0;
    Step(BUTTON_DOWN);
    Step(BUTTON_DOWN);
    Step(BUTTON_OK);
    ASSERT_EQ(town->workshopState, 30);
    // Item 12 sits in cell 11. Five presses down move two cells each, from 0 to 10, and the right
    // press below reaches 11.
    for (int k = 0; k < (kSword - 1) / 2; ++k)
        Step(BUTTON_DOWN);
    Step(BUTTON_RIGHT);
    ASSERT_EQ(town->rowCursor, kSword - 1);
    Step(BUTTON_OK);
    ASSERT_EQ(town->workshopState, 31);
    Step(BUTTON_OK);
    // The exchange happens on this OK, before the effect plays: one copy is added, marked as seen,
    // and two of the three materials are gone. The 60 frames that follow only delay the return to
    // the list.
    ASSERT_EQ(town->workshopState, 32);
    EXPECT_EQ(itemCount[kSword], 1);
    EXPECT_EQ(itemSeen[kSword], 1);
    EXPECT_EQ(itemCount[kMaterial], 1);
    // The page cache shows the new states at once: nothing more can be crafted.
    EXPECT_NE(party->workshopShades[kSword - 1], CRAFT_READY);
    Steps(60);
    ASSERT_EQ(town->workshopState, 30);
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 30) << "one material short";
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->workshopState, 0);
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->workshopState, 2);
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    // Step runs the workshop's rules alone and does not move the screen transition on, so the test
    // declares the screen covered. State 2 waits for exactly that before it hands over to the hub
    // and clears its own state.
    sys->transitionCounter = TRANSITION_COVERED;
    Step();
    EXPECT_EQ(town->facility, FACILITY_HUB);
    EXPECT_EQ(town->workshopState, 0);
}

// An item whose count is at its largest could not take the crafted copy: the materials stay.
TEST_F(WorkshopTest, CraftingRefusesACountAtItsLargest) {
    const struct {
        int held;
        bool crafts;
    } cases[] = {{INT_MAX - 1, true}, {INT_MAX, false}};
    subEquipRecipe[kSword][0] = kMaterial * 100 + 2;
    itemSeen[kMaterial] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // Both counts are restored for each case, since the case that crafts spends the two
        // materials.
        itemCount[kMaterial] = 2;
        itemCount[kSword] = c.held;
        At(30, kSword);
        Step(BUTTON_OK);
        // The refusal comes before the question opens, so the full count never reaches the yes
        // answer. From INT_MAX - 1 the one copy still fits and brings the count to INT_MAX.
        ASSERT_EQ(town->workshopState, c.crafts ? 31 : 30);
        if (c.crafts) Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.crafts ? 32 : 30);
        EXPECT_EQ(itemCount[kSword], c.crafts ? INT_MAX : c.held);
        EXPECT_EQ(itemCount[kMaterial], c.crafts ? 0 : 2);
    }
}

TEST_F(WorkshopTest, OrderCreditDecidesWhetherAnOrderFits) {
    // A value of 100 prices at sqrt(100) x 100 + 200 = 1,200.
    itemValue[kSword] = 100;
    itemSeen[kSword] = 1;
    // The cases below rest on this price, so the test stops here if the formula changes.
    ASSERT_EQ(items->GetPrice(kSword), 1200);
    struct Case {
        int credit, seen, state;
    };
    // Each credit is worth 1,000. One credit cannot carry an order of 1,200 and leads to the
    // message in state 45; two can and open the question in state 41. In the last case the credit
    // would do, but the item was never seen, so the list stays.
    const Case cases[] = {{1, 1, 45}, {2, 1, 41}, {5, 0, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credit);
        itemCount[kCredit] = c.credit;
        itemSeen[kSword] = c.seen;
        At(40, kSword);
        Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.state);
    }
    // The message needs ten frames before a key closes it.
    At(45, kSword);
    // The first press arrives on frame 1 and is ignored. Nine idle steps bring the clock to 10,
    // and the next press closes the message.
    sys->secondaryFrameCounter = 0;
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 45);
    Steps(9);
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 40);

    At(41, kSword);
    sys->choiceCursor = 0;
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 0);
    EXPECT_EQ(workshopOrders[0].itemId, kSword);
    // The work left starts at the item's price and has to run down to 0 before the order is
    // finished.
    EXPECT_EQ(workshopOrders[0].workLeft, 1200);
    EXPECT_EQ(itemCount[kCredit], 5) << "an order costs nothing";
}

TEST_F(WorkshopTest, CollectingAndDroppingOrders) {
    Member(5);
    town->menuCursor = 3;
    // A finished order is handed over at once; only OK after ten frames leaves and clears it.
    workshopOrders[0] = {kSword, 0, 0};
    itemCount[kSword] = 1;
    Step(BUTTON_OK);
    ASSERT_EQ(town->workshopState, 46);
    EXPECT_EQ(itemCount[kSword], 2);
    Steps(10);
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->workshopState, 46);
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 40);
    EXPECT_EQ(workshopOrders[0].itemId, 0);
    // Closing the message only clears the order; a second handover here would make the count 3.
    EXPECT_EQ(itemCount[kSword], 2);

    // A running order asks whether to drop it: no keeps it, yes drops it without a refund. One that the clock
    // finishes while the question is open is handed over on yes instead of thrown away finished.
    struct Case {
        int choice, workAtAnswer, state, itemLeft, count;
    };
    // In the last case the order keeps its item id although the copy has been handed over: the
    // entry is cleared when the message in state 46 closes, as shown above.
    for (const Case c : {Case{1, 30, 0, kSword, 2}, Case{0, 30, 40, 0, 2}, Case{0, 0, 46, kSword, 3}}) {
        SCOPED_TRACE(c.workAtAnswer);
        itemCount[kSword] = 2;
        workshopOrders[0] = {kSword, 30, 0};
        town->workshopState = 0;
        Step(BUTTON_OK);
        ASSERT_EQ(town->workshopState, 7);
        // Written after the question has opened, to stand for the clock running on while the
        // player decides.
        workshopOrders[0].workLeft = c.workAtAnswer;
        sys->choiceCursor = c.choice;
        Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.state);
        EXPECT_EQ(workshopOrders[0].itemId, c.itemLeft);
        EXPECT_EQ(itemCount[kSword], c.count);
    }
}

// The order-too-large, handed-over and last-copy messages take OK from their tenth frame on, not before.
TEST_F(WorkshopTest, MessagesTakeOkFromTheirTenthFrame) {
    struct Case {
        int state, frame, after;
    };
    const Case cases[] = {
        {45, 9, 45}, {45, 10, 40}, {46, 9, 46}, {46, 10, 40}, {62, 9, 62}, {62, 10, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " frame " << c.frame);
        workshopOrders[0] = {kSword, 0, 0};
        town->rosterCursor = 1;
        At(c.state, kSword);
        // One less than the wanted frame, because Step raises the clock before the rules read it.
        sys->secondaryFrameCounter = c.frame - 1;
        Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.after);
    }
}

TEST_F(WorkshopTest, DealerPricesTruncate) {
    itemValue[kSword] = 3;
    itemValue[kSword + 1] = 2000000000;
    struct Case {
        DealerOffer offer;
        int64_t price;
    };
    // The percent is applied in whole numbers: 3 x 50 / 100 gives 1 and 3 x 33 / 100 gives 0. The
    // fourth case yields 3,000,000,000, beyond 32 bits, so the product has to be formed in 64. Ids
    // outside the tables and a negative percent price at 0.
    const Case cases[] = {
        {{kSword, 50}, 1}, {{kSword, 100}, 3}, {{kSword, 33}, 0},  {{kSword + 1, 150}, 3000000000LL},
        {{0, 50}, 0},      {{5000, 50}, 0},    {{kSword, -50}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTown::DealerPrice(c.offer), c.price) << c.offer.itemId << " at " << c.offer.pricePercent;
}

// A purchase moves five things together: money, count, seen mark, purchase counter and the offer,
// which is emptied. A refusal must leave all five alone. Money equal to the price is enough, as
// the first two cases show; one less is not.
TEST_F(WorkshopTest, BuyingConservesMoneyAndItems) {
    itemValue[kSword] = 3;
    struct Case {
        int row;
        DealerOffer offer;
        int64_t money;
        bool buys;
        int held = 4;
    };
    const Case cases[] = {
        {0, {kSword, 50}, 1, true},
        {18, {kSword, 100}, 3, true},
        {4, {kSword, 100}, 2, false},
        {2, {0, 0}, 50, false},
        // A count at its largest could not take the copy: the money would buy nothing.
        {3, {kSword, 100}, 50, false, INT_MAX},
        {5, {kSword, 100}, 50, true, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        dealerOffers[c.row] = c.offer;
        itemCount[kSword] = c.held;
        itemSeen[kSword] = 0;
        party->money = c.money;
        party->purchases = 7;
        town->workshopState = 50;
        town->rowCursor = c.row;
        const int64_t price = CTown::DealerPrice(c.offer);
        Step(BUTTON_OK);
        EXPECT_EQ(party->money, c.buys ? c.money - price : c.money);
        EXPECT_EQ(itemCount[kSword], c.buys ? c.held + 1 : c.held);
        EXPECT_EQ(itemSeen[kSword], c.buys ? 1 : 0);
        EXPECT_EQ(party->purchases, c.buys ? 8 : 7);
        EXPECT_EQ(dealerOffers[c.row].itemId, c.buys ? 0 : c.offer.itemId);
        // A refused offer is still in its row, so it is removed before the next case.
        dealerOffers[c.row] = {};
    }
    // Up from the first row wraps to row 18, not 19.
    town->rowCursor = 0;
    Step(BUTTON_UP);
    EXPECT_EQ(town->rowCursor, 18);
    Step(BUTTON_DOWN);
    EXPECT_EQ(town->rowCursor, 0);
}

TEST_F(WorkshopTest, SellingKeepsTheLastCopyAndCapsTheSalesTotal) {
    itemValue[kMaterial] = 40;
    itemValue[kProvision] = 7;
    struct Case {
        int category, id, count;
        int64_t salesBefore;
        int state, countAfter;
        int64_t gain, salesAfter;
    };
    // The first case sells one of two for 40. The second holds the last copy, which is kept and
    // brings up the message in state 62; with none held nothing happens at all. In the fourth the
    // sales total has room for only 3 of the 7 and stops at its cap, while the money still gains
    // the full 7.
    const Case cases[] = {
        {2, kMaterial, 2, 0, 61, 1, 40, 40},
        {2, kMaterial, 1, 0, 62, 1, 0, 0},
        {2, kMaterial, 0, 0, 61, 0, 0, 0},
        {3, kProvision, 9, 10000000000000000LL - 3, 61, 8, 7, 10000000000000000LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        itemCount[c.id] = c.count;
        party->money = 100;
        party->salesTotal = c.salesBefore;
        town->workshopState = 61;
        town->rosterCursor = c.category;
        // The sale lists count from the first item of their category, so only the last two digits
        // matter: 501 gives page 0, cell 0 and 705 gives page 0, cell 4.
        town->rowPage = (c.id % 100 - 1) / 20;
        town->rowCursor = (c.id % 100 - 1) % 20;
        town->effectTimer = 0;
        Step(BUTTON_OK);
        EXPECT_EQ(town->workshopState, c.state);
        EXPECT_EQ(itemCount[c.id], c.countAfter);
        EXPECT_EQ(party->money, 100 + c.gain);
        EXPECT_EQ(party->salesTotal, c.salesAfter);
        EXPECT_EQ(town->effectTimer, c.gain > 0 ? 20 : 0);
    }
    // Money keeps rising to its own cap.
    party->money = MAX_PARTY_TOTAL - 5;
    // More than one copy, so the rule about the last copy does not block the sale that is meant to
    // hit the money cap.
    itemCount[kMaterial] = 3;
    town->workshopState = 61;
    town->rosterCursor = 2;
    town->rowPage = town->rowCursor = 0;
    Step(BUTTON_OK);
    EXPECT_EQ(party->money, MAX_PARTY_TOTAL);
}

// A value below 0 (a damaged item file) sells for nothing, and the price band says so.
TEST_F(WorkshopTest, TheSalePriceBandShowsWhatASalePays) {
    struct Case {
        int value;
        const char16_t* shown;
        int64_t gain;
    };
    for (const Case& c : {Case{40, u"40", 40}, Case{-50, u"0", 0}}) {
        SCOPED_TRACE(c.value);
        itemValue[kMaterial] = c.value;
        itemSeen[kMaterial] = 1;
        itemCount[kMaterial] = 2;
        party->money = 100;
        town->workshopState = 61;
        town->rosterCursor = 2;
        town->rowPage = town->rowCursor = 0;
        plat::ClearDrawLog();
        // Drawn before the sale, so the price shown and the money gained belong to the same copy.
        town->DrawWorkshop();
        // The held money, then the price.
        EXPECT_EQ(TextsInFont(FONT_EDGE_54), (std::vector<std::u16string>{u"100", c.shown}));
        Step(BUTTON_OK);
        EXPECT_EQ(party->money, 100 + c.gain);
    }
}

TEST_F(WorkshopTest, SaleCategoriesWrap) {
    town->workshopState = 60;
    town->rosterCursor = 0;
    // Category 0 does not exist on this screen: an update without any key lifts the cursor to 1.
    // From there it wraps within 1 to 3.
    Step();
    EXPECT_EQ(town->rosterCursor, 1);
    Step(BUTTON_LEFT);
    EXPECT_EQ(town->rosterCursor, 3);
    Step(BUTTON_RIGHT);
    EXPECT_EQ(town->rosterCursor, 1);
    Step(BUTTON_OK);
    EXPECT_EQ(town->workshopState, 61);
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->workshopState, 60);
}

TEST_F(WorkshopTest, EveryStateDrawsItsOwnLayer) {
    Member(5);
    Member(6);
    Member(9);
    Member(1);
    itemSeen[kMaterial] = 1;
    itemCount[kMaterial] = 2;
    workshopOrders[0] = {kSword, 0, 0};
    dealerOffers[0] = {kSword, 50};
    struct Case {
        int state;
        const char16_t* marker; // a text only this layer draws
    };
    // Paired states, such as a question and its forging, share a marker because they show the same
    // panel. States 30 and 40 have none and are only required to draw something.
    const Case cases[] = {
        {0, u"T150"},  {2, u"T150"},  {7, u"T185"},  {10, u"T9"},   {11, u"T171"}, {12, u"T171"}, {20, u"T167"},
        {21, u"T172"}, {22, u"T172"}, {30, nullptr}, {31, u"T170"}, {32, u"T170"}, {40, nullptr}, {41, u"T181"},
        {45, u"T179"}, {46, u"T182"}, {50, u"T192"}, {60, u"P132"}, {61, u"T198"}, {62, u"T200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        town->workshopState = c.state;
        town->rosterCursor = c.state >= 60 ? 2 : 0;
        town->rowPage = town->rowCursor = 0;
        // Together with secondaryFrameCounter below this puts each effect on its first frame, the
        // one that spawns particles.
        town->effectTimer = 1;
        town->upgradeState = 2;
        sys->secondaryFrameCounter = 1;
        plat::ClearDrawLog();
        town->DrawWorkshop();
        EXPECT_FALSE(plat::GetDrawLog().empty());
        if (c.marker) {
            EXPECT_TRUE(Drawn(c.marker));
        }
    }
    // The forging states flash: overlay particles on the first frame of the effect.
    EXPECT_GT(LiveParticles(sys->overlayParticles), 0);
}

// The bursts of the forging states leave the left edge in their own band of heights; the order handed over rises
// from below the whole width. Each spawns its count once, on the first frame of its effect.
TEST_F(WorkshopTest, ForgingBurstsSpawnTheirCountsInTheirBands) {
    Member(6);
    Member(1);
    struct Case {
        int state, count;
        int xMin, xMax, yMin, yMax;
        int direction, speedDivisorMax;
    };
    const Case cases[] = {
        {12, 80, -23040, -23040, 77760, 77760 + 21600, 0, 125},
        {22, 88, -23040, -23040, 77760, 77760 + 30240, 0, 125},
        {32, 88, -23040, -23040, 79920, 79920 + 28080, 0, 125},
        {46, 128, 0, 192000, 120960, 120960, -9000, 150},
    };
    workshopOrders[0] = {kSword, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        town->workshopState = c.state;
        town->rosterCursor = 0;
        town->rowPage = town->rowCursor = 0;
        town->upgradeState = 3;
        sys->ClearOverlayParticles();
        // State 46 takes its first frame from secondaryFrameCounter, the forging states from
        // effectTimer. The other clock is set to 5, so a burst tied to the wrong one would spawn
        // nothing and fail the count.
        town->effectTimer = c.state == 46 ? 5 : 1;
        sys->secondaryFrameCounter = c.state == 46 ? 1 : 5;
        town->DrawWorkshop();
        ASSERT_EQ(LiveParticles(sys->overlayParticles), c.count);
        int lowest = INT_MAX, highest = INT_MIN;
        for (const SystemParticle& p : sys->overlayParticles) {
            // Slots with an age below 1 hold no live particle, and their leftover values must not
            // enter the range.
            if (p.age < 1) continue;
            EXPECT_GE(p.x, c.xMin);
            EXPECT_LE(p.x, c.xMax);
            EXPECT_EQ(p.direction, c.direction);
            EXPECT_GE(p.speedDivisor, 100);
            EXPECT_LE(p.speedDivisor, c.speedDivisorMax);
            EXPECT_EQ(p.alpha, 600);
            EXPECT_EQ(p.alphaStep, -10);
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }
        EXPECT_GE(lowest, c.yMin);
        EXPECT_LE(highest, c.yMax);
        // The draws spread over the band, so a band drawn too narrow shows.
        EXPECT_GE(highest - lowest, (c.yMax - c.yMin) * 9 / 10);
        // Later frames of the effect add nothing.
        town->effectTimer = 2;
        // Both clocks move on to 2, so the check covers whichever one the state follows.
        sys->secondaryFrameCounter = 2;
        town->DrawWorkshop();
        EXPECT_EQ(LiveParticles(sys->overlayParticles), c.count);
    }
    sys->ClearOverlayParticles();
}

TEST_F(WorkshopTest, ForgeOverlayGradeLinesKeepTheirSpacing) {
    // Grade 2 makes the overlay show the current grade above the next one, 3. The bonus is twice
    // the grade, 4% and 6%, and the SP factor is the grade itself.
    Member(1).weaponGrade = 2;
    items->text.Set(ITEM_TEXT_MAIN_EQUIP + 3, u"SP");
    items->text.Set(ITEM_TEXT_MAIN_EQUIP + 4, u"Grade");
    items->text.Set(ITEM_TEXT_MAIN_EQUIP + 8, u"Bonus");
    town->workshopState = 11;
    town->rosterCursor = 0;
    plat::ClearDrawLog();
    town->DrawWorkshop();
    // The grade label also shows in the weapon box under the overlay, in another font.
    const auto inFont = [&](const std::u16string& text, int slot) {
        for (const auto& e : TextsEqual(text))
            if (e.image == Font(slot)) return Head(e, 2);
        // Reports the missing text by name; the empty result then fails the comparison as well,
        // without reading past the log.
        ADD_FAILURE() << "not drawn: " << Narrow(text);
        return std::vector<int>{};
    };
    // The bonus position depends on how wide the grade text comes out, so the widths are measured
    // in the overlay's own font instead of being written as fixed numbers.
    const int now = Width(u"Grade 2", FONT_AA_36), next = Width(u"Grade 3", FONT_AA_36);
    struct Row {
        const char16_t* text;
        int font, x, y;
    };
    // In the upper row the bonus follows the grade text, which starts at 24, by 48 px. In the
    // lower row its x is the text width plus 48, without the 24. Both bonus lines sit 4 px below
    // the top of their grade text.
    const Row rows[] = {{u"Grade 2", FONT_AA_36, 24, 648},
                        {u"Bonus 4%    SP\u00d72", FONT_EDGE_26, 24 + now + 48, 652},
                        {u"Grade 3", FONT_AA_36, 24, 832},
                        {u"Bonus 6%    SP\u00d73", FONT_EDGE_26, next + 48, 836}};
    for (const Row& r : rows)
        EXPECT_EQ(inFont(r.text, r.font), (std::vector<int>{r.x, r.y})) << Narrow(r.text);
}

} // namespace workshop_test
