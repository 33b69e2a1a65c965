// The workshop panels through the draw log: discount labels and marks by percent, brightness by price against the
// money, item ids outside the tables, the order bands' placement and the price limit.
#include "tests/town/TownDisplayFixture.h"

namespace {

using namespace towndisplay;

constexpr int kItem = 12;

class WorkshopPanelsTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        town->facility = FACILITY_WORKSHOP;
        for (auto& offer : dealerOffers)
            offer = {};
        for (auto& order : workshopOrders)
            order = {};
        itemValue[kItem] = 1000;
    }
    void TearDown() override {
        for (auto& offer : dealerOffers)
            offer = {};
        for (auto& order : workshopOrders)
            order = {};
        TownDisplayTest::TearDown();
    }
    // The dealer list settled, with offer 0 as given.
    void DrawDealer(int item, int percent) {
        dealerOffers[0] = {item, percent};
        plat::ClearDrawLog();
        town->DrawDealerList(50, 100);
    }
    // The discount marks behind the price of row 0.
    int DiscountMarks() const {
        int count = 0;
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_RIGHT)))
            count += e.ints.size() >= 4 && e.ints[1] == 52 && e.ints[3] == 80 ? 1 : 0;
        return count;
    }
};

TEST_F(WorkshopPanelsTest, DiscountLabelAndMarkFollowThePercent) {
    party->money = 1000000;
    struct Case {
        int percent;
        const char16_t* label;
        bool mark;
    };
    const Case cases[] = {{49, u"T191", true},   {50, u"T190", true},   {99, u"T190", true},
                          {100, nullptr, false}, {150, nullptr, false}, {0, u"T191", true}};
    for (const Case& c : cases) {
        DrawDealer(kItem, c.percent);
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(Drawn(u"T190"), c.label && std::u16string(c.label) == u"T190");
        EXPECT_EQ(Drawn(u"T191"), c.label && std::u16string(c.label) == u"T191");
        EXPECT_EQ(DiscountMarks(), c.mark ? 2 : 0);
        EXPECT_TRUE(Drawn(U(std::to_string(1000 * c.percent / 100))));
    }
}

TEST_F(WorkshopPanelsTest, PriceAtTheMoneyIsFullBrightAndAboveItIsHalf) {
    const auto priceColour = [&] { return static_cast<uint32_t>(FindText(u"500").ints[2]); };
    party->money = 500;
    DrawDealer(kItem, 50);
    EXPECT_EQ(priceColour(), plat::GetColour(255, 255, 255));
    party->money = 499;
    DrawDealer(kItem, 50);
    EXPECT_EQ(priceColour(), plat::GetColour(127, 127, 127));
}

// Three frames into the slide-in, row i fades in at 50 x (3 - i): row 1 shows its price and count at 100, row 5 not
// yet (0), while row 5's discount mark and label and the empty row's text do not fade.
TEST_F(WorkshopPanelsTest, RowsFadeInOneAfterAnotherButMarksLabelsAndEmptyTextsDoNot) {
    party->money = 1000000;
    const int keptValue = itemValue[kItem + 1];
    itemValue[kItem + 1] = 3000;
    dealerOffers[1] = {kItem, 40};
    dealerOffers[5] = {kItem + 1, 40};
    plat::ClearDrawLog();
    town->DrawDealerList(50, 3);
    EXPECT_EQ(FindText(u"400").blendParam, 100);
    EXPECT_EQ(FindText(u"1200").blendParam, 0);
    const auto atRow = [](const std::vector<plat::DrawLogEntry>& draws, int y) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : draws)
            if (e.ints.size() >= 2 && e.ints[1] == y) out.push_back(e);
        return out;
    };
    const int row1 = 48 + 36, row5 = 48 + 36 * 5;
    EXPECT_EQ(At(atRow(TextsEqual(u"x0"), row1 + 6), 0).blendParam, 100);
    EXPECT_EQ(At(atRow(TextsEqual(u"x0"), row5 + 6), 0).blendParam, 0);
    const auto label = At(atRow(TextsEqual(u"T191"), row5 + 10), 0);
    EXPECT_EQ(label.blendMode, plat::kBlendAlpha);
    EXPECT_EQ(label.blendParam, 255);
    const auto marks = atRow(Ops("DrawExtendGraph", Image(IMG_GRADATION_RIGHT)), row5 + 4);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].blendMode, plat::kBlendMul);
    EXPECT_EQ(marks[0].blendParam, 255);
    // Offer 6 is empty: its text keeps alpha 50.
    const auto empty = At(atRow(TextsEqual(u"T194"), 48 + 36 * 6 + 6), 0);
    EXPECT_EQ(empty.blendMode, plat::kBlendAlpha);
    EXPECT_EQ(empty.blendParam, 50);
    itemValue[kItem + 1] = keptValue;
}

// Where the settled dealer rows put their texts (the cursor row 16 px further right), the column headers, and the
// cursor box two frames after a move, closing onto the cursor row's item and count plates.
TEST_F(WorkshopPanelsTest, DealerTextsAndCursorBoxStandInPlace) {
    party->money = 1000000;
    dealerOffers[0] = {kItem, 50};
    dealerOffers[2] = {kItem, 40};
    town->rowCursor = 2;
    town->rowTimer = 2;
    plat::ClearDrawLog();
    town->DrawDealerList(50, 100);
    struct Case {
        const char16_t* text;
        int row;
        int x, y;
    };
    constexpr int kRowX = 50 + 240 - 220;
    const Case cases[] = {
        {u"x0", 0, kRowX + 738, 48 + 6},
        {u"500", 0, kRowX + 1060 - Width(u"500", FONT_EDGE_26), 48 + 4},
        {u"T190", 0, kRowX + 1076, 48 + 10},
        {u"T194", 1, kRowX + 12, 84 + 6},
        {u"x0", 2, kRowX + 16 + 738, 120 + 6},
        {u"400", 2, kRowX + 16 + 1060 - Width(u"400", FONT_EDGE_26), 120 + 4},
        {u"T191", 2, kRowX + 16 + 1076, 120 + 10},
        {u"T192", -1, 50 + 20, 26},
        {u"P92", -1, 50 + 752, 26},
        {u"T193", -1, 50 + 852, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Narrow(c.text) << " row " << c.row);
        int found = 0;
        for (const auto& e : TextsEqual(c.text))
            found += Head(e, 2) == std::vector<int>{c.x, c.y} ? 1 : 0;
        EXPECT_EQ(found, 1);
    }
    const int bx = 50 + 36, yc = 48 + 36 * 2;
    const int t = CGameSystem::Tween(820, 10, TWEEN_EASE_OUT, 4.0, 2);
    const int squeeze = CGameSystem::Tween(8, 6, TWEEN_EASE_OUT, 4.0, 2);
    ASSERT_GT(t, 0);
    ASSERT_LT(t, 820);
    int boxes = 0;
    for (const auto& e : Ops("DrawBox"))
        if (Head(e, 4) == std::vector<int>{bx - 824 + t, yc - 12 + squeeze, bx + 1644 - t, yc + 48 - squeeze} &&
            e.blendMode == plat::kBlendAdd && e.blendParam == 85)
            ++boxes;
    EXPECT_EQ(boxes, 1);
}

TEST_F(WorkshopPanelsTest, ItemsOutsideTheTablesShowAsEmptyRowsAndPricesUseSixtyFourBits) {
    party->money = 0;
    for (const int id : {0, -3, ITEM_ID_COUNT, 5000}) {
        DrawDealer(id, 50);
        // Every row of the list but the first is empty as well.
        EXPECT_EQ(TextsEqual(u"T194").size(), 19u) << id;
    }
    itemValue[kItem] = 2000000000;
    party->money = INT64_C(3000000000);
    DrawDealer(kItem, 150);
    EXPECT_EQ(TextsEqual(u"T194").size(), 18u);
    EXPECT_EQ(FindText(u"3000000000").ints[2], static_cast<int>(plat::GetColour(255, 255, 255)));
}

TEST_F(WorkshopPanelsTest, OrderBandsStackFromTheLowestOnlyForDrawnOrders) {
    const auto bandTops = [&] {
        std::vector<int> tops;
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_RIGHT)))
            if (e.ints[3] - e.ints[1] == 100) tops.push_back(e.ints[1]);
        return tops;
    };
    plat::ClearDrawLog();
    town->DrawOrderList(30, 720);
    EXPECT_TRUE(plat::GetDrawLog().empty());

    workshopOrders[2] = {kItem, 45, 0};
    plat::ClearDrawLog();
    town->DrawOrderList(30, 720);
    EXPECT_EQ(bandTops(), std::vector<int>{720});
    EXPECT_TRUE(Drawn(u"Item12    T184 45"));

    workshopOrders[0] = {7, 3, 0};
    // An order whose item lies outside the tables is no order.
    workshopOrders[1] = {ITEM_ID_COUNT, 9, 0};
    plat::ClearDrawLog();
    town->DrawOrderList(30, 720);
    EXPECT_EQ(bandTops(), (std::vector<int>{720, 608}));
    EXPECT_EQ(TextsEqual(u"T183").size(), 2u);
}

TEST_F(WorkshopPanelsTest, PriceLimitReadsTheHeldOrderCredits) {
    for (const int credits : {0, 3}) {
        itemCount[ITEM_ORDER_CREDIT] = credits;
        plat::ClearDrawLog();
        town->DrawOrderLimitPanel(552, 255);
        const auto limit = FindText(U(std::to_string(1000 * credits)));
        EXPECT_EQ(Head(limit, 2), (std::vector<int>{48, 600}));
        EXPECT_EQ(limit.blendParam, 255);
    }
    // The alpha scales every blend.
    plat::ClearDrawLog();
    town->DrawOrderLimitPanel(552, 128);
    EXPECT_EQ(FindText(u"3000").blendParam, 128);
    EXPECT_EQ(FindText(u"T180").blendParam, 128);
    itemCount[ITEM_ORDER_CREDIT] = 0;
}

} // namespace
