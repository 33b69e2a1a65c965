// The story events of dungeon 10: their lines, battles, flags and special items, and the finale's roll call of the
// characters that stand in the formation.
#include "tests/events/StoryRun.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dungeon10_story_test {

using namespace storyrun;

// Flag value 1 arms an event and 2 marks it done. Event 10010 thus ends by closing itself and
// arming nine others, among them the six events of the rows below, while each of those six is
// expected to change just its own flag.
const StoryCase kCases[] = {
    {10010,
     0,
     {},
     Lines({{1, 10}, {16, 23}}),
     {{10010, 2},
      {156, 1},
      {157, 1},
      {158, 1},
      {10011, 1},
      {10111, 1},
      {10211, 1},
      {10310, 1},
      {10311, 1},
      {10312, 1}}},
    {10011, 0, {{82, 10011, 0}}, Lines({{1, 8}, {13, 21}}), {{10011, 2}}, 210},
    {10111, 0, {{112, 10111, 0}}, Lines({{1, 11}, {16, 20}}), {{10111, 2}}, 210},
    {10211, 0, {{82, 10211, 0}}, Lines({{1, 8}, {13, 32}}), {{10211, 2}}, 210},
    {10310, 0, {}, Lines({{1, 12}}), {{10310, 2}}},
    {10311, 0, {}, Lines({{1, 10}, {14, 15}}), {{10311, 2}}},
    // Characters 1 and 2 stand in the formation: lines 11 and 12 of the roll call.
    {10312,
     0,
     {{692, 10312, 0}},
     Lines({{1, 3}, {11, 12}, {62, 69}, {77, 77}, {81, 94}, {97, 101}, {104, 120}, {124, 130}, {136, 189}, {195, 211}}),
     {{10312, 2}},
     BGM_TITLE},
};

class DungeonTenStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonTenStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

// The event number becomes the suffix of the test's name. GoogleTest needs these names to be
// unique, so a second row for the same number needs another naming rule.
INSTANTIATE_TEST_SUITE_P(Events, DungeonTenStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

TEST_F(StoryEventTest, TheLastChapterGivesItsSpecialItemsAtTheEndings) {
    CheckItemGifts({{10011, 830}, {10111, 831}, {10211, 832}});
}

// The finale's two changes of music: into the town music under the long flash (down one every third frame to 0,
// the town music on the flash's midpoint, back up one every third frame) and into the title music.
TEST_F(StoryEventTest, TheFinaleFadesIntoTheTownMusicAndThenIntoTheTitleMusic) {
    // The points read frame, music, volume. Going down, the volume is 100 - frame / 3 in whole
    // numbers, so frame 299 gives 1 and frame 300 gives 0. Going up it is (frame - 360) / 3, so
    // 362 is still 0 and 363 is 1. Neighbouring frames are listed to catch a step that comes one
    // frame early or late.
    CheckMusicTimeline(10312, 1301, 1302, 501,
                       {{1, 501, 100},
                        {3, 501, 99},
                        {299, 501, 1},
                        {300, 501, 0},
                        {359, 501, 0},
                        {360, BGM_TOWN, 0},
                        {362, BGM_TOWN, 0},
                        {363, BGM_TOWN, 1},
                        {659, BGM_TOWN, 99},
                        {660, BGM_TOWN, 100},
                        {720, BGM_TOWN, 100}});
    // This change is not symmetrical: the town music loses one every frame, rests at 0 from frame
    // 100 to 119, and the title music enters at full volume on frame 120.
    CheckMusicTimeline(
        10312, 1891, 1892, BGM_TOWN,
        {{1, BGM_TOWN, 99}, {100, BGM_TOWN, 0}, {119, BGM_TOWN, 0}, {120, BGM_TITLE, 100}, {240, BGM_TITLE, 100}});
}

// Only the characters in the formation speak, in character order, whatever their slots.
TEST_F(StoryEventTest, TheRollCallHearsExactlyTheCharactersInTheFormation) {
    CParty& party = *world.party;
    // The default formation would add its own speakers, so it is emptied first. The two characters
    // are then placed with empty slots between them, before the event starts.
    std::fill(std::begin(party.formation), std::end(party.formation), 0);
    party.formation[7] = 48;
    party.formation[0] = 5;
    std::unique_ptr<CEvent> e = Start(10312, 0);
    ASSERT_NE(e, nullptr);
    const Run run = Play(*e);
    ASSERT_EQ(run.result, EVENT_FINISHED);
    for (int line = 11; line <= 58; ++line)
        EXPECT_EQ(run.shown.count(line), line == 15 || line == 58 ? 1u : 0u) << "line " << line;
}

// The finale's flare, frame by frame: the cyan box, the picture's three draws (blend, strength, scale) and the shake.
TEST_F(StoryEventTest, TheFinaleFlaresItsPictureUnderAShake) {
    // A box of -1 means that no cyan box was drawn, and an empty picture list that the picture was
    // not drawn at all, which differs from a draw at strength 0.
    struct FlareCase {
        int frame;
        int box;
        std::vector<std::tuple<int, int, double>> picture;
        int shake;
    };
    const int mul = plat::kBlendMul, add = plat::kBlendAdd;
    // The box gains 4 a frame, so frame 30 has 120. The additive draws fit 5 * (90 - frame) capped
    // at 255: frame 70 gives 100, while frame 31 would give 295 and stays at 255. The multiplying
    // draw fits 3 * (80 - frame), not below 0: 147 at frame 31, 30 at frame 70. Frames 90 and 91
    // part a picture drawn at strength 0 from none.
    const FlareCase cases[] = {
        {1, 4, {}, 0},
        {30, 120, {}, 0},
        {31, -1, {{mul, 147, 1.33}, {add, 255, 1.0}, {add, 255, 1.0}}, 19},
        {70, -1, {{mul, 30, 1.33}, {add, 100, 1.0}, {add, 100, 1.0}}, 0},
        {90, -1, {{mul, 0, 1.33}, {add, 0, 1.0}, {add, 0, 1.0}}, 0},
        {91, -1, {}, 0},
        {119, -1, {}, 0},
    };
    WritePicture("Content/img1/Event/Graph01.png");
    std::unique_ptr<CEvent> e = Start(10312, 0);
    ASSERT_NE(e, nullptr);
    // One Update from the beginning comes before the jump to step 771, so that images[1] holds a
    // valid handle. The draws below are recognised by that handle.
    Update(*e, false);
    ASSERT_GT(e->images[1], 0);
    const int cyan = static_cast<int>(plat::GetColour(100, 255, 255));
    plat::EnableDrawLog(true);
    for (const FlareCase& c : cases) {
        e->step = 771;
        // The frame is set one short because Update counts it up before drawing: for the case of
        // frame 30 it is set to 29.
        e->frame = c.frame - 1;
        // With -1 as the start value, an expected 0 shows that the event itself wrote the request
        // on this frame and did not just leave it alone.
        sys->shakeRequest = -1;
        plat::ClearDrawLog();
        Update(*e, false);
        int box = -1;
        std::vector<std::tuple<int, int, double>> picture;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog()) {
            // A full-screen cyan box with any blend other than additive is recorded as -2, a value
            // no case expects, so a wrong blend fails even when its strength is right.
            if (d.op == "DrawBox" && d.ints.size() == 6 && d.ints[4] == cyan && d.ints[2] == 1920 && d.ints[3] == 1080)
                box = d.blendMode == add ? d.blendParam : -2;
            // Draws are collected in log order and compared as a list, so the multiplying draw has
            // to come before the two additive ones.
            if (d.op == "DrawRotaGraph" && d.image == e->images[1] && !d.reals.empty())
                picture.emplace_back(d.blendMode, d.blendParam, d.reals[0]);
        }
        EXPECT_EQ(box, c.box) << "frame " << c.frame;
        EXPECT_EQ(picture, c.picture) << "frame " << c.frame;
        EXPECT_EQ(sys->shakeRequest, c.shake) << "frame " << c.frame;
    }
    plat::EnableDrawLog(false);
}

// The black veil over the closing captions: the black full-screen boxes after the backdrop's own, by step.
TEST_F(StoryEventTest, TheFinaleVeilsItsCaptionsInBlack) {
    struct VeilCase {
        int step;
        int frame;
        std::vector<int> veil;
    };
    // In step 2111 the strength equals the frame, up to 180, and holds there through 2160. Step
    // 2161 adds half the frame to 180: frame 20 gives 190, and frame 150 gives 255. That full
    // black stays through 2200, and by step 12200 the veil is gone.
    const VeilCase cases[] = {
        {2110, 5, {}},     {2111, 7, {7}},     {2111, 180, {180}}, {2150, 1, {180}}, {2160, 30, {180}},
        {2161, 20, {190}}, {2161, 150, {255}}, {2180, 1, {255}},   {2200, 1, {255}}, {12200, 1, {}},
    };
    std::unique_ptr<CEvent> e = Start(10312, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    plat::EnableDrawLog(true);
    for (const VeilCase& c : cases) {
        e->step = c.step;
        e->frame = c.frame - 1;
        plat::ClearDrawLog();
        Update(*e, false);
        std::vector<int> black;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog())
            if (d.op == "DrawBox" && d.ints.size() == 6 && d.ints[4] == 0 && d.ints[0] == 0 && d.ints[2] == 1920 &&
                d.ints[3] == 1080 && d.blendMode == plat::kBlendAlpha)
                black.push_back(d.blendParam);
        // The first black box is the backdrop's own and is dropped below. Erasing the first
        // element of an empty vector is undefined, so the test has to stop here if nothing was
        // drawn.
        ASSERT_FALSE(black.empty()) << c.step;
        black.erase(black.begin());
        EXPECT_EQ(black, c.veil) << c.step << " frame " << c.frame;
    }
    plat::EnableDrawLog(false);
}

// The finale's cyan motes by step: one rising from below the screen (F), two round the centre (G) or the left (H) in
// the scene pool, and two over every scene in the overlay pool (I), each inside the ranges of its layer.
TEST_F(StoryEventTest, TheFinaleSpawnsItsMotesInTheirLayers) {
    struct MoteCase {
        int step;
        int frame;
        int rising;
        int round;
        // Centre x and the half-height of the round motes.
        int centreX;
        int spreadY;
        int overlay;
    };
    // The cases sit on both sides of the layer changes: 770 and 771, 1200 and 1201, frames 200 and
    // 201 of step 1301, and 2110 and 2111. The counts are what a single Update adds.
    const MoteCase cases[] = {
        {770, 1, 0, 0, 0, 0, 0},   {771, 1, 1, 2, 960, 384, 0},  {941, 5, 1, 2, 960, 384, 0},
        {970, 1, 1, 0, 0, 0, 0},   {1011, 1, 1, 2, 240, 540, 0}, {1200, 1, 1, 2, 240, 540, 0},
        {1201, 1, 1, 0, 0, 0, 0},  {1301, 200, 1, 0, 0, 0, 0},   {1301, 201, 0, 0, 0, 0, 0},
        {2110, 1, 0, 0, 0, 0, 0},  {2111, 1, 0, 0, 0, 0, 2},     {2200, 1, 0, 0, 0, 0, 2},
        {12200, 1, 0, 0, 0, 0, 0},
    };
    auto cyan = [](const SystemParticle& p) {
        return p.age >= 1 && std::tie(p.bodyRed, p.bodyGreen, p.bodyBlue) == std::make_tuple(100, 255, 255) &&
               std::tie(p.haloRed, p.haloGreen, p.haloBlue) == std::make_tuple(100, 255, 255);
    };
    auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    std::unique_ptr<CEvent> e = Start(10312, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    for (const MoteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        // Both pools are emptied before each case. Otherwise motes from the previous case would
        // still be there and be counted again.
        sys->ClearSceneParticles();
        std::fill(std::begin(sys->overlayParticles), std::end(sys->overlayParticles), SystemParticle{});
        e->step = c.step;
        e->frame = c.frame - 1;
        Update(*e, false);
        int rising = 0, round = 0, overlay = 0;
        for (const SystemParticle& p : sys->sceneParticles) {
            if (!cyan(p)) continue;
            EXPECT_EQ(p.direction, -9000);
            EXPECT_TRUE(within(p.speedDivisor, 108, 115)) << p.speedDivisor;
            EXPECT_TRUE(within(p.scaleDivisor, 102, 104)) << p.scaleDivisor;
            EXPECT_TRUE(within(p.alpha, 1000, 3000) && within(p.alphaStep, -40, -20)) << p.alpha << " " << p.alphaStep;
            EXPECT_EQ(p.additive, 1);
            // Positions are in hundredths of a pixel, so 118800 is 1188, below the 1080 lines of
            // the screen. Round motes reach at most (540 + 540) * 100 = 108000, so this height
            // alone tells the two kinds apart.
            if (p.y == 118800) {
                ++rising;
                EXPECT_TRUE(within(p.x, 0, 192000)) << p.x;
                EXPECT_TRUE(within(p.speed, 500, 20500)) << p.speed;
                EXPECT_TRUE(within(p.scale, 100, 2100)) << p.scale;
            } else {
                ++round;
                // For the centre, 960 gives x from 57600 to 134400. For the left, 240 gives -14400
                // to 62400, so some motes may start outside the screen.
                EXPECT_TRUE(within(p.x, (c.centreX - 384) * 100, (c.centreX + 384) * 100)) << p.x;
                EXPECT_TRUE(within(p.y, (540 - c.spreadY) * 100, (540 + c.spreadY) * 100)) << p.y;
                EXPECT_TRUE(within(p.speed, 500, 5500)) << p.speed;
                EXPECT_TRUE(within(p.scale, 50, 2050)) << p.scale;
            }
        }
        for (const SystemParticle& p : sys->overlayParticles) {
            if (!cyan(p)) continue;
            ++overlay;
            EXPECT_TRUE(within(p.x, -192000, 192000)) << p.x;
            EXPECT_TRUE(within(p.y, -72000, 144000)) << p.y;
            EXPECT_TRUE(within(p.speed, 60, 2060) && within(p.speedDivisor, 102, 107)) << p.speed;
            // Overlay motes may stray 3000 to either side of the -9000 that the scene's motes hold
            // exactly.
            EXPECT_TRUE(within(p.direction, -12000, -6000)) << p.direction;
            EXPECT_TRUE(within(p.scale, 10, 2010)) << p.scale;
        }
        EXPECT_EQ(rising, c.rising);
        EXPECT_EQ(round, c.round);
        EXPECT_EQ(overlay, c.overlay);
    }
}

} // namespace dungeon10_story_test
