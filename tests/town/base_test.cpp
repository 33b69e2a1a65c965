// The base's rules through its update: the roster picker moves members (never swaps) and guards the front row,
// presets save and load (an equipment shortage goes to the lower id), chests take their keys at opening and pay one
// reward per OK, and recruiting runs from the list through the introduction to the join.
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/town/TownDisplayFixture.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "town/CTown.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>
#include <vector>

namespace base_test {

using namespace towndisplay;

// The system sounds that Step can report. SetUp loads a handle for each id and TearDown deletes
// the same set, so an id added here is loaded, listened for and released together.
constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR, SE_UNLOCK, SE_FORGE};
constexpr int kSilent = -1;

// Drives the base one frame at a time through UpdateBase and reads the outcome from town, party
// and the item counts. Waits are counted in Steps, so a key press that is ignored still uses up a
// frame of the wait.
class BaseTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        plat::SetNoRaster(true);
        em = world.eventManager.get();
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        testsupport::WriteBytes("base_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("base_se.wav", 1);
        sys->scene = SCENE_TOWN;
        town->facility = FACILITY_BASE;
        town->baseState = 0;
        sys->frameCounter = 10;
        // Nobody has joined and all slots are empty, so a test works with just the members it adds
        // itself.
        std::fill(std::begin(party->joined), std::end(party->joined), 0);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
    }
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        // Stock and recipes are zeroed after each test, so what one test leaves over cannot pay
        // for crafting or recruiting in the next.
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        for (auto& recipe : provisionRecipe)
            std::fill(std::begin(recipe), std::end(recipe), 0);
        TownDisplayTest::TearDown();
    }

    // One frame with only `button` triggered, the clocks raised first as the main loop does; the system sound that
    // played, or kSilent.
    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds,
            [&] {
                // UpdateBase is called directly here, not through the main loop, so both clocks
                // must be raised by hand; otherwise whatever waits on them would stand still.
                ++sys->secondaryFrameCounter;
                ++sys->choiceTimer;
                town->UpdateBase();
            },
            kSilent);
    }
    void Wait(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    // From the base menu into entry `entry`.
    void Enter(int entry) {
        // Writing state 0 by hand lets a test enter again from any state. The entry gives the
        // state: entry 0 opens 10, entry 6 opens 70. A failed ASSERT ends Enter alone, and the
        // calling test carries on.
        town->baseState = 0;
        town->menuCursor = entry;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(town->baseState, (entry + 1) * 10);
    }
    // Answers the open question (which starts on no) with yes.
    int AnswerYes() {
        // Cursor 1 is no and 0 is yes, so a single Up is enough. The sound of the OK is returned
        // for the caller to check. Crafting's question starts on yes and is answered with a plain
        // OK instead.
        EXPECT_EQ(sys->choiceCursor, 1);
        EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
        return Step(BUTTON_OK);
    }
    std::vector<int> Formation() const { return {std::begin(party->formation), std::end(party->formation)}; }
    // The list is valid for its first CountRecruits() entries, so nothing behind them is compared.
    std::vector<int> Recruits() const {
        return {std::begin(town->recruitList), std::begin(town->recruitList) + town->CountRecruits()};
    }

    CEventManager* em = nullptr;
};

TEST_F(BaseTest, PickerMovesMembersWithoutSwapping) {
    // `slot` is a formation index, `pick` a character id and `after` the whole formation, so a
    // stray change in another slot fails the case too. Picking 2 for slot 0 clears slot 5 and
    // drops 1 from the formation; a swap would have left 1 in slot 5.
    struct Case {
        const char* name;
        int slot, pick;
        int sound;
        std::vector<int> after;
    };
    // Before every case: slot 0 holds 1, slot 5 holds 2; 1..3 and 30 joined, 4 not.
    const Case cases[] = {
        {"same character empties the slot", 0, 1, SE_DECISION, {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
        {"from another slot leaves it empty", 0, 2, SE_DECISION, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"reserve into an occupied slot", 5, 3, SE_DECISION, {1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}},
        {"front member into an empty slot", 2, 1, SE_DECISION, {0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
        {"not joined is refused", 0, 4, SE_ERROR, {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The party is rebuilt for each case, because the case before it has moved or removed
        // members.
        for (int id : {1, 2, 3, 30})
            party->joined[id] = 1;
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        party->formation[0] = 1;
        party->formation[5] = 2;
        Enter(0);
        town->rosterCursor = c.slot;
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(town->baseState, 11);
        // Picker rows count from 0 and character ids from 1, so id 3 is on row 2.
        town->rowCursor = c.pick - 1;
        EXPECT_EQ(Step(BUTTON_OK), c.sound);
        EXPECT_EQ(Formation(), c.after);
        // A refused pick keeps the picker open in state 11; an accepted one returns to the
        // formation in state 10.
        EXPECT_EQ(town->baseState, c.sound == SE_ERROR ? 11 : 10);
    }
    // The picker opens on the slot's character, or on character 1 for an empty slot.
    party->formation[7] = 30;
    // Character 30 in slot 7 opens the picker on row 29. Slot 8 is empty and falls back to row 0,
    // not to -1. State 10 is written back each time because the OK has opened the picker.
    for (const auto& [slot, cursor] : {std::pair{7, 29}, std::pair{8, 0}}) {
        town->baseState = 10;
        town->rosterCursor = slot;
        Step(BUTTON_OK);
        EXPECT_EQ(town->rowCursor, cursor) << slot;
    }
}

TEST_F(BaseTest, FormationGuardsItsFrontRow) {
    party->joined[1] = 1;
    // Slot 6 does not count as the front row, so this formation has a member but no front member.
    party->formation[6] = 1;
    Enter(0);
    town->rosterCursor = 0;
    EXPECT_EQ(Step(BUTTON_EXTRA1), SE_ERROR);
    // Extra 1 was refused without opening the message: had state 19 been open already, this Cancel
    // would have been silent.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_ERROR);
    EXPECT_EQ(town->baseState, 19);
    // The message ignores both keys for 10 frames.
    for (int button : {BUTTON_OK, BUTTON_CANCEL})
        EXPECT_EQ(Step(button), kSilent);
    // The two ignored keys and these seven frames make nine; the Cancel below falls on the tenth
    // and is taken.
    Wait(7);
    EXPECT_EQ(town->baseState, 19);
    // Any value other than 0 would do; it makes the restart visible.
    town->rosterTimer = 37;
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->baseState, 10);
    EXPECT_EQ(town->rosterTimer, 0); // the return restarts the formation's slide-in
    // With a front member Cancel leaves for the menu; Extra 2 empties a slot.
    party->formation[3] = 1;
    // Slot 3 now holds a front member, so emptying slot 6 does not bring the guard back.
    town->rosterCursor = 6;
    EXPECT_EQ(Step(BUTTON_EXTRA2), SE_DECISION);
    EXPECT_EQ(party->formation[6], 0);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->baseState, 0);
}

TEST_F(BaseTest, FormationPresetsSaveAndLoadAllSlots) {
    // The gaps and the member in the last slot show that all twelve slots are stored by position,
    // not packed together.
    const std::vector<int> saved = {1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 4};
    std::copy(saved.begin(), saved.end(), party->formation);
    Enter(1);
    // Rows 0 to 4 save and the rows from 5 on load: row 1 writes preset index 1, row 6 reads it
    // back and row 7 reads index 2.
    town->rowCursor = 1;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 21);
    EXPECT_EQ(AnswerYes(), SE_DECISION);
    EXPECT_EQ(std::vector<int>(party->formationPresets[1], party->formationPresets[1] + 12), saved);
    EXPECT_EQ(town->effectTimer, 30);

    // Every slot is overwritten, the empty ones as well, so the load has to restore zeros and not
    // just members.
    std::fill(std::begin(party->formation), std::end(party->formation), 9);
    town->rowCursor = 6;
    Step(BUTTON_OK);
    EXPECT_EQ(town->baseState, 22);
    // Cancel at the question changes nothing and keeps the row, so the next OK asks about the same
    // preset again.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(Formation(), std::vector<int>(12, 9));
    Step(BUTTON_OK);
    EXPECT_EQ(AnswerYes(), SE_DECISION);
    EXPECT_EQ(Formation(), saved);
    EXPECT_EQ(town->baseState, 20);

    // Preset 3 has an empty front row: loading it shows the message, which waits 20 frames.
    town->rowCursor = 7;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->baseState, 23);
    // Eighteen frames and the silent OK make nineteen; the second OK is the twentieth.
    Wait(18);
    EXPECT_EQ(Step(BUTTON_OK), kSilent);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 20);
    EXPECT_EQ(Formation(), saved);
}

TEST_F(BaseTest, EquipmentPresetShortageGoesToTheLowerId) {
    // Both members wear a 7 when the preset is saved, so it names two copies of that item.
    CCharacter& first = Member(2);
    CCharacter& second = Member(5);
    first.subEquip[0] = 7;
    first.subEquip[1] = 8;
    first.weaponGrade = 3;
    second.subEquip[2] = 7;
    itemCount[9] = 1;
    Enter(3);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 41);
    EXPECT_EQ(AnswerYes(), SE_DECISION);
    // A character's preset entry holds the weapon grade first, then the three sub slots.
    EXPECT_EQ(std::vector<int>(party->equipmentPresets[0][2], party->equipmentPresets[0][2] + 4),
              (std::vector<int>{3, 7, 8, 0}));

    // One of the two 7s is gone; the second character holds something the preset does not name.
    second.subEquip[2] = 9;
    // With no spare 9, the one counted at the end can only have come off the second character.
    itemCount[9] = 0;
    first.weaponGrade = 1;
    // Row 5 loads preset index 0. It asks for two 7s while one is left, worn by character 2;
    // character 2 keeps it and character 5 ends up with nothing.
    town->rowCursor = 5;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(AnswerYes(), SE_DECISION);
    EXPECT_EQ(town->baseState, 43);
    EXPECT_EQ(std::vector<int>(std::begin(first.subEquip), std::end(first.subEquip)), (std::vector<int>{7, 8, 0}));
    EXPECT_EQ(std::vector<int>(std::begin(second.subEquip), std::end(second.subEquip)), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(itemCount[7], 0);
    // The 9 is not named by the preset, so it goes back to stock instead of being lost.
    EXPECT_EQ(itemCount[9], 1);
    // The preset holds grade 3, but loading moves equipment alone and leaves the grade at 1.
    EXPECT_EQ(first.weaponGrade, 1);
    Wait(18);
    EXPECT_EQ(Step(BUTTON_CANCEL), kSilent);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->baseState, 40);
}

TEST_F(BaseTest, UnequipRowsChooseWhoIsTouched) {
    // Row 0 strips those outside the formation, row 1 those inside it as well.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        CCharacter& member = Member(1);
        CCharacter& reserve = Member(2);
        // Sent away by the story still wearing what it had; no other screen reaches it.
        CCharacter& departed = Member(3);
        party->joined[3] = 0;
        departed.subEquip[2] = 13;
        party->formation[0] = 1;
        member.subEquip[0] = 11;
        reserve.subEquip[1] = 12;
        // MP starts at 0, so the refill that comes with unequipping can be seen.
        reserve.mp = 0;
        itemCount[11] = itemCount[12] = itemCount[13] = 0;
        Enter(2);
        town->rowCursor = row;
        Step(BUTTON_OK);
        EXPECT_EQ(town->baseState, 31 + row);
        EXPECT_EQ(AnswerYes(), SE_DECISION);
        EXPECT_EQ(reserve.subEquip[1], 0);
        EXPECT_EQ(reserve.mp, reserve.stats[STAT_MAX_MP]);
        EXPECT_EQ(itemCount[12], 1);
        EXPECT_EQ(member.subEquip[0], row == 0 ? 11 : 0);
        // Item 11 belongs to the member in the formation. It returns to stock on row 1 alone, so
        // the expected count equals the row number.
        EXPECT_EQ(itemCount[11], row);
        EXPECT_EQ(departed.subEquip[2], 0);
        EXPECT_EQ(itemCount[13], 1);
        // The departed character loses its equipment to the stock but does not rejoin.
        EXPECT_EQ(party->joined[3], 0);
    }
}

TEST_F(BaseTest, ProvisionPagesWrapAndCraftingStartsOnYes) {
    Enter(4);
    struct Move {
        int button, cell, page;
    };
    // Start on cell 0 of page 0.
    const Move moves[] = {{BUTTON_LEFT, 1, 3},  {BUTTON_RIGHT, 0, 0}, {BUTTON_UP, 18, 0}, {BUTTON_DOWN, 0, 0},
                          {BUTTON_RIGHT, 1, 0}, {BUTTON_RIGHT, 0, 1}, {BUTTON_DOWN, 2, 1}};
    // A page has two columns and ten rows, cells 0 to 19. Left from cell 0 of page 0 wraps to page
    // 3 and lands in the right column, cell 1; Up from cell 0 wraps to cell 18 in the same column.
    for (const Move& m : moves) {
        EXPECT_EQ(Step(m.button), SE_SELECT);
        EXPECT_EQ(std::pair(town->rowCursor, town->rowPage), std::pair(m.cell, m.page)) << m.button;
    }
    // Cell 2 of page 1 is provision 723.
    provisionRecipe[23][0] = 50102;
    // The recipe entry 50102 reads as item 501, two pieces: the item number times 100 plus the
    // count. Stock covers exactly one craft.
    itemCount[501] = 2;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 51);
    // This question starts on yes, so one OK crafts.
    EXPECT_EQ(sys->choiceCursor, 0);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(itemCount[723], 1);
    EXPECT_EQ(itemCount[501], 0);
    EXPECT_EQ(LiveParticles(sys->overlayParticles), 128);
    EXPECT_EQ(town->baseState, 50);
    // The first craft used up both pieces, so the second is refused and no question opens.
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->baseState, 50);
}

// A provision whose count is at its largest could not take the crafted copy: the materials stay.
TEST_F(BaseTest, CraftingRefusesAProvisionCountAtItsLargest) {
    // The two counts lie on either side of the limit: INT_MAX - 1 still has room for one copy,
    // while one more on INT_MAX would overflow.
    const struct {
        int held;
        bool crafts;
    } cases[] = {{INT_MAX - 1, true}, {INT_MAX, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        Enter(4);
        provisionRecipe[ITEM_PROVISION_FIRST - 700][0] = 50102;
        itemCount[501] = 2;
        itemCount[ITEM_PROVISION_FIRST] = c.held;
        EXPECT_EQ(Step(BUTTON_OK), c.crafts ? SE_DECISION : SE_ERROR);
        // The second OK answers the question, which is open only if the first was accepted. Both
        // paths end in the list, state 50.
        if (c.crafts) EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(town->baseState, 50);
        EXPECT_EQ(itemCount[ITEM_PROVISION_FIRST], c.crafts ? INT_MAX : c.held);
        EXPECT_EQ(itemCount[501], c.crafts ? 0 : 2);
    }
}

TEST_F(BaseTest, ChestTakesKeysAtOpeningAndPaysOneRewardPerOk) {
    // Kind 1192 holds three rewards and needs 3 keys; a second chest stays behind.
    party->chests[4] = 119203;
    party->chests[9] = 218501;
    itemCount[ITEM_KEY] = 2;
    Enter(5);
    // Entering packs the chests to the front, so the one from index 4 is now at 0.
    EXPECT_EQ(party->chests[0], 119203);
    EXPECT_EQ(party->GetRewardQueueLength(), 3);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 61);

    // Too few keys: the message closes only with OK, after 20 frames.
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->baseState, 69);
    // Twenty-five frames are past the wait, so the silence of Cancel is due to the key and not the
    // timer.
    Wait(25);
    EXPECT_EQ(Step(BUTTON_CANCEL), kSilent);
    EXPECT_EQ(town->baseState, 69);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 61);

    itemCount[ITEM_KEY] = 5;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 62);
    EXPECT_EQ(AnswerYes(), SE_DECISION);
    // The three keys are gone as soon as yes is answered, before the 60 frames of opening in state
    // 63 have run.
    EXPECT_EQ(itemCount[ITEM_KEY], 2);
    EXPECT_EQ(town->baseState, 63);
    Wait(59);
    EXPECT_EQ(town->baseState, 63);
    Wait(1);
    EXPECT_EQ(town->baseState, 64);

    for (int item : {807, 808, 809}) {
        SCOPED_TRACE(item);
        // Each reward has its own wait: 58 frames and a silent OK make 59, and the OK on the 60th
        // pays.
        Wait(58);
        EXPECT_EQ(Step(BUTTON_OK), kSilent);
        EXPECT_EQ(itemCount[item], 0);
        // The chest keeps its place until the last reward is paid, so it is still there ahead of
        // the third OK.
        EXPECT_EQ(party->chests[0], 119203);
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(itemCount[item], 2);
    }
    EXPECT_EQ(town->baseState, 60);
    EXPECT_EQ(std::count_if(std::begin(party->chests), std::end(party->chests), [](int c) { return c != 0; }), 1);
    // The second chest has moved up to the front, and the queue now describes its single reward.
    EXPECT_EQ(party->chests[0], 218501);
    EXPECT_EQ(party->GetRewardQueueLength(), 1);
    EXPECT_EQ(itemCount[ITEM_KEY], 2);
}

TEST_F(BaseTest, RecruitingJoinsAfterTheIntroductionAndPays) {
    // Entry 6 is refused at first; it opens once the flag and the joins below are set.
    town->menuCursor = 6;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->baseState, 0);

    em->flags[137] = EVENT_FLAG_DONE;
    party->joined[4] = party->joined[6] = 1;
    CCharacter& seven = *party->Character(7);
    const int level = seven.level;
    std::fill(std::begin(seven.recruitCost), std::end(seven.recruitCost), 0);
    // The costs sit at indexes 1 and 3 with empty ones before them, so reading must not stop at
    // the first zero. They ask for three of 501 and one of 502.
    seven.recruitCost[1] = 50103;
    seven.recruitCost[3] = 50201;
    std::fill(std::begin(party->Character(5)->recruitCost), std::end(party->Character(5)->recruitCost), 0);
    party->Character(5)->recruitCost[0] = 50301;
    itemCount[501] = 4;
    itemCount[502] = 1;
    Enter(6);
    // 4 and 6 have joined and are therefore missing from the list.
    EXPECT_EQ(Recruits(), (std::vector<int>{5, 7, 8, 9, 10, 26}));
    // Character 5's cost is not in stock; 7's is.
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    // Up from the first of six entries wraps to index 5. The two Downs then wrap to 0 and go on to
    // 1, which is character 7.
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->rosterCursor, 5);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->baseState, 71);
    EXPECT_EQ(AnswerYes(), SE_DECISION);
    EXPECT_EQ(town->baseState, 72);
    Wait(120);
    EXPECT_EQ(town->baseState, 73);
    Wait(58);
    EXPECT_EQ(Step(BUTTON_OK), kSilent);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    // The accepted OK jumps the timer to 10000, and the join follows 20 frames later, not at once.
    EXPECT_EQ(sys->choiceTimer, 10000);
    Wait(19);
    EXPECT_EQ(party->joined[7], 0);
    Wait(1);
    EXPECT_EQ(party->joined[7], 1);
    EXPECT_EQ(itemCount[501], 1);
    EXPECT_EQ(itemCount[502], 0);
    EXPECT_EQ(seven.level, level);
    // Joining does not place the character: it waits outside the formation until the picker is
    // used.
    EXPECT_EQ(party->FindFormationSlot(7), -1);
    EXPECT_EQ(Recruits(), (std::vector<int>{5, 8, 9, 10, 26}));
    EXPECT_EQ(town->baseState, 70);
    EXPECT_EQ(town->rosterCursor, 0);
}

} // namespace base_test
