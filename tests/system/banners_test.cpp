// Banners and captions through the draw log: the banner's growing band, darkening, turning rings and text lines
// under alpha; the caption bands sliding out to either side with their line heights, shade and result width.
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Degrees to radians, cut to eight decimals: -90 degrees give -1.5707961, which Real() prints as
// -1.570796, the same text as with the exact factor.
constexpr double kDegree = 0.01745329;

class Banners : public testsupport::GameSystemTest {
protected:
    void SetUp() override {
        GameSystemTest::SetUp();
        const std::pair<int, const char*> images[] = {{IMG_RECT_ORNAMENT1, "orn1"},
                                                      {IMG_RECT_ORNAMENT2, "orn2"},
                                                      {IMG_ALERT1, "alert1"},
                                                      {IMG_ALERT2, "alert2"},
                                                      {IMG_GRADATION_DOWN, "gradDown"}};
        for (const auto& [slot, name] : images) {
            sys_->systemImages[slot] = MakeImage();
            names_[sys_->systemImages[slot]] = name;
        }
        const std::pair<int, int> fonts[] = {{FONT_EDGE_26, 26}, {FONT_AA_26, 26}, {FONT_AA_36, 36},
                                             {FONT_AA_54, 54},   {FONT_AA_88, 88}, {FONT_AA_144, 144}};
        for (const auto& [slot, size] : fonts) {
            sys_->fonts[slot] = MakeFont(size, slot == FONT_EDGE_26 ? plat::kFontTypeAaEdge : plat::kFontTypeAa,
                                         slot == FONT_EDGE_26 ? 2 : 0);
            // Named after the slot, not the size: FONT_EDGE_26 and FONT_AA_26 are both made with
            // size 26 and must read differently in the log. Text() builds the same name.
            fontNames_[sys_->fonts[slot]] = "font" + std::to_string(slot);
        }
        sys_->shakeX = 3; // nothing here shakes
        sys_->shakeY = -2;
        plat::SetDrawBlendMode(plat::kBlendMul, 7); // state left by a caller
        plat::SetDrawBright(255, 255, 255);
        plat::ClearDrawLog();
    }

    // One line per call on the back screen: what, where, how blended and tinted.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& e : plat::GetDrawLog()) {
            if (e.target != plat::kBackScreen) continue;
            std::ostringstream s;
            s << e.op;
            if (e.op == "DrawString") {
                s << " '";
                for (char16_t c : e.text)
                    s << static_cast<char>(c < 128 ? c : '?');
                // For DrawString the image field carries the font handle, hence the other map. A
                // handle that SetUp did not register prints as a question mark, which matches no
                // expected name.
                auto it = fontNames_.find(e.image);
                s << "' " << (it == fontNames_.end() ? "?" : it->second);
            } else if (e.image) {
                auto it = names_.find(e.image);
                s << " " << (it == names_.end() ? "?" : it->second);
            }
            for (int v : e.ints)
                s << " " << v;
            for (double v : e.reals)
                s << " " << Real(v);
            s << " | " << e.blendMode << "/" << e.blendParam << " | " << e.r << "," << e.g << "," << e.b;
            out.push_back(s.str());
        }
        return out;
    }
    // Six decimals absorb rounding noise in angles and zoom factors. A value such as -0.0000001
    // would print as -0.000000 and miss an expected 0.0, so the sign is dropped there.
    static std::string Real(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6f", v);
        return std::string(buf) == "-0.000000" ? "0.000000" : buf;
    }
    static std::string Call(const std::string& what, std::initializer_list<int> ints,
                            std::initializer_list<double> reals, int mode, int param, int r = 255, int g = 255,
                            int b = 255) {
        std::ostringstream s;
        s << what;
        for (int v : ints)
            s << " " << v;
        for (double v : reals)
            s << " " << Real(v);
        s << " | " << mode << "/" << param << " | " << r << "," << g << "," << b;
        return s.str();
    }
    std::string Text(const std::string& text, int fontSlot, int x, int y, int mode, int param) const {
        return Call("DrawString '" + text + "' font" + std::to_string(fontSlot), {x, y, 0xFFFFFF, 0}, {}, mode, param);
    }
    static void ExpectEndState() {
        int m = -1, p = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&m, &p);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ((std::vector<int>{m, p, r, g, b}), (std::vector<int>{0, 0, 255, 255, 255}));
    }
    // The log of a call made here, to be embedded in the expectation of a widget that makes the same call.
    template <typename F> std::vector<std::string> Capture(F&& draw) {
        // Draws for real and wipes the log, so a test must capture before it draws the widget it
        // checks. Blend and multiplier go back to what SetUp left, whatever the draw changed.
        plat::ClearDrawLog();
        draw();
        std::vector<std::string> out = Calls();
        plat::ClearDrawLog();
        plat::SetDrawBlendMode(plat::kBlendMul, 7);
        plat::SetDrawBright(255, 255, 255);
        return out;
    }
    int Width(std::u16string_view text, int fontSlot) const {
        return plat::GetStringWidth(text, sys_->fonts[fontSlot]);
    }
    static void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }

    std::map<int, std::string> names_, fontNames_;
};

// ---- Banner

struct BannerCase {
    const char* name;
    int t, alpha;
    // dark fits 12 per frame up to 150, then scaled by alpha over 255: frame 9 gives 108, frame 13
    // gives 150 instead of 156, and frame 20 with alpha 128 gives 150 x 128 / 255 = 75.
    int dark, band, opaque; // blend parameters after the platform's clamp
    // Climbs 9 degrees a frame from -90 and rests at 0 from frame 10: at frame 5 it is -45.
    double angleDegrees;
};

class Banner : public Banners, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(Banner, DrawsDarkeningBandShadowRingsAndText) {
    const BannerCase& c = GetParam();
    const int x = 200, y = 500;
    // The expected list holds First and Second alone: @ starts a new line, and the text after the
    // carriage return is not drawn.
    sys_->DrawBanner(x, y, c.t, 40, 80, 120, c.alpha, u"First@Second\rhidden");

    // The sizes come from the game's own tween, so this test checks how they are used, not the
    // curve. The band keeps its top at y - 75 while H grows to 150: at rest it spans 425 to 575.
    const int H = CGameSystem::Tween(150, 10, TWEEN_EASE_OUT, 4.0, c.t);
    const int W = CGameSystem::Tween(1920, 10, TWEEN_EASE_OUT, 3.0, c.t);
    const double ring = CGameSystem::TweenReal(0.9, 10, TWEEN_EASE_OUT, 4.0, c.t);
    const double glow = CGameSystem::TweenReal(0.9, 10, TWEEN_EASE_OUT, 2.0, c.t);
    const double angle = c.angleDegrees * kDegree;
    const int pitch = sys_->FontLineHeight(sys_->fonts[FONT_EDGE_26]) + 1;
    // Compared as a whole, so the order and number of calls count too. The nine calls are expected
    // in every case: a banner with alpha -10 still draws, with parameter 0. 0x285078 is the colour
    // 40, 80, 120 packed into one number.
    const std::vector<std::string> want = {
        Call("DrawBox", {0, 0, 1920, 1080, 0, 1}, {}, plat::kBlendAlpha, c.dark),
        Call("DrawBox", {0, y - 75, W, y - 75 + H, 0x285078, 1}, {}, plat::kBlendAlpha, c.band, 40, 80, 120),
        Call("DrawExtendGraph gradDown", {0, y - 75 + H, W, y - 75 + H + 7, 1}, {}, plat::kBlendMul, c.opaque),
        Call("DrawRotaGraph orn1", {x, y, 1, 0}, {ring, angle}, plat::kBlendAlpha, c.opaque, 40, 80, 120),
        Call("DrawRotaGraph orn2", {x, y, 1, 0}, {ring, angle}, plat::kBlendAlpha, c.opaque),
        Call("DrawRotaGraph alert1", {x, y, 1, 0}, {glow, 0.0}, plat::kBlendAdd, c.opaque, 40, 80, 120),
        Call("DrawRotaGraph alert2", {x, y, 1, 0}, {glow, 0.0}, plat::kBlendAdd, c.opaque),
        // Two lines: the text starts 30 pixels above the ring's centre.
        Text("First", FONT_EDGE_26, x + 200, y - 30, plat::kBlendAlpha, c.opaque),
        Text("Second", FONT_EDGE_26, x + 200, y - 30 + pitch, plat::kBlendAlpha, c.opaque)};
    EXPECT_EQ(Calls(), want);
    ExpectEndState();
}

// Alpha 300 must give the same parameters as 255, so it is capped before scaling: 150 x 300 / 255
// would be 176.
const BannerCase kBanners[] = {
    {"StartShowsOnlyText", 0, 255, 0, 200, 255, -90}, {"Turning", 5, 255, 60, 200, 255, -45},
    {"LastTurningFrame", 9, 255, 108, 200, 255, -9},  {"InPlace", 10, 255, 120, 200, 255, 0},
    {"DarkeningLimit", 13, 255, 150, 200, 255, 0},    {"HalfAlpha", 20, 128, 75, 100, 128, 0},
    {"AlphaAbove255", 20, 300, 150, 200, 255, 0},     {"NegativeAlphaInvisible", 20, -10, 0, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Frames, Banner, ::testing::ValuesIn(kBanners),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Banners, BannerTextIsCentredVerticallyByItsLineCount) {
    const struct {
        const char16_t* text;
        int lines;
    } cases[] = {{u"One", 1}, {u"One@Two@Three", 3}, {u"", 1}};
    // At frame 20 the animation is over. Three lines start at 400 - 45 = 355 and one line at 385;
    // an empty text still counts as one line and logs one draw.
    for (const auto& c : cases) {
        plat::ClearDrawLog();
        sys_->DrawBanner(100, 400, 20, 1, 2, 3, 255, c.text);
        const auto texts = testsupport::LoggedOps("DrawString");
        ASSERT_EQ(static_cast<int>(texts.size()), c.lines);
        EXPECT_EQ(texts[0].ints[1], 400 - 15 * c.lines);
        EXPECT_EQ(texts[0].ints[0], 300);
    }
}

// ---- Caption pair

struct CaptionCase {
    const char* name;
    int side, t, alpha, shade;
    int font1, font2;
    // Line heights the caption reserves, which can differ from the font size: 51 for FONT_AA_54,
    // 84 for FONT_AA_88, 138 for FONT_AA_144 and 20 for FONT_EDGE_26.
    int h1, h2;
    // Scaled by alpha over 255, with alpha capped at 255 first: for alpha 128 a shade of 100
    // becomes 50 and the silhouette's 48 becomes 24.
    int shadeParam, opaque, silhouette;
};

class CaptionPair : public Banners, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionPair, SlidesBandsOutFromTheAnchor) {
    const CaptionCase& c = GetParam();
    const int x = 960, y = 120;
    const std::u16string text1 = u"Workshop", text2 = u"Orders and crafting";
    const int w1 = Width(text1, c.font1), w2 = Width(text2, c.font2);
    const int B = std::max(w1, w2) + 8;
    // L is the part already slid out, B the final width. The bands use L while the texts keep
    // their final place, so at frame 0 the texts are drawn beside bands of no width.
    const int L = CGameSystem::Tween(B, 10, TWEEN_EASE_OUT, 3.0, c.t);
    const bool left = c.side == 3;
    const int x1 = left ? x - L : x, x2 = left ? x : x + L;

    // Captured first because it clears the log. On the right this text starts at the anchor
    // itself, while the lower text is inset by 4; on the left both end 4 pixels before the anchor.
    const std::vector<std::string> glow = Capture([&] {
        sys_->DrawGlowText(left ? x - w1 - 4 : x, y + 1, 0xFFFFFF, 40, 80, 120, 256, c.opaque, c.silhouette,
                           sys_->fonts[c.font1], text1);
    });
    // The result is the full width B at every frame, not the width L reached so far.
    EXPECT_EQ(sys_->DrawCaptionPair(x, y, c.side, c.t, 40, 80, 120, c.alpha, c.shade, sys_->fonts[c.font1], text1,
                                    sys_->fonts[c.font2], text2),
              B);

    // A band is its line height plus 2. With y = 120, h1 = 51 and h2 = 26 the upper one spans 120
    // to 173 and the lower one 173 to 201. 0x14283C is half the colour: 20, 40, 60.
    std::vector<std::string> want = {
        Call("DrawBox", {x1, y, x2, y + c.h1 + 2, 0x14283C, 1}, {}, plat::kBlendMul, c.shadeParam)};
    Append(want, glow);
    want.push_back(
        Call("DrawBox", {x1, y + c.h1 + 2, x2, y + c.h1 + c.h2 + 4, 0x285078, 1}, {}, plat::kBlendAlpha, c.opaque));
    want.push_back(
        Text("Orders and crafting", c.font2, left ? x - w2 - 4 : x + 4, y + c.h1 + 4, plat::kBlendAlpha, c.opaque));
    EXPECT_EQ(Calls(), want);
    ExpectEndState();
}

const CaptionCase kCaptions[] = {
    {"RightSide", 1, 10, 255, 64, FONT_AA_54, FONT_AA_26, 51, 26, 64, 255, 48},
    {"LeftSideSliding", 3, 4, 255, 128, FONT_AA_88, FONT_AA_36, 84, 36, 128, 255, 48},
    {"NotYetOut", 3, 0, 255, 100, FONT_AA_26, FONT_AA_26, 26, 26, 100, 255, 48},
    {"ShadeZeroNoDarkening", 1, 20, 255, 0, FONT_AA_144, FONT_AA_26, 138, 26, 0, 255, 48},
    {"HalfAlpha", 1, 20, 128, 100, FONT_AA_54, FONT_AA_36, 51, 36, 50, 128, 24},
    {"OtherFontsCount20", 1, 20, 300, 50, FONT_EDGE_26, FONT_EDGE_26, 20, 20, 50, 255, 48},
};
INSTANTIATE_TEST_SUITE_P(Sides, CaptionPair, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Character caption

struct CharacterCaptionCase {
    const char* name;
    int side, t;
    int fontLevel, fontName, fontClass;
    // These heights are not those of the caption pair: FONT_AA_54 counts 54 here and 51 there, and
    // FONT_AA_144 falls to 20 here against 138.
    int hLv, hName, hClass;
};

class CharacterCaption : public Banners, public ::testing::WithParamInterface<CharacterCaptionCase> {
protected:
    void SetUp() override {
        Banners::SetUp();
        party_ = std::make_unique<CParty>(sys_.get());
        sys_->party = party_.get();
        party_->text.Set(40, u"Lv");
        party_->characters[kId] = std::make_unique<CCharacter>(kId, party_.get());
        CCharacter& c = *party_->characters[kId];
        c.level = 37;
        c.fullName = &fullName_;
        c.className = &className_;
        plat::ClearDrawLog();
    }
    void TearDown() override {
        // sys_ holds a plain pointer, so it is cleared before the party goes. The party in turn
        // goes before the base tear-down, as it was built on sys_.
        sys_->party = nullptr;
        party_.reset();
        Banners::TearDown();
    }

    static constexpr int kId = 5;
    // The character keeps pointers to these strings, so they must outlive it; declared before
    // party_, they are also destroyed after it.
    const std::u16string fullName_ = u"Aster Vale";
    const std::u16string className_ = u"Knight of the Long Road";
    std::unique_ptr<CParty> party_;
};

TEST_P(CharacterCaption, LaysOutLevelNameAndClass) {
    const CharacterCaptionCase& c = GetParam();
    const int x = 900, y = 60;
    // The line width counts "Lv 37" as one string with its space, while the drawing places label
    // and number apart with gaps of 8 and 14, so line1 need not equal the sum of the drawn pieces.
    const int wHead = Width(u"Lv 37", c.fontLevel), wLabel = Width(u"Lv", c.fontLevel);
    const int wNum = Width(u"37", c.fontLevel), wName = Width(fullName_, c.fontName);
    const int wClass = Width(className_, c.fontClass);
    const int line1 = wHead + wName + 16;
    const int B = std::max(line1, wClass) + 8;
    const int L = CGameSystem::Tween(B, 10, TWEEN_EASE_OUT, 3.0, c.t);
    const bool left = c.side == 3;
    const int x1 = left ? x - L : x, x2 = left ? x : x + L;
    const int s = left ? x - line1 - 4 : x + 4;
    // Aligns the lower edges of level and name. With heights 26 and 54 the level starts at 60 + 1
    // + 54 - 26 = 89 and ends at 115, as the name does from 61. With a name height of 20 it starts
    // at 55, above the caption's top.
    const int levelY = y + 1 + c.hName - c.hLv;

    const std::vector<std::string> glow = Capture([&] {
        sys_->DrawGlowText(s, levelY, 0xFFFFFF, 40, 80, 120, 128, 255, 48, sys_->fonts[c.fontLevel], u"Lv");
        sys_->DrawGlowNumber(s + wLabel + 8, levelY, 0xFFFFFF, 40, 80, 120, 128, 255, 48, sys_->fonts[c.fontLevel], 37);
        sys_->DrawGlowText(s + wLabel + 8 + wNum + 14, y + 1, 0xFFFFFF, 40, 80, 120, 256, 255, 48,
                           sys_->fonts[c.fontName], fullName_);
    });
    EXPECT_EQ(sys_->DrawCharacterCaption(x, y, c.side, c.t, kId, 40, 80, 120, 255, 100, sys_->fonts[c.fontLevel],
                                         sys_->fonts[c.fontName], sys_->fonts[c.fontClass]),
              B);

    std::vector<std::string> want = {
        Call("DrawBox", {x1, y, x2, y + c.hName + 2, 0x14283C, 1}, {}, plat::kBlendMul, 100)};
    Append(want, glow);
    want.push_back(Call("DrawBox", {x1, y + c.hName + 2, x2, y + c.hName + c.hClass + 4, 0x285078, 1}, {},
                        plat::kBlendAlpha, 255));
    want.push_back(Text("Knight of the Long Road", c.fontClass, left ? x - wClass - 4 : x + 4, y + c.hName + 4,
                        plat::kBlendAlpha, 255));
    EXPECT_EQ(Calls(), want);
    ExpectEndState();
}

const CharacterCaptionCase kCharacterCaptions[] = {
    {"RightSide", 1, 10, FONT_AA_26, FONT_AA_54, FONT_AA_26, 26, 54, 26},
    {"LeftSideSliding", 3, 6, FONT_AA_36, FONT_AA_88, FONT_AA_26, 36, 88, 26},
    {"LargestFontNotRecognised", 1, 10, FONT_AA_26, FONT_AA_144, FONT_EDGE_26, 26, 20, 20},
};
INSTANTIATE_TEST_SUITE_P(Sides, CharacterCaption, ::testing::ValuesIn(kCharacterCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries an id below the range, one whose slot SetUp left empty and one past the end: the result is
// 0 and nothing is logged.
TEST_F(CharacterCaption, WithoutARecordDrawsNothing) {
    for (int id : {-1, 6, CHARACTER_COUNT}) {
        plat::ClearDrawLog();
        EXPECT_EQ(sys_->DrawCharacterCaption(900, 60, 1, 10, id, 40, 80, 120, 255, 100, sys_->fonts[FONT_AA_26],
                                             sys_->fonts[FONT_AA_54], sys_->fonts[FONT_AA_26]),
                  0);
        EXPECT_TRUE(plat::GetDrawLog().empty()) << id;
    }
}

} // namespace
