// Choice plates and choice lists, asserted call by call through the draw log: pieces, geometry, blend parameters
// scaled by alpha, multipliers, the highlight of the cursor row and its flash, and the state left behind.
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int R = 1884; // right edge of the shared-cursor list

class ChoiceMenus : public testsupport::GameSystemTest {
protected:
    void SetUp() override {
        GameSystemTest::SetUp();
        font_ = MakeFont(26, plat::kFontTypeAaEdge, 2);
        sys_->fonts[FONT_EDGE_26] = font_;
        const std::pair<int, const char*> pieces[] = {
            {IMG_CHOICE_BASE1_1, "base1"},           {IMG_CHOICE_BASE1_2, "base2"},
            {IMG_CHOICE_BASE1_3, "base3"},           {IMG_CHOICE_BASE_SHADOW1_1, "shadow1"},
            {IMG_CHOICE_BASE_SHADOW1_2, "shadow2"},  {IMG_CHOICE_BASE_SHADOW1_3, "shadow3"},
            {IMG_CHOICE_BASE_GRADATION1_1, "grad1"}, {IMG_CHOICE_BASE_GRADATION1_2, "grad2"},
            {IMG_GRADATION_LEFT, "gradL"},           {IMG_GRADATION_RIGHT, "gradR"},
            {IMG_GRADATION_W_RIGHT, "gradWR"}};
        for (const auto& [slot, name] : pieces) {
            const int image = MakeImage();
            sys_->systemImages[slot] = image;
            names_[image] = name;
        }
        sys_->shakeX = 3; // highlights shake, plates and the flash never do
        sys_->shakeY = -2;
        plat::ClearDrawLog();
    }

    // One line per logged call: what, where, how blended and tinted.
    std::vector<std::string> Calls() const {
        // Entries of every draw target are listed. The font handle and the real arguments are left
        // out, which is why Call() takes integers alone.
        std::vector<std::string> out;
        for (const auto& e : plat::GetDrawLog()) {
            std::ostringstream s;
            s << e.op;
            if (e.op == "DrawString") {
                s << " ";
                for (char16_t c : e.text)
                    s << static_cast<char>(c < 128 ? c : '?');
            } else if (e.image) {
                auto it = names_.find(e.image);
                s << " " << (it == names_.end() ? "?" : it->second);
            }
            for (int v : e.ints)
                s << " " << v;
            s << " | " << e.blendMode << "/" << e.blendParam << " | " << e.r << "," << e.g << "," << e.b;
            out.push_back(s.str());
        }
        return out;
    }
    static std::string Call(const std::string& what, std::initializer_list<int> ints, int mode, int param, int r = 255,
                            int g = 255, int b = 255) {
        std::ostringstream s;
        s << what;
        for (int v : ints)
            s << " " << v;
        s << " | " << mode << "/" << param << " | " << r << "," << g << "," << b;
        return s.str();
    }
    // The calls of DrawChoiceBase(x, y, w, 40, 80, 120, 255, 5, 5) with a white multiplier left by the caller.
    static std::vector<std::string> Plate(int x, int y, int w) {
        // The shadow offset of 5 less a fixed 6 puts the shadow one pixel up and left of the
        // plate. For x = 1756 and w = 128 the plate's stretched middle runs from 1836 to 1874,
        // after 80 pixels for the left piece and before the last 10 for the right one.
        const int sx = x - 1, sy = y - 1;
        return {Call("DrawGraph shadow1", {sx, sy, 1}, 1, 200),
                Call("DrawExtendGraph shadow2", {sx + 86, sy, sx + w - 4, sy + 48, 1}, 1, 200),
                Call("DrawGraph shadow3", {sx + w - 4, sy, 1}, 1, 200),
                Call("DrawGraph base1", {x, y, 1}, 1, 255, 40, 80, 120),
                Call("DrawExtendGraph base2", {x + 80, y, x + w - 10, y + 36, 1}, 1, 255, 40, 80, 120),
                Call("DrawGraph base3", {x + w - 10, y, 1}, 1, 255, 40, 80, 120)};
    }
    static void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
    static void ExpectEndState() {
        // The blend parameter is read but not compared: a call may leave any parameter as long as
        // the mode is kBlendNone and the multiplier white.
        int mode = -1, param = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&mode, &param);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ(mode, plat::kBlendNone);
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
    }
    int W(std::u16string_view s) const { return plat::GetStringWidth(s, font_); }
    // Sets the play clock so that AnimPhase(60) is phase.
    void Phase(int phase) {
        sys_->playSeconds = 1234;
        sys_->frameInSecond = phase;
    }

    int font_ = 0;
    std::map<int, std::string> names_;
};

TEST_F(ChoiceMenus, PlateScalesBlendByAlphaAndKeepsMinimumWidth) {
    const struct {
        int width, alpha, shadowDx, shadowDy;
        int w, shadowParam, plateParam;
    } cases[] = {
        {300, 255, 5, 5, 300, 200, 255},  {50, 255, 4, 4, 100, 200, 255}, // narrower than 100
        {300, 128, 5, 5, 300, 100, 128},                                  // trunc(200 x 128 / 255) = 100
        {300, 1000, 5, 5, 300, 200, 255},                                 // above 255 counts as 255
        {300, 0, 5, 5, 300, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " alpha " << c.alpha);
        plat::ClearDrawLog();
        plat::SetDrawBright(10, 20, 30); // the shadow keeps the caller's multiplier
        sys_->DrawChoiceBase(100, 200, c.width, 40, 80, 120, c.alpha, c.shadowDx, c.shadowDy);
        // The pieces are laid out from w, not from the width passed in: a width of 50 gives a
        // middle from 180 to 190 and, with an offset of 4, a shadow that starts at 98.
        const int sx = 100 + c.shadowDx - 6, sy = 200 + c.shadowDy - 6;
        const std::vector<std::string> expected = {
            Call("DrawGraph shadow1", {sx, sy, 1}, 1, c.shadowParam, 10, 20, 30),
            Call("DrawExtendGraph shadow2", {sx + 86, sy, sx + c.w - 4, sy + 48, 1}, 1, c.shadowParam, 10, 20, 30),
            Call("DrawGraph shadow3", {sx + c.w - 4, sy, 1}, 1, c.shadowParam, 10, 20, 30),
            Call("DrawGraph base1", {100, 200, 1}, 1, c.plateParam, 40, 80, 120),
            Call("DrawExtendGraph base2", {180, 200, 100 + c.w - 10, 236, 1}, 1, c.plateParam, 40, 80, 120),
            Call("DrawGraph base3", {100 + c.w - 10, 200, 1}, 1, c.plateParam, 40, 80, 120)};
        EXPECT_EQ(Calls(), expected);
        ExpectEndState();
    }
}

TEST_F(ChoiceMenus, FlatAndGradationPlates) {
    // Width 60 counts as 100, so the middle ends and the right piece begins at 10 + 100 - 10 =
    // 100. This plate has no shadow and uses blend mode 2 with alpha as its parameter.
    sys_->DrawChoiceBaseFlat(10, 20, 60, 40, 80, 120, 128);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{Call("DrawGraph base1", {10, 20, 1}, 2, 128, 40, 80, 120),
                                        Call("DrawExtendGraph base2", {90, 20, 100, 56, 1}, 2, 128, 40, 80, 120),
                                        Call("DrawGraph base3", {100, 20, 1}, 2, 128, 40, 80, 120)}));
    ExpectEndState();

    // This plate has two pieces and a minimum width of 120: width 100 ends at 10 + 120 = 130 and
    // width 400 at 410.
    for (const auto& [width, w] : {std::pair{100, 120}, std::pair{400, 400}}) {
        plat::ClearDrawLog();
        sys_->DrawGradationPlate(10, 20, width, 40, 80, 120, 255);
        EXPECT_EQ(Calls(), (std::vector<std::string>{
                               Call("DrawGraph grad1", {10, 20, 1}, 1, 255, 40, 80, 120),
                               Call("DrawExtendGraph grad2", {90, 20, 10 + w, 64, 1}, 1, 255, 40, 80, 120)}))
            << width;
        ExpectEndState();
    }
}

TEST_F(ChoiceMenus, ChoiceMenuHighlightsTheSharedCursorRow) {
    Phase(30); // sweep parameter 480 - 240; sweep start 1920 - (1920 - 1920 x (30/60)^2) = 480
    sys_->choiceCursor = 1;
    sys_->choiceTimer = 0;
    sys_->DrawChoiceMenu(400, 3, 40, 80, 120, {u"Yes", u"Return to the town gate", u"No"});

    // The rows share the width of the widest text plus 48, at least 128, and stand 36 pixels apart
    // at 400, 436 and 472. Texts are right-aligned, ending 24 pixels before the plate's right
    // edge.
    const int p = std::max(128, W(u"Return to the town gate") + 48);
    std::vector<std::string> expected;
    Append(expected, Plate(R - p, 400, p));
    expected.push_back(Call("DrawString Yes", {R - W(u"Yes") - 24, 404, 0xFFFFFF, 0}, 0, 255));
    // Cursor row: band, sweep (both shaken), shifted plate, text, flash at its largest on the frame of the move.
    expected.push_back(Call("DrawExtendGraph gradL", {963, 434, 1923, 470, 1}, 1, 255, 40, 80, 120));
    // The band starts at 960 and the sweep at 480, and the shake of 3 and -2 moves both, here to
    // 483 and 434. Plate and text of this row move 24 pixels left and are not shaken.
    expected.push_back(Call("DrawExtendGraph gradL", {483, 434, 1923, 470, 1}, 2, 240, 40, 80, 120));
    Append(expected, Plate(R - p - 24, 436, p));
    expected.push_back(
        Call("DrawString Return to the town gate", {R - W(u"Return to the town gate") - 48, 440, 0xFFFFFF, 0}, 0, 255));
    // The resting box is 4 pixels around the shifted plate; frame 0 adds 640 at the left and right
    // and 8 above and below. Left: R - p - 24 - 4 - 640 = R - p - 668; top: 436 - 4 - 8 = 424. It
    // is drawn before the next row, whose plate therefore lies over it.
    expected.push_back(Call("DrawBox", {R - p - 668, 424, R + 620, 484, 0x285078, 1}, 2, 128));
    Append(expected, Plate(R - p, 472, p));
    expected.push_back(Call("DrawString No", {R - W(u"No") - 24, 476, 0xFFFFFF, 0}, 0, 255));
    EXPECT_EQ(Calls(), expected);
    ExpectEndState();
}

TEST_F(ChoiceMenus, FlashShrinksOntoThePlateAndSweepFollowsThePlayClock) {
    const struct {
        int timer, phase;
        std::vector<int> box;
        // The sweep covers 1920 x (1 - (1 - phase / 60)^2) pixels: 1800 at phase 45 and 1919.47,
        // cut to 1919, at phase 59, where it starts at 1 before the shake. Its parameter falls by
        // 8 a frame from 480: 120 at phase 45.
        int sweepX, sweepParam;
    } cases[] = {
        // At rest the flash is 4 pixels around the shifted plate.
        {10, 0, {R - 128 - 28, 396, R - 20, 440, 0xFFFFFF, 1}, 1920 + 3, 480},
        {500, 59, {R - 128 - 28, 396, R - 20, 440, 0xFFFFFF, 1}, 1920 - 1919 + 3, 8},
        // One frame after the move: Tween(640, 10, out, 4, 1) = 220, Tween(8, 6, out, 4, 1) = 4.
        {1, 45, {R - 128 - 668 + 220, 392, R + 620 - 220, 444, 0xFFFFFF, 1}, 1920 - 1800 + 3, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << c.timer << " phase " << c.phase);
        plat::ClearDrawLog();
        Phase(c.phase);
        sys_->choiceCursor = 0;
        // Timer 500 expects the same box as 10: the flash holds its last size once the ten frames
        // are over.
        sys_->choiceTimer = c.timer;
        sys_->DrawChoiceMenu(400, 2, 255, 255, 255, {u"A", u"B"});
        const auto boxes = testsupport::LoggedOps("DrawBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].ints, c.box);
        // The cursor is on the first row, whose band and sweep are drawn before any plate, so
        // entry 0 is the band and entry 1 the sweep.
        const auto sweep = testsupport::LoggedOps("DrawExtendGraph")[1];
        EXPECT_EQ(sweep.ints[0], c.sweepX);
        EXPECT_EQ(sweep.blendParam, std::min(255, c.sweepParam)); // the platform clamps
    }
}

TEST_F(ChoiceMenus, AbsentRowsAndCursorOutsideTheList) {
    // A null text leaves its row empty without moving the others or counting toward the width; entries past
    // count are not drawn; a cursor outside the rows highlights nothing.
    ASSERT_LE(W(u"Hi") + 48, 128);
    // Cursor 1 points at the null row and 3 at the entry past count, so both act like -1; 2 is the
    // one that lands on a drawn row.
    for (int cursor : {-1, 1, 2, 3}) {
        plat::ClearDrawLog();
        sys_->choiceCursor = cursor;
        sys_->DrawChoiceMenu(100, 3, 40, 80, 120,
                             {u"Hi", nullptr, u"Yo", u"An entry past the count, very long indeed"});
        std::vector<std::string> expected;
        Append(expected, Plate(R - 128, 100, 128));
        expected.push_back(Call("DrawString Hi", {R - W(u"Hi") - 24, 104, 0xFFFFFF, 0}, 0, 255));
        // For the highlighted row one flash box is enough here; its geometry is asserted in the
        // tests above, so the full comparison is skipped.
        if (cursor == 2) {
            ASSERT_EQ(testsupport::LoggedOps("DrawBox").size(), 1u) << "the cursor row is highlighted";
            continue;
        }
        Append(expected, Plate(R - 128, 172, 128));
        expected.push_back(Call("DrawString Yo", {R - W(u"Yo") - 24, 176, 0xFFFFFF, 0}, 0, 255));
        EXPECT_EQ(Calls(), expected) << cursor;
    }

    // Never more than ten rows.
    plat::ClearDrawLog();
    sys_->choiceCursor = -1;
    // Twelve texts with a count of 50: ten string draws show that the cap beats both numbers.
    sys_->DrawChoiceMenu(0, 50, 1, 1, 1, {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11"});
    EXPECT_EQ(testsupport::LoggedOps("DrawString").size(), 10u);
}

TEST_F(ChoiceMenus, PopupMenuBackdropRowsAndCursor) {
    Phase(30);
    sys_->DrawPopupChoiceMenu(200, 300, 2, 1, 0, 40, 80, 120, {u"Take", u"Leave"});
    const int p = std::max(128, std::max(W(u"Take"), W(u"Leave")) + 48);
    std::vector<std::string> expected;
    // The same backdrop is drawn three times over. It reaches 8 pixels beyond the two rows of 36,
    // is based on a width of 3 x p, and is shaken: 200 - 8 + 3 = 195 and 300 - 8 - 2 = 290.
    for (int pass = 0; pass < 3; ++pass)
        expected.push_back(
            Call("DrawExtendGraph gradWR", {195, 290, 200 + 3 * p + 11, 300 + 72 + 6, 1}, 1, 255, 40, 80, 120));
    Append(expected, Plate(200, 300, p));
    expected.push_back(Call("DrawString Take", {212, 304, 0xFFFFFF, 0}, 0, 255));
    // Cursor row shifted 24 to the right; the sweep covers Tween(3P, 60, out, 2, 30).
    const int sweep = CGameSystem::Tween(3 * p, 60, TWEEN_EASE_OUT, 2.0, 30);
    expected.push_back(Call("DrawExtendGraph gradWR", {239, 334, 224 + 2 * p + 3, 370, 1}, 2, 128, 40, 80, 120));
    expected.push_back(Call("DrawExtendGraph gradR", {239, 334, 236 + sweep + 3, 370, 1}, 2, 240, 40, 80, 120));
    Append(expected, Plate(224, 336, p));
    expected.push_back(Call("DrawString Leave", {236, 340, 0xFFFFFF, 0}, 0, 255));
    // Same growth as in the shared list, measured from the plate shifted to 224: 640 + 4 beyond
    // its left and right edges, and a top of 336 - 12 = 324.
    expected.push_back(Call("DrawBox", {224 - 644, 324, 224 + p + 644, 384, 0x285078, 1}, 2, 128));
    EXPECT_EQ(Calls(), expected);
    ExpectEndState();

    // At rest the flash ends 4 pixels around the shifted plate; the popup's cursor is its own, not the shared one.
    plat::ClearDrawLog();
    sys_->choiceCursor = 0;
    sys_->DrawPopupChoiceMenu(200, 300, 2, 0, 10, 40, 80, 120, {u"Take", u"Leave"});
    const auto boxes = testsupport::LoggedOps("DrawBox");
    ASSERT_EQ(boxes.size(), 1u);
    // The plate of row 0 rests at 224 and 300, so 4 pixels around it give 220, 296 and a bottom of
    // 336 + 4 = 340.
    EXPECT_EQ(boxes[0].ints, (std::vector<int>{220, 296, 224 + p + 4, 340, 0x285078, 1}));
}

} // namespace
