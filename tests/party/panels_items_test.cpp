// The item pages: the settled layout and the opening animation, row dimming (SP slots, craft states, workshop
// shades), page-to-id ranges and the differences between the categories, the picker's remove entry and cursor
// cells, cursor sparks, the workshop's state cache, and arguments outside their ranges.
#include "tests/party/PanelsDFixture.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>

namespace {

using panelsd::ExpectAt;
using panelsd::ExpectBlend;
using panelsd::ExpectBright;
using panelsd::ExpectRect;
using panelsd::PanelsTest;
using panelsd::U;

// Page top and page colour for most draws here. 90, 120 and 150 all divide by 6, so the shades
// tested below come out without rounding: halved 45, 60, 75, at a third 30, 40, 50, and a halved
// plate at a third 15, 20, 25.
constexpr int kY = 368;
constexpr int kR = 90, kG = 120, kB = 150;

// The tests draw a page and then read the draw log back, filtered by operation and image through
// Ops. The log keeps growing from draw to draw, so a test that draws again clears it first;
// otherwise sizes and indices such as plates[3] would count the earlier page too.
class ItemPagesTest : public PanelsTest {
protected:
    // The name plates' left pieces in drawing order: count plate of row 0, name plate of row 0, count plate of row 1...
    std::vector<plat::DrawLogEntry> PlateHeads() const { return Ops("DrawGraph", Image(IMG_CHOICE_BASE1_1)); }
    // Walks the whole particle pool and takes a slot as live once its age is 1 or more, so slots
    // at age 0 or below do not count. Call ClearOverlayParticles before a draw, or sparks from an
    // earlier one are counted again.
    int LiveSparks() const {
        return static_cast<int>(std::count_if(std::begin(sys->overlayParticles), std::end(sys->overlayParticles),
                                              [](const SystemParticle& p) { return p.age >= 1; }));
    }
};

// Pins the geometry that the other tests lean on. Row n has its name plate at x = 140 + 820 * (n %
// 2) and y = kY + 42 + 36 * (n / 2), and its count plate 702 further right. Row 19 therefore lands
// at 960, kY + 366.
TEST_F(ItemPagesTest, SettledSpPageDrawsTheWholeLayoutAtItsPlaces) {
    Hold(1001, 3);
    Hold(1020, 7);
    // The 1 after alpha asks for the settled layout, so the page frame of 0 that follows has no
    // effect. The cursor frame of 50 is well past the ten frames in which the cursor box closes
    // in.
    party->DrawSpItemPage(kY, 0, 19, 50, kR, kG, kB, 255, 1, 0, 0);

    const auto boxes = Ops("DrawBox");
    ASSERT_EQ(boxes.size(), 2u);
    ExpectRect(boxes[0], 0, kY, 1920, kY + 444);
    ExpectBlend(boxes[0], plat::kBlendAlpha, 200);
    // Cursor on row 19: the right column of the last line.
    ExpectRect(boxes[1], 956, kY + 362, 1784, kY + 406);
    ExpectBlend(boxes[1], plat::kBlendAdd, 128);
    EXPECT_EQ(static_cast<uint32_t>(boxes[1].ints[4]), plat::GetColour(kR, kG, kB));

    const auto up = Ops("DrawExtendGraph", Image(IMG_GRADATION_UP));
    const auto down = Ops("DrawExtendGraph", Image(IMG_GRADATION_DOWN));
    ASSERT_EQ(up.size(), 2u);
    ASSERT_EQ(down.size(), 3u);
    // Both gradations are drawn in two passes: first blended at full alpha, then added at a third
    // of it, 255 / 3 = 85. The lower one has a further pass, checked after the loop.
    for (int k = 0; k < 2; ++k) {
        ExpectRect(up[k], 0, kY - 100, 1920, kY);
        ExpectRect(down[k], 0, kY + 444, 1920, kY + 544);
        ExpectBright(up[k], kR, kG, kB);
        ExpectBlend(up[k], k == 0 ? plat::kBlendAlpha : plat::kBlendAdd, k == 0 ? 255 : 85);
    }
    // The third pass of the lower gradation is a strip only 8 pixels high, multiplied onto the
    // band's bottom edge in white brightness instead of the page colour.
    ExpectRect(down[2], 0, kY + 444, 1920, kY + 452);
    ExpectBlend(down[2], plat::kBlendMul, 170);
    ExpectBright(down[2], 255, 255, 255);

    const auto icon = At(Ops("DrawRotaGraph", items->icons[15 + ITEM_CATEGORY_SP]), 0);
    ExpectAt(icon, 72, kY - 56);
    EXPECT_DOUBLE_EQ(icon.reals[0], 0.5);
    ExpectBlend(icon, plat::kBlendAlpha, 255);
    ExpectAt(FindText(u"P71"), 100 + sys->fontEdgeSizes[5], kY - 88 + sys->fontEdgeSizes[5]); // glyphs set in
    std::vector<int> silhouettes; // laid on black before the blur
    for (const auto& e : plat::GetDrawLog())
        if (e.op == "DrawGraph" && e.image == sys->glowEdgeImage) silhouettes.push_back(e.blendParam);
    EXPECT_EQ(silhouettes, (std::vector<int>{85}));

    const auto plates = PlateHeads();
    // Twenty rows with two plates each. Row n has its count plate at index 2 * n and its name
    // plate at 2 * n + 1, so plates[39] is the name plate of row 19.
    ASSERT_EQ(plates.size(), 40u);
    ExpectAt(plates[0], 842, kY + 42);
    ExpectBright(plates[0], kR / 2, kG / 2, kB / 2);
    ExpectAt(plates[1], 140, kY + 42);
    ExpectBright(plates[1], kR, kG, kB);
    ExpectAt(plates[39], 960, kY + 366);
    ExpectAt(FindText(u"x3"), 878, kY + 48);
    // Row 19's count plate starts at 960 + 702 = 1662, and the text sits 36 right of and 6 below
    // the plate's corner, as it does in row 0 (842 + 36 = 878).
    ExpectAt(FindText(u"x7"), 1698, kY + 372);
    ExpectBlend(FindText(u"x7"), plat::kBlendAlpha, 255);
    ExpectAt(FindText(u"001"), 146 + 24, kY + 42 + 5 + 7); // the item line at (rx + 6, ry + 5)

    // The page number is right-aligned and built from the right: "/6" ends at x = 1766, and the
    // larger current page number ends 5 pixels before it. Both positions depend on measured text
    // widths, so they are computed here and not written as constants.
    const int w1 = Width(u"/6", FONT_EDGE_36);
    ExpectAt(FindText(u"/6"), 1766 - w1, kY + 5);
    ExpectAt(FindText(u"1"), 1766 - w1 - 5 - Width(u"1", FONT_EDGE_88), kY - 46);

    int mode = -1, param = -1, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    // The page must leave the blend mode and brightness neutral, or whatever is drawn next would
    // inherit its tint. With channels that go up to 255, a sum of 765 is reached only when all
    // three are at full.
    EXPECT_EQ(mode, plat::kBlendNone);
    EXPECT_EQ(r + g + b, 3 * 255);
}

// Each strength is scaled with integer division. At alpha 128 the band gets 200 * 128 / 255 = 100,
// the cursor box 128 * 128 / 255 = 64, and the added gradation 128 / 3 = 42. An alpha of 999 gives
// the same values as 255.
TEST_F(ItemPagesTest, AlphaScalesEveryBlendParameterAndCountsAsAtMost255) {
    const struct {
        int alpha;
        int band, grad, gradAdd, cursor;
    } cases[] = {{255, 200, 255, 85, 128}, {128, 100, 128, 42, 64}, {999, 200, 255, 85, 128}, {-40, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        plat::ClearDrawLog();
        party->DrawMaterialPage(kY, 0, 0, 50, kR, kG, kB, c.alpha, 1, 0);
        const auto boxes = Ops("DrawBox");
        // Both boxes are expected even for alpha -40: a fully faded page still issues its draws,
        // with a blend parameter of 0, so the indices below hold in every case.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].blendParam, c.band);
        EXPECT_EQ(boxes[1].blendParam, c.cursor);
        const auto up = Ops("DrawExtendGraph", Image(IMG_GRADATION_UP));
        ASSERT_EQ(up.size(), 2u);
        EXPECT_EQ(up[0].blendParam, c.grad);
        EXPECT_EQ(up[1].blendParam, c.gradAdd);
    }
}

// Here the flag after alpha is 0, which lets the page frame drive the layout. The rows come in
// from 1920 pixels to the left, the band grows downwards, and the icon and title slide 64 pixels
// to the left.
TEST_F(ItemPagesTest, OpeningStartsHiddenAndSlidesTheRowPairsInOneFrameApart) {
    party->DrawSpItemPage(kY, 0, 0, 0, kR, kG, kB, 255, 0, 0, 0);
    const auto boxes = Ops("DrawBox");
    ASSERT_GE(boxes.size(), 1u);
    ExpectRect(boxes[0], 0, kY, 1920, kY); // no height yet
    for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_UP)))
        EXPECT_EQ(e.blendParam, 0);
    // The icon starts 64 pixels right of its settled x of 72.
    ExpectAt(At(Ops("DrawRotaGraph", items->icons[15 + ITEM_CATEGORY_SP]), 0), 136, kY - 56);
    // The rightmost plate of all is the right column's count plate, settled at 140 + 820 + 702 =
    // 1662. A full 1920 to the left of that is -258, the upper bound for every plate head.
    for (const auto& plate : PlateHeads())
        EXPECT_LE(plate.ints[0], 140 + 820 + 702 - 1920); // all still left of the screen

    // Frame 5: the first pair is five frames into its slide, the second four, the third three.
    plat::ClearDrawLog();
    party->DrawSpItemPage(kY, 0, 0, 0, kR, kG, kB, 255, 0, 5, 0);
    const auto plates = PlateHeads();
    ASSERT_EQ(plates.size(), 40u);
    // A pair is one line of the page, two rows of two plates, hence the step of 4: offset 1 is the
    // left name plate and offset 3 the right one.
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        // Tween gives the distance covered so far out of 1920 in a ten-frame slide. Each later
        // pair runs one frame behind, so at frame 5 the pairs checked here are at 5, 4 and 3, and
        // the tenth pair would come to rest nine frames after the first.
        const int rx = 140 - 1920 + CGameSystem::Tween(1920, 10, TWEEN_EASE_OUT, 4.0, 5 - pair);
        ExpectAt(plates[4 * pair + 1], rx, kY + 42 + 36 * pair);       // left column name plate
        ExpectAt(plates[4 * pair + 3], rx + 820, kY + 42 + 36 * pair); // right column
    }
    // The band's height, the icon and the title share a 20-frame ease-out, twice as long as the
    // slide of a single row pair.
    const int h = CGameSystem::Tween(444, 20, TWEEN_EASE_OUT, 4.0, 5);
    ExpectRect(At(Ops("DrawBox"), 0), 0, kY, 1920, kY + h);
    ExpectAt(At(Ops("DrawRotaGraph", items->icons[15 + ITEM_CATEGORY_SP]), 0),
             136 - CGameSystem::Tween(64, 20, TWEEN_EASE_OUT, 4.0, 5), kY - 56);
    EXPECT_EQ(FindText(u"P71").blendParam, 100); // min(20 x frame, 255)
    ExpectAt(FindText(u"P71"), 164 - CGameSystem::Tween(64, 20, TWEEN_EASE_OUT, 4.0, 5) + sys->fontEdgeSizes[5],
             kY - 88 + sys->fontEdgeSizes[5]);
    // The gradations fade in over ten frames: half way at frame 5.
    const auto up = Ops("DrawExtendGraph", Image(IMG_GRADATION_UP));
    ASSERT_EQ(up.size(), 2u);
    // 255 * 5 / 10 rounds down to 127, and the added pass takes a third of that, 42.
    EXPECT_EQ(up[0].blendParam, 127);
    EXPECT_EQ(up[1].blendParam, 42);
    // The cursor box sits on the settled row while the rows slide.
    EXPECT_EQ(At(Ops("DrawBox"), 1).ints[0], 140 - 504);
}

// A row stays at full shade only if the item is held, has been seen and, while picking for an SP
// slot (last argument 1), is accepted by the slot under spSlotCursor. Failing one of these is
// enough to divide the colours by three.
TEST_F(ItemPagesTest, RowsAreDimmedToAThirdWhenNotHeldNotSeenOrRejectedBySpSlot) {
    menu->spSlotCursor = 2;
    // Item 1001 is entry 1 of spItemSlots, and columns 2 and 3 are the slot under the cursor and
    // its neighbour. The table is shared by the tests, so both values are put back at the end.
    const int saved[2] = {spItemSlots[1][2], spItemSlots[1][3]};
    const struct {
        const char* name;
        int count, seen, accepts, spMode;
        int dim;
    } cases[] = {
        {"held and seen", 2, 1, 1, 1, 1},
        {"the SP slot rejects it", 2, 1, 0, 1, 3},
        {"rejected, but not picking for a slot", 2, 1, 0, 0, 1},
        {"not held", 0, 1, 1, 0, 3},
        {"held but never seen", 2, 0, 1, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[1001] = c.count;
        itemSeen[1001] = c.seen;
        spItemSlots[1][2] = c.accepts;
        spItemSlots[1][3] = 1 - c.accepts; // another slot's answer must not matter
        plat::ClearDrawLog();
        party->DrawSpItemPage(kY, 0, 5, 50, kR, kG, kB, 255, 1, 0, c.spMode);
        const auto plates = PlateHeads();
        ASSERT_EQ(plates.size(), 40u);
        // The count plate is already at half the page colour and is dimmed on top of that: 90 / 2
        // / 3 = 15 for red. The name plate goes from 90 to 30.
        ExpectBright(plates[0], kR / 2 / c.dim, kG / 2 / c.dim, kB / 2 / c.dim);
        ExpectBright(plates[1], kR / c.dim, kG / c.dim, kB / c.dim);
        // The texts are grey and not tinted with the page colour: 255 when the row is lit, 255 / 3
        // = 85 when it is dimmed.
        const uint32_t grey = plat::GetColour(255 / c.dim, 255 / c.dim, 255 / c.dim);
        const std::u16string count = U("x" + std::to_string(c.count));
        EXPECT_EQ(static_cast<uint32_t>(FindText(count).ints[2]), grey);
        // The SP item line takes the page's dimming and never halves on its own.
        EXPECT_EQ(static_cast<uint32_t>(FindText(u"001").ints[2]), grey);
        // Row 1 (never held) is always at a third.
        ExpectBright(plates[3], kR / 3, kG / 3, kB / 3);
    }
    spItemSlots[1][2] = saved[0];
    spItemSlots[1][3] = saved[1];
}

// Plates and count text are dimmed to a third as on the SP page, but the item line is not passed
// that shade. It starts from white and halves itself when nothing is held, so a missing item shows
// 0x7F text on a plate at a third and beside a 0x55 count.
TEST_F(ItemPagesTest, MaterialLinesStayWhiteAndHalveThemselves) {
    Hold(501, 4);
    itemSeen[502] = 1;
    party->DrawMaterialPage(kY, 0, 0, 50, kR, kG, kB, 255, 1, 0);
    const auto plates = PlateHeads();
    ASSERT_EQ(plates.size(), 40u);
    ExpectBright(plates[1], kR, kG, kB);
    ExpectBright(plates[3], kR / 3, kG / 3, kB / 3);
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"Item501").ints[2]), 0xFFFFFFu);
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"Item502").ints[2]), 0x7F7F7Fu); // seen, not held
    EXPECT_TRUE(Drawn(u"P51"));                                                // the unseen ones' name
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"x0").ints[2]), 0x555555u);
}

// Every page kind: which ids a page lists, its title, icon, gradation strengths, arrows, row top and page count.
TEST_F(ItemPagesTest, EachPageKindListsItsIdRangeWithItsOwnLayout) {
    // With every item marked as seen, each row prints its own name. An unseen item would show the
    // shared placeholder text P51, and the id checks below could not tell which row it came from.
    std::fill(std::begin(itemSeen), std::end(itemSeen), 1);
    using Draw = std::function<void(int page)>;
    const int y = kY;
    // The first id is the category's base plus 20 per page: SP page 5 starts at 1001 + 100 = 1101,
    // provisions page 3 at 701 + 60 = 761. An arrowL of 0 marks a page without arrows. At
    // gradAlpha 255 the added pass is a third (85), at gradAlpha 128 it is half (64).
    const struct {
        const char* name;
        Draw draw;
        int page, first, pageCount, title, icon, gradAlpha, gradAdd, arrowL, arrowR, rowTop;
    } cases[] = {
        {"SP items page 0", [&](int p) { party->DrawSpItemPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0, 0); }, 0, 1001, 6,
         71, 19, 255, 85, 0, 0, 42},
        {"SP items page 5", [&](int p) { party->DrawSpItemPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0, 0); }, 5, 1101, 6,
         71, 19, 255, 85, 0, 0, 42},
        {"materials page 0", [&](int p) { party->DrawMaterialPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0); }, 0, 501, 4, 73,
         16, 255, 85, 0, 0, 42},
        {"materials page 3", [&](int p) { party->DrawMaterialPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0); }, 3, 561, 4, 73,
         16, 255, 85, 0, 0, 42},
        {"sub-equipment page 6", [&](int p) { party->DrawSubEquipPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0); }, 6, 121, 7,
         72, 15, 128, 64, 88, 1832, 42},
        {"picker page 0", [&](int p) { party->DrawEquipPickerPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0); }, 0, 1, 7, 72,
         15, 128, 64, 100, 1820, 60},
        {"special items page 2", [&](int p) { party->DrawSpecialItemPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0); }, 2, 841,
         3, 75, 18, 255, 85, 0, 0, 42},
        {"provisions page 3", [&](int p) { party->DrawProvisionPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0, 0); }, 3, 761,
         4, 74, 22, 255, 85, 0, 0, 42},
        {"workshop page 1", [&](int p) { party->DrawWorkshopPage(y, p, 0, 50, kR, kG, kB, 255, 1, 0, 0); }, 1, 21, 7,
         72, 15, 128, 64, 88, 1832, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ClearDrawLog();
        c.draw(c.page);
        // The first and last id of the page must be there, and the ids just outside it must not.
        // That catches a range shifted by one in either direction.
        for (int id : {c.first, c.first + 19})
            EXPECT_TRUE(Drawn(U("Item" + std::to_string(id)))) << id;
        for (int id : {c.first - 1, c.first + 20})
            EXPECT_FALSE(Drawn(U("Item" + std::to_string(id)))) << id;
        EXPECT_TRUE(Drawn(U("P" + std::to_string(c.title))));
        EXPECT_TRUE(Drawn(U("/" + std::to_string(c.pageCount))));
        EXPECT_TRUE(Drawn(U(std::to_string(c.page + 1))));
        // The provisions icon, 22, is drawn in two passes and the others in one.
        EXPECT_EQ(Ops("DrawRotaGraph", items->icons[c.icon]).size(), c.icon == 22 ? 2u : 1u);
        const auto up = Ops("DrawExtendGraph", Image(IMG_GRADATION_UP));
        ASSERT_EQ(up.size(), 2u);
        EXPECT_EQ(up[0].blendParam, c.gradAlpha);
        EXPECT_EQ(up[1].blendParam, c.gradAdd);
        const auto arrows = Ops("DrawRotaGraph", Image(IMG_TRIANGLE_M_GAUSS));
        if (c.arrowL == 0) {
            EXPECT_TRUE(arrows.empty());
        } else {
            ASSERT_EQ(arrows.size(), 2u);
            ExpectAt(arrows[0], c.arrowL, y + 222);
            ExpectAt(arrows[1], c.arrowR, y + 222);
        }
        // The picker's remove entry comes first; then the count plate and the name plate of row 0.
        ExpectAt(At(PlateHeads(), c.rowTop == 60 ? 2 : 1), 140, y + c.rowTop);
        const int w1 = Width(U("/" + std::to_string(c.pageCount)), FONT_EDGE_36);
        // The page count hangs 37 above the first row, so it moves with the row top: y + 5 on the
        // ordinary pages, y + 23 on the picker, whose rows start at 60.
        ExpectAt(FindText(U("/" + std::to_string(c.pageCount))), 1766 - w1, y + c.rowTop - 37);

        // A page outside the range draws the band, but no rows and no page number.
        for (int bad : {-1, c.pageCount}) {
            plat::ClearDrawLog();
            c.draw(bad);
            // The two boxes are the band and the cursor box, so the cursor is still drawn on a
            // page that has no rows.
            EXPECT_EQ(Ops("DrawBox").size(), 2u);
            EXPECT_FALSE(Drawn(U("/" + std::to_string(c.pageCount))));
            // rfind with position 0 looks only at the start of the text, so a result of 0 means
            // the text begins with "Item".
            for (const auto& e : Ops("DrawString"))
                EXPECT_NE(e.text.rfind(u"Item", 0), 0u) << panelsd::Narrow(e.text);
        }
    }
}

// The first pass lays the icon down in the page colour at the full alpha, and the second adds it
// in white at half of it, 128 / 2 = 64. Drawing them in the other order would change the log
// entries checked here.
TEST_F(ItemPagesTest, ProvisionIconIsTintedThenAddedInWhite) {
    party->DrawProvisionPage(kY, 0, 0, 50, kR, kG, kB, 128, 1, 0, 0);
    const auto icon = Ops("DrawRotaGraph", items->icons[22]);
    ASSERT_EQ(icon.size(), 2u);
    ExpectBlend(icon[0], plat::kBlendAlpha, 128);
    ExpectBright(icon[0], kR, kG, kB);
    ExpectBlend(icon[1], plat::kBlendAdd, 64);
    ExpectBright(icon[1], 255, 255, 255);
}

// With 1 as the last argument a row's shade depends on whether the ingredients are in stock, not
// on the held count or on having been seen. The two items are set up so that craft mode and the
// stock view give opposite results.
TEST_F(ItemPagesTest, CraftModeShadesProvisionsByWhatCanBeCookedNow) {
    // The recipes are shared data that the test overwrites, so the entries of both items are
    // copied here and written back at the end.
    int saved[2][5];
    std::copy(std::begin(provisionRecipe[1]), std::end(provisionRecipe[1]), saved[0]);
    std::copy(std::begin(provisionRecipe[2]), std::end(provisionRecipe[2]), saved[1]);
    std::fill(std::begin(provisionRecipe[1]), std::end(provisionRecipe[1]), 0);
    std::fill(std::begin(provisionRecipe[2]), std::end(provisionRecipe[2]), 0);
    // A recipe entry packs the ingredient as id * 100 + amount: 50103 is item 501, three of them.
    // The other entries were zeroed above, so this one ingredient alone decides, and the two held
    // are one too few.
    provisionRecipe[1][0] = 50103; // 701 needs three of item 501: short
    provisionRecipe[2][0] = 50102; // 702 needs two: in stock
    Hold(501, 2);
    Hold(701, 5); // held and seen, but not craftable now
    // 702 is neither held nor seen.
    party->DrawProvisionPage(kY, 0, 0, 50, kR, kG, kB, 255, 1, 0, 1);
    const auto plates = PlateHeads();
    ASSERT_EQ(plates.size(), 40u);
    ExpectBright(plates[1], kR / 3, kG / 3, kB / 3);
    ExpectBright(plates[3], kR, kG, kB);
    // Craft mode draws the lines in the page's shading: the short one at a third, the unseen one's name unhalved.
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"Item701").ints[2]), 0x555555u);
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"P51").ints[2]), 0xFFFFFFu);

    // The stock view of the same page shades by the held count instead.
    plat::ClearDrawLog();
    party->DrawProvisionPage(kY, 0, 0, 50, kR, kG, kB, 255, 1, 0, 0);
    ExpectBright(At(PlateHeads(), 1), kR, kG, kB);
    ExpectBright(At(PlateHeads(), 3), kR / 3, kG / 3, kB / 3);
    std::copy(std::begin(saved[0]), std::end(saved[0]), provisionRecipe[1]);
    std::copy(std::begin(saved[1]), std::end(saved[1]), provisionRecipe[2]);
}

// The picker puts a full-width remove entry in front of the rows. It takes up one 36-pixel line at
// y + 24, which moves the item rows down to y + 60 and shifts every cursor position by two.
TEST_F(ItemPagesTest, PickerRemoveEntryTakesTheFirstTwoCursorCells) {
    party->DrawEquipPickerPage(100, 0, 0, 50, kR, kG, kB, 255, 1, 0);
    const auto plates = PlateHeads();
    // One plate head for the remove entry, drawn first, and then the usual 40. Row n's name plate
    // is therefore at index 2 * n + 2 on this page.
    ASSERT_EQ(plates.size(), 41u);
    ExpectAt(plates[0], 140, 124);
    ExpectBright(plates[0], 200, 200, 200);
    ExpectAt(At(Ops("DrawGraph", Image(IMG_CHOICE_BASE1_3)), 0), 140 + 1640 - 10, 124);
    const auto remove = FindText(u"P50");
    // 960 is the middle of the entry, which runs from 140 to 140 + 1640 = 1780.
    ExpectAt(remove, 960 - Width(u"P50", FONT_EDGE_26) / 2, 128);
    EXPECT_EQ(static_cast<uint32_t>(remove.ints[2]), 0xAAAAAAu);
    ExpectAt(FindText(u"1"), 1766 - Width(u"/7", FONT_EDGE_36) - 5 - Width(u"1", FONT_EDGE_88), 100 - 28);

    // The box is at x = 136 + 820 * (cursor % 2) and y = 120 + 36 * (cursor / 2). Cursors 0 and 1
    // both lie on the remove entry, and 2 to 21 are the twenty items; 21 gives 956 and 120 + 360 =
    // 480. Other values draw no box.
    const struct {
        int cursor;
        int x1, y1, x2, y2; // x1 < 0: no box
    } cases[] = {
        {0, 136, 120, 964, 164}, {1, 956, 120, 1784, 164}, {2, 136, 156, 964, 200}, {21, 956, 480, 1784, 524},
        {22, -1, 0, 0, 0},       {-1, -1, 0, 0, 0},        {INT_MIN, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        plat::ClearDrawLog();
        party->DrawEquipPickerPage(100, 0, c.cursor, 50, kR, kG, kB, 255, 1, 0);
        const auto boxes = Ops("DrawBox");
        if (c.x1 < 0) {
            EXPECT_EQ(boxes.size(), 1u);
            continue;
        }
        ASSERT_EQ(boxes.size(), 2u);
        ExpectRect(boxes[1], c.x1, c.y1, c.x2, c.y2);
    }
    // Cursor 2 frames item 1's row, whose plate is at y + 60.
    plat::ClearDrawLog();
    party->DrawEquipPickerPage(100, 0, 2, 50, kR, kG, kB, 255, 1, 0);
    ExpectAt(At(PlateHeads(), 2), 140, 160);
}

// The box starts 1828 wide and 60 high around the row. Each side moves in by 500 over ten frames,
// top and bottom by 8 over six, leaving 828 by 44. Frame 400 checks that the tweens stay at their
// end value.
TEST_F(ItemPagesTest, CursorBoxStartsWideAndSettlesAfterTenFrames) {
    for (int frame : {0, 3, 10, 400}) {
        SCOPED_TRACE(frame);
        plat::ClearDrawLog();
        party->DrawSpecialItemPage(kY, 0, 0, frame, kR, kG, kB, 255, 1, 0);
        const int t1 = CGameSystem::Tween(500, 10, TWEEN_EASE_OUT, 4.0, frame);
        const int t2 = CGameSystem::Tween(8, 6, TWEEN_EASE_OUT, 4.0, frame);
        ExpectRect(At(Ops("DrawBox"), 1), 140 - 504 + t1, kY + 42 - 12 + t2, 140 + 1324 - t1, kY + 42 + 48 - t2);
    }
    // The log still holds the loop's last draw, frame 400, so this checks the settled box against
    // plain numbers, independent of Tween.
    ExpectRect(At(Ops("DrawBox"), 1), 136, kY + 38, 964, kY + 82);
}

// Cursor frame 0 releases four sparks. After that a spark appears when the global frameCounter is
// a multiple of six; the cursor frames 5 and 9 in the table are not, which shows that they do not
// set the rhythm.
TEST_F(ItemPagesTest, SparksBurstWhenTheCursorMovesThenComeEverySixthFrame) {
    const struct {
        const char* name;
        bool picker;
        int cursorFrame, frameCounter;
        int sparks;
    } cases[] = {
        {"SP page, cursor just moved", false, 0, 7, 4}, {"SP page, sixth frame", false, 5, 12, 1},
        {"SP page, other frame", false, 5, 13, 0},      {"picker, cursor just moved", true, 0, 1, 4},
        {"picker, sixth frame", true, 9, 18, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys->ClearOverlayParticles();
        sys->frameCounter = c.frameCounter;
        if (c.picker)
            party->DrawEquipPickerPage(100, 0, 3, c.cursorFrame, kR, kG, kB, 255, 1, 0);
        else
            party->DrawSpItemPage(kY, 0, 3, c.cursorFrame, kR, kG, kB, 255, 1, 0, 0);
        EXPECT_EQ(LiveSparks(), c.sparks);
        if (c.sparks == 0) continue;
        const SystemParticle& p = sys->overlayParticles[0];
        // Particle positions are in hundredths of a pixel. Cursor 3 is in the right column, whose
        // rows start at x = 960, on the second line of cells; the spark sits 26 below that line's
        // top, and on the picker 24 + 26 = 50 accounts for the remove entry's line.
        EXPECT_EQ(p.x, 960 * 100);
        EXPECT_EQ(p.y, c.picker ? (100 + 36 + 50) * 100 : (kY + 42 + 36 + 26) * 100);
        EXPECT_EQ(p.haloRed, kR);
        EXPECT_EQ(p.bodyBlue, kB);
        EXPECT_EQ(p.alpha, 1200);
        EXPECT_EQ(p.alphaStep, -100);
        EXPECT_EQ(p.additive, 1);
        EXPECT_GE(p.speed, c.cursorFrame <= 0 ? 100 : 40);
        EXPECT_LE(p.speed, c.cursorFrame <= 0 ? 900 : 440);
    }
    // The other pages never spark.
    sys->ClearOverlayParticles();
    // Cursor frame 0 would set off a burst, and frameCounter is still 18 from the last case, a
    // multiple of six. Both triggers are thus present, and these pages still add nothing.
    party->DrawMaterialPage(kY, 0, 3, 0, kR, kG, kB, 255, 1, 0);
    party->DrawSubEquipPage(kY, 0, 3, 0, kR, kG, kB, 255, 1, 0);
    EXPECT_EQ(LiveSparks(), 0);
}

// Each spark draws its values in the order of the spawn's arguments (speed, its divisor, direction, turn, size, its
// divisor), then the pool draws the spin, so a seeded run repeats; the values land in their own fields.
TEST_F(ItemPagesTest, SparksDrawTheirValuesInArgumentOrder) {
    const struct {
        const char* name;
        int cursorFrame, count, speedBound, speedBase, sizeBound;
    } cases[] = {
        {"burst", 0, 4, 800, 100, 1200},
        {"single", 7, 1, 400, 40, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys->ClearOverlayParticles();
        // 12 is a multiple of six, so the single spark is due. The burst case also runs on such a
        // frame and must still give four sparks, not five.
        sys->frameCounter = 12;
        plat::SeedRand(31);
        // Room for 64 draws is enough: the burst needs 4 sparks of 8 draws, 32 in all. The
        // expected fields are computed from the logged results, so the test does not depend on
        // what seed 31 yields.
        plat::ArmRandLog(64);
        party->DrawSpItemPage(kY, 0, 3, c.cursorFrame, kR, kG, kB, 255, 1, 0, 0);
        plat::DisarmRandLog();
        const auto& log = plat::GetRandLog();
        ASSERT_EQ(log.size(), 8u * c.count);
        for (int k = 0; k < c.count; ++k) {
            SCOPED_TRACE(k);
            const plat::RandDraw* d = &log[8 * k];
            // The first six bounds belong to the spawn's arguments and the last two, 35999 and
            // 400, to the pool's spin.
            const int bounds[8] = {c.speedBound, 10, 71998, 200, c.sizeBound, 10, 35999, 400};
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(d[i].bound, bounds[i]) << i;
            const SystemParticle& p = sys->overlayParticles[k];
            EXPECT_EQ(p.speed, c.speedBase + d[0].result);
            EXPECT_EQ(p.speedDivisor, 115 + d[1].result);
            // Subtracting a draw of 0 to 71998 from 35999 gives a direction between -35999 and
            // 35999. The turn is centred in the same way, between -100 and 100.
            EXPECT_EQ(p.direction, 35999 - d[2].result);
            EXPECT_EQ(p.directionStep, 100 - d[3].result);
            EXPECT_EQ(p.scale, 100 + d[4].result);
            EXPECT_EQ(p.scaleDivisor, 115 + d[5].result);
        }
    }
}

// The states are worked out when the page frame is 1 or when the page differs from
// workshopShadesPage, and kept otherwise. A page out of range leaves both the states and the
// remembered page alone, even on frame 1.
TEST_F(ItemPagesTest, WorkshopKeepsItsStatesUntilThePageOpensOrTurns) {
    // A marker written over the cached states: where it survives a draw, the cache was not
    // refreshed. It works as long as no real state has this value.
    constexpr int kStale = 77;
    const auto stale = [&] { std::fill(std::begin(party->workshopShades), std::end(party->workshopShades), kStale); };
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        party->workshopShadesPage = 0;
        stale();
        party->DrawWorkshopPage(100, 0, 0, 50, kR, kG, kB, 255, 1, 2, type);
        EXPECT_EQ(party->workshopShades[0], kStale) << "same page, not its first frame";
        party->DrawWorkshopPage(100, 0, 0, 50, kR, kG, kB, 255, 1, 1, type);
        EXPECT_NE(party->workshopShades[0], kStale) << "first frame";
        stale();
        party->DrawWorkshopPage(100, 1, 0, 50, kR, kG, kB, 255, 1, 9, type);
        EXPECT_NE(party->workshopShades[0], kStale) << "page turned";
        EXPECT_EQ(party->workshopShadesPage, 1);
        stale();
        party->DrawWorkshopPage(100, 7, 0, 50, kR, kG, kB, 255, 1, 1, type);
        EXPECT_EQ(party->workshopShades[0], kStale) << "no page 7";
        EXPECT_EQ(party->workshopShadesPage, 1);
    }

    // Affordability follows the price limit on every frame: item 1 costs 200, the limit is 1000 per order credit.
    Hold(1, 1);
    Hold(ITEM_ORDER_CREDIT, 0);
    // The loop left the remembered page at 1. Setting it to 0 keeps the next draw, at frame 30,
    // from counting as a page turn, so the cached states are not refreshed and still hold the
    // marker.
    party->workshopShadesPage = 0;
    plat::ClearDrawLog();
    party->DrawWorkshopPage(100, 0, 0, 50, kR, kG, kB, 255, 1, 30, 3);
    ExpectBright(At(PlateHeads(), 1), kR / 3, kG / 3, kB / 3);
    // One credit raises the limit from 0 to 1000, and the price of 200 now fits. The next draw is
    // at frame 31, neither an opening nor a page turn, so the row can light up only if the limit
    // is read again.
    itemCount[ITEM_ORDER_CREDIT] = 1;
    plat::ClearDrawLog();
    party->DrawWorkshopPage(100, 0, 0, 50, kR, kG, kB, 255, 1, 31, 3);
    ExpectBright(At(PlateHeads(), 1), kR, kG, kB);
    ExpectBright(At(PlateHeads(), 3), kR / 3, kG / 3, kB / 3); // affordable, never seen
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"001").ints[2]), 0xFFFFFFu);
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"002").ints[2]), 0x555555u);

    // Upgrade type: a shade of 0 dims, and so does an item never seen whatever its state.
    plat::ClearDrawLog();
    // The remembered page must match and the frame must not be 1, or the draw would replace the
    // states filled in below. Rows 0 and 1 then have the same state and differ in that item 2 has
    // never been seen.
    party->workshopShadesPage = 0;
    std::fill(std::begin(party->workshopShades), std::end(party->workshopShades), UPGRADE_BY_DUPLICATES);
    party->DrawWorkshopPage(100, 0, 0, 50, kR, kG, kB, 255, 1, 5, 1);
    ExpectBright(At(PlateHeads(), 1), kR, kG, kB);
    ExpectBright(At(PlateHeads(), 3), kR / 3, kG / 3, kB / 3);
}

// There are no expectations here: the test passes if every call returns. Rasterising and logging
// are switched off because only the argument handling matters over this many draws.
TEST_F(ItemPagesTest, ArgumentsOutsideTheirRangesDrawWithoutFaults) {
    plat::SetNoRaster(true);
    plat::EnableDrawLog(false);
    std::vector<int> values;
    // 0 to 100 covers the valid pages and cursor cells and runs well past them; the extremes of
    // int are added after it.
    for (int v = 0; v <= 100; ++v)
        values.push_back(v);
    for (int v : {-1, 101, 99999, INT_MIN, INT_MAX})
        values.push_back(v);
    // The last argument is 1, so the rows are checked against the slot under spSlotCursor,
    // including values that cannot be a column of the slot table.
    for (int slot : {-1, 0, 4, 10, INT_MAX}) {
        menu->spSlotCursor = slot;
        party->DrawSpItemPage(kY, 0, 0, 0, kR, kG, kB, 255, 1, 0, 1);
    }
    menu->spSlotCursor = 0;
    for (int v : values) {
        party->DrawSpItemPage(kY, v, v, v, kR, kG, kB, v, v % 2, v, 1);
        party->DrawMaterialPage(kY, v, v, v, kR, kG, kB, v, 0, v);
        party->DrawSubEquipPage(v, v, v, v, v, v, v, 255, 0, v);
        party->DrawEquipPickerPage(kY, v, v, INT_MIN, kR, kG, kB, 255, 0, INT_MIN);
        party->DrawSpecialItemPage(INT_MAX, v, v, INT_MAX, kR, kG, kB, 255, 0, INT_MAX);
        party->DrawProvisionPage(INT_MIN, v, v, v, kR, kG, kB, 255, 1, v, v % 3);
        party->DrawWorkshopPage(kY, v, v, v, kR, kG, kB, 255, 0, v, v);
        // Unlike the call above, this one keeps the page mostly within 0 to 6 at frame 1, so the
        // states are worked out anew for types 0 to 4. The remainder keeps the sign of v, so -1
        // and INT_MIN still pass negative pages and types.
        party->DrawWorkshopPage(kY, v % 7, v, v, kR, kG, kB, 255, 1, 1, v % 5);
    }
    plat::SetNoRaster(false);
}

} // namespace
