// The status and items screens through CMenu::Update: the status list, detail and profile steps with their slot
// wrap and refusals, the detail's one capture and blur, the item tabs and the cell moves across pages, the page
// kept between visits, and which item the information band shows.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"

#include "menu/CMenu.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace status_items_test {

using namespace partypanel;

// Step recognises a sound from this list, and SetUp and TearDown load and free handles by it, so a
// case that expects another sound needs its id added here first.
constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR};
// Step returns this when none of kSounds was started, which is how the cases express that a button
// was ignored or that no button was pressed.
constexpr int kSilent = -1;

class StatusItemsTest : public PartyPanelTest {
protected:
    // The base SetUp has to run first because sys, party and world are used right after it. The
    // menu is opened from the town and then put straight into the bar's open phase, so a test
    // starting on the bar can press OK in its first frame.
    void SetUp() override {
        PartyPanelTest::SetUp();
        plat::SetNoRaster(true);
        menu = world.menu.get();
        testsupport::WriteBytes("status_items_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("status_items_se.wav", 1);
        // Front row 1, 2 and 4 and reserve slot 5 hold characters; the rest are empty.
        for (int slot : {0, 1, 3, 5}) {
            // Character ids are the slot number plus one: slot 3 holds character 4 and slot 5
            // holds character 6. Later tests rely on this when they edit party->Character(1) and
            // then look at slot 0. They also use slots 2 and 11 as empty ones, so filling those
            // would break the refusal cases.
            Member(slot + 1);
            party->formation[slot] = slot + 1;
        }
        sys->scene = SCENE_TOWN;
        menu->Open(MENU_FROM_TOWN);
        menu->barPhase = MENU_BAR_OPEN;
    }
    // The sound handles are read from sys, so they are released before the base class tears the
    // fixture down.
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        PartyPanelTest::TearDown();
    }

    // Runs one menu->Update with the given button down, or with no button for 0, and returns the
    // sound it started. The frame counter advances by one in the same step: a test that stores 8
    // reads 9 afterwards unless the menu has reset it.
    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { menu->Update(); }, kSilent);
    }

    CMenu* menu = nullptr;
};

// Each row writes the state it depends on before its single frame, so rows can be reordered or
// added without affecting one another.
TEST_F(StatusItemsTest, StatusSteps) {
    struct Case {
        const char* name;
        // The state numbers are those of menu->statusState: 0 is the member list, 10 the opening
        // of the detail, 11 the settled detail and 12 the profile. Slots 0 to 11 are reachable.
        // The list wraps inside the front row (3 goes to 0), while the detail walks through all
        // twelve (11 goes to 0).
        int state, slot, frame, button;
        // Expected after the frame.
        int sound, screen, newState, newSlot, frameCounter, statusFrame;
    };
    // statusFrame starts at 30 and is 31 after a frame that does not reset it; the frame is the one the screen sees.
    const Case cases[] = {
        {"OkOnCharacterOpensDetail", 0, 3, 9, BUTTON_OK, SE_DECISION, MENU_STATUS, 10, 3, 0, 0},
        {"OkOnEmptySlotRefused", 0, 2, 9, BUTTON_OK, SE_ERROR, MENU_STATUS, 0, 2, 9, 31},
        {"CancelBackToBar", 0, 5, 9, BUTTON_CANCEL, SE_CANCEL, MENU_BAR, 0, 0, 0, 0},
        {"ListRightWrapsInFrontRow", 0, 3, 9, BUTTON_RIGHT, SE_SELECT, MENU_STATUS, 0, 0, 9, 0},
        {"ListDownToReserve", 0, 1, 9, BUTTON_DOWN, SE_SELECT, MENU_STATUS, 0, 5, 9, 0},
        {"OpeningStaysBeforeFrameTwenty", 10, 0, 19, 0, kSilent, MENU_STATUS, 10, 0, 19, 31},
        {"OpeningEndsOnFrameTwenty", 10, 0, 20, 0, kSilent, MENU_STATUS, 11, 0, 0, 31},
        {"OpeningEndsAndMoves", 10, 0, 20, BUTTON_RIGHT, SE_SELECT, MENU_STATUS, 11, 1, 0, 0},
        {"DetailRightOnElevenWraps", 11, 11, 9, BUTTON_RIGHT, SE_SELECT, MENU_STATUS, 11, 0, 9, 0},
        {"DetailLeftOnZeroWraps", 11, 0, 9, BUTTON_LEFT, SE_SELECT, MENU_STATUS, 11, 11, 9, 0},
        {"DetailRightOntoEmptySlot", 11, 1, 9, BUTTON_RIGHT, SE_SELECT, MENU_STATUS, 11, 2, 9, 0},
        {"DetailOkOnEmptySlotRefused", 11, 11, 9, BUTTON_OK, SE_ERROR, MENU_STATUS, 11, 11, 9, 31},
        {"DetailOkOpensProfile", 11, 5, 9, BUTTON_OK, SE_DECISION, MENU_STATUS, 12, 5, 9, 31},
        {"OpeningOkOpensProfile", 10, 0, 5, BUTTON_OK, SE_DECISION, MENU_STATUS, 12, 0, 5, 31},
        {"DetailCancelToList", 11, 5, 9, BUTTON_CANCEL, SE_CANCEL, MENU_STATUS, 0, 5, 0, 0},
        {"DetailUpIgnored", 11, 5, 9, BUTTON_UP, kSilent, MENU_STATUS, 11, 5, 9, 31},
        {"ProfileOkBack", 12, 5, 9, BUTTON_OK, SE_CANCEL, MENU_STATUS, 11, 5, 9, 31},
        {"ProfileCancelBack", 12, 5, 9, BUTTON_CANCEL, SE_CANCEL, MENU_STATUS, 11, 5, 9, 31},
        {"ProfileRightIgnored", 12, 5, 9, BUTTON_RIGHT, kSilent, MENU_STATUS, 12, 5, 9, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->screen = MENU_STATUS;
        menu->statusState = c.state;
        menu->slotCursor = c.slot;
        menu->statusFrame = 30;
        // The clocks and scroll values start at distinct nonzero numbers so that a reset, an
        // advance and an untouched value can be told apart. For panelFrames[0], 0 means reset, 41
        // means it ran and 40 means it was left alone.
        menu->cursorFrame = 7;
        menu->panelFrames[0] = 40;
        town->textScroll = 55;
        town->textScrollMax = 90;
        // One less than the frame under test, because Step advances the counter before the menu
        // looks at it. For OpeningEndsOnFrameTwenty 19 is stored, the menu sees 20, moves on to
        // state 11 and resets the counter to 0.
        sys->frameCounter = c.frame - 1;
        // One spark goes into each pool. It survives a single frame with a nonzero age, so an age
        // of 0 at index 0 afterwards means that the pool was cleared.
        sys->SpawnSceneParticle(0, 0, 1, 1, 1, 1, 1, 1, 100, 100, 0, 0, 100, 100, 12000, -1, 1);
        sys->SpawnOverlayParticle(0, 0, 1, 1, 1, 1, 1, 1, 100, 100, 0, 0, 100, 100, 12000, -1, 1);

        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(menu->screen, c.screen);
        EXPECT_EQ(menu->statusState, c.newState);
        EXPECT_EQ(menu->slotCursor, c.newSlot);
        EXPECT_EQ(sys->frameCounter, c.frameCounter);
        EXPECT_EQ(menu->statusFrame, c.statusFrame);
        // The bar's cursor clock runs under the member list only.
        EXPECT_EQ(menu->cursorFrame, c.state == 0 ? 8 : 7);
        // Entering or leaving the detail clears the scene's sparks; only entering clears the overlay's.
        const bool entered = c.state == 0 && c.newState == 10;
        // Cancelling from the list to the bar starts in state 0, so it counts neither as entering
        // nor as leaving and both sparks must survive. The move from opening to settled detail (10
        // to 11) leaves them alone too.
        const bool left = c.state != 0 && c.newState == 0;
        EXPECT_EQ(sys->sceneParticles[0].age == 0, entered || left);
        EXPECT_EQ(sys->overlayParticles[0].age == 0, entered);
        // The profile's clock and scroll.
        const bool leftProfile = c.state == 12 && c.newState == 11;
        // Opening the profile restarts its clock (40 to 0), staying in it lets the clock run (40
        // to 41), and going back to the detail zeroes it. In the other transitions the clock
        // stands still at 40.
        const int profileClock = c.newState == 12 ? (c.state == 12 ? 41 : 0) : (leftProfile ? 0 : 40);
        EXPECT_EQ(menu->panelFrames[0], profileClock);
        // The scroll position lives in the town object, not in the menu. Leaving the profile must
        // zero it, whereas opening the profile leaves the 55 in place.
        EXPECT_EQ(town->textScroll, leftProfile ? 0 : 55);
        if (leftProfile) {
            EXPECT_EQ(town->textScrollMax, 0);
        }
        // Empties both pools so that the next row's sparks are again the ones found at index 0.
        sys->ClearSceneParticles();
        sys->ClearOverlayParticles();
    }
}

TEST_F(StatusItemsTest, DetailCapturesAndBlursOnceWhenItOpens) {
    menu->screen = MENU_STATUS;
    menu->slotCursor = 0;
    // A plain list frame runs first and is then dropped from the log, so the operations checked
    // below belong to the OK frame alone.
    Step();
    plat::ClearDrawLog();
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    const auto capture = Ops("GetDrawScreenGraph", sys->workScreens[SCREEN_CAPTURE2]);
    ASSERT_EQ(capture.size(), 1u);
    EXPECT_EQ(Head(capture[0], 4), std::vector<int>({0, 0, plat::kScreenWidth, plat::kScreenHeight}));
    // The blur is written to a second screen and the sharp capture is kept, because the opening
    // fades the blurred picture in over the sharp one.
    const auto blur = Ops("FilterGauss", sys->workScreens[SCREEN_CAPTURE2]);
    ASSERT_EQ(blur.size(), 1u);
    EXPECT_EQ(Head(blur[0], 3), std::vector<int>({sys->workScreens[SCREEN_CAPTURE2_BLUR], 32, 4800}));

    // Opening, detail, other slots (empty ones too) and the profile draw without capturing or blurring again.
    plat::ClearDrawLog();
    // The opening ends on frame 20, so 25 frames carry the screen safely past it into state 11.
    for (int f = 0; f < 25; ++f)
        Step();
    EXPECT_EQ(menu->statusState, 11);
    // The slot goes 0, 11, 10, 11, 0, passing over empty slots and ending on a character again.
    // That matters for the OK that follows, since an empty slot would refuse to open the profile.
    // The 0 is one idle frame in the profile, and Cancel returns to the detail.
    for (int button : {BUTTON_LEFT, BUTTON_LEFT, BUTTON_RIGHT, BUTTON_RIGHT, BUTTON_OK, 0, BUTTON_CANCEL})
        Step(button);
    EXPECT_EQ(menu->statusState, 11);
    // (Glow texts blur their own canvases; only the screen captures count here.)
    EXPECT_TRUE(Ops("GetDrawScreenGraph", sys->workScreens[SCREEN_CAPTURE2]).empty());
    EXPECT_TRUE(Ops("FilterGauss", sys->workScreens[SCREEN_CAPTURE2]).empty());
    EXPECT_TRUE(Ops("GetDrawScreenGraph", sys->workScreens[SCREEN_CAPTURE]).empty());

    // The opening's first frame: the blurred capture at 13 over the sharp one.
    menu->statusState = 0;
    Step();
    Step(BUTTON_OK);
    plat::ClearDrawLog();
    Step();
    const auto blurred = Ops("DrawGraph", sys->workScreens[SCREEN_CAPTURE2_BLUR]);
    ASSERT_EQ(blurred.size(), 1u);
    EXPECT_EQ(blurred[0].blendMode, plat::kBlendAlpha);
    // The blur gains 13 per frame from frame 1 of the opening. The table in
    // DetailOpeningFadesTheBlurAndGrowsThePanelRowsInTurn follows the same steps: 104 on frame 8,
    // and 255 instead of 260 on frame 20.
    EXPECT_EQ(blurred[0].blendParam, 13);
}

TEST_F(StatusItemsTest, DetailOfEmptySlotInThemeColourWithoutCharacter) {
    struct Case {
        const char* name;
        int slot;
        bool character;
    };
    const Case cases[] = {{"Occupied", 0, true}, {"Empty", 11, false}};
    // A colour unlike the menu's theme, so that the bar shows which of the two was used. Character
    // 1 stands in slot 0.
    party->Character(1)->color[0] = 11;
    party->Character(1)->color[1] = 22;
    party->Character(1)->color[2] = 33;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->screen = MENU_STATUS;
        // Starting in the settled state skips the opening, during which the bar's left edge is
        // still moving and would not yet be at x 8.
        menu->statusState = 11;
        menu->slotCursor = c.slot;
        plat::ClearDrawLog();
        Step();
        // The screen bar is a box in the detail's colour.
        const uint32_t colour = c.character
                                    ? plat::GetColour(11, 22, 33)
                                    : plat::GetColour(menu->themeColor[0], menu->themeColor[1], menu->themeColor[2]);
        // Many boxes may be drawn in a frame, so the bar is picked out by its four coordinates and
        // its colour together.
        bool bar = false;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 5) == std::vector<int>({8, 1048, 1912, 1072, static_cast<int>(colour)})) bar = true;
        EXPECT_TRUE(bar);
        // M21 and P49 disappear with the character, while M42 is drawn for an empty slot as well.
        EXPECT_EQ(Drawn(U("M21")), c.character);
        EXPECT_EQ(Drawn(U("P49")), c.character);
        EXPECT_TRUE(Drawn(U("M42")));
    }
}

TEST_F(StatusItemsTest, ItemsSteps) {
    struct Case {
        const char* name;
        // State 0 is the tab row; browsing tab t is state 10 * (t + 1), so OK on tab 2 gives 30. A
        // page has 20 cells in two columns: cell % 2 is the column and cell / 2 the row. Sideways
        // moves across the page edge keep the row, so Right from cell 5 lands on cell 4 of the
        // next page. The number of pages depends on the tab: tab 1 wraps after page 6, tab 4 after
        // page 2.
        int state, tab, page, cell, button;
        // Expected after the frame.
        int sound, screen, newState, newTab, newPage, newCell;
    };
    const Case cases[] = {
        {"TabRightWraps", 0, 4, 2, 7, BUTTON_RIGHT, SE_SELECT, MENU_ITEMS, 0, 0, 0, 0},
        {"TabLeftWraps", 0, 0, 2, 7, BUTTON_LEFT, SE_SELECT, MENU_ITEMS, 0, 4, 0, 0},
        {"TabRight", 0, 1, 2, 7, BUTTON_RIGHT, SE_SELECT, MENU_ITEMS, 0, 2, 0, 0},
        {"OkBrowsesKeepingPage", 0, 2, 3, 7, BUTTON_OK, SE_DECISION, MENU_ITEMS, 30, 2, 3, 7},
        {"TabRowCancelToBar", 0, 2, 3, 7, BUTTON_CANCEL, SE_CANCEL, MENU_BAR, 0, 2, 3, 7},
        {"TabRowUpIgnored", 0, 2, 3, 7, BUTTON_UP, kSilent, MENU_ITEMS, 0, 2, 3, 7},
        {"RightInLeftColumn", 20, 1, 2, 4, BUTTON_RIGHT, SE_SELECT, MENU_ITEMS, 20, 1, 2, 5},
        {"RightInRightColumnNextPage", 20, 1, 2, 5, BUTTON_RIGHT, SE_SELECT, MENU_ITEMS, 20, 1, 3, 4},
        {"RightOnLastPageWraps", 20, 1, 6, 19, BUTTON_RIGHT, SE_SELECT, MENU_ITEMS, 20, 1, 0, 18},
        {"LeftInRightColumn", 50, 4, 1, 5, BUTTON_LEFT, SE_SELECT, MENU_ITEMS, 50, 4, 1, 4},
        {"LeftInLeftColumnPreviousPage", 50, 4, 1, 4, BUTTON_LEFT, SE_SELECT, MENU_ITEMS, 50, 4, 0, 5},
        {"LeftOnFirstPageWraps", 50, 4, 0, 0, BUTTON_LEFT, SE_SELECT, MENU_ITEMS, 50, 4, 2, 1},
        {"UpOnTopRowWraps", 10, 0, 0, 1, BUTTON_UP, SE_SELECT, MENU_ITEMS, 10, 0, 0, 19},
        {"Up", 10, 0, 0, 6, BUTTON_UP, SE_SELECT, MENU_ITEMS, 10, 0, 0, 4},
        {"DownOnBottomRowWraps", 10, 0, 0, 18, BUTTON_DOWN, SE_SELECT, MENU_ITEMS, 10, 0, 0, 0},
        {"Down", 40, 3, 3, 7, BUTTON_DOWN, SE_SELECT, MENU_ITEMS, 40, 3, 3, 9},
        {"CancelKeepsPageAndCell", 40, 3, 3, 7, BUTTON_CANCEL, SE_CANCEL, MENU_ITEMS, 0, 3, 3, 7},
        {"OkWhileBrowsingIgnored", 40, 3, 3, 7, BUTTON_OK, kSilent, MENU_ITEMS, 40, 3, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->screen = MENU_ITEMS;
        menu->itemsState = c.state;
        menu->itemTab = c.tab;
        menu->itemPage = c.page;
        menu->itemCursor = c.cell;
        menu->itemTabFrame = 30;
        menu->itemCursorFrame = 30;
        sys->frameCounter = 8;

        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(menu->screen, c.screen);
        EXPECT_EQ(menu->itemsState, c.newState);
        EXPECT_EQ(menu->itemTab, c.newTab);
        EXPECT_EQ(menu->itemPage, c.newPage);
        EXPECT_EQ(menu->itemCursor, c.newCell);
        // In state 0 a select sound can only come from changing tabs, which also puts page and
        // cell back to 0. The same sound while browsing means that the cell moved.
        const bool tabChanged = c.state == 0 && c.sound == SE_SELECT;
        const bool backedOut = c.sound == SE_CANCEL;
        // Both Cancels restart the tab animation, the one from the cells to the tab row and the
        // one from the tab row to the bar. Otherwise the clock simply runs from 30 to 31.
        EXPECT_EQ(menu->itemTabFrame, tabChanged || backedOut ? 0 : 31);
        // Moving and confirming restart the cursor animation, but Cancel does not: it leaves the
        // clock running at 31.
        EXPECT_EQ(menu->itemCursorFrame, c.sound == SE_SELECT || c.sound == SE_DECISION ? 0 : 31);
        // The frame counter restarts when browsing begins and when the screen is left for the bar.
        // Cancel from the cells to the tab row keeps it running, so that row expects 9.
        const bool counterReset = c.sound == SE_DECISION || c.screen == MENU_BAR;
        EXPECT_EQ(sys->frameCounter, counterReset ? 0 : 9);
    }
}

TEST_F(StatusItemsTest, ItemsResumeWhereLeftAcrossVisits) {
    // From the bar: items, tab 1, browse to page 1 cell 3, back out to the bar and in again.
    menu->screen = MENU_BAR;
    // Bar entry 2 is the items screen, as the next two checks confirm.
    menu->barCursor = 2;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(menu->screen, MENU_ITEMS);
    Step(BUTTON_RIGHT);
    Step(BUTTON_OK);
    // From page 0 cell 0: Right to cell 1, Right over the edge to page 1 cell 0, Down to cell 2,
    // Right to cell 3.
    for (int button : {BUTTON_RIGHT, BUTTON_RIGHT, BUTTON_DOWN, BUTTON_RIGHT})
        EXPECT_EQ(Step(button), SE_SELECT);
    EXPECT_EQ(menu->itemPage, 1);
    EXPECT_EQ(menu->itemCursor, 3);
    // The first Cancel goes from the cells to the tab row, the second from the tab row to the bar.
    // Neither touches tab, page or cell, which is what makes the return below possible.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(menu->itemTab, 1);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(menu->itemsState, 20);
    EXPECT_EQ(menu->itemPage, 1);
    EXPECT_EQ(menu->itemCursor, 3);
    // Another tab starts at its first page.
    Step(BUTTON_CANCEL);
    // Going to tab 2 and back is enough to lose the place, since positions are not remembered per
    // tab and a tab change zeroes page and cell.
    Step(BUTTON_RIGHT);
    Step(BUTTON_LEFT);
    EXPECT_EQ(menu->itemTab, 1);
    EXPECT_EQ(menu->itemPage, 0);
    EXPECT_EQ(menu->itemCursor, 0);
}

TEST_F(StatusItemsTest, InformationBandShowsSeenItemsOnly) {
    struct Case {
        const char* name;
        int state, count, seen;
        bool shown;
    };
    const Case cases[] = {
        {"SeenAndHeld", 10, 2, 1, true},
        {"SeenNoneHeld", 10, 0, 1, true},
        {"NeverSeen", 10, 3, 0, false},
        {"TabRowHasNoBand", 0, 2, 1, false},
    };
    // Tab 0, page 1, cell 5: item 1026.
    constexpr int kItem = 1001 + 20 + 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held count and seen flag are set independently: the flag alone decides, so an item with
        // count 0 is still described and one with count 3 but never seen is not.
        itemCount[kItem] = c.count;
        itemSeen[kItem] = c.seen;
        menu->screen = MENU_ITEMS;
        menu->itemsState = c.state;
        menu->itemTab = 0;
        // Page and cell have to agree with kItem; moving the cursor here means changing its
        // formula as well.
        menu->itemPage = 1;
        menu->itemCursor = 5;
        plat::ClearDrawLog();
        Step();
        // The band's category label of a main SP item.
        EXPECT_EQ(Drawn(U("P120 P121")), c.shown);
    }
}

TEST_F(StatusItemsTest, ItemTabsPopInAroundTheSelectedOne) {
    sys->systemImages[IMG_RECT_ORNAMENT3] = MakeImage(16, 16);
    // The expected sizes come from the game's own tween, so they follow its curve without rounded
    // constants in the table.
    auto pop = [](int t) { return CGameSystem::TweenReal(1.0, 10, TWEEN_EASE_OUT, 3, t); };
    struct Case {
        const char* name;
        int state, tab, f, tabFrame;
        // Plates stand 154 pixels apart starting at x 128. The selected one is shifted by 77 and
        // those after it by 154 to make room for its double size. With tab 2 selected, plate 2 is
        // at 436 + 77 = 513 and plate 3 at 590 + 154 = 744.
        int centres[5];
        // On the tab row two animations multiply: the plate's own entrance, delayed two frames per
        // index, and the pop of a newly chosen tab. Tab 2 on frame 12 with tab clock 3 gives 0.8 *
        // pop(12 - 4) * pop(3). While browsing neither applies, so the scale is 0.8 even with the
        // tab clock at 0.
        double selectedScale;
        int bandTop, bandBottom;
    };
    // The band opens from the middle over 20 frames while the tab row has the focus.
    auto open = [](int f) { return CGameSystem::Tween(64, 20, TWEEN_EASE_OUT, 3, f); };
    const Case cases[] = {
        {"FirstTabBrowsing", 10, 0, 40, 30, {205, 436, 590, 744, 898}, 0.8, 64, 192},
        {"LastTabBrowsing", 50, 4, 40, 0, {128, 282, 436, 590, 821}, 0.8, 64, 192},
        {"TabRowOpening", 0, 2, 4, 4, {128, 282, 513, 744, 898}, 0.8 * pop(0), 128 - open(4), 128 + open(4)},
        {"TabRowNewTabPops",
         0,
         2,
         12,
         3,
         {128, 282, 513, 744, 898},
         0.8 * pop(8) * pop(3),
         128 - open(12),
         128 + open(12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->screen = MENU_ITEMS;
        menu->itemsState = c.state;
        menu->itemTab = c.tab;
        menu->itemTabFrame = c.tabFrame;
        // DrawItems is called directly instead of through Step, so the counters are drawn exactly
        // as set here.
        sys->frameCounter = c.f;
        plat::ClearDrawLog();
        menu->DrawItems();
        std::vector<plat::DrawLogEntry> plates;
        // The filter on y 128, the middle of the tab row, keeps other uses of the same ornament
        // out of the count.
        for (const auto& e : Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1)))
            if (e.ints[1] == 128) plates.push_back(e);
        ASSERT_EQ(plates.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(plates[i].ints[0], c.centres[i]);
            const bool selected = i == c.tab;
            const double scale = selected ? c.selectedScale : 0.4 * (c.state == 0 ? pop(c.f - 2 * i) : 1.0);
            EXPECT_DOUBLE_EQ(plates[i].reals[0], scale);
            EXPECT_EQ(plates[i].g, selected ? 255 : 51);
        }
        std::vector<plat::DrawLogEntry> ring;
        for (const auto& e : Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT3)))
            if (e.ints[1] == 128) ring.push_back(e);
        ASSERT_EQ(ring.size(), 1u);
        EXPECT_EQ(ring[0].ints[0], c.centres[c.tab]);
        // The ring closes in on the chosen tab: its scale falls from 1.6 * 1.33 to 0.8 * 1.33 as
        // pop goes from 0 to 1. Unlike the plates it follows the tab clock while browsing too.
        EXPECT_DOUBLE_EQ(ring[0].reals[0], (1.6 - 0.8 * pop(c.tabFrame)) * 1.33);
        ExpectBlend(ring[0], plat::kBlendAdd, 128, 0, 255, 200);
        std::vector<plat::DrawLogEntry> band;
        // The limit of 192 on the bottom edge leaves out full-width boxes lower on the screen.
        for (const auto& e : Ops("DrawBox"))
            if (e.ints[0] == 0 && e.ints[2] == plat::kScreenWidth && e.ints[3] <= 192) band.push_back(e);
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(Head(band[0], 4), std::vector<int>({0, c.bandTop, plat::kScreenWidth, c.bandBottom}));
        ExpectBlend(band[0], plat::kBlendAlpha, 170, 255, 255, 255);
    }
}

TEST_F(StatusItemsTest, DetailOpeningFadesTheBlurAndGrowsThePanelRowsInTurn) {
    struct Case {
        const char* name;
        int state, f;
        // The blur rises by 13 per frame up to 255 and the tint by 20 per frame up to 220, so
        // frame 8 has 104 and 160, and frame 20 has both at their limits.
        int blur, tintUp, barLeft;
        int widths[4];
    };
    // Each row takes 10 frames to reach 1440 and starts d frames late. With delays of 4, 6, 8 and
    // 10, the first two rows are growing on frame 8 while the last two are still at 0, and the
    // last row is complete exactly on frame 20.
    auto grow = [](int f, int d) { return CGameSystem::Tween(1440, 10, TWEEN_EASE_OUT, 4, f - d); };
    // The bar's right edge stays at 1912 and its left edge travels 1904 pixels in 20 frames,
    // ending at x 8.
    auto bar = [](int f) { return 1912 - CGameSystem::Tween(1904, 20, TWEEN_EASE_OUT, 3, f); };
    const Case cases[] = {
        {"OpeningFirst", 10, 1, 13, 20, bar(1), {0, 0, 0, 0}},
        {"OpeningRowsInTurn", 10, 8, 104, 160, bar(8), {grow(8, 4), grow(8, 6), grow(8, 8), grow(8, 10)}},
        {"OpeningLast", 10, 20, 255, 220, 8, {1440, 1440, 1440, 1440}},
        {"Detail", 11, 3, 255, 220, 8, {1440, 1440, 1440, 1440}},
    };
    // Every shadow is a strip 10 pixels high that begins where its panel ends: panel 344 to 544,
    // shadow 544 to 554.
    const int shadows[4][2] = {{544, 554}, {756, 766}, {968, 978}, {1034, 1044}};
    const int panels[4][2] = {{344, 544}, {556, 756}, {768, 968}, {980, 1034}};
    const int theme = static_cast<int>(plat::GetColour(0, 255, 200));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty slot: the detail is in the menu's theme colour.
        menu->screen = MENU_STATUS;
        menu->statusState = c.state;
        menu->slotCursor = 11;
        sys->frameCounter = c.f;
        plat::ClearDrawLog();
        menu->DrawStatus();
        ExpectBlend(At(Ops("DrawGraph", sys->workScreens[SCREEN_CAPTURE2_BLUR]), 0), plat::kBlendAlpha, c.blur, 255,
                    255, 255);
        std::vector<plat::DrawLogEntry> up;
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_W_UP)))
            if (Head(e, 4) == std::vector<int>({0, 0, 1920, 1080})) up.push_back(e);
        ExpectBlend(At(up, 0), plat::kBlendAdd, c.tintUp, 0, 255, 200);
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            std::vector<plat::DrawLogEntry> shadow, panel;
            for (const auto& e : Ops("DrawExtendGraph", Image(IMG_BAND_SHADOW_GRADATION)))
                if (e.ints[0] == 0 && e.ints[1] == shadows[row][0] && e.ints[3] == shadows[row][1]) shadow.push_back(e);
            for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_RIGHT)))
                if (e.ints[0] == 0 && e.ints[1] == panels[row][0] && e.ints[3] == panels[row][1]) panel.push_back(e);
            // Panel and shadow start at x 0 and must share one width on every frame, or the shadow
            // would stick out from under its panel.
            EXPECT_EQ(At(shadow, 0).ints[2], c.widths[row]);
            ExpectBlend(At(shadow, 0), plat::kBlendAlpha, 180, 255, 255, 255);
            EXPECT_EQ(At(panel, 0).ints[2], c.widths[row]);
            // The panels are multiplied with half the theme colour, rounded down: (0, 255, 200)
            // becomes (0, 127, 100).
            ExpectBlend(At(panel, 0), plat::kBlendMul, 128, 0, 127, 100);
        }
        bool screenBar = false;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 5) == std::vector<int>({c.barLeft, 1048, 1912, 1072, theme})) screenBar = true;
        EXPECT_TRUE(screenBar);
    }
}

// The settled detail of a character: where its texts, header boxes and rings stand, in both layouts. Glow texts
// of the plain fonts are logged where the edged fonts of their size put their glyph bodies.
TEST_F(StatusItemsTest, DetailOfACharacterPlacesItsTextsHeaderAndRings) {
    CCharacter& c = *party->Character(1);
    c.color[0] = 11;
    c.color[1] = 22;
    c.color[2] = 33;
    // This is the number expected as the text 7 in the Japanese table, so the two have to change
    // together.
    c.bond = 7;
    sys->systemImages[IMG_RECT_ORNAMENT3] = MakeImage(16, 16);
    const int colour = static_cast<int>(plat::GetColour(11, 22, 33));
    // Gives the shift between a text's nominal position and its logged one. Any font other than
    // the first three falls through to index 5, which suits FONT_AA_88 here; a row in a further
    // font needs its own branch.
    auto offset = [&](int font) {
        return font == FONT_AA_26   ? sys->fontEdgeSizes[2]
               : font == FONT_AA_36 ? sys->fontEdgeSizes[3]
               : font == FONT_AA_54 ? sys->fontEdgeSizes[4]
                                    : sys->fontEdgeSizes[5];
    };
    struct Text {
        const char* text;
        int font;
        // When set, x is the right edge, and the left one is found by subtracting the measured
        // width of the text.
        bool rightAligned;
        int x, y;
    };
    struct Case {
        const char* name;
        int language;
        // The English titles sit 13 pixels lower than the Japanese ones (406 becomes 419) and
        // further left, and the subtitles M24, M26 and M28 are not drawn.
        std::vector<Text> texts;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"Japanese",
         LANG_JAPANESE,
         {{"M21", FONT_AA_36, false, 80, 144},
          {"M23", FONT_AA_54, false, 28, 406},
          {"M25", FONT_AA_54, false, 28, 616},
          {"M27", FONT_AA_54, false, 28, 828},
          {"P49", FONT_AA_36, true, 1908, 362},
          {"7", FONT_AA_36, true, 1914, 408},
          {"M42", FONT_AA_88, true, 1912, 964}},
         {}},
        {"English",
         LANG_ENGLISH,
         {{"M23", FONT_AA_54, false, 6, 419}, {"M25", FONT_AA_54, false, 6, 629}, {"M27", FONT_AA_54, false, 20, 841}},
         {"M24", "M26", "M28"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        sys->language = k.language;
        menu->screen = MENU_STATUS;
        menu->statusState = 11;
        menu->slotCursor = 0;
        menu->statusFrame = 30;
        sys->frameCounter = 5;
        plat::ClearDrawLog();
        menu->DrawStatus();
        for (const Text& t : k.texts) {
            SCOPED_TRACE(t.text);
            const std::u16string text = U(t.text);
            const int left = t.rightAligned ? t.x - Width(text, t.font) : t.x;
            const auto e = FindText(text);
            EXPECT_EQ(Head(e, 2), std::vector<int>({left + offset(t.font), t.y + offset(t.font)}));
        }
        for (const char* text : k.absent)
            EXPECT_FALSE(Drawn(U(text))) << text;
    }

    // The Japanese subtitles stand 54 pixels under their titles, centred on them.
    sys->language = LANG_JAPANESE;
    plat::ClearDrawLog();
    menu->DrawStatus();
    const int titleYs[] = {406, 616, 828};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::u16string title = U("M" + std::to_string(23 + 2 * i)),
                             subtitle = U("M" + std::to_string(24 + 2 * i));
        // The two halves are divided separately as integers. Folding them into one division could
        // move the result by a pixel when a width is odd.
        const int x = 28 + Width(title, FONT_AA_54) / 2 - Width(subtitle, FONT_AA_26) / 2;
        EXPECT_EQ(Head(FindText(subtitle), 2),
                  std::vector<int>({x + offset(FONT_AA_26), titleYs[i] + 54 + offset(FONT_AA_26)}));
    }

    // The header: the underline from x 80, the name block's bar from (8, 90) and the first square of the grid.
    bool underline = false, nameBar = false, square = false;
    // For the underline and the name bar the right edge h[2] is deliberately not compared; the
    // square is matched on all four coordinates.
    for (const auto& e : Ops("DrawBox")) {
        const std::vector<int> h = Head(e, 5);
        if (h[0] == 80 && h[1] == 124 && h[3] == 128 && h[4] == colour) underline = true;
        if (h[0] == 8 && h[1] == 90 && h[3] == 120 && h[4] == colour) nameBar = true;
        if (h == std::vector<int>({8, 124, 28, 144, colour})) square = true;
    }
    EXPECT_TRUE(underline);
    EXPECT_TRUE(nameBar);
    EXPECT_TRUE(square);

    // The two rings turn about (1320, 650) at scales 3 and 4.
    const auto rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT3));
    // The order of the draws matters to this check: the ring at scale 3 comes before the one at
    // scale 4.
    ASSERT_EQ(rings.size(), 2u);
    const double scales[] = {3.0, 4.0};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Head(rings[i], 2), std::vector<int>({1320, 650}));
        EXPECT_DOUBLE_EQ(rings[i].reals[0], scales[i]);
        ExpectBlend(rings[i], plat::kBlendAdd, 50, 11, 22, 33);
    }
}

} // namespace status_items_test
