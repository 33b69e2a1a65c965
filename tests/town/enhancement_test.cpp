// The enhancement's rules through its input: purchases at the boost price, the refund of each reset mode with what it
// returns to the stock, the refund paid over frames by its step table with the overflow fold, the third menu entry,
// and a whole visit from the hub.
#include "tests/town/TrainingRulesFixture.h"

#include "party/CSkillData.h"

#include <climits>
#include <vector>

namespace enhancement_test {

using namespace trainingrules;

// Character ids start at 1 while rosterCursor starts at 0, so the cursor for this character is kId
// - 1.
constexpr int kId = 3;
constexpr int64_t kTenTo16 = 10000000000000000LL;
constexpr int64_t kTenTo17 = 100000000000000000LL;

// The tests drive the screen through enhanceState: 0 is the menu, 10 the roster for a purchase, 11
// the boost rows, 20 the roster for a reset, 21 the reset options, 22 the running refund and 30
// the third entry. Character 0 of the party is the preview that the rows and options are shown on.
class EnhancementRulesTest : public FacilityRulesTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the facility, state and cursor chosen below are not
        // overwritten by it.
        FacilityRulesTest::SetUp();
        town->facility = FACILITY_ENHANCE;
        town->enhanceState = 0;
        town->rosterCursor = kId - 1;
    }
    // The refund state with `pending` to pay and its timer just started.
    void StartRefund(int64_t pending) {
        // A refund test does not go through the reset itself, so pendingRefund here is the amount
        // to be paid out, with the share already taken.
        Member(kId);
        town->enhanceState = 22;
        town->pendingRefund = pending;
        town->effectTimer = 60;
    }
    // The cost depends on the steps already bought, so this is the price of the row's next step.
    // Read it before a purchase: afterwards the same call gives the price of the step after that.
    int64_t Price(const CCharacter& c, int row) const { return party->GetBoostCost(c.boosts[row], c.boostCostRate); }
};

// A count at the largest a record holds takes no further step, so no money is taken for one.
TEST_F(EnhancementRulesTest, PurchaseNeedsThePriceAndNoMore) {
    // No real count is negative, so a preview still at -1 shows that a refused purchase did not
    // rewrite it.
    constexpr int kUntouched = -1;
    struct Case {
        const char* name;
        int bought;
        // How much money is missing from the price; 0 gives the character exactly enough.
        int64_t shortBy;
        int sound, boughtAfter, preview;
    };
    // The preview is one ahead of the count, so 4 becomes 5 with a preview of 6. From INT_MAX - 1
    // the purchase still goes through, but the preview stops at INT_MAX, as one more would
    // overflow.
    const Case cases[] = {
        {"ShortByOne", 4, 1, SE_ERROR, 4, kUntouched},
        {"ExactPrice", 4, 0, SE_DECISION, 5, 6},
        {"UpToTheLargestCount", INT_MAX - 1, 0, SE_DECISION, INT_MAX, INT_MAX},
        {"AtTheLargestCount", INT_MAX, 0, SE_ERROR, INT_MAX, kUntouched},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CCharacter& c = Member(kId);
        c.boosts[2] = k.bought;
        const int64_t price = Price(c, 2);
        // With a price of 0, the case that is short by one would start from negative money and
        // prove nothing about the price.
        ASSERT_GT(price, 0);
        party->money = price - k.shortBy;
        town->enhanceState = 11;
        town->enhanceCursor = 2;
        // Cleared on every pass, so the 30 expected after a purchase cannot be left over from the
        // case before.
        town->effectTimer = 0;
        party->Character(0)->boosts[2] = kUntouched;
        const bool bought = k.sound == SE_DECISION;
        EXPECT_EQ(Step(BUTTON_OK), k.sound);
        EXPECT_EQ(party->money, bought ? 0 : price - k.shortBy);
        EXPECT_EQ(c.boosts[2], k.boughtAfter);
        EXPECT_EQ(town->effectTimer, bought ? 30 : 0);
        // After a purchase the preview shows one more step of the row than the character has.
        EXPECT_EQ(party->Character(0)->boosts[2], k.preview);
    }
}

TEST_F(EnhancementRulesTest, EachResetModeRefundsItsShare) {
    struct Case {
        int mode;
        // The full worth of the boosts, which pendingRefund holds while the options are open.
        // Confirming replaces it with the share of the chosen mode.
        int64_t total;
        int resetItems;
        int sound;
        int64_t refund;
        int resetItemsAfter;
    };
    // Mode 0 pays two thirds, dividing before doubling: 10 / 3 * 2 is 6, and 2 / 3 * 2 is 0, where
    // doubling first would give 1. Mode 1 pays half rounded down, 11 / 2 = 5. Mode 2 pays
    // everything but uses up one item 806, and without one it is refused and the total stays at 7.
    const Case cases[] = {
        {0, 10, 0, SE_DECISION, 6, 0}, {1, 11, 0, SE_DECISION, 5, 0}, {0, 2, 0, SE_DECISION, 0, 0},
        {2, 7, 2, SE_DECISION, 7, 1},  {2, 7, 0, SE_ERROR, 7, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        CCharacter& c = Member(kId);
        // The first and the last row are filled, so a reset that stops short of either end of the
        // array is noticed.
        c.boosts[0] = 3;
        c.boosts[5] = 1;
        itemCount[806] = k.resetItems;
        town->enhanceState = 21;
        town->enhanceCursor = k.mode;
        town->pendingRefund = k.total;
        town->effectTimer = 0;
        EXPECT_EQ(Step(BUTTON_OK), k.sound);
        EXPECT_EQ(town->pendingRefund, k.refund);
        EXPECT_EQ(itemCount[806], k.resetItemsAfter);
        const bool reset = k.sound == SE_DECISION;
        EXPECT_EQ(town->enhanceState, reset ? 22 : 21);
        EXPECT_EQ(town->effectTimer, reset ? 60 : 0); // the refund screen's timer
        EXPECT_EQ(c.boosts[0], reset ? 0 : 3);
        EXPECT_EQ(c.boosts[5], reset ? 0 : 1);
    }
}

TEST_F(EnhancementRulesTest, ResetsOtherThanThePartialReturnItemsAndUnlearnTheTree) {
    constexpr int kSkill = 4321;
    // skillCost outlives this test, so the entry is kept here and put back at the end. The checks
    // in the loop are EXPECTs, which do not leave the test, so a failed one cannot skip the
    // restore.
    const int savedCost = skillCost[kSkill];
    skillCost[kSkill] = 4;
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        // Mode 2 needs this item to go through; the other modes do not ask for it.
        itemCount[806] = 1;
        CCharacter& c = Member(kId);
        c.statItemUses[0] = 3;
        c.statItemUses[4] = 1;
        c.skillItemUses = 2;
        c.treeM[1][0] = kSkill;
        c.treeMLearned[1][0] = 1;
        c.treeMPoints = 7;
        town->enhanceState = 21;
        town->enhanceCursor = mode;
        // With no boosts there is nothing to pay, yet the reset is still accepted and the items
        // come back.
        town->pendingRefund = 0;
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        const bool returned = mode != 0;
        // The item for stat i is 807 + i, so uses of stats 0 and 4 come back as items 807 and 811.
        // Item 817 is the one counted by skillItemUses.
        EXPECT_EQ(itemCount[807], returned ? 3 : 0);
        EXPECT_EQ(itemCount[811], returned ? 1 : 0);
        EXPECT_EQ(itemCount[817], returned ? 2 : 0);
        EXPECT_EQ(c.statItemUses[0], returned ? 0 : 3);
        EXPECT_EQ(c.skillItemUses, returned ? 0 : 2);
        if (returned) {
            EXPECT_EQ(c.treeMLearned[1][0], 0);
            // The node's cost comes back and the items' points leave with the items.
            EXPECT_EQ(c.treeMPoints, 7 + 4 - 2);
        }
        // The node is emptied before its cost is restored, whatever the mode left in it, so the
        // changed skill does not stay in the tree.
        c.treeM[1][0] = 0;
        c.treeMLearned[1][0] = 0;
    }
    skillCost[kSkill] = savedCost;
}

// Moving over the modes shows the character as each mode leaves it: no boosts, and for the modes that return the
// stat items none of their uses either; the character itself keeps everything until the reset is confirmed.
TEST_F(EnhancementRulesTest, ResetModePreviewShowsWhatEachModeTakesAway) {
    struct Move {
        int button, mode;
        bool usesKept;
    };
    // Three steps down and three up cross the wrap in both directions, 2 to 0 and 0 to 2. Coming
    // back to mode 0 must bring the item uses back into the preview after modes 1 and 2 cleared
    // them.
    const Move moves[] = {{BUTTON_DOWN, 1, false}, {BUTTON_DOWN, 2, false}, {BUTTON_DOWN, 0, true},
                          {BUTTON_UP, 2, false},   {BUTTON_UP, 1, false},   {BUTTON_UP, 0, true}};
    CCharacter& c = Member(kId);
    c.boosts[1] = 4;
    c.boosts[5] = 2;
    c.statItemUses[0] = 3;
    c.statItemUses[9] = 1;
    town->enhanceState = 21;
    town->enhanceCursor = 0;
    // Copies taken before the first move, since the character's own arrays are what must be shown
    // unchanged.
    const std::vector<int> boosts(c.boosts, c.boosts + 6), uses(c.statItemUses, c.statItemUses + 10);
    for (const Move& m : moves) {
        SCOPED_TRACE(m.mode);
        // A value other than 0, so the check below sees the move restart the timer.
        town->enhanceCursorTimer = 9;
        EXPECT_EQ(Step(m.button), SE_SELECT);
        EXPECT_EQ(town->enhanceCursor, m.mode);
        EXPECT_EQ(town->enhanceCursorTimer, 0);
        const CCharacter& preview = *party->Character(0);
        EXPECT_EQ(std::vector<int>(preview.boosts, preview.boosts + 6), std::vector<int>(6, 0));
        EXPECT_EQ(std::vector<int>(preview.statItemUses, preview.statItemUses + 10),
                  m.usesKept ? uses : std::vector<int>(10, 0));
        EXPECT_EQ(std::vector<int>(c.boosts, c.boosts + 6), boosts);
        EXPECT_EQ(std::vector<int>(c.statItemUses, c.statItemUses + 10), uses);
    }
}

TEST_F(EnhancementRulesTest, RefundIsPaidByTheStepTable) {
    struct Case {
        int64_t pending;
        std::vector<int64_t> paid;
    };
    // Each frame pays the largest of 1, 11, 111, 1111 and so on that fits in what is left: 25 pays
    // 11, then 11 from 14, then 1 from 3, 2 and 1, then 0. The amounts on both sides of a rung,
    // such as 110 and 111, fix where it begins. At the top a tenth is paid instead: 2000000 pays
    // 200000, then 180000 from 1800000.
    const Case cases[] = {
        {25, {11, 11, 1, 1, 1, 0}},
        {10, {1, 1}},
        {110, {11}},
        {111, {111, 0}},
        {1110, {111}},
        {1111, {1111, 0}},
        {111110, {11111}},
        {1111110, {111111}},
        {1111111, {111111}},
        {2000000, {200000, 180000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pending);
        StartRefund(k.pending);
        party->money = 0;
        std::vector<int64_t> paid;
        for (size_t i = 0; i < k.paid.size(); ++i) {
            const int64_t before = party->money;
            EXPECT_EQ(Step(), kNoSound);
            paid.push_back(party->money - before);
        }
        EXPECT_EQ(paid, k.paid);
        // Whatever has not reached the money is still pending, so no unit is lost or paid twice
        // partway through.
        EXPECT_EQ(party->money + town->pendingRefund, k.pending);
    }
}

TEST_F(EnhancementRulesTest, RefundScreenLastsItsTimerEvenWithNothingToPay) {
    for (const int64_t pending : {int64_t{0}, int64_t{25}}) {
        SCOPED_TRACE(pending);
        StartRefund(pending);
        party->money = 0;
        // Set away from 0 to show that going back to the roster restarts the frame counter.
        sys->frameCounter = 50;
        int frames = 0;
        // The limit of 100 keeps a refund that never ends from hanging the test.
        while (town->enhanceState == 22 && frames < 100) {
            Step();
            ++frames;
        }
        // A refund of 25 is fully paid after five frames, but the screen still runs out its 60.
        EXPECT_EQ(frames, 60);
        EXPECT_EQ(town->enhanceState, 20);
        EXPECT_EQ(sys->frameCounter, 0);
        EXPECT_EQ(party->money, pending);
        // The total earned is not a refund's business.
        EXPECT_EQ(party->totalMoney, 0);
    }
}

TEST_F(EnhancementRulesTest, MoneyAtTenToTheSeventeenFoldsIntoTheOverflow) {
    struct Case {
        int64_t money, pending;
        int64_t moneyAfter;
        int overflow;
    };
    // The step is paid first and the sum folded after. 10^17 - 12 plus 11 stays just below the
    // limit. 10^17 - 5 plus 11 is 10^17 + 6, so 10^16 moves into one overflow unit. 5 * 10^17 + 1
    // gives up 41 units in a single frame, which brings it below 10^17.
    const Case cases[] = {
        {kTenTo17 - 12, 25, kTenTo17 - 1, 0},
        {kTenTo17 - 5, 25, kTenTo17 - kTenTo16 + 6, 1},
        {5 * kTenTo17, 1, kTenTo17 - kTenTo16 + 1, 41},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.overflow);
        StartRefund(k.pending);
        party->money = k.money;
        party->moneyOverflow = 0;
        Step();
        EXPECT_EQ(party->money, k.moneyAfter);
        EXPECT_EQ(party->moneyOverflow, k.overflow);
    }
}

TEST_F(EnhancementRulesTest, ThirdEntryOpensAfterItsSceneAndOnlyLeadsBack) {
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->menuCursor, 2);
    // Until flag 140 is done the entry can be selected but not opened, and the menu stays where it
    // was.
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->enhanceState, 0);
    em->flags[140] = EVENT_FLAG_DONE;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->enhanceState, 30);
    for (int button : {BUTTON_OK, BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT})
        EXPECT_EQ(Step(button), kNoSound);
    EXPECT_EQ(town->enhanceState, 30);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->enhanceState, 0);
}

TEST_F(EnhancementRulesTest, BuyingAndResettingFromTheHubAndBack) {
    CCharacter& c = Member(kId);
    c.boosts[0] = 2;
    c.boosts[4] = 1;
    party->money = 1000000;
    OpenFromHub(FACILITY_ENHANCE);
    EXPECT_EQ(town->enhanceState, 0);
    Step();

    // Buy one step of the second stat.
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->enhanceState, 10);
    // The roster opens on its first entry, which is refused here; kId - 1 moves to the right then
    // reach the character.
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    for (int i = 0; i < kId - 1; ++i)
        EXPECT_EQ(Step(BUTTON_RIGHT), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->enhanceState, 11);
    // The preview raises the row under the cursor by one, 2 to 3. Moving down puts that row back
    // to 2 and raises the next from 0 to 1.
    EXPECT_EQ(party->Character(0)->boosts[0], 3);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(party->Character(0)->boosts[0], 2);
    EXPECT_EQ(party->Character(0)->boosts[1], 1);
    // Taken before the purchase, because buying the step changes what Price returns.
    const int64_t price = Price(c, 1);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(party->money, 1000000 - price);
    EXPECT_EQ(c.boosts[1], 1);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->enhanceState, 0);

    // Reset them all at half: the total is the price of every step bought.
    int64_t total = 0;
    // Steps are priced by the count before them, so the loop runs from 0. With rows at 2, 1, 0, 0,
    // 1 and 0 it adds the prices of four steps, including the one just bought.
    for (int row = 0; row < 6; ++row)
        for (int step = 0; step < c.boosts[row]; ++step)
            total += party->GetBoostCost(step, c.boostCostRate);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->enhanceState, 20);
    EXPECT_EQ(town->rosterCursor, 0);
    // The reset roster starts over at 0 instead of keeping the purchase's choice, so the cursor is
    // set directly here.
    town->rosterCursor = kId - 1;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->enhanceState, 21);
    // The total is worked out as the options open, before a mode is chosen.
    EXPECT_EQ(town->pendingRefund, total);
    EXPECT_EQ(std::vector<int>(party->Character(0)->boosts, party->Character(0)->boosts + 6), std::vector<int>(6, 0));
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    // Confirming sets the share and the frames after it pay it out, so the money is read before
    // the button.
    const int64_t before = party->money;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    while (town->enhanceState == 22)
        Step();
    EXPECT_EQ(party->money, before + total / 2);
    EXPECT_EQ(std::vector<int>(c.boosts, c.boosts + 6), std::vector<int>(6, 0));
    EXPECT_EQ(town->enhanceState, 20);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_TRUE(LeaveToHub());
    EXPECT_EQ(town->enhanceState, 2);
}

} // namespace enhancement_test
