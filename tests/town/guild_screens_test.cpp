// The guild's screens through the draw log: which layers each state draws, the catalog list around its cursor (never
// past its last entry), the enemy previewed in slot 14, the rematch list and plate, and the quest rows.
#include "tests/town/TownDisplayFixture.h"

#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace guild_screens_test {

using namespace towndisplay;

class GuildScreensTest : public TownDisplayTest {
protected:
    static constexpr int kHue = 200;

    void SetUp() override {
        TownDisplayTest::SetUp();
        em = world.eventManager.get();
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        sys->scene = SCENE_TOWN;
        sys->frameCounter = 10;
        town->facility = FACILITY_GUILD;
        town->hubCursor = FACILITY_GUILD - 1;
        town->facilityColors[FACILITY_GUILD] = {kR, kG, kB, kHue};
        for (int index : {IMG_ACS_CIRCLE, IMG_RECT_ORNAMENT3})
            sys->systemImages[index] = MakeImage(16, 16);
        for (int n : {11, 24})
            sys->versatileImages[n] = MakeImage(16, 16);
        for (int kind : {101, 102, 103, 104, 105, 7001, 7003})
            battle->texts.Set(BATTLE_TEXT_ENEMY_NAME + kind, U("E" + std::to_string(kind)));
        world.dungeon->text.Set(101, u"D101");
        town->stageTimer = town->subTimer = town->subTimer2 = 100;
    }

    void Draw() {
        plat::ClearDrawLog();
        town->DrawGuild();
    }

    // A previewed enemy in slot 14 with a sprite of its own.
    CUnit& Preview(int kind, int unitClass) {
        battle->SpawnEnemy(14, kind, 1);
        CUnit& unit = *battle->units[14];
        unit.sprite = MakeImage(100, 200);
        unit.unitClass = unitClass;
        return unit;
    }

    static std::vector<plat::DrawLogEntry> Rotated() { return Ops("DrawStringRotated"); }
    static bool RotatedDrawn(const std::u16string& text) {
        const auto all = Rotated();
        return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.text == text; });
    }
    // Enemy names drawn (plain texts starting with "E"), in order.
    static std::vector<plat::DrawLogEntry> EnemyNames() {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Texts())
            if (!e.text.empty() && e.text[0] == u'E') out.push_back(e);
        return out;
    }

    CEventManager* em = nullptr;
};

// The states show the main panel (with or without its menu) or the preview screens, each with its own pieces.
TEST_F(GuildScreensTest, EachStateDrawsItsOwnLayers) {
    Member(7);
    Member(10);
    em->flags[143] = EVENT_FLAG_DONE;
    town->rematchCooldown = 0;
    town->questLast = 0;
    town->quests[0] = {.id = 11, .floorCode = 10101, .targetCells = 5, .reward = 80101, .mappedCells = 1};
    town->rowCursor = 1;
    struct Case {
        int state;
        bool menu;      // the guild menu's first label
        bool plate;     // the rematch plate's line
        bool milestone; // the kinds-killed label
        bool quest;     // a quest row
        bool tabs;      // the catalog's tab labels
        bool rematch;   // the rematch list's turned title
    };
    const Case cases[] = {
        {0, true, true, false, false, false, false},   {2, true, true, false, false, false, false},
        {10, false, false, false, false, true, false}, {20, true, true, false, false, false, false},
        {21, true, true, true, false, false, false},   {26, true, true, true, false, false, false},
        {30, true, true, false, false, false, false},  {31, false, true, false, true, false, false},
        {32, false, true, false, true, false, false},  {40, false, false, false, false, false, true},
        {41, false, false, false, false, false, true}, {42, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        town->guildState = c.state;
        Draw();
        EXPECT_EQ(Drawn(u"T130"), c.menu);
        EXPECT_EQ(Drawn(u"T358"), c.plate);
        EXPECT_EQ(Drawn(u"T461"), c.milestone);
        EXPECT_EQ(Drawn(u"D101 1   T533 5"), c.quest);
        EXPECT_EQ(RotatedDrawn(u"T450"), c.tabs);
        EXPECT_EQ(RotatedDrawn(u"T133"), c.rematch);
    }
}

// The cursor entry sits on the middle of 25 rows; rows outside 0..listLast stay blank even when the list holds
// something there.
TEST_F(GuildScreensTest, CatalogListCentresTheCursorAndNeverReadsPastTheLastEntry) {
    town->guildState = 10;
    const int kinds[] = {101, 102, 103, 104, 105};
    std::copy(std::begin(kinds), std::end(kinds), town->listItems);
    struct Case {
        int last, cursor, firstShown, lastShown;
    };
    for (const Case c : {Case{2, 0, 0, 2}, Case{2, 2, 0, 2}, Case{4, 1, 0, 4}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.last << " " << c.cursor);
        town->listLast = c.last;
        town->listCursor = c.cursor;
        Draw();
        const auto names = EnemyNames();
        ASSERT_EQ(names.size(), static_cast<size_t>(c.lastShown - c.firstShown + 1));
        for (int entry = c.firstShown; entry <= c.lastShown; ++entry) {
            // The pen of row (entry - cursor + 12) once the panel has opened.
            int x = 280 + 20, y = 0;
            CGameSystem::MovePolar(x, y, 64, 105);
            for (int row = 0; row < entry - c.cursor + 12; ++row)
                CGameSystem::MovePolar(x, y, 39, 105);
            const auto& e = names[static_cast<size_t>(entry - c.firstShown)];
            EXPECT_EQ(e.text, U("E" + std::to_string(kinds[entry])));
            EXPECT_EQ(Head(e, 2), (std::vector<int>{x, y + 3}));
        }
    }
}

TEST_F(GuildScreensTest, AnEmptyCategoryShowsItsLineAndTheTabsOnly) {
    town->guildState = 10;
    town->listLast = -1;
    town->listItems[0] = 101;
    Draw();
    EXPECT_TRUE(EnemyNames().empty());
    ASSERT_TRUE(RotatedDrawn(u"T449"));
    for (const auto& e : Rotated())
        if (e.text == u"T449") {
            EXPECT_EQ(Head(e, 2), (std::vector<int>{340, 680}));
        }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(RotatedDrawn(U("T" + std::to_string(450 + i)))) << i;
}

// The enemy in slot 14 is drawn and its idle animation advances; its silhouette shows in the catalog always, in the
// rematch screens only under an enemy of the normal class.
TEST_F(GuildScreensTest, PreviewEnemyStandsInSlot14) {
    struct Case {
        int state, unitClass;
        size_t silhouettes;
        // The idle counter before and after the frame; a preview left open for over a year stops at the top.
        int counter = 0, advanced = 1;
    };
    const Case cases[] = {{10, UNIT_CLASS_NORMAL, 1},
                          {10, UNIT_CLASS_BOSS, 1},
                          {40, UNIT_CLASS_NORMAL, 1},
                          {40, UNIT_CLASS_BOSS, 0},
                          {41, UNIT_CLASS_BOSS, 0},
                          {10, UNIT_CLASS_NORMAL, 1, INT_MAX - 1, INT_MAX},
                          {40, UNIT_CLASS_NORMAL, 1, INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.unitClass << " " << c.counter);
        town->guildState = c.state;
        town->listLast = 0;
        town->listItems[0] = 101;
        CUnit& unit = Preview(101, c.unitClass);
        unit.animCounter = c.counter;
        Draw();
        EXPECT_EQ(Ops("DrawRotaGraph", unit.sprite).size(), 1u);
        EXPECT_EQ(Ops("DrawModiGraph", unit.sprite).size(), c.silhouettes);
        EXPECT_EQ(unit.animCounter, c.advanced);
        if (c.state == 10) {
            EXPECT_TRUE(Drawn(u"T448  0"));
        }
    }
    battle->units[14].reset();
    for (int state : {10, 40, 42}) {
        town->guildState = state;
        Draw();
        EXPECT_FALSE(Drawn(u"T448  0")) << state;
    }
}

// Rows of bosses not offered yet are grey and unnamed; the turned status line follows the cooldown.
TEST_F(GuildScreensTest, RematchListRowsAndStatusFollowTheRosterAndTheCooldown) {
    town->guildState = 40;
    town->listLast = 1;
    town->listItems[0] = 0;
    town->listItems[1] = 1037;
    town->listKinds[1] = 7003;
    struct Case {
        int cooldown;
        std::u16string status;
        uint32_t colour;
    };
    const Case cases[] = {{0, u"T358", plat::GetColour(2 * kR, 2 * kG, 2 * kB)},
                          {75, u"T359 75", plat::GetColour(128, 128, 128)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldown);
        town->rematchCooldown = c.cooldown;
        Draw();
        ASSERT_TRUE(RotatedDrawn(c.status));
        for (const auto& e : Rotated())
            if (e.text == c.status) {
                EXPECT_EQ(static_cast<uint32_t>(e.ints[2]), c.colour);
            }
        const auto locked = FindText(u"P51");
        EXPECT_EQ(std::vector<int>({locked.r, locked.g, locked.b}), std::vector<int>({128, 128, 128}));
        EXPECT_EQ(FindText(u"P52 1").r, 128);
        const auto named = FindText(u"E7003");
        EXPECT_EQ(std::vector<int>({named.r, named.g, named.b}), std::vector<int>({255, 255, 255}));
        EXPECT_EQ(FindText(u"P52 2").r, 255);
    }
}

// The rematch list's first row stands where the slanted panel's pen starts, its name 56 px after its number; the
// turned title and status start by their widths along the slant so that they end near x 160 and 240.
TEST_F(GuildScreensTest, RematchListTextsStandAlongTheSlant) {
    town->guildState = 40;
    town->listLast = 0;
    town->listItems[0] = 0;
    town->rematchCooldown = 0;
    Draw();
    int px = 280 + 20, py = 0;
    CGameSystem::MovePolar(px, py, 20, 105);
    EXPECT_EQ(Head(FindText(u"P52 1"), 2), (std::vector<int>{px, py + 15}));
    EXPECT_EQ(Head(FindText(u"P51"), 2), (std::vector<int>{px + 56, py + 3}));
    struct Case {
        const char16_t* text;
        int font, right;
    };
    for (const Case& c : {Case{u"T133", FONT_AA_88, 280 - 120}, Case{u"T358", FONT_EDGE_26, 280 - 40}}) {
        SCOPED_TRACE(Narrow(c.text));
        const int w = Width(c.text, c.font);
        const std::vector<int> start{c.right + static_cast<int>(w * std::cos(1.83259545)),
                                     static_cast<int>(w * std::sin(1.83259545)) + 16};
        int found = 0;
        for (const auto& e : Rotated())
            found += e.text == c.text && Head(e, 2) == start ? 1 : 0;
        EXPECT_EQ(found, 1);
    }
}

// The cap choice warns in red while the cooldown runs and shows the row's level cap.
TEST_F(GuildScreensTest, CapChoiceWarnsWhileTheCooldownRuns) {
    town->guildState = 41;
    town->listLast = 0;
    town->listItems[0] = 1036;
    town->listLevels[0] = 1;
    sys->secondaryFrameCounter = 20;
    for (int cooldown : {0, 30}) {
        town->rematchCooldown = cooldown;
        Draw();
        EXPECT_EQ(Drawn(u"T357"), cooldown > 0) << cooldown;
        if (cooldown > 0) {
            const auto warning = FindText(u"T357");
            EXPECT_EQ(Head(warning, 3), (std::vector<int>{378, 553, static_cast<int>(plat::GetColour(255, 50, 50))}));
        }
        EXPECT_TRUE(Drawn(u"T360 : 1"));
    }
}

// Where the catalog's stage rings and glows stand (the clock at a phase of 0, so none is turned), where the kill count
// ends, and the band under the highlighted cap choice, 4 px below its row and 8 + 29 px per description line high.
TEST_F(GuildScreensTest, StageKillCountAndCapBandStandInPlace) {
    sys->playSeconds = 0;
    sys->frameInSecond = 0;
    sys->versatileImages[0] = MakeImage(16, 16);
    town->guildState = 10;
    town->listLast = 0;
    town->listItems[0] = 101;
    Preview(101, UNIT_CLASS_NORMAL);
    Draw();
    struct Ring {
        int image, y;
        double scaleX, scaleY;
        int blend, param;
    };
    const Ring rings[] = {
        {11, 886, 2.4, 0.6, plat::kBlendAlpha, 85},    {11, -4, 2.6, 0.65, plat::kBlendAlpha, 85},
        {11, 870, 2.9, 0.725, plat::kBlendAlpha, 128}, {24, 870, 5.8, 1.45, plat::kBlendAdd, 170},
        {24, -4, 5.0, 1.25, plat::kBlendAdd, 170},     {24, 870, 4.0, 1.0, plat::kBlendAdd, 128},
        {0, 838, 24, 6, plat::kBlendMul, 255},         {0, 838, 24, 6, plat::kBlendMul, 255},
        {0, 822, 16, 4, plat::kBlendAlpha, 100},       {0, 822, 24, 6, plat::kBlendAdd, 255},
        {0, 822, 16, 4, plat::kBlendAdd, 32},
    };
    std::vector<plat::DrawLogEntry> draws;
    for (const auto& e : Ops("DrawModiGraph"))
        for (int n : {0, 11, 24})
            if (e.image == sys->versatileImages[n]) draws.push_back(e);
    ASSERT_EQ(draws.size(), std::size(rings));
    for (size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Ring& r = rings[i];
        const plat::DrawLogEntry& e = draws[i];
        EXPECT_EQ(e.image, sys->versatileImages[r.image]);
        // Corners of the 16-pixel image scaled about the centre, truncated.
        const auto at = [](double v) { return static_cast<int>(v); };
        const int left = at(1440 - 8 * r.scaleX), right = at(1440 + 8 * r.scaleX);
        const int top = at(r.y - 8 * r.scaleY), bottom = at(r.y + 8 * r.scaleY);
        EXPECT_EQ(Head(e, 8), (std::vector<int>{left, top, right, top, right, bottom, left, bottom}));
        EXPECT_EQ((std::vector<int>{e.blendMode, e.blendParam}), (std::vector<int>{r.blend, r.param}));
    }
    const int shift = sys->fontEdgeSizes[2];
    EXPECT_EQ(Head(FindText(u"T448  0"), 2),
              (std::vector<int>{1908 - Width(u"T448  0", FONT_AA_26) + shift, 95 + shift}));

    town->guildState = 41;
    town->listItems[0] = 1036;
    sys->secondaryFrameCounter = 20;
    sys->choiceCursor = 2;
    Draw();
    int bands = 0, boxes = 0;
    for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT)))
        bands += Head(e, 4) == std::vector<int>{0, 661 + 72, 1920, 669 + 72 + 29} ? 1 : 0;
    for (const auto& e : Ops("DrawBox"))
        boxes += Head(e, 4) == std::vector<int>{0, 621 + 72, 1920, 657 + 72} && e.blendMode == plat::kBlendAdd ? 1 : 0;
    EXPECT_EQ(bands, 1);
    EXPECT_EQ(boxes, 1);
}

// The plate shows once character 10 has joined and flag 143 is done; the card greys while the cooldown runs.
TEST_F(GuildScreensTest, RematchPlateNeedsTheHostAndTheStoryFlag) {
    struct Case {
        bool joined;
        int flag, cooldown;
        std::u16string line;
    };
    const Case cases[] = {{false, EVENT_FLAG_DONE, 0, u""},
                          {true, 1, 0, u""},
                          {true, EVENT_FLAG_DONE, 0, u"T358"},
                          {true, EVENT_FLAG_DONE, 30, u"T359 30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.line));
        if (c.joined) Member(10);
        party->joined[10] = c.joined ? 1 : 0;
        em->flags[143] = c.flag;
        town->rematchCooldown = c.cooldown;
        town->guildState = 0;
        Draw();
        const int card = party->Character(10)->portraits[PORTRAIT_RECT_L];
        const auto cards = Ops("DrawRotaGraph", card);
        if (c.line.empty()) {
            EXPECT_FALSE(Drawn(u"T358"));
            EXPECT_TRUE(cards.empty());
            continue;
        }
        EXPECT_EQ(Head(FindText(c.line), 2), (std::vector<int>{38, 792}));
        ASSERT_EQ(cards.size(), 1u);
        const int grey = c.cooldown > 0 ? 128 : 255;
        EXPECT_EQ(std::vector<int>({cards[0].r, cards[0].g, cards[0].b}), std::vector<int>({grey, grey, grey}));
    }
}

// The host and the turning plate behind it show until flag 136 is done, and afterwards once character 10 joined.
TEST_F(GuildScreensTest, HostShowsBeforeFlag136OrOnceJoined) {
    town->guildState = 0;
    const int plate = town->locationNameImages[FACILITY_GUILD];
    struct Case {
        int flag;
        bool joined, shown;
    };
    for (const Case c : {Case{0, false, true}, Case{1, false, true}, Case{EVENT_FLAG_DONE, false, false},
                         Case{EVENT_FLAG_DONE, true, true}}) {
        em->flags[136] = c.flag;
        party->joined[10] = c.joined ? 1 : 0;
        Draw();
        size_t turning = 0;
        for (const auto& e : Ops("DrawRotaGraph", plate))
            turning += e.reals.size() == 2 && e.reals[0] == 1.33 ? 1 : 0;
        EXPECT_EQ(turning, c.shown ? 1u : 0u) << c.flag << " " << c.joined;
    }
}

// Quest rows: position, one floor or a floor range, the cells still missing or the reached mark, the reward, and the
// grey claimed form.
TEST_F(GuildScreensTest, QuestRowsShowFloorsProgressRewardAndClaim) {
    town->guildState = 31;
    town->rowCursor = 1;
    town->listCursor = 0;
    town->questLast = 2;
    town->quests[0] = {.id = 11, .floorCode = 10101, .targetCells = 50, .reward = 80101, .mappedCells = 20};
    town->quests[1] = {.id = 12, .floorCode = 10103, .targetCells = 80, .reward = 100000500, .mappedCells = 90};
    town->quests[2] = {.id = 13, .floorCode = 10202, .targetCells = 10, .reward = 80101, .mappedCells = 10};
    party->questStates[12] = 2;
    party->text.Set(44, u"G");
    Draw();
    const uint32_t white = plat::GetColour(255, 255, 255), grey = plat::GetColour(100, 100, 100);
    struct Row {
        std::u16string floors;
        int x, y;
        uint32_t colour;
        std::u16string progress;
    };
    const Row rows[] = {{u"D101 1   T533 50", 102, 172, white, u"T535 30T536"},
                        {u"D101 1~3   T533 80", 72, 210, grey, u"T531"},
                        {u"D101 2   T533 10", 72, 249, white, u"T531"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(Narrow(r.floors));
        const auto line = FindText(r.floors);
        EXPECT_EQ(Head(line, 3), (std::vector<int>{r.x + 11, r.y + 4, static_cast<int>(r.colour)}));
        const int q = Width(r.floors, FONT_EDGE_26) + 6;
        bool found = false;
        for (const auto& e : TextsEqual(r.progress))
            found |= Head(e, 2) == std::vector<int>{r.x + q, r.y + 15};
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(Head(FindText(u"500G"), 2), (std::vector<int>{726, 214}));
    EXPECT_EQ(Head(FindText(u"T532"), 2), (std::vector<int>{726, 232}));
    EXPECT_EQ(TextsEqual(u"T532").size(), 1u);
}

// The kinds-killed label and number end 4 px short of the right edge, 20 px apart, whatever their widths.
TEST_F(GuildScreensTest, MilestoneCountIsRightAligned) {
    town->guildState = 23;
    town->catalogTab = 1;
    for (int kind = 6001; kind <= 6012; ++kind)
        party->killCounts[kind] = 1;
    Draw();
    const int x = 1908 - (Width(u"T461", FONT_AA_54) + 12) - (Width(u"12", FONT_AA_88) + 12);
    EXPECT_EQ(Head(FindText(u"T461"), 2), (std::vector<int>{x, 760}));
}

} // namespace guild_screens_test
