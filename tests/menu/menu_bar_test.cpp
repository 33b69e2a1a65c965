// The menu's frame and main bar through CMenu::Update: the bar's input (wrap, gated entries, OK during the opening),
// closing back to each scene it can be opened from, one capture and blur per opening, and the text table's lines.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace menu_bar_test {

using namespace partypanel;

constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR};
constexpr int kSilent = -1;

class MenuBarTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        // Draws are checked through the log only.
        plat::SetNoRaster(true);
        menu = world.menu.get();
        em = world.eventManager.get();
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        testsupport::WriteBytes("menu_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("menu_se.wav", 1);
        for (int slot = 0; slot < 4; ++slot) {
            Member(slot + 1);
            party->formation[slot] = slot + 1;
        }
    }
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        PartyPanelTest::TearDown();
    }

    // Opens the menu as its caller does: from `scene`, the battle then overwriting the scene.
    void OpenFrom(int scene, int origin) {
        sys->scene = scene;
        menu->Open(origin);
        if (origin == MENU_FROM_BATTLE) sys->scene = SCENE_BATTLE_MENU;
    }

    // One frame with only `button` triggered; the system sound that played, or kSilent.
    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { menu->Update(); }, kSilent);
    }

    CMenu* menu = nullptr;
    CEventManager* em = nullptr;
};

TEST_F(MenuBarTest, BarInput) {
    struct Flags {
        int returnOpens, returnLocked, returnUnlocked;
    };
    struct Case {
        const char* name;
        int origin;
        Flags flags;
        // The frame counter as the frame sees it.
        int phase, frame, cursor, button;
        // Expected after the frame.
        int sound, screen, barCursor, barPhase, frameCounter;
    };
    constexpr Flags kNone{0, 0, 0};
    constexpr Flags kOpened{2, 0, 0};
    const Case cases[] = {
        {"UpOnFirstWraps", MENU_FROM_TOWN, kNone, 1, 7, 0, BUTTON_UP, SE_SELECT, 0, 7, 1, 7},
        {"DownOnLastWraps", MENU_FROM_TOWN, kNone, 1, 7, 7, BUTTON_DOWN, SE_SELECT, 0, 0, 1, 7},
        {"DownDuringOpening", MENU_FROM_TOWN, kNone, 0, 3, 2, BUTTON_DOWN, SE_SELECT, 0, 3, 0, 3},
        {"OkOnFrameFiveOfOpening", MENU_FROM_TOWN, kNone, 0, 5, 0, BUTTON_OK, SE_DECISION, MENU_STATUS, 0, 1, 0},
        {"OpeningEndsOnFrameTwenty", MENU_FROM_TOWN, kNone, 0, 20, 0, BUTTON_OK, kSilent, 0, 0, 1, 0},
        {"ProvisionsFromBattleRefused", MENU_FROM_BATTLE, kNone, 1, 9, 6, BUTTON_OK, SE_ERROR, 0, 6, 1, 0},
        {"ProvisionsRefusedEndsOpening", MENU_FROM_BATTLE, kNone, 0, 5, 6, BUTTON_OK, SE_ERROR, 0, 6, 1, 0},
        {"ProvisionsFromDungeon", MENU_FROM_DUNGEON, kNone, 1, 9, 6, BUTTON_OK, SE_DECISION, MENU_PROVISIONS, 6, 1, 0},
        {"ReturnFromTownRefused", MENU_FROM_TOWN, kOpened, 1, 9, 3, BUTTON_OK, SE_ERROR, 0, 3, 1, 0},
        {"ReturnFromBattleRefused", MENU_FROM_BATTLE, kOpened, 1, 9, 3, BUTTON_OK, SE_ERROR, 0, 3, 1, 0},
        {"ReturnBeforeItsEventRefused", MENU_FROM_DUNGEON, {1, 0, 0}, 1, 9, 3, BUTTON_OK, SE_ERROR, 0, 3, 1, 0},
        {"ReturnFromDungeon", MENU_FROM_DUNGEON, kOpened, 1, 9, 3, BUTTON_OK, SE_DECISION, MENU_RETURN, 3, 1, 0},
        {"ReturnLocked", MENU_FROM_DUNGEON, {2, 2, 1}, 1, 9, 3, BUTTON_OK, SE_ERROR, 0, 3, 1, 0},
        {"ReturnUnlockedAgain", MENU_FROM_DUNGEON, {2, 2, 2}, 1, 9, 3, BUTTON_OK, SE_DECISION, MENU_RETURN, 3, 1, 0},
        {"OptionsFromBattle", MENU_FROM_BATTLE, kNone, 1, 9, 7, BUTTON_OK, SE_DECISION, MENU_OPTIONS, 7, 1, 0},
        {"CancelStartsClosing", MENU_FROM_TOWN, kNone, 1, 9, 4, BUTTON_CANCEL, SE_CANCEL, 0, 4, 2, 0},
        {"OtherButtonsIgnored", MENU_FROM_TOWN, kNone, 1, 9, 4, BUTTON_RIGHT, kSilent, 0, 4, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        em->flags[1029] = c.flags.returnOpens;
        em->flags[2112] = c.flags.returnLocked;
        em->flags[136] = c.flags.returnUnlocked;
        OpenFrom(SCENE_TOWN, c.origin);
        menu->screen = MENU_BAR;
        menu->barPhase = c.phase;
        menu->barCursor = c.cursor;
        menu->cursorFrame = 30;
        sys->frameCounter = c.frame - 1;
        sys->choiceCursor = 0;
        sys->choiceTimer = sys->secondaryFrameCounter = 9;

        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(menu->screen, c.screen);
        EXPECT_EQ(menu->barCursor, c.barCursor);
        EXPECT_EQ(menu->barPhase, c.barPhase);
        EXPECT_EQ(sys->frameCounter, c.frameCounter);
        EXPECT_EQ(menu->cursorFrame, c.sound == SE_SELECT ? 0 : 31);
        // The return question opens on its declining answer, its banner from the start.
        const bool question = c.screen == MENU_RETURN;
        EXPECT_EQ(sys->choiceCursor, question ? 1 : 0);
        EXPECT_EQ(sys->secondaryFrameCounter, question ? 0 : 9);
        EXPECT_EQ(sys->choiceTimer, question ? 0 : 9);
    }
}

TEST_F(MenuBarTest, CancelClosesBackToTheSceneItCameFrom) {
    struct Case {
        const char* name;
        int scene, origin;
        int backScene, backFrame;
    };
    const Case cases[] = {
        {"Town", SCENE_TOWN, MENU_FROM_TOWN, SCENE_TOWN, 0},
        {"Dungeon", SCENE_DUNGEON, MENU_FROM_DUNGEON, SCENE_DUNGEON, 2},
        {"Battle", SCENE_BATTLE, MENU_FROM_BATTLE, SCENE_BATTLE, 200},
        {"GuildRematch", SCENE_TOWN_BATTLE, MENU_FROM_BATTLE, SCENE_TOWN_BATTLE, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFrom(c.scene, c.origin);
        const int menuScene = sys->scene;
        for (int f = 0; f < 25; ++f)
            Step();
        ASSERT_EQ(menu->barPhase, MENU_BAR_OPEN);
        EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
        EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
        // Closing reads no input and takes exactly 20 frames.
        for (int f = 1; f < 20; ++f) {
            EXPECT_EQ(Step(BUTTON_OK), kSilent) << f;
            EXPECT_EQ(sys->scene, menuScene) << f;
        }
        EXPECT_EQ(menu->screen, MENU_BAR);
        Step();
        EXPECT_EQ(sys->scene, c.backScene);
        EXPECT_EQ(sys->frameCounter, c.backFrame);
        EXPECT_EQ(menu->barPhase, MENU_BAR_OPENING);
        EXPECT_EQ(menu->barCursor, 0);
        EXPECT_EQ(menu->cursorFrame, 0);
        EXPECT_EQ(menu->origin, c.origin);
    }
}

TEST_F(MenuBarTest, OpeningCapturesAndBlursOnceAndFadesIn) {
    menu->barCursor = 0;
    sys->scene = SCENE_TOWN;
    sys->frameCounter = 55;
    plat::ClearDrawLog();
    menu->Open(MENU_FROM_TOWN);
    EXPECT_EQ(sys->scene, SCENE_MENU);
    EXPECT_EQ(sys->frameCounter, 0);
    EXPECT_EQ(menu->barPhase, MENU_BAR_OPENING);
    const auto capture = Ops("GetDrawScreenGraph");
    ASSERT_EQ(capture.size(), 1u);
    EXPECT_EQ(Head(capture[0], 4), std::vector<int>({0, 0, plat::kScreenWidth, plat::kScreenHeight}));
    const auto blur = Ops("FilterGauss");
    ASSERT_EQ(blur.size(), 1u);
    EXPECT_EQ(Head(blur[0], 2), std::vector<int>({sys->workScreens[SCREEN_CAPTURE_BLUR], 32}));

    // The first frame is drawn with f = 1: the captured scene opaque, its blurred copy at 12.
    plat::ClearDrawLog();
    Step();
    const auto scene = Ops("DrawGraph", sys->workScreens[SCREEN_CAPTURE]);
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene[0].blendMode, plat::kBlendNone);
    const auto blurred = Ops("DrawGraph", sys->workScreens[SCREEN_CAPTURE_BLUR]);
    ASSERT_EQ(blurred.size(), 1u);
    ExpectBlend(blurred[0], plat::kBlendAlpha, 12, 255, 255, 255);

    // A whole visit, screens included, neither captures nor blurs again.
    for (int f = 0; f < 30; ++f)
        Step();
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    for (int f = 0; f < 5; ++f)
        Step();
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    for (int f = 0; f < 20; ++f)
        Step();
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_TRUE(Ops("GetDrawScreenGraph", sys->workScreens[SCREEN_CAPTURE]).empty());
    for (const auto& e : Ops("FilterGauss"))
        EXPECT_NE(Head(e, 1), std::vector<int>({sys->workScreens[SCREEN_CAPTURE_BLUR]}));
}

TEST_F(MenuBarTest, TextTableLinesByNumber) {
    // A short table: header, then lines 2..4; the last one without its line end.
    std::string bytes;
    for (char16_t ch : std::u16string(u"header\nsecond\r\n\nfourth"))
        bytes += {static_cast<char>(ch & 0xFF), static_cast<char>(ch >> 8)};
    testsupport::WriteBytes("Content/txt1/JP/Menu.tsv", bytes);
    sys->language = LANG_JAPANESE;
    const CMenu fresh(sys);
    EXPECT_EQ(fresh.text.Get(1), u"");
    EXPECT_EQ(fresh.text.Get(2), u"second\r");
    EXPECT_EQ(fresh.text.Get(3), u"");
    EXPECT_EQ(fresh.text.Get(4), u"fourth");
    EXPECT_EQ(fresh.text.Get(5), u"");
    EXPECT_EQ(fresh.text.Get(9999), u"");
    const int theme[4] = {0, 255, 200, 167};
    EXPECT_TRUE(std::equal(std::begin(theme), std::end(theme), std::begin(fresh.themeColor)));
}

} // namespace menu_bar_test
