// What the title draws, read back from the draw log: the backdrop's variants by state, the intro's flash and slide-in,
// the menu column and its highlight, the tear-down of the new-game and load sequences, the start sequence, and the
// load list, help page and quit screen.
#include "tests/party/PartyPanelFixture.h"

#include "title/CTitle.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace title_drawing_test {

using namespace partypanel;

// The image slots that SetUp fills. Slot 2 is left out, so a test that looks for title image 2 has
// to add it here first.
constexpr int kTitleImages[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The cast lets a colour be compared directly with the draw log, which keeps colours among its
// ints.
int Colour(int r, int g, int b) {
    return static_cast<int>(plat::GetColour(r, g, b));
}
const int kMagenta = Colour(255, 0, 255);
const int kBlack = Colour(0, 0, 0);
const int kWhite = Colour(255, 255, 255);

// The distance covered at frame t of an ease-out. Since it calls the game's own Tween, these tests
// check which target, duration and exponent the title uses, not the curve itself.
int EaseOut(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// Puts marker texts into the title so that a draw can be found by its string: 11 to 15 are the
// menu entries E1 to E5, 21 to 25 their descriptions D1 to D5, and 41 is the load list's H41. The
// title pointer is borrowed from the world, which keeps ownership.
class TitleDrawTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        title = world.title.get();
        for (int k : kTitleImages)
            title->images[k] = MakeImage(16, 16);
        for (int i = 1; i <= 5; ++i) {
            title->text.Set(10 + i, U("E" + std::to_string(i)));
            title->text.Set(20 + i, U("D" + std::to_string(i)));
        }
        title->text.Set(41, u"H41");
    }

    // Sets the state fields directly, without running the updates that lead to them, and draws one
    // frame. The log is cleared last before the draw, so the lookups below see that frame alone.
    // Other fields, such as listTimer, keep the value a test gave them.
    void Draw(int state, int t, int highlightTimer = 100, int cursor = 2) {
        title->state = state;
        title->stateFrame = t;
        title->highlightTimer = highlightTimer;
        title->menuCursor = cursor;
        plat::ClearDrawLog();
        title->Draw();
    }
    std::vector<plat::DrawLogEntry> OfTitleImage(int k) const { return Ops("DrawRotaGraph", title->images[k]); }
    // Filled boxes starting at (x1, y1).
    static std::vector<plat::DrawLogEntry> BoxesAt(int x1, int y1) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if (e.ints[0] == x1 && e.ints[1] == y1) out.push_back(e);
        return out;
    }

    // Full-screen filled boxes drawn after the rings (whose screen blend clears the screen with one of its own).
    static std::vector<plat::DrawLogEntry> ScreenBoxesAfterRings() {
        std::vector<plat::DrawLogEntry> out;
        bool afterRings = false;
        for (const auto& e : plat::GetDrawLog()) {
            // The flag is set before the box test and never reset within the frame, so boxes
            // logged earlier than the first BlendDodge are skipped and later ones are kept in draw
            // order.
            if (e.op == "BlendDodge") afterRings = true;
            if (afterRings && e.op == "DrawBox" && Head(e, 4) == std::vector<int>{0, 0, 1920, 1080}) out.push_back(e);
        }
        return out;
    }

    CTitle* title = nullptr;
};

TEST_F(TitleDrawTest, BackdropFollowsTheStateItIsDrawnFor) {
    // The two lines are given by their moving ends. leftLine is the bottom of a line growing down
    // from 0, so 0 means no length; rightLine is the top of a line growing up, so 1080 means no
    // length and 0 the full height.
    struct Case {
        const char* name;
        int state, t;
        double backgroundScale;
        int leftBand, darkBand, leftLine, rightLine;
    };
    // In the intro the dark band and the lines start at frame 40, so frame 45 is step 5 of their
    // 50, while the left band has been moving since frame 0. When the title is left, the dark band
    // takes 90 frames and the others 60, so at frame 90 all of them are gone.
    const Case cases[] = {
        {"IntroFirstFrame", TITLE_INTRO, 0, 2.5, 0, 0, 0, 1080},
        {"IntroMidway", TITLE_INTRO, 45, 2.5 - CGameSystem::TweenReal(1.5, 90, TWEEN_EASE_OUT, 3.0, 45),
         EaseOut(480, 110, 4.0, 45), EaseOut(1920, 50, 4.0, 5), EaseOut(1080, 50, 4.0, 5),
         1080 - EaseOut(1080, 50, 4.0, 5)},
        {"IntroBuilt", TITLE_INTRO, 110, 1.0, 480, 1920, 1080, 0},
        {"Menu", TITLE_MENU, 7, 1.0, 480, 1920, 1080, 0},
        {"Help", TITLE_HELP, 0, 1.0, 480, 1920, 1080, 0},
        {"NewGameLeaving", TITLE_NEW_GAME, 30, 1.0, 480 - EaseOut(480, 60, 2.0, 30), 1920 - EaseOut(1920, 90, 2.0, 30),
         1080 - EaseOut(1080, 60, 2.0, 30), EaseOut(1080, 60, 2.0, 30)},
        {"LoadStartGone", TITLE_LOAD_START, 90, 1.0, 0, 0, 0, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.state, c.t);
        EXPECT_DOUBLE_EQ(At(OfTitleImage(1), 0).reals[0], c.backgroundScale);
        const auto left = At(BoxesAt(0, 0), 0);
        EXPECT_EQ(left.ints[2], c.leftBand);
        EXPECT_EQ(left.ints[4], kMagenta);
        ExpectBlend(left, plat::kBlendAlpha, 100, 255, 255, 255);
        const auto dark = At(BoxesAt(0, 592), 0);
        EXPECT_EQ(dark.ints[2], c.darkBand);
        ExpectBlend(dark, plat::kBlendAlpha, 170, 255, 255, 255);
        EXPECT_EQ(At(BoxesAt(12, 0), 0).ints[3], c.leftLine);
        // The expected top edge is part of the lookup, so a line at the wrong height shows up as a
        // missing box.
        const auto right = At(BoxesAt(1906, c.rightLine), 0);
        ExpectBlend(right, plat::kBlendAlpha, 255, 255, 255, 255);
        // The overlay keeps the violet tint of the bands, unblended.
        ExpectBlend(At(OfTitleImage(3), 0), plat::kBlendNone, 255, 64, 0, 255);
        ExpectBlend(At(Ops("DrawExtendGraph", Image(IMG_GRADATION_W_DOWN)), 0), plat::kBlendAdd, 100, 172, 255, 0);
        // The bands' extents, the light behind the menu and the corner mark stand still in every state.
        EXPECT_EQ(dark.ints[3], 832);
        // Several draws share one gradation image, such as the two that end at the bottom of the
        // screen, so they are told apart by all four corners.
        auto stretched = [](int image, std::vector<int> corners) {
            std::vector<plat::DrawLogEntry> out;
            for (const auto& e : Ops("DrawExtendGraph", image))
                if (Head(e, 4) == corners) out.push_back(e);
            return out;
        };
        ExpectBlend(At(stretched(Image(IMG_GRADATION_W_UP), {0, 712, 1920, 1080}), 0), plat::kBlendAlpha, 200, 64, 0,
                    255);
        ExpectBlend(At(stretched(Image(IMG_GRADATION_W_UP), {0, 907, 1920, 1080}), 0), plat::kBlendAdd, 100, 64, 0,
                    255);
        ExpectBlend(At(stretched(Image(IMG_GRADATION_W_RIGHT), {1075, 604, 1689, 820}), 0), plat::kBlendAlpha, 128, 255,
                    255, 255);
        // (The intro's footer stays away while its fade is below 0; the help page draws the mark once more.)
        const bool footer = c.state != TITLE_INTRO || 2 * c.t - 120 >= 0;
        ASSERT_EQ(OfTitleImage(12).size(), footer ? (c.state == TITLE_HELP ? 2u : 1u) : 0u);
        if (footer) {
            EXPECT_EQ(Head(OfTitleImage(12)[0], 2), (std::vector<int>{1747, 993}));
            EXPECT_DOUBLE_EQ(OfTitleImage(12)[0].reals[0], 1.0);
        }
    }
}

TEST_F(TitleDrawTest, LogoRingsBarAndEntriesByState) {
    // In a case with 0 draws the matching position, scale and blend fields are fillers that the
    // loop does not read.
    struct Case {
        const char* name;
        int state, t;
        // Logo: draws, x, scale, blend; rings: first ring's value, draws of "05.png" and their value; the bar's left
        // edge and value (0 draws when its value is below 0); the first entry's x and value.
        int logoDraws, logoX;
        double logoScale;
        int logoMode, logoValue, ring1, ring3Draws, ring3, barDraws, barX, bar, entryDraws, entryX, entry;
    };
    // The leaving rows fit one fade of 255 - 4 * t. At frame 30 that is 135, the logo has moved 2
    // * 30 left to 516, and the bar and entry have moved 30 / 2 right to 1074 and 1090. At frame
    // 64 the fade is -1, so logo, bar, entry and "05.png" vanish, while the first ring falls by 1
    // per frame and is still at 85 - 64 = 21.
    const Case cases[] = {
        {"IntroFirstFrame", TITLE_INTRO, 0, 1, 576, 2.0, plat::kBlendNone, 255, 85, 3, 255, 0, 0, 0, 0, 0, 0},
        {"IntroLastFrame", TITLE_INTRO, 119, 1, 576, 1.0, plat::kBlendNone, 255, 85, 3, 255, 1, 1059, 118, 1, 1075,
         118},
        {"Menu", TITLE_MENU, 3, 1, 576, 1.0, plat::kBlendNone, 255, 85, 3, 255, 1, 1059, 255, 1, 1075, 255},
        {"NewGameFading", TITLE_NEW_GAME, 30, 1, 516, 1.0, plat::kBlendAlpha, 135, 55, 3, 135, 1, 1074, 135, 1, 1090,
         135},
        {"NewGameGone", TITLE_NEW_GAME, 64, 0, 0, 0.0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0},
        {"LoadStartFading", TITLE_LOAD_START, 10, 1, 556, 1.0, plat::kBlendAlpha, 215, 75, 3, 215, 1, 1064, 215, 1,
         1080, 215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.state, c.t);
        const auto logo = OfTitleImage(0);
        // An assertion and not an expectation, because the checks below index into the vector and
        // must not run on an empty one.
        ASSERT_EQ(logo.size(), static_cast<size_t>(c.logoDraws));
        if (c.logoDraws > 0) {
            EXPECT_EQ(logo[0].ints[0], c.logoX);
            EXPECT_EQ(logo[0].ints[1], 712);
            EXPECT_DOUBLE_EQ(logo[0].reals[0], c.logoScale);
            ExpectBlend(logo[0], c.logoMode, c.logoValue, 255, 255, 255);
        }
        ExpectBlend(At(OfTitleImage(4), 0), plat::kBlendAdd, c.ring1, 255, 255, 255);
        const auto ring3 = OfTitleImage(5);
        ASSERT_EQ(ring3.size(), static_cast<size_t>(c.ring3Draws));
        // The three rings share one image and one blend value, so the scale at each position also
        // fixes their draw order.
        const double ring3Scales[] = {2.0, 2.7, 6.4};
        for (size_t k = 0; k < ring3.size(); ++k) {
            EXPECT_DOUBLE_EQ(ring3[k].reals[0], ring3Scales[k]);
            ExpectBlend(ring3[k], plat::kBlendAdd, c.ring3, 255, 255, 255);
        }
        std::vector<plat::DrawLogEntry> bars;
        // The bar's left edge moves while the title is being left, so the bar is found by its
        // fixed top and bottom.
        for (const auto& e : Ops("DrawBox"))
            if (e.ints[1] == 598 && e.ints[3] == 826) bars.push_back(e);
        ASSERT_EQ(bars.size(), static_cast<size_t>(c.barDraws));
        if (c.barDraws > 0) {
            EXPECT_EQ(bars[0].ints[0], c.barX);
            EXPECT_EQ(bars[0].ints[2], c.barX + 10);
            ExpectBlend(bars[0], plat::kBlendAlpha, c.bar, 255, 255, 255);
        }
        const auto entry = TextsEqual(u"E1");
        ASSERT_EQ(entry.size(), static_cast<size_t>(c.entryDraws));
        if (c.entryDraws > 0) {
            EXPECT_EQ(entry[0].ints[0], c.entryX);
            ExpectBlend(entry[0], plat::kBlendAlpha, c.entry, 255, 255, 255);
        }
    }
}

TEST_F(TitleDrawTest, IntroOpensBlackFlashesWhiteAndSlidesTheEntriesIn) {
    struct Case {
        int t;
        // Full-screen boxes after the footer: colour, mode, value.
        std::vector<std::vector<int>> flash;
    };
    // The white values fit two ramps. One rises by 20 per frame: 0 at frame 0 and 200 at frame 10.
    // The other falls as 300 - 3 * t: 270 capped to 255 at frame 10, 150 at 50, 0 at 100, and
    // below 0 at 110, where no box is drawn. A value of 0 still logs a box.
    const Case cases[] = {
        {0, {{kBlack, plat::kBlendNone, 255}, {kWhite, plat::kBlendAdd, 0}}},
        {10, {{kBlack, plat::kBlendNone, 255}, {kWhite, plat::kBlendAdd, 200}, {kWhite, plat::kBlendAdd, 255}}},
        {50, {{kWhite, plat::kBlendAdd, 150}}},
        {100, {{kWhite, plat::kBlendAdd, 0}}},
        {110, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Draw(TITLE_INTRO, c.t);
        std::vector<std::vector<int>> flash;
        // The boxes are collected in draw order, so the comparison also fails if the black box
        // comes after the white ones.
        for (const auto& e : ScreenBoxesAfterRings())
            flash.push_back({e.ints[4], e.blendMode, e.blendParam});
        EXPECT_EQ(flash, c.flash);
    }
    // Entry i slides in ten frames after the one above it; the footer shares the entries' value.
    Draw(TITLE_INTRO, 70);
    // At frame 70 entry 1 is at step 70 of 80 and entry 5 at step 30. Each starts 1920 left of its
    // resting place at 1075. The shared value is 2 * 70 - 120 = 20.
    for (int i = 1; i <= 5; ++i) {
        const auto e = FindText(U("E" + std::to_string(i)));
        EXPECT_EQ(e.ints[0], 1075 - 1920 + EaseOut(1920, 80, 4.0, 70 - 10 * (i - 1))) << i;
        EXPECT_EQ(e.blendParam, 20) << i;
    }
    const auto footer = FindText(u"Trial DEMO ver0107");
    EXPECT_EQ(Head(footer, 2), (std::vector<int>{23, 1052}));
    ExpectBlend(footer, plat::kBlendAlpha, 20, 255, 255, 255);
    // Draw puts the cursor on entry 2 by default, so D2 is the description that would appear if
    // the intro showed one.
    EXPECT_TRUE(TextsEqual(u"D2").empty());
}

TEST_F(TitleDrawTest, HighlightedEntryAndItsSweep) {
    struct Case {
        const char* name;
        int state, highlightTimer;
        // The light band at 85 is drawn on the menu and load list only; E is the sweep's exponent.
        bool band;
        // A higher exponent makes the sweep cover most of its width in the first frames, so 20
        // snaps across where 6 glides.
        double exponent;
    };
    const Case cases[] = {
        {"Menu", TITLE_MENU, 10, true, 6.0},          {"MenuSweepRestarts", TITLE_MENU, 118, true, 6.0},
        {"LoadList", TITLE_LOAD_LIST, 40, true, 6.0}, {"Options", TITLE_OPTIONS, 10, false, 20.0},
        {"Help", TITLE_HELP, 10, false, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.state, 5, c.highlightTimer, 3);
        // Entries 1 and 2 small, 3 large, then 4 and 5 below it.
        const int ys[] = {608, 646, 684, 748, 786};
        // Entries are 38 apart, except that the one after the highlighted entry is 64 below it to
        // make room for the larger font: 684 + 64 = 748.
        for (int i = 1; i <= 5; ++i) {
            const auto e = FindText(U("E" + std::to_string(i)));
            EXPECT_EQ(Head(e, 2), (std::vector<int>{1075, ys[i - 1]})) << i;
            EXPECT_EQ(e.image, Font(i == 3 ? FONT_AA_54 : FONT_AA_36)) << i;
        }
        // The sweep repeats every 108 frames, so a timer of 118 must look like a timer of 10, with
        // a value of 255 - 20 = 235. At the last step, 107, the value is still 41, so it does not
        // go negative before the restart.
        const int h = c.highlightTimer % 108;
        std::vector<plat::DrawLogEntry> strips;
        // The light band and the sweep use the same image and the same top left corner, so the
        // filter finds both. The band is drawn first, which is why strips[0] is the band and the
        // last strip is the sweep.
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT)))
            if (e.ints[0] == 1075 && e.ints[1] == 680) strips.push_back(e);
        ASSERT_EQ(strips.size(), c.band ? 2u : 1u);
        if (c.band) {
            EXPECT_EQ(Head(strips[0], 4), (std::vector<int>{1075, 680, 2995, 738}));
            ExpectBlend(strips[0], plat::kBlendAlpha, 85, 128, 0, 128);
        }
        const auto& sweep = strips.back();
        EXPECT_EQ(
            Head(sweep, 4),
            (std::vector<int>{1075, 680, 1075 + CGameSystem::Tween(1920, 108, TWEEN_EASE_OUT, c.exponent, h), 738}));
        ExpectBlend(sweep, plat::kBlendAdd, 255 - 2 * h, 255, 0, 255);
        const auto underline = At(BoxesAt(1075, 734), 0);
        EXPECT_EQ(underline.ints[2], 2075);
        ExpectBlend(underline, plat::kBlendAlpha, 255, 255, 255, 255);
        // The description follows the cursor: entry 3 takes text 20 + 3.
        const auto description = FindText(u"D3");
        EXPECT_EQ(Head(description, 2), (std::vector<int>{1075, 836}));
    }
}

TEST_F(TitleDrawTest, StartSequencePicturesAndShake) {
    struct Case {
        int t;
        int y;         // of the rising pictures
        // A value of 0 still counts as a draw, which is different from -1. The first "08.png" fits
        // 2 * t - 240, so 60 at frame 150, and "10.png" fits 2 * t - 420, so 60 at frame 240. Both
        // stop at 255 and are not drawn while negative.
        int values[5]; // "08.png" twice, "09.png", "10.png", "07.png"; -1 not drawn
        int burst;     // draws of "11.png"
        int shake;
    };
    // The pictures rise from 900 by 360 over 180 frames starting at frame 60. Frame 150 is step 90
    // of that, and from frame 240 on they rest at 540.
    const Case cases[] = {
        {60, 900, {-1, 0, 240, -1, 120}, 0, 0},
        {150, 900 - EaseOut(360, 180, 2.0, 90), {60, 255, 255, -1, 255}, 0, 3},
        {240, 540, {240, 255, 255, 60, 255}, 0, 12},
        {300, 540, {255, 255, 255, 180, 255}, 0, 20},
        {360, 540, {255, 255, 255, 255, 255}, 2, 20},
        {369, 540, {255, 255, 255, 255, 255}, 2, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Draw(TITLE_NEW_GAME, c.t);
        struct Picture {
            int image, mode;
            double scale;
        };
        // In the same order as the values of a case. "08.png" is drawn at two sizes, so image and
        // scale together pick out one draw. The scales are exact in binary, so comparing them with
        // == is reliable.
        const Picture pictures[] = {{8, plat::kBlendMul, 4.0},
                                    {8, plat::kBlendMul, 2.0},
                                    {9, plat::kBlendAdd, 2.5},
                                    {10, plat::kBlendAdd, 1.0},
                                    {7, plat::kBlendAlpha, 1.0}};
        for (int k = 0; k < 5; ++k) {
            const Picture& p = pictures[k];
            std::vector<plat::DrawLogEntry> drawn;
            for (const auto& e : OfTitleImage(p.image))
                if (e.reals[0] == p.scale) drawn.push_back(e);
            ASSERT_EQ(drawn.size(), c.values[k] < 0 ? 0u : 1u) << k;
            if (drawn.empty()) continue;
            EXPECT_EQ(Head(drawn[0], 2), (std::vector<int>{960, c.y})) << k;
            // Still in the magenta the bands before them set.
            ExpectBlend(drawn[0], p.mode, c.values[k], 255, 0, 255);
        }
        const auto burst = OfTitleImage(11);
        ASSERT_EQ(burst.size(), static_cast<size_t>(c.burst));
        // Image "11.png" is drawn twice, first with alpha and then additively on top.
        if (c.burst == 2) {
            EXPECT_DOUBLE_EQ(burst[0].reals[0], 1.2);
            ExpectBlend(burst[0], plat::kBlendAlpha, 255, 255, 255, 255);
            ExpectBlend(burst[1], plat::kBlendAdd, 255, 255, 255, 255);
        }
        // The shake is not a draw, so it is read from the game system after the frame and not from
        // the log.
        EXPECT_EQ(sys->shakeRequest, c.shake);
    }
    // The wash-out stays clear for 60 frames, then turns magenta.
    for (const auto& [t, value] : {std::pair{59, 0}, std::pair{61, 4}}) {
        Draw(TITLE_LOAD_START, t);
        std::vector<plat::DrawLogEntry> wash;
        // The backdrop draws the same gradation image with tops at 712 and 907, so the top of 216
        // singles out the wash. Its value is 4 per frame after frame 60: frame 61 gives 4, and
        // frame 59 is held at 0 but still drawn.
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_W_UP)))
            if (e.ints[1] == 216) wash.push_back(e);
        ExpectBlend(At(wash, 0), plat::kBlendAlpha, value, 255, 0, 255);
        EXPECT_TRUE(OfTitleImage(11).empty());
    }
}

// The title's sparks, held against the same spawns made by hand from the same seed: the backdrop's on about two
// frames in three (a draw of 0..99 below 66), slower in the intro, and the start sequence's two columns, with the
// sparks over the whole width from frame 180; every value drawn in column order, into its own pool.
TEST_F(TitleDrawTest, SparksCarryTheirRowsDrawsInColumnOrder) {
    // Takes a snapshot of the live particles of both pools. The empty row between them makes a
    // spark in the wrong pool fail the comparison, even if all its fields are right.
    const auto live = [&] {
        std::vector<std::vector<int>> out;
        for (const auto* pool : {&sys->sceneParticles, &sys->overlayParticles}) {
            for (const SystemParticle& p : *pool)
                if (p.age >= 1) out.push_back(testsupport::ParticleFields(p));
            out.push_back({}); // between the pools
        }
        return out;
    };
    const auto r = [](int n) { return plat::Rand(n); };
    const auto rs = [](int n) { return CGameSystem::RandomSigned(n); };
    // Holds the values that the spark rows share. Positions are in hundredths of a pixel, so
    // 192000 spans the width of 1920, and a y of 118800 lies below the bottom edge at 108000.
    const auto spawn = [&](bool overlay, int x, int speed, int speedDivisor, int turn, int scale, int scaleDivisor,
                           int alpha, int additive) {
        if (overlay)
            sys->SpawnOverlayParticle(x, 118800, 255, 0, 255, 255, 0, 255, speed, speedDivisor, -9000, turn, scale,
                                      scaleDivisor, alpha, -40, additive);
        else
            sys->SpawnSceneParticle(x, 118800, 255, 0, 255, 255, 0, 255, speed, speedDivisor, -9000, turn, scale,
                                    scaleDivisor, alpha, -40, additive);
    };
    struct Case {
        const char* name;
        int state, t;
        int speedRange, speedBase; // of the backdrop's spark
    };
    const Case cases[] = {
        {"Intro", TITLE_INTRO, 30, 800, 160},
        {"Menu", TITLE_MENU, 5, 1000, 200},
        {"NewGameBefore180", TITLE_NEW_GAME, 179, 1000, 200},
        {"NewGameFrom180", TITLE_NEW_GAME, 200, 1000, 200},
    };
    // A few seeds, and the first whose gate draw is 65 and 66, on either side of the threshold.
    std::vector<uint32_t> seedList = {1, 2, 3, 4, 5, 6};
    for (const int gate : {65, 66})
        for (uint32_t seed = 1;; ++seed) {
            // Each seed is tried until its first draw equals the wanted gate. That first draw is
            // the one that decides on the backdrop's spark: 65 still spawns it and 66 does not.
            plat::SeedRand(seed);
            if (plat::Rand(99) == gate) {
                seedList.push_back(seed);
                break;
            }
        }
    int backdropSparks = 0, seeds = 0;
    for (const Case& c : cases)
        for (const uint32_t seed : seedList) {
            SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
            const int t = c.t;
            sys->ClearSceneParticles();
            sys->ClearOverlayParticles();
            plat::SeedRand(seed);
            if (r(99) < 66) {
                ++backdropSparks;
                // Each number is stored in a variable before the spawn because C++ leaves the
                // order in which function arguments are evaluated open. Declarators in one
                // statement run from left to right, so the sequence is fixed.
                const int x = r(192000), speed = r(c.speedRange) + c.speedBase, speedDivisor = r(2) + 100;
                const int turn = rs(20), scale = r(600) + 60, alpha = r(4800) + 400;
                spawn(false, x, speed, speedDivisor, turn, scale, 100, alpha, 1);
            }
            ++seeds;
            // This call has to stay between the backdrop's spark and the start sequence's spawns,
            // so that it works on the same live particles as in the title's own frame. Moved below
            // the columns, it would also process sparks that the title adds later.
            sys->DrawSceneParticles(50, 50);
            if (c.state == TITLE_NEW_GAME) {
                for (const bool overlay : {false, true}) {
                    // Both columns are centred on x 960. The scene column reaches 384 pixels to
                    // each side and the overlay column 240. For the scene column the speed runs
                    // from 3200 to 35200.
                    const int half = overlay ? 240 : 384, top = overlay ? 24000 : 32000, size = overlay ? 2400 : 3200;
                    const int x = 96000 + 100 * rs(half), speed = r(top) + top / 10, speedDivisor = r(7) + 103;
                    const int turn = rs(20), scale = r(size) + size / 10, scaleDivisor = r(5) + 103;
                    // A single random draw is left among the arguments, so their evaluation order
                    // cannot change the sequence.
                    spawn(overlay, x, speed, speedDivisor, turn, scale, scaleDivisor, r(1200) + 1200, overlay ? 1 : 0);
                }
                if (t >= 180) {
                    // The ranges grow with the frame. At frame 180 the speed is 1200 to 3600 and
                    // the scale 120 to 720; at frame 200 they are 1600 to 6400 and 120 to 1520.
                    // The case at frame 179 checks that nothing is drawn from the sequence here
                    // yet.
                    const int x = r(192000), speed = r(120 * t - 19200) + 20 * t - 2400, speedDivisor = r(7) + 103;
                    const int turn = rs(20), scale = r(40 * t - 6600) + 120, scaleDivisor = r(5) + 101;
                    spawn(true, x, speed, speedDivisor, turn, scale, scaleDivisor, 1200, 0);
                }
            }
            const auto expected = live();

            // Both pools are emptied and the generator is seeded again, so the title starts from
            // the same state as the spawns made by hand. Without this, expected sparks would still
            // be in the pools and the random sequence would have moved on.
            sys->ClearSceneParticles();
            sys->ClearOverlayParticles();
            plat::SeedRand(seed);
            Draw(c.state, t);
            EXPECT_EQ(live(), expected);
        }
    // The seeds give frames with and without the backdrop's spark.
    EXPECT_GT(backdropSparks, 0);
    // Together with the check above, this makes sure that both outcomes of the gate were
    // exercised; seeds that gave only one would leave half of the rule untested.
    EXPECT_LT(backdropSparks, seeds);
    sys->ClearSceneParticles();
    sys->ClearOverlayParticles();
}

TEST_F(TitleDrawTest, LoadListHelpAndQuitScreens) {
    Draw(TITLE_LOAD_LIST, 5);
    auto shade = At(ScreenBoxesAfterRings(), 0);
    EXPECT_EQ(Head(shade, 5), (std::vector<int>{0, 0, 1920, 1080, kBlack}));
    ExpectBlend(shade, plat::kBlendAlpha, 200, 255, 255, 255);
    EXPECT_TRUE(Drawn(u"H41"));

    for (const auto& [timer, value] :
         {std::pair{1, 20}, std::pair{11, 220}, std::pair{12, 225}, std::pair{INT_MAX, 225}}) {
        SCOPED_TRACE(timer);
        // The shade gains 20 per frame up to 225: timer 11 gives 220, and timer 12 would give 240
        // and is capped. INT_MAX must give 225 too, although 20 times that does not fit in an int,
        // so the limit has to hold before such a product is formed.
        title->listTimer = timer;
        Draw(TITLE_HELP, 0);
        shade = At(ScreenBoxesAfterRings(), 0);
        EXPECT_EQ(Head(shade, 5), (std::vector<int>{0, 0, 1920, 1080, kBlack}));
        ExpectBlend(shade, plat::kBlendAlpha, value, 255, 255, 255);
        // The corner mark is drawn once more over the page.
        EXPECT_EQ(OfTitleImage(12).size(), 2u);
    }
    // The two help texts, the second under the first, both scrolled.
    title->text.Set(100, u"T100@second");
    title->text.Set(101, u"T101");
    town->textScroll = 30;
    Draw(TITLE_HELP, 0);
    // The second text starts where the first one ends, so its expected y needs the measured height
    // of the first, taken with the same font and spacing. The 12 is the top margin, and the scroll
    // of 30 moves both texts up alike.
    const int h1 = sys->TextLinesHeight(Font(FONT_EDGE_26), 3, u"T100@second");
    EXPECT_EQ(Head(FindText(u"T100"), 2), (std::vector<int>{48, 12 - 30}));
    EXPECT_EQ(Head(FindText(u"T101"), 2), (std::vector<int>{64, h1 + 12 - 30}));
    town->textScroll = 0;

    for (const auto& [frame, value] : {std::pair{0, 0}, std::pair{10, 50}, std::pair{60, 255}}) {
        SCOPED_TRACE(frame);
        // The quit screen's fade follows the global frame counter at 5 per frame: 10 gives 50, and
        // 60 would give 300 and is capped at 255. The state frame stays at 3 throughout, so it
        // cannot be the source of the changing value.
        sys->frameCounter = frame;
        Draw(TITLE_QUIT, 3);
        // One log entry means that the black box is the whole frame, with no backdrop or menu
        // drawn under it.
        ASSERT_EQ(plat::GetDrawLog().size(), 1u);
        const auto black = plat::GetDrawLog()[0];
        EXPECT_EQ(Head(black, 5), (std::vector<int>{0, 0, 1920, 1080, kBlack}));
        ExpectBlend(black, plat::kBlendAlpha, value, 255, 255, 255);
    }
}

} // namespace title_drawing_test
