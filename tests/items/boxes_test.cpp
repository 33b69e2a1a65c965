// Recipe, upgrade and price boxes: the shared frame in its normal, maximum and dimmed forms, ingredient rows and
// their shortness, the status labels each box derives from the inventory, the grade-up width rule, and every panel
// and box drawn for every id (and ids far outside) without a fault.
#include "tests/items/PanelFixture.h"
#include "tools/gallery/ItemsGallery.h"

#include <climits>

namespace {

using itemtest::ExpectStretched;
using itemtest::ExpectText;
using itemtest::ItemPanelTest;
using itemtest::U;

// Fills the shared item tables (recipes, counts, seen flags, levels), calls one of the box
// functions on `items`, then reads back what the platform logged: stretched pieces by image and
// order, texts by their string. Positions are rebuilt from measured text widths, so the expected
// values follow the fonts rather than fixed numbers. The log keeps growing, so a test that draws
// more than once clears it in between, or the lookups would meet entries of the earlier draw. A
// derived fixture prepares one upgradable item for the two-box upgrade view. The last tests look
// for faults over wide ranges of ids and count what the gallery draws, with rasterising off.
class BoxesTest : public ItemPanelTest {
protected:
    // Statuses drawn: the ready label glows in the large plain font, the other is small and grey.
    struct Status {
        std::u16string text;
        // The x as logged, so for a ready label it already includes the glow shift.
        int x;
        bool ready;
    };
    // Recognises a status by font, colour and prefix, in drawing order. Short ingredient rows also
    // write their held count in small grey letters, so texts beginning with P92 are left out; row
    // numbers such as 001 fail the test for a leading P. The order matters to callers that take
    // entry 0 as the left box and entry 1 as the right one.
    std::vector<Status> Statuses() const {
        std::vector<Status> out;
        for (const auto& e : Texts()) {
            if (e.image == Font(FONT_AA_36)) out.push_back({e.text, e.ints[0], true});
            if (e.image == Font(FONT_EDGE_20) && static_cast<uint32_t>(e.ints[2]) == 0x646464 &&
                e.text.rfind(u"P92", 0) != 0 && e.text.size() > 1 && e.text[0] == u'P')
                out.push_back({e.text, e.ints[0], false});
            // T178 counts as a status whatever its colour, and lacks the leading P that the test
            // above looks for.
            if (e.image == Font(FONT_EDGE_20) && e.text.rfind(u"T178", 0) == 0)
                out.push_back({e.text, e.ints[0], false});
        }
        return out;
    }
    // A glowing label is drawn this far to the right of where the plain one would start; expected
    // positions of ready labels add it.
    int GlowOffset36() const { return sys->fontEdgeSizes[3]; }
};

TEST_F(BoxesTest, GradeUpBoxFrameRowsAndStatus) {
    party->joined[7] = 1;
    // A recipe code is the item id times 100 plus the count: 50103 asks for three of item 501. The
    // row is the character times 10 plus the grade, so character 7 at grade 2 reads row 72.
    mainEquipRecipe[72][0] = 50103;
    mainEquipRecipe[72][2] = 50202; // the empty second entry leaves no gap
    Hold(501, 3);
    Hold(502, 1);
    const int X = 1344, Y = 728;
    // The last argument, 300, lies above the blend range; the pieces and texts below still expect
    // 255, so it has to be capped.
    items->DrawGradeUpBox(X, Y, 7, 2, 90, 120, 150, 0, 300);

    const auto gradient = Stretched(Image(IMG_GRADATION_RIGHT));
    const auto shadow = Stretched(Image(IMG_BAND_SHADOW_GRADATION));
    // The indices used below rest on this drawing order, so a piece added in between shifts the
    // later ones.
    ASSERT_EQ(gradient.size(), 5u); // body, title band, two separators, the status piece
    ASSERT_EQ(shadow.size(), 2u);
    ExpectStretched(gradient[0], X, Y, X + 960, Y + 220, plat::kBlendAdd, 255, 90, 120, 150);
    ExpectStretched(shadow[0], X, Y + 220, X + 960, Y + 230, plat::kBlendAlpha, 180, 0, 0, 0);
    ExpectStretched(gradient[1], X, Y + 8, X + 960, Y + 44, plat::kBlendMul, 255, 90, 120, 150);
    ExpectStretched(shadow[1], X, Y + 44, X + 960, Y + 52, plat::kBlendAlpha, 180, 0, 0, 0);
    // The title takes the theme colour packed into one number: 90, 120, 150 are 0x5A, 0x78, 0x96.
    ExpectText(FindText(u"P91"), X + 16, Y + 14, 0x5A7896, plat::kBlendAlpha, 255);

    const struct {
        std::u16string number, need, held;
        // Item 501 is held three times for three needed and stays white; item 502 is held once for
        // two needed, which turns its number, need and held count grey.
        uint32_t colour;
    } rows[] = {{u"001", u"\u00D73", u"P92 3", 0xFFFFFF}, {u"002", u"\u00D72", u"P92 1", 0x646464}};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        // Rows are 32 apart, starting 56 below the box top: 784 and 816 here.
        const int lineY = Y + 56 + 32 * n;
        // The second y is one less than the first, which makes a line one pixel high. It stays
        // white here even for the short row.
        ExpectStretched(gradient[2 + n], X, lineY + 30, X + 960, lineY + 29, plat::kBlendAdd, 255, 255, 255, 255);
        const auto number = FindText(rows[n].number);
        ExpectText(number, X + 32 + 24, lineY + 7, rows[n].colour, plat::kBlendAlpha, 255);
        const std::u16string name = u"Item50" + std::u16string(1, static_cast<char16_t>(u'1' + n));
        // Texts in a row follow one another by measured width, so the need starts after number,
        // name and gaps, and the held count 40 after the end of the need.
        const int w = Width(rows[n].number, FONT_EDGE_20) + Width(name, FONT_EDGE_26) + 32;
        ExpectText(FindText(rows[n].need), X + 32 + w + 4, lineY, rows[n].colour, plat::kBlendAlpha, 255);
        const int m = Width(rows[n].need, FONT_EDGE_26);
        ExpectText(FindText(rows[n].held), X + 32 + w + 4 + m + 40, lineY + 6, rows[n].colour, plat::kBlendAlpha, 255);
    }

    // One ingredient short: not ready, on a gradient in half the theme colour.
    const int S = X + Width(u"P91", FONT_EDGE_26);
    const auto left = Stretched(Image(IMG_GRADATION_LEFT));
    ASSERT_EQ(left.size(), 1u);
    ExpectStretched(left[0], S + 8, Y + 8, S + 72, Y + 44, plat::kBlendMul, 255, 45, 60, 75);
    ExpectStretched(gradient[4], S + 72, Y + 8, X + 960, Y + 44, plat::kBlendMul, 255, 45, 60, 75);
    ExpectText(FindText(u"P97"), S + 64, Y + 20, 0x646464, plat::kBlendAlpha, 255);

    // Held exactly: ready, on a red gradient, the label glowing.
    Hold(502, 2);
    // Without clearing, index 0 would still be the grey piece of the first draw and P97 would
    // still be found.
    plat::ClearDrawLog();
    items->DrawGradeUpBox(X, Y, 7, 2, 90, 120, 150, 0, 255);
    ExpectStretched(At(Stretched(Image(IMG_GRADATION_LEFT)), 0), S + 8, Y + 8, S + 72, Y + 44, plat::kBlendAlpha, 200,
                    255, 0, 0);
    const auto ready = FindText(u"P95");
    EXPECT_EQ(ready.image, Font(FONT_AA_36));
    EXPECT_EQ(ready.ints[0], S + 64 + GlowOffset36());
    std::vector<int> silhouettes; // laid on black before the blur
    for (const auto& e : plat::GetDrawLog())
        if (e.op == "DrawGraph" && e.image == sys->glowEdgeImage) silhouettes.push_back(e.blendParam);
    // Comparing the whole list pins both the number of silhouettes, one, and its strength.
    EXPECT_EQ(silhouettes, (std::vector<int>{128}));
    EXPECT_FALSE(Drawn(u"P97"));
}

TEST_F(BoxesTest, GradeBeyondTheLastShowsTheMaximumFrameAndTitleOnly) {
    party->joined[7] = 1;
    // The row for grade 6 does hold an ingredient, so its absence from the drawing comes from the
    // grade and not from an empty recipe.
    mainEquipRecipe[76][0] = 50101;
    items->DrawGradeUpBox(0, 728, 7, 6, 90, 120, 150, 0, 255);
    const auto gradient = Stretched(Image(IMG_GRADATION_RIGHT));
    ASSERT_EQ(gradient.size(), 2u);
    // Compared with the normal frame the blend modes are exchanged: the body multiplies and the
    // title band adds, the band at 170 instead of 255.
    ExpectStretched(gradient[0], 0, 728, 960, 948, plat::kBlendMul, 255, 90, 120, 150);
    ExpectStretched(gradient[1], 0, 736, 960, 772, plat::kBlendAdd, 170, 90, 120, 150);
    EXPECT_EQ(TextStrings(), (std::vector<std::u16string>{u"P93"}));
}

TEST_F(BoxesTest, GradeUpWidthFitsTheWidestIngredientAndTheCountLabel) {
    // The held count is measured with a fixed sample of three digits, so the expected width does
    // not depend on the stock.
    const int label = Width(u"P92 888", FONT_EDGE_20);
    // 576 is the least width, also returned for a character and grade far outside the tables.
    EXPECT_EQ(items->MeasureGradeUpBox(7, 2), 576); // no ingredients
    EXPECT_EQ(items->MeasureGradeUpBox(INT_MAX, INT_MAX), 576);

    const std::u16string longName = u"An ingredient with a long enough name to widen the box past its least width";
    items->text.Set(503, longName);
    itemSeen[503] = 0; // measured by its own name all the same
    // 50312 is twelve of item 503 and 50407 seven of item 504. They sit in the second and fourth
    // entries, so the measurement must go on past empty ones.
    mainEquipRecipe[72][1] = 50312;
    mainEquipRecipe[72][3] = 50407;
    const int expected =
        std::max(Width(longName + u" \u00D7 12", FONT_EDGE_26), Width(u"Item504 \u00D7 7", FONT_EDGE_26));
    // Guards the test itself: were the sum no larger than 576, the least width would hide whether
    // the ingredients were measured.
    ASSERT_GT(expected + 150 + label, 576);
    EXPECT_EQ(items->MeasureGradeUpBox(7, 2), expected + 150 + label);
}

TEST_F(BoxesTest, CraftBoxesAreDimmedWithoutARecipe) {
    const struct {
        const char* name;
        bool provision;
        // Derived from the normal frame: a shadow of 180 becomes 90 or 120, the colour 90, 120,
        // 150 becomes 30, 40, 50 or 45, 60, 75, and a title brightness of 255 becomes 85 or 128.
        int blend, shadow, tint[3], titleGrey;
    } cases[] = {
        {"provision: half fade, a third of the colour", true, 127, 90, {30, 40, 50}, 85},
        {"sub-equipment: two thirds, half the colour", false, 170, 120, {45, 60, 75}, 128},
    };
    // Row 20 belongs to item 720, as provision rows count from 700; sub-equipment rows use the id
    // itself.
    provisionRecipe[20][1] = 50101; // listed even without a first entry
    subEquipRecipe[8][1] = 50101;
    subEquipRecipe[8][4] = 50201; // the upgrade material is never part of crafting
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ClearDrawLog();
        if (c.provision)
            items->DrawProvisionRecipeBox(556, 720, 90, 120, 150, 0, 255);
        else
            items->DrawSubEquipCraftBox(556, 8, 3, 90, 120, 150, 0, 255);

        const auto gradient = Stretched(Image(IMG_GRADATION_RIGHT));
        ASSERT_EQ(gradient.size(), 3u); // body, band, one separator; no status
        ExpectStretched(gradient[0], 0, 556, 960, 776, plat::kBlendAlpha, c.blend, c.tint[0], c.tint[1], c.tint[2]);
        ExpectStretched(gradient[1], 0, 564, 960, 600, plat::kBlendMul, c.blend, c.tint[0], c.tint[1], c.tint[2]);
        EXPECT_EQ(At(Stretched(Image(IMG_BAND_SHADOW_GRADATION)), 0).blendParam, c.shadow);
        const auto title = FindText(u"P91");
        ExpectText(title, 24, 570, 0x5A7896, plat::kBlendAlpha, c.blend);
        EXPECT_EQ((std::vector<int>{title.r, title.g, title.b}),
                  (std::vector<int>{c.titleGrey, c.titleGrey, c.titleGrey}));
        EXPECT_TRUE(Drawn(u"P51")); // the unseen ingredient, by the placeholder name
        // The row is grey because none of item 501 is held, but it keeps full opacity while the
        // frame around it fades.
        ExpectText(FindText(u"001"), 48 + 24, 556 + 56 + 7, 0x646464, plat::kBlendAlpha, 255);
        // Item 502 stands only in the fifth entry, so its number would appear if the upgrade
        // material were listed.
        EXPECT_FALSE(Drawn(u"002"));
        const auto notice = FindText(u"P87");
        EXPECT_EQ(notice.image, Font(FONT_EDGE_36));
        EXPECT_EQ(notice.ints[0], 48);
        // The notice begins at y 608 and the first row at 612, so it lies across the list and both
        // are expected together.
        EXPECT_EQ(notice.ints[1], 556 + 52);
        // The left gradient belongs to the status piece, so none of it means no status was drawn.
        EXPECT_TRUE(Stretched(Image(IMG_GRADATION_LEFT)).empty());
    }
}

TEST_F(BoxesTest, CraftBoxStatusFollowsTheCraftState) {
    // Both recipes ask for two of item 501, so a count of 2 is just enough and 1 is one short.
    provisionRecipe[20][0] = 50102;
    subEquipRecipe[8][0] = 50102;
    const struct {
        const char* name;
        int count, seen;
        std::u16string provisionLabel, subEquipLabel;
        bool ready;
    } cases[] = {
        {"in stock", 2, 1, u"P94", u"P94", true},
        {"seen but short", 1, 1, u"P97", u"P97", false},
        {"never seen", 0, 0, u"P97", u"P97", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[501] = c.count;
        itemSeen[501] = c.seen;
        for (bool provision : {true, false}) {
            plat::ClearDrawLog();
            if (provision)
                items->DrawProvisionRecipeBox(556, 720, 90, 120, 150, 0, 255);
            else
                items->DrawSubEquipCraftBox(592, 8, 0, 90, 120, 150, 0, 255);
            const auto status = Statuses();
            // Must hold before entry 0 is read below.
            ASSERT_EQ(status.size(), 1u);
            EXPECT_EQ(status[0].text, provision ? c.provisionLabel : c.subEquipLabel);
            EXPECT_EQ(status[0].ready, c.ready);
            const int offset = c.ready ? GlowOffset36() : 0;
            EXPECT_EQ(status[0].x, Width(u"P91", FONT_EDGE_26) + 64 + offset);
        }
    }
}

class UpgradeBoxTest : public BoxesTest {
protected:
    static constexpr int kItem = 10, kY = 584;
    void SetUp() override {
        // The base set-up goes first, so nothing it prepares can overwrite the values below.
        BoxesTest::SetUp();
        subEquipLevel[kItem] = 2; // multiplier 3, one extra material
        // Four of item 501 times the multiplier 3 makes the twelve that the tests use as the
        // limit.
        subEquipRecipe[kItem][0] = 50104;
        // The fifth entry is the extra upgrade material, one of item 503, which is not multiplied.
        subEquipRecipe[kItem][4] = 50301;
        itemSeen[kItem] = 1;
        // Seen ingredients show their own names; the placeholder would change the widths from
        // which the x positions are computed.
        itemSeen[501] = itemSeen[503] = 1;
    }
    // Clears the log first, so tests can redraw after changing counts. The level is read at the
    // time of the call, which lets a test raise it beforehand. With `withDuplicates` set, the
    // right-hand box at x 960 may be drawn too.
    void Draw(int withDuplicates = 1) {
        plat::ClearDrawLog();
        items->DrawSubEquipUpgradeBox(kY, kItem, subEquipLevel[kItem], 90, 120, 150, 0, 255, withDuplicates);
    }
    int LeftStatusX(bool ready) const { return Width(u"T168", FONT_EDGE_26) + 64 + (ready ? GlowOffset36() : 0); }
    // The right box starts at x 960 and has its own title, so its label is placed from the width
    // of T169.
    int RightStatusX(bool ready) const {
        return 960 + Width(u"T169", FONT_EDGE_26) + 64 + (ready ? GlowOffset36() : 0);
    }
};

TEST_F(UpgradeBoxTest, MaterialRowsAreMultipliedAndTheExtraMaterialIsNot) {
    // Eleven of twelve is one short and turns the row grey; the twelfth, added below, turns it
    // white again.
    itemCount[501] = 11;
    itemCount[503] = 1;
    Draw(0);
    ExpectText(FindText(u"\u00D712"), 48 + Width(u"001", FONT_EDGE_20) + Width(u"Item501", FONT_EDGE_26) + 36, kY + 56,
               0x646464, plat::kBlendAlpha, 255);
    ExpectText(FindText(u"\u00D71"), 48 + Width(u"003", FONT_EDGE_20) + Width(u"Item503", FONT_EDGE_26) + 36, kY + 88,
               0xFFFFFF, plat::kBlendAlpha, 255);
    EXPECT_FALSE(Drawn(u"T169")); // no duplicates box asked for
    itemCount[501] = 12;
    Draw(0);
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"\u00D712").ints[2]), 0xFFFFFFu);
}

TEST_F(UpgradeBoxTest, DuplicatesBoxAsksForCopiesOfTheItemAndShowsShortnessOnlyInItsSeparator) {
    itemCount[kItem] = 2;
    itemCount[503] = 1;
    Draw();
    const auto body = Stretched(Image(IMG_GRADATION_RIGHT));
    // The first two shadows belong to the left box, so index 2 is the bottom shadow of the right
    // one. With two rows that box ends at 124 instead of 220.
    ExpectStretched(At(Stretched(Image(IMG_BAND_SHADOW_GRADATION)), 2), 960, kY + 124, 1920, kY + 134,
                    plat::kBlendAlpha, 180, 0, 0, 0);
    ExpectText(FindText(u"T169"), 984, kY + 14, 0x5A7896, plat::kBlendAlpha, 255);

    // The copies are listed under the item's own number, with the level appended to the name as
    // +2.
    const int w = Width(u"010", FONT_EDGE_20) + Width(u"Item10+2", FONT_EDGE_26) + 32;
    const auto copies = FindText(u"\u00D73");
    // Two of three copies are held, yet the texts stay white; the need also starts 12 after the
    // name part, not 4 as in the material rows.
    ExpectText(copies, 1008 + w + 12, kY + 56, 0xFFFFFF, plat::kBlendAlpha, 255);
    ExpectText(FindText(u"P92 2"), 1008 + w + 12 + Width(u"\u00D73", FONT_EDGE_26) + 40, kY + 62, 0xFFFFFF,
               plat::kBlendAlpha, 255);
    int greySeparators = 0, whiteSeparators = 0;
    for (const auto& e : body) {
        // Keeps the separators of the right box: they start at x 960 and their second y is one
        // less than the first, unlike bodies and title bands.
        if (e.ints[0] != 960 || e.ints[1] - e.ints[3] != 1) continue;
        (e.r == 100 ? greySeparators : whiteSeparators) += 1;
        // The copies row starts at 56 and its separator lies 30 below, at 86. Grey 100 is the 0x64
        // of the grey texts.
        EXPECT_EQ(e.r == 100, e.ints[1] == kY + 86) << "only the short row of copies is grey";
    }
    EXPECT_EQ(greySeparators, 1);
    EXPECT_EQ(whiteSeparators, 1);
}

TEST_F(UpgradeBoxTest, EachBoxShowsTheStatusOfItsOwnRoute) {
    const struct {
        const char* name;
        int materials, copies, seen;
        bool leftReady;
        // The right box stays without a status when only the materials suffice, but says not ready
        // when neither route does.
        int right; // -1 no status, 0 not ready, 1 ready
    } cases[] = {
        {"neither route", 0, 0, 1, false, 0},   {"materials only", 12, 0, 1, true, -1},
        {"duplicates only", 0, 3, 1, false, 1}, {"both routes", 12, 3, 1, true, 1},
        {"never seen", 12, 3, 0, false, 0},
    };
    // The extra material is always in stock here, so the varied counts and the seen flag alone
    // decide the outcome. An unseen item is not ready by either route, even with 12 materials and
    // 3 copies.
    itemCount[503] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[501] = c.materials;
        itemCount[kItem] = c.copies;
        itemSeen[kItem] = c.seen;
        Draw();
        const auto status = Statuses();
        ASSERT_EQ(status.size(), c.right < 0 ? 1u : 2u);
        EXPECT_EQ(status[0].text, c.leftReady ? u"P95" : u"P97");
        EXPECT_EQ(status[0].x, LeftStatusX(c.leftReady));
        if (c.right >= 0) {
            EXPECT_EQ(status[1].text, c.right == 1 ? u"P95" : u"P97");
            EXPECT_EQ(status[1].x, RightStatusX(c.right == 1));
        }
    }
}

TEST_F(UpgradeBoxTest, MaximumLevelShowsOnlyTheGlowingTitleOnTheLeft) {
    subEquipLevel[kItem] = 10;
    // Plenty of material is held, so the missing rows and status come from the level alone.
    itemCount[501] = 99;
    Draw();
    const auto gradient = Stretched(Image(IMG_GRADATION_RIGHT));
    // Two pieces make one frame: the right box is not drawn, although `Draw` asks for it.
    ASSERT_EQ(gradient.size(), 2u);
    ExpectStretched(gradient[0], 0, kY, 960, kY + 220, plat::kBlendMul, 255, 90, 120, 150);
    ExpectStretched(gradient[1], 0, kY + 8, 960, kY + 44, plat::kBlendAdd, 170, 90, 120, 150);
    EXPECT_EQ(TextStrings(), (std::vector<std::u16string>{u"P93"}));

    plat::ClearDrawLog();
    // Called directly, the duplicates box handles the maximum level itself and shows the title
    // alone.
    items->DrawDuplicateUpgradeBox(960, kY, kItem, 10, 90, 120, 150, 0, 255);
    EXPECT_EQ(TextStrings(), (std::vector<std::u16string>{u"P93"}));
}

TEST_F(BoxesTest, PriceBoxComparesThePriceWithTheOrderLimit) {
    itemValue[10] = 324; // price 2000
    const struct {
        const char* name;
        // Two credits cover exactly 2000 and one does not. Being over the limit is reported even
        // for an unseen item, while an unseen item within the limit gets no status at all.
        int credits, seen;
        std::u16string status; // empty: none
        bool ready;
    } cases[] = {
        {"limit equal to the price", 2, 1, u"P94", true},
        {"limit below the price", 1, 1, u"T178", false},
        {"unseen item within the limit", 3, 0, u"", false},
        {"unseen item over the limit", 0, 0, u"T178", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[ITEM_ORDER_CREDIT] = c.credits;
        itemSeen[10] = c.seen;
        plat::ClearDrawLog();
        items->DrawPriceBox(718, 10, 0, 90, 120, 150, 0, 255);

        ExpectStretched(At(Stretched(Image(IMG_BAND_SHADOW_GRADATION)), 0), 0, 812, 960, 822, plat::kBlendAlpha, 180, 0,
                        0, 0);
        // Index 2 follows the body and the title band; the single row's separator lies 86 below
        // the box top.
        ExpectStretched(At(Stretched(Image(IMG_GRADATION_RIGHT)), 2), 0, 804, 960, 805, plat::kBlendAdd, 255, 255, 255,
                        255);
        const auto price = FindText(u"2000");
        EXPECT_EQ(price.image, Font(FONT_EDGE_36));
        ExpectText(price, 48, 766, 0xFFFFFF, plat::kBlendAlpha, 255);
        const auto status = Statuses();
        if (c.status.empty()) {
            EXPECT_TRUE(status.empty());
            continue;
        }
        ASSERT_EQ(status.size(), 1u);
        EXPECT_EQ(status[0].text, c.status);
        EXPECT_EQ(status[0].x, Width(u"T177", FONT_EDGE_26) + 64 + (c.ready ? GlowOffset36() : 0));
    }
}

// Every panel and box for every id of the id space and ids far outside it, with the tables filled with values that
// point outside their tables: nothing may read out of bounds (the sanitizers watch) or fail.
TEST_F(BoxesTest, EveryIdDrawsWithoutFault) {
    plat::SetNoRaster(true);
    // Nothing is read back here, and logging so many draws would only pile up entries.
    plat::EnableDrawLog(false);
    for (int id = 0; id < ITEM_ID_COUNT; ++id) {
        itemCount[id] = id % 3;
        itemSeen[id] = id % 2;
    }
    for (int id = 1; id <= ITEM_SUB_EQUIP_LAST; ++id) {
        subEquipLevel[id] = id % 12 - 1; // -1..10: a damaged save may hold -1
        subEquipLevelPercent[id] = INT_MAX;
        for (int k = 0; k < 15; ++k)
            subEquipFilter[id][k] = k % 2;
        for (int k = 0; k < 27; ++k)
            subEquipStats[id][k] = k % 2 ? INT_MAX : INT_MIN;
        for (int k = 0; k < 3; ++k)
            subEquipEffects[id][k] = k == 0 ? INT_MIN : INT_MAX;
        // The first entry is the largest int; the others run from 120100 to 120103, which name
        // item 1201, one past the last item.
        for (int k = 0; k < 5; ++k)
            subEquipRecipe[id][k] = k == 0 ? INT_MAX : 120099 + k;
    }
    for (auto& row : mainEquipRecipe)
        for (int& code : row)
            code = INT_MAX;
    for (auto& row : provisionRecipe)
        for (int& code : row)
            code = -INT_MAX;
    for (int p = 0; p <= 120; ++p) {
        spItemEffect[p] = p % 2 ? INT_MIN : 999999;
        for (int s = 0; s < 10; ++s)
            spItemSlots[p][s] = s % 2;
    }
    party->joined[7] = 1;
    // Character 7 is joined and its slots hold both ends of the int range, so the weapon panel
    // meets codes that fit no table.
    party->Character(7)->spSlots[0] = INT_MAX;
    party->Character(7)->spSlots[1] = INT_MIN;

    std::vector<int> ids;
    // Includes the id equal to the count, the first one past the end, where an off-by-one check
    // would show.
    for (int id = -5; id <= ITEM_ID_COUNT; ++id)
        ids.push_back(id);
    for (int id : {99999, INT_MAX, INT_MIN})
        ids.push_back(id);
    for (int language : {0, 1}) {
        sys->language = language;
        // The functions also get ids of the wrong kind, such as sub-equipment ids for the
        // provision box. A remainder keeps the sign of the id, so negative ids bring negative
        // levels too: -5 % 12 - 1 is -6.
        for (int id : ids) {
            items->DrawItemLine(0, 0, id, 255, 255, 255, 255, 255, 255, 255, id % 11);
            items->DrawCatalogLine(0, 0, id, 255, 255, 255, 255, 255, 255, 255, id % 2);
            items->DrawItemName(0, 0, id, 255, 255, 255, 0, 255, 1);
            items->DrawNumberedName(0, 0, id, 255, 255, 255, 0, 255, 1);
            items->DrawItemInfo(826, id, 255, 255, 255, 0, 255);
            items->DrawSubEquipStats(174, 880, id, 255, 255, 255, 0, 255);
            items->DrawSubEquipEffects(174, 907, id, id % 12, 255, 255, 255, 0, 255);
            items->DrawProvisionRecipeBox(556, id, 255, 255, 255, 0, 255);
            items->DrawSubEquipCraftBox(592, id, 0, 255, 255, 255, 0, 255);
            items->DrawSubEquipUpgradeBox(584, id, id % 12 - 1, 255, 255, 255, 0, 255, 1);
            items->DrawPriceBox(718, id, 0, 255, 255, 255, 0, 255);
            // Characters and grades walk through and past their ranges.
            const int character = id % 103 - 1, grade = id % 13 - 1;
            // For ids from 0 up, the character runs from -1 to 101 and the grade from -1 to 11;
            // negative ids go lower still.
            items->DrawMainWeaponPanel(826, character, grade, 255, 255, 255, 0, 255);
            items->MeasureGradeUpBox(character, grade);
            items->DrawGradeUpBox(1344, 728, character, grade, 255, 255, 255, 0, 255);
        }
    }
    // The raster switch is global to the platform, so it is put back for whatever runs next.
    plat::SetNoRaster(false);
}

// The review gallery builds its own objects on the same tables and draws every page.
TEST(ItemsGallery, DrawsAllPagesOnEmptyContent) {
    // This test has no fixture, so it prepares the platform and a working directory itself.
    testsupport::EnsurePlatform();
    testsupport::ScopedWorkDir dir{"item-gallery"};
    plat::SetNoRaster(true);
    {
        // The inner block destroys the gallery before rasterising is switched back on and before
        // the working directory goes.
        gallery::ItemsGallery g;
        g.Load();
        // Switched on after loading and then cleared, so the counts cover the drawing alone.
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        g.Draw(1);
        int captures = 0, materialsTitles = 0;
        for (const auto& e : plat::GetDrawLog()) {
            // A comparison adds 1 when true; the captures are expected to come to one for each
            // page.
            captures += e.op == "GetDrawScreenGraph";
            materialsTitles += e.op == "DrawString" && e.text == u"Materials";
        }
        EXPECT_EQ(captures, gallery::ItemsGallery::kPages);
        EXPECT_EQ(materialsTitles, 4); // two craft boxes and the two grade-up boxes below the last grade
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
    }
    plat::SetNoRaster(false);
}

} // namespace
