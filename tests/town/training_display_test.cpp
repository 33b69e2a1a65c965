// The training screen through the draw log: the count arrows at the limits of the choice, the level shown on the
// give-back screen, the level-up flash, the banner of the empty stat-item list, the roster's tint behind the stat-item
// list, the facility name in English, which pieces of the count screen move with the screen's shake, the growth
// screen's arrows and red bars by the allocation, and the character's own stats after each of its frames.
#include "tests/town/TownDisplayFixture.h"

#include <set>

namespace {

using namespace towndisplay;

constexpr double kUp = 4.7123883;
constexpr double kDown = 1.5707961;
constexpr int kCharacter = 3;

class TrainingDisplayTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        town->facility = FACILITY_TRAINING;
        town->rosterCursor = kCharacter - 1;
        party->CopyToPreview(0, kCharacter);
    }
    void Draw() {
        plat::ClearDrawLog();
        town->DrawTraining();
    }
};

struct ArrowCase {
    int state, level, affordable, choice;
    bool up, down;
};

TEST_F(TrainingDisplayTest, CountArrowsStopAtTheLimitsOfTheChoice) {
    const ArrowCase cases[] = {
        // Gaining: up while below the affordable levels, down from a choice of 2.
        {11, 10, 5, 3, true, true},
        {11, 10, 5, 5, false, true},
        {11, 10, 5, 1, true, false},
        {11, 10, 1, 1, false, false},
        // Giving back: up from a choice of 2, down while the level reached is 2 or more.
        {31, 10, 0, 1, false, true},
        {31, 10, 0, 9, true, false},
        {31, 2, 0, 1, false, false},
        {31, 10, 0, 4, true, true},
    };
    for (const ArrowCase& c : cases) {
        Member(kCharacter, c.level);
        town->trainingState = c.state;
        town->affordableLevels[kCharacter] = c.affordable;
        town->levelChoice = c.choice;
        Draw();
        SCOPED_TRACE(testing::Message() << "state " << c.state << " level " << c.level << " choice " << c.choice);
        // Each arrow is drawn twice, in two blends.
        EXPECT_EQ(RotatedDraws(IMG_TRIANGLE, 1.5, kUp), c.up ? 2 : 0);
        EXPECT_EQ(RotatedDraws(IMG_TRIANGLE, 1.5, kDown), c.down ? 2 : 0);
        // The level line shows the present level and the level the character will have.
        const int target = c.state == 11 ? c.level + c.choice : c.level - c.choice;
        EXPECT_EQ(TextsInFont(FONT_AA_88),
                  (std::vector<std::u16string>{U(std::to_string(c.level)), U(std::to_string(target))}));
    }
}

TEST_F(TrainingDisplayTest, LevelUpDoneShowsNoCountAndAFadingFlash) {
    Member(kCharacter, 13);
    town->trainingState = 12;
    town->levelChoice = 0;
    town->affordableLevels[kCharacter] = 2;
    for (const int e : {0, 10, 29}) {
        town->effectTimer = e;
        Draw();
        EXPECT_TRUE(Drawn(u"0T60"));
        const auto boxes = ScreenBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].blendMode, plat::kBlendAdd);
        EXPECT_EQ(boxes[0].blendParam, 180 - 6 * e);
    }
    // The same count screen before the level-up has no flash.
    town->trainingState = 11;
    town->levelChoice = 2;
    Draw();
    EXPECT_TRUE(ScreenBoxes().empty());
    EXPECT_TRUE(Drawn(u"2T60"));
    EXPECT_TRUE(Drawn(u"T61 2"));
}

TEST_F(TrainingDisplayTest, GiveBackCountAndReachableLevelKeepTheirSpacing) {
    Member(kCharacter, 20);
    town->trainingState = 31;
    town->levelChoice = 4;
    Draw();
    EXPECT_EQ(FindText(u"4T71").image, Font(FONT_EDGE_26));
    EXPECT_FALSE(Drawn(u"T61 0"));

    town->trainingState = 40;
    town->maxReachableLevel = 37;
    Draw();
    const auto reach = FindText(u"T74  37");
    EXPECT_EQ(Head(reach, 2), (std::vector<int>{1870 - Width(u"T74  37", FONT_EDGE_26), 998}));
    EXPECT_EQ(reach.image, Font(FONT_EDGE_26));
}

// Only the pieces marked to shake follow the shake offset: the emblem's tinted ornament does, the white ornament laid
// over it at the same place does not, nor does the arrow between the stat panels.
TEST_F(TrainingDisplayTest, CountScreenPiecesFollowTheShakeOnlyWhereMarked) {
    Member(kCharacter, 10);
    town->trainingState = 11;
    town->affordableLevels[kCharacter] = 3;
    town->levelChoice = 1;
    sys->frameCounter = 30;
    struct Case {
        int image;
        double scale;
        int x, y;
        bool shaken;
    };
    const Case cases[] = {
        {IMG_RECT_ORNAMENT1, 0.66, 100, 434, true},
        {IMG_RECT_ORNAMENT2, 0.66, 100, 434, false},
        {IMG_TRIANGLE_M, 0.66, 986, 960, false},
    };
    sys->shakeX = 7;
    sys->shakeY = -3;
    Draw();
    sys->shakeX = sys->shakeY = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        std::vector<std::vector<int>> centres;
        for (const auto& e : Ops("DrawRotaGraph", Image(c.image)))
            if (!e.reals.empty() && std::abs(e.reals[0] - c.scale) < 1e-9) centres.push_back(Head(e, 2));
        const std::vector<int> expected = c.shaken ? std::vector<int>{c.x + 7, c.y - 3} : std::vector<int>{c.x, c.y};
        EXPECT_EQ(centres, std::vector<std::vector<int>>{expected});
    }
}

TEST_F(TrainingDisplayTest, EmptyStatItemListShowsTheMenuUnderTheBanner) {
    Member(1);
    for (const int state : {0, 59}) {
        town->trainingState = state;
        Draw();
        SCOPED_TRACE(state);
        EXPECT_TRUE(Drawn(u"T40"));
        EXPECT_TRUE(Drawn(u"T45"));
        EXPECT_EQ(Drawn(u"T78"), state == 59);
    }
    // Other states draw their own layers, never the menu.
    town->trainingState = 10;
    Draw();
    EXPECT_FALSE(Drawn(u"T45"));
    EXPECT_FALSE(Drawn(u"T78"));
}

TEST_F(TrainingDisplayTest, EnglishNameTakesTwoLinesAndTheWiderSetsTheBox) {
    town->text.Set(482, u"Drill");
    town->text.Set(483, u"Grounds and more");
    town->trainingState = 0;
    town->hubCursor = 0;
    sys->language = LANG_ENGLISH;
    Draw();
    const int l = std::max(Width(u"Drill", FONT_AA_144), Width(u"Grounds and more", FONT_AA_144));
    const auto first = FindText(u"Drill");
    const auto second = FindText(u"Grounds and more");
    EXPECT_EQ(Head(first, 2), (std::vector<int>{1940 - l, 527}));
    EXPECT_EQ(Head(second, 2), (std::vector<int>{1940 - l, 660}));
    EXPECT_EQ(first.image, Font(FONT_AA_144));
    EXPECT_FALSE(Drawn(u"T11"));
    EXPECT_EQ(Head(FindText(u"T601"), 2), (std::vector<int>{1952 - l, 799}));
    bool box = false;
    for (const auto& e : Ops("DrawBox"))
        box = box || Head(e, 4) == std::vector<int>{1940 - l, 798, 1940, 826};
    EXPECT_TRUE(box);

    sys->language = LANG_JAPANESE;
    Draw();
    EXPECT_EQ(Head(FindText(u"T11"), 2), (std::vector<int>{1940 - Width(u"T11", FONT_AA_144), 660}));
    EXPECT_FALSE(Drawn(u"Drill"));
}

// While the stat-item list has the focus the roster grid's backdrop is drawn in the black tint set before it; once a
// character is being chosen it is white.
TEST_F(TrainingDisplayTest, RosterBackdropIsDarkWhileTheItemListHasTheFocus) {
    Member(kCharacter);
    town->statItemList[0] = 807;
    // The backdrop has grown to its full width.
    sys->frameCounter = 20;
    for (const int state : {50, 51}) {
        town->trainingState = state;
        Draw();
        SCOPED_TRACE(state);
        int backdrops = 0, cells = 0;
        for (const auto& e : Ops("DrawBox")) {
            if (e.ints.size() < 4) continue;
            if (Head(e, 4) == std::vector<int>{540, 0, 1860, 1080}) {
                ++backdrops;
                const int expected = state == 50 ? 0 : 255;
                EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>{expected, expected, expected}));
                EXPECT_EQ(e.blendMode, plat::kBlendAlpha);
                EXPECT_EQ(e.blendParam, 128);
            }
            // The tint ends with the backdrop: the cells are white in either state.
            if (e.ints[0] == 556) {
                ++cells;
                EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>{255, 255, 255}));
            }
        }
        EXPECT_EQ(backdrops, 1);
        EXPECT_GE(cells, 1);
    }
}

TEST_F(TrainingDisplayTest, GrowthArrowsAndRedBarsFollowTheAllocation) {
    constexpr double kHalfTurn = 3.1415922;
    struct Case {
        std::vector<int> alloc;
        int cursor;
        bool plus, minus;
        int bars;
    };
    const Case cases[] = {
        {{50, 45, 0, 0, 0, 0}, 0, true, true, 2},   // 95 in all: still raisable
        {{50, 50, 0, 0, 0, 0}, 1, false, true, 2},  // 100 in all: no plus
        {{50, 45, 0, 0, 0, 0}, 2, true, false, 2},  // an empty category: no minus
        {{91, 4, 0, 0, 0, 0}, 1, true, false, 2},   // below 5: no minus, yet its bar
        {{95, 0, 0, 0, 0, 5}, 5, false, true, 2},   // the last category at 5
        {{0, 0, 0, 0, 0, 100}, 6, false, false, 1}, // the total row has no arrows
    };
    Member(kCharacter);
    party->CopyToPreview(0, kCharacter);
    sys->frameCounter = 20;
    for (const int state : {13, 61})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "state " << state << " cursor " << c.cursor);
            town->trainingState = state;
            town->growthCursor = c.cursor;
            std::copy(c.alloc.begin(), c.alloc.end(), party->Character(0)->growthAlloc);
            Draw();
            // Each arrow's glow is drawn twice, in two blends.
            EXPECT_EQ(RotatedDraws(IMG_TRIANGLE_GAUSS, 1.1, 0.0), c.plus ? 2 : 0);
            EXPECT_EQ(RotatedDraws(IMG_TRIANGLE_GAUSS, 1.1, kHalfTurn), c.minus ? 2 : 0);
            int bars = 0;
            for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_RIGHT)))
                if (e.r == 200 && e.g == 0 && e.b == 0) ++bars;
            EXPECT_EQ(bars, c.bars);
        }
}

TEST_F(TrainingDisplayTest, GrowthScreenLeavesTheCharacterWithItsOwnStatsAndFull) {
    ASSERT_NE(party->eventManager, nullptr);
    party->eventManager->flags[120] = EVENT_FLAG_DONE; // growth points count from its scene on
    CCharacter& record = Member(kCharacter, 30);
    const int alloc[6] = {50, 50, 0, 0, 0, 0};
    std::copy(std::begin(alloc), std::end(alloc), record.growthAlloc);
    record.RecalcStats(1, 0, 0, 0, -1);
    const std::vector<int64_t> bare(record.stats, record.stats + 8);
    record.RecalcStats(1, 0, 0, 0, 0);
    const std::vector<int64_t> own(record.stats, record.stats + 8);
    ASSERT_NE(bare, own);
    party->CopyToPreview(0, kCharacter);
    for (const int state : {13, 61}) {
        SCOPED_TRACE(state);
        town->trainingState = state;
        record.hp = 1;
        Draw();
        EXPECT_EQ(std::vector<int64_t>(record.stats, record.stats + 8), own);
        EXPECT_EQ(record.hp, record.stats[STAT_MAX_HP]);
    }
}

// Where the count, exp and growth figures and the stat-item rows stand once their slide-ins have settled: each figure
// follows the label or the number before it, and the arrows bob with the play clock.
TEST_F(TrainingDisplayTest, FiguresStandWhereTheirLabelsEnd) {
    CCharacter& record = Member(kCharacter, 10);
    record.exp = 4321;
    town->levelExpCost = 765;
    town->affordableLevels[kCharacter] = 5;
    town->levelChoice = 3;
    town->trainingState = 11;
    sys->frameCounter = 30;
    sys->frameInSecond = 12; // a phase of 12 of 30: the arrows stand 2 px towards the number
    Draw();
    const int levelX = 64 + Width(u"P40", FONT_AA_54) + 8;
    const int markerX = levelX + Width(u"10", FONT_AA_88) + 48;
    const int targetX = markerX + 48 + Width(u"P40", FONT_AA_54) + 8;
    const int countX = targetX + Width(u"13", FONT_AA_88) - 12;
    const int a = countX + 14 - Width(u"13", FONT_AA_88) / 2;
    const int expX = std::max(Width(u"T62", FONT_EDGE_36), Width(u"T63", FONT_EDGE_36)) + 128;
    struct Case {
        const char16_t* text;
        int font, x, y;
    };
    const Case texts[] = {
        {u"13", FONT_AA_88, targetX, 184},
        {u"3T60", FONT_EDGE_26, countX, 240},
        {u"4321", FONT_AA_54, expX, 380},
        {u"765", FONT_AA_54, expX, 440},
    };
    for (const Case& c : texts) {
        SCOPED_TRACE(Narrow(c.text));
        const auto e = FindText(c.text);
        EXPECT_EQ(Head(e, 2), (std::vector<int>{c.x, c.y}));
        EXPECT_EQ(e.image, Font(c.font));
    }
    std::vector<std::vector<int>> arrows;
    for (const auto& e : Ops("DrawRotaGraph", Image(IMG_TRIANGLE)))
        if (!e.reals.empty() && std::abs(e.reals[0] - 1.5) < 1e-9) arrows.push_back(Head(e, 2));
    const std::vector<int> up{a, 166}, down{a, 282};
    EXPECT_EQ(arrows, (std::vector<std::vector<int>>{up, up, down, down}));

    // The growth screen: each percentage ends at the right of its plate.
    town->trainingState = 61;
    const int alloc[6] = {50, 45, 0, 0, 0, 5};
    std::copy(std::begin(alloc), std::end(alloc), party->Character(0)->growthAlloc);
    Draw();
    const int rowX = std::max({Width(u"T64", FONT_AA_54), Width(u"T65", FONT_AA_54), Width(u"T66", FONT_AA_26)}) + 32;
    for (const auto& [text, row] : {std::pair{u"50%", 0}, std::pair{u"45%", 1}, std::pair{u"5%", 5}}) {
        SCOPED_TRACE(Narrow(text));
        EXPECT_EQ(Head(FindText(text), 2), (std::vector<int>{rowX + 348 - Width(text, FONT_EDGE_26), 388 + 36 * row}));
    }

    // The stat-item rows: 48 px in from their slide, the cursor row 24 px further.
    sys->systemImages[IMG_CHOICE_BASE_GRADATION1_1] = MakeImage(16, 16);
    town->trainingState = 50;
    town->statItemList[0] = 807;
    town->statItemList[1] = 809;
    town->statItemLast = 1;
    town->statItemCursor = 1;
    Draw();
    std::vector<std::vector<int>> plates;
    for (const auto& e : Ops("DrawGraph", Image(IMG_CHOICE_BASE_GRADATION1_1)))
        plates.push_back(Head(e, 2));
    EXPECT_EQ(plates, (std::vector<std::vector<int>>{{56, 100}, {80, 136}}));
}

// Every fourth frame the facility frame sends one spark in from the left edge in the facility's colour, with its
// divisors in their ranges and a fade of 100 a frame; the menu's name plate slides in from x 1902, and the key help's
// second line stands 54 px under the first.
TEST_F(TrainingDisplayTest, FrameSparksNamePlateAndKeyHelpStandInPlace) {
    town->trainingState = 0;
    std::set<int> speedDivisors, scaleDivisors;
    for (int f = 4; f <= 4 * 300; f += 4) {
        sys->ClearSceneParticles();
        sys->frameCounter = f;
        Draw();
        int live = 0;
        for (const SystemParticle& p : sys->sceneParticles) {
            if (p.age == 0) continue;
            ++live;
            speedDivisors.insert(p.speedDivisor);
            scaleDivisors.insert(p.scaleDivisor);
            EXPECT_EQ((std::vector<int>{p.alphaStep, p.additive, p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed,
                                        p.bodyGreen, p.bodyBlue}),
                      (std::vector<int>{-100, 1, 250, 50, 50, 250, 50, 50}));
        }
        ASSERT_EQ(live, 1) << f;
    }
    EXPECT_EQ(*speedDivisors.begin(), 102);
    EXPECT_EQ(*speedDivisors.rbegin(), 110);
    EXPECT_EQ(*scaleDivisors.begin(), 102);
    EXPECT_EQ(*scaleDivisors.rbegin(), 105);
    sys->ClearSceneParticles();
    sys->frameCounter = 5;
    Draw();
    for (const SystemParticle& p : sys->sceneParticles)
        EXPECT_EQ(p.age, 0);

    town->facilityTimer = 30;
    Draw();
    const int plate = town->locationNameImages[FACILITY_TRAINING];
    int plates = 0;
    for (const auto& e : Ops("DrawRotaGraph", plate))
        plates += Head(e, 2) == std::vector<int>{1902 - CGameSystem::Tween(240, 90, TWEEN_EASE_OUT, 3.0, 30), 652};
    EXPECT_EQ(plates, 1);

    Member(kCharacter, 10);
    town->trainingState = 11;
    Draw();
    const int glowShift = sys->fontEdgeSizes[4] - sys->fontEdgeSizes[2];
    EXPECT_EQ(FindText(u"M26").ints[1] - FindText(u"M25").ints[1], 978 - 924 - glowShift);
}

TEST_F(TrainingDisplayTest, KeeperShowsOnlyOnceJoined) {
    town->trainingState = 0;
    const int plate = town->locationNameImages[FACILITY_TRAINING];
    const auto plateAtRing = [&] {
        int count = 0;
        for (const auto& e : Ops("DrawRotaGraph", plate))
            count += Head(e, 2) == std::vector<int>{1440, 540} ? 1 : 0;
        return count;
    };
    Draw();
    EXPECT_EQ(plateAtRing(), 0);
    Member(1);
    Draw();
    EXPECT_EQ(plateAtRing(), 1);
}

} // namespace
