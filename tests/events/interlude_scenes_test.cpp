// The town scenes whose talk is broken by curtains, flashes, pauses and a black screen (107, 110, 114, 115, 117 to
// 120, 127): each played through on the real objects, with its lines, its length with OK held, its flags and the
// town's counter; the pauses that run without a key and empty portraits on their own frames; the curtains and the
// black layer frame by frame; the keys that hide the text window; the growth reset that closes 120.
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Line n's speaker: characters 1 to 4 in turn.
std::string InterludeText(int lineCount, int terminatorAt) {
    std::string text;
    for (int n = 1; n <= lineCount; ++n)
        text += n == terminatorAt ? std::string("\t0\t\r\n")
                                  : "Line " + std::to_string(n) + "\t" + std::to_string(1 + (n - 1) % 4) + "\t\r\n";
    std::string utf16;
    for (char c : text) {
        utf16 += c;
        utf16 += '\0';
    }
    return utf16;
}

// The lines first..last in order.
std::vector<int> Lines(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (const auto& [first, last] : runs)
        for (int n = first; n <= last; ++n)
            out.push_back(n);
    return out;
}

class InterludeScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        plat::SetNoRaster(true);
    }
    void TearDown() override { plat::SetNoRaster(false); }

    void WriteText(int number, int lineCount = 110, int terminatorAt = 0) {
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, InterludeText(lineCount, terminatorAt));
    }
    int Frame(CEvent& event, bool ok) {
        int result = EVENT_CONTINUE;
        testsupport::StepWithButton(*sys, ok ? BUTTON_OK : 0, {}, [&] { result = event.Update(); });
        return result;
    }
    // The event with its text and picture loaded, placed on `step`.
    std::unique_ptr<CEvent> At(int number, int step) {
        WriteText(number);
        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, number, 0, -1);
        if (!event) return event;
        event->LoadText(number);
        event->EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
        event->LoadBackground(0);
        event->step = step;
        return event;
    }

    testsupport::ScopedWorkDir dir{"interlude_scenes"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

constexpr int kOpening = 90, kEnding = 30, kLine = 5, kBanner = 10;

// With OK held every frame a dialogue line lasts 5 frames and a banner line 10; curtains, flashes and pauses keep
// their own lengths, so the length of a scene pins down its interludes.
TEST_F(InterludeScenesTest, EachScenePlaysThroughWithItsLinesLengthAndFlags) {
    struct Case {
        int number;
        std::vector<int> lines;
        int frames;
        int finalFlag;
        std::vector<std::pair<int, int>> flags;
        bool townCounts;
        int terminatorAt = 0;
    };
    const Case cases[] = {
        {107, Lines({{1, 38}}), 38 * kLine + 120, EVENT_FLAG_DONE, {}, true},
        {110,
         Lines({{1, 13}, {21, 30}, {33, 42}, {44, 45}, {48, 57}}),
         45 * kLine + 2 * kBanner + 90 + 180 + 90 + 60,
         EVENT_FLAG_DONE,
         {},
         true},
        {114, Lines({{1, 28}, {30, 33}}), 32 * kLine + 60, 100, {}, true},
        {115, Lines({{1, 9}, {11, 16}, {21, 32}}), 27 * kLine + 2 * 150, 100, {}, true},
        {117, Lines({{1, 13}, {19, 42}}), 37 * kLine + 60, EVENT_FLAG_DONE, {{114, 1}, {116, 1}}, true},
        {118, Lines({{1, 19}}), 19 * kLine + 60, EVENT_FLAG_DONE, {}, true},
        {119,
         Lines({{1, 9}, {11, 40}, {57, 57}, {58, 73}, {80, 104}}),
         81 * kLine + 120 + 90 + 150 + 120,
         EVENT_FLAG_DONE,
         {{1116, 2}, {1212, 2}},
         true},
        {120, Lines({{1, 20}, {22, 33}}), 32 * kLine + 110 + 3 * kBanner, EVENT_FLAG_DONE, {}, true},
        // Eleven lines, then the terminator ends the talk on its first frame.
        {127, Lines({{1, 11}}), 11 * kLine + 1, 100, {{130, 1}, {129, 1}, {128, 1}}, false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        WriteText(c.number, 110, c.terminatorAt);
        events->flags[c.number] = c.number == 127 ? 5 : EVENT_FLAG_ARMED;
        for (const auto& [flag, value] : c.flags)
            events->flags[flag] = 0;
        world.town->facility = FACILITY_HUB;
        const int timer = world.town->hubTimer;
        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, c.number, 0, -1);
        ASSERT_NE(event, nullptr);
        std::vector<int> shown;
        int frames = 0, result = EVENT_CONTINUE;
        while (result != EVENT_FINISHED) {
            ASSERT_LT(frames, 5000);
            result = Frame(*event, true);
            ++frames;
            if (event->currentLine > 0 && (shown.empty() || shown.back() != event->currentLine))
                shown.push_back(event->currentLine);
            if (result != EVENT_FINISHED) {
                ASSERT_NE(events->flags[c.number], c.finalFlag) << frames;
            }
        }
        EXPECT_EQ(shown, c.lines);
        EXPECT_EQ(frames, kOpening + c.frames + kEnding);
        EXPECT_EQ(events->flags[c.number], c.finalFlag);
        for (const auto& [flag, value] : c.flags)
            EXPECT_EQ(events->flags[flag], value) << flag;
        EXPECT_EQ(world.town->hubTimer - timer, c.townCounts ? frames : 0);
    }
}

// The pauses run without a key; their portraits leave on their own frames and the rest stay; the text window is left
// as it was.
TEST_F(InterludeScenesTest, PausesEmptyPortraitsOnTheirFramesAndGoOnByThemselves) {
    struct Leave {
        int slot;
        int id;
        // 0: stays.
        int goneOn;
    };
    struct Case {
        int number;
        int step;
        int next;
        int end;
        std::vector<Leave> slots;
    };
    const Case cases[] = {
        {110, 421, 440, 90, {{11, 2, 15}, {10, 3, 30}, {9, 1, 0}}},
        {118, 131, 140, 60, {{11, 1, 0}, {10, 4, 1}}},
        {119, 401, 570, 90, {{11, 1, 70}, {10, 2, 70}, {7, 3, 70}}},
        {119, 571, 580, 150, {{11, 1, 0}}},
        {120, 201, 220, 110, {{7, 1, 10}, {8, 2, 20}, {9, 3, 30}, {10, 4, 40}, {11, 5, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step);
        std::unique_ptr<CEvent> event = At(c.number, c.step);
        ASSERT_NE(event, nullptr);
        for (const Leave& l : c.slots)
            event->SetPortrait(l.slot, l.id);
        event->currentLine = 13;
        for (int f = 1; f <= c.end; ++f) {
            Frame(*event, false);
            if (f < c.end) {
                ASSERT_EQ(event->step, c.step) << f;
            }
            for (const Leave& l : c.slots)
                ASSERT_EQ(event->portraits[l.slot].id, l.goneOn != 0 && f >= l.goneOn ? 0 : l.id) << f << " " << l.slot;
            ASSERT_EQ(event->currentLine, 13) << f;
        }
        EXPECT_EQ(event->step, c.next);
        EXPECT_EQ(event->frame, 0);
    }
}

// Some runs hide the text window on the very frame their last line is passed; an ordinary run's last line stays up.
TEST_F(InterludeScenesTest, SomeRunsHideTheTextAsTheirLastLineIsPassed) {
    struct Case {
        int number;
        int step;
        int next;
        bool hides;
    };
    for (const Case& c : {Case{119, 400, 401, true}, Case{119, 570, 571, true}, Case{120, 200, 201, true},
                          Case{107, 300, 301, false}, Case{118, 130, 131, false}}) {
        SCOPED_TRACE(c.number);
        std::unique_ptr<CEvent> event = At(c.number, c.step);
        ASSERT_NE(event, nullptr);
        event->currentLine = c.step / 10 - 1;
        for (int f = 1; f < kLine; ++f)
            Frame(*event, true);
        ASSERT_EQ(event->step, c.step);
        ASSERT_GT(event->currentLine, 0);
        const int line = event->currentLine;
        Frame(*event, true);
        EXPECT_EQ(event->step, c.next);
        EXPECT_EQ(event->currentLine, c.hides ? 0 : line);
    }
}

// The black boxes over the talk, frame by frame: each curtain rises by its rate up to its pivot and falls from 300
// after it (137's by its own ramp), clears the scene on its change frame and moves on at its end; 119's black layer
// closes in by 4 a frame and lifts from 280, and its pause empties the portraits on frame 70 while the text window is
// left as it is.
TEST_F(InterludeScenesTest, CurtainsAndTheBlackLayerFollowTheirOpacityFrameByFrame) {
    struct Case {
        int number, step, next, end;
        // From this frame on the portraits are gone (0: they stay), and the text window with them when clearsText.
        int clearOn;
        bool clearsText;
        int (*opacity)(int f);
    };
    const Case cases[] = {
        {107, 301, 310, 120, 60, true, [](int f) { return f < 60 ? 5 * f : 300 - 5 * (f - 60); }},
        {114, 281, 300, 60, 20, true, [](int f) { return f < 20 ? 15 * f : 300 - 15 * (f - 20); }},
        {115, 91, 110, 150, 50, true, [](int f) { return f < 60 ? 6 * f : 300 - 6 * (f - 60); }},
        {115, 161, 210, 150, 50, true, [](int f) { return f < 60 ? 6 * f : 300 - 6 * (f - 60); }},
        {117, 131, 190, 60, 20, true, [](int f) { return f < 20 ? 15 * f : 300 - 15 * (f - 20); }},
        {119, 91, 110, 120, 60, true, [](int f) { return f < 60 ? 15 * f : 300 - 15 * (f - 60); }},
        {119, 731, 800, 120, 60, true, [](int f) { return f < 60 ? 15 * f : 300 - 15 * (f - 60); }},
        {119, 401, 570, 90, 70, false, [](int f) { return 4 * f; }},
        {119, 571, 580, 150, 0, false, [](int f) { return 280 - 4 * f; }},
        {131, 91, 110, 150, 50, true, [](int f) { return f < 50 ? 6 * f : 300 - 6 * (f - 50); }},
        {131, 231, 250, 60, 20, true, [](int f) { return f < 20 ? 15 * f : 300 - 15 * (f - 20); }},
        // 137's own ramp: 13 a frame to frame 20, then down by 12 from 480; the scene cleared on frame 20.
        {137, 31, 40, 120, 20, true, [](int f) { return f <= 20 ? 13 * f : 480 - 12 * (f - 20); }},
    };
    plat::EnableDrawLog(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step);
        std::unique_ptr<CEvent> event = At(c.number, c.step);
        ASSERT_NE(event, nullptr);
        event->SetPortrait(11, 1);
        event->currentLine = 13;
        for (int f = 1; f <= c.end; ++f) {
            plat::ClearDrawLog();
            Frame(*event, false);
            // The last black full-screen box of the frame.
            int opacity = -1;
            for (const plat::DrawLogEntry& d : plat::GetDrawLog())
                if (d.op == "DrawBox" && d.blendMode == plat::kBlendAlpha && d.ints.size() >= 5 && d.ints[0] == 0 &&
                    d.ints[1] == 0 && d.ints[2] == 1920 && d.ints[3] == 1080 && d.ints[4] == 0)
                    opacity = d.blendParam;
            ASSERT_EQ(opacity, std::clamp(c.opacity(f), 0, 255)) << f;
            const bool cleared = c.clearOn != 0 && f >= c.clearOn;
            ASSERT_EQ(event->portraits[11].id, cleared ? 0 : 1) << f;
            ASSERT_EQ(event->currentLine, cleared && c.clearsText ? 0 : 13) << f;
            if (f < c.end) {
                ASSERT_EQ(event->step, c.step) << f;
            }
        }
        EXPECT_EQ(event->step, c.next);
        EXPECT_EQ(event->frame, 0);
    }
    plat::EnableDrawLog(false);
}

// Scene 120 closes by putting every character's growth on max HP and refilling them, joined or not, on the frame its
// flag is written and not before.
TEST_F(InterludeScenesTest, Scene120ResetsEveryGrowthAndRefillsOnItsLastFrame) {
    std::unique_ptr<CEvent> event = At(120, EVENT_STEP_ENDING + 360);
    ASSERT_NE(event, nullptr);
    events->flags[120] = EVENT_FLAG_ARMED;
    world.party->JoinCharacter(1);
    for (int id : {1, 7, 48}) {
        CCharacter& c = *world.party->Character(id);
        c.growthAlloc[0] = 0;
        c.growthAlloc[2] = 100;
        c.hp = 1;
        c.mp = 0;
        c.tp = 0;
    }
    for (int f = 1; f < kEnding; ++f) {
        ASSERT_EQ(Frame(*event, false), EVENT_CONTINUE);
        ASSERT_EQ(world.party->Character(7)->growthAlloc[2], 100) << f;
    }
    ASSERT_EQ(Frame(*event, false), EVENT_FINISHED);
    EXPECT_EQ(events->flags[120], EVENT_FLAG_DONE);
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        const CCharacter& c = *world.party->Character(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(c.growthAlloc[0], 100);
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(c.growthAlloc[i], 0);
        EXPECT_EQ(c.hp, c.stats[STAT_MAX_HP]);
        EXPECT_EQ(c.mp, c.stats[STAT_MAX_MP]);
        EXPECT_EQ(c.tp, c.stats[STAT_MAX_TP]);
    }
}

} // namespace
