// The skill-tree screen through CMenu::Update: learning and unlearning in town (points, prerequisites, the row level
// and its warning, the row lock, tree T), refusals outside the town, the cursor and tree switch, the member choice and
// the spell preview built for the node under the cursor.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"

#include "party/CSkillData.h"
#include "spells/CSpell.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace skill_tree_test {

using namespace partypanel;

constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR};
constexpr int kSilent = -1;
constexpr int kTree = 10;
constexpr int kMember = 3;
// Kind 1 opens row 2 at level 10, row 3 at 20 and row 5 at 44.
constexpr int kLevel = 12;

// Skill ids of the test trees (outside the ranges with special effects) and their costs.
constexpr int kRoot = 9901, kChild = 9902, kHigh = 9903, kLocked = 9904, kSide = 9905;
constexpr int kRootT = 9911, kLockedRowT = 9912;
constexpr int kSpellMoved = 120, kSpellSkipped = 1350, kSpellLate = 1450, kNotSpell = 1600;

class SkillTreeTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        plat::SetNoRaster(true);
        menu = world.menu.get();
        testsupport::WriteBytes("menu_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("menu_se.wav", 1);

        skillCost[kRoot] = 2;
        skillCost[kChild] = 3;
        skillCost[kRootT] = 4;
        skillCost[kLockedRowT] = 4;
        CCharacter& c = Member(kMember, kLevel);
        c.treeKind = 1;
        c.treeM[1][0] = kRoot;
        c.treeM[1][1] = kSide;
        c.treeM[2][0] = kChild;
        c.treeMPrereq[2][0][0] = 100; // row 1, column 0
        c.treeMPrereq[2][0][1] = 999;
        c.treeM[3][0] = kHigh;
        c.treeM[5][0] = kLocked;
        c.treeM[1][2] = kSpellMoved;
        c.treeM[1][3] = kSpellSkipped;
        c.treeM[1][4] = kSpellLate;
        c.treeM[1][5] = kNotSpell;
        c.treeT[1][0] = kRootT;
        c.treeT[5][0] = kLockedRowT;
        c.treeT[3][0] = kRootT;
        party->formation[0] = kMember;
    }
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        PartyPanelTest::TearDown();
    }

    CCharacter& C() { return *party->Character(kMember); }

    // The screen in its tree view on `cursor`, opened from `origin`.
    void OpenTree(int origin, int cursor, int tab = 0) {
        sys->scene = SCENE_MENU;
        menu->origin = origin;
        menu->screen = MENU_SKILLS;
        menu->skillState = kTree;
        menu->slotCursor = 0;
        menu->skillCursor = cursor;
        menu->skillTreeTab = tab;
        menu->skillFrame = 0;
        menu->cursorFrames[9] = 0;
    }

    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { menu->Update(); }, kSilent);
    }

    CMenu* menu = nullptr;
};

TEST_F(SkillTreeTest, LearnAndUnlearnWithOk) {
    struct Case {
        const char* name;
        int origin, tab, cursor;
        int level, rowLock;
        int points;
        bool rootLearned, childLearned;
        // Expected after OK.
        int sound, points2;
        int learned; // the flag of the cell under the cursor
        bool childAfter;
        int hint;
    };
    constexpr int kTown = MENU_FROM_TOWN;
    const Case cases[] = {
        {"LearnWithExactPoints", kTown, 0, 100, kLevel, 1, 2, false, false, SE_DECISION, 0, 1, false, 0},
        {"TooFewPoints", kTown, 0, 100, kLevel, 1, 1, false, false, SE_ERROR, 1, 0, false, 0},
        {"PrerequisiteLearned", kTown, 0, 200, kLevel, 1, 3, true, false, SE_DECISION, 0, 1, true, 0},
        {"PrerequisiteMissing", kTown, 0, 200, kLevel, 1, 9, false, false, SE_ERROR, 9, 0, false, 0},
        {"UnlearnRefundsDependantToo", kTown, 0, 100, kLevel, 1, 1, true, true, SE_CANCEL, 1 + 2 + 3, 0, false, 0},
        {"UnlearnLeaf", kTown, 0, 200, kLevel, 1, 0, true, true, SE_CANCEL, 3, 0, false, 0},
        {"LevelTooLowStartsWarning", kTown, 0, 300, kLevel, 1, 9, false, false, SE_ERROR, 9, 0, false, 360},
        {"RowLockedDespiteLevel", kTown, 0, 500, 99, 1, 9, false, false, SE_ERROR, 9, 0, false, 0},
        {"RowUnlocked", kTown, 0, 500, 99, 0, 9, false, false, SE_DECISION, 6, 1, false, 0},
        {"EmptyCell", kTown, 0, 111, kLevel, 1, 9, false, false, SE_ERROR, 9, 0, false, 0},
        {"FromDungeon", MENU_FROM_DUNGEON, 0, 100, kLevel, 1, 9, false, false, SE_ERROR, 9, 0, false, 0},
        {"UnlearnFromBattle", MENU_FROM_BATTLE, 0, 100, kLevel, 1, 0, true, true, SE_ERROR, 0, 1, true, 0},
        {"TreeT", kTown, 1, 100, kLevel, 1, 4, false, false, SE_DECISION, 0, 1, false, 0},
        {"TreeTHasNoRowLock", kTown, 1, 500, 99, 1, 4, false, false, SE_DECISION, 0, 1, false, 0},
        {"TreeTLevelWithoutWarning", kTown, 1, 300, kLevel, 1, 9, false, false, SE_ERROR, 9, 0, false, 0},
        {"TreeTEmptyCell", kTown, 1, 101, kLevel, 0, 9, false, false, SE_ERROR, 9, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCharacter& ch = C();
        ch.level = c.level;
        sys->skillTreeRowLock = c.rowLock;
        for (auto* learned : {&ch.treeMLearned, &ch.treeTLearned})
            for (auto& row : *learned)
                std::fill(std::begin(row), std::end(row), 0);
        ch.treeMLearned[1][0] = c.rootLearned;
        ch.treeMLearned[2][0] = c.childLearned;
        (c.tab == 0 ? ch.treeMPoints : ch.treeTPoints) = c.points;
        ch.hp = 1;
        ch.mp = 1;
        ch.tp = 1;
        OpenTree(c.origin, c.cursor, c.tab);

        EXPECT_EQ(Step(BUTTON_OK), c.sound);
        const int row = c.cursor / 100, column = c.cursor % 100;
        EXPECT_EQ(c.tab == 0 ? ch.treeMPoints : ch.treeTPoints, c.points2);
        EXPECT_EQ((c.tab == 0 ? ch.treeMLearned : ch.treeTLearned)[row][column], c.learned);
        if (c.tab == 0 && c.cursor != 200) {
            EXPECT_EQ(ch.treeMLearned[2][0] != 0, c.childAfter);
        }
        EXPECT_EQ(menu->cursorFrames[9], c.hint);
        EXPECT_EQ(menu->skillCursor, c.cursor);
        // A change refills the character; a refusal leaves it alone.
        const bool changed = c.sound != SE_ERROR;
        EXPECT_EQ(ch.hp, changed ? ch.stats[STAT_MAX_HP] : 1);
        EXPECT_EQ(ch.mp, changed ? ch.stats[STAT_MAX_MP] : 1);
        EXPECT_EQ(ch.tp, changed ? ch.stats[STAT_MAX_TP] : 1);
    }
}

TEST_F(SkillTreeTest, CursorTabsAndLevelWarning) {
    struct Case {
        const char* name;
        int extended, tab, cursor, hint, button;
        int sound, cursor2, tab2, hint2;
    };
    const Case cases[] = {
        {"UpStopsAtRowOne", 0, 0, 103, 0, BUTTON_UP, kSilent, 103, 0, 0},
        {"UpToTabRowOnceOpened", 1, 0, 103, 0, BUTTON_UP, SE_SELECT, 3, 0, 0},
        {"UpStopsAtTabRow", 1, 0, 3, 0, BUTTON_UP, kSilent, 3, 0, 0},
        {"DownStopsAtRowEight", 0, 0, 811, 0, BUTTON_DOWN, kSilent, 811, 0, 0},
        {"DownClearsWarning", 0, 0, 300, 350, BUTTON_DOWN, SE_SELECT, 400, 0, 0},
        {"UpClearsWarning", 0, 0, 300, 350, BUTTON_UP, SE_SELECT, 200, 0, 0},
        {"RightWrapsKeepingWarning", 0, 0, 311, 350, BUTTON_RIGHT, SE_SELECT, 300, 0, 349},
        {"LeftWrapsKeepingWarning", 0, 0, 300, 350, BUTTON_LEFT, SE_SELECT, 311, 0, 349},
        {"RightOnTabRowSwitchesTree", 1, 0, 0, 0, BUTTON_RIGHT, SE_SELECT, 0, 1, 0},
        {"LeftOnTabRowSwitchesBack", 1, 1, 0, 0, BUTTON_LEFT, SE_SELECT, 0, 0, 0},
        {"RightOnTreeTMovesColumn", 1, 1, 405, 0, BUTTON_RIGHT, SE_SELECT, 406, 1, 0},
        {"OkOnTabRowGoesToRowOne", 1, 1, 7, 0, BUTTON_OK, SE_DECISION, 100, 1, 0},
        {"WarningCountsDown", 0, 0, 300, 302, 0, kSilent, 300, 0, 301},
        {"WarningEnds", 0, 0, 300, 301, 0, kSilent, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->skillTreeExtended = c.extended;
        C().treeMPoints = 0;
        OpenTree(MENU_FROM_TOWN, c.cursor, c.tab);
        menu->cursorFrames[9] = c.hint;
        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(menu->skillCursor, c.cursor2);
        EXPECT_EQ(menu->skillTreeTab, c.tab2);
        EXPECT_EQ(menu->cursorFrames[9], c.hint2);
        EXPECT_EQ(menu->skillState, kTree);
    }
}

TEST_F(SkillTreeTest, MemberChoiceAndLeaving) {
    struct Case {
        const char* name;
        int extended, slot;
        int sound, state, cursor;
    };
    const Case cases[] = {
        {"EmptySlotRefused", 0, 1, SE_ERROR, 0, 555},
        {"OpensOnRowOne", 0, 0, SE_DECISION, kTree, 100},
        {"OpensOnTabRowOnceOpened", 1, 0, SE_DECISION, kTree, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->skillTreeExtended = c.extended;
        OpenTree(MENU_FROM_DUNGEON, 555);
        menu->skillState = 0;
        menu->slotCursor = c.slot;
        battle->actorUnitId = -1;
        sys->frameCounter = 40;
        EXPECT_EQ(Step(BUTTON_OK), c.sound);
        EXPECT_EQ(menu->skillState, c.state);
        EXPECT_EQ(menu->skillCursor, c.cursor);
        EXPECT_EQ(battle->actorUnitId, c.state == kTree ? kMember : -1);
        EXPECT_EQ(sys->frameCounter, c.state == kTree ? 0 : 41);
    }

    // Cancel in the tree resets it to the member choice on tree M; Cancel there returns to the bar on slot 0.
    OpenTree(MENU_FROM_TOWN, 304, 1);
    menu->slotCursor = 0;
    menu->cursorFrames[9] = 330;
    menu->skillFrame = 50;
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->skillState, 0);
    EXPECT_EQ(menu->skillCursor, 0);
    EXPECT_EQ(menu->skillTreeTab, 0);
    EXPECT_EQ(menu->cursorFrames[9], 0);
    EXPECT_EQ(menu->skillFrame, 0);
    EXPECT_EQ(Step(BUTTON_RIGHT), SE_SELECT);
    EXPECT_EQ(menu->slotCursor, 1);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(menu->slotCursor, 0);
}

TEST_F(SkillTreeTest, SpellPreviewFollowsTheCursor) {
    auto previewed = [&] { return battle->currentSpell ? battle->currentSpell->spellId : 0; };
    // Entering builds the spell under the starting cell; with the tab row open the start holds none.
    C().treeM[1][0] = kSpellSkipped;
    sys->skillTreeExtended = 0;
    OpenTree(MENU_FROM_DUNGEON, 0);
    menu->skillState = 0;
    Step(BUTTON_OK);
    EXPECT_EQ(previewed(), kSpellSkipped);
    EXPECT_EQ(battle->actorUnitId, kMember);

    battle->currentSpell.reset();
    sys->skillTreeExtended = 1;
    OpenTree(MENU_FROM_DUNGEON, 0);
    menu->skillState = 0;
    Step(BUTTON_OK);
    EXPECT_EQ(previewed(), 0);

    // Every direction key rebuilds for the tree-M node under the cursor (also on tree T and when the cursor stays),
    // 1301..1400 and non-spells excepted.
    struct Move {
        const char* name;
        int cursor, tab, extended, before, button, after;
    };
    const Move moves[] = {
        {"OntoSpell", 101, 0, 1, 0, BUTTON_RIGHT, kSpellMoved},
        {"OntoSkippedRange", 102, 0, 1, kSpellLate, BUTTON_RIGHT, kSpellLate},
        {"OntoLateRange", 105, 0, 1, kSpellMoved, BUTTON_LEFT, kSpellLate},
        {"OntoNonSpell", 104, 0, 1, kSpellMoved, BUTTON_RIGHT, kSpellMoved},
        {"UpWithoutMoving", 102, 0, 0, kSpellLate, BUTTON_UP, kSpellMoved},
        {"OnTreeTFromTreeM", 101, 1, 1, 0, BUTTON_RIGHT, kSpellMoved},
        {"DownOntoSpell", 4, 0, 1, 0, BUTTON_DOWN, kSpellLate},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        sys->skillTreeExtended = m.extended;
        OpenTree(MENU_FROM_DUNGEON, m.cursor, m.tab);
        battle->currentSpell.reset();
        if (m.before) battle->CreateSpell(m.before, 1, battle);
        EXPECT_EQ(Step(m.button), m.button == BUTTON_UP ? kSilent : SE_SELECT);
        EXPECT_EQ(previewed(), m.after);
    }

    // The ends of the ranges a move builds: 21..1300 and 1401..1500; any other id leaves the spell shown before.
    for (const int id : {20, 21, 1300, 1301, 1400, 1401, 1500, 1501}) {
        SCOPED_TRACE(id);
        C().treeM[1][1] = id;
        sys->skillTreeExtended = 0;
        OpenTree(MENU_FROM_DUNGEON, 101);
        battle->CreateSpell(kSpellMoved, 1, battle);
        Step(BUTTON_UP);
        const bool built = (id >= 21 && id <= 1300) || (id >= 1401 && id <= 1500);
        EXPECT_EQ(previewed(), built ? id : kSpellMoved);
    }
}

class SkillTreeDrawTest : public SkillTreeTest {
protected:
    void SetUp() override {
        SkillTreeTest::SetUp();
        menu->skillTreeBlind = MakeImage(1920, 1080);
        sys->versatileImages[0] = MakeImage(64, 64);
    }
    // Logged draws of one image, in order.
    static std::vector<plat::DrawLogEntry> OfImage(int image) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.image == image) out.push_back(e);
        return out;
    }
    void DrawFrame(int f) {
        sys->frameCounter = f;
        plat::ClearDrawLog();
        menu->DrawSkillTree();
    }
};

TEST_F(SkillTreeDrawTest, LevelWarningFadesOnTheCursorRow) {
    const uint32_t red = plat::GetColour(255, 0, 0);
    auto bands = [&] {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if (e.ints.size() >= 5 && static_cast<uint32_t>(e.ints[4]) == red) out.push_back(e);
        return out;
    };
    // The glow image also draws the sparks, in the theme colour.
    auto RedGlows = [&] {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : OfImage(sys->versatileImages[0]))
            if (e.r == 255 && e.g == 0 && e.b == 0) out.push_back(e);
        return out;
    };
    OpenTree(MENU_FROM_TOWN, 300);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    ASSERT_EQ(menu->cursorFrames[9], 360);
    // Sixty frames at 240, 236, ..., 4 on row 3 (band and glow together); Left and Right keep it running.
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        plat::ClearDrawLog();
        EXPECT_EQ(Step(k == 10 ? BUTTON_RIGHT : (k == 20 ? BUTTON_LEFT : 0)), k == 10 || k == 20 ? SE_SELECT : kSilent);
        const auto band = bands();
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(Head(band[0], 4), std::vector<int>({0, 354, 1920, 366}));
        EXPECT_EQ(band[0].blendParam, 240 - 4 * k);
        const auto glow = RedGlows();
        ASSERT_EQ(glow.size(), 1u);
        ExpectBlend(glow[0], plat::kBlendAlpha, 240 - 4 * k, 255, 0, 0);
    }
    plat::ClearDrawLog();
    Step();
    EXPECT_TRUE(bands().empty());
    EXPECT_TRUE(RedGlows().empty());

    // Down ends it at once.
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    plat::ClearDrawLog();
    Step();
    EXPECT_TRUE(bands().empty());
}

TEST_F(SkillTreeDrawTest, ClosedRowsBlindAndPanel) {
    struct Case {
        const char* name;
        int rowLock, tab, cursor;
        bool blind, closedPanel;
    };
    const Case cases[] = {
        {"LockedRowOnTreeM", 1, 0, 500, true, true},
        {"OpenRowOnTreeM", 1, 0, 411, true, false},
        {"LockedRowOnTreeT", 1, 1, 500, true, false},
        {"Unlocked", 0, 0, 800, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->skillTreeRowLock = c.rowLock;
        OpenTree(MENU_FROM_TOWN, c.cursor, c.tab);
        DrawFrame(30);
        const auto blind = OfImage(menu->skillTreeBlind);
        ASSERT_EQ(blind.size(), c.blind ? 1u : 0u);
        if (c.blind) {
            EXPECT_EQ(blind[0].blendParam, 200);
        }
        EXPECT_EQ(Drawn(u"M74"), c.closedPanel);
        if (c.closedPanel) {
            const auto heading = FindText(u"M74");
            EXPECT_EQ(Head(heading, 2), std::vector<int>({150, 844}));
        }
    }
    // The member choice draws nothing of the tree.
    OpenTree(MENU_FROM_TOWN, 500);
    menu->skillState = 0;
    DrawFrame(30);
    EXPECT_TRUE(OfImage(menu->skillTreeBlind).empty());
    EXPECT_TRUE(OfImage(C().portraits[PORTRAIT_STAND_L]).empty());
}

// The tree view's rising sparks: one on every third frame, anywhere on the screen, straight up, in the theme colour,
// with the generator's draws in field order. The frame that spawns a spark also moves it once, so it is held against
// the spark those values make after the same move. The member choice has the frame's drifting sparks instead.
TEST_F(SkillTreeDrawTest, RisingSparksEveryThirdFrameCarryTheirDrawsInFieldOrder) {
    auto live = [&] { return testsupport::LiveParticles(sys->sceneParticles); };
    for (const auto& [f, spawns] :
         {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}, std::pair{4, false}, std::pair{30, true}}) {
        SCOPED_TRACE(f);
        // x, y, speed, speed divisor, turn, scale, scale divisor; the spawn then draws its rotation and spin.
        plat::SeedRand(53 + f);
        std::vector<int> d;
        for (int bound : {1920, 1080, 1000, 3, 200, 500, 2})
            d.push_back(plat::Rand(bound));
        sys->ClearSceneParticles();
        sys->SpawnSceneParticle(d[0] * 100, d[1] * 100, 0, 255, 200, 0, 255, 200, 200 + d[2], 100 + d[3], -9000,
                                100 - d[4], 100 + d[5], 102 + d[6], 12000, -100, 1);
        sys->DrawSceneParticles(50, 50);
        const std::vector<int> expected = testsupport::ParticleFields(sys->sceneParticles[0]);

        OpenTree(MENU_FROM_TOWN, 100);
        sys->ClearSceneParticles();
        plat::SeedRand(53 + f);
        DrawFrame(f);
        ASSERT_EQ(live(), spawns ? 1 : 0);
        if (spawns) EXPECT_EQ(testsupport::ParticleFields(sys->sceneParticles[0]), expected);
    }
    sys->ClearSceneParticles();
}

TEST_F(SkillTreeDrawTest, PortraitSlidesInAndFades) {
    struct Case {
        int f;
        int shadowAlpha, portraitAlpha;
        bool settled;
    };
    const Case cases[] = {{1, 14, 20, false}, {12, 168, 240, true}, {13, 170, 255, true}, {40, 170, 255, true}};
    // A 100 x 200 portrait settles at x 1371 - 50 - 200 + 200, its shadow 20 pixels right and 10 lower.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        OpenTree(MENU_FROM_TOWN, 100);
        DrawFrame(c.f);
        const auto draws = OfImage(C().portraits[PORTRAIT_STAND_L]);
        ASSERT_EQ(draws.size(), 2u);
        ExpectBlend(draws[0], plat::kBlendAlpha, c.shadowAlpha, 0, 0, 0);
        ExpectBlend(draws[1], plat::kBlendAlpha, c.portraitAlpha, 255, 255, 255);
        if (c.settled) {
            EXPECT_EQ(Head(draws[0], 2), std::vector<int>({1341, 890}));
            EXPECT_EQ(Head(draws[1], 2), std::vector<int>({1321, 880}));
        } else {
            EXPECT_LT(draws[1].ints[0], 1321);
            EXPECT_LT(draws[0].ints[0], 1341);
        }
    }
}

// Over the backdrop the tree view lays the upward gradation once more, additive in the menu's colour, and the
// dungeon's title name at (1313, 64), three quarters large, faintly additive in the same colour.
TEST_F(SkillTreeDrawTest, TreeViewLaysTheGradationAndTheTitleNameOverTheBackdrop) {
    world.dungeon->titleNameImage = MakeImage(100, 40);
    sys->systemImages[IMG_GRADATION_W_UP] = MakeImage(16, 16);
    OpenTree(MENU_FROM_TOWN, 100);
    DrawFrame(30);
    struct Layer {
        const char* name;
        int image;
        std::string op;
        std::vector<int> ints; // the first ones of the last draw of the image
        std::vector<double> reals;
        int param;
    };
    const Layer layers[] = {
        {"gradation", sys->systemImages[IMG_GRADATION_W_UP], "DrawExtendGraph", {0, 0, 1920, 1080}, {}, 255},
        {"title name", world.dungeon->titleNameImage, "DrawRotaGraph", {1313, 64}, {0.75, 0.0}, 20},
    };
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.name);
        const auto draws = OfImage(l.image);
        ASSERT_FALSE(draws.empty());
        const plat::DrawLogEntry& e = draws.back();
        EXPECT_EQ(e.op, l.op);
        EXPECT_EQ(Head(e, l.ints.size()), l.ints);
        EXPECT_EQ(e.reals, l.reals);
        ExpectBlend(e, plat::kBlendAdd, l.param, menu->themeColor[0], menu->themeColor[1], menu->themeColor[2]);
    }
    EXPECT_EQ(OfImage(world.dungeon->titleNameImage).size(), 1u);
}

// The band under the trees: tree-M ids 21 to 1500 show the preview spell's panel, any other id (and every tree-T id,
// even under a tree-M spell) the skill's own band at y 826, its name at (150, 844) in the menu's colour; the tab row
// shows the empty band.
TEST_F(SkillTreeDrawTest, InfoPanelByTreeAndNodeId) {
    struct Case {
        int tab, row, column, id;
        bool skillBand; // the skill's name is drawn in the band
    };
    const Case cases[] = {
        {0, 1, 6, 20, true}, {0, 1, 7, 21, false}, {0, 1, 8, 1500, false}, {0, 1, 9, 1501, true},
        {1, 2, 6, 20, true}, {1, 2, 7, 21, true},  {1, 2, 8, 1500, true},  {1, 2, 9, 1501, true},
    };
    CCharacter& c = C();
    for (const Case& k : cases) {
        if (k.tab == 0) {
            c.treeM[k.row][k.column] = k.id;
        } else {
            c.treeT[k.row][k.column] = k.id;
            c.treeM[k.row][k.column] = kSpellMoved;
        }
        menu->skillData->names.Set(k.id, U("skill " + std::to_string(k.id)));
    }
    sys->skillTreeRowLock = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "tree " << k.tab << " id " << k.id);
        OpenTree(MENU_FROM_TOWN, 100 * k.row + k.column, k.tab);
        DrawFrame(30);
        const std::u16string name = U("skill " + std::to_string(k.id));
        // The trees write their node names too; the band's stands at (150, 844).
        std::vector<plat::DrawLogEntry> inBand;
        for (const plat::DrawLogEntry& e : TextsEqual(name))
            if (Head(e, 2) == std::vector<int>({150, 844})) inBand.push_back(e);
        ASSERT_EQ(inBand.size(), k.skillBand ? 1u : 0u);
        if (k.skillBand) {
            EXPECT_EQ(std::vector<int>({inBand[0].r, inBand[0].g, inBand[0].b}),
                      std::vector<int>({menu->themeColor[0], menu->themeColor[1], menu->themeColor[2]}));
        }
    }
    // The tab row has no node: skill 0's band, no name.
    menu->skillData->names.Set(0, u"skill 0");
    OpenTree(MENU_FROM_TOWN, 6);
    DrawFrame(30);
    for (const plat::DrawLogEntry& e : Texts())
        EXPECT_NE(Head(e, 2), std::vector<int>({150, 844})) << Narrow(e.text);
}

// Both trees filled with node ids and references at the ends of what the tree files can hold (ids 1..INT_MAX,
// references 0..999 including a node's own cell) and costs at the ends of the skill table's, every cell learned and
// then unlearned at the lowest and the highest level with no points and with the most: the points spent and refunded
// always balance, so nothing is learned that was not paid for, and the view draws every state.
TEST_F(SkillTreeDrawTest, NodesAtTheEndsOfTheirRangesKeepThePointsBalanced) {
    constexpr int kIds[] = {1, 20, 21, 1300, 1301, 1400, 1401, 1499, 1500, 9906, 9907, 9908, 10000, 10001, INT_MAX};
    constexpr int kRefs[] = {0, 1, 11, 12, 99, 100, 111, 112, 199, 811, 899, 998, 999, -1};
    skillCost[9906] = 0;
    skillCost[9907] = INT_MAX;
    skillCost[10000] = 1;
    skillKind[9906] = INT_MIN;
    skillKind[9907] = INT_MAX;
    skillKind[9908] = 41;
    CCharacter& c = C();
    for (int r = 1; r < TREE_ROWS; ++r)
        for (int col = 0; col < TREE_COLUMNS; ++col) {
            const int k = r * 5 + col;
            c.treeM[r][col] = kIds[k % std::size(kIds)];
            c.treeT[r][col] = kIds[(k + 7) % std::size(kIds)];
            for (int j = 0; j < 3; ++j) {
                const int refM = kRefs[(k + 3 * j) % std::size(kRefs)];
                const int refT = kRefs[(k + 3 * j + 5) % std::size(kRefs)];
                // -1 stands for the node's own cell.
                c.treeMPrereq[r][col][j] = refM < 0 ? r * 100 + col : refM;
                c.treeTPrereq[r][col][j] = refT < 0 ? r * 100 + col : refT;
            }
        }
    // Row 1 has roots, so that learning reaches further rows.
    for (int col = 0; col < TREE_COLUMNS; col += 2)
        for (int j = 0; j < 3; ++j)
            c.treeMPrereq[1][col][j] = c.treeTPrereq[1][col][j] = 0;
    sys->skillTreeExtended = 1;
    sys->skillTreeRowLock = 0;

    // Unspent points plus the costs of the learned nodes, per tree.
    auto balance = [&](int tab) {
        const auto& ids = tab == 0 ? c.treeM : c.treeT;
        const auto& learned = tab == 0 ? c.treeMLearned : c.treeTLearned;
        int64_t total = tab == 0 ? c.treeMPoints : c.treeTPoints;
        for (int r = 0; r < TREE_ROWS; ++r)
            for (int col = 0; col < TREE_COLUMNS; ++col)
                if (learned[r][col] > 0) total += SkillCost(ids[r][col]);
        return total;
    };
    for (int level : {1, MAX_CHARACTER_LEVEL})
        for (int points : {0, INT_MAX})
            for (int tab : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "level " << level << " points " << points << " tree " << tab);
                c.level = level;
                for (auto* learned : {&c.treeMLearned, &c.treeTLearned})
                    for (auto& row : *learned)
                        std::fill(std::begin(row), std::end(row), 0);
                c.treeMPoints = c.treeTPoints = points;
                int learnedCount = 0;
                for (int pass = 0; pass < 2; ++pass)
                    for (int cursor = 0; cursor <= 811; ++cursor) {
                        if (cursor % 100 >= TREE_COLUMNS) continue;
                        OpenTree(MENU_FROM_TOWN, cursor, tab);
                        const int64_t before = balance(tab);
                        const int sound = Step(BUTTON_OK);
                        ASSERT_EQ(balance(tab), before) << "cell " << cursor;
                        ASSERT_GE(tab == 0 ? c.treeMPoints : c.treeTPoints, 0) << "cell " << cursor;
                        if (sound == SE_DECISION && cursor >= 100) ++learnedCount;
                        Step(pass == 0 ? BUTTON_RIGHT : BUTTON_DOWN);
                        if (cursor % 37 == 0) DrawFrame(cursor);
                    }
                if (points == INT_MAX) {
                    EXPECT_GT(learnedCount, 0);
                }
            }
}

} // namespace skill_tree_test
