// The character introduction: the join announcement's timing, the page's layers, the captions of the two modes and
// the commentary's scrolling with its window arrows.
#include "tests/party/PartyTestWorld.h"

#include "dungeon/CDungeon.h"
#include "platform/plat.h"
#include "tests/platform/audio_test_util.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Draws the character introduction into a draw log and checks the logged entries for place, order,
// blend and tint. The fixture fills a party world with one known character, spoils the blend and
// shake state beforehand and hands the tests borrowed pointers to the party, system and town. Join
// mode (1) plays 30 ornament frames and then the page with an announcement over it, while profile
// mode (0) starts the page at frame 0. Scroll position and its maximum live in the town object, so
// they carry over from one draw call to the next.
constexpr int kId = 3; // portrait offset 140
constexpr int kR = 200, kG = 100, kB = 40;
constexpr int kHeldUp = 4, kHeldDown = 5;

// Returns the entries of one draw operation in the order they were drawn. Draws into other targets
// are left out, so work on off-screen images does not disturb the counts.
std::vector<plat::DrawLogEntry> Ops(const std::string& op) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : plat::GetDrawLog())
        if (e.op == op && e.target == plat::kBackScreen) out.push_back(e);
    return out;
}

// Comparing by image handle separates the layers reliably because the fixture gives the system
// images it fills a handle of their own.
std::vector<plat::DrawLogEntry> OpsOf(const std::string& op, int image) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : Ops(op))
        if (e.image == image) out.push_back(e);
    return out;
}

std::vector<plat::DrawLogEntry> Strings(std::u16string_view text) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : Ops("DrawString"))
        if (e.text == text) out.push_back(e);
    return out;
}

// Filled boxes with these corners.
std::vector<plat::DrawLogEntry> Boxes(int x1, int y1, int x2, int y2) {
    // The match is on the corners alone, so several entries can come back in draw order. For the
    // full screen in join mode the first is the page's backdrop and the last is the flash.
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : Ops("DrawBox"))
        if (e.ints[0] == x1 && e.ints[1] == y1 && e.ints[2] == x2 && e.ints[3] == y2) out.push_back(e);
    return out;
}

// Flattens the blend state to mode, parameter, red, green, blue, so that one comparison covers it
// and a mismatch prints the whole state.
std::vector<int> Blend(const plat::DrawLogEntry& e) {
    return {e.blendMode, e.blendParam, e.r, e.g, e.b};
}

class IntroTest : public ::testing::Test {
protected:
    // The world is built before SetUp runs and owns the objects behind party, sys and town, so
    // those pointers must not outlive the fixture.
    IntroTest() : world_("panels_intro") {}

    void SetUp() override {
        plat::SetNoRaster(true);
        party = &world_.Party();
        sys = world_.World().system.get();
        town = world_.World().town.get();
        // Separate handles matter here: if two of these images shared one, OpsOf would mix their
        // layers and the counts would be wrong.
        for (int index :
             {IMG_HALF_TONE_W1, IMG_TRAPEZOID, IMG_GRADATION_W_UP, IMG_GRADATION_W_DOWN, IMG_GRADATION_W_LEFT,
              IMG_RECT_ORNAMENT1, IMG_RECT_ORNAMENT3, IMG_TRIANGLE_M, IMG_TRIANGLE_M_GAUSS})
            sys->systemImages[index] = MakeImage(64, 64);
        world_.World().dungeon->titleNameImage = MakeImage(320, 80);
        CCharacter& c = world_.Record(kId);
        c.portraits[PORTRAIT_STAND_L] = MakeImage(400, 720);
        // The three channels differ, so a swapped channel shows up, and they divide evenly by 2
        // and 4, which the darker layers use: 100, 50, 20 and 50, 25, 10.
        c.color[0] = kR;
        c.color[1] = kG;
        c.color[2] = kB;
        for (int line : {107, 108, 112, 113})
            party->text.Set(line, u"P" + Digits(line));
        party->text.Set(10000 + kId, u"Full name");
        party->text.Set(11100 + kId, u"Class name");
        // The @ separates lines of the commentary, so this text gives two strings in the log and
        // not one.
        party->text.Set(11200 + kId, u"Comment one@Comment two");
        // Unequal shake values of opposite sign show for each coordinate whether a layer takes the
        // shake and on which axis: a shaken point at 960, 540 lands on 963, 538.
        sys->shakeX = 3;
        sys->shakeY = -2;
        // A blend mode and multiplier that differ from the defaults are left set on purpose.
        // ExpectEndState can then tell a page that restores the defaults from one that just leaves
        // the state as it found it.
        plat::SetDrawBlendMode(plat::kBlendMul, 7);
        plat::SetDrawBright(9, 9, 9);
        // Logging starts after the images are made and is cleared once more, so the tests begin
        // with an empty log.
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        plat::SetNoRaster(false);
        for (int image : images_)
            plat::DeleteImage(image);
    }
    // Creates a screen to stand for a loaded picture and remembers it for TearDown to delete.
    // Tests that need a further image should go through here too, or it would leak.
    int MakeImage(int w, int h) {
        const int image = plat::MakeScreen(w, h, true);
        EXPECT_GT(image, 0);
        images_.push_back(image);
        return image;
    }
    static std::u16string Digits(int n) {
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    }
    // The page has to leave no blending, full parameter and a white multiplier behind, whatever
    // was set before the call, because later drawing would otherwise inherit its tint.
    static void ExpectEndState() {
        int m = -1, p = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&m, &p);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ((std::vector<int>{m, p, r, g, b}), (std::vector<int>{0, 255, 255, 255, 255}));
    }
    int Image(int index) const { return sys->systemImages[index]; }

    partytest::PartyWorld world_;
    CParty* party = nullptr;
    CGameSystem* sys = nullptr;
    CTown* town = nullptr;

private:
    std::vector<int> images_;
};

TEST_F(IntroTest, JoinModeSpinsTheOrnamentAloneForThirtyFrames) {
    for (int frame : {0, 10, 29}) {
        SCOPED_TRACE(frame);
        plat::ClearDrawLog();
        party->DrawCharacterIntro(kId, frame, 1);
        // Counting the back screen's draws of whatever operation proves that nothing of the page
        // shows yet, which a search for the ornament alone would not.
        int draws = 0;
        for (const auto& e : plat::GetDrawLog())
            draws += e.target == plat::kBackScreen ? 1 : 0;
        EXPECT_EQ(draws, 1);
        const auto ring = OpsOf("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1));
        ASSERT_EQ(ring.size(), 1u);
        EXPECT_EQ(ring[0].ints, (std::vector<int>{960 + 3, 540 - 2, 1, 0}));
        EXPECT_DOUBLE_EQ(ring[0].reals[0], CGameSystem::TweenReal(2.5, 30, TWEEN_EASE_IN, 4.0, frame));
        // The angle runs from -720 degrees at frame 0 to -24 at frame 29, two full turns that come
        // to rest at 0 on frame 30, just as the size reaches 2.5. The page phase takes over from
        // there without a jump.
        EXPECT_DOUBLE_EQ(ring[0].reals[1], (frame - 30) * 24 * 0.01745329);
        EXPECT_EQ(Blend(ring[0]), (std::vector<int>{plat::kBlendAlpha, 255, kR, kG, kB}));
        ExpectEndState();
    }
}

struct AnnouncementCase {
    // The name becomes part of the test's name in googletest, so it must be unique in the table
    // and made of letters, digits or underscores.
    const char* name;
    // Page time, counted from the end of the ornament phase: the test draws frame 30 + t.
    int t;
    bool burst; // rings, band and texts
};

class IntroAnnouncement : public IntroTest, public ::testing::WithParamInterface<AnnouncementCase> {};

// Checks one moment of the announcement. The expected amounts are linear fades in page time, held
// to 0 to 255, so the cases can sit on both sides of a limit without a table of values.
TEST_P(IntroAnnouncement, OverlaysRingsBandTextsAndFlash) {
    const AnnouncementCase& c = GetParam();
    const int t = c.t;
    party->DrawCharacterIntro(kId, 30 + t, 1);

    const auto ring = OpsOf("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1));
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].reals, (std::vector<double>{2.5, 0.0}));
    // The ornament stays at its final size and fades by 5 a frame, reaching 0 at page time 51. It
    // is still drawn afterwards with parameter 0, which is why the count above holds even at page
    // time 500.
    EXPECT_EQ(ring[0].blendParam, std::max(0, 255 - 5 * t));

    const auto rings = OpsOf("DrawRotaGraph", Image(IMG_RECT_ORNAMENT3));
    const auto band = Boxes(0, 428, 1920, 636);
    const auto title = Strings(u"P112"), sub = Strings(u"P113");
    // The burst ends by page time and not by its fades. The slowest of them, the large text, is at
    // 0 from page time 75, yet the draws stay in the log up to 84 and are gone at 85.
    if (!c.burst) {
        EXPECT_TRUE(rings.empty());
        EXPECT_TRUE(band.empty());
        EXPECT_EQ(title.size(), 1u); // the closing caption only
    } else {
        ASSERT_EQ(rings.size(), 2u);
        // Both rings start at scale 3. The white one grows slowly to 4 over 60 frames, the themed
        // one shoots out to 6.6 in 15.
        EXPECT_DOUBLE_EQ(rings[0].reals[0], 3 + CGameSystem::TweenReal(1.0, 60, TWEEN_EASE_OUT, 2.0, t));
        EXPECT_DOUBLE_EQ(rings[1].reals[0], 3 + CGameSystem::TweenReal(3.6, 15, TWEEN_EASE_OUT, 3.0, t));
        EXPECT_EQ(Blend(rings[0]), (std::vector<int>{plat::kBlendAdd, std::max(0, 255 - 4 * t), 255, 255, 255}));
        EXPECT_EQ(Blend(rings[1]), (std::vector<int>{plat::kBlendAdd, std::max(0, 255 - 4 * t), kR, kG, kB}));
        EXPECT_EQ(rings[0].ints, (std::vector<int>{963, 538, 1, 0}));

        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(band[0].ints[4], static_cast<int>(plat::GetColour(kR / 4, kG / 4, kB / 4)));
        // Starting the fade at 500 keeps the band at full strength for a while: page time 30 still
        // gives 260, held to 255, and 31 gives 252. It reaches 0 at 63.
        EXPECT_EQ(band[0].blendParam, std::clamp(500 - 8 * t, 0, 255));
        const auto line = Boxes(128, 588, 1792, 594);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0].ints[4], static_cast<int>(plat::GetColour(kR, kG, kB)));

        // Centred texts: the large one glowing, the small one in the theme colour.
        ASSERT_EQ(title.size(), 2u);
        // The page's closing caption writes the same text, and the announcement is drawn over the
        // page, so the large text is the later of the two entries.
        const auto& glow = title.back();
        EXPECT_EQ(glow.image, sys->fonts[FONT_AA_144]);
        EXPECT_EQ(glow.ints[0], 960 - plat::GetStringWidth(u"P112", sys->fonts[FONT_AA_144]) / 2);
        EXPECT_EQ(glow.ints[1], 452);
        EXPECT_EQ(glow.blendParam, std::clamp(450 - 6 * t, 0, 255));
        // The small text is picked by its font, so another drawing of the same words in a
        // different font does not count.
        std::vector<plat::DrawLogEntry> small;
        for (const auto& e : sub)
            if (e.image == sys->fonts[FONT_AA_36]) small.push_back(e);
        ASSERT_EQ(small.size(), 1u);
        EXPECT_EQ((std::vector<int>{small[0].ints[0], small[0].ints[1], small[0].ints[2]}),
                  (std::vector<int>{960 - plat::GetStringWidth(u"P113", sys->fonts[FONT_AA_36]) / 2, 596,
                                    static_cast<int>(plat::GetColour(kR, kG, kB))}));
        EXPECT_EQ(small[0].blendParam, std::clamp(360 - 6 * t, 0, 255));
    }

    // The white flash over everything, last.
    const auto flash = Boxes(0, 0, 1920, 1080);
    // The flash is expected even when its amount has run out: 180 - 3 * t is 0 from page time 60,
    // and the box is still logged then. Taking the last full-screen box skips the backdrop, which
    // has the same corners.
    ASSERT_FALSE(flash.empty());
    EXPECT_EQ(flash.back().ints[4], 0xFFFFFF);
    EXPECT_EQ(Blend(flash.back()), (std::vector<int>{plat::kBlendAdd, std::max(0, 180 - 3 * t), 255, 255, 255}));
    ExpectEndState();
}

// At page time 40 the fades are spread out: band 500 - 320 = 180, large text 450 - 240 = 210,
// small text 360 - 240 = 120, flash 180 - 120 = 60. The pair 84 and 85 pins the frame on which the
// burst stops.
const AnnouncementCase kAnnouncements[] = {
    {"PageStart", 0, true},       {"SoundFrame", 1, true},  {"BandFading", 40, true},
    {"LastBurstFrame", 84, true}, {"BurstOver", 85, false}, {"LongAfter", 500, false},
};
INSTANTIATE_TEST_SUITE_P(Times, IntroAnnouncement, ::testing::ValuesIn(kAnnouncements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroTest, ProfileModeShowsThePageWithItsOwnCaptionAndNoAnnouncement) {
    // Frame 0 is already page time 0 in this mode, so the captions and names must be there on the
    // first call, with no ornament phase before them.
    party->DrawCharacterIntro(kId, 0, 0);
    EXPECT_TRUE(OpsOf("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1)).empty());
    EXPECT_TRUE(OpsOf("DrawRotaGraph", Image(IMG_RECT_ORNAMENT3)).empty());
    EXPECT_TRUE(Strings(u"P112").empty());
    EXPECT_EQ(Strings(u"P107").size(), 1u);
    EXPECT_EQ(Strings(u"P108").size(), 1u);
    EXPECT_EQ(Strings(u"Full name").size(), 1u);
    EXPECT_EQ(Strings(u"Class name").size(), 1u);
    ExpectEndState();
}

TEST_F(IntroTest, PageLayersFollowPageTimeAndSceneClock) {
    // The clock is set to 5 and the page time to 12, so a layer that follows the wrong one of the
    // two gives a different number.
    sys->frameCounter = 5;
    party->DrawCharacterIntro(kId, 12, 0);
    const auto colour = static_cast<int>(plat::GetColour(kR, kG, kB));

    const auto backdrop = Boxes(0, 0, 1920, 1080);
    ASSERT_FALSE(backdrop.empty());
    EXPECT_EQ(backdrop[0].ints[4], static_cast<int>(plat::GetColour(kR / 2, kG / 2, kB / 2)));
    EXPECT_EQ(Blend(backdrop[0]), (std::vector<int>{plat::kBlendAlpha, 255, 255, 255, 255}));

    // The trapezoids take their position from the scene clock, here 5 of 20 frames. They come in
    // from opposite sides: with the full slide of 1920 their centres would be at x 2400 and 300,
    // before the shake.
    const int slide = CGameSystem::Tween(1920, 20, TWEEN_EASE_OUT, 3.0, 5);
    const auto trapezoids = OpsOf("DrawRotaGraph", Image(IMG_TRAPEZOID));
    ASSERT_EQ(trapezoids.size(), 2u);
    EXPECT_EQ(trapezoids[0].ints, (std::vector<int>{4320 - slide + 3, 538, 1, 0}));
    EXPECT_EQ(trapezoids[0].reals, (std::vector<double>{1.0, 3.1415922}));
    EXPECT_EQ(trapezoids[1].ints, (std::vector<int>{slide - 1620 + 3, 538, 1, 0}));
    EXPECT_EQ(trapezoids[1].blendParam, 220);

    // Silhouette, shadow, portrait and the faint copy, in that order; offset 140, 720 high.
    const auto portraits = OpsOf("DrawRotaGraph", world_.Record(kId).portraits[PORTRAIT_STAND_L]);
    ASSERT_EQ(portraits.size(), 4u);
    // The silhouette is the 720 high image at scale 1.5, so 1080 high. Its centre sits half of
    // that above the lower screen edge, at 1080 - 540, and its x is the screen centre plus the
    // character's offset of 140.
    EXPECT_EQ(portraits[0].ints, (std::vector<int>{960 + 140 + 3, 1080 - 540 - 2, 1, 0}));
    EXPECT_EQ(portraits[0].reals[0], 1.5);
    EXPECT_EQ(Blend(portraits[0]), (std::vector<int>{plat::kBlendAlpha, 150, 0, 0, 0}));
    EXPECT_EQ(portraits[2].ints, (std::vector<int>{1440 + 140 + 3, 720 - 2, 1, 0}));
    EXPECT_EQ(portraits[3].ints, (std::vector<int>{1440 + 140 + 3, 720 - 2, 1, 0}));
    // The faint copy lies at the same place as the portrait before it, so the order in the log is
    // what tells the two apart.
    EXPECT_EQ(Blend(portraits[3]), (std::vector<int>{plat::kBlendAlpha, 36, 255, 255, 255}));

    const auto titleName = OpsOf("DrawRotaGraph", world_.World().dungeon->titleNameImage);
    ASSERT_EQ(titleName.size(), 1u);
    EXPECT_EQ(titleName[0].ints, (std::vector<int>{1274 + 3, 71 - 2, 1, 0}));
    EXPECT_EQ(titleName[0].reals, (std::vector<double>{0.8, 0.0}));
    EXPECT_EQ(Blend(titleName[0]), (std::vector<int>{plat::kBlendAdd, 20, kR, kG, kB}));

    // The commentary's window: masks in the theme colour with their gradation, then the dark bands.
    for (const auto& mask : {Boxes(0, 0, 1920, 149), Boxes(0, 777, 1920, 1080)}) {
        // The two opaque masks leave the rows from 149 to 777 open for the commentary. Text
        // scrolled beyond that range is still drawn, so these edges decide what can be seen of it.
        ASSERT_EQ(mask.size(), 1u);
        EXPECT_EQ(mask[0].ints[4], colour);
        EXPECT_EQ(mask[0].blendParam, 255);
    }
    const auto gradations = OpsOf("DrawExtendGraph", Image(IMG_GRADATION_W_LEFT));
    ASSERT_EQ(gradations.size(), 2u);
    EXPECT_EQ(gradations[1].ints, (std::vector<int>{0, 777, 1920, 1080, 1}));
    EXPECT_EQ(Blend(gradations[1]), (std::vector<int>{plat::kBlendAdd, 255, kR, kG, kB}));
    const auto dark = Boxes(0, 960, 1920, 1080);
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_EQ(Blend(dark[0]), (std::vector<int>{plat::kBlendAlpha, 150, 255, 255, 255}));

    const auto first = Strings(u"Comment one");
    ASSERT_EQ(first.size(), 1u);
    // The first line starts 7 pixels below the upper mask, and its coordinates carry no shake,
    // unlike the portrait and the title image.
    EXPECT_EQ((std::vector<int>{first[0].ints[0], first[0].ints[1]}), (std::vector<int>{24, 156}));

    // The closing bar has grown to x 12 after 10 frames.
    const auto bar = Boxes(12, 1046, 1912, 1074);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].ints[4], colour);
    EXPECT_EQ(bar[0].blendMode, plat::kBlendNone);
    ExpectEndState();
}

// The page's remaining layers, each found by its draw and checked for its blend and tint: page time 4 keeps every
// amount below the platform's clamp.
TEST_F(IntroTest, PageLayersDrawAtTheirPlacesInTheirBlends) {
    constexpr int kT = 4;
    sys->frameCounter = 7;
    // The common setup does not fill this image, which the base-value box needs. Without a handle
    // of its own the search below could not tell that box by its image.
    sys->systemImages[IMG_GRADATION_W_RIGHT] = MakeImage(64, 64);
    party->DrawCharacterIntro(kId, kT, 0);
    const int colour = static_cast<int>(plat::GetColour(kR, kG, kB));

    struct Layer {
        const char* what;
        const char* op;
        int image; // system image index, -1 for a box
        // Leading integers of the log entry. Those with no + 3 and - 2 belong to layers that stand
        // still while the screen shakes.
        std::vector<int> ints;
        std::vector<int> blend; // mode, parameter, multiplier
    };
    // Amounts are written as rate times page time: 25 * 4 = 100 for the fading gradations and 15 *
    // 4 = 60 for the dark band. A parameter of 255 marks layers already at full strength at this
    // time.
    const Layer layers[] = {
        {"half tone", "DrawRotaGraph", IMG_HALF_TONE_W1, {1440, 540, 1, 0}, {plat::kBlendAlpha, 25 * kT, kR, kG, kB}},
        {"shade",
         "DrawExtendGraph",
         IMG_GRADATION_W_DOWN,
         {0, 0, 1920, 1080, 1},
         {plat::kBlendMul, 25 * kT, kR / 2, kG / 2, kB / 2}},
        {"screen-blend light",
         "DrawExtendGraph",
         IMG_GRADATION_W_UP,
         {0, 0, 1920, 1080, 1},
         {plat::kBlendAlpha, 25 * kT, kR, kG, kB}},
        {"first grid box", "DrawBox", -1, {12, 136, 24, 148, colour}, {plat::kBlendNone, 255, 255, 255, 255}},
        {"last grid box", "DrawBox", -1, {42, 166, 54, 178, colour}, {plat::kBlendNone, 255, 255, 255, 255}},
        {"side strip", "DrawBox", -1, {12, 184, 18, 1040, colour}, {plat::kBlendNone, 255, 255, 255, 255}},
        {"top strip", "DrawBox", -1, {60, 136, 1908, 142, colour}, {plat::kBlendNone, 255, 255, 255, 255}},
        {"upper mask glow",
         "DrawExtendGraph",
         IMG_GRADATION_W_LEFT,
         {0, 0, 1920, 149, 1},
         {plat::kBlendAdd, 255, kR, kG, kB}},
        {"upper dark band", "DrawBox", -1, {0, 0, 1920, 132, 0}, {plat::kBlendAlpha, 15 * kT, 255, 255, 255}},
        // The base-value bars' box layout, shaken.
        {"base-value box",
         "DrawExtendGraph",
         IMG_GRADATION_W_RIGHT,
         {24 + 3, 786 - 2, 924 + 3, 1040 - 2, 1},
         {plat::kBlendMul, 255, kR / 2, kG / 2, kB / 2}},
    };
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.what);
        std::optional<plat::DrawLogEntry> found;
        for (const auto& e : Ops(l.op)) {
            if (l.image >= 0 && e.image != Image(l.image)) continue;
            // Only the listed integers are compared, so an entry may carry further ones. The
            // length test comes first because std::equal would otherwise read past the end of a
            // shorter entry.
            if (e.ints.size() < l.ints.size() || !std::equal(l.ints.begin(), l.ints.end(), e.ints.begin())) continue;
            found = e;
            break;
        }
        // Place and blend are checked apart, so a failure shows whether the layer is missing from
        // its place or is there with the wrong blend.
        EXPECT_TRUE(found.has_value());
        if (found) EXPECT_EQ(Blend(*found), l.blend);
    }
    const auto halfTone = OpsOf("DrawRotaGraph", Image(IMG_HALF_TONE_W1));
    ASSERT_EQ(halfTone.size(), 1u);
    EXPECT_EQ(halfTone[0].reals, (std::vector<double>{1.0, 0.0}));
    ExpectEndState();
}

TEST_F(IntroTest, JoinSoundPlaysOnlyOnTheSecondFrameOfThePage) {
    // A wave of constant level is enough, as the test asks whether the sound is playing and not
    // what it contains.
    testsupport::WriteBytes("intro_se.wav", audiotest::MakeDcWav(48000, 1000));
    const int sound = plat::LoadSound("intro_se.wav", 1);
    // Stops before the handle is swapped, so a failed load leaves the system's sound table as it
    // was.
    ASSERT_GT(sound, 0);
    const int kept = sys->seHandles[SE_FRIEND_JOIN];
    sys->seHandles[SE_FRIEND_JOIN] = sound;
    const struct {
        int frame, mode;
        bool plays;
    } cases[] = {{0, 1, false},  {1, 1, false},  {30, 1, false}, {31, 1, true},
                 {32, 1, false}, {61, 1, false}, {1, 0, false},  {31, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        SCOPED_TRACE(c.mode);
        // Silences the sound left from the previous case. Without this, the one started at frame
        // 31 could still be playing at frame 32 and count as a second start.
        plat::StopSound(sound);
        party->DrawCharacterIntro(kId, c.frame, c.mode);
        EXPECT_EQ(plat::IsSoundPlaying(sound) != 0, c.plays);
    }
    plat::StopSound(sound);
    // The old handle goes back before the test's sound is deleted, so the system is not left
    // holding a deleted one.
    sys->seHandles[SE_FRIEND_JOIN] = kept;
    plat::DeleteSound(sound);
}

// ---- Scrolling

struct ScrollStep {
    int held;   // counter held, -1 none
    // A value of 0 or more overwrites the scroll, which reaches a limit in one step instead of
    // dozens of calls.
    int before; // scroll set before the call (-1: keep)
    // Expected scroll after the call; -2 stands for the maximum, which is computed from the font's
    // line height at run time.
    int after;
    bool up, down; // arrows drawn
};

struct ScrollCase {
    const char* name;
    int lines; // of the commentary
    std::vector<ScrollStep> steps;
};

class IntroScroll : public IntroTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(IntroScroll, ScrollsTheCommentaryWithinItsWindow) {
    const ScrollCase& c = GetParam();
    std::u16string text = u"Line 1";
    for (int k = 2; k <= c.lines; ++k)
        text += u"@Line " + Digits(k);
    party->text.Set(11200 + kId, text);
    town->textScroll = 0;
    town->textScrollMax = 0;
    const int font = sys->fonts[FONT_EDGE_26];
    // Lines are one pixel apart and the window shows 594 pixels. With a line height of 28, 40
    // lines take 1120 + 39 = 1159 and leave 565 to scroll; 5 lines take 144 and leave 0.
    const int max = std::max(0, c.lines * sys->FontLineHeight(font) + (c.lines - 1) - 594);

    // The steps build on each other, since scroll and maximum stay in the town object between
    // calls. Reordering them changes the expected values.
    for (size_t k = 0; k < c.steps.size(); ++k) {
        SCOPED_TRACE(k);
        const ScrollStep& s = c.steps[k];
        if (s.before >= 0) town->textScroll = s.before;
        sys->held[kHeldUp] = s.held == kHeldUp ? 3 : 0;
        sys->held[kHeldDown] = s.held == kHeldDown ? 3 : 0;
        plat::ClearDrawLog();
        party->DrawCharacterIntro(kId, 40, 0);
        EXPECT_EQ(town->textScroll, s.after == -2 ? max : s.after);
        EXPECT_EQ(town->textScrollMax, max);
        const auto line1 = Strings(u"Line 1");
        ASSERT_EQ(line1.size(), 1u);
        // Scrolling moves the text up by the same number of pixels, and the first line is still
        // drawn when it has left the window.
        EXPECT_EQ(line1[0].ints[1], 156 - town->textScroll);

        bool up = false, down = false;
        for (const auto& e : OpsOf("DrawRotaGraph", Image(IMG_TRIANGLE_M_GAUSS))) {
            // The arrows share one image and differ by angle: three quarters of a turn, in
            // radians, is the upper one. The comparison is exact, so the constant must match the
            // drawing code's to the last digit.
            if (e.reals[1] == 4.7123883) {
                up = true;
                EXPECT_EQ((std::vector<int>{e.ints[0], e.ints[1]}), (std::vector<int>{963, 155 - 2}));
            } else {
                down = true;
                EXPECT_EQ((std::vector<int>{e.ints[0], e.ints[1]}), (std::vector<int>{963, 768 - 2}));
            }
        }
        // The upper arrow shows while the scroll is above 0, the lower one while it is below the
        // maximum. On the first step the lower arrow is already there, so the arrows use the
        // maximum measured in that same call.
        EXPECT_EQ(up, s.up);
        EXPECT_EQ(down, s.down);
    }
}

// A call scrolls by 10 and stops at both ends: from 5, Up gives 0 and not -5, and from 560, Down
// gives the maximum. The closing 555 is the maximum less 10, so it holds for a maximum of 565, a
// line height of 28.
const ScrollCase kScrolls[] = {
    // The first call stores the maximum, so Down only scrolls from the second call on.
    {"LongText",
     40,
     {{kHeldDown, -1, 0, false, true},
      {kHeldDown, -1, 10, true, true},
      {kHeldDown, -1, 20, true, true},
      {-1, -1, 20, true, true},
      {kHeldUp, -1, 10, true, true},
      {kHeldUp, 5, 0, false, true},
      {kHeldDown, 560, -2, true, false},
      {kHeldDown, -1, -2, true, false},
      {kHeldUp, -1, 555, true, true}}},
    {"FitsTheWindow",
     5,
     {{kHeldDown, -1, 0, false, false}, {kHeldDown, -1, 0, false, false}, {kHeldUp, -1, 0, false, false}}},
};
INSTANTIATE_TEST_SUITE_P(Texts, IntroScroll, ::testing::ValuesIn(kScrolls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroTest, EnglishCommentaryWrapsToTheWindowWidth) {
    sys->language = LANG_ENGLISH;
    // Enough words to overflow the window in any face: run alone, the test measures with the system's fallback
    // font, which is narrower than the one other suites register.
    std::u16string text;
    for (int k = 0; k < 800; ++k)
        text += u"word ";
    party->text.Set(11200 + kId, text);
    party->DrawCharacterIntro(kId, 40, 0);
    const int font = sys->fonts[FONT_EDGE_26];
    // The expected height comes from the same wrapping routine the system offers for measuring, so
    // the test does not depend on the font in use. The check that follows makes sure there is
    // something to scroll at all.
    const int height = sys->WrappedTextHeight(1104, font, 4, text);
    EXPECT_GT(height, 594);
    EXPECT_EQ(town->textScrollMax, height - 594);
    // Every drawn piece of the commentary fits the width and starts at x 24.
    int pieces = 0;
    for (const auto& e : Ops("DrawString")) {
        if (e.text.substr(0, 4) != u"word") continue;
        ++pieces;
        EXPECT_EQ(e.ints[0], 24);
        // A piece may exceed the width by up to one word with its space.
        EXPECT_LE(plat::GetStringWidth(e.text, font), 1104 + plat::GetStringWidth(u"word ", font));
    }
    // The count equals the full number of wrapped lines, so lines below the window are drawn as
    // well and none are dropped.
    EXPECT_EQ(pieces, sys->CountWrappedLines(1104, font, text));
}

TEST_F(IntroTest, UnknownCharactersDrawNothingAndLeaveTheScroll) {
    // Down is held with 20 pixels of room left, so a call that got as far as the scrolling would
    // move 30 to 40. The unchanged value shows that these ids return before that.
    town->textScroll = 30;
    town->textScrollMax = 50;
    sys->held[kHeldDown] = 1;
    for (int id : {-1, 0, 49, 100, 99999})
        for (int mode : {0, 1})
            party->DrawCharacterIntro(id, 40, mode);
    // Looks at the whole log and not just the back screen, so drawing into another target would
    // fail here too.
    EXPECT_TRUE(plat::GetDrawLog().empty());
    EXPECT_EQ(town->textScroll, 30);
}

TEST_F(IntroTest, EveryIdAndModeDrawsWithoutFault) {
    // These calls are judged by coming back and by the state they leave, so the log is not needed
    // for the many draws.
    plat::EnableDrawLog(false);
    for (int id = 0; id <= 100; ++id)
        for (int mode : {0, 1})
            party->DrawCharacterIntro(id, 31, mode);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list would then mix types. Both ends matter, since the page time is the frame less 30 in
    // join mode.
    for (int frame : {-2147483647 - 1, -1, 2147483647})
        for (int mode : {-1, 0, 1, 2})
            party->DrawCharacterIntro(kId, frame, mode);
    for (int id : {-1, 101, 99999})
        party->DrawCharacterIntro(id, 31, 1);
    sys->frameCounter = 2147483647;
    // With Down held, a scroll at the largest int is the hard case for the step of 10: adding it
    // before the limit is applied would overflow.
    town->textScroll = 2147483647;
    sys->held[kHeldDown] = 1;
    party->DrawCharacterIntro(kId, 100, 1);
    ExpectEndState();
}

} // namespace
