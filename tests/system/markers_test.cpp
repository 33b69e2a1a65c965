// Markers and notices through the draw log: the stat arrow's layers, angles and sign; the item notice's timeline of
// dimming, halo, ring, chest, texts and flash under a fade; the slot marker's highlight, blink and rings.
#include "items/CItemData.h"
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

// Turns the draw log into readable strings, so a test states its expectation as a list of calls in
// order and compares the whole list. Any extra, missing or reordered call on the back screen then
// fails. Calls() writes the strings; Call(), Rota() and Text() build the matching ones, so the
// layouts on both sides must change together.
class Markers : public testsupport::GameSystemTest {
protected:
    void SetUp() override {
        GameSystemTest::SetUp();
        const std::pair<int, const char*> images[] = {{IMG_TRIANGLE_M, "tri"},
                                                      {IMG_TRIANGLE_M_GAUSS, "triGauss"},
                                                      {IMG_TRESURE, "chest"},
                                                      {IMG_LOCK_TRESURE, "locked"},
                                                      {IMG_LOCK_TRESURE_OPEN, "opened"},
                                                      {IMG_FOOD, "food"},
                                                      {IMG_RECT_ORNAMENT1, "orn1"},
                                                      {IMG_RECT_ORNAMENT2, "orn2"},
                                                      {IMG_RECT_ORNAMENT3, "orn3"},
                                                      {IMG_BOX_WHITE, "boxWhite"},
                                                      {IMG_ALERT1, "alert1"},
                                                      {IMG_ALERT2, "alert2"},
                                                      {IMG_GRADATION_DOWN, "gradDown"}};
        for (const auto& [slot, name] : images) {
            // The handle serves as key in names_, which lets the log be printed by name. An image
            // drawn without an entry here prints as "?" and matches no expectation.
            sys_->systemImages[slot] = MakeImage();
            names_[sys_->systemImages[slot]] = name;
        }
        sys_->versatileImages[10] = MakeImage();
        names_[sys_->versatileImages[10]] = "halo";
        aa20_ = MakeFont(20, plat::kFontTypeAa, 0);
        aa26_ = MakeFont(26, plat::kFontTypeAa, 0);
        edge26_ = MakeFont(26, plat::kFontTypeAaEdge, 2);
        sys_->fonts[FONT_AA_20] = aa20_;
        sys_->fonts[FONT_AA_26] = aa26_;
        sys_->fonts[FONT_EDGE_26] = edge26_;

        party_ = std::make_unique<CParty>(sys_.get());
        // sys_ gets a plain pointer while party_ keeps ownership, which is why TearDown clears the
        // pointer before freeing the party.
        sys_->party = party_.get();
        party_->text.Set(44, u"G");
        party_->text.Set(88, u"A message");
        party_->text.Set(99, u"Obtained");
        party_->charaSDataBase = MakeImage();
        names_[party_->charaSDataBase] = "card";

        sys_->shakeX = 3; // every ring and chest shakes; boxes, texts and the member card never do
        sys_->shakeY = -2;
        // A widget that forgot to set its own blend mode would log this one, so the mismatch shows
        // up in its first line.
        plat::SetDrawBlendMode(plat::kBlendMul, 7); // state left by a caller
        plat::ClearDrawLog();
    }
    // Both pointers are cleared first: party_ is about to be freed, and itemData may still point
    // at a CItemData that was local to a test body and is already gone. The base teardown comes
    // last because sys_ is still used here.
    void TearDown() override {
        sys_->party = nullptr;
        sys_->itemData = nullptr;
        party_.reset();
        GameSystemTest::TearDown();
    }

    // One line per call on the back screen: what, where, how blended and tinted.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& e : plat::GetDrawLog()) {
            // Drawing into other targets is dropped, so expectations describe what lands on the
            // back screen.
            if (e.target != plat::kBackScreen) continue;
            std::ostringstream s;
            s << e.op;
            if (e.op == "DrawString") {
                s << " '";
                // The multiplication sign becomes a plain x and other characters from 128 up
                // become '?', which keeps the strings in ASCII: a count of 3 reads " x3".
                for (char16_t c : e.text)
                    s << (c == u'\u00D7' ? 'x' : static_cast<char>(c < 128 ? c : '?'));
                s << "'";
                // For strings the image field of the log entry holds the font handle, so it is
                // looked up among the fonts and not in names_.
                s << (e.image == aa20_ ? " aa20" : e.image == aa26_ ? " aa26" : e.image == edge26_ ? " edge26" : " ?");
            } else if (e.image) {
                auto it = names_.find(e.image);
                s << " " << (it == names_.end() ? "?" : it->second);
            }
            // Integers come first and reals second, whatever their order in the drawing call.
            // Call() relies on the same order.
            for (int v : e.ints)
                s << " " << v;
            for (double v : e.reals)
                s << " " << Real(v);
            s << " | " << e.blendMode << "/" << e.blendParam << " | " << e.r << "," << e.g << "," << e.b;
            out.push_back(s.str());
        }
        return out;
    }
    // Six decimals hide tiny rounding differences between a formula here and the one in the
    // widget. Negative zero is folded into zero because a counter-rotation at frame 0 gives -0.0,
    // which would print differently from 0.0.
    static std::string Real(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6f", v);
        return std::string(buf) == "-0.000000" ? "0.000000" : buf;
    }
    // The tint defaults to white, so a call that should be tinted has to name its colour.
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
    // The calls of a rotated image drawn with transparency, unmirrored and shaken.
    static std::string Rota(const std::string& image, int x, int y, double scale, double angle, int mode, int param,
                            int r = 255, int g = 255, int b = 255) {
        // The shake from SetUp is added here, so callers pass the unshaken centre: 500, 300 is
        // expected in the log as 503, 298.
        return Call("DrawRotaGraph " + image, {x + 3, y - 2, 1, 0}, {scale, angle}, mode, param, r, g, b);
    }
    // The text colour travels among the integers, not in the tint, so the tint is expected to be
    // white. The position is taken as given, without the shake.
    static std::string Text(const std::string& text, const std::string& font, int x, int y, int colour, int mode,
                            int param) {
        return Call("DrawString '" + text + "' " + font, {x, y, colour, 0}, {}, mode, param);
    }
    // The blend mode must be back to none in either case. Pass true to require a white tint as
    // well; the notice tests pass false, so the tint they end with is left unchecked.
    static void ExpectEndState(bool white) {
        int m = -1, p = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&m, &p);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ(m, plat::kBlendNone);
        EXPECT_EQ(p, 0);
        if (white) {
            EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
        }
    }
    // The log of a call made here, to be embedded in the expectation of a widget that makes the same call.
    template <typename F> std::vector<std::string> Capture(F&& draw) {
        // Clearing before and after means the result holds just the calls made by draw, and the
        // caller goes on with an empty log. Calls logged earlier are lost, so capture before
        // running the widget under test. Blend mode and tint are not restored, hence the
        // SetDrawBright calls that follow a capture.
        plat::ClearDrawLog();
        draw();
        std::vector<std::string> out = Calls();
        plat::ClearDrawLog();
        return out;
    }

    std::unique_ptr<CParty> party_;
    std::map<int, std::string> names_;
    int aa20_ = 0, aa26_ = 0, edge26_ = 0;
};

// ---- Stat arrow

struct ArrowCase {
    const char* name;
    int kind, direction;
    int font; // 0 none, 20 FONT_AA_20, 26 FONT_AA_26, 1 another font
    double angle;
    int r, g, b;
    const char* sign; // nullptr: no sign
    // Subtracted from the arrow's centre to place the sign, and ignored when sign is nullptr. With
    // 12 and 10, an arrow at 500, 300 has its sign at 488, 290.
    int ox, oy;
};

class StatArrow : public Markers, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(StatArrow, DrawsGlowTintedLayersAndSign) {
    const ArrowCase& c = GetParam();
    // Value 1 picks a valid font that is neither of the two with an offset of their own, to reach
    // the case where the sign sits exactly on the centre.
    const int font = c.font == 20 ? aa20_ : c.font == 26 ? aa26_ : c.font == 1 ? edge26_ : 0;
    // A nearly black tint left by the caller must not leak in: the glow is expected in white, and
    // white must be back at the end.
    plat::SetDrawBright(9, 9, 9);
    sys_->DrawStatArrow(500, 300, c.kind, c.direction, 0.5, font);

    // The glow is a tenth larger than the arrow and lies beneath it. The arrow itself is drawn
    // twice at the same place, first with alpha and then additively, both in the colour of its
    // kind.
    std::vector<std::string> want = {Rota("triGauss", 500, 300, 0.55, c.angle, plat::kBlendAdd, 200),
                                     Rota("tri", 500, 300, 0.5, c.angle, plat::kBlendAlpha, 255, c.r, c.g, c.b),
                                     Rota("tri", 500, 300, 0.5, c.angle, plat::kBlendAdd, 255, c.r, c.g, c.b)};
    if (c.sign) {
        const std::string f = c.font == 20 ? "aa20" : c.font == 26 ? "aa26" : "edge26";
        want.push_back(Text(c.sign, f, 500 - c.ox, 300 - c.oy, 0xFFFFFF, plat::kBlendNone, 0));
    }
    EXPECT_EQ(Calls(), want);
    ExpectEndState(true);
}

// The angles are quarter turns in radians, taken as degrees times 0.01745329: direction 0 gives
// 270 degrees, 1 gives 0, 2 gives 90 and 3 gives 180. An unknown direction falls back to 0. A sign
// needs both a font and kind 1 or 2.
const ArrowCase kArrows[] = {
    {"WhiteUpNeverSigned", 0, 0, 26, 4.7123883, 255, 255, 255, nullptr, 0, 0},
    {"RaiseRightSmallFont", 1, 1, 20, 0.0, 0, 200, 255, "+", 12, 10},
    {"RaiseDownLargeFont", 1, 2, 26, 1.5707961, 0, 200, 255, "+", 15, 14},
    {"LowerLeftSmallFont", 2, 3, 20, 3.1415922, 255, 0, 0, "-", 0, 10},
    {"LowerLargeFont", 2, 1, 26, 0.0, 255, 0, 0, "-", 2, 14},
    {"OtherFontNoOffset", 2, 1, 1, 0.0, 255, 0, 0, "-", 0, 0},
    {"NoFontNoSign", 1, 1, 0, 0.0, 0, 200, 255, nullptr, 0, 0},
    {"UnknownDirectionPointsRight", 1, 7, 0, 0.0, 0, 200, 255, nullptr, 0, 0},
    {"UnknownKindStaysWhiteUnsigned", 5, 1, 26, 0.0, 255, 255, 255, nullptr, 0, 0},
};
// The case name becomes part of the test name, so it must be unique within the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Arrows, StatArrow, ::testing::ValuesIn(kArrows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Item notice before its texts

struct NoticeCase {
    const char* name;
    int t, fade, chestKind;
    // Here 0 and -1 differ: 0 means the call is logged with parameter 0, as for the ring at frame
    // 45, while -1 means there is no call at all.
    int dim, halo, ring, chest, flash; // blend parameters after the platform's clamp; -1 when not drawn
};

class ItemNoticeTimeline : public Markers, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ItemNoticeTimeline, DrawsDimmingHaloRingChestAndFlash) {
    const NoticeCase& c = GetParam();
    plat::SetDrawBright(255, 255, 255);
    const int y = 200;
    sys_->DrawItemGetNotice(y, 705, 3, 0, c.t, 40, 80, 120, 200, c.fade, c.chestKind);

    const double t = c.t;
    // The chest's scale in three stages: from 3 down to 3 - 2.2 = 0.8 over 20 frames, back up to
    // 0.8 + 0.2 = 1 over the next 4, then steady at 1. Each stage starts where the one before
    // ends, so the scale does not jump.
    double u = 1.0;
    if (c.t < 20)
        u = 3 - CGameSystem::TweenReal(2.2, 20, TWEEN_EASE_IN, 1.66, c.t);
    else if (c.t < 24)
        u = 0.8 + CGameSystem::TweenReal(0.2, 4, TWEEN_EASE_OUT, 1.66, c.t - 20);
    const char* chests[] = {"chest", "locked", "opened"};
    // Any kind outside 0 to 2 shows the food image, whose centre is 32 pixels higher than the
    // chest's. Testing the range first also keeps the index into chests valid.
    const bool food = c.chestKind < 0 || c.chestKind > 2;
    const std::string chest = food ? "food" : chests[c.chestKind];

    // The order is the stacking order: dimming at the bottom, then two halos, the ring, the chest,
    // and the flash over everything. The halos turn opposite ways, by 0.24 and 0.18 degrees a
    // frame, so at frame 10 they stand at 2.4 and -1.8 degrees.
    std::vector<std::string> want = {
        Call("DrawBox", {0, 0, 1920, 1080, 0, 1}, {}, plat::kBlendAlpha, c.dim),
        Rota("halo", 200, 275, 1.66, t * 0.0001745329 * 24, plat::kBlendAdd, c.halo, 40, 80, 120),
        Rota("halo", 200, 275, 2.0, -t * 0.0001745329 * 18, plat::kBlendAdd, c.halo, 40, 80, 120)};
    // The ring grows by 0.033 a frame from 2.25 at frame 20, which makes 2.58 at frame 30.
    if (c.ring >= 0) want.push_back(Rota("orn3", 200, 275, 2.25 + (t - 20) * 0.033, 0.0, plat::kBlendAdd, c.ring));
    want.push_back(Rota(chest, 200, food ? 243 : 275, u, 0.0, plat::kBlendAlpha, c.chest));
    if (c.flash >= 0) want.push_back(Call("DrawBox", {0, 0, 1920, 1080, 0xFFFFFF, 1}, {}, plat::kBlendAdd, c.flash));
    EXPECT_EQ(Calls(), want);
    ExpectEndState(false);
}

// The numbers fit straight lines. Dimming rises by 12 a frame up to 128, the chest by 10; from
// frame 20 the ring follows 300 - 12 per frame, clamped to 255, and the flash 180 - 9 per frame. A
// fade of 170 is a factor of 2/3: at frame 30 the ring is 300 - 80 = 220 and the flash 180 - 60 =
// 120. Dimming is capped before the fade, giving 85, but the chest after it: 300 becomes 200, not
// 170.
const NoticeCase kNotices[] = {
    {"NothingVisibleAtStart", 0, 255, 0, 0, 0, -1, 0, -1},
    {"HaloFullAtTen", 10, 255, 1, 120, 200, -1, 100, 0},
    {"DimmingFullAtEleven", 11, 255, 2, 128, 200, -1, 110, 8},
    {"RingAndFlashStartFull", 20, 255, 0, 128, 200, 255, 200, 180},
    {"ChestOvershoots", 22, 255, 0, 128, 200, 255, 220, 162},
    {"FoodSitsHigher", 30, 255, 7, 128, 200, 180, 255, 90},
    {"FadeAbove255ActsAs255", 25, 1000, 0, 128, 200, 240, 250, 135},
    // A fade scales rises and slopes, not the starting strengths of ring and flash.
    {"FadedRingAndFlashFallSlower", 25, 170, 0, 85, 133, 255, 166, 150},
    {"FadedLater", 30, 170, 0, 85, 133, 220, 200, 120},
    {"RingGoneFlashOver", 45, 255, 0, 128, 200, 0, 255, -1},
};
INSTANTIATE_TEST_SUITE_P(Frames, ItemNoticeTimeline, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Item notice texts (from frame 50)

struct NoticeTextCase {
    const char* name;
    // Item 0 stands for money, with count as the amount, and 10000 for a notice that shows its
    // message alone. Other numbers are items.
    int item, count;
    const char* banner;
    const char* text; // nullptr: no text of the notice's own
    int colour, mode, param;
};

class ItemNoticeTexts : public Markers, public ::testing::WithParamInterface<NoticeTextCase> {};

TEST_P(ItemNoticeTexts, ShowBannerTextAndChestAgain) {
    const NoticeTextCase& c = GetParam();
    // At frame 60 the texts are ten frames old, the chest has settled at scale 1, the ring is
    // drawn with strength 0 and the flash is over, so the calls before the banner number exactly
    // five.
    const int y = 300, t = 60;
    // The banner's own drawing is not spelled out here. It is recorded from a direct call with the
    // arguments the notice should pass, including its clock, which starts at frame 50.
    const std::vector<std::string> banner = Capture(
        [&] { sys_->DrawBanner(200, y + 100, t - 50, 40, 80, 120, 255, party_->text.Get(c.item == 10000 ? 88 : 99)); });
    plat::SetDrawBright(255, 255, 255);
    sys_->DrawItemGetNotice(y, c.item, c.count, 0, t, 40, 80, 120, 200, 255, 0);

    const std::vector<std::string> calls = Calls();
    // Dimming, halo, the faded-out ring and the chest come first, as in the timeline.
    ASSERT_EQ(calls.size(), 5 + banner.size() + (c.text ? 1 : 0) + 2);
    EXPECT_EQ(calls[3], Rota("orn3", 200, 375, 2.25 + 40 * 0.033, 0.0, plat::kBlendAdd, 0));
    EXPECT_EQ(calls[4], Rota("chest", 200, 375, 1.0, 0.0, plat::kBlendAlpha, 255));
    // The first five calls are copied from the result itself. The ring and chest were checked just
    // above; dimming and halos are left to the timeline tests.
    std::vector<std::string> want(calls.begin(), calls.begin() + 5);
    want.insert(want.end(), banner.begin(), banner.end());
    if (c.text) want.push_back(Text(c.text, "edge26", 424, y + 101, c.colour, c.mode, c.param));
    // The chest is drawn twice more on top of the texts, faintly, once with alpha and once
    // additively.
    want.push_back(Rota("chest", 200, 375, 1.0, 0.0, plat::kBlendAlpha, 64));
    want.push_back(Rota("chest", 200, 375, 1.0, 0.0, plat::kBlendAdd, 64));
    EXPECT_EQ(calls, want);
    ExpectEndState(false);
}

// The money's colour 0x285078 is the notice colour 40, 80, 120 packed into one number, whereas the
// item count is white.
const NoticeTextCase kNoticeTexts[] = {
    {"Money", 0, 1234, "Obtained", "1234G", 0x285078, plat::kBlendNone, 0},
    {"MessageOnly", 10000, 5, "A message", nullptr, 0, 0, 0},
    // Without the item tables the item's line has no width and the count follows at once.
    {"ItemCount", 705, 3, "Obtained", " x3", 0xFFFFFF, plat::kBlendNone, 0},
};
INSTANTIATE_TEST_SUITE_P(Items, ItemNoticeTexts, ::testing::ValuesIn(kNoticeTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Markers, ItemNoticeTextsWaitForFrame50AndCountFollowsTheItemLine) {
    CItemData items(sys_.get());
    items.party = party_.get();
    sys_->itemData = &items;
    plat::ClearDrawLog();
    // Frame 49 is the last one before the texts, so no string may be logged yet.
    sys_->DrawItemGetNotice(300, 705, 3, 0, 49, 40, 80, 120, 200, 255, 0);
    for (const auto& e : plat::GetDrawLog())
        EXPECT_NE(e.op, "DrawString");

    // Drawn once directly to learn the width it returns, with the values of frame 60: ten frames
    // into the texts, hence a fade of 32 * 10 and a clock of 10. The log is then cleared so this
    // line does not mix with the notice's.
    const int width = items.DrawItemLine(424, 401, 705, 40, 80, 120, 40, 80, 120, 32 * 10, 10);
    plat::ClearDrawLog();
    sys_->DrawItemGetNotice(300, 705, 3, 0, 60, 40, 80, 120, 200, 255, 0);
    int found = 0;
    for (const auto& e : plat::GetDrawLog()) {
        if (e.op != "DrawString" || e.text != u" \u00D73") continue;
        ++found;
        EXPECT_EQ(e.ints, (std::vector<int>{424 + width, 401, 0xFFFFFF, 0}));
        EXPECT_EQ(e.image, edge26_);
    }
    // Without this count the loop would pass even if the text never appeared.
    EXPECT_EQ(found, 1);
}

// The information band closes the texts, under the chest drawn again: the item's own band (an empty one for money
// and the message) at y 826 in the notice's colour, fading in with the texts.
TEST_F(Markers, ItemNoticeInformationBandFollowsTheTexts) {
    CItemData items(sys_.get());
    items.party = party_.get();
    sys_->itemData = &items;
    // Money and the message both ask for band 0; an item asks for the band of its own number.
    const struct { int item, band; } cases[] = {{0, 0}, {10000, 0}, {705, 705}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The band's fade rises by 32 for each frame since 50, so frame 55 gives 160, a value
        // partway up that would expose a wrong start or slope.
        const int t = 55, fade = (t - 50) * 32;
        const std::vector<std::string> band = Capture([&] { items.DrawItemInfo(826, c.band, 40, 80, 120, 0, fade); });
        // An empty capture would match any result, so the test stops here if the band drew
        // nothing.
        ASSERT_FALSE(band.empty());
        sys_->DrawItemGetNotice(300, c.item, 3, 0, t, 40, 80, 120, 200, 255, 0);
        const std::vector<std::string> calls = Calls();
        ASSERT_GE(calls.size(), band.size() + 2);
        // The band is looked for by counting back from the end: the last two calls are the chest
        // drawn again, and the band must sit directly before them.
        EXPECT_EQ(std::vector<std::string>(calls.end() - 2 - static_cast<std::ptrdiff_t>(band.size()), calls.end() - 2),
                  band);
    }
}

// One heading (row 99) serves items and money and the taken chest has its own (row 88). Written as two lines, the
// heading's first line sits above the notice's row and its second is left to the item or the amount, so the icon
// and the name never cover the heading.
TEST_F(Markers, NoticeRowFillsTheSecondLineOfTheHeading) {
    // The @ splits a text into lines. Here the second line is empty, which leaves that row free
    // for the item or the amount.
    party_->text.Set(99, u"Obtained@");
    party_->text.Set(88, u"Taken home@Open it at the base");
    const int y = 300, lineHeight = sys_->FontLineHeight(edge26_);
    const struct Case {
        const char* name;
        int item, count;
        std::vector<std::string> texts; // the non-empty strings drawn, with their places
    } cases[] = {
        {"money", 0, 50, {"Obtained 400 370", "50G 424 401"}},
        {"item", 705, 3, {"Obtained 400 370", " x3 424 401"}},
        {"taken chest", 10000, 1,
         {"Taken home 400 370", "Open it at the base 400 " + std::to_string(370 + lineHeight + 1)}},
    };
    for (const Case& c : cases) {
        plat::ClearDrawLog();
        sys_->DrawItemGetNotice(y, c.item, c.count, 0, 60, 40, 80, 120, 200, 255, 0);
        std::vector<std::string> texts;
        for (const auto& e : plat::GetDrawLog()) {
            // Empty strings are skipped, since the blank second line of the heading may be logged
            // too and is of no interest.
            if (e.op != "DrawString" || e.text.empty()) continue;
            std::string t;
            for (char16_t ch : e.text)
                t += ch == u'\u00D7' ? 'x' : static_cast<char>(ch);
            texts.push_back(t + " " + std::to_string(e.ints[0]) + " " + std::to_string(e.ints[1]));
            EXPECT_EQ(e.image, edge26_) << c.name;
        }
        EXPECT_EQ(texts, c.texts) << c.name;
    }
    // The heading's first line ends above the notice's row.
    EXPECT_LE(370 + lineHeight, y + 101);
}

// ---- Slot marker

struct MarkerCase {
    const char* name;
    int slot, highlight, t, fade, phase;
    int sx, sy;
    double size; // slot scale factor
    // The highlight's expected strength at the given phase, after clamping. A case with 0 still
    // expects its card layers; -1 goes with no cards and no band.
    int blink;   // -1: no highlight
    int cards;   // member-card layers (front slots)
    bool band;   // reserve column
};

class SlotMarker : public Markers, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(SlotMarker, DrawsHighlightAndRings) {
    const MarkerCase& c = GetParam();
    const int dx = 5, dy = -7;
    // The seconds are set to a value other than 0 although the expected spin uses the frame within
    // the second alone, so a spin that counted whole seconds would fail.
    sys_->playSeconds = 3;
    sys_->frameInSecond = c.phase;
    std::vector<std::string> band;
    if (c.band) {
        // Blend mode and tint are set inside the capture because they are recorded with each call.
        // The band must therefore be logged under the highlight's strength and the marker's
        // colour.
        band = Capture([&] {
            plat::SetDrawBlendMode(plat::kBlendAdd, c.blink);
            plat::SetDrawBright(40, 80, 120);
            sys_->DrawSlantedBand(c.slot * 164 + 4 + dx, dy, 160, 1120, 105, sys_->systemImages[IMG_BOX_WHITE], 1);
        });
    }
    plat::SetDrawBright(9, 9, 9);
    sys_->DrawSlotMarker(dx, dy, 2.0, c.slot, c.t, 40, 80, 120, c.fade, c.highlight);

    std::vector<std::string> want;
    // The same card is laid down several times at one place; being additive, the layers build up
    // brightness. Unlike the rings, it is expected without the shake.
    for (int i = 0; i < c.cards; ++i)
        want.push_back(
            Call("DrawGraph card", {c.sx + dx - 268, c.sy + dy, 1}, {}, plat::kBlendAdd, c.blink, 40, 80, 120));
    want.insert(want.end(), band.begin(), band.end());
    // With a fade of 170 the factor is 2/3, and the casts below cut off the fraction: 128 gives 85
    // and 64 gives 42.
    const double k = std::min(c.fade, 255) / 255.0;
    const double s = 2.0 * c.size;
    // The first ring grows from 0 to full size while the two additive ones shrink from 3 times to
    // 1.25 times that size, over the same 12 frames. For a front slot, s is 2.0 * 0.66 = 1.32, so
    // they settle at 1.65 and, with the extra 1.25, at 2.0625.
    const double u = 3 - CGameSystem::TweenReal(1.75, 12, TWEEN_EASE_OUT, 3.0, c.t);
    // One and a half degrees a frame; phase 10 gives 15 degrees. The outermost ring turns the
    // other way.
    const double spin = c.phase * 0.01745329 * 1.5;
    want.push_back(Rota("orn3", c.sx, c.sy, s * CGameSystem::TweenReal(1.0, 12, TWEEN_EASE_OUT, 3.0, c.t), 0.0,
                        plat::kBlendAlpha, static_cast<int>(255 * k), 40, 80, 120));
    want.push_back(Rota("orn3", c.sx, c.sy, s * u, spin, plat::kBlendAdd, static_cast<int>(128 * k), 40, 80, 120));
    want.push_back(
        Rota("orn2", c.sx, c.sy, s * u * 1.25, -spin, plat::kBlendAdd, static_cast<int>(64 * k), 40, 80, 120));
    EXPECT_EQ(Calls(), want);
    ExpectEndState(true);
}

// The blink changes by 9 a frame at full fade: phase 10 gives 90, and phase 45 gives 270 - 15 * 9
// = 135. At a fade of 170 the step is 6, so phase 29 gives 174 and phase 59 gives 270 - 29 * 6 =
// 96. Slot 14 asks for a highlight and must still get none.
const MarkerCase kMarkers[] = {
    {"FrontCardGlows", 1, 1, 12, 255, 10, 750, 940, 0.66, 90, 3, false},
    {"FrontWithoutHighlight", 0, 0, 12, 255, 10, 300, 940, 0.66, -1, 0, false},
    {"ReserveColumn", 5, 1, 6, 255, 45, 744, 607, 0.5, 135, 0, true},
    {"EnemyHasNoHighlight", 14, 1, 12, 255, 0, 840, 760, 0.4, -1, 0, false},
    {"GrowsFromNothing", 2, 0, 0, 255, 0, 1200, 940, 0.66, -1, 0, false},
    // With a fade the blink rises to 174, restarts at 270 (acting as 255) and falls to 96.
    {"FadedBlinkRises", 0, 1, 20, 170, 0, 300, 940, 0.66, 0, 3, false},
    {"FadedBlinkTop", 0, 1, 20, 170, 29, 300, 940, 0.66, 174, 3, false},
    {"FadedBlinkRestarts", 0, 1, 20, 170, 30, 300, 940, 0.66, 255, 3, false},
    {"FadedBlinkBottom", 0, 1, 20, 170, 59, 300, 940, 0.66, 96, 3, false},
};
INSTANTIATE_TEST_SUITE_P(Slots, SlotMarker, ::testing::ValuesIn(kMarkers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
