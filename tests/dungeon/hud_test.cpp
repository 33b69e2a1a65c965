// The heads-up display, the objectives list and the provision-effect bands through the draw log: what the corner
// shows before and after the place is revealed, the gauge as a percentage, the objective rules in order and capped
// at twelve rows, the workshop line's colour, and the bands packed down the right edge.
#include "tests/dungeon/PanelFixture.h"

#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace {

using panel_test::N;
using panel_test::State;
using panel_test::U;

class HudTest : public DungeonPanelTest {
protected:
    void SetUp() override {
        DungeonPanelTest::SetUp();
        for (int line : {10, 11, 18, 19, 101, 106})
            d->text.Set(line, N("D", line));
        for (int line = 974; line <= 999; ++line)
            d->text.Set(line, N("D", line));
        for (int i = 1; i <= 100; ++i) {
            d->text.Set(500 + i, N("E", i));
            items->text.Set(700 + i, N("Item", 700 + i));
        }
        battle->texts.Set(1004, u"turns");
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        events->flags[1036] = 2; // no objective unless a case asks for it
        StartLog();
    }
    std::vector<std::u16string> Drawn() const {
        std::vector<std::u16string> out;
        for (const auto& e : Texts())
            out.push_back(e.text);
        return out;
    }
    void ExpectText(const std::u16string& text, int x, int y) {
        const plat::DrawLogEntry* e = FindText(text);
        ASSERT_NE(e, nullptr) << std::string(text.begin(), text.end());
        EXPECT_EQ(e->ints[0], x) << std::string(text.begin(), text.end());
        EXPECT_EQ(e->ints[1], y) << std::string(text.begin(), text.end());
    }
};

TEST_F(HudTest, CornerHidesThePlaceUntilRevealedButAlwaysShowsGaugeAndMinimap) {
    for (const int flag : {0, 1, 2}) {
        SCOPED_TRACE(flag);
        events->flags[1027] = flag;
        d->encounterGauge = 456;
        plat::ClearDrawLog();
        d->DrawHud();
        const bool revealed = flag > 1;
        const std::u16string place = revealed ? u"D18" : u"????????";
        ExpectText(place, 1912 - Width(place, FONT_AA_26), 12);
        EXPECT_EQ(State(*FindText(place)), std::vector<int>({plat::kBlendNone, 255, 90, 150, 210}));
        const int floorX = 1912 - Width(u"3", FONT_AA_54);
        ExpectText(revealed ? u"3" : u"?", floorX, 44);
        EXPECT_EQ(FindText(revealed ? u"?" : u"3"), nullptr);
        ExpectText(u"D101", floorX - Width(u"D101", FONT_AA_26), 66);
        ExpectText(u"D106", 1916 - Width(u"D106", FONT_AA_26), 238);
        const int p = Width(u"%", FONT_AA_26);
        ExpectText(u"%", 1912 - p, 285);
        ExpectText(u"45.6", 1908 - p - Width(u"45.6", FONT_AA_54), 263);
        EXPECT_EQ(State(*FindText(u"45.6")), std::vector<int>({plat::kBlendNone, 255, 255, 255, 255}));
        const auto backing = Ops("DrawGraph", d->miniMapImage);
        ASSERT_EQ(backing.size(), 1u);
        EXPECT_EQ(panel_test::Head(backing[0], 2), std::vector<int>({1280, 8}));
        EXPECT_EQ(backing[0].blendParam, 200);
        EXPECT_EQ(Ops("DrawRotaGraph", d->miniMapGridImage).size(), 4u) << "party marker and pulse";
    }
}

TEST_F(HudTest, PlaceWithoutANameShowsAnEmptyName) {
    events->flags[1027] = 2;
    d->dungeonNo = 21;
    d->DrawHud();
    ExpectText(u"", 1912, 12);
    EXPECT_EQ(FindText(u"????????"), nullptr);
}

TEST_F(HudTest, GaugeReadsInTenthsOfAPercent) {
    const struct {
        int gauge;
        const char16_t* text;
    } cases[] = {{0, u"0.0"}, {7, u"0.7"}, {2000, u"200.0"}, {-3, u"-0.3"}, {-25, u"-2.5"}, {INT_MIN, u"-214748364.8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        d->encounterGauge = c.gauge;
        plat::ClearDrawLog();
        d->DrawHud();
        EXPECT_NE(FindText(c.text), nullptr);
    }
}

TEST_F(HudTest, ObjectiveRulesShowTheirLinesInRuleOrder) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> flags;
        std::vector<int> lines;
    } cases[] = {
        {"nothing begun", {{1036, 0}}, {999}},
        {"first two", {{1036, 0}, {1034, 2}}, {999, 998}},
        {"a flag above done counts as done", {{1036, 3}, {1034, 5}, {111, 1}}, {998}},
        {"armed is not done", {{1034, 1}}, {}},
        {"three of one flag", {{127, 2}, {129, 2}}, {994, 992}},
        {"late story", {{2112, 2}}, {975}},
        {"two steps of one chain", {{123, 2}, {3011, 2}}, {989, 988}},
        {"every step finished",
         {{1034, 2}, {111, 2}, {1035, 2}, {108, 2},  {109, 2}, {1215, 2}, {127, 2}, {128, 2},  {129, 2},  {130, 2},
          {1111, 2}, {131, 2}, {1212, 2}, {1114, 2}, {119, 2}, {121, 2},  {123, 2}, {2112, 2}, {3011, 2}, {3016, 2}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        events->flags[1036] = 2;
        for (auto [flag, value] : c.flags)
            events->flags[flag] = value;
        plat::ClearDrawLog();
        EXPECT_EQ(d->DrawObjectives(12, 12, 90, 150, 210), static_cast<int>(c.lines.size()));
        std::vector<std::u16string> expect;
        for (int line : c.lines)
            expect.push_back(N("D", line));
        EXPECT_EQ(Drawn(), expect);
    }
}

// Puts a finished order in the workshop.
void MakeOrderWait(WorkshopOrder& order) {
    order.workLeft = 0;
    order.itemId = 801;
}

TEST_F(HudTest, ObjectiveRowsKeepTheFirstTwelve) {
    // Twelve flag rules hold at once, and the workshop order waits as well when it can.
    std::fill(std::begin(events->flags), std::end(events->flags), 0);
    for (int flag : {1034, 1035, 109, 127, 1111, 1212, 119, 123, 3011})
        events->flags[flag] = 2;
    MakeOrderWait(workshopOrders[0]);
    party->joined[5] = 1;
    EXPECT_EQ(d->DrawObjectives(40, 100, 90, 150, 210), 12);
    const int order[] = {999, 998, 996, 991, 994, 993, 992, 977, 976, 990, 989, 988};
    std::vector<std::u16string> expect;
    for (int line : order)
        expect.push_back(N("D", line));
    EXPECT_EQ(Drawn(), expect);

    // Row geometry and colours, checked on the first row and the last.
    const auto texts = Texts();
    const auto bands = Ops("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
    const auto marks = Ops("DrawRotaGraph", sys->systemImages[IMG_RECT_ORNAMENT6]);
    ASSERT_EQ(texts.size(), 12u);
    ASSERT_EQ(bands.size(), 12u);
    ASSERT_EQ(marks.size(), 12u);
    for (int n : {0, 11}) {
        const int top = 100 + 27 * n;
        EXPECT_EQ(panel_test::Head(bands[n], 4), std::vector<int>({40, top, 680, top + 25}));
        EXPECT_EQ(State(bands[n]), std::vector<int>({plat::kBlendAlpha, 220, 0, 0, 0}));
        EXPECT_EQ(panel_test::Head(marks[n], 2), std::vector<int>({56, top + 13}));
        EXPECT_EQ(State(marks[n]), std::vector<int>({plat::kBlendNone, 255, 90, 150, 210}));
        EXPECT_EQ(panel_test::Head(texts[n], 2), std::vector<int>({72, top + 3}));
        EXPECT_EQ(State(texts[n]), std::vector<int>({plat::kBlendNone, 255, 255, 255, 255}));
    }
    workshopOrders[0] = WorkshopOrder{};
}

TEST_F(HudTest, WaitingWorkshopOrderShowsInTheLightThemeColour) {
    MakeOrderWait(workshopOrders[0]);
    const struct {
        int joined, workLeft;
        bool shown;
    } cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.joined) + " " + std::to_string(c.workLeft));
        party->joined[5] = c.joined;
        workshopOrders[0].workLeft = c.workLeft;
        plat::ClearDrawLog();
        EXPECT_EQ(d->DrawObjectives(12, 12, 90, 150, 210), c.shown ? 1 : 0);
        if (!c.shown) continue;
        ASSERT_NE(FindText(u"D974"), nullptr);
        EXPECT_EQ(State(*FindText(u"D974")), std::vector<int>({plat::kBlendNone, 255, 172, 202, 232}));
    }
    workshopOrders[0] = WorkshopOrder{};
}

TEST_F(HudTest, ProvisionBandsPackDownTheRightEdgeInProvisionOrder) {
    d->provisionEffects[27] = 4;
    d->provisionEffects[3] = 12;
    d->provisionEffects[10] = 0; // run out: no gap
    d->provisionEffects[0] = 5;  // no provision of its own
    d->provisionEffects[100] = 1;
    EXPECT_EQ(d->DrawProvisionEffects(1920, 324, 200, 100, 50), 3);
    const auto bands = Ops("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_LEFT]);
    const auto marks = Ops("DrawRotaGraph", sys->systemImages[IMG_RECT_ORNAMENT6]);
    ASSERT_EQ(bands.size(), 3u);
    ASSERT_EQ(marks.size(), 3u);
    const int ids[] = {3, 27, 100};
    const int counts[] = {12, 4, 1};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const int t = 324 + 48 * n;
        EXPECT_EQ(panel_test::Head(bands[n], 4), std::vector<int>({1536, t, 1920, t + 44}));
        EXPECT_EQ(State(bands[n]), std::vector<int>({plat::kBlendNone, 255, 255, 255, 255}));
        const std::u16string name = N("Item", 700 + ids[n]);
        const int w = Width(name, FONT_EDGE_20);
        EXPECT_EQ(panel_test::Head(marks[n], 2), std::vector<int>({1920 - 8 - w - 12, t + 15}));
        EXPECT_DOUBLE_EQ(marks[n].reals[0], 0.9);
        EXPECT_EQ(State(marks[n]), std::vector<int>({plat::kBlendNone, 255, 200, 100, 50}));
        ExpectText(name, 1920 - 8 - w, t + 3);
        EXPECT_EQ(static_cast<uint32_t>(FindText(name)->ints[2]), plat::GetColour(90, 150, 210))
            << "the name is in the dungeon's theme colour";
        const std::u16string count = N("E", ids[n]) + u"     /    " + N("", counts[n]) + u"  turns";
        ExpectText(count, 1920 - 8 - Width(count, FONT_EDGE_14), t + 25);
    }
}

} // namespace
