// The story events of dungeon 8: their lines, battles, joins and flags, and their effects frame by frame.
#include "tests/events/StoryRun.h"
#include "town/CTown.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace dungeon08_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {8010,
     0,
     {},
     Lines({{1, 1}, {5, 58}, {72, 88}, {92, 124}}),
     {{8010, 2},
      {8012, 1},
      {8013, 1},
      {8014, 1},
      {8015, 1},
      {8110, 1},
      {8111, 1},
      {8112, 1},
      {8113, 1},
      {8210, 1},
      {8211, 1},
      {8212, 1},
      {8213, 1}}},
    {8011, 0, {{102, 8011, 0}}, Lines({{1, 5}, {7, 10}, {14, 30}}), {{8011, 2}}, 208},
    {8015, 0, {}, Lines({{1, 9}, {12, 43}}), {{8015, 2}}, 0, {45}},
    {8110, 0, {}, Lines({{1, 1}, {5, 36}, {44, 61}}), {{8110, 2}}},
    {8111, 0, {}, Lines({{1, 4}, {8, 12}, {16, 22}, {26, 28}, {32, 33}, {37, 51}}), {{8111, 2}}},
    {8112, 0, {}, Lines({{1, 4}, {9, 15}, {20, 60}, {65, 72}}), {{8112, 2}}},
    {8113, 0, {{232, 8113, 0}}, Lines({{1, 4}, {8, 23}, {30, 77}}), {{8113, 2}}, 208, {36}},
    {8210, 0, {}, Lines({{1, 1}, {6, 60}, {65, 93}}), {{8210, 2}}},
    {8211, 0, {}, Lines({{1, 23}, {28, 45}, {52, 71}, {75, 79}}), {{8211, 2}, {149, 1}}, 0, {21}},
    {8212, 0, {}, Lines({{1, 1}, {6, 41}, {45, 52}, {56, 61}, {68, 104}, {108, 114}}), {{8212, 2}}},
    {8213, 0, {{222, 8213, 0}}, Lines({{1, 22}, {31, 64}}), {{8213, 2}, {150, 1}}, 208, {12}},
};

class DungeonEightStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonEightStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonEightStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// The effects of dungeon 8, frame by frame: the picture of 08010 under and over the portraits, the black cover after
// 08011's battle, the shock of 08111, the magic-circle burst of 08113 with its drifting motes, and 08212's rainbow
// burst and blast. Each row: the full-screen boxes, the pictures (stand-in index, blend, parameter, and for rotated
// pictures scale and angle), the shake asked for, and the sparks spawned (motes: the pale cyan ones of 08113).
TEST_F(StoryEventTest, TheEffectsOfTheEighthDungeonFrameByFrame) {
    constexpr int kAdd = plat::kBlendAdd, kAlpha = plat::kBlendAlpha, kNone = plat::kBlendNone;
    constexpr double kTurned = -1; // a transformed picture: its corners are not checked here
    struct Picture {
        int image, blend, param;
        double scale = kTurned;
        double angle = 0;
    };
    struct Case {
        int number, step, frame;
        std::vector<Box> boxes;
        std::vector<Picture> pictures;
        int shakeMin, shakeMax;
        int sparks;
        int motes = 0;
    };
    const Box white = {kWhiteColour, kAdd, 0};
    auto W = [&](int param) { return Box{white.colour, kAdd, param}; };
    auto O = [](int param) { return Box{0xFF4B00, kAdd, param}; };
    const Box kFlash60 = {0x000000, kAlpha, 255}; // a flash step at its midpoint
    const Case cases[] = {
        // 08010: the picture fades in over everything, then its top copy fades out over the layer beneath.
        {8010, 141, 1, {kVeil}, {{0, kAlpha, 6, 1.0}}, 0, 0, 0},
        {8010, 141, 43, {kVeil}, {{0, kAlpha, 255, 1.0}}, 0, 0, 0},
        {8010, 142, 1, {kVeil}, {{0, kNone, 255, 1.0}, {0, kAlpha, 255, 1.0}}, 0, 0, 0},
        {8010, 142, 8, {kVeil}, {{0, kNone, 255, 1.0}, {0, kAlpha, 252, 1.0}}, 0, 0, 0},
        {8010, 150, 1, {kVeil}, {{0, kNone, 255, 1.0}}, 0, 0, 0},
        {8010, 581, 60, {kVeil, kFlash60}, {{0, kNone, 255, 1.0}}, 0, 0, 0},
        {8010, 581, 61, {kVeil, {0x000000, kAlpha, 255}}, {}, 0, 0, 0},
        // 08011: the black cover after the battle fades out to 135.
        {8011, 103, 1, {kVeil, {0x000000, kAlpha, 253}}, {}, 0, 0, 0},
        {8011, 103, 60, {kVeil, {0x000000, kAlpha, 135}}, {}, 0, 0, 0},
        // 08111's shock: an orange box on frames 1 to 9 under the white box that rises to frame 30 and falls to 0 by
        // frame 60, with the shake following it; two sparks a frame into the scene up to frame 44.
        {8111, 281, 1, {kVeil, O(180), W(12)}, {}, 1, 1, 2},
        {8111, 281, 9, {kVeil, O(20), W(108)}, {}, 9, 9, 2},
        {8111, 281, 10, {kVeil, W(120)}, {}, 10, 10, 2},
        {8111, 281, 30, {kVeil, W(255)}, {}, 30, 30, 2},
        {8111, 281, 45, {kVeil, W(180)}, {}, 15, 15, 0},
        {8111, 281, 59, {kVeil, W(12)}, {}, 1, 1, 0},
        {8111, 281, 60, {kVeil, W(0)}, {}, 0, 0, 0},
        // 08113: the white box, two rings of the first circle and the two growing circles; three violet sparks a
        // frame up to frame 89 and a mote on every frame of steps 41 to 230.
        {8113, 41, 1, {kVeil, W(238)}, {{0, kAdd, 255}, {0, kAdd, 255}, {1, kAdd, 255}, {2, kAdd, 255}}, 0, 0, 4, 1},
        {8113, 41, 20, {kVeil, W(10)}, {{0, kAdd, 255}, {0, kAdd, 180}, {1, kAdd, 255}, {2, kAdd, 255}}, 0, 0, 4, 1},
        {8113, 41, 21, {kVeil, W(0)}, {{0, kAdd, 255}, {0, kAdd, 174}, {1, kAdd, 255}, {2, kAdd, 255}}, 0, 0, 4, 1},
        {8113, 41, 50, {kVeil, W(0)}, {{0, kAdd, 255}, {0, kAdd, 0}, {1, kAdd, 255}, {2, kAdd, 255}}, 0, 0, 4, 1},
        {8113, 41, 90, {kVeil, W(0)}, {{0, kAdd, 60}, {0, kAdd, 0}, {1, kAdd, 60}, {2, kAdd, 60}}, 0, 0, 1, 1},
        {8113, 41, 100, {kVeil, W(0)}, {{0, kAdd, 0}, {0, kAdd, 0}, {1, kAdd, 0}, {2, kAdd, 0}}, 0, 0, 1, 1},
        {8113, 80, 1, {kVeil}, {}, 0, 0, 1, 1},
        {8113, 230, 1, {kVeil}, {}, 0, 0, 1, 1},
        // 08212, step 521: a burst of 40 sparks every 20 frames, the pulsing white box and shake; the picture from
        // frame 140.
        {8212, 521, 1, {kVeil, W(90)}, {}, 4, 4, 40},
        {8212, 521, 19, {kVeil, W(0)}, {}, 0, 0, 0},
        {8212, 521, 20, {kVeil, W(100)}, {}, 5, 5, 40},
        {8212, 521, 36, {kVeil, W(0)}, {}, 1, 1, 0},
        {8212, 521, 140, {kVeil, W(100)}, {{0, kAdd, 255, 1.5}}, 5, 5, 40},
        {8212, 521, 159, {kVeil, W(0)}, {{0, kAdd, 65, 1.5}}, 0, 0, 0},
        {8212, 521, 160, {kVeil}, {{0, kAdd, 55, 1.5}}, 0, 0, 0},
        {8212, 521, 166, {kVeil}, {{0, kAdd, 0, 1.5}}, 0, 0, 0},
        // 08212, step 522: the blast; two sparks of random colours a frame and a random shake up to frame / 5.
        {8212, 522, 1, {kVeil, W(2), W(150)}, {{0, kAdd, 6, 1.0}, {1, kAdd, 2, 0.0264, 0.003490658}}, 0, 0, 2},
        {8212, 522, 15, {kVeil, W(30), W(10)}, {{0, kAdd, 90, 1.0}, {1, kAdd, 30, 0.396, 0.785398050}}, 0, 3, 2},
        {8212, 522, 16, {kVeil, W(32)}, {{0, kAdd, 96, 1.0}, {1, kAdd, 32, 0.4224, 0.89360845}}, 0, 3, 2},
        {8212,
         522,
         80,
         {kVeil, W(160), {0xC800FF, kAlpha, 240}},
         {{0, kAdd, 255, 1.0}, {1, kAdd, 160, 2.112, 22.3402112}},
         0,
         16,
         2},
        {8212,
         522,
         139,
         {kVeil, W(255), {0xC800FF, kAlpha, 4}},
         {{0, kAdd, 255, 1.0}, {1, kAdd, 255, 3.6696, 67.4430032}},
         0,
         27,
         2},
        {8212, 522, 140, {kVeil, W(255)}, {{0, kAdd, 255, 1.0}, {1, kAdd, 255, 3.696, 68.4168968}}, 0, 28, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(c.number, c.step, c.frame);
        ExpectBoxes(got.boxes, c.boxes);
        ASSERT_EQ(got.pictures.size(), c.pictures.size());
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "picture " << i);
            const Picture& w = c.pictures[i];
            const plat::DrawLogEntry& d = got.pictures[i];
            EXPECT_EQ(d.image, w.image);
            EXPECT_EQ(d.blendMode, w.blend);
            EXPECT_EQ(d.blendParam, w.param);
            if (w.scale == kTurned) {
                // Centred on (960, 648).
                ASSERT_EQ(d.op, "DrawModiGraph");
                EXPECT_NEAR((d.ints[0] + d.ints[2] + d.ints[4] + d.ints[6]) / 4.0, 960, 1);
                EXPECT_NEAR((d.ints[1] + d.ints[3] + d.ints[5] + d.ints[7]) / 4.0, 648, 1);
                continue;
            }
            ASSERT_EQ(d.op, "DrawRotaGraph");
            EXPECT_EQ(d.ints[0], 960);
            EXPECT_EQ(d.ints[1], 540);
            EXPECT_NEAR(d.reals[0], w.scale, 1e-9);
            EXPECT_NEAR(d.reals[1], w.angle, 1e-6);
        }
        EXPECT_GE(got.shake, c.shakeMin);
        EXPECT_LE(got.shake, c.shakeMax);
        int motes = 0;
        for (const SystemParticle& p : got.sparks)
            if (p.haloRed == 100 && p.haloGreen == 255 && p.haloBlue == 255) ++motes;
        EXPECT_EQ(static_cast<int>(got.sparks.size()), c.sparks);
        EXPECT_EQ(motes, c.motes);
    }
}

// Which random numbers the effects of dungeon 8 draw on one frame, and in which order.
TEST_F(StoryEventTest, TheEighthDungeonEffectsDrawTheirRandomNumbersInOrder) {
    const std::vector<int> mote = SparkDraws({3840, 2160, 2000, 5, 6000, 240, 2000, 2, 2000, 20});
    auto rainbow = [](int k) { return SparkDraws({1920, 24000 + 3000 * k, 10, 66, 3200 + 400 * k, 2}, 40); };
    const std::vector<int> blast = SparkDraws({1920, 255, 255, 255, 255, 255, 255, 24000, 10, 66, 3200, 2}, 2);
    struct Case {
        int number, step, frame;
        std::vector<int> bounds;
    };
    const Case cases[] = {
        // White flashes and the encounter flare.
        {8011, 51, 2, RisingDraws(1000, 2)},
        {8011, 101, 1, RisingDraws(20000, 5)},
        {8212, 1041, 1, RisingDraws(20000, 2)},
        // 08111's shock: two sparks into the scene and one into the overlay, all alike.
        {8111, 281, 2, RisingDraws(1000, 3)},
        {8111, 281, 45, {}},
        // 08113: the mote of steps 41 to 230 comes before the step's own sparks.
        {8113, 41, 1, Joined({mote, RisingDraws(500, 3)})},
        {8113, 41, 90, mote},
        {8113, 230, 5, mote},
        {8113, 231, 1, RisingDraws(20000, 5)},
        // 08212: a burst of 40 every 20 frames; the blast's two sparks of random colours, then its shake.
        {8212, 521, 1, rainbow(0)},
        {8212, 521, 2, {}},
        {8212, 521, 20, rainbow(1)},
        {8212, 521, 140, rainbow(7)},
        {8212, 522, 4, Joined({blast, {0}})},
        {8212, 522, 99, Joined({blast, {19}})},
        // 08213: the violet wash's spark (speed B) under the portraits, then the flare's five.
        {8213, 191, 1, RisingDraws(20000)},
        {8213, 221, 1, RisingDraws(20000, 6)},
        {8213, 223, 1, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(DrawBoundsOfFrame(*e, c.step, c.frame), c.bounds)
            << c.number << " step " << c.step << " frame " << c.frame;
    }
}

// The portraits that the eighth dungeon's scripts place and take away, on the frames that do it.
TEST_F(StoryEventTest, TheEighthDungeonPortraitChangesFrameByFrame) {
    constexpr int kSlots7To10 = 0x780, kSlots7To11 = 0xF80;
    std::vector<SlotChange> emptied;
    for (int slot = 0; slot < 12; ++slot)
        emptied.push_back({slot, 0, 0});
    std::vector<SlotChange> group = emptied;
    group[7].id = 229;
    group[10].id = 210;
    group[11].id = 213;
    const PortraitCase cases[] = {
        {8011, 51, 60, {{7, 229, 21}}, 0},
        // The group is set one frame after the flash emptied the slots, with nothing fading out.
        {8111, 41, 60, emptied, 0},
        {8111, 41, 61, group, 0},
        {8111, 281, 30, {{7, 0, 21}}},
        {8112, 91, 11, {{1, 211, 102}, {2, 212, 103}}},
        {8112, 151, 60, {{1, 0, 102}, {2, 0, 103}}, 0, kSlots7To10},
        {8112, 601, 60, {{11, 0, 112}}, 0, kSlots7To11},
        {8113, 234, 1, {{7, 36, 21}}, kPresetLine, 0xF00},
        // 08211 empties 11 down to 7 five frames apart, then cuts every fade on frame 81.
        {8211, 381, 6, {{11, 0, 112}, {10, 0, 111}}},
        {8211, 381, 21, {{11, 0, 112}, {10, 0, 111}, {9, 0, 110}, {8, 0, 109}, {7, 0, 21}}},
        {8211, 381, 81, {{11, 0, 0}, {10, 0, 0}, {9, 0, 0}, {8, 0, 0}, {7, 0, 0}}, kPresetLine, kAllSlots, 390},
        {8211, 451, 11, {{11, 0, 112}, {9, 0, 110}}},
        // Only the slots that show speaker 21.
        {8211, 711, 1, {{0, 0, 21}, {7, 0, 21}}},
        {8212, 522, 170, {{11, 0, 0}, {10, 0, 111}, {9, 0, 110}, {8, 0, 109}, {7, 0, 21}}, 0},
        {8212, 1041, 60, {{0, 0, 21}}, 0, kSlots7To11},
        {8213, 224, 1, {{7, 12, 21}}, kPresetLine, 0xF00},
        // Joins empty slots 11 to 7 on frame 30, some of them the window too.
        {8015, 431, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
        {8113, 771, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}, 0},
        {8211, 791, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
        {8213, 641, 30, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}, 0},
    };
    for (const PortraitCase& c : cases)
        CheckPortraitCase(c);
}

// The sounds of the eighth dungeon's effects, on the frames that start them.
TEST_F(StoryEventTest, TheEighthDungeonSoundsOnTheirFrames) {
    struct Case {
        int number, step, frame;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {8011, 51, 1, {0}},           {8011, 101, 1, {kBossSound}}, {8111, 222, 1, {}},   {8111, 281, 1, {0}},
        {8112, 151, 1, {0}},          {8112, 601, 1, {0}},          {8113, 41, 1, {0}},   {8113, 231, 1, {kBossSound}},
        {8212, 521, 1, {2}},          {8212, 521, 20, {}},          {8212, 521, 21, {2}}, {8212, 521, 140, {3}},
        {8212, 521, 141, {2}},        {8212, 521, 161, {}},         {8212, 522, 1, {1}},  {8212, 1041, 1, {0}},
        {8213, 221, 1, {kBossSound}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundsOfFrame(c.number, c.step, c.frame), c.sounds)
            << c.number << " step " << c.step << " frame " << c.frame;
}

// The layers under the portraits: 08015's curtain between its flashes, 08212's white backdrop after the blast, and
// 08213's violet wash from step 191 to its battle.
TEST_F(StoryEventTest, TheEighthDungeonBackdropLayersByStep) {
    const Box dark = {0x000000, plat::kBlendAlpha, 255};
    const Box opaqueWhite = {kWhiteColour, plat::kBlendNone, 255};
    auto wash = [](int param) { return Box{0xDC00FF, plat::kBlendAdd, param}; };
    struct Case {
        int number, step, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {8015, 1, 59, {kVeil, dark}},
        {8015, 1, 60, {kVeil, kCurtain, dark}},
        {8015, 90, 1, {kVeil, kCurtain}},
        {8015, 91, 59, {kVeil, kCurtain, dark}},
        {8015, 91, 60, {kVeil, dark}},
        {8212, 560, 1, {kVeil, opaqueWhite}},
        {8212, 611, 119, {kVeil, opaqueWhite, dark}},
        {8212, 611, 120, {kVeil, dark}},
        {8213, 190, 1, {kVeil}},
        {8213, 191, 1, {kVeil, wash(2)}},
        {8213, 191, 60, {kVeil, wash(120)}},
        {8213, 220, 1, {kVeil, wash(120)}},
        {8213, 223, 1, {kVeil}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        ExpectBoxes(PlayEffect(c.number, c.step, c.frame).boxes, c.boxes);
    }
}

// The battle rings of dungeon 8: 08011's and 08213's stand still, 08113's turn; 08213's wash box lies under them.
TEST_F(StoryEventTest, TheEighthDungeonBattleRingsStandOrTurn) {
    const RingCase cases[] = {
        {8011, 101, 20, 0x9600FF, {240}, 255, true},      {8011, 102, 2, 0x9600FF, {220}, 220, false},
        {8113, 231, 20, 0xD4A000, {240}, 255, true},      {8113, 232, 5, 0xD4A000, {190}, 190, true},
        {8213, 221, 20, 0xDC00FF, {120, 240}, 255, true}, {8213, 222, 10, 0xDC00FF, {120, 140}, 140, false},
    };
    for (const RingCase& c : cases)
        CheckRings(c);
}

TEST_F(StoryEventTest, TheEighthDungeonEventsLoadTheirPicturesAndSounds) {
    const std::string se = "Content/se1/Event/";
    const ResourceCase cases[] = {
        {8010, {"Content/img1/Event/Graph06.png"}, {}},
        {8011, {}, {se + "00010.ogg"}},
        {8015, {}, {}},
        {8110, {}, {}},
        {8111, {}, {se + "00011.ogg"}},
        {8112, {}, {se + "00010.ogg"}},
        {8113,
         {"Content/img1/Spell/MagicCircle06_SP1.png", "Content/img1/Spell/MagicCircle02_CY.png",
          "Content/img1/Spell/MagicCircle02_BL.png"},
         {se + "00012.ogg"}},
        {8210, {}, {}},
        {8211, {}, {}},
        {8212,
         {"Content/img1/Event/Graph07.png", "Content/img1/Event/Graph08.png"},
         {se + "00010.ogg", se + "00017.ogg", se + "00018.ogg", se + "00019.ogg"}},
        {8213, {}, {}},
    };
    for (const ResourceCase& c : cases)
        CheckResources(c);
}

// Four events of dungeon 8 change the backdrop's picture under a flash, on its midpoint: to town background 99, and
// later back to the dungeon's own picture. The two pictures differ in size.
TEST_F(StoryEventTest, TheEighthDungeonBackdropChangesAtTheFlashMidpoints) {
    auto writePicture = [](const std::string& path, int w, int h) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(4 * w * h), 200);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), w, h, 4 * w, true, true, &png));
        testsupport::WriteBytes(path, std::string(png.begin(), png.end()));
    };
    writePicture("Content/img1/Town/BackGround99.png", 2, 1);
    writePicture("Content/img1/Dungeon/D02/DungeonImage.png", 1, 3);
    struct Case {
        int number, awayStep, awayFrame, backStep, backFrame;
    };
    const Case cases[] = {
        {8010, 11, 60, 581, 60}, {8110, 11, 60, 361, 60}, {8210, 11, 60, 601, 60}, {8212, 11, 60, 611, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        auto width = [&] {
            int w = 0, h = 0;
            return plat::GetImageSize(e->images[EVENT_IMAGE_BACKGROUND], &w, &h) == 0 ? w : 0;
        };
        Update(*e, false);
        EXPECT_EQ(width(), 1);
        for (const auto& [step, frame, to] :
             {std::tuple{c.awayStep, c.awayFrame, 2}, std::tuple{c.backStep, c.backFrame, 1}}) {
            e->step = step;
            e->frame = 0;
            for (int f = 1; f < frame; ++f)
                Update(*e, false);
            EXPECT_EQ(width(), 3 - to) << "step " << step << " before frame " << frame;
            Update(*e, false);
            EXPECT_EQ(width(), to) << "step " << step << " frame " << frame;
        }
    }
}

// After each won battle the dungeon's music starts again on the first frame, and the talk goes on after 60 frames;
// 08011 also restarts the banner timer as it moves on.
TEST_F(StoryEventTest, TheEighthDungeonMusicRestartsAfterItsBattles) {
    CheckMusicTimeline(8113, 233, 234, 900, {{1, 208, 100}, {59, 208, 100}, {60, 208, 100}});
    CheckMusicTimeline(8213, 223, 224, 900, {{1, 208, 100}, {60, 208, 100}});
    CheckMusicTimeline(8011, 103, 104, 900, {{1, 208, 100}, {60, 208, 100}});
    std::unique_ptr<CEvent> e = Start(8011, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    e->step = 103;
    e->frame = 0;
    sys->secondaryFrameCounter = 77;
    for (int f = 1; f < 60; ++f)
        Update(*e, false);
    EXPECT_EQ(sys->secondaryFrameCounter, 77);
    Update(*e, false);
    EXPECT_EQ(e->step, 104);
    EXPECT_EQ(sys->secondaryFrameCounter, 0);
}

// The events of dungeons 6 to 8 that start a battle keep the town's screen counter going, one a frame from their
// first; the others leave it alone.
TEST_F(StoryEventTest, TheBattleEventsOfTheSixthToEighthDungeonsKeepTheTownCounterGoing) {
    ASSERT_NE(sys->town, nullptr);
    struct Case {
        int number;
        bool counts;
    };
    const Case cases[] = {
        {6010, false}, {6011, false}, {6110, false}, {6111, true},  {6210, false}, {6211, true},  {6212, false},
        {7010, false}, {7011, false}, {7110, false}, {7111, true},  {7210, false}, {7211, true},  {7212, false},
        {8010, false}, {8011, true},  {8015, false}, {8110, false}, {8111, false}, {8112, false}, {8113, true},
        {8210, false}, {8211, false}, {8212, false}, {8213, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        sys->town->hubTimer = 40;
        for (int f = 0; f < 25; ++f)
            Update(*e, false);
        EXPECT_EQ(sys->town->hubTimer, c.counts ? 65 : 40) << c.number;
    }
}

} // namespace dungeon08_story_test
