// Popup texts: adding into the first free entry with random offsets, the slide/drift/slide-out phases and the glow.
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::LoggedOps;

// Tests popup texts by filling the table, drawing frames and comparing the logged string and glow
// calls. A popup is live while its timer is nonzero: adding sets it to 1, a draw raises it by one,
// and the draw made at 99 frees the entry. Some tests add entries through the system, while the
// phase and font tests write an entry directly so that its timer and position are known exactly.
// Fonts are plain handles, and the size used for centring comes from the system font slot that
// holds the handle.
class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys = testsupport::MakeGameSystem();
        // Two handles let the font tests compare one held in a slot with a nominal size against
        // one held in a slot without.
        listed = plat::CreateFont(u"Noto Sans CJK JP", 26, 7, plat::kFontTypeAa, 0);
        other = plat::CreateFont(u"Noto Sans CJK JP", 30, 7, plat::kFontTypeAa, 0);
        ASSERT_GT(listed, 0);
        ASSERT_GT(other, 0);
        sys->fonts[FONT_AA_26] = listed;
        sys->fonts[FONT_AA_100] = other; // a system font, but not one with a nominal size
        sys->versatileImages[0] = plat::MakeScreen(64, 64, true);
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::DeleteFont(listed);
        plat::DeleteFont(other);
        plat::DeleteImage(sys->versatileImages[0]);
    }

    // One live popup set up directly, without random offsets.
    void Place(int index, int timer, int x, int y, int font, std::u16string_view text) {
        // The text must leave room for the terminator: copy neither checks the array size nor
        // writes a zero, which is added afterwards.
        PopupText& p = sys->popupTexts[index];
        p.timer = timer;
        p.x = x;
        p.y = y;
        p.font = font;
        p.red = 200;
        p.green = 100;
        p.blue = 50;
        text.copy(p.text, text.size());
        p.text[text.size()] = 0;
    }
    int LiveCount() const {
        int n = 0;
        for (const PopupText& p : sys->popupTexts)
            n += p.timer != 0;
        return n;
    }

    std::unique_ptr<CGameSystem> sys;
    int listed = 0, other = 0;
};

TEST_F(PopupsTest, AddDrawsOffsetsInOrderAndCopiesText) {
    plat::SeedRand(11);
    int expected[2][2];
    for (auto& e : expected) {
        // Named variables fix the order of the four draws; inside one expression the compiler
        // could choose it. Bounds are inclusive, so x moves by -80 to +160 and y by -50 to +100.
        const int r1 = plat::Rand(80), r2 = plat::Rand(160), r3 = plat::Rand(50), r4 = plat::Rand(100);
        e[0] = 500 - r1 + r2;
        e[1] = 300 - r3 + r4;
    }
    plat::SeedRand(11);
    sys->AddPopupText(500, 300, listed, 1, 2, 3, u"%d damage", 1234);
    sys->AddPopupText(500, 300, listed, 4, 5, 6, u"%s", u"100%d"); // a text argument is never a format

    const PopupText* p = sys->popupTexts;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p[i].timer, 1);
        EXPECT_EQ(p[i].x, expected[i][0]) << i;
        EXPECT_EQ(p[i].y, expected[i][1]) << i;
        EXPECT_EQ(p[i].font, listed);
    }
    EXPECT_EQ((std::vector<int>{p[1].red, p[1].green, p[1].blue}), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(std::u16string(p[0].text), u"1234 damage");
    EXPECT_EQ(std::u16string(p[1].text), u"100%d");

    // Drawn in index order, the later-added popup over the earlier.
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    sys->DrawPopupTexts();
    const auto texts = LoggedOps("DrawString");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"1234 damage");
    EXPECT_EQ(texts[1].text, u"100%d");
}

TEST_F(PopupsTest, LongTextIsCutTo1023Characters) {
    const std::u16string longText(3000, u'x');
    sys->AddPopupTextPlain(0, 0, listed, 255, 255, 255, longText);
    EXPECT_EQ(std::u16string(sys->popupTexts[0].text), longText.substr(0, 1023));

    // The cut never keeps the first half of a surrogate pair; a zero inside the text ends it.
    std::u16string pair(1022, u'y');
    // The pair takes units 1023 and 1024 of the string, so a plain cut at 1023 would split it; the
    // expected text stops at 1022.
    pair += u"\U0001F600z";
    sys->AddPopupTextPlain(0, 0, listed, 255, 255, 255, pair);
    EXPECT_EQ(std::u16string(sys->popupTexts[1].text), pair.substr(0, 1022));
    // The length is given because a view built from the literal alone would end at the embedded
    // zero.
    sys->AddPopupTextPlain(0, 0, listed, 255, 255, 255, std::u16string_view(u"ab\0cd", 5));
    EXPECT_EQ(std::u16string(sys->popupTexts[2].text), u"ab");
}

TEST_F(PopupsTest, FullTableDropsAdditionsUntilAnEntryFrees) {
    sys->AddPopupTextPlain(10, 10, listed, 255, 255, 255, u"first");
    // 98 frames later the first popup is still shown; it frees after its 99th draw.
    for (int frame = 0; frame < 98; ++frame)
        sys->DrawPopupTexts();
    EXPECT_EQ(sys->popupTexts[0].timer, 99);
    // Fills entries 1 to 99 while entry 0 is on its last frame, so that one more draw frees
    // exactly one place.
    for (int i = 1; i < CGameSystem::POPUP_TEXT_COUNT; ++i)
        sys->AddPopupTextPlain(10, 10, listed, 255, 255, 255, u"filler");
    ASSERT_EQ(LiveCount(), 100);

    plat::SeedRand(3);
    sys->AddPopupTextPlain(10, 10, listed, 255, 255, 255, u"dropped");
    EXPECT_EQ(LiveCount(), 100);
    for (const PopupText& p : sys->popupTexts)
        EXPECT_NE(std::u16string(p.text), u"dropped");
    const int next = plat::Rand(1000000);
    plat::SeedRand(3);
    EXPECT_EQ(plat::Rand(1000000), next) << "a dropped popup draws no random numbers";

    sys->DrawPopupTexts();
    EXPECT_EQ(sys->popupTexts[0].timer, 0);
    EXPECT_EQ(sys->popupTexts[1].timer, 2);
    sys->AddPopupTextPlain(10, 10, listed, 255, 255, 255, u"reuse");
    EXPECT_EQ(std::u16string(sys->popupTexts[0].text), u"reuse");
}

// t is the timer at the draw, dx the shift from the centred x, and the two parameters are the
// expected blend strengths.
struct PhaseCase {
    int t, dx, textParam, glowParam;
};

class PopupPhaseTest : public PopupsTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PopupPhaseTest, PlacesTextAndGlowByPhase) {
    const PhaseCase& c = GetParam();
    sys->shakeX = 9; // popups are never shaken
    sys->shakeY = 9;
    Place(0, c.t, 800, 400, listed, u"Gain 25");
    const int w = plat::GetStringWidth(u"Gain 25", listed);
    ASSERT_GT(w, 0);
    plat::SetDrawBright(10, 10, 10);

    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    sys->DrawPopupTexts();
    const auto texts = LoggedOps("DrawString");
    const auto glows = LoggedOps("DrawExtendGraph");
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(glows.size(), 1u);

    // With size 26 the text top is 400 - 13 = 387, and the glow box runs from 387 - 20 = 367 to
    // 387 + 26 + 20 = 433.
    const int X = 800 - w / 2 + c.dx, Y = 400 - 26 / 2;
    EXPECT_EQ(texts[0].ints, (std::vector<int>{X, Y, static_cast<int>(plat::GetColour(200, 100, 50)), 0}));
    EXPECT_EQ(texts[0].image, listed);
    EXPECT_EQ(texts[0].blendMode, plat::kBlendAlpha);
    EXPECT_EQ(texts[0].blendParam, c.textParam);

    EXPECT_EQ(glows[0].image, sys->versatileImages[0]);
    EXPECT_EQ(glows[0].ints, (std::vector<int>{X - 32, Y - 20, X + w + 32, Y + 26 + 20, 1}));
    EXPECT_EQ(glows[0].blendMode, plat::kBlendAdd);
    EXPECT_EQ(glows[0].blendParam, c.glowParam);
    EXPECT_EQ((std::vector<int>{glows[0].r, glows[0].g, glows[0].b}), (std::vector<int>{200, 100, 50}));

    int mode = -1, param = -1, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ((std::vector<int>{mode, param, r, g, b}), (std::vector<int>{0, 255, 255, 255, 255}));
    EXPECT_EQ(sys->popupTexts[0].timer, c.t == 99 ? 0 : c.t + 1);
}

// Blend parameters as the platform clamps them to 0..255.
const PhaseCase kPhases[] = {
    {1, -569, 12, 8},  {21, -26, 252, 168}, {22, -26, 255, 176}, {24, -26, 255, 192}, {25, -25, 255, 200},
    {50, 0, 255, 200}, {74, 24, 255, 200},  {75, 25, 255, 200},  {76, 25, 245, 192},  {99, 568, 15, 8},
};
// Fading in adds 12 per tick to the text and 8 to the glow: at 21 the text is at 252, and at 22
// its 264 is cut to 255. From 25 to 75 the glow holds 200 and dx is t - 50. After that the text
// loses 10 and the glow 8 per tick, so 99 gives 255 - 240 = 15 and 200 - 192 = 8.
INSTANTIATE_TEST_SUITE_P(Phases, PopupPhaseTest, ::testing::ValuesIn(kPhases),
                         [](const auto& info) { return "t" + std::to_string(info.param.t); });

TEST_F(PopupsTest, EachListedFontCentresByItsNominalSize) {
    const struct {
        int slot, size;
    } cases[] = {{FONT_AA_14, 14},   {FONT_AA_20, 20},   {FONT_AA_26, 26},   {FONT_AA_36, 36},
                 {FONT_AA_54, 54},   {FONT_AA_88, 88},   {FONT_EDGE_14, 14}, {FONT_EDGE_20, 20},
                 {FONT_EDGE_26, 26}, {FONT_EDGE_36, 36}, {FONT_EDGE_54, 54}, {FONT_EDGE_88, 88}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // SetUp put the same handle in this slot; left there, the size lookup could match 26
        // instead of the slot under test. It is cleared before kept is read, so the FONT_AA_26
        // case puts back 0.
        sys->fonts[FONT_AA_26] = 0;
        const int kept = sys->fonts[c.slot];
        sys->fonts[c.slot] = listed;
        Place(0, 50, 700, 300, listed, u"Heal");
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        sys->DrawPopupTexts();
        const auto texts = LoggedOps("DrawString");
        const auto glows = LoggedOps("DrawExtendGraph");
        ASSERT_EQ(texts.size(), 1u);
        ASSERT_EQ(glows.size(), 1u);
        EXPECT_EQ(texts[0].ints[1], 300 - c.size / 2);
        // For size 14 the text top is 293 and the glow bottom 293 + 14 + 20 = 327, although the
        // font itself was created at 26.
        EXPECT_EQ(glows[0].ints[3], 300 - c.size / 2 + c.size + 20);
        sys->fonts[c.slot] = kept;
    }
}

TEST_F(PopupsTest, FontWithoutNominalSizeCentresNothingVertically) {
    Place(0, 50, 700, 300, other, u"Notice");
    const int w = plat::GetStringWidth(u"Notice", other);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    sys->DrawPopupTexts();
    const auto texts = LoggedOps("DrawString");
    const auto glows = LoggedOps("DrawExtendGraph");
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(texts[0].ints[1], 300);
    // The size counts as 0, so the text starts at y itself and the glow height is just its
    // margins, 300 - 20 to 300 + 20.
    EXPECT_EQ(glows[0].ints, (std::vector<int>{700 - w / 2 - 32, 280, 700 - w / 2 + w + 32, 320, 1}));
}

} // namespace
