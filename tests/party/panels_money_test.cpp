// The money line and band, the average level and the reward queue.
#include "tests/party/PartyPanelFixture.h"

namespace partypanel {
namespace {

// Tests for the panels that show money, the average level and rewards. Colour turns the packed
// colour into an int, so that it can be compared in one vector with logged coordinates.
class MoneyPanelTest : public PartyPanelTest {
protected:
    static int Colour(int r, int g, int b) { return static_cast<int>(plat::GetColour(r, g, b)); }
};

// The line is anchored on the right. The label ends at x = 400 and the amount ends 6 pixels before
// the label, so a longer amount grows to the left. With a label 30 wide, the label starts at 370
// and the digits end at 364.
TEST_F(MoneyPanelTest, MoneyLineEndsBesideItsLabelAtAnyAmount) {
    // Zero and the cap give the shortest and the longest amount, one digit and seventeen.
    for (int64_t money : {int64_t{0}, MAX_PARTY_TOTAL}) {
        SCOPED_TRACE(money);
        plat::ClearDrawLog();
        party->money = money;
        party->DrawMoney(400, 670, 100);
        const int w44 = Width(u"P44", FONT_AA_20);
        const auto label = FindText(u"P44");
        EXPECT_EQ(Head(label, 2), (std::vector<int>{400 - w44, 698}));
        EXPECT_EQ(label.image, Font(FONT_AA_20));
        ExpectBlend(label, plat::kBlendAlpha, 100, 255, 255, 255);
        const std::u16string digits = U(std::to_string(money));
        const auto amount = FindText(digits);
        EXPECT_EQ(Head(amount, 2), (std::vector<int>{400 - w44 - 6 - Width(digits, FONT_AA_54), 670}));
        EXPECT_EQ(amount.image, Font(FONT_AA_54));
    }
    // Pins the length of the longest amount, so a changed cap shows up here and the spacing for it
    // gets looked at again.
    EXPECT_EQ(std::to_string(MAX_PARTY_TOTAL).size(), 17u);
}

// Everything left of the label is placed from amountLeft: the arrow 30 pixels before it, and P43
// ending 8 pixels before the arrow. An error in the measured digits therefore moves all three
// together.
TEST_F(MoneyPanelTest, MoneyBandMovesTheArrowLeftWithALongerAmount) {
    int arrowX[2] = {};
    int k = 0;
    // The short amount has to come first, because the last check reads arrowX[0] as the short case
    // and arrowX[1] as the long one.
    for (int64_t money : {int64_t{5}, MAX_PARTY_TOTAL}) {
        SCOPED_TRACE(money);
        plat::ClearDrawLog();
        party->money = money;
        party->DrawMoneyBand(1860, 740, kR, kG, kB, 255);

        const auto glow = Ops("DrawExtendGraph", Image(IMG_GRADATION_LEFT));
        ASSERT_EQ(glow.size(), 3u);
        EXPECT_EQ(Head(glow[0], 4), (std::vector<int>{0, 740, 1920, 812}));
        ExpectBlend(glow[0], plat::kBlendAdd, 200, kR, kG, kB);
        // The 2-pixel line along the band's lower edge starts a quarter of the way across the
        // screen. It is drawn twice, first with alpha and then additively.
        EXPECT_EQ(Head(glow[1], 4), (std::vector<int>{480, 810, 1920, 812}));
        ExpectBlend(glow[1], plat::kBlendAlpha, 255, 255, 255, 255);
        ExpectBlend(glow[2], plat::kBlendAdd, 255, 255, 255, 255);

        const int w44 = Width(u"P44", FONT_EDGE_20);
        EXPECT_EQ(Head(FindText(u"P44"), 2), (std::vector<int>{1860 - w44, 786}));
        const std::u16string digits = U(std::to_string(money));
        const int amountLeft = 1860 - w44 - 6 - Width(digits, FONT_EDGE_54);
        const auto amount = FindText(digits);
        EXPECT_EQ(Head(amount, 2), (std::vector<int>{amountLeft, 754}));
        ExpectBlend(amount, plat::kBlendAlpha, 255, kR, kG, kB);

        const auto gauss = Ops("DrawGraph", Image(IMG_TRIANGLE_GAUSS));
        ASSERT_EQ(gauss.size(), 2u);
        EXPECT_EQ(Head(gauss[0], 2), (std::vector<int>{amountLeft - 30, 779}));
        ExpectBlend(gauss[1], plat::kBlendAdd, 170, kR, kG, kB);
        const auto arrow = At(Ops("DrawGraph", Image(IMG_TRIANGLE)), 0);
        EXPECT_EQ(Head(arrow, 2), (std::vector<int>{amountLeft - 30, 779}));
        ExpectBlend(arrow, plat::kBlendAlpha, 255, 255, 255, 255);
        EXPECT_EQ(Head(FindText(u"P43"), 2), (std::vector<int>{amountLeft - 38 - Width(u"P43", FONT_EDGE_26), 780}));
        arrowX[k++] = arrow.ints[0];
    }
    EXPECT_LT(arrowX[1], arrowX[0]);
}

// Levels 10, 20 and 31 add up to 61, and a third of that, 20.33, is shown as 20. The uneven sum
// makes sure the fraction is dropped from the text.
TEST_F(MoneyPanelTest, AverageLevelFollowsItsLabelInTheThemeColour) {
    int slot = 0;
    for (int level : {10, 20, 31}) {
        Member(slot + 1, level);
        party->formation[slot] = slot + 1;
        ++slot;
    }
    party->DrawAverageLevel(12, 721, 255, 255, 255, 51);
    const auto label = FindText(u"M20");
    EXPECT_EQ(Head(label, 2), (std::vector<int>{12, 721}));
    ExpectBlend(label, plat::kBlendAlpha, 51, 255, 255, 255);
    const auto level = FindText(u"20");
    EXPECT_EQ(Head(level, 2), (std::vector<int>{12 + Width(u"M20", FONT_AA_26) + 8, 721}));
    EXPECT_EQ(level.image, Font(FONT_AA_26));

    plat::ClearDrawLog();
    // The first call was white at alpha 51; this one changes both, to show that the number takes
    // the caller's colour and alpha.
    party->DrawAverageLevel(12, 721, kR, kG, kB, 255);
    ExpectBlend(FindText(u"20"), plat::kBlendAlpha, 255, kR, kG, kB);
}

// A queue entry packs its content into one number. 805 x 100 + 3 means three of item 805, and
// 100000000 + 500 means 500 money. Index 2 stays empty here, so the list must stop after two rows.
TEST_F(MoneyPanelTest, RewardRowsShowItemsWithCountsAndMoneyUpToTheFirstEmptyEntry) {
    const int kItem = 805;
    party->rewardQueue[0] = kItem * 100 + 3;
    party->rewardQueue[1] = 100000000 + 500;
    party->rewardQueue[3] = 7 * 100 + 1; // after the empty entry: never shown
    party->openingChestKeys = 4;
    party->DrawRewardQueue(0, 130, -1, 0, kR, kG, kB, 255);

    // Backing for two rows; it does not fade with the panel.
    const auto backing = Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT));
    ASSERT_EQ(backing.size(), 4u);
    // The height is 36 per row plus 45: 130 + 2 x 36 + 45 = 247. The shadow then takes the 10
    // pixels below.
    EXPECT_EQ(Head(backing[0], 4), (std::vector<int>{0, 130, 960, 247}));
    ExpectBlend(backing[0], plat::kBlendAlpha, 100, kR, kG, kB);
    ExpectBlend(backing[1], plat::kBlendMul, 255, kR, kG, kB);
    const auto shadows = Ops("DrawExtendGraph", Image(IMG_BAND_SHADOW_GRADATION));
    ASSERT_EQ(shadows.size(), 3u);
    EXPECT_EQ(Head(shadows[0], 4), (std::vector<int>{0, 247, 960, 257}));
    ExpectBlend(shadows[0], plat::kBlendAlpha, 200, 255, 255, 255);
    EXPECT_EQ(Head(FindText(u"T285"), 2), (std::vector<int>{40, 140}));

    const auto plates = Ops("DrawGraph", Image(IMG_CHOICE_BASE1_1));
    ASSERT_EQ(plates.size(), 2u);
    // Row i starts at 130 + 30 + 36 x i, so the second plate is at 196, and its text sits 4 pixels
    // lower at 200.
    EXPECT_EQ(Head(plates[1], 2), (std::vector<int>{40, 196}));
    // Kept as a copy, because its x can be checked only after the log has been cleared and the
    // width of the catalog line is known.
    const auto count = FindText(u"\u00d73");
    EXPECT_EQ(Head(FindText(u"500 P44"), 2), (std::vector<int>{48, 200}));
    // A count of one could only come from the entry behind the gap, so its absence shows that the
    // list ended at the gap.
    EXPECT_FALSE(Drawn(u"\u00d71"));

    // The footer: a band under the last row, the key label and the key count in the theme colour.
    EXPECT_EQ(Head(backing[2], 4), (std::vector<int>{0, 256, 960, 316}));
    EXPECT_EQ(Head(shadows[1], 4), (std::vector<int>{0, 316, 960, 326}));
    EXPECT_EQ(Head(FindText(u"T287"), 2), (std::vector<int>{48, 274}));
    const auto keys = FindText(u"4");
    // The third logged integer of a text is its colour. The footer is placed from the last row at
    // 196, so the key count is at 259.
    EXPECT_EQ(Head(keys, 3), (std::vector<int>{64 + Width(u"T287", FONT_EDGE_36), 196 + 63, Colour(kR, kG, kB)}));
    EXPECT_EQ(keys.image, Font(FONT_EDGE_54));
    EXPECT_TRUE(Ops("DrawBox").empty());

    // The count follows the catalog line, whatever its width.
    plat::ClearDrawLog();
    // Draws the same item line by itself at the first row's text position, 130 + 30 + 4 = 164, and
    // takes the width it returns.
    const int w = items->DrawCatalogLine(48, 164, kItem, kR, kG, kB, kR, kG, kB, 255, 0);
    EXPECT_GT(w, 0);
    EXPECT_EQ(Head(count, 2), (std::vector<int>{48 + w, 164}));
}

TEST_F(MoneyPanelTest, NineteenEntriesMakeNineteenRowsAndTheCursorNarrowsOntoItsRow) {
    // Amounts run from 10 to 190, so each row has its own text and the last row can be found by
    // its amount.
    for (int i = 0; i < 19; ++i)
        party->rewardQueue[i] = 100000000 + 10 * (i + 1);
    party->DrawRewardQueue(0, 130, 18, 0, kR, kG, kB, 255);
    EXPECT_EQ(Ops("DrawGraph", Image(IMG_CHOICE_BASE1_1)).size(), 19u);
    EXPECT_EQ(Head(At(Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT)), 0), 4),
              (std::vector<int>{0, 130, 960, 130 + 36 * 19 + 45}));
    EXPECT_EQ(Head(FindText(u"190 P44"), 2), (std::vector<int>{48, 130 + 30 + 36 * 18 + 4}));
    // At its first frame the cursor box spans far beyond the row.
    const int cy = 130 + 30 + 36 * 18;
    auto box = At(Ops("DrawBox"), 0);
    // The settled box reaches from 36 to 776. At frame 0 it goes 732 pixels further on both sides,
    // from -696 to 1508, while its height is already final.
    EXPECT_EQ(Head(box, 4), (std::vector<int>{40 - 736, cy - 4, 40 + 1468, cy + 40}));

    // Frames 8 and 30 must give the same box, so the narrowing is over by frame 8. Cursor -1 and
    // cursor 19, one past the last row, draw no box.
    const struct {
        int cursor, frame;
        bool drawn;
    } cases[] = {{1, 8, true}, {1, 30, true}, {-1, 8, false}, {19, 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        plat::ClearDrawLog();
        party->DrawRewardQueue(0, 130, c.cursor, c.frame, kR, kG, kB, 128);
        const auto boxes = Ops("DrawBox");
        ASSERT_EQ(boxes.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        EXPECT_EQ(Head(boxes[0], 5), (std::vector<int>{36, 192, 776, 236, Colour(kR, kG, kB)}));
        EXPECT_EQ(boxes[0].blendMode, plat::kBlendAdd);
        // The box uses half the panel's alpha: 128 gives 64.
        EXPECT_EQ(boxes[0].blendParam, 64);
    }
}

} // namespace
} // namespace partypanel
