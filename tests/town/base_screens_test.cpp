// The base's screens through the draw log: which view, question and message each state draws, the host beside the
// menu, the preset view's two halves, the chest heading and empty list, the recruit's cost rows and the flashes.
#include "tests/town/TownDisplayFixture.h"

#include "items/CItemData.h"

#include <algorithm>
#include <iterator>

namespace base_screens_test {

using namespace towndisplay;

class BaseScreensTest : public TownDisplayTest {
protected:
    static constexpr int kHue = 120;

    void SetUp() override {
        TownDisplayTest::SetUp();
        em = world.eventManager.get();
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        sys->scene = SCENE_TOWN;
        sys->frameCounter = 30;
        sys->secondaryFrameCounter = 30;
        town->facility = FACILITY_BASE;
        town->hubCursor = FACILITY_BASE - 1;
        town->facilityColors[FACILITY_BASE] = {kR, kG, kB, kHue};
        sys->systemImages[IMG_TRIANGLE_L] = MakeImage(16, 16);
        town->chestKeyImage = MakeImage(16, 16);
        party->text.Set(10005, u"Ada");
        party->text.Set(11105, u"Knight");
        town->rosterTimer = town->rowTimer = town->menuTimer = town->facilityTimer = 100;
    }

    void Draw() {
        plat::ClearDrawLog();
        town->DrawBase();
    }

    static std::vector<plat::DrawLogEntry> Rotated(const std::u16string& text) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawStringRotated"))
            if (e.text == text) out.push_back(e);
        return out;
    }
    static bool AnyTextContains(const std::u16string& part) {
        const auto all = Texts();
        return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.text.find(part) != e.text.npos; });
    }
    static uint32_t Colour(const plat::DrawLogEntry& e) { return static_cast<uint32_t>(e.ints.at(2)); }
    uint32_t Base() const { return plat::GetColour(kR, kG, kB); }

    CEventManager* em = nullptr;
};

// Every state draws exactly its view with its question or message; states outside the table draw the backdrop only.
TEST_F(BaseScreensTest, EachStateDrawsItsViewQuestionAndMessage) {
    Member(1);
    Member(5);
    party->formation[0] = 1;
    town->recruitList[0] = 5;
    party->chests[0] = 107302;
    party->FillRewardQueue(107302);
    // Plain texts that mark the views and their questions and messages.
    const std::u16string markers[] = {u"T605", u"T250", u"T252", u"T253", u"T260", u"T270", u"T271",
                                      u"T272", u"P200", u"M40",  u"T248", u"T232", u"T244", u"T245",
                                      u"T246", u"T186", u"T284", u"T283", u"T216", u"T293"};
    struct Case {
        int state;
        std::vector<std::u16string> shown;
        const char16_t* title; // the turned title, if any
    };
    const Case cases[] = {
        {0, {u"T605"}, nullptr},
        {2, {u"T605"}, nullptr},
        {10, {u"P200"}, nullptr},
        {11, {u"T248"}, nullptr},
        {19, {u"P200", u"M40"}, nullptr},
        {20, {u"T232"}, u"T211"},
        {21, {u"T232", u"T244"}, u"T211"},
        {22, {u"T232", u"T245"}, u"T211"},
        {23, {u"T232", u"T246"}, u"T211"},
        {30, {u"T605", u"T250"}, nullptr},
        {31, {u"T605", u"T250", u"T252"}, nullptr},
        {32, {u"T605", u"T250", u"T253"}, nullptr},
        {40, {u"T605", u"T260"}, nullptr},
        {41, {u"T605", u"T260", u"T270"}, nullptr},
        {42, {u"T605", u"T260", u"T271"}, nullptr},
        {43, {u"T605", u"T260", u"T272"}, nullptr},
        {50, {}, nullptr},
        {51, {u"T186"}, nullptr},
        {60, {}, u"T215"},
        {62, {u"T284"}, u"T215"},
        {69, {u"T283"}, u"T215"},
        {70, {u"T216"}, u"T294"},
        {71, {u"T216", u"T293"}, u"T294"},
        {80, {}, nullptr},
        {-1, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        town->baseState = c.state;
        Draw();
        for (const auto& m : markers)
            EXPECT_EQ(Drawn(m), std::find(c.shown.begin(), c.shown.end(), m) != c.shown.end()) << Narrow(m);
        for (const char16_t* title : {u"T211", u"T215", u"T294"})
            EXPECT_EQ(Rotated(title).size(), c.title && std::u16string(c.title) == title ? 1u : 0u) << Narrow(title);
        // The backdrop is under every view.
        EXPECT_EQ(RotatedDraws(IMG_RECT_ORNAMENT3, 3.0, sys->AnimPhase(1440) * 0.001745329 * 2.5), 1);
    }

    // The town's frame draws the base while it is open.
    town->baseState = 0;
    plat::ClearDrawLog();
    town->Update();
    EXPECT_TRUE(Drawn(u"T605"));
}

// The host and her turning name plate stand beside the menu until she leaves (event flag 136), and again once she
// has joined.
TEST_F(BaseScreensTest, HostShowsUntilSheLeavesAndAgainOnceJoined) {
    struct Case {
        int flag;
        bool joined;
        bool shown;
    };
    for (const Case c : {Case{0, false, true}, Case{1, false, true}, Case{2, false, false}, Case{2, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.flag << " " << c.joined);
        em->flags[136] = c.flag;
        if (c.joined) Member(4);
        Draw();
        int turning = 0, sliding = 0;
        for (const auto& e : Ops("DrawRotaGraph", town->locationNameImages[FACILITY_BASE])) {
            turning += e.reals.at(0) == 1.5 ? 1 : 0;
            sliding += e.reals.at(0) == 0.75 ? 1 : 0;
        }
        EXPECT_EQ(turning, c.shown ? 1 : 0);
        EXPECT_EQ(sliding, 1);
        EXPECT_TRUE(Drawn(u"T605"));
    }
}

// Save rows light the current formation above, load rows the preset below; the arrow turns and bobs the other way.
TEST_F(BaseScreensTest, PresetViewLightsTheHalfOfTheRow) {
    town->baseState = 20;
    const uint32_t grey = plat::GetColour(128, 128, 128);
    struct Case {
        int row;
        const char16_t* presetLabel;
        bool load;
    };
    for (const Case c : {Case{0, u"T233 1", false}, Case{4, u"T233 5", false}, Case{5, u"T233 1", true},
                         Case{7, u"T233 3", true}, Case{9, u"T233 5", true}}) {
        SCOPED_TRACE(c.row);
        town->rowCursor = c.row;
        Draw();
        const auto current = FindText(u"T232");
        const auto preset = FindText(c.presetLabel);
        EXPECT_EQ(Colour(current), c.load ? grey : Base());
        EXPECT_EQ(Colour(preset), c.load ? Base() : grey);
        EXPECT_EQ(current.ints.at(0), 1856 - Width(u"T232", FONT_EDGE_26));
        EXPECT_EQ(preset.ints.at(1), 551);
        const auto arrows = Ops("DrawRotaGraph", Image(IMG_TRIANGLE_L));
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0].ints.at(0), 1236);
        const int bob = sys->AnimPhase(30) / 5;
        EXPECT_EQ(arrows[0].ints.at(1), c.load ? 540 - bob : 540 + bob);
        EXPECT_EQ(arrows[0].reals.at(1), c.load ? -1.5707961 : 1.5707961);
        // The lit band is additive in the base colour, the other a dark veil.
        const auto bands = Ops("DrawExtendGraph", Image(IMG_GRADATION_W_LEFT));
        const auto band = [&](int top) {
            for (const auto& e : bands)
                if (Head(e, 4) == std::vector<int>{0, top, 1920, top + 500}) return e;
            ADD_FAILURE() << "band " << top;
            return Missing();
        };
        ExpectBlend(band(c.load ? 570 : 10), plat::kBlendAdd, 255, kR, kG, kB);
        ExpectBlend(band(c.load ? 10 : 570), plat::kBlendAlpha, 150, 0, 0, 0);
    }
}

// With no chest the heading and contents are left out and the two grey lines show; with one, its heading names it.
TEST_F(BaseScreensTest, ChestViewHeadingOrEmptyLines) {
    town->baseState = 60;
    Draw();
    EXPECT_EQ(Rotated(u"T281").size(), 1u);
    EXPECT_EQ(Rotated(u"T282").size(), 1u);
    EXPECT_FALSE(Drawn(u"T2801"));

    party->chests[3] = 107302;
    party->FillRewardQueue(107302);
    Draw();
    EXPECT_TRUE(Rotated(u"T281").empty());
    const int lw = std::max(480, Width(u"T280", FONT_EDGE_26) + 48);
    const auto heading = FindText(u"T2801");
    EXPECT_EQ(Head(heading, 2), (std::vector<int>{lw + 128, 40}));
    EXPECT_EQ(Head(FindText(u"T286  :"), 2), (std::vector<int>{lw + 176, 84}));
    // The list is sorted first: the chest is on row 0.
    EXPECT_EQ(party->chests[0], 107302);
}

// The rewards notice: an item shows its panel as well, money only the notice; a code of exactly the money base
// names no item and shows no panel.
TEST_F(BaseScreensTest, RewardStateShowsItemPanelOnlyForItems) {
    town->baseState = 64;
    party->chests[0] = 107302;
    struct Case {
        int head;
        bool panel;
    };
    for (const Case c : {Case{80503, true}, Case{100000000 + 500, false}, Case{100000000, false}}) {
        SCOPED_TRACE(c.head);
        std::fill(std::begin(party->rewardQueue), std::end(party->rewardQueue), 0);
        party->rewardQueue[0] = c.head;
        Draw();
        EXPECT_EQ(AnyTextContains(u"Item805"), c.panel);
    }
}

// The recruit's cost: the heading pulses in inverted colours when all is in stock; a missing item's row is drawn at
// a third of the brightness.
TEST_F(BaseScreensTest, RecruitCostRowsDimMissingItems) {
    town->baseState = 70;
    town->recruitList[0] = 5;
    CCharacter& recruit = *party->Character(5);
    const int cost[5] = {80103, 0, 80202, 0, 0};
    std::copy(std::begin(cost), std::end(cost), recruit.recruitCost);
    struct Case {
        int keys, stones;
        bool payable;
    };
    for (const Case c : {Case{3, 2, true}, Case{3, 1, false}, Case{0, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.keys << " " << c.stones);
        itemCount[801] = c.keys;
        itemCount[802] = c.stones;
        Draw();
        EXPECT_EQ(Drawn(u"T292"), c.payable);
        EXPECT_EQ(Drawn(u"T291"), !c.payable);
        const auto keys = FindText(u"×3");
        const auto stones = FindText(u"×2");
        EXPECT_EQ(keys.ints.at(1), 608);
        EXPECT_EQ(stones.ints.at(1), 608 + 64);
        const auto brightness = [](bool missing) { return missing ? 255 / 3 : 255; };
        EXPECT_EQ(Colour(keys),
                  plat::GetColour(brightness(c.keys < 3), brightness(c.keys < 3), brightness(c.keys < 3)));
        EXPECT_EQ(Colour(stones),
                  plat::GetColour(brightness(c.stones < 2), brightness(c.stones < 2), brightness(c.stones < 2)));
        EXPECT_TRUE(Drawn(U("P92 " + std::to_string(c.keys))));
        EXPECT_TRUE(Drawn(u"Ada"));
        EXPECT_TRUE(Drawn(u"Knight"));
    }
    // The view's label and caption stand right-aligned in the lower right corner.
    EXPECT_EQ(Head(FindText(u"T216"), 2), (std::vector<int>{1860 - Width(u"T216", FONT_AA_88), 960}));
    EXPECT_EQ(Head(FindText(u"T290"), 2), (std::vector<int>{1852 - Width(u"T290", FONT_AA_26), 1044}));

    // Nobody left to recruit: no recruit, only the grey line.
    town->recruitList[0] = 0;
    Draw();
    EXPECT_FALSE(Drawn(u"Ada"));
    EXPECT_FALSE(Drawn(u"T291"));
    EXPECT_EQ(Rotated(u"T295").size(), 1u);
}

// The white flashes: x 4 per frame left after a confirmation (x 6 after a craft), none in the formation views, and
// the recruit flash rising and falling over its 120 frames.
TEST_F(BaseScreensTest, FlashStrengthByView) {
    struct Case {
        int state, effect, strength; // 0: no flash
    };
    const Case cases[] = {
        {0, 10, 40}, {20, 30, 120}, {41, 30, 120}, {50, 30, 180}, {60, 5, 20},  {10, 30, 0},   {11, 30, 0},
        {20, 0, 0},  {72, 1, 4},    {72, 60, 240}, {72, 61, 236}, {72, 119, 4}, {70, 30, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.effect);
        town->baseState = c.state;
        town->effectTimer = c.effect;
        Draw();
        std::vector<plat::DrawLogEntry> white;
        for (const auto& e : ScreenBoxes())
            if (e.blendMode == plat::kBlendAdd && static_cast<uint32_t>(e.ints.at(4)) == plat::GetColour(255, 255, 255))
                white.push_back(e);
        if (c.strength == 0) {
            EXPECT_TRUE(white.empty());
        } else {
            ASSERT_EQ(white.size(), 1u);
            EXPECT_EQ(white[0].blendParam, c.strength);
        }
    }
}

// A provision that cannot be made and was never seen keeps its description hidden.
TEST_F(BaseScreensTest, ProvisionDescriptionNeedsSeenOrCraftable) {
    town->baseState = 50;
    town->rowPage = 1;
    town->rowCursor = 3;
    const int item = 701 + 20 + 3;
    const std::u16string name = U("Item" + std::to_string(item));
    for (const int seen : {0, 1}) {
        SCOPED_TRACE(seen);
        itemSeen[item] = seen;
        Draw();
        EXPECT_EQ(AnyTextContains(name), seen == 1 || items->GetProvisionCraftState(item) >= 1);
    }
}

} // namespace base_screens_test
