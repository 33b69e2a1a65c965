// The formation screen (picking two slots and swapping them, refusals, the empty-front-row message and the swap
// flash) and the return-to-town question through to the town with its autosave, all driven through CMenu::Update.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "save/SlotFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>

namespace formation_test {

using namespace partypanel;
using Formation = std::array<int, 12>;

// The fixture loads one test wave into the handle of each of these sounds, and Step hands the same
// list to the frame helper, which reports the one that played. A test can therefore expect a
// particular sound, or kSilent when none of them started.
constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR};
constexpr int kSilent = -1;
// Four in front and one in reserve slot 5.
constexpr Formation kStart = {1, 2, 3, 4, 0, 6, 0, 0, 0, 0, 0, 0};

// Drives the real menu one frame at a time over a known party. Tests put the menu into a state
// through its public fields, call Step with one button and compare the fields, the sound and the
// draw log afterwards.
class FormationTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        plat::SetNoRaster(true);
        menu = world.menu.get();
        em = world.eventManager.get();
        // With all event flags at zero, the bar's return entry is refused until a test sets flag
        // 1029 itself.
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        testsupport::WriteBytes("menu_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("menu_se.wav", 1);
        // Zero marks an empty slot, so members are created for ids 1, 2, 3, 4 and 6. The
        // formations used in this file hold no other ids.
        for (int id : kStart)
            if (id) Member(id);
        SetFormation(kStart);
    }
    // The sound handles are kept in sys, so they are deleted while the base fixture is still up.
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        PartyPanelTest::TearDown();
    }

    // Copies all twelve slots: indices 0 to 3 are the front row and 4 to 11 the reserve.
    void SetFormation(const Formation& f) { std::copy(f.begin(), f.end(), std::begin(party->formation)); }
    Formation GetFormation() const {
        Formation f{};
        std::copy(std::begin(party->formation), std::end(party->formation), f.begin());
        return f;
    }

    // The menu open on the formation screen from the town.
    void OpenFormation() {
        // The scene has to be set before Open, because the menu later closes back to the scene it
        // was opened from.
        sys->scene = SCENE_TOWN;
        menu->Open(MENU_FROM_TOWN);
        // Jumps past the bar's opening and its OK input, then clears what an earlier case may have
        // left, since the table tests reuse one menu for all their cases.
        menu->barPhase = MENU_BAR_OPEN;
        menu->screen = MENU_FORMATION;
        menu->formationState = 0;
        menu->slotCursor = 0;
        menu->formationTarget = 0;
        menu->effectTimer = 0;
    }

    // One main-loop frame with only `button` triggered: the menu, then the transition over it.
    int Step(int button = 0) {
        // Returns the sound that played in the frame, or kSilent. Once the scene is no longer the
        // menu, Update is skipped but a running transition still advances, which lets a test
        // follow the wipe into the town. The town itself is not run here.
        return testsupport::StepWithButton(
            *sys, button, kSounds,
            [&] {
                const int scene = sys->scene;
                if (scene == SCENE_MENU) menu->Update();
                if (sys->transitionCounter > 0) sys->DrawTransition();
            },
            kSilent);
    }

    CMenu* menu = nullptr;
    CEventManager* em = nullptr;
};

// Each row is a single frame from a prepared state. State 0 picks the first slot with slotCursor,
// state 1 picks the second with formationTarget, and 10 is the empty-front-row message.
TEST_F(FormationTest, FormationInput) {
    struct Case {
        const char* name;
        Formation start;
        int state, cursor, target, button;
        // Expected after the frame.
        int sound, stateAfter, cursorAfter, targetAfter, screen;
        Formation after;
        int effectTimer; // from 4 before the frame
    };
    // Member 6 stands in reserve slot 5, so the party is not empty; the missing front row alone
    // must block leaving.
    constexpr Formation kNoFront = {0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0};
    // Left and Right wrap within a row: 3 goes right to 0, and 4 goes left to 11. The reserve has
    // twice as many slots as the front, so Down from front slot 2 lands on 8, that is 4 + 2 * 2.
    // After a swap both cursors stand on the target slot.
    const Case cases[] = {
        {"SwapFrontWithReserve",
         kStart,
         1,
         0,
         5,
         BUTTON_OK,
         SE_DECISION,
         0,
         5,
         5,
         MENU_FORMATION,
         {6, 2, 3, 4, 0, 1, 0, 0, 0, 0, 0, 0},
         15},
        {"EmptyFirstTakesReserve",
         kStart,
         1,
         7,
         5,
         BUTTON_OK,
         SE_DECISION,
         0,
         5,
         5,
         MENU_FORMATION,
         {1, 2, 3, 4, 0, 0, 0, 6, 0, 0, 0, 0},
         15},
        {"MoveIntoEmptySlot",
         kStart,
         1,
         1,
         11,
         BUTTON_OK,
         SE_DECISION,
         0,
         11,
         11,
         MENU_FORMATION,
         {1, 0, 3, 4, 0, 6, 0, 0, 0, 0, 0, 2},
         15},
        {"SwapWithItselfRefused", kStart, 1, 2, 2, BUTTON_OK, SE_ERROR, 1, 2, 2, MENU_FORMATION, kStart, 3},
        {"BothEmptyRefused", kStart, 1, 6, 7, BUTTON_OK, SE_ERROR, 1, 6, 7, MENU_FORMATION, kStart, 3},
        {"SecondCursorMoves", kStart, 1, 0, 2, BUTTON_DOWN, SE_SELECT, 1, 0, 8, MENU_FORMATION, kStart, 3},
        {"CancelDropsFirstPick", kStart, 1, 3, 9, BUTTON_CANCEL, SE_CANCEL, 0, 3, 0, MENU_FORMATION, kStart, 3},
        {"OkPicksEmptySlot", kStart, 0, 8, 0, BUTTON_OK, SE_DECISION, 1, 8, 8, MENU_FORMATION, kStart, 3},
        {"FirstCursorWrapsRow", kStart, 0, 3, 0, BUTTON_RIGHT, SE_SELECT, 0, 0, 0, MENU_FORMATION, kStart, 3},
        {"ReserveWrapsLeft", kStart, 0, 4, 0, BUTTON_LEFT, SE_SELECT, 0, 11, 0, MENU_FORMATION, kStart, 3},
        {"CancelLeaves", kStart, 0, 6, 0, BUTTON_CANCEL, SE_CANCEL, 0, 0, 0, MENU_BAR, kStart, 3},
        {"CancelWithEmptyFrontRowWarns", kNoFront, 0, 6, 0, BUTTON_CANCEL, SE_ERROR, 10, 6, 0, MENU_FORMATION, kNoFront,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFormation();
        SetFormation(c.start);
        menu->formationState = c.state;
        menu->slotCursor = c.cursor;
        menu->formationTarget = c.target;
        menu->formationFrame = 30;
        // Starting at 4 tells the outcomes apart: a frame without a swap counts down to 3, while a
        // swap leaves the timer at 15.
        menu->effectTimer = 4;
        // No slot has the number -1, so a swap that was refused or never tried shows as both
        // fields still holding it.
        menu->swapFrom = menu->swapTo = -1;
        sys->frameCounter = 40;

        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(menu->formationState, c.stateAfter);
        EXPECT_EQ(menu->slotCursor, c.cursorAfter);
        EXPECT_EQ(menu->formationTarget, c.targetAfter);
        EXPECT_EQ(menu->screen, c.screen);
        EXPECT_EQ(GetFormation(), c.after);
        EXPECT_EQ(menu->effectTimer, c.effectTimer);
        // The expected timer doubles as the swap marker: 15 appears in the three rows that
        // exchange slots and nowhere else.
        const bool swapped = c.effectTimer == 15;
        EXPECT_EQ(menu->swapFrom, swapped ? c.cursor : -1);
        EXPECT_EQ(menu->swapTo, swapped ? c.target : -1);
        // A move restarts the cursor's zoom, a pick starts the second one at rest; a refusal changes nothing.
        const bool restarted = c.sound == SE_SELECT || (c.state == 0 && c.sound != SE_ERROR);
        // Leaving with Cancel from the first pick also ends at 0. A finished swap or a dropped
        // first pick lets the count run on from 30 to 31.
        EXPECT_EQ(menu->formationFrame, restarted ? 0 : 31);
        // Cursor moves and refused swaps let the clock run from 40 to 41; the other inputs reset
        // it. The front-row warning also plays SE_ERROR but ends in state 10 with the clock at 0,
        // and the message's key delay starts from there.
        EXPECT_EQ(sys->frameCounter, c.sound == SE_SELECT || (c.sound == SE_ERROR && c.stateAfter == 1) ? 41 : 0);
    }
}

TEST_F(FormationTest, EmptiedFrontRowShowsTheMessageThatIgnoresKeysForNineFrames) {
    OpenFormation();
    // With a single member, one swap into the reserve is enough to empty the front row.
    SetFormation({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Slot 0 into the empty reserve slot 4, then Cancel.
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    // The first OK put the second cursor on slot 0 as well, so Down takes it to reserve slot 4.
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(GetFormation(), (Formation{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(menu->slotCursor, 4);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_ERROR);
    ASSERT_EQ(menu->formationState, 10);

    plat::ClearDrawLog();
    // OK and Cancel alternate so that both keys are shown to be ignored during the delay.
    for (int f = 1; f <= 9; ++f) {
        EXPECT_EQ(Step(f % 2 ? BUTTON_OK : BUTTON_CANCEL), kSilent) << f;
        EXPECT_EQ(menu->formationState, 10) << f;
    }
    EXPECT_TRUE(Drawn(u"M40"));
    // The tenth frame takes the key, silently, and the screen stays.
    EXPECT_EQ(Step(BUTTON_CANCEL), kSilent);
    EXPECT_EQ(menu->formationState, 0);
    EXPECT_EQ(sys->frameCounter, 0);
    EXPECT_EQ(menu->screen, MENU_FORMATION);
    // The log is cleared after the dismissing frame, so the check below sees just one idle frame
    // and would catch a message that lingers.
    plat::ClearDrawLog();
    Step();
    EXPECT_FALSE(Drawn(u"M40"));
}

// While the second slot is picked the first cursor's rings stand at rest in the theme colour, and the second cursor's
// zoom with its own moves, 1.09 times larger, in the inverse colour (255, 0, 55).
TEST_F(FormationTest, SecondPickShowsBothCursors) {
    OpenFormation();
    menu->formationState = 1;
    menu->slotCursor = 0;
    menu->formationTarget = 1;
    menu->formationFrame = 3;
    plat::ClearDrawLog();
    Step();
    struct Ring {
        int x;
        double scale;
        std::array<int, 3> colour;
    };
    // At rest the rings stand at 1, 1.25 and 1.5625; three frames into the zoom the first is 1 - 0.75^3.
    const Ring expected[] = {{300, 1.0, {0, 255, 200}}, {750, 1.09 * 0.578125, {255, 0, 55}}};
    for (const Ring& w : expected) {
        SCOPED_TRACE(w.x);
        std::vector<plat::DrawLogEntry> rings;
        // Both cursors use the same image, so the rings are told apart by their centre; 940 is the
        // height of the front row. The first ring logged at a centre is the smallest of its three.
        for (const auto& e : Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2)))
            if (Head(e, 2) == std::vector<int>{w.x, 940}) rings.push_back(e);
        ASSERT_EQ(rings.size(), 3u);
        EXPECT_NEAR(rings[0].reals[0], w.scale, 1e-9);
        EXPECT_EQ((std::array<int, 3>{rings[0].r, rings[0].g, rings[0].b}), w.colour);
    }
}

TEST_F(FormationTest, SwapFlashOnBothSlots) {
    struct Case {
        int timer; // as the frame draws it
        int blend;
        double scale;
    };
    // The strength follows 20 per remaining frame, capped at 255: 15 would give 300 and is drawn
    // at 255, 5 gives 100 and 1 gives 20. The ring has grown from 1.5 to 1.83 by timer 5 and keeps
    // that size to the end.
    const Case cases[] = {{15, 255, 1.5}, {5, 100, 1.83}, {1, 20, 1.83}, {0, 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        OpenFormation();
        menu->swapFrom = 2;
        menu->swapTo = 9;
        // The cursor has to stay on a reserve slot. A front-row cursor at rest has a ring at
        // 1.5625, which would pass the 1.45 filter below and be counted as a flash.
        menu->slotCursor = 9;
        // Rings at rest are smaller than any flash ring.
        menu->formationFrame = 100;
        menu->effectTimer = c.timer;
        plat::ClearDrawLog();
        Step();
        EXPECT_EQ(menu->effectTimer, std::max(c.timer - 1, 0));
        std::vector<plat::DrawLogEntry> rings;
        for (const auto& e : Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2)))
            if (e.reals[0] >= 1.45) rings.push_back(e);
        // swapFrom and swapTo still name slots 2 and 9 here, so it is the timer reaching 0 that
        // ends the flash.
        if (c.timer == 0) {
            EXPECT_TRUE(rings.empty());
            continue;
        }
        ASSERT_EQ(rings.size(), 2u);
        // The flash on swapFrom is logged before the one on swapTo: front slot 2 first, then
        // reserve slot 9.
        EXPECT_EQ(Head(rings[0], 2), (std::vector<int>{1200, 940}));
        EXPECT_EQ(Head(rings[1], 2), (std::vector<int>{1400, 607}));
        for (const auto& e : rings) {
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            EXPECT_EQ(e.blendParam, c.blend);
            EXPECT_NEAR(e.reals[0], c.scale, 1e-9);
            EXPECT_EQ(e.reals[1], 0.0);
        }
    }
}

TEST_F(FormationTest, ReturnToTownQuestion) {
    struct Case {
        const char* name;
        int buttons[2];
        int sounds[2];
        int choiceAfter;
    };
    // Choice 1 is No, which is preselected, and 0 is Yes. Declining plays SE_CANCEL whether it
    // comes from OK on No or from Cancel on either answer.
    const Case cases[] = {
        {"OkOnPreselectedNoDeclines", {BUTTON_OK, 0}, {SE_CANCEL, kSilent}, 1},
        {"CancelOnYesDeclines", {BUTTON_UP, BUTTON_CANCEL}, {SE_SELECT, SE_CANCEL}, 0},
        {"OkOnNoAfterTwoMoves", {BUTTON_DOWN, BUTTON_UP}, {SE_SELECT, SE_SELECT}, 1},
    };
    // Without this flag the bar refuses its return entry, cursor position 3, with SE_ERROR and the
    // question never opens.
    em->flags[1029] = EVENT_FLAG_DONE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->scene = SCENE_DUNGEON;
        menu->Open(MENU_FROM_DUNGEON);
        menu->barCursor = 3;
        // The shared work counters of the other screens, as one of them left them.
        menu->cursorFrames[0] = 5;
        menu->panelFrames[0] = 9;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(menu->screen, MENU_RETURN);
        // A nonzero start makes the reset visible: moving between the answers must put this timer
        // back to 0.
        sys->choiceTimer = 7;
        for (int k = 0; k < 2; ++k) {
            // The first case is over after one button, and a second Step would already act on the
            // bar.
            if (menu->screen != MENU_RETURN) break;
            EXPECT_EQ(Step(c.buttons[k]), c.sounds[k]) << k;
        }
        EXPECT_EQ(sys->choiceCursor, c.choiceAfter);
        // Two moves go from No to Yes and back, so the question is still open and needs one more
        // OK to decline it.
        if (c.buttons[1] == BUTTON_UP) {
            EXPECT_EQ(sys->choiceTimer, 0);
            EXPECT_EQ(Step(BUTTON_OK), SE_CANCEL);
        }
        EXPECT_EQ(menu->screen, MENU_BAR);
        EXPECT_EQ(sys->frameCounter, 0);
        EXPECT_EQ(menu->returnConfirmed, 0);
        EXPECT_EQ(sys->transitionCounter, 0);
        EXPECT_EQ(sys->scene, SCENE_MENU);
        // The question leaves the other screens' work counters as it found them: the next screen opens from its start.
        EXPECT_EQ(menu->cursorFrames[0], 5);
        EXPECT_EQ(menu->panelFrames[0], 9);
    }
}

TEST_F(FormationTest, ConfirmedReturnLeavesForTownWhenTheTransitionCovers) {
    namespace fs = std::filesystem;
    em->flags[1029] = EVENT_FLAG_DONE;
    CDungeon& d = *world.dungeon;
    d.staleFloor = 1;
    // Differs from kStart in the first two slots, so the check after the return can tell the
    // restored backup from the formation the party had in the menu.
    const Formation entry = {2, 1, 3, 4, 0, 6, 0, 0, 0, 0, 0, 0};
    std::copy(entry.begin(), entry.end(), std::begin(party->formationBackup));
    // The autosave must not exist beforehand, or finding it at the end would prove nothing.
    ASSERT_FALSE(fs::exists(save_files::HeaderPath(CGameSystem::AUTOSAVE_SLOT)));

    sys->scene = SCENE_DUNGEON;
    menu->Open(MENU_FROM_DUNGEON);
    menu->barCursor = 3;
    menu->cursorFrames[0] = menu->panelFrames[0] = 0;
    ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
    // The question opens on No, so Up is needed to reach Yes before the OK that confirms.
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(menu->returnConfirmed, 1);
    EXPECT_EQ(sys->transitionStyle, 0);

    // The screen is covered 34 frames after the OK; until then the menu stays and takes no input.
    for (int f = 1; f < 34; ++f) {
        // Cancel and Down would normally decline or move the answer. Silence here, and
        // choiceCursor still at 0 afterwards, show that a confirmed return cannot be taken back.
        EXPECT_EQ(Step(f % 2 ? BUTTON_CANCEL : BUTTON_DOWN), kSilent) << f;
        ASSERT_EQ(sys->scene, SCENE_MENU) << f;
        EXPECT_EQ(menu->screen, MENU_RETURN) << f;
    }
    EXPECT_EQ(sys->choiceCursor, 0);
    // This is frame 34: the scene change, the restored formation and the autosave are all expected
    // after this one step.
    Step();
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(menu->barCursor, 0);
    EXPECT_EQ(menu->returnConfirmed, 0);
    EXPECT_EQ(menu->cursorFrames[0], 0);
    EXPECT_EQ(menu->panelFrames[0], 0);
    // The wipe goes on over the town's first frames.
    EXPECT_EQ(sys->transitionCounter, TRANSITION_COVERED - 1);
    EXPECT_EQ(GetFormation(), entry);
    ASSERT_TRUE(fs::exists(save_files::HeaderPath(CGameSystem::AUTOSAVE_SLOT)));
    // Reads the header back from disk, so the used mark comes from the written file and not just
    // from the file's existence.
    sys->ReadSlotHeader(CGameSystem::AUTOSAVE_SLOT);
    EXPECT_EQ(sys->slotSummaries[CGameSystem::AUTOSAVE_SLOT].used, 1);
}

} // namespace formation_test
