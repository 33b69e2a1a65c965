// The event manager's answers to the dungeon (which marker starts on a cell, which cell a marker blocks), its slots,
// the return counters, the checked flag accessor and the reset of a new game.
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/FloorMarkerLists.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <typeinfo>

namespace {

// Event numbers used as markers: a stairs (steps on), an obstacle (blocks, never starts), the inspection point
// (blocks, starts facing it), and a story event (steps on, gated by its own flag).
constexpr int kStairs = 1, kObstacle = 901, kInspection = 921, kStory = 1030;
// The counter of CGameSystem::triggered for OK.
constexpr int kCounterOk = 0;

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        system = testsupport::MakeGameSystem();
        events.system = system.get();
    }
    void Place(int slot, int x, int y, int number) { events.markers[slot] = events.CreateEvent(x, y, number, 0, slot); }
    void PressOk(bool pressed) { system->triggered[kCounterOk] = pressed ? 1 : 0; }

    std::unique_ptr<CGameSystem> system;
    CEventManager events;
};

TEST_F(EventManagerTest, StartsWithTheNewGameFlagsAndAnEmptyTable) {
    for (int n = 0; n < CEventManager::FLAG_COUNT; ++n) {
        const bool armed = n <= 99 || (n >= 901 && n <= 929) || n == 1025;
        ASSERT_EQ(events.flags[n], armed ? EVENT_FLAG_ARMED : EVENT_FLAG_LOCKED) << n;
    }
    EXPECT_EQ(events.FindFreeSlot(), 0);
    EXPECT_EQ(events.current, nullptr);
    // No content here: the failed load's handle, never "none".
    EXPECT_NE(events.textWindowImage, 0);
}

TEST_F(EventManagerTest, TheLowestSlotWinsAndOnlyArmedMarkersOfTheRightKindStart) {
    events.flags[kStory] = EVENT_FLAG_ARMED;
    Place(7, 10, 20, kStory);
    Place(3, 10, 20, kStairs);
    Place(1, 11, 20, kStairs);
    EXPECT_EQ(events.FindTriggeredEvent(10, 20, TRIGGER_STEP_ON), 3);
    EXPECT_EQ(events.FindTriggeredEvent(11, 20, TRIGGER_STEP_ON), 1);
    EXPECT_EQ(events.FindTriggeredEvent(20, 10, TRIGGER_STEP_ON), -1);
    events.markers[3].reset();
    EXPECT_EQ(events.FindTriggeredEvent(10, 20, TRIGGER_STEP_ON), 7);
    // The story marker starts only while its flag is exactly 1; setting it makes it live without placing anything.
    for (int value : {0, 2, 3, 100, -1}) {
        events.flags[kStory] = value;
        EXPECT_EQ(events.FindTriggeredEvent(10, 20, TRIGGER_STEP_ON), -1) << value;
    }
    events.flags[kStory] = EVENT_FLAG_ARMED;
    EXPECT_EQ(events.FindTriggeredEvent(10, 20, TRIGGER_STEP_ON), 7);
    // Kinds outside 1..3 find nothing.
    EXPECT_EQ(events.FindTriggeredEvent(10, 20, 0), -1);
    EXPECT_EQ(events.FindTriggeredEvent(10, 20, 4), -1);
}

// The fourth dungeon's first talk shares its cell with the stairs down: it starts there while armed, and once done
// the stairs do. The later chapters' scenes stand in the first dungeon's row of story markers.
TEST_F(EventManagerTest, StoryMarkersStartWhereThePlacementPutsThem) {
    struct Case {
        int dungeon, floor, x, y, number;
        int afterwards; // what starts on the cell once the event is done
    };
    const Case cases[] = {
        {4, 1, 70, 60, 4010, kStairs}, {1, 1, 106, 108, 4010, 0},  {1, 1, 100, 110, 5010, 0}, {1, 1, 110, 116, 8213, 0},
        {1, 1, 112, 118, 9311, 0},     {1, 1, 109, 120, 10312, 0}, {1, 1, 113, 118, 155, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.number << " at (" << c.x << ", " << c.y << ")");
        events.PlaceFloorEvents(c.dungeon, c.floor);
        const auto startsThere = [this, &c] {
            const int slot = events.FindTriggeredEvent(c.x, c.y, TRIGGER_STEP_ON);
            return slot >= 0 && events.markers[slot] ? events.markers[slot]->number : 0;
        };
        events.flags[c.number] = EVENT_FLAG_LOCKED;
        EXPECT_EQ(startsThere(), c.afterwards);
        events.flags[c.number] = EVENT_FLAG_ARMED;
        EXPECT_EQ(startsThere(), c.number);
        events.flags[c.number] = EVENT_FLAG_DONE;
        EXPECT_EQ(startsThere(), c.afterwards);
    }
}

// A new game's first floor: its own 52 markers take slots 0 to 51 exactly as the floor's list orders them (the
// passages without their push tiles, the story events with the stairs second, the sealed chest, then the chests
// 1074 to 1099); the row of story markers follows from slot 52 on.
TEST_F(EventManagerTest, AFreshFirstFloorKeepsItsOwnFiftyTwoMarkersInFront) {
    struct Slot {
        int number, x, y, param;
    };
    constexpr Slot kFront[] = {
        {9, 109, 62, 1010},  {9, 70, 62, 1011},   {9, 82, 76, 1012}, {9, 79, 73, 1013},  {1031, 76, 68, 0},
        {1, 76, 80, 500942}, {1030, 76, 74, 0},   {1034, 88, 67, 0}, {1035, 114, 62, 0}, {1040, 82, 45, 0},
        {1036, 82, 43, 3},   {1038, 82, 42, 0},   {1037, 76, 82, 6}, {1033, 85, 55, 0},  {1033, 95, 56, 0},
        {1033, 86, 73, 0},   {1033, 82, 49, 0},   {1032, 95, 65, 0}, {1032, 82, 48, 0},  {1025, 57, 123, 32},
        {1026, 74, 135, 30}, {1027, 79, 143, 36}, {1028, 76, 58, 1}, {1029, 76, 48, 0},  {1039, 80, 62, 0},
        {5, 76, 38, 107301}, {3, 45, 62, 1074},   {3, 73, 75, 1075},
    };
    events.PlaceFloorEvents(1, 1);
    int slot = 0;
    for (const Slot& want : kFront) {
        SCOPED_TRACE(slot);
        const CEvent* m = events.markers[slot++].get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->number, want.number);
        EXPECT_EQ(m->x, want.x);
        EXPECT_EQ(m->y, want.y);
        EXPECT_EQ(m->param, want.param);
    }
    // The other chests stand where the floor's map has room for them.
    for (int chest = 1076; chest <= 1099; ++chest) {
        const CEvent* m = events.markers[slot++].get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->number, 3) << chest;
        EXPECT_EQ(m->param, chest);
    }
    ASSERT_EQ(slot, 52);
    for (const markers::FloorMarkerEntry& e : markers::ExtraMarkerList(1, 1)) {
        const CEvent* m = events.markers[slot++].get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->number, e.number) << slot - 1;
    }
    EXPECT_EQ(events.FindFreeSlot(), slot);
}

TEST_F(EventManagerTest, TheConfirmKindsNeedOkOnThisFrame) {
    Place(4, 5, 6, kInspection);
    Place(2, 8, 8, kStairs);
    events.markers[2]->trigger = TRIGGER_CONFIRM_ON;
    PressOk(false);
    EXPECT_EQ(events.FindTriggeredEvent(5, 6, TRIGGER_CONFIRM_FACING), -1);
    EXPECT_EQ(events.FindTriggeredEvent(8, 8, TRIGGER_CONFIRM_ON), -1);
    PressOk(true);
    EXPECT_EQ(events.FindTriggeredEvent(5, 6, TRIGGER_CONFIRM_FACING), 4);
    EXPECT_EQ(events.FindTriggeredEvent(8, 8, TRIGGER_CONFIRM_ON), 2);
    // Each kind matches its own trigger only.
    EXPECT_EQ(events.FindTriggeredEvent(5, 6, TRIGGER_CONFIRM_ON), -1);
    EXPECT_EQ(events.FindTriggeredEvent(5, 6, TRIGGER_STEP_ON), -1);
    EXPECT_EQ(events.FindTriggeredEvent(8, 8, TRIGGER_CONFIRM_FACING), -1);
    // Held, not fired: nothing.
    PressOk(false);
    system->held[kCounterOk] = 1;
    EXPECT_EQ(events.FindTriggeredEvent(5, 6, TRIGGER_CONFIRM_FACING), -1);
}

TEST_F(EventManagerTest, OnlyALiveBlockingMarkerBlocksItsCell) {
    Place(0, 3, 3, kStairs);
    Place(1, 4, 4, kObstacle);
    Place(2, 5, 5, kInspection);
    events.flags[1032] = EVENT_FLAG_ARMED;
    Place(3, 6, 6, 1032);
    EXPECT_EQ(events.IsTileBlocked(3, 3), 0);
    EXPECT_EQ(events.IsTileBlocked(4, 4), 1);
    EXPECT_EQ(events.IsTileBlocked(5, 5), 1);
    EXPECT_EQ(events.IsTileBlocked(6, 6), 1);
    EXPECT_EQ(events.IsTileBlocked(4, 5), 0);
    events.flags[1032] = EVENT_FLAG_DONE;
    EXPECT_EQ(events.IsTileBlocked(6, 6), 0);
    events.flags[kObstacle] = EVENT_FLAG_LOCKED;
    EXPECT_EQ(events.IsTileBlocked(4, 4), 0);
}

TEST_F(EventManagerTest, FreeSlotsAreHandedOutLowestFirstUntilTheTableIsFull) {
    for (int slot = 0; slot < CEventManager::MARKER_COUNT; ++slot) {
        ASSERT_EQ(events.FindFreeSlot(), slot);
        Place(slot, 1, 1, kStairs);
    }
    EXPECT_EQ(events.FindFreeSlot(), -1);
    events.markers[517].reset();
    EXPECT_EQ(events.FindFreeSlot(), 517);
}

TEST_F(EventManagerTest, ReturnCountersAdvanceOnlyBetweenOneAndNinetyNine) {
    const int cases[][2] = {{0, 0}, {1, 2}, {50, 51}, {99, 100}, {100, 100}, {101, 101}, {-1, -1}};
    for (const auto& c : cases) {
        events.flags[114] = events.flags[115] = events.flags[127] = c[0];
        events.flags[116] = events.flags[126] = 1;
        events.AdvanceReturnCounters();
        EXPECT_EQ(events.flags[114], c[1]) << c[0];
        EXPECT_EQ(events.flags[115], c[1]) << c[0];
        EXPECT_EQ(events.flags[127], c[1]) << c[0];
        EXPECT_EQ(events.flags[116], 1);
        EXPECT_EQ(events.flags[126], 1);
    }
}

TEST_F(EventManagerTest, FlagIndicesFromDataOutsideTheTableReadZeroAndWriteNothing) {
    events.flags[0] = 7;
    events.flags[CEventManager::FLAG_COUNT - 1] = 9;
    for (int n : {-1, -100000, CEventManager::FLAG_COUNT, 1 << 30}) {
        EXPECT_EQ(events.GetFlag(n), 0) << n;
        events.SetFlag(n, 5);
    }
    EXPECT_EQ(events.flags[0], 7);
    EXPECT_EQ(events.flags[CEventManager::FLAG_COUNT - 1], 9);
    events.SetFlag(1234, 2);
    EXPECT_EQ(events.flags[1234], 2);
    EXPECT_EQ(events.GetFlag(CEventManager::FLAG_COUNT - 1), 9);
}

TEST_F(EventManagerTest, ResetEmptiesTheTableAndANewGameRestoresTheFlagsButKeepsTheCurrentEvent) {
    CEventManager fresh;
    for (int slot : {0, 5, 999})
        Place(slot, slot % 150, 1, kObstacle);
    events.current = events.CreateEvent(0, 0, 101, 0, -1);
    CEvent* running = events.current.get();
    events.flags[101] = EVENT_FLAG_DONE;
    events.flags[5] = 0;
    events.flags[1025] = EVENT_FLAG_DONE;

    events.Reset(1);
    EXPECT_EQ(events.FindFreeSlot(), 0);
    EXPECT_TRUE(
        std::none_of(std::begin(events.markers), std::end(events.markers), [](const auto& m) { return m != nullptr; }));
    EXPECT_EQ(events.flags[101], EVENT_FLAG_DONE);

    Place(3, 1, 1, kObstacle);
    events.Reset(0);
    EXPECT_TRUE(
        std::none_of(std::begin(events.markers), std::end(events.markers), [](const auto& m) { return m != nullptr; }));
    EXPECT_TRUE(std::equal(std::begin(events.flags), std::end(events.flags), std::begin(fresh.flags)));
    EXPECT_EQ(events.current.get(), running);
}

TEST_F(EventManagerTest, AnEventStartedFromAMarkerIsASecondObjectOfItsClassCarryingTheSlot) {
    events.flags[kStory] = EVENT_FLAG_ARMED;
    Place(12, 40, 41, kStory);
    const int slot = events.FindTriggeredEvent(40, 41, TRIGGER_STEP_ON);
    ASSERT_EQ(slot, 12);
    const CEvent& marker = *events.markers[slot];
    events.current = events.CreateEvent(marker.x, marker.y, marker.number, marker.param, slot);
    ASSERT_NE(events.current, nullptr);
    EXPECT_NE(events.current.get(), &marker);
    const CEvent& built = *events.current;
    EXPECT_EQ(typeid(built), typeid(marker));
    EXPECT_EQ(events.current->x, 40);
    EXPECT_EQ(events.current->y, 41);
    EXPECT_EQ(events.current->markerSlot, 12);
}

} // namespace
