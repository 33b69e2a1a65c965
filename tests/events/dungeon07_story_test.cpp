// The story events of dungeon 7: their lines, battles, joins and flags, and the effects that sweep the figures away.
#include "tests/events/StoryRun.h"

#include <string>

namespace dungeon07_story_test {

using namespace storyrun;

// Plays the dungeon's story events through the StoryRun helpers and compares what they do with
// tables of expected values. This table describes whole runs, one row per event; the later tests
// put an event at a chosen step and frame and compare one side of it, such as boxes, sparks,
// random numbers, portraits or sounds. The same step can stand in several tables: step 21 of 07010
// appears among the sweeps, the random numbers, the portraits and the sounds, so a change to that
// effect has to be carried through each of them.
const StoryCase kCases[] = {
    {7010,
     0,
     {},
     Lines({{1, 2}, {11, 22}, {24, 26}, {28, 38}, {42, 65}, {69, 69}}),
     {{7010, 2}, {7110, 1}, {7111, 1}, {7210, 1}, {7211, 1}, {7212, 1}}},
    {7011, 0, {}, Lines({{1, 7}, {9, 9}, {11, 12}, {14, 26}, {30, 31}}), {{7011, 2}}, 0, {39}},
    {7110, 0, {}, Lines({{1, 1}, {6, 11}, {13, 15}, {17, 23}, {25, 34}, {43, 50}, {52, 75}}), {{7110, 2}}},
    {7111,
     0,
     {{251, 7111, 0}},
     Lines({{2, 2}, {8, 9}, {11, 25}, {31, 69}, {76, 77}, {79, 81}}),
     {{7111, 2}},
     207,
     {22}},
    {7210, 0, {}, Lines({{1, 1}, {6, 12}, {14, 17}, {19, 22}, {27, 40}}), {{7210, 2}}},
    {7211, 0, {{251, 7211, 0}}, Lines({{1, 3}, {5, 22}, {31, 86}}), {{7211, 2}, {148, 1}}, 207, {35}},
    {7212, 0, {}, Lines({{1, 12}, {17, 49}}), {{7212, 2}}, 0, {40}},
};

// The table-driven runs need a fixture that carries a StoryCase; the frame tests take no parameter
// and use StoryEventTest directly.
class DungeonSevenStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

// Each row expects the event's own flag to end at 2. 07010 also sets five later events to 1, and
// 07211 sets flag 148. The line ranges include both ends, so {69, 69} is a single line, and the
// gaps between them are lines the run does not expect. The four rows that end in a list are the
// events whose join steps the portrait test covers.
TEST_P(DungeonSevenStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

// The event number becomes the end of the test's name, as in
// Events/DungeonSevenStory.PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags/7010. GoogleTest demands
// unique names here, so an event can have only one row in kCases.
INSTANTIATE_TEST_SUITE_P(Events, DungeonSevenStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// The blow of 07010 (step 262): the dark veil over the portraits, the six layers of blood and slash pictures in their
// blends, scales and angles, the white fade, the shake and the three sprays, frame by frame.
TEST_F(StoryEventTest, TheSlashOfTheSeventhDungeonFrameByFrame) {
    struct Layer {
        int image, x, y, blend;
        double angle;
    };
    // In draw order, which is also the order of params in the rows below. The angles are radians
    // cut to a few digits: 1.0471974 is 60 degrees, but lies about 1.5e-7 from the exact value.
    // The check allows 1e-9, so putting in a computed pi / 3 would fail. The last four entries are
    // two equal pairs, because each of those additive pictures is drawn twice.
    const Layer layers[] = {
        {1, 1376, 648, plat::kBlendAlpha, 0},         {1, 1088, 405, plat::kBlendAlpha, 1.0471974},
        {1, 1320, 270, plat::kBlendAlpha, 1.0471974}, {1, 1040, 675, plat::kBlendAlpha, 3.1415922},
        {0, 1280, 540, plat::kBlendAdd, -1.2217303},  {0, 1280, 540, plat::kBlendAdd, -1.2217303},
        {0, 1280, 540, plat::kBlendAdd, -0.61086515}, {0, 1280, 540, plat::kBlendAdd, -0.61086515},
    };
    struct Case {
        int frame;
        int veil;
        int params[8];
        // Only the first four draws grow, so only they have a scale per frame; the other four keep
        // fixed scales, given at the check.
        double scales[4];
        int fade;
        int shake;
        int sprayB, sprayC, sprayD;
    };
    // The frames sit on the edges where something clamps or stops. The first four parameters fit
    // 600 minus 15, 13, 11 and 9 per frame, held within 0 to 255: frame 40 gives 0, 80, 160 and
    // 240. The fade fits 250 - 10 * frame, and the shake (30 - frame) / 2 rounded down, so frame 9
    // gives 160 and 10.
    const Case cases[] = {
        {1, 120, {255, 255, 255, 255, 255, 255, 255, 255}, {3.21, 2.0066, 1.201, 2.201}, 240, 14, 10, 2, 3},
        {9, 120, {255, 255, 255, 255, 255, 255, 255, 255}, {3.29, 2.0594, 1.209, 2.209}, 160, 10, 10, 2, 3},
        {10, 120, {255, 255, 255, 255, 255, 255, 250, 250}, {3.3, 2.066, 1.21, 2.21}, 150, 10, 0, 2, 3},
        {29, 120, {165, 223, 255, 255, 20, 20, 0, 0}, {3.49, 2.1914, 1.229, 2.229}, 0, 0, 0, 2, 3},
        {30, 120, {150, 210, 255, 255, 0, 0, 0, 0}, {3.5, 2.198, 1.23, 2.23}, 0, 0, 0, 0, 0},
        {40, 120, {0, 80, 160, 240, 0, 0, 0, 0}, {3.6, 2.264, 1.24, 2.24}, 0, 0, 0, 0, 0},
        {61, 118, {0, 0, 0, 51, 0, 0, 0, 0}, {3.81, 2.4026, 1.261, 2.261}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        const EffectFrame got = PlayEffect(7010, 262, c.frame);
        ExpectBoxes(got.boxes,
                    {kVeil, {0x000000, plat::kBlendAlpha, c.veil, 100}, {kWhiteColour, plat::kBlendAdd, c.fade}});
        // Stops the test before the loop indexes eight entries. All eight are expected even when
        // their parameter is 0, as on frame 61, where only the fourth still shows.
        ASSERT_EQ(got.pictures.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "layer draw " << i);
            const plat::DrawLogEntry& d = got.pictures[i];
            EXPECT_EQ(d.op, "DrawRotaGraph");
            EXPECT_EQ(d.image, layers[i].image);
            EXPECT_EQ(d.ints[0], layers[i].x);
            EXPECT_EQ(d.ints[1], layers[i].y);
            EXPECT_EQ(d.blendMode, layers[i].blend);
            EXPECT_EQ(d.blendParam, c.params[i]);
            // Draws 0 to 3 take the row's growing scale, draws 4 and 5 stay at 1.66, and draws 6
            // and 7 at 1.0.
            EXPECT_NEAR(d.reals[0], i < 4 ? c.scales[i] : (i < 6 ? 1.66 : 1.0), 1e-9);
            EXPECT_NEAR(d.reals[1], layers[i].angle, 1e-9);
        }
        EXPECT_EQ(got.shake, c.shake);
        // The sparks carry no mark of their spray, so they are told apart by their fixed values.
        // The filters cannot overlap: the first two want different directions, and the third wants
        // a red halo of 255 where they want 100.
        int b = 0, cc = 0, dd = 0;
        for (const SystemParticle& p : got.sparks) {
            if (p.direction == 12000 && p.y == -10800 && p.haloRed == 100) ++b;
            if (p.x == 211200 && p.direction == 18000 && p.haloRed == 100) ++cc;
            if (p.haloRed == 255 && p.haloGreen == 0 && p.haloBlue == 0) ++dd;
        }
        EXPECT_EQ(b, c.sprayB);
        EXPECT_EQ(cc, c.sprayC);
        EXPECT_EQ(dd, c.sprayD);
        // As no spark can pass two filters, this total also catches a spark that passes none.
        EXPECT_EQ(static_cast<int>(got.sparks.size()), c.sprayB + c.sprayC + c.sprayD);
    }
}

// The sweeps that clear the figures: 07010's spray from the right (step 21) and 07111's blue wash and flash (step 21);
// the boxes, the shake and the sparks of each frame.
TEST_F(StoryEventTest, TheSweepsOfTheSeventhDungeonFrameByFrame) {
    constexpr uint32_t kBlue = 0x0080FF;
    constexpr int kAdd = plat::kBlendAdd;
    struct Case {
        int number, frame;
        std::vector<Box> boxes;
        int shake;
        int sparks;
    };
    // For 07010 the white fits 240 - 12 * frame and the shake (60 - frame) / 3 rounded down: frame
    // 7 gives 156 and 17. For 07111 the blue is 2 * frame up to 120 on frame 60; then white takes
    // over at 900 - 10 * frame, capped at 255, with a shake of 80 - frame, so frame 76 gives 140
    // and 4. A box at strength 0 is still drawn and must be listed: it is there on frame 90 and
    // gone on 91.
    const Case cases[] = {
        {7010, 1, {kVeil, {kWhiteColour, kAdd, 228}}, 19, 9},
        {7010, 6, {kVeil, {kWhiteColour, kAdd, 168}}, 18, 9},
        {7010, 7, {kVeil, {kWhiteColour, kAdd, 156}}, 17, 8},
        {7010, 56, {kVeil, {kWhiteColour, kAdd, 0}}, 1, 1},
        {7010, 58, {kVeil, {kWhiteColour, kAdd, 0}}, 0, 1},
        {7010, 59, {kVeil, {kWhiteColour, kAdd, 0}}, 0, 1},
        {7010, 60, {kVeil, {kWhiteColour, kAdd, 0}}, 0, 0},
        {7111, 1, {kVeil, {kBlue, kAdd, 2}}, 0, 0},
        {7111, 56, {kVeil, {kBlue, kAdd, 112}}, 0, 0},
        {7111, 57, {kVeil, {kBlue, kAdd, 114}}, 0, 4},
        {7111, 60, {kVeil, {kBlue, kAdd, 120}}, 0, 4},
        {7111, 61, {kVeil, {kWhiteColour, kAdd, 255}}, 19, 4},
        {7111, 76, {kVeil, {kWhiteColour, kAdd, 140}}, 4, 4},
        {7111, 77, {kVeil, {kWhiteColour, kAdd, 130}}, 3, 0},
        {7111, 80, {kVeil, {kWhiteColour, kAdd, 100}}, 0, 0},
        {7111, 90, {kVeil, {kWhiteColour, kAdd, 0}}, 0, 0},
        {7111, 91, {kVeil}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " frame " << c.frame);
        const EffectFrame got = PlayEffect(c.number, 21, c.frame);
        ExpectBoxes(got.boxes, c.boxes);
        EXPECT_EQ(got.shake, c.shake);
        // The loop below checks nothing when there are no sparks, so this count is what notices
        // missing ones.
        ASSERT_EQ(static_cast<int>(got.sparks.size()), c.sparks);
        for (const SystemParticle& p : got.sparks) {
            // Only values that every spark of a sweep shares are compared, with a lower bound for
            // the speed of 07111's.
            if (c.number == 7010) {
                EXPECT_EQ(p.x, 211200);
                EXPECT_EQ(p.direction, 18000);
                EXPECT_EQ(p.haloGreen, 170);
            } else {
                EXPECT_EQ(p.y, 118800);
                EXPECT_EQ(p.direction, -9000);
                EXPECT_EQ(p.speedDivisor, 110);
                EXPECT_GE(p.speed, 10000);
                EXPECT_EQ(p.haloGreen, 128);
            }
        }
    }
}

// Which random numbers the effects of dungeon 7 draw on one frame, and in which order.
TEST_F(StoryEventTest, TheSeventhDungeonEffectsDrawTheirRandomNumbersInOrder) {
    // Each list holds the bounds one spark passes to the random generator, in call order.
    // Reordering the calls changes the lists even if the sparks look much the same.
    const std::vector<int> sprayA = SparkDraws({1080, 40000, 66, 3200, 2});
    const std::vector<int> sprayB = SparkDraws({192, 32000, 7, 66, 2000, 2, 20});
    const std::vector<int> sprayC = SparkDraws({1080, 48000, 7, 66, 2400, 2});
    const std::vector<int> sprayD = SparkDraws({160, 160, 24000, 15, 71998, 66, 2400, 4, 20});
    // Repeats the whole list per spark, since one spark draws all its numbers before the next one
    // starts.
    auto times = [](const std::vector<int>& one, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.insert(out.end(), one.begin(), one.end());
        return out;
    };
    struct Case {
        int number, step, frame;
        std::vector<int> bounds;
    };
    // The repeat counts match the spark counts of the frame tests: 9 and 8 for step 21, then 10, 2
    // and 3 for the blow, whose sprays must draw in that order. Nothing follows them, so the shake
    // of these frames draws no random number. Three of the rising rows fit a bound of 500 * frame:
    // frame 99 gives 49500 and frame 89 gives 44500.
    const Case cases[] = {
        {7010, 21, 1, times(sprayA, 9)},
        {7010, 21, 7, times(sprayA, 8)},
        {7010, 21, 59, sprayA},
        {7010, 21, 60, {}},
        {7010, 262, 1, Joined({times(sprayB, 10), times(sprayC, 2), times(sprayD, 3)})},
        {7010, 262, 10, Joined({times(sprayC, 2), times(sprayD, 3)})},
        {7010, 262, 30, {}},
        {7111, 21, 56, {}},
        {7111, 21, 57, SparkDraws({1920, 30000, 66, 3200, 2}, 4)},
        {7111, 21, 77, {}},
        // Light bursts and the white glow: two rising sparks a frame, speed B or A.
        {7110, 501, 1, RisingDraws(20000, 2)},
        {7111, 771, 2, RisingDraws(1000, 2)},
        {7211, 31, 99, RisingDraws(49500, 2)},
        {7211, 31, 100, {}},
        {7211, 221, 89, RisingDraws(44500, 2)},
    };
    for (const Case& c : cases) {
        // A fresh event for each row, so no step or frame carries over from the row before.
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(DrawBoundsOfFrame(*e, c.step, c.frame), c.bounds)
            << c.number << " step " << c.step << " frame " << c.frame;
    }
}

// The portraits that the seventh dungeon's scripts place and take away, on the frames that do it.
TEST_F(StoryEventTest, TheSeventhDungeonPortraitChangesFrameByFrame) {
    // A change gives the slot first and then the new id, where 0 empties the slot. The slot mask
    // has one bit per slot, so 0xF00 means slots 8 to 11; kPresetLine is written out where a row
    // has to reach that later field. The empty row for frame 59 of 07110 pins its change to frame
    // 60. In step 21 of 07111 the figures go on frame 60, one frame before the white flash.
    const PortraitCase cases[] = {
        {7010, 1, 61, {{0, 227, 21}, {1, 227, 102}, {2, 227, 103}, {11, 22, 112}}},
        {7010, 21, 1, {{0, 0, 21}, {1, 0, 102}, {2, 0, 103}}},
        // Step 261 lasts one frame: its three changes and the blow's step.
        {7010, 261, 1, {{8, 0, 109}, {11, 4, 112}, {0, 225, 21}}, kPresetLine, kAllSlots, 262},
        {7010, 651, 20, {{10, 0, 111}, {9, 0, 110}}},
        {7011, 121, 48, {{11, 1, 112}, {7, 11, 21}, {10, 4, 111}, {8, 13, 109}}},
        {7110, 501, 59, {}},
        {7110, 501, 60, {{0, 0, 21}}},
        {7111, 1, 81, {{10, 227, 111}, {9, 227, 110}, {8, 227, 109}, {0, 122, 21}}},
        {7111, 21, 60, {{10, 0, 111}, {9, 0, 110}, {8, 0, 109}}},
        {7111, 253, 1, {{7, 22, 21}}, kPresetLine, 0xF00},
        {7111, 693, 61, {{0, 35, 21}}},
        {7111, 771, 60, {{0, 0, 21}}, 0},
        {7211, 31, 60, {{0, 35, 21}}, 0},
        {7211, 321, 1, {{7, 35, 21}}},
        // Joins empty slots 11 to 7 on frame 30, some of them the window too.
        {7011, 311, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
        {7111, 691, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}, 0},
        {7211, 861, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}, 0},
        {7212, 491, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
    };
    for (const PortraitCase& c : cases)
        CheckPortraitCase(c);
}

// The sounds of the seventh dungeon's effects, on the frames that start them.
TEST_F(StoryEventTest, TheSeventhDungeonSoundsOnTheirFrames) {
    struct Case {
        int number, step, frame;
        std::vector<int> sounds;
    };
    // The empty rows matter as much as the others: frame 2 of the blow proves that its sound
    // starts once and not on each frame. The plain numbers stay within the files listed in the
    // resource test, where 07010 and 07110 have two each and 07111 has one.
    const Case cases[] = {
        {7010, 21, 1, {1}},  {7010, 262, 1, {0}}, {7010, 262, 2, {}},           {7110, 151, 1, {}},
        {7110, 152, 1, {0}}, {7110, 501, 1, {1}}, {7111, 21, 59, {}},           {7111, 21, 60, {0}},
        {7111, 771, 1, {}},  {7211, 31, 1, {}},   {7211, 221, 1, {kBossSound}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundsOfFrame(c.number, c.step, c.frame), c.sounds)
            << c.number << " step " << c.step << " frame " << c.frame;
}

// The scenes on black: the curtain starts at the midpoint of the first flash and ends at the midpoint of the last;
// 07110 turns it white through steps 130 to 150.
TEST_F(StoryEventTest, TheSeventhDungeonCurtainsOpenAndCloseAtTheFlashMidpoints) {
    // The flash at its darkest. It is fully opaque on the frame before the curtain changes as well
    // as on the frame itself, so the change is never seen.
    const Box dark = {0x000000, plat::kBlendAlpha, 255};
    const Box opaqueWhite = {kWhiteColour, plat::kBlendNone, 255};
    struct Case {
        int number, step, frame;
        std::vector<Box> boxes;
    };
    // Boxes are listed from the bottom up, so the curtain comes before the flash that covers it.
    // Rows come in pairs around a change: in step 1 of 07011 the curtain is missing on frame 59
    // and present on frame 60. Not every flash has its midpoint at 60; step 221 of 07210 drops the
    // curtain on frame 120.
    const Case cases[] = {
        {7011, 1, 59, {kVeil, dark}},
        {7011, 1, 60, {kVeil, kCurtain, dark}},
        {7011, 70, 1, {kVeil, kCurtain}},
        {7011, 71, 59, {kVeil, kCurtain, dark}},
        {7011, 71, 60, {kVeil, dark}},
        {7011, 72, 1, {kVeil}},
        {7110, 11, 60, {kVeil, kCurtain, dark}},
        {7110, 111, 1, {kVeil, kCurtain}},
        {7110, 130, 1, {kVeil, kCurtain, opaqueWhite}},
        {7110, 150, 1, {kVeil, kCurtain, opaqueWhite}},
        {7110, 151, 1, {kVeil, kCurtain, {0x0000FF, plat::kBlendAdd, 234}}},
        {7110, 152, 1, {kVeil, kCurtain, {0xFF0000, plat::kBlendAdd, 255}}},
        // The last flash of 07110 turns back at frame 60, but the curtain stays until frame 119: the flash fades
        // out over black.
        {7110, 341, 60, {kVeil, kCurtain, dark}},
        {7110, 341, 119, {kVeil, kCurtain, {0x000000, plat::kBlendAlpha, 6}}},
        {7110, 341, 120, {kVeil, {0x000000, plat::kBlendAlpha, 0}}},
        {7210, 11, 59, {kVeil, dark}},
        {7210, 221, 119, {kVeil, kCurtain, dark}},
        {7210, 221, 120, {kVeil, dark}},
        {7212, 1, 60, {kVeil, kCurtain, dark}},
        {7212, 121, 59, {kVeil, kCurtain, dark}},
        {7212, 121, 60, {kVeil, dark}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        ExpectBoxes(PlayEffect(c.number, c.step, c.frame).boxes, c.boxes);
    }
}

// 07111's battle step shows turning rings in blue with no flare before it; 07211's shows none, under opaque white.
TEST_F(StoryEventTest, TheSeventhDungeonBattleStepsShowTheirRingsOrWhite) {
    // The rings' parameter fits 240 - 10 * frame, giving 230 on frame 1 and 120 on frame 12. The
    // empty list and the -1 in the last row stand for no rings.
    const RingCase cases[] = {
        {7111, 251, 1, 0x2838DC, {230}, 230, true},
        {7111, 251, 12, 0x2838DC, {120}, 120, true},
        {7211, 251, 1, 0x2838DC, {}, -1},
    };
    for (const RingCase& c : cases)
        CheckRings(c);
    const EffectFrame white = PlayEffect(7211, 251, 1);
    // Guards the two indexes below. Only the lowest two boxes are compared, so the step may draw
    // more above them.
    ASSERT_GE(white.boxes.size(), 2u);
    ExpectBoxes({white.boxes[0], white.boxes[1]}, {kVeil, {kWhiteColour, plat::kBlendNone, 255}});
}

TEST_F(StoryEventTest, TheSeventhDungeonEventsLoadTheirPicturesAndSounds) {
    const std::string se = "Content/se1/Event/";
    // Every event of kCases has a row, even those with no files of their own. 07211 is one of
    // these although it plays a sound, because kBossSound is not among the files an event lists.
    const ResourceCase cases[] = {
        {7010,
         {"Content/img1/Spell/Slash01_PH.png", "Content/img1/Spell/Blood01_RE.png"},
         {se + "00023.ogg", se + "00015.ogg"}},
        {7011, {}, {}},
        {7110, {"Content/img1/Event/Graph02.png"}, {se + "00009.ogg", se + "00010.ogg"}},
        {7111, {}, {se + "00015.ogg"}},
        {7210, {}, {}},
        {7211, {}, {}},
        {7212, {}, {}},
    };
    for (const ResourceCase& c : cases)
        CheckResources(c);
}

// After each won battle the dungeon's music starts again on the first frame, and the talk goes on after 60 frames.
TEST_F(StoryEventTest, TheSeventhDungeonMusicRestartsAfterItsBattles) {
    // Step 252 follows the battle and 253 is where the talk resumes. Sampling frame 60 as well
    // shows that track 207, the one in the event's kCases row, is still on when the step changes.
    CheckMusicTimeline(7111, 252, 253, 900, {{1, 207, 100}, {59, 207, 100}, {60, 207, 100}});
    CheckMusicTimeline(7211, 252, 253, 900, {{1, 207, 100}, {60, 207, 100}});
}

} // namespace dungeon07_story_test
