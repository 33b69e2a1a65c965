// The floor-one scenes of the first dungeon, frame by frame on the real objects: the dialogue scenes with their
// lines, terminators, banners, gift and flag writes, and the barriers that explain themselves or dissolve through
// the main loop's event step.
#include "app/MainLoop.h"
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace floor_one_test {

constexpr int kSounds[] = {SE_SELECT, SE_DECISION, SE_CANCEL, SE_ITEM_GET};

// UTF-16LE bytes of an ASCII text.
std::string Utf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n)
        out.push_back(n);
    return out;
}

// One step change of a run: the step, the frame on which it changed and the step after it.
struct Transition {
    int from;
    int frame;
    int to;
};

class FloorOneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("se.wav", 1);
        sys->scene = SCENE_DUNGEON;
        // Only the scripts' logic is under test: draws are logged, not rasterised.
        plat::SetNoRaster(true);
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        plat::SetNoRaster(false);
        events->current.reset();
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
    }

    // `count` lines of narration ("Line n"); `terminatorAfter` > 0 puts a terminator line after that line.
    static void WriteText(int number, int count, int terminatorAfter = 0) {
        std::string text;
        for (int n = 1; n <= count; ++n) {
            text += "Line " + std::to_string(n) + "\t0\t\r\n";
            if (n == terminatorAfter) text += "-\t0\t\r\n";
        }
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, Utf16(text));
    }

    // One main-loop frame of the current event with only `button` triggered; the system sound it played or -1.
    int Step(int button) {
        return testsupport::StepWithButton(*sys, button, kSounds, [&] { app::UpdateEvent(world); });
    }

    // A sound of its own in the event's sound slot (the content's sounds are missing in the test folder).
    static int PlantSound(CEvent& e, int slot) {
        plat::DeleteSound(e.sounds[slot]);
        e.sounds[slot] = plat::LoadSound("se.wav", 1);
        return e.sounds[slot];
    }

    // Runs the current event with OK on every frame until it ends (or `limit` frames): the lines the text window
    // showed, in order, the step changes and the frame count.
    struct RunLog {
        std::vector<int> lines;
        std::vector<Transition> transitions;
        std::vector<int> bannerLines;
        int frames = 0;
    };
    RunLog RunToEnd(int limit = 5000) {
        RunLog run;
        while (events->current && run.frames < limit) {
            const CEvent& e = *events->current;
            const int step = e.step, frame = e.frame;
            Step(BUTTON_OK);
            ++run.frames;
            if (!events->current) break;
            const CEvent& after = *events->current;
            if (after.currentLine != 0 && (run.lines.empty() || run.lines.back() != after.currentLine))
                run.lines.push_back(after.currentLine);
            // The update raises the frame before the step's work sees it.
            if (after.step != step) run.transitions.push_back({step, frame + 1, after.step});
        }
        return run;
    }

    testsupport::ScopedWorkDir dir{"floor_one"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

// The four dialogue scenes: the lines each shows, how its dialogue leaves (on OK or at once at a terminator), the
// flag it arms and the gift.
TEST_F(FloorOneTest, DialogueScenesShowTheirLinesAndArmTheNextScene) {
    struct Case {
        const char* name;
        int number;
        int textLines;
        int terminatorAfter;
        std::vector<int> shown;
        // The step change that leaves the dialogue; on frame 1: at once, without OK.
        Transition exit;
        int armed;
        int gift;
    };
    const Case cases[] = {
        {"01030 nine lines", 1030, 9, 0, Range(1, 9), {90, 5, 10090}, 0, 0},
        {"01031 ten lines and four banners", 1031, 14, 0, Range(1, 10), {140, 10, 10000}, 110, 0},
        {"01040 eleven lines and three banners", 1040, 20, 0, Range(1, 11), {140, 10, 10000}, 0, 0},
        {"01034 ends at its terminator", 1034, 8, 4, Range(1, 4), {50, 1, 10000}, 111, 0},
        {"01035 short text", 1035, 5, 3, Range(1, 3), {40, 1, 190}, 108, 1},
        {"01035 stops after line 18", 1035, 20, 0, Range(1, 18), {180, 5, 190}, 108, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        WriteText(c.number, c.textLines, c.terminatorAfter);
        events->flags[c.number] = EVENT_FLAG_ARMED;
        events->current = events->CreateEvent(76, 74, c.number, 0, -1);
        ASSERT_NE(events->current, nullptr);

        const RunLog run = RunToEnd();
        ASSERT_FALSE(events->current);
        EXPECT_EQ(run.lines, c.shown);
        const bool exited = std::any_of(run.transitions.begin(), run.transitions.end(), [&](const Transition& t) {
            return t.from == c.exit.from && t.frame == c.exit.frame && t.to == c.exit.to;
        });
        EXPECT_TRUE(exited) << "no step change " << c.exit.from << " -> " << c.exit.to << " at frame " << c.exit.frame;
        EXPECT_EQ(events->flags[c.number], EVENT_FLAG_DONE);
        for (int flag : {108, 110, 111})
            EXPECT_EQ(events->flags[flag], flag == c.armed ? EVENT_FLAG_ARMED : 0) << flag;
        EXPECT_EQ(itemCount[ITEM_ORDER_CREDIT], c.gift);
    }
}

// The banner runs of 01031 (lines 11 to 14) and 01040 (lines 12 to 14): each line on a band of the dungeon's theme
// colour, entering from its start, with the text window keeping the last dialogue line beneath; nothing after 14.
TEST_F(FloorOneTest, BannerRunsShowTheirLinesInTheThemeColourOverTheLastDialogueLine) {
    struct Case {
        int number;
        int lastDialogueLine;
        std::vector<int> steps;
    };
    const Case cases[] = {{1031, 10, {110, 120, 130, 140}}, {1040, 11, {120, 130, 140}}};
    const int theme[4] = {40, 80, 120, 200};
    std::copy(std::begin(theme), std::end(theme), world.dungeon->themeColor);
    const uint32_t band = plat::GetColour(theme[0], theme[1], theme[2]);
    // The band's top edge: 75 px above the banner's centre line.
    constexpr int kBandTop = 480 - 75;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        WriteText(c.number, 20);
        events->flags[c.number] = EVENT_FLAG_ARMED;
        events->current = events->CreateEvent(82, 45, c.number, 0, -1);
        plat::EnableDrawLog(true);
        std::vector<int> bannerSteps;
        std::vector<std::u16string> bannerTexts;
        for (int frames = 0; events->current && frames < 3000; ++frames) {
            plat::ClearDrawLog();
            const int step = events->current->step;
            sys->secondaryFrameCounter = 50;
            Step(BUTTON_OK);
            if (!events->current) break;
            const CEvent& e = *events->current;
            // Each banner enters from its start: the timer restarts with the step; leaving the last one keeps it.
            if (e.step != step && step >= c.steps.front() - 10) {
                EXPECT_EQ(sys->secondaryFrameCounter, e.step == EVENT_STEP_ENDING ? 50 : 0) << step;
            }
            if (e.step < c.steps.front() || e.step > c.steps.back()) continue;
            EXPECT_EQ(e.currentLine, c.lastDialogueLine);
            if (e.frame == 0) continue;
            if (bannerSteps.empty() || bannerSteps.back() != e.step) bannerSteps.push_back(e.step);
            bool bandDrawn = false;
            std::u16string text;
            for (const plat::DrawLogEntry& d : plat::GetDrawLog()) {
                if (d.op == "DrawBox" && d.ints.size() > 4 && d.ints[1] == kBandTop)
                    bandDrawn = static_cast<uint32_t>(d.ints[4]) == band;
                if (d.op == "DrawString" && d.text.rfind(u"Line ", 0) == 0) text = d.text;
            }
            EXPECT_TRUE(bandDrawn) << e.step << " frame " << e.frame;
            if (bannerTexts.empty() || bannerTexts.back() != text) bannerTexts.push_back(text);
        }
        plat::EnableDrawLog(false);
        EXPECT_FALSE(events->current);
        EXPECT_EQ(bannerSteps, c.steps);
        std::vector<std::u16string> expected;
        for (int step : c.steps)
            expected.push_back(u"Line " + std::u16string(1, static_cast<char16_t>(u'0' + step / 100)) +
                               static_cast<char16_t>(u'0' + step / 10 % 10));
        EXPECT_EQ(bannerTexts, expected);
    }
}

// 01035's notice: neither key closes it before its frame 60; from then OK closes it with the decision sound and
// Cancel with the cancel sound. The item comes on the step's first frame, its sound on frame 54.
TEST_F(FloorOneTest, GiftNoticeClosesFromFrame60WithTheKeysOwnSound) {
    struct Case {
        int button;
        int sound;
    };
    for (const Case& c : {Case{BUTTON_OK, SE_DECISION}, Case{BUTTON_CANCEL, SE_CANCEL}}) {
        SCOPED_TRACE(c.button);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        WriteText(1035, 1, 1);
        events->flags[1035] = EVENT_FLAG_ARMED;
        events->current = events->CreateEvent(114, 62, 1035, 0, -1);
        while (events->current && events->current->step != 190)
            Step(BUTTON_OK);
        ASSERT_TRUE(events->current);
        for (int frame = 1; frame < 60; ++frame) {
            const int heard = Step(c.button);
            ASSERT_EQ(events->current->step, 190) << frame;
            EXPECT_EQ(heard, frame == 54 ? SE_ITEM_GET : -1) << frame;
            EXPECT_EQ(itemCount[ITEM_ORDER_CREDIT], 1);
        }
        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(events->current->step, EVENT_STEP_ENDING);
        while (events->current)
            Step(0);
        EXPECT_EQ(itemCount[ITEM_ORDER_CREDIT], 1);
    }
}

// The barriers, started from their markers as the dungeon starts them and run by the main loop's event step: with
// the key flag done only the flash (the map symbol going on frame 30, the sound on its frame, the marker gone on
// frame 60); otherwise the explanation the joined test picks, after which the cell stays blocked.
TEST_F(FloorOneTest, BarriersExplainOrDissolve) {
    struct Case {
        const char* name;
        int number;
        int x, y;
        int keyFlag;
        bool keyDone;
        int character;
        int joined;
        std::vector<int> shown;
        int soundFrame;
        int firstStep; // after step 0: the dissolve from frame 1, or the explanation's first step from frame 90
    };
    const Case cases[] = {
        {"01032 key done", 1032, 95, 65, 108, true, 1, 0, {}, 1, 1000},
        {"01032 joined (any value)", 1032, 95, 65, 108, false, 1, 2, Range(1, 3), 0, 10},
        // Line 10 is made the last shown, so that the run shows line 11.
        {"01032 not joined: line 11", 1032, 82, 48, 108, false, 1, 0, {10, 11}, 0, 500},
        {"01033 key done", 1033, 86, 73, 111, true, 2, 0, {}, 20, 1000},
        {"01033 joined exactly 1", 1033, 85, 55, 111, false, 2, 1, Range(1, 9), 0, 500},
        {"01033 joined 2 counts as not", 1033, 95, 56, 111, false, 2, 2, Range(1, 3), 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        WriteText(c.number, 11);
        events->flags[c.number] = EVENT_FLAG_ARMED;
        events->flags[c.keyFlag] = c.keyDone ? EVENT_FLAG_DONE : EVENT_FLAG_ARMED;
        world.party->joined[c.character] = c.joined;
        events->PlaceFloorEvents(1, 1);
        // The party confirms while facing the marker.
        testsupport::TriggerOnly(*sys, BUTTON_OK);
        const int slot = events->FindTriggeredEvent(c.x, c.y, TRIGGER_CONFIRM_FACING);
        testsupport::TriggerOnly(*sys, 0);
        ASSERT_GE(slot, 0);
        ASSERT_EQ(events->IsTileBlocked(c.x, c.y), 1);
        const int symbol = events->markers[slot]->symbol;
        EXPECT_NE(symbol, 0);
        events->current = events->CreateEvent(c.x, c.y, c.number, events->markers[slot]->param, slot);

        if (c.keyDone) {
            Step(BUTTON_OK);
            ASSERT_EQ(events->current->step, c.firstStep);
            const int sound = PlantSound(*events->current, 0);
            plat::EnableDrawLog(true);
            int heardOn = 0;
            for (int f = 1; f <= 60; ++f) {
                ASSERT_TRUE(events->current) << f;
                plat::StopSound(sound);
                plat::ClearDrawLog();
                Step(BUTTON_OK);
                if (plat::IsSoundPlaying(sound) && heardOn == 0) heardOn = f;
                // Neither backdrop nor text: the flash's box is the frame's only drawing, brightest on frame 30.
                ASSERT_EQ(plat::GetDrawLog().size(), 1u) << f;
                const plat::DrawLogEntry& flash = plat::GetDrawLog()[0];
                EXPECT_EQ(flash.blendMode, plat::kBlendAdd) << f;
                EXPECT_EQ(flash.blendParam, std::clamp(f < 30 ? 10 * f : 600 - 10 * f, 0, 255)) << f;
                if (f < 60) {
                    EXPECT_EQ(events->current->currentLine, 0);
                    EXPECT_EQ(events->markers[slot]->symbol, f < 30 ? symbol : 0) << f;
                }
            }
            EXPECT_FALSE(events->current);
            EXPECT_EQ(heardOn, c.soundFrame);
            EXPECT_FALSE(events->markers[slot]);
            EXPECT_EQ(events->IsTileBlocked(c.x, c.y), 0);
        } else {
            const RunLog run = RunToEnd();
            ASSERT_FALSE(events->current);
            ASSERT_FALSE(run.transitions.empty());
            EXPECT_EQ((std::vector<int>{run.transitions[0].from, run.transitions[0].frame, run.transitions[0].to}),
                      (std::vector<int>{0, 90, c.firstStep}));
            EXPECT_EQ(run.lines, c.shown);
            EXPECT_TRUE(events->markers[slot]);
            EXPECT_EQ(events->IsTileBlocked(c.x, c.y), 1);
        }
        // The barrier's own flag never changes: every marker of the number keeps starting on its own.
        EXPECT_EQ(events->flags[c.number], EVENT_FLAG_ARMED);
    }
}

} // namespace floor_one_test
