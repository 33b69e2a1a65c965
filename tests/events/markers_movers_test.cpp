// The markers that move the party or change the floor: warps, push tiles and passages, lights, barriers, moving
// floors, movable objects, levers and inspection points, run frame by frame as the dungeon runs them.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace markers_movers_test {

constexpr int kCounterOk = 0, kCounterCancel = 1;
constexpr int kPassage = 9, kLight = 11, kSpentLight = 12, kWarp = 13, kPush = 14, kBarrier = 15;
constexpr int kObject = 20, kLever = 21, kSlideUp = 22, kSlideRight = 23, kObject2 = 26, kHiddenWarp = 27;
constexpr int kInspection = 921;

class MarkerMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        // Nothing here looks at pixels; hundreds of full-screen fades would only cost time.
        plat::SetNoRaster(true);
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        d = world.dungeon.get();
        party = world.party.get();
        events = world.eventManager.get();
        party->CreateCharacters();
        std::filesystem::create_directories("Content/data1/Dungeon/OD");
        d->dungeonNo = 2;
        d->floorNo = 1;
        for (auto& column : d->layerG)
            std::fill(std::begin(column), std::end(column), 1);
        std::fill(std::begin(d->walkableTiles), std::end(d->walkableTiles), 0);
        d->walkableTiles[0] = 1;
    }

    void TearDown() override { plat::SetNoRaster(false); }

    void Party(int x, int y, int facing) {
        d->x = x;
        d->y = y;
        d->facing = facing;
    }
    // A marker in `slot` and the running event that it starts, as the dungeon builds it.
    void Start(int slot, int x, int y, int number, int param) {
        events->markers[slot] = events->CreateEvent(x, y, number, param, slot);
        running = events->CreateEvent(x, y, number, param, slot);
        ASSERT_NE(running, nullptr);
    }
    // One frame: the clock ticks, then the event runs with the given button counter firing (-1 none).
    int Frame(int counter = -1) {
        std::fill(std::begin(sys->triggered), std::end(sys->triggered), 0);
        if (counter >= 0) sys->triggered[counter] = 1;
        ++sys->frameCounter;
        return running->Update();
    }
    void RunUntilStep(int step, int limit = 200) {
        for (int i = 0; i < limit && running->step != step; ++i)
            ASSERT_EQ(Frame(), EVENT_CONTINUE);
        ASSERT_EQ(running->step, step);
    }
    // Frames without input until the event ends; the result and the number of frames it took.
    int Finish(int* frames = nullptr, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            if (const int result = Frame(); result != EVENT_CONTINUE) {
                if (frames) *frames = i;
                return result;
            }
        }
        return EVENT_CONTINUE;
    }
    int CountMarkers(int x, int y, int number) const {
        int n = 0;
        for (const auto& m : events->markers)
            n += m && m->x == x && m->y == y && m->number == number ? 1 : 0;
        return n;
    }

    testsupport::ScopedWorkDir dir{"markers_movers"};
    app::World world;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;
    CParty* party = nullptr;
    CEventManager* events = nullptr;
    std::unique_ptr<CEvent> running;
};

TEST_F(MarkerMoverTest, WarpsAndPushesMoveThePartyBehindAFade) {
    struct Case {
        int number, param, x, y, facing, wantX, wantY;
    };
    const Case cases[] = {
        {kWarp, 72088, 88, 72, FACING_DOWN, 72, 88},
        {kHiddenWarp, 109052, 10, 10, FACING_LEFT, 109, 52},
        {kPush, 2, 107, 62, FACING_RIGHT, 109, 62},
        {kPush, 2, 107, 62, FACING_UP, 107, 60},
        {kPush, 3, 20, 20, 0, 20, 20},
        // Destinations off the map leave the party where it stands.
        {kWarp, 150005, 30, 31, FACING_UP, 30, 31},
        {kPush, 2, 1, 40, FACING_LEFT, 1, 40},
        {kPush, 2, 40, 148, FACING_DOWN, 40, 148},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " param " << c.param);
        Party(c.x, c.y, c.facing);
        Start(3, c.x, c.y, c.number, c.param);
        for (int i = 0; i < 59; ++i)
            ASSERT_EQ(Frame(), EVENT_CONTINUE);
        EXPECT_EQ(d->x, c.x) << "the party moves only when the screen is black";
        int frames = 0;
        EXPECT_EQ(Finish(&frames), EVENT_FINISHED);
        EXPECT_EQ(frames, 61);
        EXPECT_EQ(d->x, c.wantX);
        EXPECT_EQ(d->y, c.wantY);
        EXPECT_EQ(d->facing, c.facing);
        EXPECT_EQ(sys->frameCounter, 2);
        EXPECT_GE(d->automap[d->x][d->y], AUTOMAP_MAPPED);
        EXPECT_NE(events->markers[3], nullptr) << "the marker stays";
    }
}

// The black box of a warp's run: 5 x frame over the fade out, 255 - 5 x frame over the fade in, clamped to 0..255,
// alpha blended, the whole screen; the party moves under the full black of the out's last frame.
TEST_F(MarkerMoverTest, WarpFadesOutThenInByFiveAFrame) {
    struct Case {
        int call, param;
    };
    const Case cases[] = {{1, 5}, {30, 150}, {51, 255}, {60, 255}, {61, 250}, {100, 55}, {111, 0}, {120, 0}};
    Party(88, 72, FACING_DOWN);
    Start(3, 88, 72, kWarp, 72088);
    plat::EnableDrawLog(true);
    size_t next = 0;
    for (int call = 1; call <= 120 && next < std::size(cases); ++call) {
        plat::ClearDrawLog();
        Frame();
        if (call != cases[next].call) continue;
        SCOPED_TRACE(call);
        const plat::DrawLogEntry* last = nullptr;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox") last = &e;
        ASSERT_NE(last, nullptr);
        const plat::DrawLogEntry& box = *last;
        EXPECT_EQ(box.ints, (std::vector<int>{0, 0, 1920, 1080, 0, 1}));
        EXPECT_EQ(box.blendMode, plat::kBlendAlpha);
        EXPECT_EQ(box.blendParam, cases[next].param);
        ++next;
    }
    plat::EnableDrawLog(false);
    plat::ClearDrawLog();
    EXPECT_EQ(next, std::size(cases));
}

TEST_F(MarkerMoverTest, PassageOpensWithOkOrCancelAndLeavesTwoPushTiles) {
    for (int answer : {kCounterOk, kCounterCancel}) {
        SCOPED_TRACE(answer);
        for (auto& m : events->markers)
            m.reset();
        events->flags[1010] = EVENT_FLAG_ARMED;
        Party(109, 62, FACING_LEFT);
        Start(0, 109, 62, kPassage, 1010);
        RunUntilStep(10);
        for (int i = 0; i < 8; ++i)
            Frame(answer);
        EXPECT_EQ(running->step, 10) << "the announcement holds for ten frames";
        Frame();
        Frame(answer);
        EXPECT_EQ(running->step, 20);
        RunUntilStep(EVENT_STEP_ENDING);
        EXPECT_EQ(d->x, 107);
        EXPECT_EQ(d->y, 62);
        EXPECT_EQ(d->facing, FACING_LEFT);
        EXPECT_EQ(CountMarkers(109, 62, kPush), 1);
        EXPECT_EQ(CountMarkers(107, 62, kPush), 1);
        for (int i = 0; i < 59; ++i)
            ASSERT_EQ(Frame(), EVENT_CONTINUE);
        EXPECT_EQ(events->flags[1010], EVENT_FLAG_ARMED) << "the flag waits for the last frame";
        EXPECT_EQ(Frame(), EVENT_FINISHED_REMOVE_MARKER);
        EXPECT_EQ(events->flags[1010], EVENT_FLAG_DONE);
        EXPECT_EQ(sys->frameCounter, 2);
        for (const auto& m : events->markers)
            if (m && m->number == kPush) {
                EXPECT_EQ(m->param, 2);
            }
    }
}

// Each marker's question or announcement: its banner's text (drawn 200 pixels right of the banner's centre and 15
// above it for one line) and, for the stairs, the two answers of the party's text on the menu's first rows.
TEST_F(MarkerMoverTest, MarkerBannersShowTheirLinesAtTheirPlaces) {
    constexpr int kStairsDown = 1, kStairsUp = 2;
    struct Case {
        int number, floor;
        const char16_t* text; // the line shown
        int x, y;             // where its string is drawn
        bool answers;         // the menu of Party.tsv lines 100 and 101 follows at y 620
    };
    const Case cases[] = {
        {kPassage, 1, u"dungeon 120", 380, 385, false}, {kLight, 1, u"dungeon 121", 380, 385, false},
        {kStairsDown, 1, u"event 1", 400, 525, true},   {kStairsUp, 2, u"event 1", 400, 525, true},
        {kStairsUp, 1, u"event 2", 400, 525, true},
    };
    d->text.Set(120, u"dungeon 120");
    d->text.Set(121, u"dungeon 121");
    party->text.Set(100, u"take");
    party->text.Set(101, u"stay");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "marker " << c.number << " on floor " << c.floor);
        d->floorNo = c.floor;
        Party(40, 40, FACING_UP);
        Start(3, 40, 40, c.number, 390372);
        ASSERT_EQ(Frame(), EVENT_CONTINUE);
        running->lines[1] = u"event 1";
        running->lines[2] = u"event 2";
        RunUntilStep(10);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        Frame();
        std::vector<std::pair<std::u16string, std::vector<int>>> strings;
        for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawString"))
            strings.emplace_back(e.text, std::vector<int>(e.ints.begin(), e.ints.begin() + 2));
        plat::EnableDrawLog(false);
        ASSERT_FALSE(strings.empty());
        EXPECT_EQ(strings[0].first, c.text);
        EXPECT_EQ(strings[0].second, (std::vector<int>{c.x, c.y}));
        std::vector<std::u16string> rest;
        std::vector<int> rows;
        for (size_t i = 1; i < strings.size(); ++i) {
            rest.push_back(strings[i].first);
            rows.push_back(strings[i].second[1]);
        }
        const std::vector<std::u16string> answers =
            c.answers ? std::vector<std::u16string>{u"take", u"stay"} : std::vector<std::u16string>{};
        EXPECT_EQ(rest, answers);
        if (c.answers) {
            EXPECT_EQ(rows[0], 624);
        }
        running.reset();
        events->markers[3].reset();
    }
}

TEST_F(MarkerMoverTest, LightTurnsSpentAndRecordsTheWaypoint) {
    Party(40, 40, FACING_UP);
    Start(2, 40, 40, kLight, 6101);
    for (int i = 0; i < 59; ++i)
        Frame();
    EXPECT_EQ(events->markers[2]->symbol, 11);
    Frame();
    EXPECT_EQ(events->markers[2]->symbol, 0) << "the light stops being drawn at the glow's peak";
    ASSERT_EQ(CountMarkers(40, 40, kSpentLight), 1);
    for (const auto& m : events->markers)
        if (m && m->number == kSpentLight) {
            EXPECT_EQ(m->param, 0);
            EXPECT_EQ(m->trigger, TRIGGER_NONE);
        }
    RunUntilStep(10);
    for (int i = 0; i < 10; ++i)
        Frame();
    Frame(kCounterCancel);
    EXPECT_EQ(running->step, EVENT_STEP_ENDING);
    int frames = 0;
    EXPECT_EQ(Finish(&frames), EVENT_FINISHED_REMOVE_MARKER);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(events->flags[6101], EVENT_FLAG_DONE);
    EXPECT_EQ(sys->frameCounter, 2);
}

// The full-screen boxes of a call: the light's glow (a cyan additive box under a white alpha one, both at 5 x frame
// up to frame 60, then 255 - 5 x (frame - 60)), the barrier's white additive flash (10 x frame, then
// 300 - 10 x (frame - 30)), the inspection's the same way from the first frame of its flash, and the lever's (5 x
// frame, then 300 - 5 x (frame - 60)), clamped to 0..255.
TEST_F(MarkerMoverTest, LightGlowAndBarrierFlashFillTheScreen) {
    const uint32_t cyan = plat::GetColour(100, 220, 255), white = plat::GetColour(255, 255, 255);
    struct Box {
        uint32_t colour;
        int mode, param;
    };
    struct Case {
        int number, call;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {kLight, 1, {{cyan, plat::kBlendAdd, 5}, {white, plat::kBlendAlpha, 5}}},
        {kLight, 51, {{cyan, plat::kBlendAdd, 255}, {white, plat::kBlendAlpha, 255}}},
        {kLight, 61, {{cyan, plat::kBlendAdd, 250}, {white, plat::kBlendAlpha, 250}}},
        {kLight, 100, {{cyan, plat::kBlendAdd, 55}, {white, plat::kBlendAlpha, 55}}},
        {kLight, 111, {{cyan, plat::kBlendAdd, 0}, {white, plat::kBlendAlpha, 0}}},
        {kBarrier, 1, {{white, plat::kBlendAdd, 10}}},
        {kBarrier, 25, {{white, plat::kBlendAdd, 250}}},
        {kBarrier, 30, {{white, plat::kBlendAdd, 255}}},
        {kBarrier, 34, {{white, plat::kBlendAdd, 255}}},
        {kBarrier, 35, {{white, plat::kBlendAdd, 250}}},
        {kBarrier, 59, {{white, plat::kBlendAdd, 10}}},
        {kLever, 1, {{white, plat::kBlendAdd, 5}}},
        {kLever, 59, {{white, plat::kBlendAdd, 255}}},
        {kLever, 100, {{white, plat::kBlendAdd, 100}}},
        {kLever, 119, {{white, plat::kBlendAdd, 5}}},
        {kInspection, 1, {{white, plat::kBlendAdd, 10}}},
        {kInspection, 29, {{white, plat::kBlendAdd, 255}}},
        {kInspection, 45, {{white, plat::kBlendAdd, 150}}},
        {kInspection, 59, {{white, plat::kBlendAdd, 10}}},
    };
    plat::EnableDrawLog(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " call " << c.call);
        events->flags[1114] = EVENT_FLAG_DONE;
        Party(40, 41, FACING_UP);
        Start(5, 40, 40, c.number, 1);
        if (c.number == kBarrier) {
            RunUntilStep(10);
            for (int i = 0; i < 5; ++i)
                Frame();
            Frame(kCounterOk);
            ASSERT_EQ(running->step, 20);
        }
        if (c.number == kInspection) RunUntilStep(10);
        if (c.number == kLever) {
            for (int i = 0; i < 9; ++i)
                Frame();
            Frame(kCounterOk);
            ASSERT_EQ(running->step, 10);
        }
        for (int call = 1; call <= c.call; ++call) {
            plat::ClearDrawLog();
            ASSERT_EQ(Frame(), EVENT_CONTINUE);
        }
        std::vector<const plat::DrawLogEntry*> boxes;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox") boxes.push_back(&e);
        ASSERT_GE(boxes.size(), c.boxes.size());
        const size_t first = boxes.size() - c.boxes.size();
        for (size_t k = 0; k < c.boxes.size(); ++k) {
            const plat::DrawLogEntry& box = *boxes[first + k];
            EXPECT_EQ(box.ints, (std::vector<int>{0, 0, 1920, 1080, static_cast<int>(c.boxes[k].colour), 1})) << k;
            EXPECT_EQ(box.blendMode, c.boxes[k].mode) << k;
            EXPECT_EQ(box.blendParam, c.boxes[k].param) << k;
        }
    }
    plat::EnableDrawLog(false);
    plat::ClearDrawLog();
}

// The light and the inspection point load their own sound on their first call and play it once: the light as its
// glow starts, the inspection as its flash starts.
TEST_F(MarkerMoverTest, MarkerSoundsPlayOnceOnTheirFrame) {
    struct Case {
        int number, param;
        const char* path;
        std::pair<int, int> heard; // step, frame
    };
    const Case cases[] = {
        {kLight, 6101, "Content/se1/Event/00016.ogg", {0, 1}},
        {kInspection, 12161, "Content/se1/Event/00010.ogg", {10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        testsupport::WriteBytes(c.path, audiotest::MakeDcWav(48000, 1000));
        Party(40, 41, FACING_UP);
        Start(5, 40, 40, c.number, c.param);
        std::vector<std::pair<int, int>> heard;
        for (int i = 0; i < 120; ++i) {
            plat::StopSound(running->sounds[0]);
            ASSERT_EQ(Frame(), EVENT_CONTINUE);
            if (plat::IsSoundPlaying(running->sounds[0]) == 1) heard.emplace_back(running->step, running->frame);
        }
        EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{c.heard}));
        running.reset();
        std::filesystem::remove(c.path);
    }
}

// Each marker sound keeps three buffers, as every sound of the game does: two quick plays overlap instead of the
// second cutting the first.
TEST_F(MarkerMoverTest, MarkerSoundsOverlapTwoQuickPlays) {
    const auto level = [] {
        std::vector<int16_t> out(2 * 480);
        EXPECT_EQ(plat::MixAudioForTest(out.data(), 480), 0);
        return static_cast<int>(out.back());
    };
    const std::pair<int, const char*> cases[] = {{kLight, "Content/se1/Event/00016.ogg"},
                                                 {kBarrier, "Content/se1/Event/00025.ogg"},
                                                 {kInspection, "Content/se1/Event/00010.ogg"}};
    for (const auto& [number, path] : cases) {
        SCOPED_TRACE(number);
        testsupport::WriteBytes(path, audiotest::MakeDcWav(48000, 1000));
        Party(40, 41, FACING_UP);
        Start(5, 40, 40, number, 6101);
        Frame();
        const int h = running->sounds[0];
        ASSERT_GT(h, 0);
        plat::StopSound(h);
        plat::PlaySound(h, plat::kPlayOnce);
        const int once = level();
        ASSERT_GT(once, 0);
        plat::StopSound(h);
        plat::PlaySound(h, plat::kPlayOnce);
        plat::PlaySound(h, plat::kPlayOnce);
        EXPECT_EQ(level(), 2 * once);
        plat::StopSound(h);
        running.reset();
        std::filesystem::remove(path);
    }
}

TEST_F(MarkerMoverTest, MarkerSlotWritesAreSkippedForBadSlots) {
    for (int slot : {-1, CEventManager::MARKER_COUNT, 7}) {
        SCOPED_TRACE(slot);
        for (auto& m : events->markers)
            m.reset();
        running = events->CreateEvent(40, 40, kLight, 6101, slot);
        RunUntilStep(10);
        EXPECT_EQ(CountMarkers(40, 40, kSpentLight), 1);
        for (int i = 0; i < 10; ++i)
            Frame();
        Frame(kCounterOk);
        EXPECT_EQ(Finish(), EVENT_FINISHED_REMOVE_MARKER);
    }
}

TEST_F(MarkerMoverTest, BarriersOpenByCondition) {
    struct Case {
        int param;
        int flag, value;
        int chests;
        bool opens;
    };
    const Case cases[] = {
        {1, 1114, 2, 0, true},
        {1, 1114, 1, 0, false},
        {3, 1213, 2, 0, true},
        {4, 1216, 1, 0, true},
        {4, 1216, 0, 0, false},
        {11, 142, 2, 0, true},
        {11, 142, 1, 0, false},
        {5, 0, 0, 23, true},
        {6, 0, 0, 23, true},
        {7, 0, 0, 23, true},
        {8, 0, 0, 23, false},
        {8, 0, 0, 24, true},
        {5, 0, 0, 3, false},
        {9, 1114, 2, 25, false},
        {0, 1114, 2, 25, false},
        // Condition 3 wants its scene done, not armed; the last chest of the range counts.
        {3, 1213, 1, 0, false},
        {8, 3099, 2, 23, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "param " << c.param << " chests " << c.chests);
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        events->flags[c.flag] = c.value;
        for (int n = 3075; n < 3075 + c.chests; ++n)
            events->flags[n] = EVENT_FLAG_DONE;
        Party(50, 51, FACING_UP);
        Start(4, 50, 50, kBarrier, c.param);
        RunUntilStep(10);
        Frame();
        for (int i = 0; i < 3; ++i)
            Frame(kCounterOk);
        EXPECT_EQ(running->step, 10) << "a confirm before frame 5 is ignored";
        Frame(kCounterCancel);
        EXPECT_EQ(running->step, 10) << "Cancel does nothing";
        Frame(kCounterOk);
        int frames = 0;
        if (c.opens) {
            EXPECT_EQ(running->step, 20);
            EXPECT_EQ(Finish(&frames), EVENT_FINISHED_REMOVE_MARKER);
            EXPECT_EQ(frames, 60);
            EXPECT_EQ(events->markers[4]->symbol, 0);
        } else {
            EXPECT_EQ(running->step, EVENT_STEP_ENDING);
            EXPECT_EQ(Finish(&frames), EVENT_FINISHED);
            EXPECT_EQ(frames, 30);
            EXPECT_EQ(events->markers[4]->symbol, 15);
        }
    }
}

TEST_F(MarkerMoverTest, BarrierCountsJoinedCharacters) {
    for (int joined : {9, 10}) {
        std::fill(std::begin(party->joined), std::end(party->joined), 0);
        for (int k = 1; k <= joined; ++k)
            party->joined[k] = 1;
        Start(4, 50, 50, kBarrier, 2);
        RunUntilStep(10);
        for (int i = 0; i < 5; ++i)
            Frame();
        Frame(kCounterOk);
        EXPECT_EQ(running->step, joined >= 10 ? 20 : EVENT_STEP_ENDING) << joined;
    }
}

TEST_F(MarkerMoverTest, MovingFloorCarriesUntilAStopTile) {
    struct Case {
        int dungeon, number, x, y;
        // The cell ahead that ends the ride, and its tile.
        int stopX, stopY, stopTile;
        int wantX, wantY;
    };
    const Case cases[] = {
        // Dungeon 1 stops in front of its stop tiles.
        {1, kSlideUp, 50, 50, 50, 47, 2, 50, 48},
        // The first cell is taken without a test; the stop tile then ends it at once.
        {1, kSlideUp, 50, 50, 50, 48, 2, 50, 49},
        // Without stop tiles a cell that cannot be walked on ends it.
        {5, kSlideRight, 50, 50, 54, 50, 20, 53, 50},
        // So does the map's edge.
        {1, kSlideRight, 145, 50, -1, -1, 0, 149, 50},
        {9, kSlideUp, 60, 3, -1, -1, 0, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dungeon " << c.dungeon << " from " << c.x << "," << c.y);
        for (auto& column : d->layerG)
            std::fill(std::begin(column), std::end(column), 1);
        for (auto& column : d->layerH)
            std::fill(std::begin(column), std::end(column), c.dungeon == 9 ? 1 : 0);
        if (c.stopX >= 0) d->layerG[c.stopX][c.stopY] = c.stopTile;
        d->dungeonNo = c.dungeon;
        Party(c.x, c.y, FACING_LEFT);
        Start(5, c.x, c.y, c.number, 0);
        // The dungeon starts it on its first idle frame: the counter reads 1 on the first call.
        sys->frameCounter = 0;
        int frames = 0;
        EXPECT_EQ(Finish(&frames), EVENT_FINISHED);
        EXPECT_EQ(d->x, c.wantX);
        EXPECT_EQ(d->y, c.wantY);
        EXPECT_EQ(d->facing, c.number == kSlideUp ? FACING_UP : FACING_RIGHT);
        EXPECT_EQ(sys->frameCounter, 0);
        const int cells = std::abs(d->x - c.x) + std::abs(d->y - c.y);
        EXPECT_EQ(frames, 2 * cells) << "one cell every two frames";
    }
}

// Each dungeon stops its moving floors only in front of its own stop tiles: a ride up from (50, 50) ends on (50, 48)
// before such a tile at (50, 47), and any other tile lets it go on to the map's top edge.
TEST_F(MarkerMoverTest, OnlyTheDungeonsOwnStopTilesEndTheRide) {
    const std::set<int> stops[] = {
        {2, 4, 5, 7, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 22, 23, 24},
        {5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24,
         25, 26, 29, 30, 31, 32, 33, 36, 37, 41, 42, 43, 44, 45, 46, 49, 50, 51},
    };
    const int dungeons[] = {1, 9};
    for (int k = 0; k < 2; ++k)
        for (int tile = 1; tile <= 53; ++tile) {
            SCOPED_TRACE(testing::Message() << "dungeon " << dungeons[k] << " tile " << tile);
            for (auto& column : d->layerG)
                std::fill(std::begin(column), std::end(column), 1);
            d->layerG[50][47] = tile;
            d->dungeonNo = dungeons[k];
            Party(50, 50, FACING_LEFT);
            Start(5, 50, 50, kSlideUp, 0);
            sys->frameCounter = 0;
            EXPECT_EQ(Finish(), EVENT_FINISHED);
            EXPECT_EQ(d->y, stops[k].count(tile) != 0 ? 48 : 0);
        }
}

// Each of the four moving floors starts its streaks beyond the screen corner it leaves from and sends them along its
// own isometric direction, in the dungeon's theme colour, fading by 50 a frame from 1000, added.
TEST_F(MarkerMoverTest, MovingFloorStreaksStartAndHeadByDirection) {
    constexpr uint32_t kSeed = 777;
    struct Case {
        int number;
        int xBase, xSign;
        int y, direction;
    };
    const Case cases[] = {
        {22, 18, -1, 108000, -3000},
        {23, 0, 1, -10800, 3000},
        {24, 100, 1, -10800, 15000},
        {25, 118, 1, 108000, 21000},
    };
    d->dungeonNo = 1;
    const int theme[4] = {11, 22, 33, 44};
    std::copy(std::begin(theme), std::end(theme), std::begin(d->themeColor));
    for (auto& column : d->layerG)
        std::fill(std::begin(column), std::end(column), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::fill(std::begin(sys->overlayParticles), std::end(sys->overlayParticles), SystemParticle{});
        Party(50, 50, FACING_UP);
        Start(5, 50, 50, c.number, 0);
        sys->frameCounter = 0;
        plat::SeedRand(kSeed);
        ASSERT_EQ(Frame(), EVENT_CONTINUE);
        plat::SeedRand(kSeed);
        const int x = c.xSign * 1920 * (c.xBase + CGameSystem::RandomSigned(12));
        const SystemParticle* streak = nullptr;
        int live = 0;
        for (const SystemParticle& p : sys->overlayParticles)
            if (p.age != 0) {
                streak = &p;
                ++live;
            }
        ASSERT_EQ(live, 1);
        EXPECT_EQ((std::vector<int>{streak->x, streak->y, streak->direction, streak->haloRed, streak->haloGreen,
                                    streak->haloBlue, streak->bodyRed, streak->bodyGreen, streak->bodyBlue,
                                    streak->alpha, streak->alphaStep, streak->additive}),
                  (std::vector<int>{x, c.y, c.direction, 11, 22, 33, 11, 22, 33, 1000, -50, 1}));
        running.reset();
    }
}

TEST_F(MarkerMoverTest, ObjectsSlideDropOrRefuse) {
    struct Case {
        int number, tile;
        int result, frames;
        int markerX, markerY, symbol;
        int tileAfter;
    };
    const Case cases[] = {
        {kObject, 3, EVENT_FINISHED, 21, 96, 93, 23, 3},
        {kObject, 37, EVENT_FINISHED, 21, 96, 93, 23, 37},
        {kObject, 9, EVENT_FINISHED_REMOVE_MARKER, 61, 96, 94, 0, 36},
        {kObject, 15, EVENT_FINISHED_REMOVE_MARKER, 61, 96, 94, 0, 36},
        {kObject, 20, EVENT_FINISHED, 1, 96, 94, 23, 20},
        {kObject, 8 + 100, EVENT_FINISHED, 1, 96, 94, 23, 108},
        {kObject2, 13, EVENT_FINISHED, 21, 96, 93, 28, 13},
        {kObject2, 91, EVENT_FINISHED_REMOVE_MARKER, 61, 96, 94, 0, 98},
        {kObject2, 5, EVENT_FINISHED, 1, 96, 94, 28, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " onto tile " << c.tile);
        d->layerG[96][93] = c.tile;
        Party(96, 95, FACING_UP);
        Start(6, 96, 94, c.number, 0);
        int frames = 0;
        EXPECT_EQ(Finish(&frames), c.result);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(d->layerG[96][93], c.tileAfter);
        ASSERT_NE(events->markers[6], nullptr);
        EXPECT_EQ(events->markers[6]->x, c.markerX);
        EXPECT_EQ(events->markers[6]->y, c.markerY);
        EXPECT_EQ(events->markers[6]->symbol, c.symbol);
    }
    // At the map's edge the cell beyond reads as nothing: no push.
    Party(96, 1, FACING_UP);
    Start(6, 96, 0, kObject, 0);
    EXPECT_EQ(Frame(), EVENT_FINISHED);
    EXPECT_EQ(events->markers[6]->y, 0);
}

// Only the tile beyond decides a push: each kind slides onto its own tiles, drops into its own holes and refuses
// every other tile id on its first frame.
TEST_F(MarkerMoverTest, EveryTileDecidesThePushOfEachKind) {
    const struct {
        int number;
        std::set<int> slides, holes;
    } kinds[] = {
        {kObject, {1, 2, 3, 4, 5, 6, 7, 36, 37}, {8, 9, 10, 11, 15}},
        {kObject2, {1, 2, 3, 4, 13, 20, 27, 40, 47, 48, 52, 59, 60, 61, 74, 81, 82}, {91}},
    };
    for (const auto& k : kinds) {
        for (int tile = -1; tile <= 101; ++tile) {
            SCOPED_TRACE(testing::Message() << k.number << " onto tile " << tile);
            d->layerG[96][93] = tile;
            Party(96, 95, FACING_UP);
            Start(6, 96, 94, k.number, 0);
            const bool slides = k.slides.count(tile) > 0, drops = k.holes.count(tile) > 0;
            ASSERT_EQ(Frame(), slides || drops ? EVENT_CONTINUE : EVENT_FINISHED);
            if (slides || drops) EXPECT_EQ(running->work[0], drops ? 1 : 0);
        }
    }
}

TEST_F(MarkerMoverTest, LeverRevealsItsRectangle) {
    testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
    for (int id : {SE_SELECT, SE_DECISION})
        sys->seHandles[id] = plat::LoadSound("se.wav", 1);
    Party(90, 60, FACING_UP);
    Start(8, 90, 60, kLever, 5150);
    for (int i = 0; i < 8; ++i)
        Frame(kCounterOk);
    Frame(kCounterCancel);
    EXPECT_EQ(running->step, 0) << "OK counts from frame 10; Cancel never";
    EXPECT_EQ(plat::IsSoundPlaying(sys->seHandles[SE_SELECT]), 0);
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 10);
    // The confirm is the selection sound.
    EXPECT_EQ(plat::IsSoundPlaying(sys->seHandles[SE_SELECT]), 1);
    EXPECT_EQ(plat::IsSoundPlaying(sys->seHandles[SE_DECISION]), 0);
    for (int id : {SE_SELECT, SE_DECISION}) {
        plat::DeleteSound(sys->seHandles[id]);
        sys->seHandles[id] = 0;
    }
    for (int i = 0; i < 59; ++i)
        Frame();
    EXPECT_LT(d->automap[94][72], AUTOMAP_MAPPED);
    Frame();
    EXPECT_EQ(events->markers[8]->symbol, 0);
    for (int x = 88; x <= 94; ++x)
        for (int y = 64; y <= 72; ++y)
            EXPECT_GE(d->automap[x][y], AUTOMAP_MAPPED) << x << "," << y;
    EXPECT_LT(d->automap[110][80], AUTOMAP_MAPPED);
    EXPECT_NE(events->flags[5150], EVENT_FLAG_DONE);
    int frames = 0;
    EXPECT_EQ(Finish(&frames), EVENT_FINISHED_REMOVE_MARKER);
    EXPECT_EQ(frames, 80);
    EXPECT_EQ(events->flags[5150], EVENT_FLAG_DONE);
}

// Each lever marks its own rectangle on frame 60 of its flash; a lever of another number marks the cell (0, 0).
TEST_F(MarkerMoverTest, EachLeverRevealsItsOwnRectangle) {
    struct Case {
        int param, x1, x2, y1, y2;
    };
    const Case cases[] = {{5150, 88, 94, 64, 72},  {5151, 64, 72, 87, 94},  {5152, 93, 102, 75, 81},
                          {5153, 67, 75, 95, 100}, {5154, 94, 111, 92, 97}, {5155, 80, 86, 91, 104},
                          {5149, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        for (auto& column : d->automap)
            std::fill(std::begin(column), std::end(column), 0);
        Party(120, 120, FACING_UP);
        Start(8, 120, 120, kLever, c.param);
        for (int i = 1; i <= 10; ++i)
            Frame(i == 10 ? kCounterOk : -1);
        ASSERT_EQ(running->step, 10);
        for (int i = 0; i < 60; ++i)
            Frame();
        for (int x = c.x1; x <= c.x2; ++x)
            for (int y = c.y1; y <= c.y2; ++y)
                ASSERT_GE(d->automap[x][y], AUTOMAP_MAPPED) << x << "," << y;
        // The reveal reaches two cells beyond each side of the rectangle, and not three.
        for (int beyond : {2, 3}) {
            const bool reached = beyond == 2;
            for (const auto& [x, y] : {std::pair{c.x2 + beyond, c.y1}, std::pair{c.x1, c.y2 + beyond},
                                       std::pair{c.x1 - beyond, c.y2}, std::pair{c.x2, c.y1 - beyond}}) {
                if (x >= 0 && y >= 0) EXPECT_EQ(d->automap[x][y] >= AUTOMAP_MAPPED, reached) << x << "," << y;
            }
        }
    }
}

// The pushed object is drawn at its cell's place on the screen and slides one cell over 20 frames; a drop then
// darkens the screen, fills the hole on frame 45 and lifts the dark again.
TEST_F(MarkerMoverTest, APushedObjectSlidesOnTheScreenAndADropFadesThroughBlack) {
    testsupport::DrawLogSession log;
    log.Start();
    const int a10 = CGameSystem::Tween(80, 20, TWEEN_EASE_OUT, 2.0, 10);
    const int b10 = CGameSystem::Tween(40, 20, TWEEN_EASE_OUT, 2.0, 10);
    constexpr int kNoDraw = -1, kNoBox = -1;
    struct Row {
        int frame;
        int x, y; // the object's centre, kNoDraw when it is not drawn
        int box;  // the black box's alpha, kNoBox without one
        int hole; // the tile beyond after the call
    };
    struct Scenario {
        const char* name;
        int partyX, partyY, facing, tile;
        std::vector<Row> rows;
    };
    // The object stands on (96, 94). From (96, 95) its cell is drawn at (1040, 420); from (95, 94) at (1040, 500).
    const Scenario scenarios[] = {
        {"drop facing up",
         96,
         95,
         FACING_UP,
         9,
         {{0, 1040, 380, kNoBox, 9},
          {10, 1040 + a10, 380 - b10, kNoBox, 9},
          {20, 1120, 340, 0, 9},
          {30, 1120, 340, 200, 9},
          {44, 1120, 340, 255, 9},
          {45, kNoDraw, 0, 255, 36},
          {50, kNoDraw, 0, 200, 36},
          {59, kNoDraw, 0, 20, 36}}},
        {"slide facing right",
         95,
         94,
         FACING_RIGHT,
         3,
         {{0, 1040, 460, kNoBox, 3}, {10, 1040 + a10, 460 + b10, kNoBox, 3}, {20, 1120, 500, kNoBox, 3}}},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        Party(sc.partyX, sc.partyY, sc.facing);
        const int beyondX = sc.facing == FACING_RIGHT ? 97 : 96, beyondY = sc.facing == FACING_RIGHT ? 94 : 93;
        d->layerG[beyondX][beyondY] = sc.tile;
        Start(6, 96, 94, kObject, 0);
        running->images[0] = plat::MakeScreen(8, 8, true);
        size_t next = 0;
        for (int call = 1; call <= 61 && next < sc.rows.size(); ++call) {
            plat::ClearDrawLog();
            Frame();
            const Row& row = sc.rows[next];
            if (running->frame != row.frame) continue;
            ++next;
            SCOPED_TRACE(testing::Message() << "frame " << row.frame);
            const auto drawn = testsupport::LoggedOps("DrawRotaGraph");
            if (row.x == kNoDraw) {
                EXPECT_TRUE(drawn.empty());
            } else {
                ASSERT_EQ(drawn.size(), 1u);
                EXPECT_EQ(std::vector<int>(drawn[0].ints.begin(), drawn[0].ints.begin() + 2),
                          (std::vector<int>{row.x, row.y}));
            }
            const auto boxes = testsupport::LoggedOps("DrawBox");
            if (row.box == kNoBox) {
                EXPECT_TRUE(boxes.empty());
            } else {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].blendMode, plat::kBlendAlpha);
                EXPECT_EQ(boxes[0].blendParam, row.box);
                EXPECT_EQ(std::vector<int>(boxes[0].ints.begin(), boxes[0].ints.begin() + 5),
                          (std::vector<int>{0, 0, 1920, 1080, 0}));
            }
            EXPECT_EQ(d->layerG[beyondX][beyondY], row.hole);
        }
        EXPECT_EQ(next, sc.rows.size()) << "every row's frame was reached";
        d->layerG[beyondX][beyondY] = 1;
    }
}

TEST_F(MarkerMoverTest, InspectionArmsItsFlagEveryTime) {
    for (int before : {EVENT_FLAG_LOCKED, EVENT_FLAG_DONE}) {
        SCOPED_TRACE(before);
        events->flags[1216] = before;
        Party(96, 97, FACING_UP);
        Start(9, 96, 96, kInspection, 12161);
        RunUntilStep(10);
        for (int i = 0; i < 29; ++i)
            Frame();
        EXPECT_EQ(events->flags[1216], before);
        Frame();
        EXPECT_EQ(events->flags[1216], EVENT_FLAG_ARMED);
        RunUntilStep(20);
        for (int i = 0; i < 3; ++i)
            Frame(kCounterOk);
        Frame(kCounterCancel);
        EXPECT_EQ(running->step, 20) << "closing waits for frame 5; Cancel does nothing";
        Frame(kCounterOk);
        EXPECT_EQ(running->step, 20 + EVENT_STEP_ENDING);
        int frames = 0;
        EXPECT_EQ(Finish(&frames), EVENT_FINISHED);
        EXPECT_EQ(frames, 30);
        EXPECT_NE(events->markers[9], nullptr);
    }
    // A flag number beyond the table writes nothing and the inspection still ends.
    Start(9, 96, 96, kInspection, 999991);
    EXPECT_EQ(Finish(), EVENT_CONTINUE);
    EXPECT_EQ(running->step, 20);
}

// Questions that wait for an answer without end keep their frame at the top instead of overflowing it.
TEST_F(MarkerMoverTest, WaitingQuestionsStopTheirFrameAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        int number, param, partyX, partyY, markerY, facing, waitingStep;
        int frame, after;
    };
    const Case cases[] = {
        {kLight, 6101, 40, 40, 40, FACING_UP, 10, kTop, kTop},
        {kLight, 6101, 40, 40, 40, FACING_UP, 10, kTop - 1, kTop},
        {kPassage, 1010, 109, 62, 62, FACING_LEFT, 10, kTop, kTop},
        {kLever, 5150, 90, 60, 60, FACING_UP, 0, kTop, kTop},
        {kInspection, 12161, 96, 97, 96, FACING_UP, 20, kTop, kTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "marker " << c.number << " frame " << c.frame);
        for (auto& m : events->markers)
            m.reset();
        events->flags[1010] = EVENT_FLAG_ARMED;
        Party(c.partyX, c.partyY, c.facing);
        Start(0, c.partyX, c.markerY, c.number, c.param);
        Frame();
        RunUntilStep(c.waitingStep);
        running->frame = c.frame;
        EXPECT_EQ(Frame(), EVENT_CONTINUE);
        EXPECT_EQ(running->step, c.waitingStep);
        EXPECT_EQ(running->frame, c.after);
    }
}

// The streak of a moving floor and the spark of an inspection draw their random values one by one, in the order
// below, whatever order the compiler gives a call's arguments.
TEST_F(MarkerMoverTest, StreaksAndSparksDrawTheirRandomValuesInOrder) {
    constexpr uint32_t kSeed = 4242;
    const auto spawned = [](const SystemParticle* pool) -> const SystemParticle* {
        for (int i = 0; i < CGameSystem::OVERLAY_PARTICLE_COUNT; ++i)
            if (pool[i].age != 0) return &pool[i];
        return nullptr;
    };

    // A moving floor to the right spawns its streak on the first call.
    std::fill(std::begin(sys->overlayParticles), std::end(sys->overlayParticles), SystemParticle{});
    d->dungeonNo = 1;
    Party(50, 50, FACING_UP);
    Start(5, 50, 50, kSlideRight, 0);
    sys->frameCounter = 0;
    plat::SeedRand(kSeed);
    Frame();
    plat::SeedRand(kSeed);
    const int streakX = 1920 * CGameSystem::RandomSigned(12);
    const int speed = 12000 + plat::Rand(24000);
    const int speedDivisor = 120 + plat::Rand(10);
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = 100 + plat::Rand(2400);
    const int scaleDivisor = 102 + plat::Rand(2);
    const SystemParticle* streak = spawned(sys->overlayParticles);
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ((std::vector<int>{streak->x, streak->speed, streak->speedDivisor, streak->directionStep, streak->scale,
                                streak->scaleDivisor}),
              (std::vector<int>{streakX, speed, speedDivisor, turn, scale, scaleDivisor}));

    // An inspection spawns its first spark on frame 1 of the flash.
    Party(96, 97, FACING_UP);
    Start(9, 96, 96, kInspection, 12161);
    RunUntilStep(10);
    plat::SeedRand(kSeed);
    Frame();
    plat::SeedRand(kSeed);
    std::vector<int> want;
    want.push_back(100 * CGameSystem::RandomSigned(1920));
    want.push_back(100 * (360 + CGameSystem::RandomSigned(1080)));
    want.push_back(60 + plat::Rand(2000));
    want.push_back(102 + plat::Rand(5));
    want.push_back(-9000 + CGameSystem::RandomSigned(3000));
    want.push_back(CGameSystem::RandomSigned(120));
    want.push_back(10 + plat::Rand(2000));
    want.push_back(102 + plat::Rand(2));
    want.push_back(1000 + plat::Rand(2000));
    want.push_back(-20 - plat::Rand(20));
    const SystemParticle* spark = spawned(sys->sceneParticles);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(
        (std::vector<int>{spark->x, spark->y, spark->speed, spark->speedDivisor, spark->direction, spark->directionStep,
                          spark->scale, spark->scaleDivisor, spark->alpha, spark->alphaStep}),
        want);
}

} // namespace markers_movers_test
