// The story events of dungeon 4: their lines, battles, joins and flags, and the circle angle that only grows.
#include "events/d04/Dungeon4Effects.h"
#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "tests/events/StoryRun.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace dungeon04_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {4010,
     0,
     {},
     Lines({{1, 13}}),
     {{4010, 2}, {4110, 1}, {4111, 1}, {4112, 1}, {4113, 1}, {4210, 1}, {4211, 1}, {4212, 1}}},
    {4011, 0, {}, Lines({{1, 1}, {3, 22}, {24, 25}, {27, 35}, {37, 62}}), {{4011, 2}}},
    {4110, 0, {}, Lines({{1, 1}, {6, 6}, {8, 8}, {10, 10}, {12, 24}, {26, 40}}), {{4110, 2}}},
    {4111, 28, {{352, 4111, 28}}, Lines({{1, 15}, {17, 35}, {41, 111}}), {{4111, 2}}, 204, {13}},
    {4112, 0, {}, Lines({{1, 24}, {26, 35}}), {{4112, 2}}},
    {4113, 0, {}, Lines({{1, 10}, {12, 21}, {25, 35}}), {{4113, 2}}, 0, {17}},
    {4210, 0, {}, Lines({{1, 1}, {3, 16}, {21, 38}, {41, 52}}), {{4210, 2}}},
    {4211, 0, {{312, 4211, 0}}, Lines({{1, 31}, {41, 68}}), {{4211, 2}, {144, 1}, {145, 1}}, 204, {1}},
    {4212, 0, {}, Lines({{2, 32}}), {{4212, 2}}, 0, {25}},
};

class DungeonFourStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonFourStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonFourStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// The circle spins faster while it grows (2 x frame tenths of a degree per frame) and steadily while it fades.
TEST_F(StoryEventTest, TheFloorCircleOfTheFirstFountainTurnsAsItBlooms) {
    std::unique_ptr<CEvent> e = Start(4011, 0);
    ASSERT_NE(e, nullptr);
    while (e->step == 0)
        Update(*e, false);
    ASSERT_EQ(e->step, 1);
    int expected = 0;
    for (int f = 1; f <= 60; ++f) {
        Update(*e, false);
        expected += 2 * f;
        EXPECT_EQ(e->work[0], expected) << "frame " << f;
    }
    ASSERT_EQ(e->step, 10);
    Update(*e, false);
    EXPECT_EQ(e->work[0], expected + 120);
}

// Each emitter's spark draws its values in the order the particle takes them: position, speed, speed divisor,
// direction, turn, scale, scale divisor; then the pool draws its own two.
TEST_F(StoryEventTest, EmitterSparksDrawTheirFieldsInOrder) {
    using dungeon4::Emitter;
    // A bound drawn from an earlier draw: the bound of draw `at` is `base` plus the result of draw `from`.
    struct Nested {
        size_t at;
        int base;
        size_t from;
    };
    struct EmitterCase {
        Emitter emitter;
        std::vector<int> bounds;
        std::vector<Nested> nested = {};
    };
    // Frame 10; the fountain's speed range 24000.
    const EmitterCase cases[] = {
        {Emitter::Fountain, {1152, 24000, 7, 66, 2400, 2}},
        {Emitter::StreamLeft, {648, 40000, 5, 66, 3200, 2}},
        {Emitter::StreamRight, {648, 40000, 5, 66, 3200, 2}},
        {Emitter::StreamBelow, {1536, 40000, 5, 66, 3200, 2}},
        {Emitter::Centre, {320, 320, 4000, -1, 7, 71998, 66, 200, -1, 2}, {{3, 32000, 2}, {8, 3200, 7}}},
    };
    std::unique_ptr<CEvent> e = Start(4011, 0);
    ASSERT_NE(e, nullptr);
    e->frame = 10;
    for (const EmitterCase& c : cases) {
        plat::ArmRandLog(c.bounds.size() + 3);
        dungeon4::SpawnEmitterSpark(*e, c.emitter, {150, 0, 255}, 24000);
        plat::DisarmRandLog();
        std::vector<int> bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        std::vector<int> expected = c.bounds;
        expected.insert(expected.end(), {35999, 400});
        // The nested ranges depend on the inner draw: compare them by position only.
        ASSERT_EQ(bounds.size(), expected.size()) << static_cast<int>(c.emitter);
        for (size_t i = 0; i < expected.size(); ++i)
            if (expected[i] >= 0) {
                EXPECT_EQ(bounds[i], expected[i]) << static_cast<int>(c.emitter) << " draw " << i;
            }
        for (const Nested& n : c.nested)
            EXPECT_EQ(bounds[n.at], n.base + plat::GetRandLog()[n.from].result)
                << static_cast<int>(c.emitter) << " draw " << n.at;
    }
}

// What each emitter's spark carries: every field its base plus (or, for a signed draw, minus) one of the draws,
// and the colour, alpha 1200 and step -40 that all emitters share.
TEST_F(StoryEventTest, EmitterSparksCarryTheirEmittersPlacesAndCourses) {
    using dungeon4::Emitter;
    // base + sign x draw[index]; index -1 for a fixed value.
    struct Field {
        int base, sign, index;
    };
    struct EmitterCase {
        Emitter emitter;
        int draws;
        // x, y (pixels), speed, speed divisor, direction, turn, scale, scale divisor.
        std::vector<Field> fields;
    };
    const Field kTurn = {33, -1, 3};
    const EmitterCase cases[] = {
        {Emitter::Fountain,
         6,
         {{960 + 576, -1, 0},
          {1188, 0, -1},
          {1000, 1, 1},
          {108, 1, 2},
          {-9000, 0, -1},
          kTurn,
          {100, 1, 4},
          {102, 1, 5}}},
        {Emitter::StreamLeft,
         6,
         {{-192, 0, -1}, {540 + 324, -1, 0}, {1000, 1, 1}, {110, 1, 2}, {0, 0, -1}, kTurn, {100, 1, 4}, {102, 1, 5}}},
        {Emitter::StreamRight,
         6,
         {{2112, 0, -1},
          {540 + 324, -1, 0},
          {1000, 1, 1},
          {110, 1, 2},
          {18000, 0, -1},
          kTurn,
          {100, 1, 4},
          {102, 1, 5}}},
        {Emitter::StreamBelow,
         6,
         {{960 + 768, -1, 0},
          {1188, 0, -1},
          {1000, 1, 1},
          {110, 1, 2},
          {-9000, 0, -1},
          kTurn,
          {100, 1, 4},
          {102, 1, 5}}},
        // Draws 2 and 7 are the inner ranges of the speed and the scale.
        {Emitter::Centre,
         10,
         {{960 + 160, -1, 0},
          {540 + 160, -1, 1},
          {1000, 1, 3},
          {108, 1, 4},
          {35999, -1, 5},
          {33, -1, 6},
          {100, 1, 8},
          {102, 1, 9}}},
    };
    std::unique_ptr<CEvent> e = Start(4011, 0);
    ASSERT_NE(e, nullptr);
    e->frame = 10;
    for (const EmitterCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.emitter));
        sys->ClearSceneParticles();
        plat::ArmRandLog(c.draws + 2);
        dungeon4::SpawnEmitterSpark(*e, c.emitter, {150, 0, 255}, 24000);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw> draws = plat::GetRandLog();
        ASSERT_EQ(static_cast<int>(draws.size()), c.draws + 2);
        std::vector<int> expected;
        for (const Field& f : c.fields)
            expected.push_back(f.index < 0 ? f.base : f.base + f.sign * draws[f.index].result);
        expected[0] *= 100;
        expected[1] *= 100;
        const SystemParticle& p = sys->sceneParticles[0];
        EXPECT_EQ((std::vector<int>{p.x, p.y, p.speed, p.speedDivisor, p.direction, p.directionStep, p.scale,
                                    p.scaleDivisor}),
                  expected);
        EXPECT_EQ((std::vector<int>{p.age, p.alpha, p.alphaStep, p.additive, p.haloRed, p.haloGreen, p.haloBlue,
                                    p.bodyRed, p.bodyGreen, p.bodyBlue}),
                  (std::vector<int>{1, 1200, -40, 1, 150, 0, 255, 150, 0, 255}));
    }
}

// How many sparks each effect spawns on a frame, and the bounds of each spark's draws in order (then the pool's own
// two); -1 stands for a bound that depends on an earlier draw.
TEST_F(StoryEventTest, TheSparkCountsFollowTheirFramesFormulas) {
    struct Row {
        int number, step, frame;
        int sparks;
        std::vector<int> spark;
    };
    const std::vector<int> fountain40k = {1152, 40000, 7, 66, 2400, 2, 35999, 400};
    const std::vector<int> fountain20k = {1152, 20000, 7, 66, 2400, 2, 35999, 400};
    const std::vector<int> centre = {320, 320, -1, -1, 7, 71998, 66, -1, -1, 2, 35999, 400};
    const std::vector<int> side = {648, 40000, 5, 66, 3200, 2, 35999, 400};
    const std::vector<int> below = {1536, 40000, 5, 66, 3200, 2, 35999, 400};
    const std::vector<int> strike = {1920, 24000, 66, 2400, 2, 35999, 400};
    const Row rows[] = {
        {4011, 11, 1, 17, fountain40k},  {4011, 11, 89, 2, fountain40k},
        {4011, 11, 90, 0, {}},           {4011, 221, 7, 16, fountain20k},
        {4011, 251, 1, 13, centre},      {4011, 251, 79, 4, centre},
        {4011, 251, 80, 0, {}},          {4011, 341, 9, 6, strike},
        {4011, 341, 10, 0, {}},          {4011, 351, 89, 2, {1920, 44500, 66, 2400, 2, 35999, 400}},
        {4011, 351, 90, 0, {}},          {4110, 61, 1, 10, side},
        {4110, 61, 69, 1, side},         {4110, 61, 70, 0, {}},
        {4110, 81, 7, 9, side},          {4110, 101, 1, 13, below},
        {4110, 101, 89, 1, below},       {4110, 101, 90, 0, {}},
        {4111, 151, 1, 17, fountain40k}, {4111, 351, 19, 5, {1920, 20000, 66, 2400, 2, 35999, 400}},
        {4111, 351, 20, 0, {}},          {4112, 241, 99, 2, {1920, 20000, 66, 2400, 2, 35999, 400}},
        {4112, 241, 100, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.number << " step " << r.step << " frame " << r.frame);
        std::unique_ptr<CEvent> e = Start(r.number, 0);
        ASSERT_NE(e, nullptr);
        const std::vector<int> bounds = DrawBoundsOfFrame(*e, r.step, r.frame);
        EXPECT_EQ(bounds.size(), r.spark.size() * static_cast<size_t>(r.sparks));
        if (bounds.size() != r.spark.size() * static_cast<size_t>(r.sparks)) continue;
        for (size_t i = 0; i < bounds.size(); ++i) {
            const int expected = r.spark[i % r.spark.size()];
            if (expected >= 0) {
                EXPECT_EQ(bounds[i], expected) << "draw " << i;
            }
        }
    }
}

// The portrait steps of dungeon 4: the speaker placed on frame 1, the slots opened where the step says, and the step
// after its 60 or 90 frames.
TEST_F(StoryEventTest, TheFourthDungeonPortraitStepsPlaceTheirSpeakersAndLastTheirFrames) {
    constexpr int k7To10 = 0x780;
    const PortraitCase cases[] = {
        {4111, 1, 1, {{1, 113, 102}}},
        {4111, 1, 60, {{1, 113, 102}}, kPresetLine, kAllSlots, 10},
        {4112, 1, 60, {{0, 101, 21}}, kPresetLine, kAllSlots, 10},
        {4113, 212, 1, {{11, 17, 112}}, kPresetLine, k7To10},
        {4211, 1, 89, {{0, 101, 21}}},
        {4211, 1, 90, {{0, 101, 21}}, kPresetLine, kAllSlots, 10},
        {4211, 314, 59, {{11, 1, 112}}},
        {4211, 314, 60, {{11, 1, 112}}, kPresetLine, k7To10, 410},
        {4212, 132, 1, {{11, 25, 112}}, kPresetLine, k7To10},
    };
    for (const PortraitCase& c : cases)
        CheckPortraitCase(c);
}

// The scenes on black hold their opaque curtain behind the portraits from the midpoint of the flash that opens it to
// the midpoint of the flash that closes it.
TEST_F(StoryEventTest, TheScenesOnBlackHoldTheCurtainBetweenTheirFlashMidpoints) {
    const struct {
        int number, step, frame;
        bool covered;
    } cases[] = {
        {4110, 11, 59, false},   {4110, 11, 60, true},  {4110, 130, 1, true},   {4110, 241, 119, true},
        {4110, 241, 120, false}, {4113, 1, 59, false},  {4113, 1, 60, true},    {4113, 211, 59, true},
        {4113, 211, 60, false},  {4210, 11, 60, true},  {4210, 381, 119, true}, {4210, 381, 120, false},
        {4212, 1, 60, true},     {4212, 131, 59, true}, {4212, 131, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(c.number, c.step, c.frame);
        ASSERT_GE(got.boxes.size(), 1u);
        int curtains = 0;
        for (const plat::DrawLogEntry& d : got.boxes)
            if (d.blendMode == plat::kBlendNone && d.ints.size() >= 5 && d.ints[4] == 0 && d.ints[2] == 1920 &&
                d.ints[3] == 1080)
                ++curtains;
        EXPECT_EQ(curtains, c.covered ? 1 : 0);
        // The curtain lies under the portraits, right after the backdrop's veil.
        if (c.covered) {
            EXPECT_EQ(got.boxes[1].blendMode, plat::kBlendNone);
        }
    }
}

// Frames played one at a time with a 100 x 100 circle picture.
class DungeonFourLayers : public StoryEventTest {
protected:
    void SetUp() override {
        StoryEventTest::SetUp();
        // A 100 x 100 circle: its drawn half-extents are 50 times its scales.
        const std::vector<uint8_t> pixels(100 * 100 * 4, 200);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), 100, 100, 400, true, true, &png));
        testsupport::WriteBytes("Content/img1/Spell/MagicCircle02_SP1.png", std::string(png.begin(), png.end()));
    }
};

// Where each circle stands, how large, how strong, and whether it lies under or over the text window.
TEST_F(DungeonFourLayers, TheMagicCirclesDrawAtTheirPlacesScalesAndStrengths) {
    struct Row {
        int number, step, frame;
        bool rotated; // the spinning circle at the centre; otherwise the transformed ellipse
        int strength;
        int x, y;
        double sx, sy;
        bool overText;
    };
    // Ease-out over 40 frames with exponent 3: 0.578125 of the target at frame 10, 0.875 at 20, 0.984375 at 30.
    const Row rows[] = {
        {4011, 1, 10, false, 60, 960, 756, 1.734375, 0.578125, false},
        {4011, 10, 300, false, 255, 960, 756, 3, 1, false},
        {4011, 11, 57, false, 255, 960, 756, 3, 1, false},
        {4011, 11, 99, false, 6, 960, 756, 3, 1, false},
        {4011, 221, 20, false, 200, 960, 756, 2.625, 0.875, false},
        {4011, 221, 70, false, 240, 960, 756, 3, 1, false},
        {4011, 251, 30, true, 255, 960, 540, 1.96875, 1.96875, false},
        {4011, 251, 80, true, 180, 960, 540, 2, 2, false},
        {4110, 61, 10, false, 100, 192, 432, 0.578125, 1.734375, true},
        {4110, 81, 70, false, 240, 1728, 432, 1, 3, true},
        {4110, 101, 70, false, 240, 960, 756, 4, 4.0 / 3, true},
        {4111, 151, 20, false, 200, 960, 756, 2.625, 0.875, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.number << " step " << r.step << " frame " << r.frame);
        std::unique_ptr<CEvent> e = PlayOneFrame(r.number, r.step, r.frame);
        ASSERT_NE(e, nullptr);
        const int at = DrawIndex(r.rotated ? "DrawRotaGraph" : "DrawModiGraph", e->images[0]);
        ASSERT_GE(at, 0);
        const plat::DrawLogEntry& d = plat::GetDrawLog()[static_cast<size_t>(at)];
        EXPECT_EQ(d.blendMode, plat::kBlendAdd);
        EXPECT_EQ(d.blendParam, r.strength);
        if (r.rotated) {
            ASSERT_GE(d.ints.size(), 2u);
            ASSERT_GE(d.reals.size(), 2u);
            EXPECT_EQ(d.ints[0], r.x);
            EXPECT_EQ(d.ints[1], r.y);
            EXPECT_NEAR(d.reals[0], r.sx, 1e-9);
            EXPECT_EQ(d.reals[1], 0.0);
        } else {
            // Corners top-left, top-right, bottom-right, bottom-left.
            ASSERT_GE(d.ints.size(), 8u);
            const double hw = 50 * r.sx, hh = 50 * r.sy;
            const double corners[8] = {r.x - hw, r.y - hh, r.x + hw, r.y - hh, r.x + hw, r.y + hh, r.x - hw, r.y + hh};
            for (size_t i = 0; i < 8; ++i)
                EXPECT_NEAR(d.ints[i], corners[i], 1.0) << "corner value " << i;
        }
        const int text = DrawIndex("DrawString");
        ASSERT_GE(text, 0);
        EXPECT_EQ(at > text, r.overText);
    }
}

// The white boxes of the fountains, the burst and the departure, and the shake that fades out after them.
TEST_F(DungeonFourLayers, TheWhiteBoxesAndShakesFollowTheirFrames) {
    struct Row {
        int number, step, frame;
        int strength; // -1: no white box
        int shake;    // -1: not looked at
    };
    const Row rows[] = {
        {4011, 1, 14, 26, -1},   {4011, 1, 15, -1, -1},    {4011, 11, 1, 234, 14},   {4011, 11, 56, -1, 1},
        {4011, 11, 59, -1, 0},   {4011, 251, 1, 234, 12},  {4011, 251, 46, -1, 1},   {4011, 251, 49, -1, 0},
        {4011, 341, 13, 5, -1},  {4011, 351, 20, 160, -1}, {4011, 351, 60, 240, -1}, {4011, 351, 89, 8, -1},
        {4011, 351, 90, -1, -1}, {4110, 61, 1, 234, 14},   {4110, 81, 15, 10, 11},   {4111, 151, 15, 10, 11},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.number << " step " << r.step << " frame " << r.frame);
        std::unique_ptr<CEvent> e = PlayOneFrame(r.number, r.step, r.frame);
        ASSERT_NE(e, nullptr);
        int strength = -1;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog())
            if (d.op == "DrawBox" && d.blendMode == plat::kBlendAdd && d.ints.size() >= 5 && d.ints[4] == 0xFFFFFF &&
                d.ints[0] == 0 && d.ints[1] == 0 && d.ints[2] == 1920 && d.ints[3] == 1080)
                strength = d.blendParam;
        EXPECT_EQ(strength, r.strength);
        if (r.shake >= 0) {
            EXPECT_EQ(sys->shakeRequest, r.shake);
        }
    }
}

} // namespace dungeon04_story_test
