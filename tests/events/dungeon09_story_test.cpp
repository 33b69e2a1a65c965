// The story events of dungeon 9: their lines, battles, joins, flags and special items.
#include "tests/events/StoryRun.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dungeon09_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {9010,
     0,
     {},
     Lines({{1, 19}, {26, 33}}),
     {{9010, 2}, {9011, 1}, {9012, 1}, {9110, 1}, {9111, 1}, {9210, 1}, {9211, 1}, {9310, 1}, {9311, 1}}},
    {9011, 0, {}, Lines({{1, 11}, {19, 66}}), {{9011, 2}, {151, 1}}, 0, {47}},
    {9012, 0, {{262, 9012, 0}}, Lines({{1, 3}, {11, 26}, {34, 34}, {38, 84}}), {{9012, 2}, {152, 1}}, 209, {19}},
    {9110, 0, {}, Lines({{1, 1}, {7, 72}, {80, 109}}), {{9110, 2}}},
    {9111, 0, {{212, 9111, 0}}, Lines({{1, 2}, {6, 21}, {31, 82}}), {{9111, 2}, {153, 1}}, 209, {15}},
    {9210,
     0,
     {},
     Lines({{1, 1},
            {6, 12},
            {16, 18},
            {22, 26},
            {30, 30},
            {34, 34},
            {40, 50},
            {54, 54},
            {60, 63},
            {66, 68},
            {72, 80},
            {85, 91},
            {95, 104},
            {110, 110},
            {114, 115},
            {119, 119},
            {123, 125},
            {130, 133},
            {139, 176}}),
     {{9210, 2}}},
    {9211,
     0,
     {{292, 9211, 0}},
     Lines({{1, 3}, {10, 29}, {37, 40}, {44, 45}, {49, 49}, {53, 54}, {58, 68}, {72, 77}, {81, 103}, {110, 121}}),
     {{9211, 2}},
     209,
     {48}},
    {9310, 0, {}, Lines({{1, 1}, {7, 13}, {21, 22}, {29, 66}, {70, 94}}), {{9310, 2}, {154, 1}}, 209},
    {9311,
     0,
     {{442, 9311, 0}},
     Lines({{1, 44},
            {50, 77},
            {81, 83},
            {85, 85},
            {93, 103},
            {114, 131},
            {144, 153},
            {157, 162},
            {166, 190},
            {198, 203},
            {207, 235},
            {239, 244},
            {248, 254},
            {262, 263},
            {269, 272},
            {276, 279},
            {290, 293},
            {297, 297},
            {306, 365}}),
     {{9311, 2}, {155, 1}},
     210},
};

class DungeonNineStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonNineStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonNineStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// Each of the three item events gives its special item once, at its ending.
TEST_F(StoryEventTest, TheNinthDungeonGivesItsSpecialItemsAtTheEndings) {
    CheckItemGifts({{9012, 827}, {9111, 828}, {9211, 829}});
}

// The rising sparks of 09311 draw their numbers in the order the particle takes them: x, speed, speed divisor, turn,
// scale, scale divisor; then the pool its own two. Per frame: two of the steady rain, one more from step 831, six
// more from step 2931, and on step 2971 frame / 9 + 1 into the overlay pool.
TEST_F(StoryEventTest, TheNinthDungeonFinaleDrawsItsRainInTheParticlesOrder) {
    struct RainCase {
        int step;
        int frame;
        // Speed and scale range of each spark, in spawn order.
        std::vector<std::pair<int, int>> sparks;
    };
    const std::pair<int, int> steady = {16000, 1600}, more = {30000, 5000}, heavy = {50000, 8000};
    const RainCase cases[] = {
        {810, 1, {steady, steady}},
        {1000, 5, {steady, steady, more}},
        {2931, 1, {steady, steady, more, heavy, heavy, heavy, heavy, heavy, heavy}},
        {2971, 9, {steady, steady, more, heavy, heavy, heavy, heavy, heavy, heavy, heavy, heavy}},
    };
    std::unique_ptr<CEvent> e = Start(9311, 0);
    ASSERT_NE(e, nullptr);
    for (const RainCase& c : cases) {
        SCOPED_TRACE(c.step);
        std::vector<int> expected;
        for (const auto& [speed, scale] : c.sparks)
            expected.insert(expected.end(), {1920, speed, 7, 66, scale, 2, 35999, 400});
        EXPECT_EQ(DrawBoundsOfFrame(*e, c.step, c.frame), expected);
    }
}

// 09310 shakes the screen while it is violet: held at 8, rising with the frame to 39, gone on the frame the storm
// step hands over, then 40 under the flash until its frame 80.
TEST_F(StoryEventTest, TheNinthDungeonVisionShakesFrameByFrame) {
    struct ShakeCase {
        int step;
        int frame;
        int shake;
    };
    const ShakeCase cases[] = {
        {171, 1, 0},  {171, 39, 7},  {171, 40, 8},  {171, 70, 8}, {210, 5, 8},  {221, 1, 8},   {231, 1, 8},
        {231, 19, 8}, {231, 20, 10}, {231, 79, 39}, {231, 80, 0}, {232, 1, 40}, {232, 79, 40}, {232, 80, 0},
    };
    std::unique_ptr<CEvent> e = Start(9310, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    for (const ShakeCase& c : cases) {
        e->step = c.step;
        e->frame = c.frame - 1;
        sys->shakeRequest = -1;
        Update(*e, false);
        EXPECT_EQ(sys->shakeRequest, c.shake) << c.step << " frame " << c.frame;
    }
}

// 09310's three pictures, frame by frame: the blend of each draw of the picture, in draw order. The pictures stay
// in the frame's draws with nothing left to show once the flash of step 232 passes its frame 79.
TEST_F(StoryEventTest, TheNinthDungeonVisionDrawsItsPicturesInTheirBlends) {
    struct PictureCase {
        int step;
        int frame;
        int image;
        std::vector<std::pair<int, int>> blends;
    };
    const std::pair<int, int> shade = {plat::kBlendMul, 75}, light = {plat::kBlendAdd, 255};
    const std::pair<int, int> noShade = {plat::kBlendMul, 0}, noLight = {plat::kBlendAdd, 0};
    const PictureCase cases[] = {
        {130, 1, 52, {}},
        {131, 1, 52, {{plat::kBlendAlpha, 255}}},
        {232, 79, 52, {{plat::kBlendAlpha, 255}}},
        {232, 80, 52, {{plat::kBlendAlpha, 0}}},
        {233, 1, 52, {}},
        {131, 1, 50, {}},
        {171, 39, 50, {{plat::kBlendMul, 1}, noLight}},
        {171, 40, 50, {shade, light}},
        {231, 80, 50, {shade, light}},
        {232, 1, 50, {}},
        {221, 1, 51, {}},
        {231, 1, 51, {shade, light}},
        {232, 79, 51, {shade, light}},
        {232, 80, 51, {noShade, noLight}},
        {232, 160, 51, {noShade, noLight}},
        {233, 1, 51, {}},
    };
    for (const char* name : {"Graph00", "Graph01", "Graph03"})
        WritePicture(std::string("Content/img1/Event/") + name + ".png");
    std::unique_ptr<CEvent> e = Start(9310, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    plat::EnableDrawLog(true);
    for (const PictureCase& c : cases) {
        e->step = c.step;
        e->frame = c.frame - 1;
        plat::ClearDrawLog();
        Update(*e, false);
        std::vector<std::pair<int, int>> blends;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog())
            if (d.op == "DrawRotaGraph" && d.image == e->images[c.image] && e->images[c.image] > 0)
                blends.emplace_back(d.blendMode, d.blendParam);
        EXPECT_EQ(blends, c.blends) << c.step << " frame " << c.frame << " image " << c.image;
    }
    plat::EnableDrawLog(false);
}

// 09311 frame by frame: the shake and every wide box (colour, blend, strength) in draw order: the violet veil under
// the portraits, the one over them, and the white of the step's own effect.
TEST_F(StoryEventTest, TheNinthDungeonFinaleShakesAndVeilsFrameByFrame) {
    struct VeilCase {
        int step;
        int frame;
        int shake;
        std::vector<std::tuple<uint32_t, int, int>> boxes;
    };
    const uint32_t under = plat::GetColour(200, 0, 255), over = plat::GetColour(150, 0, 255),
                   white = plat::GetColour(255, 255, 255);
    const int add = plat::kBlendAdd, none = plat::kBlendNone;
    const VeilCase cases[] = {
        {360, 1, 0, {}},
        {361, 1, 6, {{under, add, 3}, {white, add, 234}}},
        {361, 40, 6, {{under, add, 120}, {white, add, 0}}},
        {370, 5, 6, {{under, add, 120}}},
        {441, 19, 6, {{under, add, 120}}},
        {771, 30, 3, {}},
        {810, 1, 6, {}},
        {831, 8, 6, {{under, add, 10}, {white, add, 170}}},
        {831, 120, 18, {{under, add, 150}, {white, add, 0}}},
        {851, 1, 20, {{under, add, 150}}},
        {852, 120, 20, {{under, add, 150}}},
        {852, 121, 6, {{under, add, 150}}},
        {1881, 10, 6, {{under, add, 150}, {over, add, 50}}},
        {1881, 60, 6, {{under, add, 150}, {over, add, 255}}},
        {1900, 5, 6, {{under, add, 150}, {over, add, 255}}},
        {1901, 59, 6, {{under, add, 150}, {white, add, 177}}},
        {1901, 60, 6, {{under, add, 150}, {white, none, 255}}},
        {2971, 240, 30, {{under, add, 150}, {white, add, 255}}},
        {2972, 1, 0, {{white, none, 255}}},
        {2973, 1, 0, {}},
    };
    std::unique_ptr<CEvent> e = Start(9311, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    plat::EnableDrawLog(true);
    for (const VeilCase& c : cases) {
        e->step = c.step;
        e->frame = c.frame - 1;
        sys->shakeRequest = -1;
        plat::ClearDrawLog();
        Update(*e, false);
        std::vector<std::tuple<uint32_t, int, int>> boxes;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog())
            if (d.op == "DrawBox" && d.ints.size() == 6 && d.ints[0] == -100 && d.ints[2] == 2020)
                boxes.emplace_back(static_cast<uint32_t>(d.ints[4]), d.blendMode, d.blendParam);
        EXPECT_EQ(sys->shakeRequest, c.shake) << c.step << " frame " << c.frame;
        EXPECT_EQ(boxes, c.boxes) << c.step << " frame " << c.frame;
    }
    plat::EnableDrawLog(false);
}

// The effects of dungeon 9, frame by frame: 09012's violet burst, the triple flash, orange burst, glows and rainbow
// pulses of 09210, the cyan strikes of 09211, and 09311's picture burst, white-out, twin pulse and last brightening.
// Each row: the full-screen boxes in draw order, the pictures (stand-in index, blend, parameter, scale), the shake
// asked for, and the sparks spawned into the scene and overlay pools.
TEST_F(StoryEventTest, TheNinthDungeonEffectsFrameByFrame) {
    constexpr int kAdd = plat::kBlendAdd, kNone = plat::kBlendNone;
    struct Picture {
        int image, blend, param;
        double scale;
    };
    struct Case {
        int number, step, frame;
        std::vector<Box> boxes;
        std::vector<Picture> pictures;
        int shake;
        int sparks;
        int overlay = 0;
    };
    auto W = [](int param) { return Box{kWhiteColour, kAdd, param}; };
    auto Violet = [](int param) { return Box{0x9600FF, kAdd, param}; };
    auto Cyan = [](int param) { return Box{0x64FFFF, kAdd, param}; };
    auto Pulse = [](uint32_t colour, int param) { return Box{colour, kAdd, param}; };
    // 09311's wide boxes: the veil under the portraits and the white of its effects.
    const Box veil = {0xC800FF, kAdd, 150, 100};
    auto WideWhite = [](int blend, int param) { return Box{kWhiteColour, blend, param, 100}; };
    const Case cases[] = {
        // 09012 step 33: the violet burst rises by 6 to 72, jumps to 250 and is gone from frame 45; four sparks a
        // frame on frames 10 to 59.
        {9012, 33, 1, {kVeil, Violet(6)}, {}, 0, 0},
        {9012, 33, 9, {kVeil, Violet(54)}, {}, 0, 0},
        {9012, 33, 10, {kVeil, Violet(60)}, {}, 0, 4},
        {9012, 33, 12, {kVeil, Violet(72)}, {}, 0, 4},
        {9012, 33, 13, {kVeil, Violet(250)}, {}, 0, 4},
        {9012, 33, 44, {kVeil, Violet(2)}, {}, 0, 4},
        {9012, 33, 45, {kVeil, Violet(0)}, {}, 0, 4},
        {9012, 33, 59, {kVeil, Violet(0)}, {}, 0, 4},
        {9012, 33, 60, {kVeil, Violet(0)}, {}, 0, 0},
        // 09210 step 121: three white pulses, from frames 1, 18 and 48.
        {9210, 121, 1, {kVeil, W(108)}, {}, 0, 0},
        {9210, 121, 10, {kVeil, W(0)}, {}, 0, 0},
        {9210, 121, 17, {kVeil, W(0)}, {}, 0, 0},
        {9210, 121, 18, {kVeil, W(120)}, {}, 0, 0},
        {9210, 121, 27, {kVeil, W(12)}, {}, 0, 0},
        {9210, 121, 48, {kVeil, W(120)}, {}, 0, 0},
        {9210, 121, 58, {kVeil, W(0)}, {}, 0, 0},
        // 09210 step 301: the orange burst flickers with a 6-frame period up to frame 79 and shakes up to 10; five
        // sparks a frame up to frame 69.
        {9210, 301, 1, {kVeil, W(85)}, {}, 1, 5},
        {9210, 301, 6, {kVeil, W(100)}, {}, 6, 5},
        {9210, 301, 10, {kVeil, W(40)}, {}, 10, 5},
        {9210, 301, 69, {kVeil, W(55)}, {}, 10, 5},
        {9210, 301, 70, {kVeil, W(40)}, {}, 10, 0},
        {9210, 301, 79, {kVeil, W(85)}, {}, 1, 0},
        {9210, 301, 80, {kVeil}, {}, 0, 0},
        // 09210 step 501: the white glow.
        {9210, 501, 1, {kVeil, W(10)}, {}, 0, 0},
        {9210, 501, 29, {kVeil, W(255)}, {}, 0, 0},
        {9210, 501, 45, {kVeil, W(150)}, {}, 0, 0},
        {9210, 501, 60, {kVeil, W(0)}, {}, 0, 0},
        // 09210 step 1101: the violet glow and its one spark a frame up to frame 99.
        {9210, 1101, 1, {kVeil, Violet(3)}, {}, 0, 1},
        {9210, 1101, 59, {kVeil, Violet(177)}, {}, 0, 1},
        {9210, 1101, 60, {kVeil, Violet(180)}, {}, 0, 1},
        {9210, 1101, 99, {kVeil, Violet(0)}, {}, 0, 1},
        {9210, 1101, 100, {kVeil, Violet(0)}, {}, 0, 0},
        // 09210 step 1151: seven pulses of ten frames, each from 105 down to nothing on its eighth frame.
        {9210, 1151, 1, {kVeil, Pulse(0xFF0000, 105)}, {}, 0, 0},
        {9210, 1151, 7, {kVeil, Pulse(0xFF0000, 15)}, {}, 0, 0},
        {9210, 1151, 8, {kVeil, Pulse(0xFF0000, 0)}, {}, 0, 0},
        {9210, 1151, 11, {kVeil, Pulse(0xFF7F00, 105)}, {}, 0, 0},
        {9210, 1151, 21, {kVeil, Pulse(0xFFFF00, 105)}, {}, 0, 0},
        {9210, 1151, 31, {kVeil, Pulse(0x00FF55, 105)}, {}, 0, 0},
        {9210, 1151, 41, {kVeil, Pulse(0x00FFFF, 105)}, {}, 0, 0},
        {9210, 1151, 51, {kVeil, Pulse(0x0055FF, 105)}, {}, 0, 0},
        {9210, 1151, 62, {kVeil, Pulse(0xAA00FF, 90)}, {}, 0, 0},
        {9210, 1151, 71, {kVeil}, {}, 0, 0},
        // 09210 step 1191: the long white glow, two sparks a frame to 179 and one to 249.
        {9210, 1191, 1, {kVeil, W(3)}, {}, 0, 2},
        {9210, 1191, 179, {kVeil, W(183)}, {}, 0, 2},
        {9210, 1191, 180, {kVeil, W(180)}, {}, 0, 1},
        {9210, 1191, 249, {kVeil, W(0)}, {}, 0, 1},
        {9210, 1191, 250, {kVeil, W(0)}, {}, 0, 0},
        // 09211 steps 451 and 681: the cyan strikes from 250 and 320, five sparks a frame to 23; only the second
        // shakes.
        {9211, 451, 1, {kVeil, Cyan(240)}, {}, 0, 5},
        {9211, 451, 23, {kVeil, Cyan(20)}, {}, 0, 5},
        {9211, 451, 24, {kVeil, Cyan(10)}, {}, 0, 0},
        {9211, 681, 1, {kVeil, Cyan(255)}, {}, 15, 5},
        {9211, 681, 7, {kVeil, Cyan(250)}, {}, 9, 5},
        {9211, 681, 15, {kVeil, Cyan(170)}, {}, 1, 5},
        {9211, 681, 16, {kVeil, Cyan(160)}, {}, 0, 5},
        {9211, 681, 24, {kVeil, Cyan(80)}, {}, 0, 0},
        // 09311 step 1621: the picture burst over the steady rain of three sparks a frame; (30 - frame) / 5 + 1
        // more, none from frame 35.
        {9311, 1621, 1, {kVeil, veil, WideWhite(kAdd, 145)}, {{0, kAdd, 251, 1.05}}, 6, 9},
        {9311, 1621, 26, {kVeil, veil, WideWhite(kAdd, 20)}, {{0, kAdd, 151, 1.05}}, 6, 4},
        {9311, 1621, 34, {kVeil, veil, WideWhite(kAdd, 0)}, {{0, kAdd, 119, 1.05}}, 6, 4},
        {9311, 1621, 35, {kVeil, veil, WideWhite(kAdd, 0)}, {{0, kAdd, 115, 1.05}}, 6, 3},
        {9311, 1621, 64, {kVeil, veil, WideWhite(kAdd, 0)}, {{0, kAdd, 0, 1.05}}, 6, 3},
        // 09311 step 1901: the white-out, with frame / 5 + 1 overlay sparks a frame to 119.
        {9311, 1901, 1, {kVeil, veil, WideWhite(kAdd, 3)}, {}, 6, 3, 1},
        {9311, 1901, 119, {kVeil, veil, WideWhite(kNone, 255)}, {}, 6, 3, 24},
        {9311, 1901, 120, {kVeil, veil, WideWhite(kNone, 255)}, {}, 6, 3, 0},
        // 09311 step 2721: the twin pulse.
        {9311, 2721, 1, {kVeil, veil, WideWhite(kAdd, 110)}, {}, 6, 3},
        {9311, 2721, 15, {kVeil, veil, WideWhite(kAdd, 0)}, {}, 6, 3},
        {9311, 2721, 16, {kVeil, veil, WideWhite(kAdd, 120)}, {}, 6, 3},
        {9311, 2721, 30, {kVeil, veil, WideWhite(kAdd, 0)}, {}, 6, 3},
        {9311, 2721, 31, {kVeil, veil}, {}, 6, 3},
        // 09311 step 2971: the brightening, nine scene sparks and frame / 9 + 1 overlay sparks a frame.
        {9311, 2971, 1, {kVeil, veil, WideWhite(kAdd, 1)}, {}, 6, 9, 1},
        {9311, 2971, 240, {kVeil, veil, WideWhite(kAdd, 255)}, {}, 30, 9, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(c.number, c.step, c.frame);
        ExpectBoxes(got.boxes, c.boxes);
        ASSERT_EQ(got.pictures.size(), c.pictures.size());
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            const Picture& w = c.pictures[i];
            const plat::DrawLogEntry& d = got.pictures[i];
            EXPECT_EQ(d.image, w.image);
            EXPECT_EQ(d.blendMode, w.blend);
            EXPECT_EQ(d.blendParam, w.param);
            ASSERT_EQ(d.op, "DrawRotaGraph");
            EXPECT_NEAR(d.reals[0], w.scale, 1e-9);
        }
        EXPECT_EQ(got.shake, c.shake);
        EXPECT_EQ(static_cast<int>(got.sparks.size()), c.sparks);
        EXPECT_EQ(got.overlaySparks, c.overlay);
    }
}

// The cyan strikes of 09211: five sparks a frame up to frame 23 from each strike's own stretch below the screen,
// rising at the strike's speed and growing scale, in cyan.
TEST_F(StoryEventTest, TheCyanStrikesRiseFromTheirOwnStretch) {
    const struct {
        int step, frame, sparks, xFrom, xTo;
    } cases[] = {
        {451, 1, 5, 384, 960}, {451, 23, 5, 384, 960}, {451, 24, 0, 0, 0}, {681, 1, 5, 0, 384}, {681, 23, 5, 0, 384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(9211, c.step, c.frame);
        ASSERT_EQ(static_cast<int>(got.sparks.size()), c.sparks);
        for (const SystemParticle& p : got.sparks) {
            EXPECT_GE(p.x, 100 * c.xFrom);
            EXPECT_LE(p.x, 100 * c.xTo);
            EXPECT_EQ(p.x % 100, 0);
            EXPECT_EQ((std::vector<int>{p.y, p.direction, p.speedDivisor, p.alpha, p.alphaStep, p.additive}),
                      (std::vector<int>{118800, -9000, 115, 1200, -40, 1}));
            EXPECT_EQ((std::vector<int>{p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen, p.bodyBlue}),
                      (std::vector<int>{100, 255, 255, 100, 255, 255}));
            EXPECT_GE(p.speed, 4000);
            EXPECT_LE(p.speed, 40000);
            EXPECT_GE(p.scale, 100 + 5 * c.frame);
            EXPECT_LE(p.scale, 4900 + 5 * c.frame);
        }
    }
}

// Which random numbers the sparks of dungeon 9 draw on one frame, and in which order (the particle's own two last).
TEST_F(StoryEventTest, TheNinthDungeonEffectsDrawTheirRandomNumbersInOrder) {
    struct Case {
        int number, step, frame;
        std::vector<int> bounds;
    };
    const Case cases[] = {
        // 09012: the violet burst's speed C range falls by 400 a frame; the white flash of step 341 takes scale C.
        {9012, 33, 10, RisingDraws(28000, 4)},
        {9012, 33, 59, RisingDraws(8400, 4)},
        // ... after the two drifting sparks (variant a) that run from the battle's end.
        {9012, 341, 2,
         Joined({SparkDraws({1920, 5000, 5, 66, 10000, 2, 2000, 20}, 2), SparkDraws({1920, 1000, 66, 5000, 2}, 2)})},
        {9111, 21, 2, RisingDraws(1000, 2)},
        // 09210: the orange burst's five sparks of speed range 36000 and scale range 2000.
        {9210, 301, 1, SparkDraws({1920, 36000, 66, 2000, 2}, 5)},
        {9210, 301, 70, {}},
        // 09211: the cyan strikes' sparks from x ranges 576 and 384 px.
        {9211, 451, 1, SparkDraws({576, 36000, 66, 4800, 2}, 5)},
        {9211, 681, 23, SparkDraws({384, 36000, 66, 4800, 2}, 5)},
        // 09311's cyan motes over the whole screen, one a frame on steps 201 to 441 (x, y, speed, speed divisor,
        // direction within 30 degrees of up, turn, scale, scale divisor, alpha, alpha step), before the rain over the
        // text window from step 361; none on the battle step.
        {9311, 210, 2, SparkDraws({3840, 2160, 2000, 5, 6000, 240, 2000, 2, 2000, 20})},
        {9311, 370, 2,
         Joined({SparkDraws({3840, 2160, 2000, 5, 6000, 240, 2000, 2, 2000, 20}),
                 SparkDraws({1920, 16000, 7, 66, 1600, 2}, 2)})},
        {9311, 442, 2, {}},
        // 09311's picture burst, after the rain over the text window: x, y, speed, direction, turn, scale, scale
        // divisor and alpha step.
        {9311, 1621, 26,
         Joined({SparkDraws({1920, 16000, 7, 66, 1600, 2}, 2), SparkDraws({1920, 30000, 7, 66, 5000, 2}),
                 SparkDraws({320, 320, 20000, 71998, 66, 5000, 2, 20})})},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(DrawBoundsOfFrame(*e, c.step, c.frame), c.bounds)
            << c.number << " step " << c.step << " frame " << c.frame;
    }
}

// The music of dungeon 9: the fades into new pieces, which start at full volume, and the restarts after the battles.
TEST_F(StoryEventTest, TheNinthDungeonMusicFadesAndRestarts) {
    CheckMusicTimeline(9012, 32, 33, 900, {{1, 900, 98}, {49, 900, 2}, {50, 900, 0}, {59, 900, 0}, {60, 502, 100}});
    CheckMusicTimeline(9012, 263, 264, 900, {{1, 209, 100}, {60, 209, 100}});
    CheckMusicTimeline(9111, 213, 214, 900, {{1, 209, 100}, {60, 209, 100}});
    CheckMusicTimeline(9211, 293, 294, 900, {{1, 209, 100}, {60, 209, 100}});
    CheckMusicTimeline(9310, 11, 12, 900, {{1, 900, 98}, {50, 900, 0}, {60, 206, 100}, {120, 206, 100}});
    CheckMusicTimeline(9310, 232, 233, 900, {{1, 900, 99}, {79, 900, 21}, {80, 203, 100}, {160, 203, 100}});
    CheckMusicTimeline(9310, 661, 662, 900, {{1, 900, 99}, {89, 900, 11}, {90, 209, 100}, {180, 209, 100}});
    CheckMusicTimeline(9311, 443, 500, 900, {{1, 209, 100}, {60, 209, 100}});
    CheckMusicTimeline(9311, 771, 810, 900, {{1, 900, 98}, {50, 900, 0}, {60, 502, 100}});
    CheckMusicTimeline(9311, 2972, 2973, 900,
                       {{1, 900, 100},
                        {2, 900, 99},
                        {3, 900, 99},
                        {100, 900, 50},
                        {199, 900, 1},
                        {200, 900, 0},
                        {239, 900, 0},
                        {240, BGM_NONE, 100},
                        {480, BGM_NONE, 100}});
    CheckMusicTimeline(9311, 3180, 3180, 900, {{1, 210, 100}, {30, 210, 100}});
}

// The portraits that the ninth dungeon's scripts place and take away, on the frames that do it.
TEST_F(StoryEventTest, TheNinthDungeonPortraitChangesFrameByFrame) {
    constexpr int kSlots9And10 = 0x600, kSlots10And11 = 0xC00, kSlots9To11 = 0xE00, kSlots8To11 = 0xF00;
    std::vector<SlotChange> cut;
    for (int slot = 0; slot < 12; ++slot)
        cut.push_back({slot, 0, 0});
    const PortraitCase cases[] = {
        {9010, 192, 1, {{10, 226, 111}}},
        {9011, 1, 1, {{7, 47, 21}}},
        {9011, 191, 1, {{7, 47, 21}}},
        {9012, 1, 1, {{11, 14, 112}}},
        {9012, 34, 1, {{11, 19, 112}}, kPresetLine, kSlots9And10},
        {9012, 121, 1, {{0, 221, 21}}},
        {9012, 264, 1, {{0, 217, 21}}, kPresetLine, kSlots8To11},
        {9012, 341, 59, {}},
        {9012, 341, 60, {{11, 0, 112}, {0, 0, 21}}, 0},
        {9012, 551, 1, {{7, 19, 21}}},
        {9110, 722, 30, {}},
        {9110, 722, 31, {{11, 23, 112}}},
        {9111, 21, 60, {{1, 218, 102}}, 0},
        {9111, 101, 1, {{0, 315, 21}}},
        {9111, 214, 1, {{7, 200, 21}}, kPresetLine, kSlots8To11},
        {9210, 631, 60, {{0, 223, 21}}, 0},
        {9210, 681, 60, {{0, 0, 21}}, 0},
        {9210, 781, 1, {{0, 226, 21}}},
        {9210, 861, 1, {{1, 216, 102}}},
        {9211, 32, 40, {{11, 48, 112}}},
        {9211, 32, 41, {{11, 48, 112}, {0, 219, 21}}},
        {9211, 32, 101, {{11, 48, 112}, {0, 219, 21}}, kPresetLine, kSlots9And10, 100},
        {9211, 294, 1, {{1, 48, 102}}, kPresetLine, kSlots10And11},
        {9211, 381, 1, {{2, 219, 103}}},
        {9211, 401, 1, {{2, 0, 103}, {0, 219, 21}}},
        {9211, 491, 1, {{1, 0, 102}}, kPresetLine, kSlots10And11},
        {9211, 541, 60, {{1, 148, 102}}, 0},
        {9211, 771, 60, {{0, 0, 21}, {1, 48, 102}}, 0, 0xE80},
        // The join of 48 also empties slot 1, and the window.
        {9211, 1031, 30, {{1, 0, 102}, {7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}, 0},
        {9211, 1033, 61, {{1, 201, 102}}},
        {9211, 1121, 1, {{2, 216, 103}}},
        {9310, 233, 59, {}},
        {9310, 233, 60, {{11, 226, 112}}},
        {9310, 662, 20, {{11, 1, 112}}},
        {9311, 11, 60, {{7, 226, 21}}, 0},
        {9311, 201, 60, {{8, 216, 109}}, 0},
        {9311, 501, 1, {{7, 226, 21}}},
        {9311, 853, 1, {{10, 226, 111}}},
        {9311, 1032, 60, {{11, 47, 112}}, kPresetLine, kSlots9To11, 1140},
        {9311, 1271, 1, {{11, 0, 112}, {7, 200, 21}}},
        {9311, 1301, 1, {{7, 0, 21}}},
        // The two portraits set on the dark flash's midpoint go with all the others.
        {9311, 1311, 120, cut, 0},
        {9311, 1531, 60, {{11, 0, 112}, {8, 0, 109}}, 0},
        {9311, 1621, 1, {{9, 200, 110}}},
        {9311, 2031, 60, {{7, 216, 21}}, 0},
        {9311, 2441, 60, {{7, 226, 21}}, 0},
        {9311, 2792, 1, {{8, 200, 109}}},
        {9311, 2973, 60, {{11, 36, 112}}, kPresetLine, kSlots8To11, 3060},
        {9311, 3071, 1, {{7, 226, 21}}},
    };
    for (const PortraitCase& c : cases)
        CheckPortraitCase(c);
}

// The sounds of the ninth dungeon's effects, on the frames that start them.
TEST_F(StoryEventTest, TheNinthDungeonSoundsOnTheirFrames) {
    struct Case {
        int number, step, frame;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {9012, 33, 1, {0}},
        {9012, 33, 2, {}},
        {9012, 261, 1, {kBossSound}},
        {9012, 341, 1, {}},
        {9012, 341, 47, {}},
        {9012, 341, 48, {1}},
        {9111, 21, 1, {}},
        {9111, 211, 1, {kBossSound}},
        {9210, 121, 1, {1}},
        {9210, 121, 18, {}},
        {9210, 181, 1, {2}},
        {9210, 261, 1, {3}},
        {9210, 261, 2, {}},
        {9210, 261, 10, {3}},
        {9210, 301, 1, {4}},
        {9210, 441, 1, {2}},
        {9210, 501, 1, {5}},
        {9210, 631, 1, {}},
        {9210, 801, 1, {1}},
        {9211, 451, 1, {kBossSound}},
        {9211, 541, 1, {}},
        {9211, 681, 1, {0}},
        {9211, 771, 1, {}},
        {9211, 771, 36, {kBossSound}},
        {9310, 171, 39, {}},
        {9310, 171, 40, {0}},
        {9311, 11, 1, {5}},
        {9311, 201, 1, {5}},
        {9311, 361, 1, {6}},
        {9311, 441, 1, {kBossSound}},
        {9311, 831, 1, {6}},
        {9311, 1271, 1, {0}},
        {9311, 1301, 1, {1}},
        {9311, 1531, 1, {5}},
        {9311, 1621, 1, {1, 2}},
        {9311, 1901, 1, {3}},
        {9311, 2031, 1, {5}},
        {9311, 2441, 1, {3}},
        {9311, 2631, 1, {1}},
        {9311, 2721, 1, {4}},
        {9311, 2721, 2, {}},
        {9311, 2721, 16, {4}},
        {9311, 2792, 1, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundsOfFrame(c.number, c.step, c.frame), c.sounds)
            << c.number << " step " << c.step << " frame " << c.frame;
}

} // namespace dungeon09_story_test
