// Stat plates: the slanted grid of the ten main stats with their labels and numbers, the two resistance tables and
// the regeneration plates; plus a sweep of every panel of this group over all ids and bad arguments.
#include "tests/party/StatPanelFixture.h"

#include <climits>

namespace statpaneltest {
namespace {

using plat::kBlendAdd;
using plat::kBlendAlpha;
using plat::kBlendNone;

// The origin handed to every panel here. The two values differ and neither is zero, so a panel
// that swaps the axes or drops the origin misses its expected positions.
constexpr int kX = 100, kY = 200;

// One plate of the stat table, as an offset from the panel's origin. The label test looks plates
// up with kGrid[stat], so the rows must stay in stat order, without gaps.
struct GridCase {
    int stat;
    int dx, dy, width;
};
// Each row starts 12 pixels further right and 40 lower than the one above, and plates in a row are
// 12 apart. In the last row the wide plate starts at 36, so the next starts at 36 + 360 + 12 = 408
// and the third at 408 + 174 + 12 = 594.
const GridCase kGrid[] = {
    {0, 0, 0, 360},   {1, 372, 0, 174},  {2, 558, 0, 174},  {3, 12, 40, 360},   {4, 384, 40, 360},
    {5, 24, 80, 360}, {6, 396, 80, 360}, {7, 36, 120, 360}, {8, 408, 120, 174}, {9, 594, 120, 174},
};

TEST_F(StatPanelTest, StatTablePlacesTenPlatesOnTheSlantedGrid) {
    // Each stat gets its own value, so searching the log for "1003" can only find the number on
    // plate 3.
    CCharacter& c = Record(5);
    for (int s = 0; s < 10; ++s)
        c.stats[s] = 1000 + s;
    party->DrawStatTable(kX, kY, 5, kR, kG, kB, 0, 255);

    // The checks index this list by stat, so they also require the plates to be drawn in stat
    // order.
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 10u);
    for (const GridCase& g : kGrid) {
        SCOPED_TRACE(g.stat);
        const auto& plate = plates[g.stat];
        EXPECT_EQ(plate.ints[0], kX + g.dx);
        EXPECT_EQ(plate.ints[1], kY + g.dy);
        // Max HP, MP and TP are on plates of two thirds of the theme colour.
        if (g.stat <= 2)
            ExpectBlend(plate, kBlendAlpha, 255, 60, 100, 140);
        else
            ExpectBlend(plate, kBlendAlpha, 255, kR, kG, kB);
        // The plate's right end sits at its width.
        const auto ends = Draws("DrawGraph", Image(IMG_CHOICE_BASE1_3));
        EXPECT_EQ(At(ends, g.stat).ints[0], kX + g.dx + g.width - 10);

        const std::u16string value = U(std::to_string(1000 + g.stat));
        // Numbers are right-aligned 16 pixels inside the plate: 360 - 16 = 344 on wide plates and
        // 174 - 16 = 158 on narrow ones. For stat 1 the text ends at 100 + 372 + 158 = 630, and
        // its width is subtracted to get the left edge.
        const int right = kX + g.dx + (g.width == 360 ? 344 : 158);
        ExpectText(FindText(value), right - Width(value, FONT_EDGE_26), kY + g.dy + 5, 0xFFFFFF, kBlendAlpha, 255);
        EXPECT_EQ(FindText(value).image, Font(FONT_EDGE_26));
    }
    ExpectEndState();
}

struct LabelCase {
    const char* what;
    int stat, uses;
    int64_t value;
    const char* text; // null: no label
    int dx;
};
// The label text is "P" and 10 + stat, with "+uses" after it when the count is positive. Only a
// narrow plate with ten uses and the value 100 moves the label from 30 to 15. The rows after it
// each drop one of those conditions: the value falls to 99, the plate is wide, or the uses fall to
// nine.
const LabelCase kLabels[] = {
    {"no items used", 3, 0, 50, "P13", 30},
    {"some items used", 3, 4, 50, "P13+4", 30},
    {"ten uses, narrow plate, value 100", 1, 10, 100, "P11+10", 15},
    {"ten uses, narrow plate, value 99", 1, 10, 99, "P11+10", 30},
    {"ten uses, wide plate, value 500", 4, 10, 500, "P14+10", 30},
    {"nine uses, narrow plate, value 500", 9, 9, 500, "P19+9", 30},
    {"negative uses", 8, -1, 500, nullptr, 0},
};

TEST_F(StatPanelTest, StatLabelShowsItemUsesAndMovesLeftOnlyWhenCrowded) {
    for (const LabelCase& t : kLabels) {
        SCOPED_TRACE(t.what);
        CCharacter& c = Record(7);
        c.statItemUses[t.stat] = t.uses;
        c.stats[t.stat] = t.value;
        plat::ClearDrawLog();
        party->DrawStatTable(kX, kY, 7, kR, kG, kB, 0, 255);

        const GridCase& g = kGrid[t.stat];
        // Labels are picked by position instead of text, so the negative case can prove that
        // nothing at all stands there. The 40-pixel window covers both possible offsets, 15 and
        // 30.
        std::vector<plat::DrawLogEntry> labels;
        for (const auto& e : Texts(FONT_EDGE_20))
            if (e.ints[1] == kY + g.dy + 13 && e.ints[0] >= kX + g.dx && e.ints[0] < kX + g.dx + 40)
                labels.push_back(e);
        if (!t.text) {
            EXPECT_TRUE(labels.empty());
            continue;
        }
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, U(t.text));
        ExpectText(labels[0], kX + g.dx + t.dx, kY + g.dy + 13, plat::GetColour(kR, kG, kB), kBlendAlpha, 255);
        // The record is shared by all cases, so the count goes back to zero before the next one
        // draws.
        c.statItemUses[t.stat] = 0;
    }
}

TEST_F(StatPanelTest, StatIconIsTintedThenBrightenedAndAlphaScalesEveryBlend) {
    Record(2).stats[3] = 77;
    party->DrawStatTable(kX, kY, 2, kR, kG, kB, 0, 102); // a = 0.4

    const auto icon = Draws("DrawGraph", party->elemIconsG[3]);
    // The same image is drawn twice in one place: first tinted with the theme colour at the
    // panel's alpha of 102, then in white, added at half of that, 51.
    ASSERT_EQ(icon.size(), 2u);
    ExpectAt(icon[0], kX + 12 + 2, kY + 40 - 8);
    ExpectBlend(icon[0], kBlendAlpha, 102, kR, kG, kB);
    ExpectBlend(icon[1], kBlendAdd, 51, 255, 255, 255);
    EXPECT_EQ(icon[1].ints[0], kX + 14);
    EXPECT_EQ(FindText(u"77").blendParam, 102);
    EXPECT_EQ(At(Plates(), 3).blendParam, 102);
}

TEST_F(StatPanelTest, StatTableIgnoresHueAndCapsAlpha) {
    CCharacter& c = Record(4);
    c.stats[0] = 123456789012345LL; // 64-bit values print in full
    // Draws the table into an emptied log and returns its entries as comparable tuples. Two runs
    // are equal only if every operation, image, position, blend, colour and text agrees, in the
    // same order.
    auto drawn = [&](int hue, int alpha) {
        plat::ClearDrawLog();
        party->DrawStatTable(kX, kY, 4, kR, kG, kB, hue, alpha);
        std::vector<std::tuple<std::string, int, std::vector<int>, int, int, int, int, int, std::u16string>> out;
        for (const auto& e : plat::GetDrawLog())
            out.emplace_back(e.op, e.image, e.ints, e.blendMode, e.blendParam, e.r, e.g, e.b, e.text);
        return out;
    };
    const auto base = drawn(0, 255);
    EXPECT_EQ(drawn(200, 255), base);
    EXPECT_EQ(drawn(0, 300), base);
    // Each run clears the log, so this reads the last one, drawn with alpha 300.
    EXPECT_TRUE(Drawn(u"123456789012345"));
}

TEST_F(StatPanelTest, ResistanceTablesPlaceElementsAndAilmentsSideBySide) {
    CCharacter& c = Record(3);
    for (int s = 10; s <= 26; ++s)
        c.stats[s] = 100 + s;
    party->DrawResistances(kX, kY, 3, kR, kG, kB, 255);

    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 16u);
    struct Case {
        int plate, stat, line, dx, dy;
    };
    // Each table has eight plates in two columns 180 apart, with the same slant as the stat table.
    // The second table starts at 376, so its last plate lies at 376 + 36 + 180 = 592.
    const Case cases[] = {
        {0, 10, 20, 0, 0},   {1, 11, 21, 180, 0}, {2, 12, 22, 12, 40},    {7, 17, 27, 216, 120},
        {8, 19, 30, 376, 0}, {9, 20, 31, 556, 0}, {14, 25, 36, 412, 120}, {15, 26, 37, 592, 120},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.stat);
        const int px = kX + t.dx, py = kY + t.dy;
        EXPECT_EQ(plates[t.plate].ints[0], px);
        EXPECT_EQ(plates[t.plate].ints[1], py);
        ExpectBlend(plates[t.plate], kBlendAlpha, 255, kR, kG, kB);
        EXPECT_EQ(At(Draws("DrawGraph", Image(IMG_CHOICE_BASE1_3)), t.plate).ints[0], px + 176 - 10);

        // Unlike the stat table, which draws from elemIconsG twice, this panel draws the elemIcons
        // image once, untinted and without blending.
        const auto icon = Draws("DrawGraph", party->elemIcons[t.stat]);
        ASSERT_EQ(icon.size(), 1u);
        ExpectAt(icon[0], px + 2, py - 8);
        ExpectBlend(icon[0], kBlendNone, 0, 255, 255, 255);

        // The label takes the attribute's own colour, while the plate under it keeps the theme
        // colour.
        const AttributeColor& a = sys->attributeColors[t.stat];
        ExpectText(FindText(U("P" + std::to_string(t.line))), px + 32, py + 13, plat::GetColour(a.red, a.green, a.blue),
                   kBlendAlpha, 255);
        const std::u16string value = U(std::to_string(100 + t.stat));
        ExpectText(FindText(value), px + 158 - Width(value, FONT_EDGE_26), py + 5, 0xFFFFFF, kBlendAlpha, 255);
    }
    EXPECT_FALSE(Drawn(u"P28")); // the neutral resistance is not listed
    ExpectEndState();
}

TEST_F(StatPanelTest, RegenerationShowsAPercentForHpAndAFlatAmountForMp) {
    CCharacter& c = Record(6);
    c.hpRegen = 12;
    c.mpRegen = 7;
    party->DrawRegenRates(kX, kY, 6, kR, kG, kB, 51); // a = 0.2

    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 2u);
    ExpectAt(plates[0], kX, kY);
    ExpectAt(plates[1], kX + 372, kY);
    ExpectText(FindText(u"P45"), kX + 16, kY + 4, 0xFFFFFF, kBlendAlpha, 51);
    // The percent sign belongs to the measured string, so the sign, not the last digit, ends at
    // 344. The second plate repeats the layout 372 further right: 372 + 344 = 716.
    ExpectText(FindText(u"12%"), kX + 344 - Width(u"12%", FONT_EDGE_26), kY + 4, 0xFFFFFF, kBlendAlpha, 51);
    ExpectText(FindText(u"P46"), kX + 388, kY + 4, 0xFFFFFF, kBlendAlpha, 51);
    ExpectText(FindText(u"7"), kX + 716 - Width(u"7", FONT_EDGE_26), kY + 4, 0xFFFFFF, kBlendAlpha, 51);
    ExpectEndState();
}

// Every panel of this group, for every record and for ids, slots and cursors out of range, in no-raster mode:
// nothing may crash or read outside its arrays (the sanitizers watch), and bad ids draw nothing.
TEST_F(StatPanelTest, EveryPanelSurvivesEveryIdAndBadArguments) {
    plat::SetNoRaster(true);
    for (int id = 1; id <= 16; ++id)
        party->joined[id] = 1;
    party->filterResults[0] = 3;
    party->filterResults[1] = -5;    // out of the item table
    party->filterResults[2] = 99999; // out of the item table
    // Record 9 collects the hostile values: indices far outside their tables and numbers at the
    // limits of their types, where careless arithmetic would overflow. The frame sweep below
    // therefore uses this record.
    Record(9).subEquip[0] = 99999;
    Record(9).subEquip[1] = -4;
    Record(9).weaponGrade = 77;
    Record(9).specialEffects[200] = 3;
    Record(9).bases[0] = INT64_MAX;
    Record(9).boosts[0] = INT_MIN;
    Record(9).statItemUses[1] = INT_MAX;

    // Runs each panel that takes a character id. The filter results and the key count take none,
    // so they are swept separately further down.
    auto drawAll = [&](int id, int frame) {
        party->DrawStatTable(kX, kY, id, kR, kG, kB, 0, 255);
        party->DrawResistances(kX, kY, id, kR, kG, kB, 255);
        party->DrawRegenRates(kX, kY, id, kR, kG, kB, 255);
        party->DrawStatComparison(kX, kY, id, kR, kG, kB, 0, 255);
        party->DrawResistanceComparison(kX, kY, id, kR, kG, kB, 255);
        party->DrawStatOverview(kX, kY, id, kR, kG, kB, 0, 255, 3);
        party->DrawBaseStats(kX, kY, id, kR, kG, kB, 255, frame, 0);
        party->DrawBaseStats(kX, kY, id, kR, kG, kB, 255, frame, 1);
        party->DrawBoostCounts(kY, id, kR, kG, kB, 0, 255, 0, frame);
        party->DrawEquipmentSlots(kX, kY, id, kR, kG, kB, 0, 255);
        party->DrawSubEquipList(kX, kY, id, kR, kG, kB, 0, 255);
        party->DrawSpecialEffects(kX, kY, id, 10, 1, kR, kG, kB, 0, 255);
    };
    for (int id = 0; id <= 100; ++id)
        drawAll(id, id % 40);
    for (int frame : {INT_MIN, -1, INT_MAX})
        drawAll(9, frame);

    // Emptying the log here makes the check below speak for the bad ids alone, since the valid ids
    // above have already drawn.
    plat::ClearDrawLog();
    for (int id : {-1, 101, 99999, INT_MIN, INT_MAX})
        drawAll(id, 5);
    EXPECT_TRUE(plat::GetDrawLog().empty());

    for (int cursor : {-1, 0, 19, 20, 99999, INT_MIN})
        for (int t : {INT_MIN, 0, 5, 99, INT_MAX})
            party->DrawFilterResults(kY, cursor, t, t, kR, kG, kB, 0, 255, 0);
    for (int count : {INT_MIN, 0, 3, INT_MAX})
        party->DrawKeyCount(kY, count, kR, kG, kB);
    // The last argument is 7, where the sweep passed only 0 and 1.
    party->DrawBaseStats(kX, kY, 9, kR, kG, kB, 255, 5, 7);
    ExpectEndState();
}

} // namespace
} // namespace statpaneltest
