// The title scene on the real objects, an update at a time with scripted buttons: the intro and the menu's cursor,
// the new-game sequence to the dungeon, the load list and the load into the town, options, help scrolling, quit, and
// a short text table.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/TestSupport.h"
#include "title/CTitle.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace title_test {

// Drives the title scene on a fully built world, with drawing to pixels switched off, and checks
// state, timing and sound after each update. The fixture loads one wave under several handles;
// Step presses a button, runs a single title update and returns which of those handles is playing.
// Tests reach a state either through the menu, as a player would, or by setting the title's fields
// directly, which also lets one test run several cases on the same world. The scene's effects are
// then read from the objects it shares: system, party, dungeon, town, menu and event manager.
constexpr int kNone = -1;
// Step returns these for the title's own two sounds, which are not among the system's effects.
constexpr int kTitleSound0 = 100, kTitleSound1 = 101;
// SetUp loads a handle for each entry and Step asks about these effects, so an effect that a test
// expects has to be listed here.
const std::array<int, 5> kHeard = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR, SE_ENCOUNT};

class TitleTest : public ::testing::Test {
protected:
    // Order matters: the objects are fetched from the world only after they are built, and the
    // wave file must exist before the first Load. Each sound gets a load of its own from the same
    // file, because Step tells sounds apart by handle and not by content.
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(true);
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        title = world.title.get();
        testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int se : kHeard)
            sys->seHandles[se] = Load();
        title->sounds[0] = Load();
        title->sounds[1] = Load();
    }
    // The raster switch belongs to the platform and not to this fixture, so it is put back for
    // tests that run later in the same process.
    void TearDown() override {
        for (int h : sounds_)
            plat::DeleteSound(h);
        plat::SetNoRaster(false);
    }
    // Keeps each handle in sounds_, which Step uses to silence everything and TearDown to delete
    // everything.
    int Load() {
        sounds_.push_back(plat::LoadSound("se.wav", 3));
        return sounds_.back();
    }

    // One title update with only `button` triggered (and `held` down); the first of the system sounds, then the two
    // title sounds, that played during it, else kNone.
    int Step(int button = 0, int held = 0) {
        // Clears what an earlier step held, so a hold lasts for one update unless the caller asks
        // for it again.
        for (int& h : sys->held)
            h = 0;
        if (held != 0) {
            // Finds the input behind `held` by trial: press one entry, ask IsHeld, release it if
            // that was not the one. The test thus needs no knowledge of how entries map to
            // buttons; if none matches, nothing stays pressed.
            for (int& h : sys->held) {
                h = 1;
                if (sys->IsHeld(held)) break;
                h = 0;
            }
        }
        // A sound left over from the previous step would otherwise be reported as this update's.
        for (int h : sounds_)
            plat::StopSound(h);
        const int se = testsupport::StepWithButton(
            *sys, button, kHeard, [&] { title->Update(); }, kNone);
        // A system sound hides a title sound played in the same update, and title sound 0 hides 1.
        // A test that cares about both must ask about the second one itself.
        if (se != kNone) return se;
        if (plat::IsSoundPlaying(title->sounds[0])) return kTitleSound0;
        if (plat::IsSoundPlaying(title->sounds[1])) return kTitleSound1;
        return kNone;
    }
    // Expects the title still in its intro, which OK skips in one update. A failed ASSERT here
    // leaves only this helper, and the calling test runs on.
    void ToMenu() {
        Step(BUTTON_OK);
        ASSERT_EQ(title->state, TITLE_MENU);
    }
    // Slot 1 written from a new game's state, with money to tell it apart.
    void SaveSlotOne() {
        sys->LoadGame(CGameSystem::NEW_GAME_SLOT);
        world.party->money = 4321;
        ASSERT_TRUE(sys->SaveGame(1));
        // With the money in memory back at 0, finding 4321 later proves that it came from the
        // file.
        world.party->money = 0;
    }

    // Declared before the world, so it is set up first and destroyed last: the world lives
    // entirely within the work directory.
    testsupport::ScopedWorkDir dir{"title_scene"};
    app::World world;
    // Borrowed from the world, which owns both objects.
    CGameSystem* sys = nullptr;
    CTitle* title = nullptr;
    std::vector<int> sounds_;
};

TEST_F(TitleTest, IntroEndsAfter120FramesOrOnOkOrCancelWithTheMusicStarted) {
    struct Case {
        int button, updates;
    };
    // `updates` is the update that must end the intro: with no button 119 steps stay in it and the
    // 120th leaves, while OK or Cancel leave on the first, so the inner loop does not run.
    for (const Case c : {Case{0, 120}, Case{BUTTON_OK, 1}, Case{BUTTON_CANCEL, 1}}) {
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        title->state = TITLE_INTRO;
        title->stateFrame = 0;
        // Stops the music the previous case started, so the check on bgmId shows that this case
        // started it again.
        sys->PlayBgm(BGM_NONE);
        for (int k = 1; k < c.updates; ++k) {
            Step();
            ASSERT_EQ(title->state, TITLE_INTRO);
        }
        EXPECT_EQ(Step(c.button), kNone);
        EXPECT_EQ(title->state, TITLE_MENU);
        EXPECT_EQ(title->stateFrame, 0);
        EXPECT_EQ(sys->bgmId, BGM_TITLE);
        EXPECT_EQ(title->menuCursor, 2) << "the menu opens on Load";
    }
}

TEST_F(TitleTest, MenuCursorWrapsAndCancelOnlyHighlightsQuit) {
    ToMenu();
    struct Case {
        int from, button, to, sound;
    };
    // The entries run from 1 to 5. Up from 1 gives 5 and Down from 5 gives 1; Cancel moves to 5
    // from anywhere, plays its sound even when already there, and does not leave the menu.
    for (const Case c : {Case{1, BUTTON_UP, 5, SE_SELECT}, Case{5, BUTTON_DOWN, 1, SE_SELECT},
                         Case{3, BUTTON_UP, 2, SE_SELECT}, Case{3, BUTTON_DOWN, 4, SE_SELECT},
                         Case{2, BUTTON_CANCEL, 5, SE_CANCEL}, Case{5, BUTTON_CANCEL, 5, SE_CANCEL}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " button " << c.button);
        title->menuCursor = c.from;
        // Any value but 0 would do: it makes the timer's reset visible.
        title->highlightTimer = 50;
        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(title->menuCursor, c.to);
        EXPECT_EQ(title->highlightTimer, 0);
        EXPECT_EQ(title->state, TITLE_MENU);
    }
}

TEST_F(TitleTest, NewGameReachesTheFirstFloorExactly370UpdatesAfterOk) {
    ToMenu();
    title->menuCursor = 1;
    // Makes the backup differ from the formation, so the comparison at the end fails unless the
    // new game has brought the two into line.
    world.party->formationBackup[3] = 77;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(title->state, TITLE_NEW_GAME);
    EXPECT_EQ(sys->frameCounter, 0);
    // The platform's total keeps growing, so the test compares the difference from here on.
    const int64_t waitedBefore = plat::GetStats().waitMsTotal;
    // Covers updates 1 to 369, all of which must stay on the title; the single Step after the loop
    // is the 370th.
    for (int update = 1; update < CTitle::kNewGameFrames; ++update) {
        const int heard = Step();
        ASSERT_EQ(sys->scene, SCENE_TITLE) << "update " << update;
        if (update == 360) {
            EXPECT_EQ(heard, SE_ENCOUNT);
            // Asked separately, because Step has already returned the encounter sound and would
            // not mention this one.
            EXPECT_FALSE(plat::IsSoundPlaying(title->sounds[1]));
        }
    }
    Step();
    EXPECT_EQ(sys->scene, SCENE_DUNGEON);
    // Only the scene changes; the title keeps the state it left with.
    EXPECT_EQ(title->state, TITLE_NEW_GAME);
    const CDungeon& d = *world.dungeon;
    const std::array<int, 5> place = {d.dungeonNo, d.floorNo, d.x, d.y, d.facing};
    const std::array<int, 5> expected = {1, 1, 57, 123, FACING_RIGHT};
    EXPECT_EQ(place, expected);
    EXPECT_EQ(sys->currentSlot, 1);
    ASSERT_TRUE(world.eventManager->current);
    EXPECT_EQ(world.eventManager->current->number, CTitle::EVENT_PROLOGUE);
    EXPECT_TRUE(std::equal(std::begin(world.party->formation), std::end(world.party->formation),
                           std::begin(world.party->formationBackup)));
    // Updates 363..370 are held 35 ms each.
    EXPECT_EQ(plat::GetStats().waitMsTotal - waitedBefore, 8 * 35);
}

TEST_F(TitleTest, ANewGameWhoseFloorsCannotBeWrittenStaysOnTheTitleWithTheErrorSound) {
    ToMenu();
    // Recognisable old contents for the first floor, to show afterwards that the failed start did
    // not damage them.
    testsupport::WriteBytes("Content/data1/Dungeon/OD/0101_OD.txt", std::string(22500, '\x02'));
    // A successful new game sets the slot to 1, so 4 shows that the failure left it alone.
    sys->currentSlot = 4;
    title->state = TITLE_NEW_GAME;
    // Skips the sequence: the next update is the last one, where the floors are written and the
    // scene would change.
    title->stateFrame = CTitle::kNewGameFrames - 1;
    // A full disk: every write fails.
    plat::SetFileOpHook([](plat::FileOp op, std::string_view, void*) { return op == plat::FileOp::Write ? ENOSPC : 0; },
                        nullptr);
    const int heard = Step();
    // Removed before the checks, since the hook applies to every write in the process and not just
    // the title's.
    plat::SetFileOpHook(nullptr, nullptr);
    EXPECT_EQ(heard, SE_ERROR);
    EXPECT_EQ(title->state, TITLE_MENU);
    EXPECT_EQ(sys->scene, SCENE_TITLE);
    EXPECT_EQ(sys->currentSlot, 4);
    EXPECT_EQ(testsupport::ReadBytes("Content/data1/Dungeon/OD/0101_OD.txt"), std::string(22500, '\x02'));
    EXPECT_FALSE(std::filesystem::exists("Content/data1/Dungeon/OD/0102_OD.txt"));
}

TEST_F(TitleTest, LoadListRefusesEmptySlotsWrapsAndLoadsAUsedSlotIntoTheTown) {
    SaveSlotOne();
    ToMenu();
    ASSERT_EQ(title->menuCursor, 2);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(title->state, TITLE_LOAD_LIST);
    EXPECT_EQ(title->selectedSlot, 1);
    EXPECT_EQ(sys->slotSummaries[1].used, 1);

    // Up from slot 1 wraps to slot 6, which also gives an empty slot for the refusal below.
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(title->selectedSlot, 6);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR) << "slot 6 is empty";
    EXPECT_EQ(title->state, TITLE_LOAD_LIST);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(title->state, TITLE_MENU);

    Step(BUTTON_OK);
    ASSERT_EQ(title->selectedSlot, 1) << "the list opens on slot 1 each time";
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(title->state, TITLE_LOAD_START);
    int updates = 0;
    // The limit of 200 turns a load that never finishes into a failed check instead of a hang.
    while (sys->scene == SCENE_TITLE && updates < 200) {
        Step();
        ++updates;
        // The first 60 updates pass before the transition starts. The value is read before the
        // test's own DrawTransition below can lower it.
        if (updates == 60) {
            EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
        }
        // The overlays count the transition down after the scene's update.
        if (sys->transitionCounter > 0 && sys->scene == SCENE_TITLE) sys->DrawTransition();
    }
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_GT(updates, 60);
    EXPECT_EQ(sys->bgmId, BGM_TOWN);
    EXPECT_EQ(world.town->facility, FACILITY_HUB);
    EXPECT_EQ(world.party->money, 4321);
    EXPECT_EQ(sys->currentSlot, 1);
}

// The story's ending goes from the dungeon to the title with the hub as the gate left it, leaving; the options
// screen's way back sets it idle first. Either way a load from the title opens a hub that answers the buttons.
TEST_F(TitleTest, ALoadFromTheTitleOpensTheHubIdleWhateverStateTheHubWasLeftIn) {
    constexpr int kHubIdle = 0, kHubLeaving = 2;
    struct Case {
        const char* name;
        int hubState;
    };
    for (const Case& c : {Case{"after the options screen", kHubIdle}, Case{"after the story's ending", kHubLeaving}}) {
        SCOPED_TRACE(c.name);
        // Repeated for each case, because the case before has ended in the town with the saved
        // game loaded; the lines below bring the scene and the menu back too.
        SaveSlotOne();
        sys->scene = SCENE_TITLE;
        title->state = TITLE_MENU;
        title->menuCursor = 2;
        world.town->facility = FACILITY_HUB;
        world.town->hubState = c.hubState;
        world.town->hubCursor = 0;
        // The first OK opens the load list on slot 1, the second loads that slot.
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(title->state, TITLE_LOAD_START);
        for (int updates = 0; sys->scene == SCENE_TITLE && updates < 200; ++updates) {
            Step();
            if (sys->transitionCounter > 0 && sys->scene == SCENE_TITLE) sys->DrawTransition();
        }
        ASSERT_EQ(sys->scene, SCENE_TOWN);
        // The rest of the transition uncovers the town, then the player moves the hub's cursor.
        const auto townFrame = [&](int button) {
            return testsupport::StepWithButton(
                *sys, button, kHeard,
                [&] {
                    world.town->Update();
                    if (sys->transitionCounter > 0) sys->DrawTransition();
                },
                kNone);
        };
        for (int frame = 0; frame < 60; ++frame)
            townFrame(0);
        EXPECT_EQ(world.town->hubState, kHubIdle);
        // The cursor was set to 0 above, so 1 means that the hub took the button.
        townFrame(BUTTON_DOWN);
        EXPECT_EQ(world.town->hubCursor, 1);
    }
}

TEST_F(TitleTest, OptionsRunTheMenusPageAndCancelReturnsToTheMenu) {
    ToMenu();
    title->menuCursor = 3;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(title->state, TITLE_OPTIONS);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    // The title has no option cursor of its own here: its update runs the menu object's page, and
    // the movement shows there.
    EXPECT_EQ(world.menu->optionCursors[0], 1);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(title->state, TITLE_MENU);
    EXPECT_EQ(title->menuCursor, 3);
}

TEST_F(TitleTest, HelpScrollsWhileHeldWithinItsTextsAndCancelCloses) {
    // Long enough to need scrolling, unlike the other case's single word, for which the maximum
    // must stay 0.
    std::u16string tall;
    for (int k = 0; k < 80; ++k)
        tall += u"line@";
    struct Case {
        std::u16string text;
        bool scrolls;
    };
    for (const Case& c : {Case{tall, true}, Case{u"short", false}}) {
        SCOPED_TRACE(c.scrolls ? "tall" : "short");
        title->text.Set(100, c.text);
        title->state = TITLE_MENU;
        title->menuCursor = 4;
        Step(BUTTON_OK);
        ASSERT_EQ(title->state, TITLE_HELP);
        int max = 0;
        for (int k = 0; k < 200; ++k) {
            Step(0, BUTTON_DOWN);
            // Read after each update, since the scene sets the maximum while it runs; the last
            // value is the one compared.
            max = world.town->textScrollMax;
        }
        EXPECT_EQ(max > 0, c.scrolls);
        EXPECT_EQ(world.town->textScroll, max) << "stops at the maximum";
        Step(0, BUTTON_UP);
        // One held update scrolls by 30. The lower bound covers the short text, where 0 - 30 has
        // to stay at 0.
        EXPECT_EQ(world.town->textScroll, std::max(0, max - 30));
        for (int k = 0; k < 200; ++k)
            Step(0, BUTTON_UP);
        EXPECT_EQ(world.town->textScroll, 0);
        EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
        EXPECT_EQ(title->state, TITLE_MENU);
        // Help borrows the town's scroll fields, so closing it must not leave its maximum behind
        // for the town.
        EXPECT_EQ(world.town->textScrollMax, 0);
    }
}

// The menu, the load list and help wait for a key without end; their counters stop at the top, also the highlight
// and list timers carried on into the next state.
TEST_F(TitleTest, WaitingScreensStopTheirCountersAtTheTop) {
    // One more increment from here would overflow a signed int, which is undefined behaviour in
    // C++.
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        int state;
        int frame, highlight, list;                // before the update
        int frameAfter, highlightAfter, listAfter; // after it
    };
    // The rows also show which counters a state moves. The second one steps from one below the top
    // onto it; new game and quit count their frame from 0 to 1 while the highlight stays at the
    // top; help leaves a frame of 5 as it is, and the menu leaves a list timer of 7.
    const Case cases[] = {
        {TITLE_MENU, kTop, kTop, 7, kTop, kTop, 7},
        {TITLE_MENU, kTop - 1, kTop - 1, 7, kTop, kTop, 7},
        {TITLE_LOAD_LIST, kTop, kTop, kTop, kTop, kTop, kTop},
        {TITLE_HELP, 5, 5, kTop, 5, 5, kTop},
        {TITLE_NEW_GAME, 0, kTop, kTop, 1, kTop, kTop},
        {TITLE_QUIT, 0, kTop, 7, 1, kTop, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " frame " << c.frame);
        title->state = c.state;
        title->stateFrame = c.frame;
        title->highlightTimer = c.highlight;
        title->listTimer = c.list;
        Step();
        EXPECT_EQ(title->state, c.state);
        EXPECT_EQ(title->stateFrame, c.frameAfter);
        EXPECT_EQ(title->highlightTimer, c.highlightAfter);
        EXPECT_EQ(title->listTimer, c.listAfter);
    }
}

TEST_F(TitleTest, QuitFadesTheMusicAndEndsOnThe60thFrame) {
    ToMenu();
    title->menuCursor = 5;
    // A known start for the fade, which takes 2 per update: 100 - 49 * 2 = 2 after update 49, and
    // 0 after update 50. Ten silent updates follow before the scene ends.
    sys->bgmPercent = 100;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(title->state, TITLE_QUIT);
    int after = 0;
    while (sys->scene == SCENE_TITLE && after < 100) {
        Step();
        ++after;
        if (after == 49) {
            EXPECT_EQ(sys->bgmPercent, 2);
        }
        if (after == 50) {
            EXPECT_EQ(sys->bgmPercent, 0);
        }
    }
    EXPECT_EQ(sys->scene, SCENE_QUIT);
    EXPECT_EQ(after, 60);
}

TEST_F(TitleTest, ShortTitleTableReadsAsEmptyLines) {
    // A header and lines 2..12 only.
    std::u16string content = u"\ufeffheader\n";
    for (int line = 2; line <= 12; ++line)
        content += u"L" + std::u16string(1, static_cast<char16_t>(u'0' + line % 10)) + u"\n";
    std::string bytes;
    // Writes UTF-16 with the low byte first, so the leading U+FEFF becomes the bytes FF FE, the
    // little-endian byte order mark.
    for (char16_t c : content) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    testsupport::WriteBytes("Content/txt1/JP/Title.tsv", bytes);
    // Set before the title is constructed, because the constructor reads the table and the file
    // lies in the Japanese folder.
    sys->language = LANG_JAPANESE;
    // The fixture's title was built before this file existed, so a new one is needed to read it.
    CTitle fresh(sys);
    fresh.town = world.town.get();
    EXPECT_EQ(fresh.text.Get(11), u"L1");
    EXPECT_TRUE(fresh.text.Get(13).empty());
    EXPECT_TRUE(fresh.text.Get(101).empty());
    EXPECT_EQ(fresh.state, TITLE_INTRO);
    EXPECT_EQ(fresh.menuCursor, 2);
    EXPECT_EQ(fresh.highlightTimer, 100);
    // Every state draws with the missing lines without harm.
    for (int state : {TITLE_INTRO, TITLE_MENU, TITLE_NEW_GAME, TITLE_LOAD_LIST, TITLE_LOAD_START, TITLE_OPTIONS,
                      TITLE_HELP, TITLE_QUIT}) {
        fresh.state = state;
        // Late in the new-game sequence, between the encounter sound at 360 and the end at 370;
        // the other states are drawn with the same frame.
        fresh.stateFrame = 365;
        fresh.Draw();
    }
}

} // namespace title_test
