// The options page's input: the settings rows' steps, wraps and holds; the key grid's lock, capture with swapping,
// joypad capture and reset question; which moments write the options, key and autosave files; the return to the
// title with its autosave rules and the title's restart.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/TestSupport.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "title/CTitle.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <vector>

namespace menu_options_test {

using namespace partypanel;
namespace fs = std::filesystem;

// Step reports a system sound only if it is listed here, and SetUp loads a handle for each of
// these ids, so a new sound the page should play must be added to this array to be seen.
constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR};
constexpr int kSilent = -1;
constexpr const char* kOptionsFile = "SaveData/opt.vqx";
constexpr const char* kKeyFile = "SaveData/key.vqx";
constexpr const char* kAutosaveHeader = "SaveData/Save06/SHD01.vqx";

// Fixture that places the game on the options page, opened from the dungeon, and drives it frame
// by frame with scripted input. State carries over from one Step to the next inside a test, so the
// helpers depend on the frames already run: a capture, for instance, can start only after the
// grid's lock has run out.
class MenuOptionsTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        plat::SetNoRaster(true);
        sys->CreateSaveFolders();
        menu = world.menu.get();
        title = world.title.get();
        // All event flags start at 0, so a test has to set only the ones that its own rule depends
        // on.
        std::fill(std::begin(world.eventManager->flags), std::end(world.eventManager->flags), 0);
        testsupport::WriteBytes("options_se.wav", audiotest::MakeDcWav(48000, 1000));
        // All four ids load the same file, but each gets a handle of its own, which lets the
        // sounds be told apart although they have the same content.
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("options_se.wav", 1);
        // Several tests expect exact codes from the default table, such as 17 on button 0 and 45
        // on button 5, so each test begins from a fresh copy of it.
        std::copy(std::begin(CGameSystem::kDefaultKeyBindings), std::end(CGameSystem::kDefaultKeyBindings),
                  sys->keyBindings);
        // Scene, origin and screen together make Update run the options page. Tests of the title
        // and of the return to it overwrite them.
        sys->scene = SCENE_MENU;
        menu->origin = MENU_FROM_DUNGEON;
        menu->screen = MENU_OPTIONS;
        plat::SetScriptedInput(true);
        HoldKeys({});
    }
    void TearDown() override {
        // Input is released while the scripted source is still on, and the sounds are deleted
        // before the base teardown because their handles are read through sys.
        HoldKeys({});
        plat::SetScriptedInput(false);
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        PartyPanelTest::TearDown();
    }

    // The raw keyboard and joypad state the capture reads.
    static void HoldKeys(std::initializer_list<int> codes, uint32_t pad = 0) {
        // The whole keyboard is rebuilt on each call and handed over with the pad mask, so nothing
        // accumulates: HoldKeys({}) releases every key and every pad button. Codes index this
        // array and must lie in 0 to 255.
        uint8_t keys[256] = {};
        for (int code : codes)
            keys[code] = 1;
        plat::SetScriptedKeys(keys, pad);
    }

    // One frame of the page as the menu runs it; the system sound that played, or kSilent.
    int Step(int button = 0) {
        // The button passed here is a menu button for this one frame. It is separate from the raw
        // state set by HoldKeys, which stays in force until the next HoldKeys call.
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { menu->Update(); }, kSilent);
    }

    // Opens the grid and waits out its input lock.
    void OpenGrid() {
        // Row 6 of the settings list is the one that opens the key grid.
        menu->optionCursors[0] = 6;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(menu->optionsState, OPTIONS_KEYS);
        // The grid ignores input for its first 11 frames. Without these idle frames the OK sent by
        // StartCapture would be swallowed and no capture would begin.
        for (int i = 0; i < 11; ++i)
            Step();
    }

    // Starts a capture on `cell` and runs its 15 frames of grace with `keys` and `pad` held, which must not be
    // taken; the next frame reads them.
    void StartCapture(int cell, std::initializer_list<int> keys = {}, uint32_t pad = 0) {
        // A cell is 10 times the column plus the row: 0 to 7 are the keyboard keys of the eight
        // buttons, 10 to 17 their joypad buttons, and 8 and 18 both lie on the reset row. Cell 17
        // is therefore button 7 in the joypad column. This helper is meant for the binding cells,
        // not for the reset row.
        menu->optionCursors[1] = cell;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        const int state = cell < 10 ? OPTIONS_KEY_CAPTURE : OPTIONS_PAD_CAPTURE;
        ASSERT_EQ(menu->optionsState, state);
        // The input goes down only after OK has opened the capture, and then stays down. Silence
        // and an unchanged state over the 15 frames show that held input is not read early.
        HoldKeys(keys, pad);
        for (int i = 0; i < 15; ++i) {
            ASSERT_EQ(Step(), kSilent) << i;
            ASSERT_EQ(menu->optionsState, state);
        }
    }

    // Returns a copy as plain pairs, so that a whole set of bindings can be compared with one
    // EXPECT_EQ and a snapshot is not altered by later captures.
    std::vector<std::pair<int, int>> Bindings() const {
        std::vector<std::pair<int, int>> out;
        for (const KeyBinding& b : sys->keyBindings)
            out.push_back({b.scanCode, b.padMask});
        return out;
    }

    // Both pointers are borrowed from world, which owns the objects; they are fetched again for
    // each test in SetUp and must not be deleted here.
    CMenu* menu = nullptr;
    CTitle* title = nullptr;
};

// Runs one press per row from a table, then checks repeated steps and the row cursor, which moves
// over 14 rows numbered 0 to 13.
TEST_F(MenuOptionsTest, SettingsRowsStepWrapAndHold) {
    struct Case {
        const char* name;
        int row;
        // A pointer to member lets one loop set and check a different setting in each case; it
        // works because all of these settings are plain ints.
        int CGameSystem::*field;
        int before, button, after, sound;
    };
    // The window size has six values, so Left from 0 gives 5. Volumes move by 5 and are held
    // within 0 to 255: 253 + 5 = 258 becomes 255, and 3 - 5 = -2 becomes 0. A press at the limit
    // still plays the decision sound. For the silent rows the music volume is only a witness that
    // nothing changed.
    const Case cases[] = {
        {"window size wraps down", 0, &CGameSystem::windowSizeIndex, 0, BUTTON_LEFT, 5, SE_DECISION},
        {"window size wraps up", 0, &CGameSystem::windowSizeIndex, 5, BUTTON_RIGHT, 0, SE_DECISION},
        {"music held at 255", 1, &CGameSystem::bgmVolume, 255, BUTTON_RIGHT, 255, SE_DECISION},
        {"music held at 0", 1, &CGameSystem::bgmVolume, 3, BUTTON_LEFT, 0, SE_DECISION},
        {"sound 253 stops at 255", 2, &CGameSystem::seVolume, 253, BUTTON_RIGHT, 255, SE_DECISION},
        {"sound steps by 5", 2, &CGameSystem::seVolume, 100, BUTTON_LEFT, 95, SE_DECISION},
        {"control mode wraps", 3, &CGameSystem::dungeonControlMode, 2, BUTTON_RIGHT, 0, SE_DECISION},
        {"speed-up toggles", 4, &CGameSystem::battleSpeedUp, 1, BUTTON_RIGHT, 0, SE_DECISION},
        {"language toggles", 5, &CGameSystem::language, LANG_JAPANESE, BUTTON_LEFT, LANG_ENGLISH, SE_DECISION},
        {"background toggles", 7, &CGameSystem::runInBackground, 0, BUTTON_LEFT, 1, SE_DECISION},
        {"enemy details toggle", 8, &CGameSystem::hideEnemyDetails, 0, BUTTON_RIGHT, 1, SE_DECISION},
        {"hit stop toggles", 9, &CGameSystem::skipHitStop, 1, BUTTON_LEFT, 0, SE_DECISION},
        {"window mode toggles", 10, &CGameSystem::windowMode, 0, BUTTON_RIGHT, 1, SE_DECISION},
        {"v-sync toggles", 11, &CGameSystem::waitVSync, 0, BUTTON_RIGHT, 1, SE_DECISION},
        {"auto-advance toggles", 12, &CGameSystem::autoAdvanceBattle, 1, BUTTON_RIGHT, 0, SE_DECISION},
        // The key grid's and the title's rows change nothing, silently; nor does OK on a settings row.
        {"key row ignores Left", 6, &CGameSystem::bgmVolume, 100, BUTTON_LEFT, 100, kSilent},
        {"title row ignores Right", 13, &CGameSystem::bgmVolume, 100, BUTTON_RIGHT, 100, kSilent},
        {"OK on a settings row", 1, &CGameSystem::bgmVolume, 100, BUTTON_OK, 100, kSilent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // State, row and value are set again for each case, so a failing case does not upset the
        // ones after it.
        menu->optionsState = OPTIONS_LIST;
        menu->optionCursors[0] = c.row;
        sys->*c.field = c.before;
        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(sys->*c.field, c.after);
        EXPECT_EQ(menu->optionCursors[0], c.row);
        EXPECT_EQ(menu->optionsState, OPTIONS_LIST);
    }
    // The window mode case above left this at 1.
    sys->windowMode = 0;

    // Each press is worth exactly one step however often it is repeated: 10 presses of 5 take 100
    // to 150.
    menu->optionCursors[0] = 1;
    sys->bgmVolume = 100;
    for (int i = 0; i < 10; ++i)
        Step(BUTTON_RIGHT);
    EXPECT_EQ(sys->bgmVolume, 150);

    // The row cursor wraps both ways and restarts its cursor counter.
    menu->optionCursors[0] = 0;
    // A value other than 0 is needed here, or the restart of the counter could not be seen.
    menu->cursorFrames[0] = 40;
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(menu->optionCursors[0], 13);
    EXPECT_EQ(menu->cursorFrames[0], 0);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(menu->optionCursors[0], 0);
}

// Cancel is the button used during the lock because it would leave the grid if it were accepted;
// the state check after the loop would then fail.
TEST_F(MenuOptionsTest, GridLocksInputAndMovesOverNineRowsAndTwoColumns) {
    menu->optionCursors[0] = 6;
    ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Step(BUTTON_CANCEL), kSilent) << "locked frame " << i + 1;
    ASSERT_EQ(menu->optionsState, OPTIONS_KEYS);

    struct Move {
        int button, cellAfter;
    };
    // Up from row 0 reaches the reset row; Left and Right keep the row.
    const Move moves[] = {{BUTTON_UP, 8},  {BUTTON_DOWN, 0}, {BUTTON_RIGHT, 10}, {BUTTON_DOWN, 11}, {BUTTON_UP, 10},
                          {BUTTON_UP, 18}, {BUTTON_LEFT, 8}, {BUTTON_RIGHT, 18}, {BUTTON_DOWN, 10}, {BUTTON_LEFT, 0}};
    // The cursor starts at cell 0. Up and Down wrap within the nine rows of a column, and Left and
    // Right add or subtract 10. Up from cell 10 therefore gives 18, not 9, and Left from there
    // gives 8.
    for (const Move& m : moves) {
        EXPECT_EQ(Step(m.button), SE_SELECT);
        EXPECT_EQ(menu->optionCursors[1], m.cellAfter);
        EXPECT_EQ(menu->cursorFrames[1], 0);
    }
}

// Follows one set of bindings through a swap, a wait, a capture of the button's own key and a
// cancel. The steps build on each other: key 57, bound to button 1 in the second part, is the one
// captured again in the third.
TEST_F(MenuOptionsTest, KeyCaptureSwapsWaitsAndCancels) {
    OpenGrid();
    // Kept for the last check, which shows that the bindings tested for duplicates are no longer
    // the defaults.
    const auto defaults = Bindings();

    // Up takes X from Cancel, which gets W; the key is read on the capture's 16th frame, not before.
    StartCapture(0, {45});
    EXPECT_EQ(Step(), SE_DECISION);
    EXPECT_EQ(menu->optionsState, OPTIONS_KEYS);
    // The swap works on the previous holder: button 5 had 45 and receives 17, the code that button
    // 0 gave up, so no button is left without a key.
    EXPECT_EQ(sys->keyBindings[0].scanCode, 45);
    EXPECT_EQ(sys->keyBindings[5].scanCode, 17);
    // A finished capture restarts the grid's lock, so 11 idle frames must pass before the next OK
    // counts. The same wait follows the other captures below.
    HoldKeys({});

    // Keys outside the list (Return, F12, an arrow) never bind: the capture waits; the first listed key held wins.
    for (int i = 0; i < 11; ++i)
        Step();
    StartCapture(1);
    HoldKeys({28, 88, 200});
    // A capture has no sound and no change of state while only unlisted keys are down; it simply
    // tries again on the next frame.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Step(), kSilent);
    EXPECT_EQ(menu->optionsState, OPTIONS_KEY_CAPTURE);
    HoldKeys({28, 30, 57}); // A and Space: Space comes first in the list
    EXPECT_EQ(Step(), SE_DECISION);
    EXPECT_EQ(sys->keyBindings[1].scanCode, 57);

    // Capturing the row's own key confirms and changes nothing.
    for (int i = 0; i < 11; ++i)
        Step();
    // Taken after the second capture, so it holds 57 on button 1. It also serves as the reference
    // for the cancelled capture further down.
    auto before = Bindings();
    StartCapture(1);
    HoldKeys({57});
    EXPECT_EQ(Step(), SE_DECISION);
    EXPECT_EQ(Bindings(), before);
    HoldKeys({});

    // Escape cancels; the same press must not leave the grid during its 11 locked frames.
    for (int i = 0; i < 11; ++i)
        Step();
    StartCapture(2);
    // Escape is held together with 44. It takes priority: the cancel sound plays and the bindings
    // stay equal to the snapshot, so 44 was not taken.
    HoldKeys({1, 44});
    EXPECT_EQ(Step(), SE_CANCEL);
    EXPECT_EQ(menu->optionsState, OPTIONS_KEYS);
    EXPECT_EQ(Bindings(), before);
    HoldKeys({});
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Step(BUTTON_CANCEL), kSilent) << i;
    EXPECT_EQ(menu->optionsState, OPTIONS_KEYS);
    // The twelfth press is the first one after the lock, and the same button now leaves the grid.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->optionsState, OPTIONS_LIST);

    // No two buttons ever share a key.
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j)
            EXPECT_NE(sys->keyBindings[i].scanCode, sys->keyBindings[j].scanCode);
    EXPECT_NE(Bindings(), defaults);
}

// When several keys are down, the order of the capture list decides, not the scan code. The cases
// rule out both simple numeric rules: 74 beats the higher 181, yet 181 beats the lower 59.
TEST_F(MenuOptionsTest, CaptureTakesTheHeldKeyThatComesFirstInTheList) {
    OpenGrid();
    struct Case {
        std::vector<int> held;
        int taken;
    };
    const Case cases[] = {
        {{181, 74}, 74},  // keypad minus before keypad divide
        {{181, 83}, 83},  // keypad decimal point before keypad divide
        {{59, 181}, 181}, // keypad divide before F1
        {{74, 78}, 78},   // keypad plus before keypad minus
        {{36, 23}, 23},   // I before J
        {{37, 36}, 36},   // J before K
        {{23, 35}, 35},   // H before I
        {{10, 14}, 14},   // first and last of the list
        {{30, 57}, 57},   // Space before A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        // Every case captures on button 7, so its binding is replaced again and again; a key held
        // by another button is swapped, which does not affect the next case's expected result.
        StartCapture(7);
        // HoldKeys accepts only an initializer list, and the codes here are in a vector, so the
        // key array is filled by hand.
        uint8_t keys[256] = {};
        for (int code : c.held)
            keys[code] = 1;
        plat::SetScriptedKeys(keys, 0);
        EXPECT_EQ(Step(), SE_DECISION);
        EXPECT_EQ(sys->keyBindings[7].scanCode, c.taken);
        HoldKeys({});
        for (int i = 0; i < 11; ++i)
            Step();
    }
}

// Joypad captures read the mask from its lowest bit upward and swap only the joypad half of a
// binding.
TEST_F(MenuOptionsTest, PadCaptureTakesTheLowestButtonAndSwaps) {
    OpenGrid();
    StartCapture(10);
    HoldKeys({}, 0);
    EXPECT_EQ(Step(), kSilent); // no button held: waits
    EXPECT_EQ(menu->optionsState, OPTIONS_PAD_CAPTURE);
    HoldKeys({}, 0x30); // OK's and Cancel's buttons: the lowest, OK's, is taken
    EXPECT_EQ(Step(), SE_DECISION);
    // Mask 0x30 holds the bits 16 and 32. Bit 16 is taken from button 4, which gets button 0's
    // former 8 in return, while button 0's keyboard code stays at 17.
    EXPECT_EQ(sys->keyBindings[0].padMask, 16);
    EXPECT_EQ(sys->keyBindings[4].padMask, 8);
    EXPECT_EQ(sys->keyBindings[0].scanCode, 17);
    HoldKeys({});

    for (int i = 0; i < 11; ++i)
        Step();
    StartCapture(17);
    // Bit 31 is the highest bit of the mask. Stored in the signed padMask it becomes INT_MIN, so
    // code that tests for a bound button with "greater than 0" would miss it.
    HoldKeys({}, 0x80000000u);
    EXPECT_EQ(Step(), SE_DECISION);
    EXPECT_EQ(sys->keyBindings[7].padMask, INT_MIN);
}

// Answer 1 keeps the bindings and answer 0 resets them. The question must open on 1, so that
// pressing OK twice by mistake loses nothing.
TEST_F(MenuOptionsTest, ResetQuestionStartsOnKeep) {
    OpenGrid();
    // Makes the bindings differ from the defaults, so that keeping them and resetting them give
    // different results.
    sys->keyBindings[0] = {57, 1 << 20};
    const auto custom = Bindings();

    // Both columns of row 8 ask; OK at once keeps the bindings and restarts the grid's lock.
    for (int cell : {8, 18}) {
        menu->optionCursors[1] = cell;
        // Set to the reset answer beforehand; finding 1 after the question opens proves that
        // opening it moves the cursor.
        sys->choiceCursor = 0;
        EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
        EXPECT_EQ(menu->optionsState, OPTIONS_RESET_ASK);
        EXPECT_EQ(sys->choiceCursor, 1);
        EXPECT_EQ(Step(BUTTON_OK), SE_CANCEL);
        EXPECT_EQ(menu->optionsState, OPTIONS_KEYS);
        EXPECT_EQ(Bindings(), custom);
        // panelFrames[1] is the grid's age. At 0 the lock begins again, hence the 11 idle frames
        // before the next pass.
        EXPECT_EQ(menu->panelFrames[1], 0);
        for (int i = 0; i < 11; ++i)
            Step();
    }

    // The cursor is still on cell 18 from the last pass of the loop, so this OK asks the question
    // again.
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(sys->choiceCursor, 0);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(menu->optionsState, OPTIONS_RESET_DONE);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(sys->keyBindings[i].scanCode, CGameSystem::kDefaultKeyBindings[i].scanCode);
        EXPECT_EQ(sys->keyBindings[i].padMask, CGameSystem::kDefaultKeyBindings[i].padMask);
    }
    // The notice leaves without restarting the lock: Cancel right after it leaves the grid.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_DECISION);
    // The notice takes Cancel as a confirmation and returns to the grid, not to the list.
    EXPECT_EQ(menu->optionsState, OPTIONS_KEYS);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->optionsState, OPTIONS_LIST);
}

// Changes a setting and the bindings and checks after each stage which files exist. Leaving the
// grid writes the key file, and leaving the list writes the options file.
TEST_F(MenuOptionsTest, FilesAreWrittenOnlyWhenLeaving) {
    struct Files {
        bool options, keys;
    };
    auto files = [] { return Files{fs::exists(kOptionsFile), fs::exists(kKeyFile)}; };
    // Only the existence of the files is compared, which is enough because both are removed first;
    // the contents are checked by the loads further down.
    auto expect = [&](const char* step, bool options, bool keys) {
        SCOPED_TRACE(step);
        const Files f = files();
        EXPECT_EQ(f.options, options);
        EXPECT_EQ(f.keys, keys);
    };
    fs::remove(kOptionsFile);
    fs::remove(kKeyFile);

    menu->optionCursors[0] = 1;
    Step(BUTTON_RIGHT);
    expect("a setting changed", false, false);
    OpenGrid();
    StartCapture(0);
    HoldKeys({45});
    Step();
    HoldKeys({});
    for (int i = 0; i < 11; ++i)
        Step();
    // The four presses on the reset row open the question, move to the reset answer, confirm it
    // and close the notice. The notice does not restart the lock, so the Cancel below acts at
    // once.
    menu->optionCursors[1] = 8;
    Step(BUTTON_OK);
    Step(BUTTON_UP);
    Step(BUTTON_OK);
    Step(BUTTON_OK);
    ASSERT_EQ(menu->optionsState, OPTIONS_KEYS);
    expect("a capture and a reset", false, false);
    sys->keyBindings[2] = {57, 1 << 9};
    Step(BUTTON_CANCEL);
    expect("the grid left", false, true);
    sys->LoadKeyConfig();
    EXPECT_EQ(sys->keyBindings[2].scanCode, 57);
    EXPECT_EQ(sys->keyBindings[2].padMask, 1 << 9);

    sys->bgmVolume = 205;
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    expect("the list left", true, true);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(menu->optionCursors[0], 0);
    // Overwritten before loading, so that the 205 checked below can come only from the file.
    sys->bgmVolume = 0;
    sys->LoadOptions();
    EXPECT_EQ(sys->bgmVolume, 205);
}

// Goes through the whole return to the title for each starting point, from the press on the last
// row to the state in which the title begins.
TEST_F(MenuOptionsTest, ReturnToTitleAutosavesFromTownOnly) {
    struct Case {
        const char* name;
        int scene, origin;
        int flag1029, flag2112, flag3016;
        // Expected: allowed, the autosave written, the party sprite reloaded.
        bool allowed, autosave, spriteReloaded;
    };
    // A town visit is autosaved when flag 1029 is 2, unless flag 2112 is 2 while flag 3016 is 1;
    // with 3016 at 2 saving is allowed again. Where a town is refused, the party sprite is
    // reloaded instead. From the dungeon neither happens, and in battle or on the title the row
    // itself is refused.
    const Case cases[] = {
        {"town", SCENE_MENU, MENU_FROM_TOWN, 2, 0, 0, true, true, false},
        {"town, swapped sprite restored", SCENE_MENU, MENU_FROM_TOWN, 2, 2, 2, true, true, false},
        {"dungeon", SCENE_MENU, MENU_FROM_DUNGEON, 2, 0, 0, true, false, false},
        {"town before the first event", SCENE_MENU, MENU_FROM_TOWN, 1, 0, 0, true, false, true},
        {"town with the sprite swapped", SCENE_MENU, MENU_FROM_TOWN, 2, 2, 1, true, false, true},
        {"battle", SCENE_BATTLE_MENU, MENU_FROM_BATTLE, 2, 0, 0, false, false, false},
        {"title", SCENE_TITLE, MENU_FROM_TOWN, 2, 0, 0, false, false, false},
    };
    // A filler value for the sprite handles: if the first one no longer holds it after the press,
    // the sprite was reloaded.
    constexpr int kSentinel = 987654;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(kOptionsFile);
        // The previous case may have saved, so the folder is emptied; it is then created again, so
        // that the save has a place to go.
        fs::remove_all("SaveData/Save06");
        fs::create_directories("SaveData/Save06");
        auto& flags = world.eventManager->flags;
        flags[1029] = c.flag1029;
        flags[2112] = c.flag2112;
        flags[3016] = c.flag3016;
        std::fill(std::begin(world.dungeon->partySprite), std::end(world.dungeon->partySprite), kSentinel);
        sys->scene = c.scene;
        menu->origin = c.origin;
        menu->screen = MENU_OPTIONS;
        menu->optionsState = OPTIONS_LIST;
        menu->optionCursors[0] = 13;
        // This cursor and the hub and title values below are set away from what the return leaves
        // behind, so each reset can be seen.
        menu->barCursor = 7;
        town->hubState = 5;
        town->hubCursor = 3;
        title->state = TITLE_MENU;
        title->menuCursor = 4;

        // The autosave and the options file are written in the frame of the press, before the fade
        // begins. A refused press writes neither.
        EXPECT_EQ(Step(BUTTON_OK), c.allowed ? SE_DECISION : SE_ERROR);
        EXPECT_EQ(fs::exists(kAutosaveHeader), c.autosave);
        EXPECT_EQ(fs::exists(kOptionsFile), c.allowed);
        EXPECT_EQ(world.dungeon->partySprite[0] != kSentinel, c.spriteReloaded);
        // A refused return must leave the page and the town as they were, and there is no fade to
        // run.
        if (!c.allowed) {
            EXPECT_EQ(menu->optionsState, OPTIONS_LIST);
            EXPECT_EQ(town->hubState, 5);
            continue;
        }
        EXPECT_EQ(menu->optionsState, OPTIONS_TO_TITLE);
        EXPECT_EQ(town->hubState, 0);

        // The music fades for 59 frames; the 60th starts the title.
        sys->bgmPercent = 30;
        for (int i = 0; i < 59; ++i)
            Step();
        EXPECT_EQ(sys->bgmPercent, 0);
        // The scene must not change during the fade, even though the music is already silent.
        EXPECT_EQ(sys->scene, c.scene);
        Step();
        EXPECT_EQ(sys->scene, SCENE_TITLE);
        // The volume factor is back at 100, so the title does not inherit the faded level.
        EXPECT_EQ(sys->bgmPercent, 100);
        EXPECT_EQ(menu->optionsState, OPTIONS_LIST);
        EXPECT_EQ(menu->screen, MENU_BAR);
        EXPECT_EQ(menu->optionCursors[0], 0);
        EXPECT_EQ(menu->barCursor, 0);
        EXPECT_EQ(town->hubCursor, 0);
        EXPECT_EQ(title->state, TITLE_INTRO);
        EXPECT_EQ(title->menuCursor, 2);
        EXPECT_EQ(title->selectedSlot, 1);
    }
    // Removes the filler value, so that it is not left in the sprite handles at teardown.
    std::fill(std::begin(world.dungeon->partySprite), std::end(world.dungeon->partySprite), 0);
}

// On the title the page is left by going back to the title's menu, with its cursor where it was;
// the in-game menu's screen is not touched. The options file is written here too.
TEST_F(MenuOptionsTest, CancelOnTheTitleReturnsToItsMenu) {
    sys->scene = SCENE_TITLE;
    title->state = TITLE_OPTIONS;
    title->menuCursor = 3;
    menu->screen = MENU_BAR;
    menu->optionCursors[0] = 5;
    // UpdateOptions is called directly, because the menu's screen is MENU_BAR here and Update is
    // the path for a page open in the menu.
    EXPECT_EQ(testsupport::StepWithButton(
                  *sys, BUTTON_CANCEL, kSounds, [&] { menu->UpdateOptions(); }, kSilent),
              SE_CANCEL);
    EXPECT_EQ(title->state, TITLE_MENU);
    EXPECT_EQ(title->menuCursor, 3);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(menu->optionCursors[0], 0);
    EXPECT_TRUE(fs::exists(kOptionsFile));
}

// Besides listed and unlisted keys, the cases pass 0, -1 and 256; codes outside the 256 keys must
// be refused rather than looked up.
TEST_F(MenuOptionsTest, CapturableKeys) {
    struct Case {
        int code;
        bool capturable;
    };
    const Case cases[] = {{14, true},   {87, true},   {10, true},  {125, true}, {181, true}, {1, false},  {28, false},
                          {156, false}, {200, false}, {68, false}, {88, false}, {0, false},  {-1, false}, {256, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CMenu::IsCapturableKey(c.code), c.capturable) << c.code;
    // The total pins the size of the list, so a key added or dropped by accident is noticed even
    // if no case names it.
    int count = 0;
    for (int code = 0; code < 256; ++code)
        count += CMenu::IsCapturableKey(code) ? 1 : 0;
    EXPECT_EQ(count, 87);
    // A default key outside the list could not be captured again once a player had replaced it.
    for (const KeyBinding& b : CGameSystem::kDefaultKeyBindings)
        EXPECT_TRUE(CMenu::IsCapturableKey(b.scanCode)) << b.scanCode;
}

TEST_F(MenuOptionsTest, PageDrawing) {
    for (int& image : menu->optionImages)
        image = MakeImage(40, 30);
    // Clears the log before drawing, so each check sees one page only. p1 is the grid's age, which
    // decides how far its rows have appeared.
    auto draw = [&](int state, int row, int cell, int p1) {
        plat::ClearDrawLog();
        menu->optionsState = state;
        menu->optionCursors[0] = row;
        menu->optionCursors[1] = cell;
        menu->panelFrames[1] = p1;
        menu->DrawOptions(10, 20, 30, 0);
    };

    // The control mode's picture only on its row.
    sys->dungeonControlMode = 2;
    draw(OPTIONS_LIST, 3, 0, 0);
    EXPECT_EQ(Ops("DrawRotaGraph", menu->optionImages[2]).size(), 1u);
    EXPECT_TRUE(Ops("DrawRotaGraph", menu->optionImages[0]).empty());
    EXPECT_FALSE(Drawn(u"M170"));
    draw(OPTIONS_LIST, 4, 0, 0);
    EXPECT_TRUE(Ops("DrawRotaGraph", menu->optionImages[2]).empty());

    // Rows appear one frame apart along the slant: at P1 = 1 only row 0's label shows.
    draw(OPTIONS_KEYS, 6, 4, 1);
    const auto row0 = FindText(u"M170");
    const auto row1 = FindText(u"M171");
    // Labels sit 28 right of and 4 below their row's corner. Row 0 starts at 824, 334; row 1 lies
    // 44 further along the 105 degree slant, about 11 left and 42 down, so its label lands at 841,
    // 380. It is drawn already, but with a blend of 0.
    EXPECT_EQ(Head(row0, 2), (std::vector<int>{852, 338}));
    EXPECT_EQ(Head(row1, 2), (std::vector<int>{841, 380}));
    EXPECT_EQ(row0.blendParam, 25);
    EXPECT_EQ(row1.blendParam, 0);
    EXPECT_TRUE(Drawn(u"M186"));
    // The fixed keys: arrows, Return and Escape beside the first six buttons only, Return on row 4.
    const auto returnKey = FindText(u"M" + U(std::to_string(CGameSystem::KeyNameLine(28))));
    // Row 4 starts at 779, 504, which is 176 along the slant, and the fixed key's text is 800
    // right of and 4 below that.
    EXPECT_EQ(Head(returnKey, 2), (std::vector<int>{779 + 800, 504 + 4}));
    int fixed = 0;
    for (int code : {200, 208, 205, 203, 28, 1})
        fixed += static_cast<int>(TextsEqual(u"M" + U(std::to_string(CGameSystem::KeyNameLine(code)))).size());
    EXPECT_EQ(fixed, 6);

    struct Prompt {
        int state;
        const char16_t* line;
    };
    for (const Prompt& p : {Prompt{OPTIONS_KEY_CAPTURE, u"M188"}, Prompt{OPTIONS_PAD_CAPTURE, u"M187"}}) {
        draw(p.state, 6, 0, 20);
        EXPECT_EQ(Head(FindText(p.line), 2), (std::vector<int>{200, 200}));
    }
    draw(OPTIONS_LIST, 6, 0, 20);
    EXPECT_FALSE(Drawn(u"M188"));
    EXPECT_FALSE(Drawn(u"M170"));

    // Every grid cell, the cursor's enlarged bands included, is a slanted band like any other: drawn with the box
    // image's transparency, and its one flag, the shake flag, off, so a shaking screen leaves the grid in place.
    struct Cells {
        int cell, bands;
    };
    // A shake other than 0 would move any band that follows it away from the exact positions
    // matched below.
    sys->shakeX = 7;
    sys->shakeY = -3;
    // 24 is three bands, label, key and joypad button, on each of eight rows; 6 are the fixed keys
    // and 1 is the reset row. The cursor adds one enlarged band on a button row, 32 in all, but an
    // outline and a coloured half on the reset row, 33 in all.
    for (const Cells& c :
         {Cells{3, 24 + 6 + 1 + 1}, Cells{13, 24 + 6 + 1 + 1}, Cells{8, 24 + 6 + 1 + 2}, Cells{18, 24 + 6 + 1 + 2}}) {
        draw(OPTIONS_KEYS, 6, c.cell, 20);
        int bands = 0;
        for (const auto& op : Ops("DrawModiGraph", Image(IMG_BOX_WHITE))) {
            int rowX = 824, rowY = 334;
            bool inGrid = false;
            for (int i = 0; i <= 8 && !inGrid; ++i) {
                int x = 824, y = 334;
                // Recomputes each row's corner as the page does. The offsets tried next are the
                // label, the two columns, the fixed key and the enlarged bands, which start 4 up
                // and left; white box bands elsewhere on the page are skipped.
                CGameSystem::MovePolar(x, y, 44 * i, 105);
                for (int dx : {0, 376, 584, 792, 372, 580})
                    for (int dy : {0, -4})
                        if (op.ints[0] == x + dx && op.ints[1] == y + dy) inGrid = true, rowX = x, rowY = y;
            }
            if (!inGrid) continue;
            ++bands;
            EXPECT_EQ(op.ints[8], 1) << c.cell << " band at " << op.ints[0] - rowX << "," << op.ints[1] - rowY;
        }
        EXPECT_EQ(bands, c.bands) << c.cell;
    }
    sys->shakeX = sys->shakeY = 0;
}

// How the page fades in and the grid appears row by row: the darkening with the page's age, the grid's own darkening
// and every row's cells with the grid's age, one frame apart; the reset row's red outline and the colour over the
// half of the cursor's column from the ninth frame; the wash to the title with its age.
TEST_F(MenuOptionsTest, PageAndGridFadeInRowByRow) {
    const int colour[3] = {10, 20, 30};
    // A fade of k per frame held between 0 and cap. A row that has not begun has a negative t and
    // gives 0; ramp(17, 12, 170) would be 204 and gives 170.
    auto ramp = [](int k, int t, int cap) { return std::clamp(k * t, 0, cap); };
    // The slanted bands whose top edge starts at (x, y), with their brightness.
    auto bandsAt = [&](int x, int y) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawModiGraph", Image(IMG_BOX_WHITE)))
            if (Head(e, 2) == std::vector<int>({x, y})) out.push_back(e);
        return out;
    };
    // Position alone is not enough: on the reset row the white band and the coloured half can
    // start at the same point, and the brightness separates them. A miss records a failure and
    // returns an empty entry, so the remaining checks still run.
    auto bandIn = [&](int x, int y, int r, int g, int b) {
        for (const auto& e : bandsAt(x, y))
            if (e.r == r && e.g == g && e.b == b) return e;
        ADD_FAILURE() << "no band at " << x << "," << y << " in " << r << "," << g << "," << b;
        return plat::DrawLogEntry{};
    };
    auto screenBoxes = [&](uint32_t c) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 4) == std::vector<int>({0, 0, plat::kScreenWidth, plat::kScreenHeight}) &&
                static_cast<uint32_t>(e.ints[4]) == c)
                out.push_back(e);
        return out;
    };
    const uint32_t black = plat::GetColour(0, 0, 0);
    struct Case {
        int state, p0, p1, cell;
    };
    // The ages sit at the edges of the ramps. 11 is the first at which the page's darkening
    // reaches its cap (132 held to 128), 8 and 9 are just before and at the reset row's start, 18
    // brings that row to its full 170, and 43 is the first to fill the wash (258 held to 255).
    const Case cases[] = {
        {OPTIONS_LIST, 1, 0, 0},      {OPTIONS_LIST, 11, 0, 0},      {OPTIONS_KEYS, 30, 0, 8},
        {OPTIONS_KEYS, 30, 1, 18},    {OPTIONS_KEYS, 30, 8, 8},      {OPTIONS_KEYS, 30, 9, 8},
        {OPTIONS_KEYS, 30, 9, 18},    {OPTIONS_KEYS, 30, 18, 3},     {OPTIONS_KEY_CAPTURE, 30, 40, 8},
        {OPTIONS_TO_TITLE, 30, 1, 0}, {OPTIONS_TO_TITLE, 30, 43, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " P0 " << c.p0 << " P1 " << c.p1 << " cell " << c.cell);
        plat::ClearDrawLog();
        menu->optionsState = c.state;
        menu->optionCursors[0] = 6;
        menu->optionCursors[1] = c.cell;
        menu->panelFrames[0] = c.p0;
        menu->panelFrames[1] = c.p1;
        menu->DrawOptions(colour[0], colour[1], colour[2], 0);

        // Relies on the order of the state values: the capture and reset states must lie between
        // OPTIONS_KEYS and OPTIONS_TO_TITLE.
        const bool grid = c.state >= OPTIONS_KEYS && c.state < OPTIONS_TO_TITLE;
        const auto dark = screenBoxes(black);
        ASSERT_EQ(dark.size(), grid ? 2u : 1u);
        // The log keeps the drawing order, so the page's darkening comes first and the grid's
        // second.
        ExpectBlend(dark[0], plat::kBlendAlpha, ramp(12, c.p0, 128), 255, 255, 255);
        if (grid) ExpectBlend(dark[1], plat::kBlendAlpha, ramp(17, c.p1, 170), 255, 255, 255);
        const auto wash = screenBoxes(plat::GetColour(255, 255, 255));
        ASSERT_EQ(wash.size(), c.state == OPTIONS_TO_TITLE ? 1u : 0u);
        if (!wash.empty()) EXPECT_EQ(wash[0].blendMode, plat::kBlendAdd);
        if (!wash.empty()) EXPECT_EQ(wash[0].blendParam, std::min(255, 6 * c.p1));
        if (!grid) continue;

        const int cursorRow = c.cell % 10, cursorColumn = c.cell / 10;
        for (int i = 0; i <= 8; ++i) {
            SCOPED_TRACE(i);
            int x = 824, y = 334;
            CGameSystem::MovePolar(x, y, 44 * i, 105);
            // Each row lags the one above by a frame. At a grid age of 9, row 0 has 17 * 9 = 153
            // and row 8 has 17 * 1 = 17.
            const int alpha = ramp(17, c.p1 - i, 170);
            if (i == 8) {
                EXPECT_EQ(bandIn(x + 376, y, 255, 255, 255).blendParam, alpha);
                const auto outline = bandsAt(x + 372, y - 4);
                ASSERT_EQ(outline.size(), cursorRow == 8 ? 1u : 0u);
                if (outline.empty()) continue;
                ExpectBlend(outline[0], plat::kBlendAlpha, ramp(200, c.p1 - 8, 200), 255, 0, 0);
                // The outline runs from 372 to 789 and so surrounds both halves, 376 to 576 and
                // 584 to 784, whichever column the cursor is in; only the coloured half moves with
                // the column.
                EXPECT_EQ(outline[0].ints[2] - outline[0].ints[0], 417);
                const auto half = bandIn(x + 376 + 208 * cursorColumn, y, colour[0], colour[1], colour[2]);
                EXPECT_EQ(half.blendParam, ramp(15, c.p1 - 8, 150));
                EXPECT_EQ(half.ints[2] - half.ints[0], 200);
                continue;
            }
            EXPECT_EQ(bandIn(x, y, colour[0], colour[1], colour[2]).blendParam, alpha);
            for (int column = 0; column < 2; ++column) {
                EXPECT_EQ(bandIn(x + 376 + 208 * column, y, 255, 255, 255).blendParam, alpha);
                // The enlarged band shares the row's fade, so the cursor does not show before its
                // row does, and no other cell may have one.
                const auto enlarged = bandsAt(x + 372 + 208 * column, y - 4);
                const bool onCursor = cursorRow == i && cursorColumn == column;
                ASSERT_EQ(enlarged.size(), onCursor ? 1u : 0u);
                if (onCursor) ExpectBlend(enlarged[0], plat::kBlendAlpha, alpha, colour[0], colour[1], colour[2]);
            }
            // Rows 6 and 7 have no fixed key, so nothing may be drawn in that place.
            EXPECT_EQ(bandsAt(x + 792, y).size(), i < 6 ? 1u : 0u);
            if (i < 6) EXPECT_EQ(bandIn(x + 792, y, 100, 100, 100).blendParam, alpha);
        }
    }
}

} // namespace menu_options_test
