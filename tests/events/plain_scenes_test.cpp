// The plain town scenes played from creation to their last frame with the confirm key held: the steps each one walks
// through, the lines it shows, its picture, the frames it lasts, the sounds heard, the banner entries and the flag it
// leaves; and what a terminator line does to the runs that show the next line, the numbered runs and the open dialogue.
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/platform/render_testing.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kOpening = 90, kEnding = 30, kDialogueFrames = 5, kBannerFrames = 10;
// The town pictures are told apart by their widths.
constexpr int kPictureBaseWidth = 10;

struct PlainCase {
    int number;
    int background;
    // Dialogue steps 10..10·dialogue, then banner steps, then the ending step.
    int dialogue;
    int banners;
    int ending;
    int finalFlag;
    // The run shows the line after the current one rather than line step/10.
    bool next;
    // The line of the text file that is a terminator (0: none).
    int terminator = 0;
    // The scene reads lines until a terminator and ends on it.
    bool open = false;
};

struct Trace {
    std::vector<int> steps;
    std::vector<int> shown;
    int frames = 0;
    int sounds = 0;
    int pictureWidth = 0;
    int bannerEntriesNotReset = 0;
    int flagWrittenEarly = 0;
    int finalFlag = 0;
};

std::string PlainUtf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

class PlainScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        plat::SetNoRaster(true);
        testsupport::WriteBytes("plain_scenes_se.wav", audiotest::MakeDcWav(48000, 1000));
        sys->seHandles[SE_SELECT] = plat::LoadSound("plain_scenes_se.wav", 1);
        for (int k = 0; k < TOWN_FACILITY_COUNT; ++k) {
            char path[64];
            std::snprintf(path, sizeof path, "Content/img1/Town/BackGround%d.png", k);
            testsupport::WriteBytes(path, rendertest::PngBytes(kPictureBaseWidth + k, 2, [](int, int) {
                                        return rendertest::Rgba{9, 9, 9, 255};
                                    }));
        }
    }
    void TearDown() override {
        plat::DeleteSound(sys->seHandles[SE_SELECT]);
        sys->seHandles[SE_SELECT] = 0;
        plat::SetNoRaster(false);
    }

    // Lines alternate between a speaker and narration; the terminator is one character without a speaker.
    static void WriteText(int number, int lineCount, int terminator) {
        std::string text;
        for (int n = 1; n <= lineCount; ++n) {
            if (n == terminator)
                text += "-\t0\t\r\n";
            else
                text += "Line " + std::to_string(n) + (n % 2 ? "\ttavel\t\r\n" : "\t0\t\r\n");
        }
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, PlainUtf16(text));
    }

    // Plays the scene with the confirm key triggered on every frame until it finishes.
    Trace Play(const PlainCase& c) {
        WriteText(c.number, c.dialogue + c.banners + 5, c.terminator);
        events->flags[c.number] = EVENT_FLAG_ARMED;
        const std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, c.number, 0, -1);
        Trace t;
        if (!event) {
            ADD_FAILURE() << "no class for " << c.number;
            return t;
        }
        static constexpr int kSounds[] = {SE_SELECT};
        const int firstBanner = 10 * (c.dialogue + 1);
        int result = EVENT_CONTINUE;
        while (result == EVENT_CONTINUE && t.frames < 20000) {
            const int before = event->step;
            sys->secondaryFrameCounter = 77;
            if (testsupport::StepWithButton(*sys, BUTTON_OK, kSounds, [&] { result = event->Update(); }) == SE_SELECT)
                ++t.sounds;
            ++t.frames;
            int height = 0;
            if (t.frames == 1) plat::GetImageSize(event->images[EVENT_IMAGE_BACKGROUND], &t.pictureWidth, &height);
            if (event->step != before) {
                t.steps.push_back(event->step);
                const bool banner = event->step >= firstBanner && event->step < EVENT_STEP_ENDING;
                if (banner && sys->secondaryFrameCounter != 0) ++t.bannerEntriesNotReset;
            }
            const int line = event->currentLine;
            if (event->step < EVENT_STEP_ENDING && line != 0 && (t.shown.empty() || t.shown.back() != line))
                t.shown.push_back(line);
            if (result == EVENT_CONTINUE && events->flags[c.number] != EVENT_FLAG_ARMED) ++t.flagWrittenEarly;
        }
        t.finalFlag = events->flags[c.number];
        return t;
    }

    static std::vector<int> ExpectedSteps(const PlainCase& c) {
        std::vector<int> steps;
        for (int n = 1; n <= c.dialogue + c.banners; ++n)
            steps.push_back(10 * n);
        steps.push_back(c.ending);
        return steps;
    }

    static std::vector<int> ExpectedLines(const PlainCase& c) {
        std::vector<int> lines;
        for (int n = 1; n <= c.dialogue; ++n) {
            if (c.terminator != 0 && n >= c.terminator && (c.next || c.open)) break;
            if (n != c.terminator) lines.push_back(n);
        }
        return lines;
    }

    static int ExpectedFrames(const PlainCase& c) {
        // The open dialogue leaves on the first frame of its terminator's step.
        if (c.open) return kOpening + kDialogueFrames * (c.dialogue - 1) + 1 + kEnding;
        return kOpening + kDialogueFrames * c.dialogue + kBannerFrames * c.banners + kEnding;
    }

    void Check(const PlainCase& c) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.number << " terminator " << c.terminator);
        const Trace t = Play(c);
        EXPECT_EQ(t.steps, ExpectedSteps(c));
        EXPECT_EQ(t.shown, ExpectedLines(c));
        EXPECT_EQ(t.frames, ExpectedFrames(c));
        EXPECT_EQ(t.sounds, c.open ? c.dialogue - 1 : c.dialogue + c.banners);
        EXPECT_EQ(t.pictureWidth, kPictureBaseWidth + c.background);
        EXPECT_EQ(t.bannerEntriesNotReset, 0);
        EXPECT_EQ(t.flagWrittenEarly, 0);
        EXPECT_EQ(t.finalFlag, c.finalFlag);
    }

    testsupport::ScopedWorkDir dir{"plain_scenes"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

TEST_F(PlainScenesTest, EachScenePlaysItsTable) {
    static constexpr PlainCase kCases[] = {
        {.number = 101, .background = 1, .dialogue = 29, .banners = 2, .ending = 10000, .finalFlag = 2, .next = false},
        {.number = 102, .background = 2, .dialogue = 35, .banners = 2, .ending = 10000, .finalFlag = 2, .next = true},
        {.number = 103, .background = 3, .dialogue = 19, .banners = 1, .ending = 10000, .finalFlag = 2, .next = true},
        {.number = 104, .background = 4, .dialogue = 16, .banners = 1, .ending = 10000, .finalFlag = 2, .next = true},
        {.number = 105, .background = 5, .dialogue = 20, .banners = 1, .ending = 10000, .finalFlag = 2, .next = true},
        {.number = 106, .background = 6, .dialogue = 29, .banners = 2, .ending = 10000, .finalFlag = 2, .next = true},
        {.number = 113, .background = 4, .dialogue = 24, .banners = 2, .ending = 10000, .finalFlag = 2, .next = false},
        {.number = 116, .background = 5, .dialogue = 16, .banners = 0, .ending = 10000, .finalFlag = 2, .next = false},
        {.number = 122, .background = 0, .dialogue = 27, .banners = 0, .ending = 10270, .finalFlag = 2, .next = false},
        {.number = 125, .background = 7, .dialogue = 53, .banners = 0, .ending = 10530, .finalFlag = 2, .next = false},
        {.number = 126, .background = 1, .dialogue = 22, .banners = 0, .ending = 10220, .finalFlag = 2, .next = false},
        // The open dialogue reads up to its first terminator, here line 12, and closes its flag at 100.
        {.number = 112,
         .background = 0,
         .dialogue = 12,
         .banners = 0,
         .ending = 10000,
         .finalFlag = 100,
         .next = true,
         .terminator = 12,
         .open = true},
    };
    for (const PlainCase& c : kCases)
        Check(c);
}

// A terminator stops the runs that show the next line on the line before it for the rest of their steps, is skipped
// by a numbered run, and ends the open dialogue at once, even straight after the opening.
TEST_F(PlainScenesTest, TerminatorLines) {
    static constexpr PlainCase kCases[] = {
        {.number = 103,
         .background = 3,
         .dialogue = 19,
         .banners = 1,
         .ending = 10000,
         .finalFlag = 2,
         .next = true,
         .terminator = 4},
        {.number = 102,
         .background = 2,
         .dialogue = 35,
         .banners = 2,
         .ending = 10000,
         .finalFlag = 2,
         .next = true,
         .terminator = 35},
        {.number = 113,
         .background = 4,
         .dialogue = 24,
         .banners = 2,
         .ending = 10000,
         .finalFlag = 2,
         .next = false,
         .terminator = 7},
        {.number = 112,
         .background = 0,
         .dialogue = 1,
         .banners = 0,
         .ending = 10000,
         .finalFlag = 100,
         .next = true,
         .terminator = 1,
         .open = true},
    };
    for (const PlainCase& c : kCases)
        Check(c);
}

} // namespace
