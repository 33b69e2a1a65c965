// The story events of dungeon 4: their lines, battles, joins and flags, and the circle angle that only grows.
#include "events/d04/Dungeon4Effects.h"
#include "platform/plat.h"
#include "tests/events/StoryRun.h"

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
    struct EmitterCase {
        Emitter emitter;
        std::vector<int> bounds;
    };
    // Frame 10; the fountain's speed range 24000.
    const EmitterCase cases[] = {
        {Emitter::Fountain, {1152, 24000, 7, 66, 2400, 2}},
        {Emitter::StreamLeft, {648, 40000, 5, 66, 3200, 2}},
        {Emitter::StreamRight, {648, 40000, 5, 66, 3200, 2}},
        {Emitter::StreamBelow, {1536, 40000, 5, 66, 3200, 2}},
        {Emitter::Centre, {320, 320, 4000, -1, 7, 71998, 66, 200, -1, 2}},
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
            if (expected[i] >= 0) EXPECT_EQ(bounds[i], expected[i]) << static_cast<int>(c.emitter) << " draw " << i;
    }
}

} // namespace dungeon04_story_test
