// Comparison panels of the preview copy: unchanged values draw exactly like the plain tables; a rise is cyan with
// an additive overlay and a rising arrow, a fall dark red with a falling arrow; labels follow the character.
#include "tests/party/StatPanelFixture.h"

namespace statpaneltest {
namespace {

using plat::kBlendAdd;
using plat::kBlendAlpha;

// Panel origin; x and y differ so that swapped coordinates can't pass.
constexpr int kX = 100, kY = 200;
constexpr int kId = 5;
// About a quarter turn in radians. The rising arrow uses it negated, the falling arrow as it is.
constexpr double kQuarter = 1.5707961;

class ComparePanelTest : public StatPanelTest {
protected:
    // Stat s gets the value 500 + s, so a drawn number tells which stat it belongs to: 505 is stat
    // 5. The copy comes after the values are set, which makes preview and character equal at the
    // start of a test, and the log is cleared last so that it holds the test's own draws.
    void SetUp() override {
        StatPanelTest::SetUp();
        CCharacter& own = Record(kId);
        for (int s = 0; s < CHARACTER_STAT_COUNT; ++s)
            own.stats[s] = 500 + s;
        party->CopyToPreview(0, kId);
        plat::ClearDrawLog();
    }
    // Record 0 is where CopyToPreview puts the copy; tests change this one and leave the
    // character's own record as the reference.
    CCharacter& Preview() { return Record(0); }

    // Value texts of the log in order: (text, colour).
    static std::vector<std::pair<std::u16string, int>> Values(int font) {
        // A DrawString entry keeps x, y and colour in ints[0] to ints[2]. Positions are left out
        // here, so two panels compare equal by text, colour and drawing order.
        std::vector<std::pair<std::u16string, int>> out;
        for (const auto& e : Draws("DrawString", font))
            out.emplace_back(e.text, e.ints[2]);
        return out;
    }
};

TEST_F(ComparePanelTest, AnUnchangedPreviewDrawsThePlainTablesAllWhite) {
    party->DrawStatTable(kX, kY, kId, kR, kG, kB, 0, 255);
    party->DrawResistances(kX, kY + 300, kId, kR, kG, kB, 255);
    // Taken before the log is cleared, as the reference for the comparison panels drawn next at
    // the same places.
    const auto plain = Values(Font(FONT_EDGE_26));
    const auto plainLabels = Values(Font(FONT_EDGE_20));
    plat::ClearDrawLog();

    party->DrawStatComparison(kX, kY, kId, kR, kG, kB, 0, 255);
    party->DrawResistanceComparison(kX, kY + 300, kId, kR, kG, kB, 255);
    EXPECT_EQ(Values(Font(FONT_EDGE_26)), plain);
    EXPECT_EQ(Values(Font(FONT_EDGE_20)), plainLabels);
    for (const auto& [text, colour] : Values(Font(FONT_EDGE_26)))
        EXPECT_EQ(colour, 0xFFFFFF) << Narrow(text);
    // The overlay, the arrows and the strip are the three marks of a changed value, so with equal
    // records none of them may appear.
    EXPECT_TRUE(Draws("DrawExtendGraph", Image(IMG_GRADATION_UP)).empty());
    EXPECT_TRUE(Draws("DrawModiGraph").empty());
    EXPECT_TRUE(Draws("DrawBox").empty());
    ExpectEndState();
}

TEST_F(ComparePanelTest, StatRiseAndFallAreMarkedWithOverlayStripValueColourAndBobbingArrows) {
    // ATK goes from 503 to 1503, and ACC below from 508 to 408. One wide and one narrow plate
    // cover both layouts in a single draw.
    Preview().stats[3] += 1000; // ATK: wide plate at (x + 12, y + 40)
    Preview().stats[8] -= 100;  // ACC: narrow plate at (x + 408, y + 120)
    sys->frameInSecond = 47;    // bob (47 mod 30) div 5 = 3
    // Top left corners of the two changed plates; the expected positions below are offsets from
    // them.
    const int riseX = kX + 12, riseY = kY + 40, fallX = kX + 408, fallY = kY + 120;
    // The bob is subtracted for the rise and added for the fall, so the arrows move up and down
    // respectively. Both glows are centred 8 pixels inside the overlay's right edge: 360 - 8 = 352
    // on the wide plate, 174 - 8 = 166 on the narrow one.
    const auto riseGauss = RotatedCorners(riseX + 352, riseY - 3 + 30, -kQuarter, Image(IMG_TRIANGLE_GAUSS));
    const auto riseBody = RotatedCorners(riseX + 352, riseY - 3 + 30, -kQuarter, Image(IMG_TRIANGLE));
    const auto fallGauss = RotatedCorners(fallX + 166, fallY + 3 + 24, kQuarter, Image(IMG_TRIANGLE_GAUSS));
    // The falling arrow's body sits 2 pixels right of its glow in the stat comparison.
    const auto fallBody = RotatedCorners(fallX + 168, fallY + 3 + 24, kQuarter, Image(IMG_TRIANGLE));

    party->DrawStatComparison(kX, kY, kId, kR, kG, kB, 0, 204); // a = 0.8

    // The log keeps drawing order and stat 3 is drawn before stat 8, so index 0 is the rise and
    // index 1 the fall, here and for the strips.
    const auto overlays = Draws("DrawExtendGraph", Image(IMG_GRADATION_UP));
    ASSERT_EQ(overlays.size(), 2u);
    ExpectRect(overlays[0], riseX, riseY, riseX + 360, riseY + 36);
    ExpectBlend(overlays[0], kBlendAdd, 204, 50, 255, 255);
    ExpectRect(overlays[1], fallX, fallY, fallX + 174, fallY + 36);
    // Additive blending can only brighten what lies below, so the dark red of a fall needs alpha
    // blending to show as dark.
    ExpectBlend(overlays[1], kBlendAlpha, 204, 180, 0, 0);

    const auto strips = Draws("DrawBox");
    ASSERT_EQ(strips.size(), 2u);
    // The strip covers the lowest 8 of the plate's 36 rows and is inset by 1 pixel on the left and
    // right.
    ExpectRect(strips[0], riseX + 1, riseY + 28, riseX + 359, riseY + 36);
    // ints[4] is the fill colour, after the four corner values. It is separate from the draw
    // brightness in the next check: here the fill has red 0 while the brightness has red 50.
    EXPECT_EQ(strips[0].ints[4], static_cast<int>(plat::GetColour(0, 255, 255)));
    ExpectBlend(strips[0], kBlendAlpha, 204, 50, 255, 255);
    ExpectRect(strips[1], fallX + 1, fallY + 28, fallX + 173, fallY + 36);
    EXPECT_EQ(strips[1].ints[4], static_cast<int>(plat::GetColour(180, 0, 0)));
    ExpectBlend(strips[1], kBlendAlpha, 204, 180, 0, 0);

    const std::u16string rise = u"1503", fall = u"408";
    // Values are right-aligned, so x is the right edge minus the text width. That edge lies 16
    // pixels inside the overlay on both plates: 360 - 344 and 174 - 158.
    ExpectText(FindText(rise), riseX + 344 - Width(rise, FONT_EDGE_26), riseY + 5, plat::GetColour(50, 255, 255),
               kBlendAlpha, 204);
    ExpectText(FindText(fall), fallX + 158 - Width(fall, FONT_EDGE_26), fallY + 5, plat::GetColour(180, 0, 0),
               kBlendAlpha, 204);
    EXPECT_EQ(FindText(u"505").ints[2], 0xFFFFFF); // DEF unchanged

    const auto gauss = Draws("DrawModiGraph", Image(IMG_TRIANGLE_GAUSS));
    const auto body = Draws("DrawModiGraph", Image(IMG_TRIANGLE));
    // The glow is drawn twice per arrow and the body once: glows 0 and 1 belong to the rise, 2 and
    // 3 to the fall.
    ASSERT_EQ(gauss.size(), 4u);
    ASSERT_EQ(body.size(), 2u);
    for (int k : {0, 1}) {
        EXPECT_EQ(gauss[k].ints, riseGauss);
        ExpectBlend(gauss[k], kBlendAdd, 204, 0, 255, 255);
        EXPECT_EQ(gauss[2 + k].ints, fallGauss);
        ExpectBlend(gauss[2 + k], kBlendAlpha, 204, 180, 0, 0);
    }
    EXPECT_EQ(body[0].ints, riseBody);
    ExpectBlend(body[0], kBlendAlpha, 176, 255, 255, 255);
    EXPECT_EQ(body[1].ints, fallBody);
    ExpectBlend(body[1], kBlendAlpha, 176, 255, 255, 255);
    ExpectEndState();
}

TEST_F(ComparePanelTest, AHigherResistanceIsStillARiseAndArrowsShareOneColumn) {
    // Stat 12 goes from 512 to 542. Stat 22 below drops by 1, the smallest fall there is, and must
    // be marked all the same.
    Preview().stats[12] += 30; // element k = 2 at (x + 12, y + 40)
    Preview().stats[22] -= 1;  // ailment k = 3 at (x + 376 + 192, y + 40)
    // Frame 0 gives a bob of 0, so the arrows are expected at their resting height.
    sys->frameInSecond = 0;
    const int riseX = kX + 12, riseY = kY + 40, fallX = kX + 376 + 192, fallY = kY + 40;
    // Both bodies use the offset 168 here, without the 2 pixels that separate glow and body of a
    // falling arrow in the stat comparison.
    const auto riseBody = RotatedCorners(riseX + 168, riseY + 30, -kQuarter, Image(IMG_TRIANGLE));
    const auto fallBody = RotatedCorners(fallX + 168, fallY + 24, kQuarter, Image(IMG_TRIANGLE));

    party->DrawResistanceComparison(kX, kY, kId, kR, kG, kB, 255);

    const auto overlays = Draws("DrawExtendGraph", Image(IMG_GRADATION_UP));
    ASSERT_EQ(overlays.size(), 2u);
    ExpectRect(overlays[0], riseX, riseY, riseX + 176, riseY + 36);
    ExpectBlend(overlays[0], kBlendAdd, 255, 50, 255, 255);
    ExpectBlend(overlays[1], kBlendAlpha, 255, 180, 0, 0);
    ExpectText(FindText(u"542"), riseX + 158 - Width(u"542", FONT_EDGE_26), riseY + 5, plat::GetColour(50, 255, 255),
               kBlendAlpha, 255);
    const auto body = Draws("DrawModiGraph", Image(IMG_TRIANGLE));
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].ints, riseBody);
    EXPECT_EQ(body[1].ints, fallBody);
    // The comparison fades its icons with the panel, unlike the plain table.
    const auto icon = Draws("DrawGraph", party->elemIcons[12]);
    ASSERT_EQ(icon.size(), 1u);
    ExpectBlend(icon[0], kBlendAlpha, 255, 255, 255, 255);
}

// A changed plate is drawn in layers: plate, overlay, strip, icon, label, value, then the arrow (its glow twice, then
// its body), before the next plate begins.
TEST_F(ComparePanelTest, AChangedPlateDrawsItsLayersInOrder) {
    struct Case {
        const char* what;
        int stat;
        int before; // plates drawn before the changed one
        int after;  // and after it
        int icon;
        int icons; // draws of the icon
        std::u16string label, value;
    };
    // The counts add up to the whole panel: 3 + 1 + 6 = 10 stat plates and 2 + 1 + 13 = 16
    // resistance plates. A stat number below 10 selects the stat comparison in the loop.
    const Case cases[] = {
        {"stat table", 3, 3, 6, party->elemIconsG[3], 2, u"P13", u"1503"},
        {"resistances", 12, 2, 13, party->elemIcons[12], 1, u"P22", u"1512"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copying again removes the rise left by the previous case, so one plate differs at a
        // time.
        party->CopyToPreview(0, kId);
        Preview().stats[c.stat] += 1000;
        plat::ClearDrawLog();
        if (c.stat < 10)
            party->DrawStatComparison(kX, kY, kId, kR, kG, kB, 0, 255);
        else
            party->DrawResistanceComparison(kX, kY, kId, kR, kG, kB, 255);
        // Turns the log into layer names. Icon, label and value are matched to the changed stat,
        // so an unchanged plate contributes just its "plate" and other draws are skipped.
        std::vector<std::string> got;
        for (const auto& e : plat::GetDrawLog()) {
            if (e.op == "DrawGraph" && e.image == Image(IMG_CHOICE_BASE1_1)) got.push_back("plate");
            if (e.op == "DrawExtendGraph" && e.image == Image(IMG_GRADATION_UP)) got.push_back("overlay");
            if (e.op == "DrawBox") got.push_back("strip");
            if (e.op == "DrawGraph" && e.image == c.icon) got.push_back("icon");
            if (e.op == "DrawString" && e.text == c.label) got.push_back("label");
            if (e.op == "DrawString" && e.text == c.value) got.push_back("value");
            if (e.op == "DrawModiGraph" && e.image == Image(IMG_TRIANGLE_GAUSS)) got.push_back("glow");
            if (e.op == "DrawModiGraph" && e.image == Image(IMG_TRIANGLE)) got.push_back("body");
        }
        // The plates before the changed one come first; the sequence for the changed plate and the
        // plates after it are appended below. Comparing whole lists also catches a missing or an
        // extra layer.
        std::vector<std::string> want(c.before, "plate");
        for (const char* layer : {"plate", "overlay", "strip"})
            want.push_back(layer);
        for (int i = 0; i < c.icons; ++i)
            want.push_back("icon");
        for (const char* layer : {"label", "value", "glow", "glow", "body"})
            want.push_back(layer);
        want.insert(want.end(), c.after, "plate");
        EXPECT_EQ(got, want);
    }
}

TEST_F(ComparePanelTest, LabelsFollowTheCharacterNotThePreview) {
    CCharacter& own = Record(kId);
    own.statItemUses[5] = 2;
    own.statItemUses[1] = 10;
    own.stats[1] = 100;
    party->CopyToPreview(0, kId);
    // Changed after the copy, so the two records disagree and the drawn label shows which one was
    // read: +2 is the character's, +7 the preview's.
    Preview().statItemUses[5] = 7;
    Preview().statItemUses[1] = 0;
    Preview().stats[1] = 50; // lower, but the crowded label still follows the character's 100
    plat::ClearDrawLog();

    party->DrawStatComparison(kX, kY, kId, kR, kG, kB, 0, 255);
    EXPECT_TRUE(Drawn(u"P15+2"));
    EXPECT_FALSE(Drawn(u"P15+7"));
    ExpectText(FindText(u"P11+10"), kX + 372 + 15, kY + 13, plat::GetColour(kR, kG, kB), kBlendAlpha, 255);
    // The value itself does come from the preview: 50 against the character's 100 is a fall, hence
    // dark red.
    EXPECT_EQ(FindText(u"50").ints[2], static_cast<int>(plat::GetColour(180, 0, 0)));
}

} // namespace
} // namespace statpaneltest
