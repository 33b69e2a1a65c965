// The item information band: the empty band, the header of each category, the sub-equipment block (kinds,
// upgrade bonus, stat line with its grouping, effect line), the description layouts and the main SP item block.
#include "tests/items/PanelFixture.h"

namespace {

using itemtest::ExpectStretched;
using itemtest::ExpectText;
using itemtest::ItemPanelTest;
using itemtest::U;

using InfoTest = ItemPanelTest;

// Ids of 0 or below draw only the five-entry empty band, while a positive id that matches no item,
// up to INT32_MAX, adds a sixth entry for the category strip. The band therefore has to cope with
// any integer without reading past the item tables.
TEST_F(InfoTest, EmptyBandAndCategoryStripForIdsWithoutAnItem) {
    const struct {
        int id;
        bool strip;
    } cases[] = {{0, false}, {-5, false}, {9999, true}, {1500, true}, {INT32_MAX, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        plat::ClearDrawLog();
        items->DrawItemInfo(kY, c.id, 100, 150, 200, 0, 200);

        const auto& log = plat::GetDrawLog();
        // The size check is fatal because the code below indexes the log directly. A shorter log
        // must end the test before log[5] is read.
        ASSERT_EQ(log.size(), c.strip ? 6u : 5u);
        EXPECT_EQ(log[0].op, "DrawBox");
        EXPECT_EQ(log[0].ints, (std::vector<int>{0, kY, 1920, kY + 250, 0, 1}));
        EXPECT_EQ(log[0].blendParam, 100); // 128 x 200/255
        EXPECT_EQ((std::vector<int>{log[0].r, log[0].g, log[0].b}), (std::vector<int>{0, 0, 0}));
        ExpectStretched(log[1], 0, kY + 250, 1920, kY + 260, plat::kBlendAlpha, 117, 0, 0, 0);
        EXPECT_EQ(log[1].image, Image(IMG_BAND_SHADOW_GRADATION));
        for (int k = 2; k < 5; ++k) {
            EXPECT_EQ(log[k].op, "DrawGraph");
            EXPECT_EQ(log[k].ints[0], 5);
            EXPECT_EQ(log[k].ints[1], kY);
        }
        // The strip takes the passed colour at half strength: 100, 150, 200 becomes 50, 75, 100.
        if (c.strip) {
            EXPECT_EQ(log[5].image, Image(IMG_GRADATION_W_RIGHT));
            ExpectStretched(log[5], 124, kY - 12, 288, kY + 9, plat::kBlendMul, 100, 50, 75, 100);
        }
        // Blend mode is state that outlives the call, so the band must put it back to kBlendNone
        // or later drawing would inherit the last mode used here.
        int mode = -1, param = -1;
        plat::GetDrawBlendMode(&mode, &param);
        EXPECT_EQ(mode, plat::kBlendNone);
    }
}

// The number shown counts from the start of the item's category, not from id 0: 512 gives 012, 777
// gives 077 and 1000 gives 200. Ids 1000 and 1001 sit on either side of a category border, so the
// second starts again at 001 and moves to the next icon cell.
TEST_F(InfoTest, HeaderShowsIconCategoryLabelNumberAndName) {
    const struct {
        int id;
        int iconY, labelX;
        std::u16string label, number;
        int cell;
    } cases[] = {
        {4, kY + 28, 124, u"P122 P123", u"P52 004", 0},    {512, kY + 30, 126, u"P124 P125", u"P52 012", 1},
        {777, kY + 30, 126, u"P126 P127", u"P52 077", 2},  {1000, kY + 30, 126, u"P128 P129", u"P52 200", 3},
        {1001, kY + 30, 126, u"P120 P121", u"P52 001", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        plat::ClearDrawLog();
        items->DrawItemInfo(kY, c.id, 100, 150, 200, 0, 255);

        std::vector<plat::DrawLogEntry> icons;
        // Only the icon uses DrawRotaGraph, and it is drawn twice: first the image from icons[5 +
        // cell] in the passed colour, then the one from icons[10 + cell] blended additively on
        // top. The order matters, since the log is read by index.
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawRotaGraph") icons.push_back(e);
        ASSERT_EQ(icons.size(), 2u);
        EXPECT_EQ(icons[0].image, items->icons[5 + c.cell]);
        EXPECT_EQ(icons[0].ints, (std::vector<int>{164, c.iconY, 1, 0}));
        EXPECT_EQ(icons[0].reals, (std::vector<double>{1.5, 0.0}));
        EXPECT_EQ((std::vector<int>{icons[0].r, icons[0].g, icons[0].b}), (std::vector<int>{100, 150, 200}));
        EXPECT_EQ(icons[1].image, items->icons[10 + c.cell]);
        EXPECT_EQ(icons[1].blendMode, plat::kBlendAdd);

        const auto label = FindText(c.label);
        EXPECT_EQ(label.image, Font(FONT_AA_20));
        // The label colour lies halfway between the passed colour and white: (100 + 255) / 2 = 177
        // = 0xB1, and likewise 0xCA and 0xE3. The number below uses the passed colour unchanged,
        // 0x6496C8.
        ExpectText(label, c.labelX, kY - 11, 0xB1CAE3, plat::kBlendAlpha, 255);
        ExpectText(FindText(c.number), 150, kY + 31, 0x6496C8, plat::kBlendAlpha, 255);
    }
}

TEST_F(InfoTest, UpgradedSubEquipmentShowsKindsBonusScaledStatsAndUnlockedEffects) {
    Hold(4, 1);
    // Level times percent per level gives the bonus: 4 x 10 = 40%, so stats are scaled by 1.4. ATK
    // 10 becomes 14, and max MP 7 becomes 9.8, which is cut to 9.
    subEquipLevel[4] = 4;
    subEquipLevelPercent[4] = 10;
    subEquipStats[4][STAT_ATK] = 10;
    subEquipStats[4][STAT_MAX_MP] = 7;
    subEquipFilter[4][2] = 1;
    // A filter entry of 3 shows its kind just as an entry of 1 does.
    subEquipFilter[4][7] = 3;
    subEquipFilter[4][14] = 1; // never shown
    subEquipEffects[4][0] = 12005;
    subEquipEffects[4][1] = 40010;
    items->DrawItemInfo(kY, 4, 100, 150, 200, 0, 255);

    // Everything to the right of the name is placed from its measured end, so the level suffix
    // "+4" has to be part of the measured text.
    const int nameEnd = 150 + Width(u"P52 004", FONT_EDGE_20) + 8 + Width(u"Item4+4", FONT_EDGE_36);
    const uint32_t half = 0x324B64;
    int x = nameEnd + 24;
    // Kinds are joined by " / ", which belongs to the text of the second kind, and P209 closes the
    // list. Each piece starts where the previous one ends, with no extra gap.
    for (const std::u16string text : {u"P212", u" / P217", u"P209"}) {
        const auto e = FindText(text);
        EXPECT_EQ(e.image, Font(FONT_EDGE_20));
        ExpectText(e, x, kY + 33, half, plat::kBlendAlpha, 255);
        x += Width(text, FONT_EDGE_20);
    }
    EXPECT_FALSE(Drawn(u" / P224"));
    ExpectText(FindText(u"P60 40%"), nameEnd + 24, kY + 12, 0x6496C8, plat::kBlendAlpha, 100);

    // Bonuses at 140 percent, truncated; the first effect only below level 6.
    const uint32_t statColour = plat::GetColour((100 + 510) / 3, (150 + 510) / 3, (200 + 510) / 3);
    // The expected stat colour is one part passed colour to two parts white, for example (100 +
    // 510) / 3 = 203 for red.
    const auto mp = FindText(u"P11");
    EXPECT_EQ(mp.ints[1], kY + 54);
    EXPECT_EQ(static_cast<uint32_t>(mp.ints[2]), statColour);
    EXPECT_TRUE(Drawn(u"+9"));
    EXPECT_TRUE(Drawn(u"+14%"));
    const auto effect = FindText(u"Eff12 Lv5");
    EXPECT_EQ(effect.ints[1], kY + 81);
    EXPECT_EQ(effect.blendMode, plat::kBlendNone);
    EXPECT_FALSE(Drawn(u"Eff40 Lv10"));

    // The grey band behind the two lines.
    const auto left = Stretched(Image(IMG_GRADATION_LEFT));
    ASSERT_EQ(left.size(), 1u);
    ExpectStretched(left[0], 80, kY + 54, 240, kY + 110, plat::kBlendMul, 128, 255, 255, 255);
}

// Within a range, stats with equal bonuses share one number, and groups appear in the order of
// their first member. With 10, 5, 10 in stats 3 to 5, P13 and P15 come first with +10%, then P14
// with +5%. A range that is equal throughout may collapse to a single label such as P55, but MP
// and TP keep both names. Names are at stat + 10 up to stat 17 and at stat + 11 from stat 19.
TEST_F(InfoTest, StatLineGroupsEqualBonusesWithinEachRange) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> stats; // StatId, value
        int hpRegen, mpRegen, language;
        std::vector<std::u16string> texts;
    } cases[] = {
        {"five battle stats equal", {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}, 0, 0, 1, {u"P55 +5%"}},
        {"ATK and MAG share, DEF alone",
         {{3, 10}, {4, 5}, {5, 10}},
         0,
         0,
         1,
         {u"P13", u", P15", u"+10%", u"P14", u"+5%"}},
        {"the same without a space in Japanese",
         {{3, 10}, {4, 5}, {5, 10}},
         0,
         0,
         0,
         {u"P13", u",P15", u"+10%", u"P14", u"+5%"}},
        {"MP and TP", {{1, 20}, {2, 20}}, 0, 0, 1, {u"P11", u", P12", u"+20"}},
        {"MP alone", {{1, 20}}, 0, 0, 1, {u"P11", u"+20"}},
        {"max HP never joins MP and TP", {{0, 10}, {1, 10}, {2, 10}}, 0, 0, 1, {u"P10 +10%", u"P11", u", P12", u"+10"}},
        {"all elements",
         {{10, 7}, {11, 7}, {12, 7}, {13, 7}, {14, 7}, {15, 7}, {16, 7}, {17, 7}},
         0,
         0,
         1,
         {u"P56 +7"}},
        {"two elements", {{10, 3}, {17, 3}}, 0, 0, 1, {u"P20", u", P27", u"+3"}},
        {"all other resistances",
         {{19, 4}, {20, 4}, {21, 4}, {22, 4}, {23, 4}, {24, 4}, {25, 4}, {26, 4}},
         0,
         0,
         1,
         {u"P57 +4"}},
        {"resistance names skip line 29", {{19, 2}, {26, 1}}, 0, 0, 1, {u"P30", u"+2", u"P37", u"+1"}},
        {"stat 18 and negative bonuses are never shown", {{18, 9}, {3, -5}}, 0, 0, 1, {}},
        {"equal regeneration, English", {}, 3, 3, 1, {u"P10/P46 +3"}},
        {"equal regeneration, Japanese", {}, 3, 3, 0, {u"P10P46 +3"}},
        {"different regeneration", {}, 3, 2, 1, {u"P45 +3", u"P46 +2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share row 5, so every stat is cleared first. A leftover value would add
        // entries or change the grouping of the next case.
        for (int s = 0; s < 27; ++s)
            subEquipStats[5][s] = 0;
        for (const auto& [stat, value] : c.stats)
            subEquipStats[5][stat] = value;
        subEquipRegen[5][0] = c.hpRegen;
        subEquipRegen[5][1] = c.mpRegen;
        sys->language = c.language;
        plat::ClearDrawLog();
        items->DrawSubEquipStats(174, 880, 5, 255, 255, 255, 0, 255);
        EXPECT_EQ(TextStrings(FONT_EDGE_26), c.texts);
    }

    // Placement: after the title, each text right after the one before, 24 pixels between entries.
    const auto texts = [&] {
        for (int s = 0; s < 27; ++s)
            subEquipStats[5][s] = 0;
        subEquipStats[5][3] = subEquipStats[5][5] = 10;
        subEquipStats[5][4] = 5;
        subEquipRegen[5][0] = subEquipRegen[5][1] = 0;
        plat::ClearDrawLog();
        items->DrawSubEquipStats(174, 880, 5, 90, 90, 90, 0, 128);
        return Texts(FONT_EDGE_26);
    }();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_TRUE(Drawn(u"P65"));
    // The title is not among the FONT_EDGE_26 texts, yet its width in that font decides where the
    // first entry starts.
    int x = 174 + Width(u"P65", FONT_EDGE_26) + 24;
    // The five texts are name, name, value, name, value. Only a value ends an entry, so only the
    // third and fifth are followed by 24 pixels.
    const int gaps[5] = {0, 0, 24, 0, 24};
    for (int k = 0; k < 5; ++k) {
        ExpectText(texts[k], x, 880, 0x5A5A5A, plat::kBlendAlpha, 128);
        x += Width(texts[k].text, FONT_EDGE_26) + gaps[k];
    }
}

TEST_F(InfoTest, IdsWithoutASubEquipmentRowShowNoStaleBonuses) {
    subEquipStats[0][STAT_ATK] = 50; // left in the scratch row by another item
    items->DrawSubEquipStats(174, 880, 300, 255, 255, 255, 0, 255);
    EXPECT_TRUE(TextStrings(FONT_EDGE_26).empty());
    // Level 10 unlocks all three effects, so each slot still prints, but with effect 0: an empty
    // name and Lv0 rather than data from another item.
    items->DrawSubEquipEffects(174, 907, 300, 10, 255, 255, 255, 0, 255);
    EXPECT_EQ(TextStrings(FONT_EDGE_26), (std::vector<std::u16string>{u" Lv0", u" Lv0", u" Lv0"}));
}

// An effect is stored as number x 1000 + strength, so 12005 reads as effect 12 at 5 and 200999 as
// effect 200 at 999. The levels tried include both sides of the first and third unlocks, 2 and 3,
// then 9 and 10.
TEST_F(InfoTest, EffectLineShowsTheEffectsTheLevelUnlocked) {
    subEquipEffects[9][0] = 12005;
    subEquipEffects[9][1] = 40010;
    subEquipEffects[9][2] = 200999;
    const struct {
        int level;
        std::u16string title;
        std::vector<std::u16string> effects;
    } cases[] = {
        {2, u"P64", {}},
        {3, u"P62", {u"Eff12 Lv5"}},
        {9, u"P62", {u"Eff12 Lv5", u"Eff40 Lv10"}},
        {10, u"P62", {u"Eff12 Lv5", u"Eff40 Lv10", u"Eff200 Lv999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        plat::ClearDrawLog();
        items->DrawSubEquipEffects(174, 907, 9, c.level, 255, 255, 255, 0, 255);
        EXPECT_TRUE(Drawn(c.title));
        const auto texts = Texts(FONT_EDGE_26);
        ASSERT_EQ(texts.size(), c.effects.size());
        // The start is measured from P62 even for the P64 case, which is harmless because that
        // case has no effects and the loop never runs.
        int x = 174 + Width(u"P62", FONT_EDGE_26) + 24;
        for (size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].text, c.effects[k]);
            EXPECT_EQ(texts[k].ints[0], x);
            x += Width(c.effects[k], FONT_EDGE_26) + 24;
        }
    }
}

TEST_F(InfoTest, DescriptionLayoutFollowsLanguageCategoryAndLineCount) {
    // A line that fits the sub-equipment width but not the narrower width the other categories draw at.
    std::u16string between = u"ab";
    while (Width(between + u" ab ", FONT_AA_26) <= 1600)
        between += u" ab";
    // If a font change made the text too short, it would fit both widths and the case that depends
    // on the extra wrap would prove nothing.
    ASSERT_GT(Width(between, FONT_AA_26), 1540);
    // In the texts, @ breaks a line. English switches to the smaller font at five lines for
    // sub-equipment and at seven for the material, while Japanese sub-equipment keeps the larger
    // font even at six.
    const struct {
        const char* name;
        int id, language;
        std::u16string text;
        int x, y, fontSlot, pitch;
    } cases[] = {
        {"English sub-equipment, five lines", 6, 1, u"L1@L2@L3@L4@L5", 144, kY + 114, FONT_EDGE_20, 22},
        {"English sub-equipment, four lines", 6, 1, u"L1@L2@L3@L4", 144, kY + 118, FONT_EDGE_26, 30},
        {"Japanese sub-equipment", 6, 0, u"L1@L2@L3@L4@L5@L6", 144, kY + 118, FONT_EDGE_26, 29},
        {"English material, seven lines", 520, 1, u"L1@L2@L3@L4@L5@L6@L7", 175, kY + 64, FONT_EDGE_20, 22},
        {"English provision, six lines", 720, 1, u"L1@L2@L3@L4@L5@L6", 175, kY + 64, FONT_EDGE_26, 29},
        // Counted at the sub-equipment width: six lines, although the text then wraps to seven.
        {"English special item, counted at 1612", 860, 1, u"L1@L2@L3@L4@L5@" + between, 175, kY + 64, FONT_EDGE_26, 29},
        {"Japanese special item", 1000, 0, u"L1@L2", 144, kY + 64, FONT_EDGE_26, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys->language = c.language;
        items->text.Set(ITEM_TEXT_DESCRIPTION + c.id, c.text);
        plat::ClearDrawLog();
        items->DrawItemInfo(kY, c.id, 100, 150, 200, 0, 255);
        const auto first = FindText(u"L1");
        EXPECT_EQ(first.image, Font(c.fontSlot));
        ExpectText(first, c.x, c.y, 0xFFFFFF, plat::kBlendAlpha, 255);
        EXPECT_EQ(FindText(u"L2").ints[1], c.y + c.pitch);
    }
}

TEST_F(InfoTest, SpItemBlockShowsItsEffectAndTheSlotsItFits) {
    // Rows of the SP item tables start at id 1000, so item 1001 reads row 1.
    spItemEffect[1] = 12005;
    spItemSlots[1][0] = 1;
    spItemSlots[1][2] = 1;
    spItemSlots[1][7] = 1; // slots beyond the fifth are never shown
    items->DrawItemInfo(kY, 1001, 100, 150, 200, 0, 204);

    ExpectText(FindText(u"P150"), 174, kY + 64, 0xFFFFFF, plat::kBlendNone, 0);
    ExpectText(FindText(u"Eff12 P40 5"), 174, kY + 92, 0x6496C8, plat::kBlendNone, 0);
    ExpectText(FindText(u"P151"), 174, kY + 140, 0xFFFFFF, plat::kBlendNone, 0);

    // Allowed slots glow (label and number in the plain font); the others are grey and faint.
    int glowLabels = 0;
    std::vector<std::u16string> glowNumbers;
    for (const auto& e : Texts(FONT_AA_26)) {
        if (e.text == u"Row6") ++glowLabels;
        // An allowed slot draws its label and number as two separate texts, so a one-character
        // string here is a slot number. Indices 0 and 2 show as 1 and 3.
        if (e.text.size() == 1) glowNumbers.push_back(e.text);
    }
    EXPECT_EQ(glowLabels, 2);
    EXPECT_EQ(glowNumbers, (std::vector<std::u16string>{u"1", u"3"}));
    const int label = Width(u"Row6", FONT_EDGE_26);
    int x = 174 + Width(u"P151", FONT_EDGE_26) + 40;
    // Allowed slots are measured in FONT_EDGE_26 although they are drawn in FONT_AA_26. Each
    // advances by label, 5, number and 16, whereas a grey slot is one string followed by 16.
    x += label + 5 + Width(u"1", FONT_EDGE_26) + 16;
    ExpectText(FindText(u"Row6 2"), x, kY + 140, 0x555555, plat::kBlendAlpha, 80);
    x += Width(u"Row6 2", FONT_EDGE_26) + 16;
    x += label + 5 + Width(u"3", FONT_EDGE_26) + 16;
    ExpectText(FindText(u"Row6 4"), x, kY + 140, 0x555555, plat::kBlendAlpha, 80);
    EXPECT_TRUE(Drawn(u"Row6 5"));
    EXPECT_FALSE(Drawn(u"Row6 8"));
    EXPECT_EQ(Stretched(Image(IMG_GRADATION_LEFT)).size(), 2u);
}

} // namespace
