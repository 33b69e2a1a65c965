// Two buttons triggered on one frame in the town's screens: which of them acts, what else still runs on that frame
// and which sounds play, state by state.
#include "tests/town/TrainingRulesFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace button_order_test {

using namespace trainingrules;

// Each test hands Run a table of cases. Run sets a common starting point, lets the case adjust it,
// plays one frame with both buttons triggered, then compares the sounds and the state. The sounds
// tell which buttons were acted on; the state tells in what order.
class ButtonOrderTest : public FacilityRulesTest {
protected:
    // One town frame with `buttons` triggered; every rule sound that played, in kRuleSounds order.
    std::vector<int> Heard(int first, int second) {
        std::vector<int> heard;
        // The frame goes through Update and not through one screen's own update, so the facility
        // and hub state decide which screen reads the buttons.
        testsupport::StepWithButtons(*sys, {first, second}, kRuleSounds, [&] { town->Update(); });
        // The result follows the order of kRuleSounds, not the order of playing. Down followed by
        // OK is therefore expected as decision, select, although the move comes first.
        for (int id : kRuleSounds)
            if (plat::IsSoundPlaying(sys->seHandles[id])) heard.push_back(id);
        return heard;
    }

    // `setup` prepares the state before the frame and `check` reads it afterwards. The order
    // inside `buttons` does not matter, since both are triggered on the same frame.
    struct Case {
        std::string name;
        int facility;
        std::function<void()> setup;
        std::pair<int, int> buttons;
        std::vector<int> sounds;
        std::function<void()> check;
    };
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            town->facility = c.facility;
            // Hub state 0 is the hub's own menu and 2 is the inside of a facility. Without the 2,
            // the buttons would go to the hub instead of the screen under test.
            town->hubState = c.facility == FACILITY_HUB ? 0 : 2;
            sys->frameCounter = 10;
            // A case may leave a transition running, as leaving the training hall does, so the
            // counter is cleared for the next one.
            sys->transitionCounter = 0;
            sys->scene = SCENE_TOWN;
            // Setup runs after the common values so that a case can replace them, as the
            // announcement case does with the hub state.
            c.setup();
            EXPECT_EQ(Heard(c.buttons.first, c.buttons.second), c.sounds);
            c.check();
        }
    }
};

TEST_F(ButtonOrderTest, HubTakesTheFirstButtonInItsOrder) {
    Run({
        {"up before ok",
         FACILITY_HUB,
         [&] { town->hubCursor = 2; },
         {BUTTON_UP, BUTTON_OK},
         {SE_SELECT},
         [&] {
             // The cursor moved from 2 to 1 and no facility opened, so OK was not read after the
             // move.
             EXPECT_EQ(town->hubCursor, 1);
             EXPECT_EQ(town->hubState, 0);
         }},
        {"ok before cancel",
         FACILITY_HUB,
         [&] { town->hubCursor = 2; },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION},
         [&] {
             // State 2 means the facility was entered; the unchanged scene shows that Cancel did
             // nothing.
             EXPECT_EQ(town->hubState, 2);
             EXPECT_EQ(sys->scene, SCENE_TOWN);
         }},
        {"down before cancel",
         FACILITY_HUB,
         [&] { town->hubCursor = 6; },
         {BUTTON_DOWN, BUTTON_CANCEL},
         {SE_SELECT},
         [&] {
             // Down from 6 wraps to 0, so a move at the end of the list uses up the frame as well.
             EXPECT_EQ(town->hubCursor, 0);
             EXPECT_EQ(sys->scene, SCENE_TOWN);
         }},
        {"announcement closed by ok",
         FACILITY_HUB,
         [&] {
             // This replaces the hub state 0 set by Run. The sound of OK alone shows that Cancel
             // was not handled on top of it.
             town->hubState = 1000;
             town->stageTimer = 200;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION},
         [&] { EXPECT_EQ(town->hubState, 1001); }},
    });
}

// This menu does not stop at the first button: a move, OK and Cancel are each handled if
// triggered, and a later one works on what the earlier one left behind.
TEST_F(ButtonOrderTest, TrainingMenuReadsMoveOkAndCancelOnOneFrame) {
    Run({
        {"down then ok on the new entry",
         FACILITY_TRAINING,
         [&] {
             // Down moves from entry 0 to 1 first, so OK opens entry 1, state 20.
             town->trainingState = 0;
             town->menuCursor = 0;
         },
         {BUTTON_DOWN, BUTTON_OK},
         {SE_DECISION, SE_SELECT},
         [&] { EXPECT_EQ(town->trainingState, 20); }},
        {"ok then cancel leaves",
         FACILITY_TRAINING,
         [&] {
             town->trainingState = 0;
             town->menuCursor = 0;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION, SE_CANCEL},
         [&] {
             // OK is accepted and heard, but Cancel then replaces its state with 2 and starts the
             // transition, so leaving wins.
             EXPECT_EQ(town->trainingState, 2);
             EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
         }},
    });
}

TEST_F(ButtonOrderTest, TrainingAmountTakesUpWithOkButNotDown) {
    CCharacter& c = Trainee(1, 1, 0);
    const auto amount = [&](int choice) {
        // `choice` is captured by value because it is a parameter of the outer lambda and is gone
        // by the time Run calls the setup. The character and fixture outlive the call and can be
        // reached by reference.
        return [&, choice] {
            c.level = 1;
            // The experience is set to the cost of three levels, in line with the affordable count
            // of 3 below, so raising the choice from 2 to 3 stays within reach.
            c.exp = Cost(1, 1, 3);
            town->trainingState = 11;
            town->rosterCursor = 0;
            town->affordableLevels[1] = 3;
            town->levelChoice = choice;
        };
    };
    Run({
        {"up then ok buys the raised amount",
         FACILITY_TRAINING,
         amount(2),
         {BUTTON_UP, BUTTON_OK},
         {SE_DECISION, SE_SELECT},
         [&] {
             // Up raises the choice to 3 before OK reads it, and the purchase takes the character
             // from level 1 to 4.
             EXPECT_EQ(town->trainingState, 12);
             EXPECT_EQ(c.level, 4);
         }},
        {"down stops ok",
         FACILITY_TRAINING,
         amount(2),
         {BUTTON_DOWN, BUTTON_OK},
         {SE_SELECT},
         [&] {
             // Down lowers the choice from 2 to 1 and ends the frame there. Nothing is bought and
             // the amount screen stays open, unlike with Up.
             EXPECT_EQ(town->trainingState, 11);
             EXPECT_EQ(town->levelChoice, 1);
             EXPECT_EQ(c.level, 1);
         }},
        {"ok before cancel",
         FACILITY_TRAINING,
         amount(3),
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION},
         [&] { EXPECT_EQ(town->trainingState, 12); }},
    });
}

TEST_F(ButtonOrderTest, EnhancementTakesTheFirstThatFired) {
    CCharacter& c = Member(1, 5);
    Run({
        {"ok before cancel",
         FACILITY_ENHANCE,
         [&] {
             town->enhanceState = 0;
             town->menuCursor = 0;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION},
         [&] { EXPECT_EQ(town->enhanceState, 10); }},
        {"down before ok buys nothing",
         FACILITY_ENHANCE,
         [&] {
             // State 11 is the purchase list of one character; an OK here would spend money.
             town->enhanceState = 11;
             town->rosterCursor = 0;
             town->enhanceCursor = 0;
             party->money = 1000000;
         },
         {BUTTON_DOWN, BUTTON_OK},
         {SE_SELECT},
         [&] {
             EXPECT_EQ(town->enhanceCursor, 1);
             EXPECT_EQ(party->money, 1000000);
             // The sum covers both the entry the cursor left and the one it moved to, so a
             // purchase on either would show.
             EXPECT_EQ(c.boosts[0] + c.boosts[1], 0);
         }},
    });
}

TEST_F(ButtonOrderTest, GateTakesUpDownOkCancelInTurn) {
    Run({
        {"down before ok",
         FACILITY_GATE,
         [&] {
             town->gateState = 0;
             town->menuCursor = 0;
         },
         {BUTTON_DOWN, BUTTON_OK},
         {SE_SELECT},
         [&] {
             // The cursor moved to entry 1, but the state is still 0: the OK was not applied to
             // the new entry.
             EXPECT_EQ(town->menuCursor, 1);
             EXPECT_EQ(town->gateState, 0);
         }},
        {"ok on the way back before cancel",
         FACILITY_GATE,
         [&] {
             // The expected sound matters as much as the state here: a lone decision sound shows
             // that OK led to state 2 and Cancel was not heard.
             town->gateState = 0;
             town->menuCursor = 0;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION},
         [&] { EXPECT_EQ(town->gateState, 2); }},
    });
}

TEST_F(ButtonOrderTest, GuildMilestonesReadCancelAfterOk) {
    for (int k = 0; k < 8; ++k)
        party->killCounts[101 + k] = 1;
    Member(7, 1);
    Run({
        {"menu up before ok",
         FACILITY_GUILD,
         [&] {
             // Starting from entry 1 leaves room for Up to move, so the select sound belongs to a
             // real change of cursor.
             town->guildState = 0;
             town->menuCursor = 1;
         },
         {BUTTON_UP, BUTTON_OK},
         {SE_SELECT},
         [&] {
             EXPECT_EQ(town->menuCursor, 0);
             EXPECT_EQ(town->guildState, 0);
         }},
        {"claim check then cancel",
         FACILITY_GUILD,
         [&] {
             town->guildState = 21;
             town->rowCursor = 0;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION, SE_CANCEL},
         [&] {
             // OK is accepted first and Cancel then goes back to state 20 on the same frame. The
             // claimed flag is still 0, so accepting the check does not pay anything by itself.
             EXPECT_EQ(town->guildState, 20);
             EXPECT_EQ(party->collectionClaimed[0][0], 0);
         }},
        {"cancel before a move",
         FACILITY_GUILD,
         [&] {
             town->guildState = 21;
             town->rowCursor = 3;
         },
         {BUTTON_DOWN, BUTTON_CANCEL},
         {SE_CANCEL},
         [&] {
             // The list closes and its cursor returns to 0. Had Down been handled first, a select
             // sound would have been heard too.
             EXPECT_EQ(town->guildState, 20);
             EXPECT_EQ(town->rowCursor, 0);
         }},
        {"empty catalog lets cancel through",
         FACILITY_GUILD,
         [&] {
             town->guildState = 10;
             // A last index of -1 marks an empty list. With nothing to move through, Up does not
             // use up the frame and Cancel is still read.
             town->listLast = -1;
         },
         {BUTTON_UP, BUTTON_CANCEL},
         {SE_CANCEL},
         [&] { EXPECT_EQ(town->guildState, 0); }},
        {"payout closed by ok or cancel",
         FACILITY_GUILD,
         [&] {
             town->guildState = 22;
             town->rowCursor = 0;
             // The timer is put well on so that the payout already accepts a key. Either button
             // would close it, but one sound is heard, that of OK.
             town->subTimer2 = 100;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION},
         [&] { EXPECT_EQ(town->guildState, 21); }},
    });
}

TEST_F(ButtonOrderTest, BaseHandlesTheFirstTriggeredButton) {
    Member(1, 1);
    Member(2, 1);
    Run({
        {"extra before cancel",
         FACILITY_BASE,
         [&] {
             town->baseState = 10;
             town->rosterCursor = 1;
             // Character 1 in slot 0 keeps the front row filled, so Cancel could have left for the
             // menu. State 10 afterwards shows that it was not read.
             party->formation[0] = 1;
             party->formation[1] = 2;
         },
         {BUTTON_EXTRA1, BUTTON_CANCEL},
         {SE_DECISION},
         [&] {
             EXPECT_EQ(town->baseState, 10);
             EXPECT_EQ(party->formation[1], 0);
         }},
        {"question flips before ok",
         FACILITY_BASE,
         [&] {
             // Cursor 1 is no, so Up turns the answer to yes. The question is still open after the
             // frame: OK does not confirm an answer that has just changed.
             town->baseState = 21;
             sys->choiceCursor = 1;
         },
         {BUTTON_UP, BUTTON_OK},
         {SE_SELECT},
         [&] {
             EXPECT_EQ(town->baseState, 21);
             EXPECT_EQ(sys->choiceCursor, 0);
         }},
        {"no chest lets cancel through",
         FACILITY_BASE,
         [&] {
             // With every chest slot empty there is no list to move in, so Up is passed over and
             // Cancel leads back to the base menu.
             town->baseState = 60;
             std::fill(std::begin(party->chests), std::end(party->chests), 0);
         },
         {BUTTON_UP, BUTTON_CANCEL},
         {SE_CANCEL},
         [&] { EXPECT_EQ(town->baseState, 0); }},
    });
}

TEST_F(ButtonOrderTest, ArchiveListsMoveFirstThenTakeOneKey) {
    Run({
        {"save list moves, then ok on the new slot",
         FACILITY_ARCHIVE,
         [&] {
             town->archiveState = 10;
             town->rowCursor = 1;
             sys->currentSlot = 1;
             // Slot 2 is in use and is not the current slot 1. Choosing it opens state 11 with the
             // error sound, which here comes with a question and is not a refusal.
             sys->slotSummaries[2].used = 1;
         },
         {BUTTON_DOWN, BUTTON_OK},
         {SE_SELECT, SE_ERROR},
         [&] {
             // Row 2 together with state 11 shows that OK was applied after the move, to the new
             // slot.
             EXPECT_EQ(town->rowCursor, 2);
             EXPECT_EQ(town->archiveState, 11);
         }},
        {"a waiting yes lets cancel through",
         FACILITY_ARCHIVE,
         [&] {
             town->archiveState = 11;
             sys->choiceCursor = 0;
             // At 10 the timer is still too low for yes to be accepted, so OK is ignored and
             // silent. Cancel does not wait for it and returns to the list.
             sys->choiceTimer = 10;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_CANCEL},
         [&] { EXPECT_EQ(town->archiveState, 10); }},
        {"tips move before ok",
         FACILITY_ARCHIVE,
         [&] {
             town->archiveState = 30;
             town->rowCursor = 1;
             // Five tips are unlocked, so Down has a row to move to. Unlike in the save list, the
             // move uses up the frame and OK is not applied to the new row.
             town->tipsUnlocked = 5;
         },
         {BUTTON_DOWN, BUTTON_OK},
         {SE_SELECT},
         [&] {
             EXPECT_EQ(town->rowCursor, 2);
             EXPECT_EQ(town->archiveState, 30);
         }},
        {"claim closed by ok",
         FACILITY_ARCHIVE,
         [&] {
             town->archiveState = 51;
             town->rowCursor = 0;
             // As with the guild's payout, the timer is set far enough for a key to be accepted.
             // OK is taken first, and Cancel does not go on to close the list in state 50.
             town->subTimer2 = 100;
         },
         {BUTTON_OK, BUTTON_CANCEL},
         {SE_DECISION},
         [&] { EXPECT_EQ(town->archiveState, 50); }},
    });
}

} // namespace button_order_test
