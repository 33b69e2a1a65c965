// The menu's frame and main bar through CMenu::Update: the bar's input (wrap, gated entries, OK during the opening),
// closing back to each scene it can be opened from, one capture and blur per opening, the opening's sparks, and the
// text table's lines.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"

#include <algorithm>
#include <iterator>
#include <limits>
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

// The opening's burst: two cyan sparks from beyond the left edge on each of its first twelve frames, none once the
// bar is open or closing; the first frame's sparks carry the generator's draws in field order. The bar's input runs
// alone, so that the drawings' own sparks and draws stay out.
TEST_F(MenuBarTest, OpeningThrowsTwoSparksAFrameForTwelveFrames) {
    auto live = [&] { return testsupport::LiveParticles(sys->overlayParticles); };
    auto bar = [&](int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { menu->UpdateBar(); }, kSilent);
    };
    sys->ClearOverlayParticles();
    OpenFrom(SCENE_TOWN, MENU_FROM_TOWN);
    // Per spark: y, speed, speed divisor, direction, turn, scale, scale divisor, then the spawn's rotation and spin.
    std::vector<int> r;
    plat::SeedRand(77);
    for (int i = 0; i < 2; ++i)
        for (int bound : {1080, 40000, 10, 1200, 200, 10000, 10, 35999, 400})
            r.push_back(plat::Rand(bound));
    plat::SeedRand(77);
    bar();
    ASSERT_EQ(live(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SystemParticle& p = sys->overlayParticles[i];
        const int* d = &r[9 * static_cast<size_t>(i)];
        EXPECT_EQ(std::vector<int>({p.x, p.y, p.speed, p.speedDivisor, p.direction, p.directionStep, p.scale,
                                    p.scaleDivisor, p.rotation, p.rotationStep}),
                  std::vector<int>({-48000, d[0] * 100, 20000 + d[1], 110 + d[2], 600 - d[3], 100 - d[4], 1000 + d[5],
                                    115 + d[6], d[7], 100 + d[8]}));
        EXPECT_EQ(std::vector<int>({p.alpha, p.alphaStep, p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen,
                                    p.bodyBlue, p.additive}),
                  std::vector<int>({3000, -100, 0, 255, 170, 0, 255, 255, 1}));
    }
    for (int f = 2; f <= 20; ++f)
        bar();
    EXPECT_EQ(live(), 24);
    EXPECT_EQ(menu->barPhase, MENU_BAR_OPEN);
    for (int f = 0; f < 5; ++f)
        bar();
    EXPECT_EQ(bar(BUTTON_CANCEL), SE_CANCEL);
    for (int f = 0; f < 20; ++f)
        bar();
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(live(), 24);

    // OK on frame 5 ends the burst with the opening.
    sys->ClearOverlayParticles();
    OpenFrom(SCENE_TOWN, MENU_FROM_TOWN);
    for (int f = 1; f <= 4; ++f)
        bar();
    EXPECT_EQ(bar(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(menu->screen, MENU_STATUS);
    EXPECT_EQ(live(), 10);
    menu->screen = MENU_BAR;
    for (int f = 0; f < 10; ++f)
        bar();
    EXPECT_EQ(live(), 10);
}

// The bar's own sparks, under it and under every screen frame: one drifting spark in the theme colour on every fourth
// frame, from the left edge, with the generator's draws in field order. The frame that spawns a spark also moves it
// once, so it is held against the spark those values make after the same move.
TEST_F(MenuBarTest, DriftingSparksEveryFourthFrameCarryTheirDrawsInFieldOrder) {
    auto live = [&] { return testsupport::LiveParticles(sys->sceneParticles); };
    struct Case {
        const char* name;
        bool screenFrame;
        int f;
        bool spawns;
    };
    const Case cases[] = {
        {"BarFrame1", false, 1, false},  {"BarFrame3", false, 3, false},   {"BarFrame4", false, 4, true},
        {"BarFrame20", false, 20, true}, {"ScreenFrame6", true, 6, false}, {"ScreenFrame8", true, 8, true},
    };
    menu->barPhase = MENU_BAR_OPEN;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->frameCounter = c.f;
        // y, speed, speed divisor, direction, turn, scale, scale divisor; the spawn then draws its rotation and spin.
        plat::SeedRand(31 + c.f);
        std::vector<int> d;
        for (int bound : {1080, 2500, 8, 1200, 200, 800, 3})
            d.push_back(plat::Rand(bound));
        sys->ClearSceneParticles();
        sys->SpawnSceneParticle(0, d[0] * 100, 0, 255, 200, 0, 255, 200, 500 + d[1], 102 + d[2], 600 - d[3], 100 - d[4],
                                100 + d[5], 102 + d[6], 12000, -100, 1);
        sys->DrawSceneParticles(50, 50);
        const std::vector<int> expected = testsupport::ParticleFields(sys->sceneParticles[0]);

        sys->ClearSceneParticles();
        plat::SeedRand(31 + c.f);
        if (c.screenFrame)
            menu->DrawScreenFrame();
        else
            menu->DrawBar();
        ASSERT_EQ(live(), c.spawns ? 1 : 0);
        if (c.spawns) EXPECT_EQ(testsupport::ParticleFields(sys->sceneParticles[0]), expected);
    }
    sys->ClearSceneParticles();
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

TEST_F(MenuBarTest, BarFadesInAndOutLayerByLayer) {
    CDungeon& dungeon = *world.dungeon;
    dungeon.gridIcon = MakeImage(16, 16);
    em->flags[1029] = EVENT_FLAG_DONE;
    menu->origin = MENU_FROM_DUNGEON;
    auto fullScreen = [](const std::string& op, int image) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops(op, image))
            if (Head(e, 4) == std::vector<int>({0, 0, plat::kScreenWidth, plat::kScreenHeight})) out.push_back(e);
        return out;
    };
    // Slanted bands of one image whose top edge starts at (x, y).
    auto bandsAt = [](int image, int x, int y) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawModiGraph", image))
            if (Head(e, 2) == std::vector<int>({x, y})) out.push_back(e);
        return out;
    };
    auto boxes = [](std::vector<int> corners) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 4) == corners) out.push_back(e);
        return out;
    };
    struct Case {
        const char* name;
        int phase, f;
        // Backdrop B1..B6; the top strip (-1 not drawn); the white line; the header labels and their shift; the
        // location emblem and text.
        int blur, dark, gradation, tintDown, tintUp, band, strip, line, header, shift, emblem, place;
    };
    const Case cases[] = {
        {"OpeningFirst", MENU_BAR_OPENING, 1, 12, 6, 6, 12, 9, 10, 10, 32, 12, 0, 12, 8},
        {"OpeningLast", MENU_BAR_OPENING, 20, 240, 120, 120, 240, 180, 200, 170, 255, 128, 0, 240, 160},
        {"OpenFirst", MENU_BAR_OPEN, 1, 255, 128, 128, 255, 180, 200, 10, 255, 128, 0, 255, 170},
        {"ClosingFirst", MENU_BAR_CLOSING, 1, 238, 249, 249, 243, 246, 190, -1, 223, 116, -10, 235, 155},
        {"ClosingLineGone", MENU_BAR_CLOSING, 8, 154, 207, 207, 159, 183, 120, -1, 0, 32, -80, 95, 50},
        {"ClosingHeaderGone", MENU_BAR_CLOSING, 11, 118, 189, 189, 123, 156, 90, -1, 0, 0, -110, 35, 5},
    };
    const int halfTheme[3] = {0, 127, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->barPhase = c.phase;
        sys->frameCounter = c.f;
        plat::ClearDrawLog();
        menu->DrawBar();
        ExpectBlend(At(Ops("DrawGraph", sys->workScreens[SCREEN_CAPTURE_BLUR]), 0), plat::kBlendAlpha, c.blur, 255, 255,
                    255);
        ExpectBlend(At(boxes({0, 0, plat::kScreenWidth, plat::kScreenHeight}), 0), plat::kBlendAlpha, c.dark, 255, 255,
                    255);
        ExpectBlend(At(fullScreen("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT)), 0), plat::kBlendAlpha, c.gradation,
                    255, 255, 255);
        ExpectBlend(At(fullScreen("DrawExtendGraph", Image(IMG_GRADATION_W_DOWN)), 0), plat::kBlendMul, c.tintDown,
                    halfTheme[0], halfTheme[1], halfTheme[2]);
        ExpectBlend(At(fullScreen("DrawExtendGraph", Image(IMG_GRADATION_W_UP)), 0), plat::kBlendAdd, c.tintUp, 0, 255,
                    200);
        ExpectBlend(At(Ops("DrawModiGraph", Image(IMG_GRADATION_W_UP)), 0), plat::kBlendMul, c.band, halfTheme[0],
                    halfTheme[1], halfTheme[2]);
        const auto strip = boxes({0, 0, plat::kScreenWidth, 40});
        ASSERT_EQ(strip.size(), c.strip < 0 ? 0u : 1u);
        if (c.strip >= 0) ExpectBlend(strip[0], plat::kBlendAlpha, c.strip, 255, 255, 255);
        EXPECT_EQ(At(boxes({16, 718, 400, 720}), 0).blendParam, c.line);
        // The open bar alone lays the slanted band under the money.
        const auto moneyBand = bandsAt(Image(IMG_GRADATION_W_LEFT), 23, 660);
        ASSERT_EQ(moneyBand.size(), c.phase == MENU_BAR_OPEN ? 1u : 0u);
        if (!moneyBand.empty())
            ExpectBlend(moneyBand[0], plat::kBlendMul, 128, halfTheme[0], halfTheme[1], halfTheme[2]);

        std::vector<plat::DrawLogEntry> headerBand;
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT)))
            if (e.ints[1] == 923) headerBand.push_back(e);
        EXPECT_EQ(Head(At(headerBand, 0), 4), std::vector<int>({c.shift, 923, 192, 956}));
        EXPECT_EQ(At(headerBand, 0).blendParam, c.header);
        const auto front = FindText(u"P200");
        EXPECT_EQ(Head(front, 2), std::vector<int>({9 + c.shift, 926}));
        EXPECT_EQ(front.blendParam, c.header);
        const auto reserve = FindText(u"P201");
        EXPECT_EQ(Head(reserve, 2), std::vector<int>({666, 4}));
        EXPECT_EQ(reserve.blendParam, c.header);
        // The reserve header's band keeps its gradation's transparency, like every slanted band.
        const auto reserveBand = At(bandsAt(Image(IMG_GRADATION_W_RIGHT), 661, 0), 0);
        EXPECT_EQ(reserveBand.ints[8], 1);
        EXPECT_EQ(reserveBand.blendParam, c.header);

        EXPECT_EQ(At(Ops("DrawRotaGraph", dungeon.gridIcon), 0).blendParam, c.emblem);
        std::vector<plat::DrawLogEntry> place;
        for (const auto& e : Texts())
            if (e.ints[1] == 7) place.push_back(e);
        EXPECT_EQ(At(place, 0).blendParam, c.place);
    }

    // The location line: on the bar only once flag 1029 is done and only from the dungeon; under the other screens
    // whenever the menu was opened from the dungeon.
    struct Where {
        int origin, flag;
        bool onBar, onScreens;
    };
    // The line reads "place  floor-word floor", two blanks after the place, ending at x 1912.
    dungeon.dungeonNo = 2;
    dungeon.floorNo = 3;
    dungeon.text.Set(18, u"Caves");
    dungeon.text.Set(101, u"F");
    const std::u16string line = u"Caves  F 3";
    const auto expectLine = [&](bool shown) {
        const auto drawn = TextsEqual(line);
        ASSERT_EQ(drawn.size(), shown ? 1u : 0u);
        if (!shown) return;
        EXPECT_EQ(Head(drawn[0], 2), (std::vector<int>{1912 - Width(line, FONT_EDGE_26), 7}));
        EXPECT_EQ(drawn[0].image, Font(FONT_EDGE_26));
    };
    for (const Where& w : {Where{MENU_FROM_DUNGEON, EVENT_FLAG_DONE, true, true},
                           Where{MENU_FROM_DUNGEON, EVENT_FLAG_DONE - 1, false, true},
                           Where{MENU_FROM_TOWN, EVENT_FLAG_DONE, false, false},
                           Where{MENU_FROM_BATTLE, EVENT_FLAG_DONE, false, false}}) {
        SCOPED_TRACE(w.origin * 10 + w.flag);
        menu->origin = w.origin;
        em->flags[1029] = w.flag;
        menu->barPhase = MENU_BAR_OPEN;
        plat::ClearDrawLog();
        menu->DrawBar();
        EXPECT_EQ(Ops("DrawRotaGraph", dungeon.gridIcon).size(), w.onBar ? 1u : 0u);
        expectLine(w.onBar);
        plat::ClearDrawLog();
        menu->DrawScreenFrame();
        EXPECT_EQ(Ops("DrawRotaGraph", dungeon.gridIcon).size(), w.onScreens ? 1u : 0u);
        expectLine(w.onScreens);
    }
}

// The location line's emblem and glow in each look: the grid icon and the glow shaken with the screen, the glow in the
// dungeon's colour at its own place, scale and strength.
TEST_F(MenuBarTest, LocationGlowTakesItsLooksScaleAndStrength) {
    CDungeon& dungeon = *world.dungeon;
    dungeon.gridIcon = MakeImage(16, 16);
    dungeon.themeColor[0] = 40;
    dungeon.themeColor[1] = 80;
    dungeon.themeColor[2] = 120;
    sys->versatileImages[0] = MakeImage(8, 8);
    sys->shakeX = 4;
    sys->shakeY = -3;
    em->flags[1029] = EVENT_FLAG_DONE;
    menu->origin = MENU_FROM_DUNGEON;
    struct Case {
        int phase, f;
        double scale;
        int factor, phaseOf, perFrame;
    };
    const Case cases[] = {
        {MENU_BAR_OPENING, 1, 0.25, 10, 30, 0},    {MENU_BAR_OPENING, 20, 0.25, 10, 30, 0},
        {MENU_BAR_OPEN, 5, 3.0, 2, 60, 0},         {MENU_BAR_CLOSING, 1, 0.25, 10, 30, -20},
        {MENU_BAR_CLOSING, 12, 0.25, 10, 30, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " frame " << c.f);
        menu->barPhase = c.phase;
        sys->frameCounter = c.f;
        sys->frameInSecond = c.f * 7;
        plat::ClearDrawLog();
        menu->DrawBar();
        const auto icon = At(Ops("DrawRotaGraph", dungeon.gridIcon), 0);
        EXPECT_EQ(Head(icon, 3), std::vector<int>({1858 + 4, 60 - 3, 1}));
        EXPECT_EQ(icon.reals, std::vector<double>({0.28, 0.0}));
        const auto glow = Ops("DrawRotaGraph", sys->versatileImages[0]);
        ASSERT_EQ(glow.size(), 1u);
        EXPECT_EQ(Head(glow[0], 3), std::vector<int>({1862 + 4, 64 - 3, 1}));
        EXPECT_EQ(glow[0].reals, std::vector<double>({c.scale, 0.0}));
        const int strength = c.factor * sys->AnimPhase(c.phaseOf) + c.perFrame * c.f;
        ExpectBlend(glow[0], plat::kBlendAdd, std::clamp(strength, 0, 255), 40, 80, 120);
    }
}

// Every screen waits for input without end: with all the menu's counters and the clock at the top, a frame of any
// screen overflows nothing and leaves the counters at the top.
TEST_F(MenuBarTest, WaitingScreensStopTheirCountersAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        int screen;
        int CMenu::*state;
        int value;
    };
    const Case cases[] = {
        {MENU_BAR, &CMenu::barPhase, MENU_BAR_OPEN},
        {MENU_STATUS, &CMenu::statusState, 0},
        {MENU_STATUS, &CMenu::statusState, 12},
        {MENU_EQUIPMENT, &CMenu::equipState, 0},
        {MENU_ITEMS, &CMenu::itemsState, 0},
        {MENU_RETURN, &CMenu::returnConfirmed, 0},
        {MENU_FORMATION, &CMenu::formationState, 0},
        {MENU_SKILLS, &CMenu::skillState, 0},
        {MENU_SKILLS, &CMenu::skillState, 10},
        {MENU_PROVISIONS, &CMenu::provisionState, 0},
        {MENU_PROVISIONS, &CMenu::provisionState, 10},
        {MENU_OPTIONS, &CMenu::optionsState, OPTIONS_LIST},
        {MENU_OPTIONS, &CMenu::optionsState, OPTIONS_KEYS},
        {MENU_OPTIONS, &CMenu::optionsState, OPTIONS_RESET_ASK},
        {MENU_OPTIONS, &CMenu::optionsState, OPTIONS_RESET_DONE},
    };
    OpenFrom(SCENE_DUNGEON, MENU_FROM_DUNGEON);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " state " << c.value);
        menu->screen = c.screen;
        menu->barPhase = MENU_BAR_OPEN;
        menu->*c.state = c.value;
        int* const counters[] = {&menu->cursorFrame,    &menu->statusFrame,  &menu->equipCursorFrame,
                                 &menu->equipFrame,     &menu->itemTabFrame, &menu->itemCursorFrame,
                                 &menu->formationFrame, &menu->skillFrame};
        for (int* counter : counters)
            *counter = kTop;
        std::fill(std::begin(menu->cursorFrames), std::end(menu->cursorFrames), kTop);
        std::fill(std::begin(menu->panelFrames), std::end(menu->panelFrames), kTop);
        sys->frameCounter = sys->secondaryFrameCounter = sys->choiceTimer = kTop;
        Step();
        EXPECT_EQ(menu->screen, c.screen);
        for (int* counter : counters)
            EXPECT_EQ(*counter, kTop);
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(menu->panelFrames[k], kTop) << k;
            if (k == 9) continue; // the skill tree's level warning, which counts down
            EXPECT_EQ(menu->cursorFrames[k], kTop) << k;
        }
    }
}

} // namespace menu_bar_test
