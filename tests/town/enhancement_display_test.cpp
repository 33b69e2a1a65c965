// The enhancement screen through the draw log: the refund each reset option shows, the keeper's absence, the purchase
// particles, the table text drawn as it stands and the facility name's own layout.
#include "tests/town/TownDisplayFixture.h"

namespace {

using namespace towndisplay;

constexpr int kCharacter = 4;

class EnhancementDisplayTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        town->facility = FACILITY_ENHANCE;
        town->rosterCursor = kCharacter - 1;
        Member(kCharacter, 20);
        party->CopyToPreview(0, kCharacter);
    }
    void Draw() {
        plat::ClearDrawLog();
        town->DrawEnhancement();
    }
};

TEST_F(EnhancementDisplayTest, RefundLineShowsWhatEachOptionPays) {
    party->money = 777;
    struct Case {
        int state, option;
        int64_t pending;
        const char16_t* shown;
    };
    const Case cases[] = {
        {21, 0, 1000, u"666"},
        {21, 1, 1000, u"500"},
        {21, 2, 1000, u"1000"},
        {21, 0, 0, u"0"},
        // Past the int range: the divisions are 64-bit.
        {21, 1, 9000000000, u"4500000000"},
        {22, 0, 12345, u"12345"},
        {22, 1, 12345, u"12345"},
    };
    for (const Case& c : cases) {
        town->enhanceState = c.state;
        town->enhanceCursor = c.option;
        town->pendingRefund = c.pending;
        Draw();
        SCOPED_TRACE(Narrow(c.shown));
        EXPECT_EQ(FindText(u"T121").ints[1], 800);
        // The refund figure of the line at y 800, after the label and its marker.
        std::vector<plat::DrawLogEntry> figures;
        for (const auto& e : Texts())
            if (e.image == Font(FONT_AA_54) && e.ints[1] == 790) figures.push_back(e);
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].text, c.shown);
        EXPECT_EQ(figures[0].ints[0], 48 + Width(u"T121", FONT_EDGE_36) + 24 + 28);
        EXPECT_TRUE(Drawn(u"777"));
    }
}

TEST_F(EnhancementDisplayTest, KeeperIsAwayOnlyWhileFlagIsTwoAndCharacterEightHasNotJoined) {
    const int plate = town->locationNameImages[FACILITY_ENHANCE];
    struct Case {
        int flag;
        bool joined;
        bool shown;
    };
    const Case cases[] = {{0, false, true}, {1, false, true}, {2, false, false}, {2, true, true}, {3, false, false}};
    town->enhanceState = 0;
    for (const Case& c : cases) {
        town->eventManager->flags[136] = c.flag;
        party->joined[8] = c.joined ? 1 : 0;
        Draw();
        int ring = 0;
        for (const auto& e : Ops("DrawRotaGraph", plate))
            ring += Head(e, 2) == std::vector<int>{1440, 540} ? 1 : 0;
        EXPECT_EQ(ring, c.shown ? 1 : 0) << "flag " << c.flag << " joined " << c.joined;
        // The menu itself is drawn either way.
        EXPECT_TRUE(Drawn(u"T90"));
    }
}

TEST_F(EnhancementDisplayTest, PurchaseParticlesSpawnOnlyAtTheFirstEffectFrame) {
    town->enhanceState = 11;
    town->enhanceCursor = 2;
    for (const int e : {31, 30, 29, 1, 0}) {
        sys->ClearOverlayParticles();
        town->effectTimer = e;
        Draw();
        EXPECT_EQ(LiveParticles(sys->overlayParticles), e == 30 ? 15 : 0) << e;
        // The purchase notice follows the effect while it runs.
        EXPECT_EQ(Drawn(u"T114"), e > 0) << e;
    }
}

TEST_F(EnhancementDisplayTest, ResetTextsAreDrawnAsTheyStand) {
    town->enhanceState = 21;
    town->enhanceCursor = 1;
    town->text.Set(119, u"100%s of %d");
    items->text.Set(806, u"Reset %n");
    itemCount[806] = 0;
    Draw();
    EXPECT_TRUE(Drawn(u"100%s of %d"));
    // The full-reset row names its item and the held count, also when none is held.
    EXPECT_TRUE(Drawn(u"Reset %n \u00d7 0"));
    EXPECT_FALSE(Drawn(u"T118"));
}

// Where the purchase and reset screens' texts and cursor boxes stand once the rows have slid in, and how strong the
// refund flash's two boxes are.
TEST_F(EnhancementDisplayTest, PurchaseAndResetPiecesStandInPlace) {
    CCharacter& record = *party->Character(kCharacter);
    const int boosts[6] = {0, 1, 2, 3, 4, 5};
    std::copy(std::begin(boosts), std::end(boosts), record.boosts);
    record.boostCostRate = 12345; // the first row's next boost costs 617
    sys->frameCounter = 100;
    town->enhanceCursorTimer = 5;
    struct Case {
        int state, cursor;
        const char16_t* text;
        int x, y;
    };
    const int w = 480; // the option plates: no option text is wider
    const Case cases[] = {
        {11, 0, u"T110", 48, 180},
        {11, 0, u"T111", 368, 180},
        {11, 0, u"T112", 608, 180},
        {11, 0, u"P43", 48, 800},
        {11, 0, u"617", 48 + 784 - Width(u"617", FONT_EDGE_26), 204},
        {21, 1, u"T115", 70 + 16, 204},
        {21, 1, u"T116", 70 + 32 + 16, 240},
        {21, 1, u"T117", 70 + 16, 276},
        {21, 1, u"Item806 \u00d7 0", 70 + 32, 300},
        {21, 1, u"T119", 70 + 32 + w + 24, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        town->enhanceState = c.state;
        town->enhanceCursor = c.cursor;
        Draw();
        EXPECT_EQ(Head(FindText(c.text), 2), (std::vector<int>{c.x, c.y}));
    }
    // The cursor boxes close onto their rows: 5 frames after a move the purchase row's box has 15 px left to go on
    // each side, the reset option's 30.
    const auto additiveBox = [](std::vector<int> corners) {
        int found = 0;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 4) == corners && e.blendMode == plat::kBlendAdd && e.blendParam == 255) ++found;
        return found;
    };
    town->enhanceState = 11;
    town->enhanceCursor = 0;
    Draw();
    EXPECT_EQ(additiveBox({48 + 225 - 244, 196, 48 + 564 - 225, 240}), 1);
    town->enhanceState = 21;
    town->enhanceCursor = 1;
    Draw();
    EXPECT_EQ(additiveBox({102 - 4 - w + 450, 232, 102 + 2 * w + 4 - 450, 276}), 1);

    town->enhanceState = 22;
    for (const auto& [e, first, second] : {std::tuple{60, 255, 100}, std::tuple{40, 95, 20}}) {
        SCOPED_TRACE(e);
        town->effectTimer = e;
        Draw();
        const auto boxes = ScreenBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].blendParam, first);
        EXPECT_EQ(boxes[1].blendParam, second);
    }
}

TEST_F(EnhancementDisplayTest, HeaderAndBoostLabelsKeepTheirSpacing) {
    const std::u16string fullName = u"Full Name";
    party->Character(kCharacter)->fullName = &fullName;
    town->enhanceState = 11;
    Draw();
    const auto header = FindText(u"P4020  Full Name");
    EXPECT_EQ(Head(header, 2), (std::vector<int>{24, 66}));
    EXPECT_EQ(header.image, Font(FONT_EDGE_88));
    // Max HP, then the stats from line 13 on.
    for (const char16_t* label : {u"P10 T113", u"P13 T113", u"P17 T113"})
        EXPECT_EQ(FindText(label).image, Font(FONT_EDGE_26)) << Narrow(label);
    party->Character(kCharacter)->fullName = nullptr;
}

// The enhancement's own layout of the shared facility pieces: in English two lines in the smaller font ending further
// left, the name box from the same edge, the dark band from x 960 in both languages, and the veil behind the rings
// drawn twice.
TEST_F(EnhancementDisplayTest, NameLinesBoxAndBandFollowTheFacilitysLayout) {
    town->text.Set(484, u"Forge");
    town->text.Set(485, u"Boosts and resets");
    town->enhanceState = 0;
    town->hubCursor = 1;
    const auto hasBox = [](int left) {
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 4) == std::vector<int>{left, 798, 1940, 826}) return true;
        return false;
    };
    const auto stretched = [&](const std::vector<int>& rect) {
        int count = 0;
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_W_LEFT)))
            count += Head(e, 4) == rect ? 1 : 0;
        return count;
    };

    sys->language = LANG_ENGLISH;
    Draw();
    const int l = std::max(Width(u"Forge", FONT_AA_88), Width(u"Boosts and resets", FONT_AA_88));
    const auto first = FindText(u"Forge");
    const auto second = FindText(u"Boosts and resets");
    // The glow text puts the smaller plain font where the edged font of its size would stand.
    const int shift = sys->fontEdgeSizes[5];
    EXPECT_EQ(Head(first, 2), (std::vector<int>{1900 - l + shift, 626 + shift}));
    EXPECT_EQ(Head(second, 2), (std::vector<int>{1900 - l + shift, 712 + shift}));
    EXPECT_EQ(first.image, Font(FONT_AA_88));
    EXPECT_EQ(second.image, Font(FONT_AA_88));
    EXPECT_FALSE(Drawn(u"T12"));
    EXPECT_EQ(Head(FindText(u"T602"), 2), (std::vector<int>{1952 - l, 799}));
    EXPECT_TRUE(hasBox(1900 - l));
    EXPECT_EQ(stretched({960, 648, 1920, 798}), 1);
    EXPECT_EQ(stretched({1440, 0, 1920, 1080}), 2);

    sys->language = LANG_JAPANESE;
    Draw();
    const int w = Width(u"T12", FONT_AA_144);
    EXPECT_EQ(Head(FindText(u"T12"), 2), (std::vector<int>{1940 - w, 660}));
    EXPECT_EQ(FindText(u"T12").image, Font(FONT_AA_144));
    EXPECT_FALSE(Drawn(u"Forge"));
    EXPECT_TRUE(hasBox(1900 - w));
    EXPECT_EQ(stretched({960, 648, 1920, 798}), 1);
}

} // namespace
