// Equipment and effect panels: weapon and sub-equipment rows, the small sub-equipment list, the special-effect
// columns, the filter results with their dimming, opening animation and cursor, and the key band.
#include "tests/party/StatPanelFixture.h"

#include <algorithm>
#include <iterator>

namespace statpaneltest {
namespace {

using plat::kBlendAdd;
using plat::kBlendAlpha;
using plat::kBlendNone;

// Panel origin for the tests below; the filter results and the key band take just the y.
constexpr int kX = 200, kY = 300;
constexpr int kId = 6;

TEST_F(StatPanelTest, EquipmentRowsShowTheDimmedGradeTheItemAndNumberedEmptySlots) {
    CCharacter& c = Record(kId);
    // The lowest grade, one filled sub-equipment slot and two empty ones cover the three kinds of
    // row in a single draw.
    c.weaponGrade = 0;
    c.subEquip[0] = 3;
    c.subEquip[1] = 0;
    c.subEquip[2] = 0;
    itemCount[3] = 1;
    itemSeen[3] = 1;
    party->DrawEquipmentSlots(kX, kY, kId, kR, kG, kB, 0, 204); // a = 0.8

    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Every row moves 12 right and 40 down, so the fourth plate stands at (236, 420).
        ExpectAt(plates[i], kX + 12 * i, kY + 40 * i);
        // Row 0 is the weapon grade and has a colour of its own; the three sub-equipment rows take
        // the theme colour.
        if (i == 0)
            ExpectBlend(plates[i], kBlendAlpha, 204, 60, 100, 140);
        else
            ExpectBlend(plates[i], kBlendAlpha, 204, kR, kG, kB);
        EXPECT_EQ(At(Draws("DrawGraph", Image(IMG_CHOICE_BASE1_3)), i).ints[0], kX + 12 * i + 732 - 10);
    }
    // Grade 0 still shows its row, at a third of the colour.
    ExpectText(FindText(u"G0"), kX + 4, kY + 5 + 7, plat::GetColour(kR / 3, kG / 3, kB / 3), kBlendAlpha, 204);
    ExpectText(FindText(u"003"), kX + 12 + 4 + 24, kY + 40 + 5 + 7, plat::GetColour(kR, kG, kB), kBlendAlpha, 204);
    // Empty slots use half the theme colour and are fainter as well: 80 is 100 x 0.8, so their
    // opacity follows the panel's.
    const uint32_t half = plat::GetColour(kR / 2, kG / 2, kB / 2);
    ExpectText(FindText(u"P54 2"), kX + 24 + 20, kY + 80 + 5, half, kBlendAlpha, 80);
    ExpectText(FindText(u"P54 3"), kX + 36 + 20, kY + 120 + 5, half, kBlendAlpha, 80);
    // The number in the label is the slot counted from 1. Slot 1 holds item 3 and shows that item
    // in place of the label.
    EXPECT_FALSE(Drawn(u"P54 1"));
    ExpectEndState();
}

TEST_F(StatPanelTest, SubEquipListNamesTheThreeSlotsOfAJoinedCharacterOnly) {
    CCharacter& c = Record(kId);
    c.subEquip[0] = 3;
    c.subEquip[1] = 0;
    c.subEquip[2] = 0;
    itemSeen[3] = 1;
    // The flag is set both ways explicitly: with 0 the call must leave the log empty although a
    // slot is filled.
    party->joined[kId] = 0;
    party->DrawSubEquipList(kX, kY, kId, kR, kG, kB, 0, 255);
    EXPECT_TRUE(plat::GetDrawLog().empty());

    party->joined[kId] = 1;
    party->DrawSubEquipList(kX, kY, kId, kR, kG, kB, 0, 102); // a = 0.4
    const auto box = Draws("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT));
    ASSERT_EQ(box.size(), 1u);
    ExpectRect(box[0], kX, kY, kX + 320, kY + 75);
    // Opacities scale with the panel: the box has 200 x 0.4 = 80, and the empty-slot labels
    // further down 100 x 0.4 = 40.
    ExpectBlend(box[0], kBlendAlpha, 80, 0, 0, 0);
    ExpectText(FindText(u"Item3"), kX + 4, kY + 4, plat::GetColour(kR, kG, kB), kBlendAlpha, 102);
    // Both empty slots carry the same text without a number, so they are collected in drawing
    // order and told apart by position: the rows are 22 pixels apart, at 4, 26 and 48.
    const auto empty = Texts(FONT_EDGE_20);
    std::vector<plat::DrawLogEntry> labels;
    std::copy_if(empty.begin(), empty.end(), std::back_inserter(labels),
                 [](const plat::DrawLogEntry& e) { return e.text == u"P69"; });
    ASSERT_EQ(labels.size(), 2u);
    ExpectText(labels[0], kX + 4, kY + 26, 0xFFFFFF, kBlendAlpha, 40);
    ExpectText(labels[1], kX + 4, kY + 48, 0xFFFFFF, kBlendAlpha, 40);
    ExpectEndState();
}

class EffectListTest : public StatPanelTest {
protected:
    // Clears all totals of the record, so the list holds exactly what a test hands out.
    void SetUp() override {
        StatPanelTest::SetUp();
        std::fill(std::begin(Record(kId).specialEffects), std::end(Record(kId).specialEffects), 0);
    }
    // Gives `count` effect types from type 0 on a total of 2, type 7 a wider total.
    void GiveEffects(int count) {
        // The five digits of type 7 make its entry the widest, which shows that column width
        // follows the widest entry and not the first or last one.
        for (int j = 0; j < count; ++j)
            Record(kId).specialEffects[j] = j == 7 ? 12345 : 2;
    }
    // The line as the panel is expected to write it, for example "Eff7 P40 12345"; it is used both
    // to find an entry and to measure it.
    static std::u16string Entry(int type, int value) {
        return U("Eff" + std::to_string(type) + " P40 " + std::to_string(value));
    }
    // Filled boxes in the theme colour: the title bands.
    std::vector<plat::DrawLogEntry> Bands() const {
        // The shades behind the entries are DrawBox calls too, but with fill colour 0, so the fill
        // in ints[4] tells the two apart.
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Draws("DrawBox"))
            if (e.ints[4] == static_cast<int>(plat::GetColour(kR, kG, kB))) out.push_back(e);
        return out;
    }
};

TEST_F(EffectListTest, NoPositiveTotalDrawsNoListAtAll) {
    // A negative total counts as no effect, and with nothing to list even the title band is left
    // out.
    Record(kId).specialEffects[4] = -3;
    party->DrawSpecialEffects(kX, kY, kId, 10, 1, kR, kG, kB, 0, 255);
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

TEST_F(EffectListTest, TenEntriesFillOneColumnAndTheEleventhOpensTheNext) {
    GiveEffects(10);
    Record(kId).specialEffects[150] = -1; // not listed
    party->DrawSpecialEffects(kX, kY, kId, 10, 1, kR, kG, kB, 0, 255);
    // Width of the widest entry, measured with the entries' font; the expected column sizes below
    // are built on it.
    int M = 0;
    for (int j = 0; j < 10; ++j)
        M = std::max(M, Width(Entry(j, j == 7 ? 12345 : 2), FONT_EDGE_26));

    ASSERT_EQ(Bands().size(), 1u);
    ExpectRect(Bands()[0], kX, kY, kX + M + 24, kY + 24);
    ExpectText(FindText(u"P89"), kX + 2, kY + 2, 0xFFFFFF, kBlendAlpha, 255);
    EXPECT_EQ(FindText(u"P89").image, Font(FONT_AA_20));
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(j);
        // Entries are 34 apart and their shades 32 high, which leaves a gap of 2 pixels. Entry 9
        // starts at kY + 28 + 306.
        const int cy = kY + 28 + 34 * j;
        ExpectText(FindText(Entry(j, j == 7 ? 12345 : 2)), kX + 6, cy + 2, 0xFFFFFF, kBlendAlpha, 255);
        // Box 0 is the title band, so the shade of entry j is box 1 + j. This holds while there is
        // a single column.
        const auto shade = At(Draws("DrawBox"), 1 + j);
        ExpectRect(shade, kX, cy, kX + M + 24, cy + 32);
        EXPECT_EQ(shade.ints[4], 0);
        // A third of the full opacity: 255 / 3 = 85.
        EXPECT_EQ(shade.blendParam, 85);
    }
    EXPECT_FALSE(Drawn(Entry(150, -1)));

    // The eleventh positive total. Its text is shorter than that of type 7, so M stays valid for
    // both columns.
    Record(kId).specialEffects[10] = 5;
    plat::ClearDrawLog();
    party->DrawSpecialEffects(kX, kY, kId, 10, 1, kR, kG, kB, 0, 255);
    const auto bands = Bands();
    ASSERT_EQ(bands.size(), 2u);
    // Columns are M + 30 apart, but the band of a later column starts 6 pixels early, at M + 24,
    // exactly where the first band ends. Its right end is M + 30 + M + 24 = 2M + 54.
    ExpectRect(bands[1], kX + M + 24, kY, kX + 2 * M + 54, kY + 24);
    ExpectText(FindText(Entry(10, 5)), kX + M + 30 + 6, kY + 28 + 2, 0xFFFFFF, kBlendAlpha, 255);
    ExpectEndState();
}

TEST_F(EffectListTest, LaterColumnsContinueToTheRightInsteadOfOverdrawing) {
    // 21 entries split into 10, 10 and 1, the smallest number that opens a third column.
    GiveEffects(21);
    party->DrawSpecialEffects(kX, kY, kId, 10, 1, kR, kG, kB, 0, 255);
    int M = 0;
    for (int j = 0; j < 21; ++j)
        M = std::max(M, Width(Entry(j, j == 7 ? 12345 : 2), FONT_EDGE_26));
    const auto bands = Bands();
    ASSERT_EQ(bands.size(), 3u);
    ExpectRect(bands[2], kX + 2 * (M + 30) - 6, kY, kX + 2 * (M + 30) + M + 24, kY + 24);
    ExpectAt(FindText(Entry(20, 2)), kX + 2 * (M + 30) + 6, kY + 28 + 2);
}

class FilterResultTest : public StatPanelTest {
protected:
    void SetUp() override {
        StatPanelTest::SetUp();
        // Two results that differ in being held, which decides the dimming.
        party->filterResults[0] = 3; // held and seen
        party->filterResults[1] = 5; // seen, none held
        itemCount[3] = 2;
        itemSeen[3] = 1;
        itemSeen[5] = 1;
    }
    // Left plates (name plates and count plates alike) whose top is at y.
    std::vector<plat::DrawLogEntry> PlatesAt(int y) const {
        // Within a row the count plate is drawn before the name plate, left result before right,
        // so indices 0 to 3 are count, name, count, name.
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Plates())
            if (e.ints[1] == y) out.push_back(e);
        return out;
    }
    static std::vector<plat::DrawLogEntry> AdditiveBoxes() {
        // The backdrop is a DrawBox as well, but alpha blended; the additive mode singles out the
        // cursor.
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Draws("DrawBox"))
            if (e.blendMode == kBlendAdd) out.push_back(e);
        return out;
    }
};

TEST_F(FilterResultTest, SettledResultsSitInTwoColumnsDimmedUnlessHeldAndSeen) {
    // With 99 both animation counters are past the end of their movements, so everything is
    // expected at its final place.
    party->DrawFilterResults(kY, 3, 99, 99, kR, kG, kB, 0, 255, 0);

    const auto backdrop = At(Draws("DrawBox"), 0);
    ExpectRect(backdrop, 0, kY, 1920, kY + 444);
    ExpectBlend(backdrop, kBlendAlpha, 200, 255, 255, 255);
    EXPECT_EQ(backdrop.ints[4], 0);

    const int row0 = kY + 44;
    const auto first = PlatesAt(row0);
    ASSERT_EQ(first.size(), 4u); // count and name plates of results 0 and 1
    // Columns start at 140 and 960, and the count plate stands 702 to the right of its name plate.
    ExpectAt(first[0], 140 + 702, row0);
    ExpectBlend(first[0], kBlendAlpha, 255, kR / 2, kG / 2, kB / 2);
    ExpectAt(first[1], 140, row0);
    ExpectBlend(first[1], kBlendAlpha, 255, kR, kG, kB);
    // A count plate has half the theme colour to begin with and a third of that when dimmed. The
    // divisions run one after the other, each truncating.
    ExpectAt(first[2], 960 + 702, row0);
    ExpectBlend(first[2], kBlendAlpha, 255, kR / 2 / 3, kG / 2 / 3, kB / 2 / 3);
    ExpectAt(first[3], 960, row0);
    ExpectBlend(first[3], kBlendAlpha, 255, kR / 3, kG / 3, kB / 3);

    ExpectText(FindText(u"x2"), 140 + 738, row0 + 6, 0xFFFFFF, kBlendAlpha, 255);
    ExpectText(FindText(u"x0"), 960 + 738, row0 + 6, plat::GetColour(85, 85, 85), kBlendAlpha, 255);
    ExpectAt(FindText(u"003"), 140 + 6 + 24, row0 + 5 + 7);
    ExpectAt(FindText(u"005"), 960 + 6 + 24, row0 + 5 + 7);
    // White item lines that halve themselves for a result not held, on icons in the theme colour.
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"003").ints[2]), 0xFFFFFFu);
    // Half of white: 255 / 2 truncates to 127. The count text beside it is dimmed to a third
    // instead, 255 / 3 = 85.
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"005").ints[2]), plat::GetColour(127, 127, 127));
    ExpectBlend(At(Draws("DrawRotaGraph", items->icons[5 + ITEM_CATEGORY_SUB_EQUIP]), 0), kBlendAlpha, 255, kR, kG, kB);

    // Empty results still draw both plates, dimmed (nothing of id 0 is held), and no text.
    const int row9 = kY + 44 + 36 * 9;
    const auto last = PlatesAt(row9);
    ASSERT_EQ(last.size(), 4u);
    ExpectBlend(last[3], kBlendAlpha, 255, kR / 3, kG / 3, kB / 3);
    // Count texts sit 6 below the top of their row, so no text at that height means the empty row
    // shows no count.
    for (const auto& e : Texts())
        EXPECT_NE(e.ints[1], row9 + 6) << Narrow(e.text);

    // The finished cursor box frames result 3: right column, second row.
    const auto cursor = AdditiveBoxes();
    ASSERT_EQ(cursor.size(), 1u);
    // Result 3 is in column 3 mod 2 = 1, at x 960, and row 3 div 2 = 1, at y 44 + 36 = 80. The box
    // begins 4 pixels outside the plates at the top left.
    ExpectRect(cursor[0], 960 - 4, kY + 80 - 4, 960 + 824, kY + 80 + 40);
    EXPECT_EQ(cursor[0].ints[4], static_cast<int>(plat::GetColour(kR, kG, kB)));
    EXPECT_EQ(cursor[0].blendParam, 128);
    ExpectEndState();
}

TEST_F(FilterResultTest, OpeningListAndCursorFollowTheirTweens) {
    // Backdrop 444 - 444 (15/20)^4; rows fly in from 1920 - 1920 ((10 - t)/10)^4; cursor closes in from the flash.
    party->DrawFilterResults(kY, 0, 2, 5, kR, kG, kB, 0, 255, 0);
    // (15/20)^4 is about 0.316, so the height is 444 - 140.5 = 303.5, truncated to 303.
    ExpectRect(At(Draws("DrawBox"), 0), 0, kY, 1920, kY + 303);
    ASSERT_EQ(PlatesAt(kY + 44).size(), 4u);
    // Row 0 is at t = 5: 1920 - 1920 x 0.0625 = 1800. Subtracting 1780 makes the final position
    // 1920 - 1780 = 140, the left column.
    EXPECT_EQ(PlatesAt(kY + 44)[1].ints[0], 1800 - 1780);
    // The next row runs one step behind, at t = 4: 1920 x 0.6^4 is about 248.8, which leaves 1671.
    // Its right-hand plate keeps the column distance of 820.
    EXPECT_EQ(PlatesAt(kY + 80)[1].ints[0], 1671 - 1780);
    EXPECT_EQ(PlatesAt(kY + 80)[3].ints[0], 1671 - 1780 + 820);
    const auto cursor = AdditiveBoxes();
    ASSERT_EQ(cursor.size(), 1u);
    // The cursor is placed from the column's final x of 140, although the row's own plate is still
    // at 20.
    ExpectRect(cursor[0], 140 + 295 - 504, kY + 44 + 6 - 12, 140 + 1324 - 295, kY + 44 + 48 - 6);
}

TEST_F(FilterResultTest, CursorOutsideTheResultsDrawsNoBox) {
    // Two rows of values on either side of the valid range 0 to 19: 20 is the first index past the
    // results, -1 the last one before them.
    for (int cursor : {-1, -100, 20, 500}) {
        plat::ClearDrawLog();
        party->DrawFilterResults(kY, cursor, 99, 99, kR, kG, kB, 0, 255, 0);
        EXPECT_TRUE(AdditiveBoxes().empty()) << cursor;
        // The results themselves are still drawn in full: 10 rows x 2 columns x 2 plates.
        EXPECT_EQ(Plates().size(), 40u);
    }
}

TEST_F(StatPanelTest, KeyBandKeepsTheCallersBlendAndAlignsItsTextsRight) {
    itemCount[ITEM_KEY] = 3;
    // An opacity unlikely to be set elsewhere, so finding 77 in the draws below shows that the
    // band took over the caller's blend.
    plat::SetDrawBlendMode(kBlendAlpha, 77);
    party->DrawKeyCount(kY, 3, kR, kG, kB);

    const auto band = Draws("DrawExtendGraph", Image(IMG_GRADATION_W_LEFT));
    ASSERT_EQ(band.size(), 1u);
    ExpectRect(band[0], 960, kY, 1920, kY + 60);
    ExpectBlend(band[0], kBlendAlpha, 77, kR, kG, kB);
    const auto shadow = Draws("DrawExtendGraph", Image(IMG_BAND_SHADOW_GRADATION));
    ASSERT_EQ(shadow.size(), 1u);
    // The left x is greater than the right x, which draws the shadow image mirrored across the
    // same right half of the screen.
    ExpectRect(shadow[0], 1920, kY + 60, 960, kY + 70);
    ExpectBlend(shadow[0], kBlendAlpha, 77, 255, 255, 255);

    // The layout runs from right to left: the count ends at x 1864 and the label ends 24 pixels
    // before the count begins. A wider count therefore pushes the label to the left.
    const int countWidth = Width(u"3", FONT_EDGE_54);
    ExpectText(FindText(u"3"), 1864 - countWidth, kY + 2, plat::GetColour(kR, kG, kB), kBlendAlpha, 77);
    EXPECT_EQ(FindText(u"3").image, Font(FONT_EDGE_54));
    const std::u16string label = u"Item801 P111";
    ExpectText(FindText(label), 1864 - countWidth - 24 - Width(label, FONT_EDGE_36), kY + 18, 0xFFFFFF, kBlendAlpha,
               77);
    int mode = 0, param = 0;
    // Read back after the call, because the caller goes on drawing with its own blend and the band
    // must leave it as it was.
    plat::GetDrawBlendMode(&mode, &param);
    EXPECT_EQ(mode, kBlendAlpha);
    EXPECT_EQ(param, 77);
}

} // namespace
} // namespace statpaneltest
