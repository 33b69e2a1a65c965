// The placeholder scene that the town scenes and story events play until their scripts are written, frame by frame
// on the real objects: the opening and its screen copy, dialogue lines on OK, the terminator line, and the ending
// that writes the event's own flag and returns its result on the ending's frame 30.
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/SceneScript.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kCounterOk = 0;

// UTF-16LE bytes of an ASCII text.
std::string Utf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

class SceneScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        // Only the script's logic is under test here: draws are checked, not rasterised.
        plat::SetNoRaster(true);
    }
    void TearDown() override { plat::SetNoRaster(false); }

    // A dialogue of two lines (a character, then narration) and a one-character narration line that ends it.
    void WriteText(int number) {
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, Utf16("First line\ttavel\t\r\nSecond line\t0\t\r\n-\t0\t\r\nNever\tosmi\t\r\n"));
    }
    int Update(CEvent& event, bool ok) {
        sys->triggered[kCounterOk] = ok ? 1 : 0;
        return event.Update();
    }

    testsupport::ScopedWorkDir dir{"scene_script"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

TEST_F(SceneScriptTest, OpensShowsEachLineOnOkAndEndsAtTheTerminatorWritingItsFlag) {
    WriteText(1040);
    events->flags[1040] = EVENT_FLAG_ARMED;
    const std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, 1040, 0, -1);
    ASSERT_NE(event, nullptr);

    // The opening: 89 frames of step 0, the screen copied on frame 30, then step 10 on frame 90.
    for (int frame = 1; frame < scenescript::kOpeningFrames; ++frame) {
        ASSERT_EQ(Update(*event, true), EVENT_CONTINUE);
        ASSERT_EQ(event->step, 0);
        ASSERT_EQ(event->frame, frame);
        EXPECT_EQ(event->images[EVENT_IMAGE_CAPTURE] != 0, frame >= scenescript::kCaptureFrame) << frame;
    }
    EXPECT_GT(event->images[EVENT_IMAGE_CAPTURE_BLUR], 0);
    EXPECT_EQ(event->currentLine, 0);
    EXPECT_EQ(Update(*event, false), EVENT_CONTINUE);
    EXPECT_EQ(event->step, scenescript::kFirstDialogueStep);
    EXPECT_EQ(event->frame, 0);

    // Line 1: its speaker takes the highest enabled slot; OK counts from the step's frame 5.
    EXPECT_EQ(Update(*event, true), EVENT_CONTINUE);
    EXPECT_EQ(event->currentLine, 1);
    EXPECT_EQ(event->portraits[11].id, 1);
    EXPECT_EQ(event->portraits[6].enabled, 0);
    for (int frame = 2; frame <= 4; ++frame)
        Update(*event, true);
    EXPECT_EQ(event->step, 10);
    Update(*event, true);
    EXPECT_EQ(event->step, 20);
    EXPECT_EQ(event->frame, 0);

    // Line 2, then the terminator: the ending starts and the last line stays on screen for one more frame.
    Update(*event, false);
    EXPECT_EQ(event->currentLine, 2);
    for (int frame = 2; frame <= 5; ++frame)
        Update(*event, frame == 5);
    EXPECT_EQ(event->step, 30);
    Update(*event, false);
    EXPECT_EQ(event->step, EVENT_STEP_ENDING);
    EXPECT_EQ(event->frame, 0);
    EXPECT_EQ(event->currentLine, 2);

    // The ending: the text window goes on its first frame; the flag and the result come on frame 30, not earlier.
    for (int frame = 1; frame < scenescript::kEndingFrames; ++frame) {
        ASSERT_EQ(Update(*event, true), EVENT_CONTINUE) << frame;
        EXPECT_EQ(event->currentLine, 0);
        EXPECT_EQ(events->flags[1040], EVENT_FLAG_ARMED);
    }
    EXPECT_EQ(Update(*event, false), EVENT_FINISHED);
    EXPECT_EQ(events->flags[1040], EVENT_FLAG_DONE);
}

// Scenes whose flag is a counter end it at 100; a scene without a text file ends at once after its opening.
TEST_F(SceneScriptTest, EachSceneWritesItsOwnFlagValue) {
    struct Case {
        int number;
        bool text;
        int flag;
    };
    for (const Case& c : {Case{127, true, 100}, Case{112, true, 100}, Case{101, true, 2}, Case{1040, false, 2}}) {
        SCOPED_TRACE(c.number);
        if (c.text) WriteText(c.number);
        const std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, c.number, 0, -1);
        ASSERT_NE(event, nullptr);
        int frames = 0, result = EVENT_CONTINUE;
        // OK on every other frame, as the driver's autoplay presses it.
        while (result == EVENT_CONTINUE && frames < 1000)
            result = Update(*event, ++frames % 2 == 0);
        EXPECT_EQ(result, EVENT_FINISHED);
        EXPECT_EQ(events->flags[c.number], c.flag);
        if (!c.text) EXPECT_EQ(frames, scenescript::kOpeningFrames + 1 + scenescript::kEndingFrames);
    }
}

} // namespace
