// Item name and list lines: icon, number and name with the dimming, placeholder and level rules of each form, the
// widths the lists place their counts with, and ids outside the id space.
#include "tests/items/PanelFixture.h"

namespace {

using itemtest::ExpectText;
using itemtest::ItemPanelTest;
using itemtest::U;

using LinesTest = ItemPanelTest;

// The case columns pair an inventory state with a mode. The expected number counts within the
// item's category, so 512 shows 012 (512 - 500) and 705 shows 005 (705 - 700). Mode 1 halves the
// text colour of an unseen or unheld material, mode 10 shows the real name of an unseen one, and
// mode 11 falls back to the plain form.
TEST_F(LinesTest, ItemLineDrawsIconNumberAndNameByModeAndInventoryState) {
    const struct {
        const char* name;
        int id, count, seen, level, mode;
        std::u16string number, label;
        uint32_t colour;
        int cell;
    } cases[] = {
        {"held sub-equipment, dimming mode", 3, 1, 1, 0, 1, u"003", u"Item3", 0xFFFFFF, 0},
        {"upgraded sub-equipment", 3, 1, 1, 4, 1, u"003", u"Item3+4", 0xFFFFFF, 0},
        {"unseen material, plain", 512, 0, 0, 0, 0, u"012", u"P51", 0xFFFFFF, 1},
        {"unseen material, dimming", 512, 0, 0, 0, 1, u"012", u"P51", 0x7F7F7F, 1},
        {"unseen material, reveal", 512, 0, 0, 0, 10, u"012", u"Item512", 0xFFFFFF, 1},
        {"unseen material, a mode past reveal is plain", 512, 0, 0, 0, 11, u"012", u"P51", 0xFFFFFF, 1},
        {"seen but none held, dimming", 512, 0, 1, 0, 1, u"012", u"Item512", 0x7F7F7F, 1},
        {"unseen but held, dimming", 705, 2, 0, 0, 5, u"005", u"P51", 0x7F7F7F, 2},
        {"special item", 860, 1, 1, 0, 0, u"060", u"Item860", 0xFFFFFF, 3},
        {"main SP item", 1120, 1, 1, 0, 0, u"120", u"Item1120", 0xFFFFFF, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[c.id] = c.count;
        itemSeen[c.id] = c.seen;
        // The level table belongs to sub-equipment alone, so the guard keeps an id such as 1120
        // from indexing it.
        if (c.id <= ITEM_SUB_EQUIP_LAST) subEquipLevel[c.id] = c.level;
        plat::ClearDrawLog();
        // Starting from no blending proves that the alpha mode seen in the log was set by the call
        // itself and not inherited.
        plat::SetDrawBlendMode(plat::kBlendNone, 0);

        // The first colour is for the texts and the second tints the icon. The fade of 300 is
        // deliberately above the range: the log must show it limited to 255.
        const int width = items->DrawItemLine(100, 200, c.id, 255, 255, 255, 10, 20, 30, 300, c.mode);

        const auto& log = plat::GetDrawLog();
        // The checks below index the log by position, so a wrong draw count has to end the test
        // here.
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[0].op, "DrawRotaGraph");
        // The icon is drawn in two layers from two runs of five images: for cell 2 the base is
        // icons[7] and the overlay icons[12].
        EXPECT_EQ(log[0].image, items->icons[5 + c.cell]);
        EXPECT_EQ(log[0].ints, (std::vector<int>{122, 212, 1, 0}));
        EXPECT_EQ(log[0].reals, (std::vector<double>{1.0, 0.0}));
        EXPECT_EQ(log[0].blendMode, plat::kBlendAlpha);
        EXPECT_EQ(log[0].blendParam, 255);
        EXPECT_EQ((std::vector<int>{log[0].r, log[0].g, log[0].b}), (std::vector<int>{10, 20, 30}));
        // The overlay sits exactly on the base but is additive and stays white, so the tint
        // reaches the base layer alone.
        EXPECT_EQ(log[1].image, items->icons[10 + c.cell]);
        EXPECT_EQ(log[1].ints, log[0].ints);
        EXPECT_EQ(log[1].blendMode, plat::kBlendAdd);
        EXPECT_EQ((std::vector<int>{log[1].r, log[1].g, log[1].b}), (std::vector<int>{255, 255, 255}));

        // Text positions are built from measured widths, so the test holds for whatever font
        // metrics are in use.
        const int w1 = Width(c.number, FONT_EDGE_20), w2 = Width(c.label, FONT_EDGE_26);
        EXPECT_EQ(log[2].text, c.number);
        EXPECT_EQ(log[2].image, Font(FONT_EDGE_20));
        ExpectText(log[2], 124, 207, c.colour, plat::kBlendAlpha, 255);
        EXPECT_EQ(log[3].text, c.label);
        EXPECT_EQ(log[3].image, Font(FONT_EDGE_26));
        ExpectText(log[3], 124 + w1 + 8, 200, c.colour, plat::kBlendAlpha, 255);
        // The 32 is the 24 pixels reserved for the icon plus the gap of 8 between number and name.
        // Callers place what follows the line by this sum.
        EXPECT_EQ(width, w1 + w2 + 32);
    }
}

TEST_F(LinesTest, FadeScalesEveryBlendParameter) {
    Hold(3, 1);
    items->DrawItemLine(0, 0, 3, 255, 255, 255, 255, 255, 255, 128, 0);
    for (const auto& e : plat::GetDrawLog())
        EXPECT_EQ(e.blendParam, 128) << e.op;
}

// Unlike the item line, this form shows the real name of an unseen item and puts a mark after it.
// Brightness is cut by whole division: 200 / 2 = 100 (0x64) and 200 / 3 = 66 (0x42).
TEST_F(LinesTest, CatalogLineAlwaysNamesTheItemAndMarksAnUnseenOne) {
    const struct {
        const char* name;
        int seen, dim;
        uint32_t textColour, markColour;
    } cases[] = {
        {"unseen, no dimming: mark at half colour", 0, 0, 0xC8C8C8, 0x646464},
        {"unseen, dimming: text at half, mark at a third", 0, 1, 0x646464, 0x424242},
        {"seen and held: no mark", 1, 1, 0xC8C8C8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemSeen[520] = c.seen;
        // One value sets both states, so the last case is seen and held, and its dim flag must
        // have no effect.
        itemCount[520] = c.seen;
        plat::ClearDrawLog();
        const int width = items->DrawCatalogLine(40, 60, 520, 200, 200, 200, 255, 255, 255, 255, c.dim);

        const int w1 = Width(u"020", FONT_EDGE_20), w2 = Width(u"Item520", FONT_EDGE_26);
        // The width is the same with and without the mark. The mark starts 27 pixels past the two
        // text widths, 5 before the returned end, and does not lengthen the line.
        EXPECT_EQ(width, w1 + w2 + 32);
        ExpectText(FindText(u"Item520"), 40 + 24 + w1 + 8, 60, c.textColour, plat::kBlendAlpha, 255);
        if (c.seen == 0) {
            const auto mark = FindText(u"P98");
            EXPECT_EQ(mark.image, Font(FONT_EDGE_20));
            ExpectText(mark, 40 + w1 + w2 + 27, 70, c.markColour, plat::kBlendAlpha, 255);
        } else {
            EXPECT_FALSE(Drawn(u"P98"));
        }
    }
}

TEST_F(LinesTest, ItemNameIsSmallAndNumbersOnlyTheMiddleCategories) {
    Hold(705, 1);
    int width = items->DrawItemName(10, 20, 705, 255, 255, 255, 0, 255, 0);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    const int w1 = Width(u"005", FONT_EDGE_20);
    EXPECT_EQ(texts[0].image, Font(FONT_EDGE_20));
    // The number sits 7 pixels below the name's top even though both use the same font here.
    ExpectText(texts[0], 10, 27, 0xFFFFFF, plat::kBlendAlpha, 255);
    EXPECT_EQ(texts[1].text, u"Item705");
    EXPECT_EQ(texts[1].image, Font(FONT_EDGE_20));
    ExpectText(texts[1], 10 + w1 + 8, 20, 0xFFFFFF, plat::kBlendAlpha, 255);
    EXPECT_EQ(width, w1 + 8 + Width(u"Item705", FONT_EDGE_20));

    // Sub-equipment: the name alone, the placeholder while unseen, the level once seen.
    plat::ClearDrawLog();
    // A level is set while the item is unseen, to show that the placeholder carries no level
    // suffix.
    itemSeen[7] = 0;
    subEquipLevel[7] = 2;
    EXPECT_EQ(items->DrawItemName(10, 20, 7, 255, 255, 255, 0, 255, 0), Width(u"P51", FONT_EDGE_20));
    itemSeen[7] = 1;
    // The log is not cleared between the two calls, so the string check below sees both results in
    // call order.
    EXPECT_EQ(items->DrawItemName(10, 20, 7, 255, 255, 255, 0, 255, 0), Width(u"Item7+2", FONT_EDGE_20));
    EXPECT_EQ(TextStrings(), (std::vector<std::u16string>{u"P51", u"Item7+2"}));

    plat::ClearDrawLog();
    Hold(1005, 1);
    // A main SP item has no form in this method: it returns a width of 0 and leaves the log empty
    // even when held.
    EXPECT_EQ(items->DrawItemName(10, 20, 1005, 255, 255, 255, 0, 255, 0), 0);
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

// The item is unseen, yet its own name and level appear: this form has no placeholder. The number
// hangs 15 pixels below the top of the large name, at 842 + 15 = 857.
TEST_F(LinesTest, NumberedNameIsTheLargeTitleWithOwnName) {
    itemSeen[12] = 0;
    subEquipLevel[12] = 10;
    const int width = items->DrawNumberedName(150, 842, 12, 90, 60, 30, 0, 255, 0);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    const int w1 = Width(u"P52 012", FONT_EDGE_20);
    EXPECT_EQ(texts[0].text, u"P52 012");
    ExpectText(texts[0], 150, 857, 0x5A3C1E, plat::kBlendAlpha, 255);
    EXPECT_EQ(texts[1].text, u"Item12+10");
    EXPECT_EQ(texts[1].image, Font(FONT_EDGE_36));
    ExpectText(texts[1], 150 + w1 + 8, 842, 0x5A3C1E, plat::kBlendAlpha, 255);
    EXPECT_EQ(width, w1 + 8 + Width(u"Item12+10", FONT_EDGE_36));
}

TEST_F(LinesTest, IdsOutsideTheIdSpaceDrawNothing) {
    // 0 and 1201 lie just outside the valid range 1 to 1200. INT32_MIN catches arithmetic done
    // before the range check, since subtracting a category base from it would overflow.
    for (int id : {0, -5, 1201, 99999, INT32_MIN}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(items->DrawItemLine(0, 0, id, 255, 255, 255, 255, 255, 255, 255, 10), 0);
        EXPECT_EQ(items->DrawCatalogLine(0, 0, id, 255, 255, 255, 255, 255, 255, 255, 1), 0);
        EXPECT_EQ(items->DrawItemName(0, 0, id, 255, 255, 255, 0, 255, 1), 0);
        EXPECT_EQ(items->DrawNumberedName(0, 0, id, 255, 255, 255, 0, 255, 1), 0);
        // The log is not cleared inside the loop, so a draw by an earlier id would also fail the
        // later ones.
        EXPECT_TRUE(plat::GetDrawLog().empty());
    }
    // Sub-equipment ids beyond the table rows have no level to read.
    Hold(300, 1);
    // 300 is still a sub-equipment id, so the name is drawn, but without a level suffix. The name
    // is the last text of the line, hence back() below.
    items->DrawItemLine(0, 0, 300, 255, 255, 255, 255, 255, 255, 255, 0);
    EXPECT_EQ(TextStrings().back(), u"Item300");
}

} // namespace
