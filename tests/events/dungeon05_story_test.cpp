// The story events of dungeon 5: their lines, battles, joins and flags; the six obstacles end at once.
#include "tests/events/StoryRun.h"
#include "tests/platform/audio_test_util.h"

#include <algorithm>
#include <string>

namespace dungeon05_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {5010,
     0,
     {},
     Lines({{1, 32}, {37, 47}}),
     {{5010, 2},
      {5013, 1},
      {5110, 1},
      {5111, 1},
      {5112, 1},
      {5113, 1},
      {5114, 1},
      {5115, 1},
      {5116, 1},
      {5117, 1},
      {5118, 1},
      {5119, 1},
      {5210, 1},
      {5211, 1}}},
    {5011, 0, {}, Lines({{1, 8}}), {{5011, 2}}},
    {5012, 0, {}, Lines({{1, 1}}), {{5012, 2}}},
    {5013, 0, {}, Lines({{1, 11}, {14, 26}}), {{5013, 2}}, 0, {29}},
    {5110, 0, {}, Lines({{1, 1}, {6, 8}, {11, 21}, {23, 31}, {36, 45}}), {{5110, 2}}},
    {5111, 0, {{412, 5111, 0}}, Lines({{1, 41}, {51, 77}}), {{5111, 2}}, 205, {27}},
    {5112, 0, {}, Lines({{2, 19}, {22, 55}}), {{5112, 2}}},
    {5113, 0, {}, Lines({{1, 6}, {11, 25}}), {{5113, 2}}, 0, {18}},
    {5210, 0, {}, Lines({{1, 1}, {6, 8}, {10, 12}, {16, 25}, {32, 46}, {56, 68}}), {{5210, 2}}},
    {5211, 0, {{272, 5211, 0}}, Lines({{1, 27}, {41, 98}}), {{5211, 2}}, 205, {28}},
};

class DungeonFiveStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonFiveStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonFiveStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

TEST_F(StoryEventTest, TheObstaclesEndAtOnceAndWriteNothing) {
    for (int number = 5114; number <= 5119; ++number) {
        SCOPED_TRACE(number);
        std::unique_ptr<CEvent> e = Start(number, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->blocks, 1);
        EXPECT_EQ(e->trigger, TRIGGER_NONE);
        EXPECT_EQ(Update(*e), EVENT_FINISHED);
        EXPECT_EQ(events->flags[number], EVENT_FLAG_ARMED);
    }
}

// The opening fades the music out by one a frame and plays 502 at full volume when it ends, on its frame 90.
TEST_F(StoryEventTest, TheLastBattleOfTheFifthDungeonFadesTheMusicInItsOpening) {
    CheckMusicTimeline(5211, 0, 1, 205, {{1, 205, 99}, {45, 205, 55}, {89, 205, 11}, {90, 502, 100}});
}

// The black curtain starts and ends at the midpoints of the flashes around the talk on black; the flashes themselves
// are alpha-blended black boxes over the text window.
TEST_F(StoryEventTest, TheTalksOnBlackAreCoveredBetweenTheirFlashMidpoints) {
    struct Row {
        int number, step, frame;
        bool curtain;
        int flash; // alpha of the flash's black box; -1: no flash
    };
    const Row rows[] = {
        {5013, 1, 59, false, 354},    {5013, 1, 60, true, 360},    {5013, 1, 100, true, 120},
        {5013, 110, 5, true, -1},     {5013, 111, 59, true, 354},  {5013, 111, 60, false, 360},
        {5013, 140, 5, false, -1},    {5110, 10, 5, false, -1},    {5110, 11, 60, true, 360},
        {5110, 81, 30, true, 180},    {5110, 311, 119, true, 357}, {5110, 311, 120, false, 360},
        {5113, 61, 59, true, 354},    {5113, 61, 100, false, 120}, {5113, 62, 30, false, -1},
        {5210, 11, 59, false, 354},   {5210, 251, 90, true, 180},  {5210, 461, 119, true, 357},
        {5210, 461, 120, false, 360}, {5210, 560, 5, false, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.number << " step " << r.step << " frame " << r.frame);
        std::unique_ptr<CEvent> e = PlayOneFrame(r.number, r.step, r.frame);
        ASSERT_NE(e, nullptr);
        const int text = DrawIndex("DrawString");
        bool curtain = false;
        int flash = -1, flashAt = -1, at = 0;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog()) {
            const bool fullBlack = d.op == "DrawBox" && d.ints.size() >= 5 && d.ints[0] == 0 && d.ints[1] == 0 &&
                                   d.ints[2] == 1920 && d.ints[3] == 1080 && d.ints[4] == 0;
            if (fullBlack && d.blendMode == plat::kBlendNone) curtain = curtain || at < text;
            // The veil of the backdrop is the other alpha-blended black box; it comes first, under the text window.
            if (fullBlack && d.blendMode == plat::kBlendAlpha && at > text) {
                flash = d.blendParam;
                flashAt = at;
            }
            ++at;
        }
        EXPECT_EQ(curtain, r.curtain);
        EXPECT_EQ(flash, r.flash < 0 ? -1 : std::min(r.flash, 255));
        if (r.flash >= 0) {
            EXPECT_GT(flashAt, text);
        }
    }
}

// The light bursts that take a speaker away (04112 as well): the sound on frame 1, the speaker gone and the window
// emptied at the white peak of frame 60 with slots 7-11 open for the lines after it, the next step on frame 150.
TEST_F(StoryEventTest, TheLightBurstsTakeTheirSpeakerAwayAtTheWhitePeak) {
    struct Row {
        int number, burstStep, speaker, next;
    };
    const Row rows[] = {{4112, 241, 101, 260}, {5112, 191, 128, 220}};
    testsupport::WriteBytes("Content/se1/Event/00010.ogg", audiotest::MakeDcWav(48000, 1000));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        std::unique_ptr<CEvent> e = Start(r.number, 0);
        ASSERT_NE(e, nullptr);
        // The opening and the portrait step that brings the speaker in.
        while (e->step < 10)
            Update(*e, false);
        ASSERT_EQ(e->portraits[0].id, r.speaker);
        ASSERT_NE(e->sounds[0], 0);
        plat::StopSound(e->sounds[0]);
        e->step = r.burstStep;
        e->frame = 0;
        e->currentLine = 5;
        int soundOn = 0, goneOn = 0, clearedOn = 0, frames = 0;
        while (e->step == r.burstStep && frames < 400) {
            Update(*e, false);
            ++frames;
            if (soundOn == 0 && plat::IsSoundPlaying(e->sounds[0])) soundOn = frames;
            if (goneOn == 0 && e->portraits[0].id == 0) goneOn = frames;
            if (clearedOn == 0 && e->currentLine == 0) clearedOn = frames;
        }
        EXPECT_EQ(soundOn, 1);
        EXPECT_EQ(goneOn, 60);
        EXPECT_EQ(clearedOn, 60);
        EXPECT_EQ(frames, 150);
        EXPECT_EQ(e->step, r.next);
        for (int slot = 0; slot < 12; ++slot)
            EXPECT_EQ(e->portraits[slot].enabled, slot >= 7 ? 1 : 0) << "slot " << slot;
    }
}

} // namespace dungeon05_story_test
