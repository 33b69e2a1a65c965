// The main-weapon panel and its grade lines: the grade-0 form, the bonus line, unlocked, empty and locked SP slots
// in both layouts, and characters or grades outside the tables.
#include "tests/items/PanelFixture.h"

namespace {

using itemtest::ExpectStretched;
using itemtest::ExpectText;
using itemtest::ItemPanelTest;
using itemtest::U;

using WeaponTest = ItemPanelTest;

// For character 7 the weapon row is 7 * 10 + grade, so grade 3 gives 73 and grade 10 gives 80.
// Grade 0 uses Row10 instead, with the colour divided by three: 90, 120, 150 become 30, 40, 50.
TEST_F(WeaponTest, GradeLinesShowTheLabelAndTheNameOfTheCharactersRow) {
    const struct {
        const char* name;
        bool title;
        int grade;
        std::u16string label, weapon;
        uint32_t colour;
    } cases[] = {
        {"name line at grade 3", false, 3, u"Row93", u"Row73", 0x5A7896},
        {"title at grade 3", true, 3, u"Row93", u"Row73", 0x5A7896},
        {"grade 0: the common name at a third of the colour", false, 0, u"Row90", u"Row10", 0x1E2832},
        {"grade 10", true, 10, u"Row910", u"Row80", 0x5A7896},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ClearDrawLog();
        const int width = c.title ? items->DrawGradeTitle(300, 400, 7, c.grade, 90, 120, 150, 0, 255)
                                  : items->DrawGradeName(300, 400, 7, c.grade, 90, 120, 150, 0, 255);
        // The two forms differ in the name font, the gap, and how far the small label is lowered
        // beside the name.
        const int labelDy = c.title ? 15 : 7, gap = c.title ? 8 : 6;
        const int nameFont = c.title ? FONT_EDGE_36 : FONT_EDGE_26;
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        const int w1 = Width(c.label, FONT_EDGE_20);
        EXPECT_EQ(texts[0].text, c.label);
        ExpectText(texts[0], 300, 400 + labelDy, c.colour, plat::kBlendAlpha, 255);
        EXPECT_EQ(texts[1].text, c.weapon);
        EXPECT_EQ(texts[1].image, Font(nameFont));
        ExpectText(texts[1], 300 + w1 + gap, 400, c.colour, plat::kBlendAlpha, 255);
        EXPECT_EQ(width, w1 + gap + Width(c.weapon, nameFont));
    }
}

TEST_F(WeaponTest, OutsideTheTablesOnlyTheBandIsDrawn) {
    // The pairs step just outside the grade range and well outside the character range. The last
    // would overflow in a row calculation made before the range checks.
    const int cases[][2] = {{100, 1}, {-1, 1}, {7, 11}, {7, -1}, {INT32_MIN, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1]);
        plat::ClearDrawLog();
        EXPECT_EQ(items->DrawGradeName(0, 0, c[0], c[1], 255, 255, 255, 0, 255), 0);
        EXPECT_EQ(items->DrawGradeTitle(0, 0, c[0], c[1], 255, 255, 255, 0, 255), 0);
        EXPECT_TRUE(plat::GetDrawLog().empty());
        // The panel still draws its frame for a bad character or grade, but no text or slot.
        items->DrawMainWeaponPanel(kY, c[0], c[1], 255, 255, 255, 0, 255);
        EXPECT_EQ(plat::GetDrawLog().size(), 5u); // box, shadow, the mark's three draws
    }
}

TEST_F(WeaponTest, GradeZeroShowsTheFaintTitleAndTheNoGradeText) {
    items->DrawMainWeaponPanel(kY, 7, 0, 90, 120, 150, 0, 255);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The label is 15 below the title's top, so the title starts at kY + 16. It is faint in two
    // ways: a third of the colour and an alpha of 200.
    ExpectText(texts[0], 150, kY + 31, 0x1E2832, plat::kBlendAlpha, 200);
    EXPECT_EQ(texts[1].text, u"Row10");
    EXPECT_EQ(texts[1].blendParam, 200);
    EXPECT_EQ(texts[2].text, u"Row7");
    ExpectText(texts[2], 144, kY + 64, 0xFFFFFF, plat::kBlendAlpha, 128);
    // No right-hand gradation means that neither the bonus band nor a slot cell was drawn.
    EXPECT_TRUE(Stretched(Image(IMG_GRADATION_W_RIGHT)).empty());
}

TEST_F(WeaponTest, SlotsShowInstalledEffectsEmptySlotsAndLockedSlots) {
    CCharacter* record = party->Character(7);
    ASSERT_NE(record, nullptr);
    // An effect code is type * 1000 + value: 12005 is type 12 with value 5, drawn as Eff12 P40 5.
    record->spSlots[0] = 12005;
    record->spSlots[1] = 999;   // below 1000: empty
    record->spSlots[2] = 30001; // locked at grade 2: never shown

    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The panel reads the language when it draws, so the same panel object serves both passes.
        sys->language = language;
        plat::ClearDrawLog();
        items->DrawMainWeaponPanel(kY, 7, 2, 90, 120, 150, 0, 255);

        const auto wLeft = Stretched(Image(IMG_GRADATION_W_LEFT));
        ASSERT_EQ(wLeft.size(), 1u);
        ExpectStretched(wLeft[0], 80, kY + 58, 240, kY + 90, plat::kBlendMul, 128, 128, 128, 128);

        const int bonusX = 174 + Width(u"P65", FONT_AA_26) + 24;
        // The bonus is twice the grade: 4% here at grade 2, and 10% at grade 5 in the test below.
        ExpectText(FindText(u"Row8 4%"), bonusX, kY + 60, 0xFFFFFF, plat::kBlendNone, 0);

        const int cx = 174 + Width(u"P62", FONT_AA_26) + 24;
        const auto cells = Stretched(Image(IMG_GRADATION_W_RIGHT));
        ASSERT_EQ(cells.size(), 6u); // the grey band's right end, then the five cells
        // The slots run left to right in two columns 640 apart. With i / 2 as the row, slot 4
        // lands in the left column at kY + 102 + 70.
        const int cellX[5] = {cx, cx + 640, cx, cx + 640, cx};
        for (int i = 0; i < 5; ++i) {
            const int Y = kY + 102 + 35 * (i / 2);
            ExpectStretched(cells[i + 1], cellX[i] - 4, Y - 2, cellX[i] + 640, Y + 30, plat::kBlendMul, 180, 128, 128,
                            128);
        }

        ExpectText(FindText(u"Row61"), cx, kY + 109, 0x5A7896, plat::kBlendAlpha, 255);
        const int effectX = cx + Width(u"Row61", FONT_EDGE_20) + 8;
        // The effect text is halfway between the given colour and white: (90 + 255) / 2 = 172,
        // which is 0xAC.
        ExpectText(FindText(u"Eff12 P40 5"), effectX, kY + 102, 0xACBBCA, plat::kBlendAlpha, 255);
        ExpectText(FindText(u"Row62"), cx + 640, kY + 109, 0x5A7896, plat::kBlendAlpha, 255);
        const int emptyX = cx + 640 + Width(u"Row62", FONT_EDGE_20) + 8;
        // An open but empty slot keeps its label in full colour, while the placeholder has half
        // the colour and a third of the alpha, 255 / 3 = 85.
        ExpectText(FindText(u"P64"), emptyX, kY + 102, 0x2D3C4B, plat::kBlendAlpha, 85);

        // Language 1 has one complete row per locked slot. The other layout joins two rows, so the
        // expected string is a concatenation.
        const std::u16string locked[3] = {language == 1 ? u"Row53" : u"Row43Row5",
                                          language == 1 ? u"Row54" : u"Row44Row5",
                                          language == 1 ? u"Row55" : u"Row45Row5"};
        // A locked slot has no label, so its text starts at the cell's own x.
        ExpectText(FindText(locked[0]), cx, kY + 137, 0x2D3C4B, plat::kBlendAlpha, 85);
        ExpectText(FindText(locked[1]), cx + 640, kY + 137, 0x2D3C4B, plat::kBlendAlpha, 85);
        ExpectText(FindText(locked[2]), cx, kY + 172, 0x2D3C4B, plat::kBlendAlpha, 85);
        // The stored code of a locked slot must not show through.
        EXPECT_FALSE(Drawn(u"Eff30 P40 1"));
    }
}

TEST_F(WeaponTest, EveryGradeUpToTheLastOpensItsSlots) {
    CCharacter* record = party->Character(3);
    ASSERT_NE(record, nullptr);
    // 1000 is the lowest code that counts as installed and 200999 has the highest type accepted. 0
    // and -7 are below 1000 and count as empty, which gives the two placeholders expected below.
    const int codes[5] = {1000, 12005, 200999, 0, -7};
    for (int i = 0; i < 5; ++i)
        record->spSlots[i] = codes[i];
    items->DrawMainWeaponPanel(kY, 3, 5, 255, 255, 255, 0, 255);
    EXPECT_TRUE(Drawn(u"Row8 10%"));
    for (const std::u16string text : {u"Eff1 P40 0", u"Eff12 P40 5", u"Eff200 P40 999"})
        EXPECT_TRUE(Drawn(text));
    int empty = 0;
    for (const auto& t : TextStrings())
        empty += t == u"P64";
    EXPECT_EQ(empty, 2);
    // The lock texts of both languages are checked, so the result does not depend on the language
    // in force.
    for (const std::u16string text : {u"Row43Row5", u"Row53"})
        EXPECT_FALSE(Drawn(text));
}

} // namespace
