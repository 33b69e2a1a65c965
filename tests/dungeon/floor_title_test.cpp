// The floor title card through the draw log: nothing before frame 30, the capture and blur of frame 30, the fades and
// glides of the entrance, the held pose and the exit at the frames where they start and end, and a two-line title
// moving the text block, its band and its bar up together.
#include "tests/dungeon/PanelFixture.h"

#include <algorithm>

namespace {

using panel_test::Head;
using panel_test::State;

constexpr int kAlpha = plat::kBlendAlpha, kAdd = plat::kBlendAdd, kMul = plat::kBlendMul;

class FloorTitleTest : public DungeonPanelTest {
protected:
    void SetUp() override {
        DungeonPanelTest::SetUp();
        d->dungeonIcon = MakeImage(200, 200);
        d->gridIcon = MakeImage(128, 128);
        d->dungeonImageBand = MakeImage(1920, 648);
        d->titleNameImage = MakeImage(640, 120);
        // The English title is read from text 19 and the Japanese one from text 21, while text 101
        // supplies the word before the number in "Floor 3".
        d->text.Set(19, u"Sunken Halls");
        d->text.Set(21, u"JP Title");
        d->text.Set(101, u"Floor");
        sys->language = LANG_ENGLISH;
        StartLog();
    }
    // The log is cleared before drawing, so it holds the entries of frame t alone and indexes into
    // it count from the start of that frame.
    void DrawAt(int t) {
        sys->frameCounter = t;
        plat::ClearDrawLog();
        d->DrawFloorTitle();
    }
    // Finds the first entry with this op and image. A miss is recorded as a non-fatal failure and
    // answered with a static blank entry, so the reference is valid either way. A found entry
    // lives in the draw log, so read it before the next DrawAt clears that log.
    static const plat::DrawLogEntry& One(const std::string& op, int image) {
        static const plat::DrawLogEntry missing;
        const auto& log = plat::GetDrawLog();
        const auto it =
            std::find_if(log.begin(), log.end(), [&](const auto& e) { return e.op == op && e.image == image; });
        if (it == log.end()) {
            ADD_FAILURE() << op << " of " << image << " not drawn";
            return missing;
        }
        return *it;
    }
    // The filled boxes in the theme colour: the bar beside the title, then the line under it.
    static std::vector<plat::DrawLogEntry> ThemeBoxes() {
        std::vector<plat::DrawLogEntry> out;
        // The fifth integer of a DrawBox is its colour, after the two corners. Log order is kept,
        // so callers can take index 0 as the bar and index 1 as the line.
        for (const auto& e : Ops("DrawBox"))
            if (static_cast<uint32_t>(e.ints[4]) == plat::GetColour(90, 150, 210)) out.push_back(e);
        return out;
    }
};

TEST_F(FloorTitleTest, NothingBeforeFrameThirtyWhichCapturesAndBlursTheScreen) {
    for (int t : {0, 1, 15, 29}) {
        DrawAt(t);
        EXPECT_TRUE(plat::GetDrawLog().empty()) << t;
    }
    DrawAt(30);
    const auto& log = plat::GetDrawLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].op, "GetDrawScreenGraph");
    EXPECT_EQ(log[0].image, sys->workScreens[SCREEN_CAPTURE]);
    EXPECT_EQ(log[1].op, "FilterGauss");
    EXPECT_EQ(Head(log[1], 2), std::vector<int>({sys->workScreens[SCREEN_CAPTURE_BLUR], 32}));
    // Frame 31 must reuse the blurred screen without filtering again. Its blend of 6 lies on the
    // way from 0 at frame 30 to 255 at frame 75, as the table in the next test has it.
    DrawAt(31);
    EXPECT_TRUE(Ops("FilterGauss").empty());
    EXPECT_EQ(One("DrawGraph", sys->workScreens[SCREEN_CAPTURE_BLUR]).blendParam, 6);
}

TEST_F(FloorTitleTest, LayersFollowTheFrameOnEntranceHoldAndExit) {
    // The floor label is right-aligned, so its x depends on the measured width: 1904 - floorWidth
    // puts the right edge at 1904 in the held pose.
    const int floorWidth = Width(u"Floor 3", FONT_AA_88);
    // Tween takes the full change, the length in frames, the curve, its power and the frames
    // elapsed. The entrance counts from frame 30, so frame 75 is 45 elapsed, halfway through a
    // 90-frame glide.
    const int ease90 = CGameSystem::Tween(90, 90, TWEEN_EASE_OUT, 2.0, 45);
    const int ease180 = CGameSystem::Tween(180, 90, TWEEN_EASE_OUT, 2.0, 45);
    const struct {
        int t;
        int blur, band, icon;     // blend parameters of layers 1, 7 and 9
        // Exit glides count from frame 120. The icon reaches 390 + 90 = 480 there and 480 + 40 =
        // 520 at frame 180. The grid's entrance lasts only 75 frames, so at frame 119, with 89
        // elapsed, it already stands at 1629 + 60 = 1689.
        int iconX, gridX, titleX; // glides of layers 9, 16 and 18
        // On entrance the right edge runs from 8 to 8 + 1904 = 1912. On exit the left edge follows
        // it, so at frame 180 the box has no width but is still logged.
        std::vector<int> line;    // layer 19's box
        int nameX, floorX;        // layers 20 and 21
        // The values fit 2 a frame held between 0 and 100: 45 * 2 = 90 at frame 75, and 100 - 30 *
        // 2 = 40 at frame 150.
        int halfTone;             // layer 8
    } cases[] = {
        {30, 0, 0, 0, 390, 1629, 204, {8, 360, 8, 388}, -50, 1904 - floorWidth - 120, 0},
        {75,
         255,
         180,
         70,
         390 + ease90,
         1629 + CGameSystem::Tween(60, 75, TWEEN_EASE_OUT, 3.0, 45),
         204 - ease180,
         {8, 360, 8 + CGameSystem::Tween(1904, 60, TWEEN_EASE_OUT, 5.0, 45), 388},
         ease90 - 50,
         1904 - floorWidth - 120 + CGameSystem::Tween(120, 90, TWEEN_EASE_OUT, 2.0, 45),
         90},
        {119,
         255,
         255,
         246,
         390 + CGameSystem::Tween(90, 90, TWEEN_EASE_OUT, 2.0, 89),
         1689,
         204 - CGameSystem::Tween(180, 90, TWEEN_EASE_OUT, 2.0, 89),
         {8, 360, 1912, 388},
         CGameSystem::Tween(90, 90, TWEEN_EASE_OUT, 2.0, 89) - 50,
         1904 - floorWidth - 120 + CGameSystem::Tween(120, 90, TWEEN_EASE_OUT, 2.0, 89),
         100},
        {120, 255, 255, 255, 480, 1689, 24, {8, 360, 1912, 388}, 40, 1904 - floorWidth, 100},
        {150,
         150,
         180,
         105,
         480 + CGameSystem::Tween(40, 60, TWEEN_EASE_IN, 2.0, 30),
         1689 + CGameSystem::Tween(20, 50, TWEEN_EASE_IN, 3.0, 30),
         24 - CGameSystem::Tween(60, 60, TWEEN_EASE_IN, 2.0, 30),
         {8 + CGameSystem::Tween(1904, 50, TWEEN_EASE_IN, 5.0, 30), 360, 1912, 388},
         40 + CGameSystem::Tween(30, 60, TWEEN_EASE_IN, 2.0, 30),
         1904 - floorWidth + CGameSystem::Tween(40, 60, TWEEN_EASE_IN, 2.0, 30),
         40},
        {180, 0, 0, 0, 520, 1709, -36, {1912, 360, 1912, 388}, 70, 1904 - floorWidth + 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        DrawAt(c.t);
        EXPECT_EQ(One("DrawGraph", sys->workScreens[SCREEN_CAPTURE_BLUR]).blendParam, c.blur);
        EXPECT_EQ(One("DrawGraph", d->dungeonImageBand).blendParam, c.band);
        const auto& icon = One("DrawRotaGraph", d->dungeonIcon);
        EXPECT_EQ(Head(icon, 2), std::vector<int>({c.iconX, 270}));
        EXPECT_EQ(State(icon), std::vector<int>({kAdd, c.icon, 255, 255, 255}));
        EXPECT_EQ(Head(One("DrawRotaGraph", d->gridIcon), 2), std::vector<int>({c.gridX, 270}));
        const auto& half = One("DrawRectGraph", sys->systemImages[IMG_HALF_TONE_W2]);
        EXPECT_EQ(Head(half, 8), std::vector<int>({-160, 360, 0, 0, 960, 648, 1, 1}));
        EXPECT_EQ(State(half), std::vector<int>({kMul, c.halfTone, 45, 75, 105}));
        const auto boxes = ThemeBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(Head(boxes[1], 4), c.line);
        const plat::DrawLogEntry* title = FindText(u"Sunken Halls");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->ints[0], c.titleX);
        const auto texts = Texts();
        // A one-line title gives three strings in a fixed order: title, small name, floor label.
        // More title lines would shift the last two indexes.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(Head(texts[1], 2), std::vector<int>({c.nameX, 362}));
        EXPECT_EQ(texts[2].text, u"Floor 3");
        EXPECT_EQ(Head(texts[2], 2), std::vector<int>({c.floorX, 268}));
        // The dark ellipse keeps its place and strength throughout.
        const auto& ellipse = One("DrawModiGraph", sys->versatileImages[1]);
        // Integers 0, 1 and 4, 5 are opposite corners of the quad, so their mean is its centre
        // whatever its size.
        EXPECT_EQ(std::vector<int>({(ellipse.ints[0] + ellipse.ints[4]) / 2, (ellipse.ints[1] + ellipse.ints[5]) / 2}),
                  std::vector<int>({1747, 324}));
        EXPECT_EQ(State(ellipse), std::vector<int>({kAlpha, 128, 0, 0, 0}));
        // The emblem's name sits in the lower right corner.
        EXPECT_EQ(Head(One("DrawGraph", d->titleNameImage), 2), std::vector<int>({1912 - 640, 1020 - 120}));
    }
}

TEST_F(FloorTitleTest, LastExitFrameLeavesOnlyTheEllipseAndTheEmptyLine) {
    DrawAt(180);
    const int composed = sys->workScreens[SCREEN_BLEND_BASE];
    for (const auto& e : plat::GetDrawLog()) {
        // A prefix test: entries such as GetDrawScreenGraph or FilterGauss put no layer on the
        // screen and have no fade to check.
        if (e.op.rfind("Draw", 0) != 0) continue;
        if (e.image == sys->versatileImages[1] || e.image == composed) continue;
        if (e.op == "DrawBox" && (Head(e, 4) == std::vector<int>({1912, 360, 1912, 388}) ||
                                  (Head(e, 4) == std::vector<int>({0, 0, 1920, 1080}) && e.blendMode == 0)))
            continue;
        // Zero and below both count as invisible, so a fade that runs past its end passes even if
        // it is not clamped.
        EXPECT_LE(e.blendParam, 0) << e.op << " " << e.image;
    }
    EXPECT_EQ(plat::GetDrawLog().back().op, "DrawString");
}

TEST_F(FloorTitleTest, TwoLineTitleRaisesTheBlockBandAndBar) {
    const struct {
        const char16_t* title;
        int lines;
    } cases[] = {{u"Sunken Halls", 1}, {u"Sunken@Halls", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        d->text.Set(19, c.title);
        DrawAt(120);
        // Lines are 100 high with 2 between them, so h is 100 for one line and 202 for two. The
        // bottoms stay put while the tops rise: the band's from 240 to 138, the bar's from 248 to
        // 146.
        const int h = c.lines * 100 + (c.lines - 1) * 2;
        const auto& band = One("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
        EXPECT_EQ(Head(band, 4), std::vector<int>({0, 340 - h, 1920, 352}));
        EXPECT_EQ(State(band), std::vector<int>({kAlpha, 170, 90, 150, 210}));
        const auto bar = ThemeBoxes().at(0);
        EXPECT_EQ(Head(bar, 4), std::vector<int>({8, 348 - h, 20, 348}));
        EXPECT_EQ(State(bar), std::vector<int>({kAlpha, 255, 255, 255, 255}));
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), static_cast<size_t>(c.lines + 2));
        // The first line starts at 252 or at 150 and the next is 102 lower, so the last line of
        // either title sits at 252.
        for (int k = 0; k < c.lines; ++k)
            EXPECT_EQ(texts[k].ints[1], 352 - h + k * 102);
    }
}

TEST_F(FloorTitleTest, PlaceWithoutANameDrawsEmptyTexts) {
    for (int language : {LANG_ENGLISH, LANG_JAPANESE}) {
        SCOPED_TRACE(language);
        sys->language = language;
        d->dungeonNo = 21;
        DrawAt(120);
        const auto texts = Texts();
        // Empty strings still reach the log as entries. The floor label comes last and is not
        // empty, which is why the loop below stops one short.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().text, u"Floor 3");
        for (size_t k = 0; k + 1 < texts.size(); ++k)
            EXPECT_EQ(texts[k].text, u"");
    }
}

TEST_F(FloorTitleTest, JapaneseTakesThePlacesOtherTitleInLines) {
    sys->language = LANG_JAPANESE;
    d->text.Set(21, u"Ichi@Ni");
    DrawAt(120);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // Japanese lines are 120 high, so h is 242 and the first line starts at 352 - 242 = 110. The
    // four texts are two title lines, the small name and the floor label.
    const int h = 2 * 120 + 2;
    EXPECT_EQ(texts[0].text, u"Ichi");
    EXPECT_EQ(Head(texts[0], 2), std::vector<int>({24, 352 - h}));
    EXPECT_EQ(texts[1].text, u"Ni");
    EXPECT_EQ(texts[0].image, sys->fonts[FONT_AA_120]);
    EXPECT_EQ(texts[2].text, u"Sunken Halls") << "the small name stays the first title";
}

} // namespace
