// Gathering points: how many a floor gets, where they may lie, when there are none, and what one gives.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace gather_points_test {

constexpr int kGatherPoint = 10;
constexpr int kFloorTile = 7, kOtherTile = 9, kSlideTile = 11;

class GatherPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        d = world.dungeon.get();
        party = world.party.get();
        events = world.eventManager.get();
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        plat::SeedRand(12345);
        // The points draw every frame; only their logic is under test here.
        plat::SetNoRaster(true);
        // The points' preconditions met: the guide has joined and her event is done.
        party->joined[4] = 1;
        events->flags[111] = EVENT_FLAG_DONE;
        d->dungeonNo = 2;
        d->floorNo = 1;
        std::fill(std::begin(d->walkableTiles), std::end(d->walkableTiles), 0);
        std::fill(std::begin(d->slideTiles), std::end(d->slideTiles), 0);
        d->walkableTiles[0] = kFloorTile;
        Clear();
        d->x = 0;
        d->y = 0;
    }
    void TearDown() override {
        plat::SetNoRaster(false);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
    }

    void Clear() {
        for (auto& column : d->layerG)
            std::fill(std::begin(column), std::end(column), 0);
    }
    // `count` cells of `tile` filled column by column from (x0, y0) down to row y1.
    void Fill(int count, int tile = kFloorTile, int x0 = 20, int y0 = 20, int y1 = 149) {
        for (int i = 0; i < count; ++i) {
            const int rows = y1 - y0 + 1;
            d->layerG[x0 + i / rows][y0 + i % rows] = tile;
        }
    }
    std::vector<const CEvent*> Points() const {
        std::vector<const CEvent*> out;
        for (const auto& m : events->markers)
            if (m && m->number == kGatherPoint) out.push_back(m.get());
        return out;
    }
    int Place() {
        events->PlaceGatherPoints(d->dungeonNo, d->floorNo);
        return static_cast<int>(Points().size());
    }

    testsupport::ScopedWorkDir dir{"gather_points"};
    app::World world;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;
    CParty* party = nullptr;
    CEventManager* events = nullptr;
};

TEST_F(GatherPointsTest, OnePointPerTwoHundredCells) {
    struct Case {
        int cells, points;
    };
    for (const Case c : {Case{199, 0}, Case{200, 1}, Case{399, 1}, Case{400, 2}, Case{1000, 5}}) {
        Clear();
        for (auto& m : events->markers)
            m.reset();
        Fill(c.cells);
        EXPECT_EQ(Place(), c.points) << c.cells;
    }
}

TEST_F(GatherPointsTest, ListedTilesCountOncePerListing) {
    // 150 cells of a tile listed twice count 300: one point.
    d->walkableTiles[3] = kOtherTile;
    d->walkableTiles[5] = kOtherTile;
    Fill(150, kOtherTile);
    EXPECT_EQ(Place(), 1);
}

TEST_F(GatherPointsTest, NoneWhereTheRulesSayNone) {
    Fill(2000);
    struct Case {
        const char* name;
        int dungeon, floor, partyY, joined, flag;
    };
    const Case cases[] = {
        {"dungeon 3", 3, 1, 0, 1, EVENT_FLAG_DONE},
        {"guide not joined", 2, 1, 0, 0, EVENT_FLAG_DONE},
        {"guide's event armed", 2, 1, 0, 1, EVENT_FLAG_ARMED},
        {"opening rows of the first floor", 1, 1, 120, 1, EVENT_FLAG_DONE},
    };
    for (const Case& c : cases) {
        d->dungeonNo = c.dungeon;
        d->floorNo = c.floor;
        d->y = c.partyY;
        party->joined[4] = c.joined;
        events->flags[111] = c.flag;
        EXPECT_EQ(Place(), 0) << c.name;
    }
}

TEST_F(GatherPointsTest, PointsKeepTheirDistancesAndAvoidSlidesAndTheOpeningRows) {
    // A whole open floor with slide tiles on every third column, markers and the party in it.
    for (int x = 0; x < DUNGEON_MAP_SIZE; ++x)
        for (int y = 0; y < DUNGEON_MAP_SIZE; ++y)
            d->layerG[x][y] = x % 3 == 0 ? kSlideTile : kFloorTile;
    d->walkableTiles[1] = kSlideTile;
    d->slideTiles[0] = kSlideTile;
    d->dungeonNo = 1;
    d->floorNo = 1;
    d->x = 70;
    d->y = 60;
    for (int i = 0; i < 20; ++i)
        events->markers[i] = events->CreateEvent(10 + i * 6, 50 + i % 7, 3, 1074, i);
    const int placed = Place();
    // 22,500 cells: 112 points, of which those that can be found in their draws.
    EXPECT_GT(placed, 50);
    EXPECT_LE(placed, 112);
    const std::vector<const CEvent*> points = Points();
    for (const CEvent* p : points) {
        EXPECT_NE(p->x % 3, 0) << "slide tile";
        EXPECT_LT(p->y, 120) << "opening rows";
        EXPECT_GE(std::abs(p->x - d->x) + std::abs(p->y - d->y), 12);
        EXPECT_EQ(p->param, 101);
        for (const auto& other : events->markers) {
            if (!other || other.get() == p) continue;
            EXPECT_GE(std::abs(p->x - other->x) + std::abs(p->y - other->y), 3);
        }
    }
}

TEST_F(GatherPointsTest, CrowdedFloorsEndWithFewerPoints) {
    // Every walkable cell (265, worth one point) lies next to the party: the draws run out instead of going on
    // for ever.
    d->x = 70;
    d->y = 70;
    for (int x = 0; x < DUNGEON_MAP_SIZE; ++x)
        for (int y = 0; y < DUNGEON_MAP_SIZE; ++y)
            if (std::abs(x - 70) + std::abs(y - 70) <= 11) d->layerG[x][y] = kFloorTile;
    EXPECT_EQ(Place(), 0);
    // With a far block of 400 cells (three points in all) the draws find room for each.
    for (int x = 120; x < 140; ++x)
        for (int y = 120; y < 140; ++y)
            d->layerG[x][y] = kFloorTile;
    EXPECT_EQ(Place(), 3);
}

TEST_F(GatherPointsTest, APointGivesOneProvisionAndIsGone) {
    // Run to the end once: buttons from the first frame, yet the notice holds 60 frames; the marker goes, nothing
    // replaces it.
    auto point = events->CreateEvent(30, 30, kGatherPoint, 201, 4);
    int result = EVENT_CONTINUE;
    int noticeFrames = 0;
    for (int i = 0; i < 400 && result == EVENT_CONTINUE; ++i) {
        std::fill(std::begin(sys->triggered), std::end(sys->triggered), 0);
        sys->triggered[i % 2] = 1;
        if (point->step == 10) ++noticeFrames;
        result = point->Update();
    }
    ASSERT_EQ(result, EVENT_FINISHED_REMOVE_MARKER);
    EXPECT_EQ(noticeFrames, 60);
    EXPECT_EQ(events->FindFreeSlot(), 0);

    // Each of the eight provisions comes, one at a time.
    std::set<int> given;
    const int runs = 40;
    for (int run = 0; run < runs; ++run) {
        point = events->CreateEvent(30, 30, kGatherPoint, 201, 4);
        while (point->step == 0)
            point->Update();
        EXPECT_GE(point->work[0], 701);
        EXPECT_LE(point->work[0], 708);
        EXPECT_EQ(point->work[1], 1);
        given.insert(point->work[0]);
    }
    EXPECT_EQ(given.size(), 8u);
    int total = 0;
    for (int item = 701; item <= 708; ++item)
        total += itemCount[item];
    EXPECT_EQ(total, runs + 1);
}

} // namespace gather_points_test
