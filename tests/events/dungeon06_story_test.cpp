// The story events of dungeon 6: their lines, battles, joins and flags, and the title card that waits for OK.
#include "tests/events/StoryRun.h"

#include <limits>
#include <string>

namespace dungeon06_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {6010,
     0,
     {},
     Lines({{5, 12}, {21, 21}, {23, 27}, {29, 37}, {41, 43}, {45, 49}, {52, 52}, {55, 57}, {59, 59}, {71, 81}}),
     {{6010, 2}, {6011, 1}, {6110, 1}, {6111, 1}, {6210, 1}, {6211, 1}, {6212, 1}}},
    {6011, 0, {}, Lines({{1, 30}, {34, 55}}), {{6011, 2}}, 0, {43}},
    {6110, 0, {}, Lines({{1, 1}, {6, 7}, {9, 12}, {16, 19}, {26, 34}, {41, 70}}), {{6110, 2}}},
    {6111, 0, {{232, 6111, 0}}, Lines({{1, 23}, {31, 69}}), {{6111, 2}}, 206, {30}},
    {6210, 0, {}, Lines({{1, 1}, {7, 7}, {9, 10}, {12, 13}, {15, 16}, {18, 21}, {27, 32}}), {{6210, 2}}},
    // The first run jumps from line 15 to 21.
    {6211, 0, {{592, 6211, 0}}, Lines({{1, 15}, {21, 59}, {70, 74}, {76, 108}}), {{6211, 2}}, 206, {31}},
    {6212, 0, {}, Lines({{2, 35}}), {{6212, 2}}, 0, {32}},
};

class DungeonSixStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonSixStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonSixStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// OK is ignored on the first 29 frames of the card and the card waits for it; the fade-out then takes 30 frames.
TEST_F(StoryEventTest, TheTitleCardWaitsForOkFromItsThirtiethFrame) {
    std::unique_ptr<CEvent> e = Start(6212, 0);
    ASSERT_NE(e, nullptr);
    while (e->step == 0)
        Update(*e, false);
    for (int f = 1; f < 30; ++f)
        Update(*e, true);
    EXPECT_EQ(e->step, 1);
    for (int f = 0; f < 500; ++f)
        Update(*e, false);
    EXPECT_EQ(e->step, 1);
    Update(*e, true);
    EXPECT_EQ(e->step, 2);
    for (int f = 1; f < 30; ++f)
        Update(*e, true);
    EXPECT_EQ(e->step, 2);
    Update(*e, false);
    EXPECT_EQ(e->step, 3);
}

// The orange shock of 06010 (its first, step 211), the two strikes of 06210 and the white flash of 06110 on black: the
// boxes of each frame, the shake asked for and the sparks spawned, frame by frame.
TEST_F(StoryEventTest, TheShocksAndStrikesOfTheSixthDungeonFrameByFrame) {
    constexpr uint32_t kOrange = 0xFF4B00;
    constexpr int kAdd = plat::kBlendAdd;
    struct Case {
        int number, step, frame;
        std::vector<Box> boxes;
        int shake;
        int sparks;
    };
    const Case cases[] = {
        {6010, 211, 1, {kVeil, {kOrange, kAdd, 180}, {kWhiteColour, kAdd, 12}}, 1, 3},
        {6010, 211, 9, {kVeil, {kOrange, kAdd, 20}, {kWhiteColour, kAdd, 108}}, 9, 3},
        {6010, 211, 10, {kVeil, {kWhiteColour, kAdd, 120}}, 10, 3},
        {6010, 211, 22, {kVeil, {kWhiteColour, kAdd, 255}}, 22, 3},
        {6010, 211, 30, {kVeil, {kWhiteColour, kAdd, 255}}, 30, 3},
        {6010, 211, 38, {kVeil, {kWhiteColour, kAdd, 255}}, 22, 3},
        {6010, 211, 44, {kVeil, {kWhiteColour, kAdd, 192}}, 16, 3},
        {6010, 211, 45, {kVeil, {kWhiteColour, kAdd, 180}}, 15, 0},
        {6010, 211, 59, {kVeil, {kWhiteColour, kAdd, 12}}, 1, 0},
        {6010, 211, 60, {kVeil, {kWhiteColour, kAdd, 0}}, 0, 0},
        // The violet strike: ten sparks a frame for four frames, a shake of 15 - frame.
        {6210, 71, 1, {kVeil, kCurtain, {kWhiteColour, kAdd, 234}}, 14, 10},
        {6210, 71, 4, {kVeil, kCurtain, {kWhiteColour, kAdd, 186}}, 11, 10},
        {6210, 71, 5, {kVeil, kCurtain, {kWhiteColour, kAdd, 170}}, 10, 0},
        {6210, 71, 11, {kVeil, kCurtain, {kWhiteColour, kAdd, 74}}, 4, 0},
        {6210, 71, 12, {kVeil, kCurtain, {kWhiteColour, kAdd, 58}}, 0, 0},
        // The orange gale: two sparks a frame, a shake of (40 - frame) / 2.
        {6210, 131, 1, {kVeil, kCurtain, {kWhiteColour, kAdd, 255}}, 19, 2},
        {6210, 131, 5, {kVeil, kCurtain, {kWhiteColour, kAdd, 250}}, 17, 2},
        {6210, 131, 38, {kVeil, kCurtain, {kWhiteColour, kAdd, 0}}, 1, 2},
        {6210, 131, 39, {kVeil, kCurtain, {kWhiteColour, kAdd, 0}}, 0, 2},
        // The fade ends the step on frame 60, before the gale's last frames.
        {6210, 131, 60, {kVeil, kCurtain, {kWhiteColour, kAdd, 0}}, 0, 2},
        // 06110's flash fades out within its step, as the other white flashes of the dungeon do.
        {6110, 121, 1, {kVeil, kCurtain, {kWhiteColour, kAdd, 234}}, 0, 0},
        {6110, 121, 15, {kVeil, kCurtain, {kWhiteColour, kAdd, 10}}, 0, 0},
        {6110, 121, 16, {kVeil, kCurtain, {kWhiteColour, kAdd, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(c.number, c.step, c.frame);
        ExpectBoxes(got.boxes, c.boxes);
        EXPECT_EQ(got.shake, c.shake);
        ASSERT_EQ(static_cast<int>(got.sparks.size()), c.sparks);
        for (const SystemParticle& p : got.sparks) {
            if (c.step == 131) {
                // From beyond the right edge, leftward, at the gale's own speed divisor.
                EXPECT_GE(p.x, 192000);
                EXPECT_LE(p.x, 211200);
                EXPECT_EQ(p.direction, 18000);
                EXPECT_EQ(p.speedDivisor, 112);
                EXPECT_GE(p.speed, 6000);
                EXPECT_LE(p.speed, 42000);
                EXPECT_EQ(p.haloGreen, 100);
            } else {
                EXPECT_EQ(p.y, 118800);
                EXPECT_EQ(p.direction, -9000);
                EXPECT_EQ(p.speedDivisor, 115);
            }
        }
    }
}

// Which random numbers the effects of dungeon 6 draw on one frame, and in which order.
TEST_F(StoryEventTest, TheSixthDungeonEffectsDrawTheirRandomNumbersInOrder) {
    struct Case {
        int number, step, frame;
        std::vector<int> bounds;
    };
    const Case cases[] = {
        // Orange shock: three rising sparks with the speed range 500 x frame.
        {6010, 211, 1, RisingDraws(500, 3)},
        {6010, 371, 44, RisingDraws(22000, 3)},
        {6010, 571, 45, {}},
        // Light bursts: two sparks a frame, speed A or B.
        {6010, 491, 2, RisingDraws(1000, 2)},
        {6210, 101, 1, RisingDraws(20000, 2)},
        {6210, 161, 99, RisingDraws(20000, 2)},
        {6211, 741, 3, RisingDraws(1500, 2)},
        // The violet strike's ten sparks and the orange gale's two from beyond the right edge.
        {6210, 71, 4, SparkDraws({1920, 32000, 66, 3600, 2}, 10)},
        {6210, 71, 5, {}},
        {6210, 131, 1, SparkDraws({192, 1080, 36000, 66, 4800, 2}, 2)},
        // Encounter flares: five sparks of speed B.
        {6111, 231, 1, RisingDraws(20000, 5)},
        {6211, 591, 19, RisingDraws(20000, 5)},
        {6211, 591, 20, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(DrawBoundsOfFrame(*e, c.step, c.frame), c.bounds)
            << c.number << " step " << c.step << " frame " << c.frame;
    }
}

// The portraits that the sixth dungeon's scripts place and take away, on the frames that do it.
TEST_F(StoryEventTest, TheSixthDungeonPortraitChangesFrameByFrame) {
    constexpr int kSlots7To11 = 0xF80;
    const PortraitCase cases[] = {
        {6010, 3, 1, {{11, 13, 112}}},
        {6010, 122, 10, {{0, 227, 21}, {1, 227, 102}}},
        {6010, 211, 29, {}},
        {6010, 211, 30, {{0, 0, 21}, {1, 0, 102}, {2, 0, 103}}},
        // The second shock also empties slot 11 and brings 31 into slot 7.
        {6010, 371, 30, {{0, 0, 21}, {1, 0, 102}, {2, 0, 103}, {7, 31, 21}, {11, 0, 112}}},
        {6010, 431, 10, {{11, 227, 112}, {9, 227, 110}}},
        {6010, 491, 59, {}},
        {6010, 491, 60, {{11, 0, 112}, {10, 0, 111}, {9, 0, 110}}, 0},
        {6010, 571, 30, {{11, 0, 112}, {10, 0, 111}, {9, 0, 110}}, 0},
        {6111, 1, 1, {{0, 130, 21}, {11, 30, 112}}},
        {6111, 234, 1, {{7, 30, 21}}, kPresetLine, 0xF00},
        {6210, 12, 1, {{11, 31, 112}, {2, 227, 103}}},
        {6210, 71, 1, {{2, 0, 103}}},
        // The figures come in at the white peak; the text stays.
        {6210, 101, 60, {{1, 227, 102}, {2, 227, 103}, {3, 227, 104}}},
        {6210, 131, 1, {{1, 0, 102}, {2, 0, 103}, {3, 0, 104}}},
        {6211, 1, 30, {{11, 31, 112}}},
        {6211, 1, 31, {{11, 31, 112}, {0, 131, 21}}},
        {6211, 741, 60, {{0, 0, 21}}, 0, kSlots7To11},
        {6212, 3, 1, {{11, 32, 112}}},
        // Joins empty slots 11 to 7 on frame 30, some of them the window too.
        {6011, 551, 29, {}},
        {6011, 551, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
        {6111, 691, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
        {6211, 1081, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
        {6212, 351, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
    };
    for (const PortraitCase& c : cases)
        CheckPortraitCase(c);
}

// The sounds of the sixth dungeon's effects, on the frames that start them.
TEST_F(StoryEventTest, TheSixthDungeonSoundsOnTheirFrames) {
    struct Case {
        int number, step, frame;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {6010, 211, 1, {0}},    {6010, 211, 2, {}},           {6010, 491, 1, {1}},          {6010, 491, 2, {}},
        {6110, 121, 1, {0}},    {6111, 231, 1, {kBossSound}}, {6210, 71, 1, {0}},           {6210, 101, 1, {1}},
        {6210, 131, 1, {0, 2}}, {6210, 161, 1, {1}},          {6211, 591, 1, {kBossSound}}, {6211, 741, 1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundsOfFrame(c.number, c.step, c.frame), c.sounds)
            << c.number << " step " << c.step << " frame " << c.frame;
}

// The scenes on black: the curtain starts at the midpoint of the first flash and ends at the midpoint of the last.
TEST_F(StoryEventTest, TheSixthDungeonCurtainsOpenAndCloseAtTheFlashMidpoints) {
    const Box dark = {0x000000, plat::kBlendAlpha, 255};
    struct Case {
        int number, step, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {6011, 1, 59, {kVeil, dark}},
        {6011, 1, 60, {kVeil, kCurtain, dark}},
        {6011, 2, 1, {kVeil, kCurtain}},
        {6011, 300, 1, {kVeil, kCurtain}},
        {6011, 301, 59, {kVeil, kCurtain, dark}},
        {6011, 301, 60, {kVeil, dark}},
        {6011, 302, 1, {kVeil}},
        {6110, 11, 60, {kVeil, kCurtain, dark}},
        {6110, 341, 119, {kVeil, kCurtain, dark}},
        {6110, 341, 120, {kVeil, dark}},
        {6210, 11, 59, {kVeil, dark}},
        {6210, 211, 119, {kVeil, kCurtain, dark}},
        {6210, 211, 120, {kVeil, dark}},
        {6210, 270, 1, {kVeil}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        ExpectBoxes(PlayEffect(c.number, c.step, c.frame).boxes, c.boxes);
    }
}

// The encounter flares close their rings by frame 20 in the battle's colour; the battle steps' rings turn.
TEST_F(StoryEventTest, TheSixthDungeonBattleRingsTurnInTheirColours) {
    const RingCase cases[] = {
        {6111, 231, 20, 0xFF64A0, {240}, 255, true},
        {6111, 232, 3, 0xFF64A0, {210}, 210, true},
        {6211, 591, 20, 0xFF5032, {240}, 255, true},
        {6211, 592, 1, 0xFF5032, {230}, 230, true},
    };
    for (const RingCase& c : cases)
        CheckRings(c);
}

TEST_F(StoryEventTest, TheSixthDungeonEventsLoadTheirSounds) {
    const std::string se = "Content/se1/Event/";
    const ResourceCase cases[] = {
        {6010, {}, {se + "00011.ogg", se + "00005.ogg"}},
        {6011, {}, {}},
        {6110, {}, {se + "00010.ogg"}},
        {6111, {}, {}},
        {6210, {}, {se + "00014.ogg", se + "00010.ogg", se + "00005.ogg"}},
        {6211, {}, {se + "00011.ogg"}},
        {6212, {}, {}},
    };
    for (const ResourceCase& c : cases)
        CheckResources(c);
}

// The title card: line 1 at (x, 480) over a black box, both fading in (the box to 150) and, after OK, out again; a
// card left waiting until its frame count saturates stays fully shown.
TEST_F(StoryEventTest, TheTitleCardsFadeTheirFirstLineInAndOut) {
    constexpr int kLongestWait = std::numeric_limits<int>::max();
    struct Case {
        int number, step, frame;
        int box, text;
    };
    const Case cases[] = {
        {6010, 1, 1, 5, 10},     {6010, 1, 25, 125, 250},
        {6010, 1, 30, 150, 255}, {6010, 1, 200, 150, 255},
        {6010, 2, 1, 145, 255},  {6010, 2, 26, 20, 40},
        {6010, 2, 30, 0, 0},     {6212, 1, 1, 5, 10},
        {6212, 2, 15, 75, 150},  {6010, 1, kLongestWait, 150, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        const int x = c.number == 6010 ? 300 : 720;
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        Update(*e, false);
        e->step = c.step;
        e->frame = c.frame - 1;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        Update(*e, false);
        plat::EnableDrawLog(false);
        std::vector<plat::DrawLogEntry> boxes, texts;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog()) {
            if (d.op == "DrawBox") boxes.push_back(d);
            if (d.op == "DrawString") texts.push_back(d);
        }
        plat::ClearDrawLog();
        ExpectBoxes(boxes, {kVeil, {0x000000, plat::kBlendAlpha, c.box}});
        // No line is current yet, so the text window shows nothing.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, u"Line 1");
        EXPECT_EQ(texts[0].ints[0], x);
        EXPECT_EQ(texts[0].ints[1], 480);
        EXPECT_EQ(static_cast<uint32_t>(texts[0].ints[2]), kWhiteColour);
        EXPECT_EQ(texts[0].image, sys->fonts[FONT_EDGE_26]);
        EXPECT_EQ(texts[0].blendMode, plat::kBlendAlpha);
        EXPECT_EQ(texts[0].blendParam, c.text);
        EXPECT_EQ(e->step, c.step == 2 && c.frame == 30 ? 3 : c.step);
    }
}

// After each won battle the dungeon's music starts again on the first frame, and the talk goes on after 60 frames.
TEST_F(StoryEventTest, TheSixthDungeonMusicRestartsAfterItsBattles) {
    CheckMusicTimeline(6111, 233, 234, 900, {{1, 206, 100}, {59, 206, 100}, {60, 206, 100}});
    CheckMusicTimeline(6211, 593, 594, 900, {{1, 206, 100}, {60, 206, 100}});
}

} // namespace dungeon06_story_test
