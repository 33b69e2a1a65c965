// Story event 01040 frame by frame on the real objects: the opening and its screen copy, eleven lines of dialogue
// that each show the line after the last one shown, three banner lines over the last of them, and the ending that
// writes the event's own flag on its frame 30. Also the flag values that other scenes write at their ending.
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/SceneScript.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kCounterOk = 0;
constexpr int kEndingFrames = 30;
// The OK frames of 01040's steps, and its frames with OK on every other frame (as the driver's autoplay presses it):
// a line is taken on its frame 6, a banner on its frame 10.
constexpr int kDialogueOkFrame = 5;
constexpr int kBannerOkFrame = 10;
constexpr int k1040Frames = scenescript::kOpeningFrames + 11 * 6 + 3 * 10 + kEndingFrames;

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
        WriteLines(number, "First line\ttavel\t\r\nSecond line\t0\t\r\n-\t0\t\r\nNever\tosmi\t\r\n");
    }
    static void WriteLines(int number, const std::string& text) {
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, Utf16(text));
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

// Whatever the text: eleven dialogue steps (OK from frame 5) that show the line after the one shown last, so that a
// terminator line holds the line before it on screen; three banner steps (OK from frame 10) with lines 12 to 14 over
// the last dialogue line; the banner timer restarted on every advance but the last; the flag done on frame 30 of
// the ending.
TEST_F(SceneScriptTest, Event1040TellsElevenLinesThenThreeBannersWhateverItsText) {
    struct Case {
        const char* name;
        int terminatorLine; // 0: none
        bool text;
    };
    for (const Case& c :
         {Case{"sixteen lines", 0, true}, Case{"terminator as line 3", 3, true}, Case{"no text file", 0, false}}) {
        SCOPED_TRACE(c.name);
        std::remove("Content/txt1/JP/Event/01040.tsv");
        if (c.text) {
            std::string text;
            for (int n = 1; n <= 16; ++n)
                text += n == c.terminatorLine ? "-\t0\t\r\n" : "Line " + std::to_string(n) + "\t0\t\r\n";
            WriteLines(1040, text);
        }
        events->flags[1040] = EVENT_FLAG_ARMED;
        const std::unique_ptr<CEvent> event = events->CreateEvent(82, 45, 1040, 0, -1);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->symbol, 1);

        // The opening: 89 frames of step 0, the screen copied on frame 30, then step 10 on frame 90.
        for (int frame = 1; frame < scenescript::kOpeningFrames; ++frame) {
            ASSERT_EQ(Update(*event, true), EVENT_CONTINUE);
            ASSERT_EQ(event->step, 0);
            EXPECT_EQ(event->images[EVENT_IMAGE_CAPTURE] != 0, frame >= scenescript::kCaptureFrame) << frame;
        }
        EXPECT_GT(event->images[EVENT_IMAGE_CAPTURE_BLUR], 0);
        Update(*event, false);
        EXPECT_EQ(event->step, 10);

        // Each step ignores OK before its own frame and takes it there.
        const auto runStep = [&](int step, int okFrame, int next, int shownLine, bool timerRestarts) {
            SCOPED_TRACE(step);
            for (int frame = 1; frame < okFrame; ++frame) {
                ASSERT_EQ(Update(*event, true), EVENT_CONTINUE);
                ASSERT_EQ(event->step, step);
                EXPECT_EQ(event->currentLine, shownLine);
            }
            sys->secondaryFrameCounter = 77;
            ASSERT_EQ(Update(*event, true), EVENT_CONTINUE);
            EXPECT_EQ(event->step, next);
            EXPECT_EQ(event->frame, 0);
            EXPECT_EQ(sys->secondaryFrameCounter, timerRestarts ? 0 : 77);
        };
        int lastShown = 0;
        for (int line = 1; line <= 11; ++line) {
            if (c.text && line != c.terminatorLine && lastShown == line - 1) lastShown = line;
            runStep(line * 10, kDialogueOkFrame, line * 10 + 10, lastShown, true);
        }
        for (int step = 120; step <= 140; step += 10) {
            runStep(step, kBannerOkFrame, step < 140 ? step + 10 : EVENT_STEP_ENDING, lastShown, step < 140);
            if (HasFailure()) return;
        }
        EXPECT_EQ(lastShown, c.terminatorLine ? c.terminatorLine - 1 : (c.text ? 11 : 0));

        // The ending: the text window goes on its first frame; the flag and the result come on frame 30.
        for (int frame = 1; frame < kEndingFrames; ++frame) {
            ASSERT_EQ(Update(*event, true), EVENT_CONTINUE) << frame;
            EXPECT_EQ(event->currentLine, 0);
            EXPECT_EQ(events->flags[1040], EVENT_FLAG_ARMED);
        }
        EXPECT_EQ(Update(*event, false), EVENT_FINISHED);
        EXPECT_EQ(events->flags[1040], EVENT_FLAG_DONE);
    }
}

// Scenes whose flag is a counter end it at 100; a missing text file changes neither 01040's steps nor its timing.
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
        if (!c.text) {
            EXPECT_EQ(frames, k1040Frames);
        }
    }
}

} // namespace
