// The full map and the minimap through the draw log: the lattice of cells in row order with their blends and tints,
// the party marker right after the party's cell, the armed markers' icons whether or not their cell was seen, the
// pulse last, the window of the minimap clipped at the map's edge, the backdrop's fade and the scroll's limits.
#include "tests/dungeon/PanelFixture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace {

using panel_test::Head;
using panel_test::State;

constexpr int kWalk = 1, kWall = 4;
constexpr int kNone = plat::kBlendNone, kAlpha = plat::kBlendAlpha, kAdd = plat::kBlendAdd;
// Counters of CGameSystem::held and triggered, by button.
constexpr int kCounterCancel = 1, kCounterExtra1 = 2, kCounterRight = 6, kCounterUp = 4;

class MapPanelTest : public DungeonPanelTest {
protected:
    void SetUp() override {
        DungeonPanelTest::SetUp();
        // kWalk is entered as walkable and kWall is not, so a test makes a wall by changing
        // layerG. The floor starts walkable and unseen throughout, and the tests set just the
        // exceptions.
        d->walkableTiles[0] = kWalk;
        for (auto& column : d->layerG)
            std::fill(std::begin(column), std::end(column), kWalk);
        for (auto& column : d->automap)
            std::fill(std::begin(column), std::end(column), AUTOMAP_UNSEEN);
        d->symbolImages[19] = MakeImage(64, 64);
        StartLog();
    }
    // Both corners are included, so 10 to 20 marks 11 by 11 cells.
    void MapRect(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                d->automap[x][y] = AUTOMAP_MAPPED;
    }
    // The party marker and the pulse use the same image as the cells and are returned too, so the
    // counts below add 1 for the marker and 3 for the pulse.
    std::vector<plat::DrawLogEntry> Cells() const { return Ops("DrawRotaGraph", d->miniMapGridImage); }
    static std::vector<int> Point(const plat::DrawLogEntry& e) { return Head(e, 2); }
    // A step in x goes 10 right and 5 down, a step in y 10 left and 5 down. With the scroll at
    // (-36, 24), cell (100, 120) lies at (-36 - 200 + 960, 24 + 1100 - 205) = (724, 919).
    std::vector<int> FullPoint(int x, int y) const {
        return {d->mapScrollX + 10 * (x - y) + 960, d->mapScrollY + 5 * (x + y) - 205};
    }
    // The same lattice measured from the party, whose own cell is therefore at (1604, 162)
    // wherever it stands. With the party at (75, 3), cell (61, 17) has dx -14 and dy 14, which
    // gives (1324, 162).
    std::vector<int> MiniPoint(int x, int y) const {
        const int dx = x - d->x, dy = y - d->y;
        return {10 * (dx - dy) + 1604, 5 * (dx + dy) + 162};
    }
    // Replaces the whole input state, so at most one button is down, and a negative counter
    // releases everything. The trigger flag marks a fresh press as opposed to a button kept down.
    void Hold(int counter, bool trigger) {
        std::fill(std::begin(sys->held), std::end(sys->held), 0);
        std::fill(std::begin(sys->triggered), std::end(sys->triggered), 0);
        if (counter < 0) return;
        sys->held[counter] = 1;
        sys->triggered[counter] = trigger ? 1 : 0;
    }
    void Frame() {
        ++sys->frameCounter;
        d->UpdateState();
    }
    // The three layers of the pulse from `at` on: ring, core, ring.
    void ExpectPulse(const std::vector<plat::DrawLogEntry>& cells, size_t at, const std::vector<int>& point,
                     std::vector<int> core) {
        // The exact count makes the pulse the last three entries and keeps the indexing below in
        // range.
        ASSERT_EQ(cells.size(), at + 3);
        // Must match the sys->frameInSecond of 15 that the callers set. The ring starts at 0.8 and
        // grows by up to 2.0 over 60 frames, and its fade here is 255 - 4 * 15 = 195. The core
        // keeps its scale of 0.8.
        const int phase = 15;
        const double ring = 0.8 + CGameSystem::TweenReal(2.0, 60, TWEEN_EASE_OUT, 3.0, phase);
        const int fade = 255 - 4 * phase;
        const std::vector<std::vector<int>> states = {
            {kAdd, fade, 255, 128, 128}, {kNone, 255, core[0], core[1], core[2]}, {kAlpha, fade, 255, 128, 128}};
        const double scales[] = {ring, 0.8, ring};
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Point(cells[at + k]), point);
            EXPECT_EQ(State(cells[at + k]), states[k]);
            EXPECT_DOUBLE_EQ(cells[at + k].reals[0], scales[k]);
        }
    }
};

TEST_F(MapPanelTest, FullMapDrawsTheWholeFloorInRowOrderThenIconsThenThePulse) {
    d->x = 15;
    d->y = 12;
    d->mapScrollX = -36;
    d->mapScrollY = 24;
    MapRect(10, 10, 20, 20);
    // This wall lies inside the mapped block, yet its neighbours are expected white: a wall does
    // not count as unexplored ground.
    d->layerG[12][12] = kWall; // mapped but a wall: faint
    d->automap[12][12] = AUTOMAP_MAPPED;
    // A lone mapped cell among walls borders nothing unexplored: white.
    MapRect(40, 40, 40, 40);
    // Just the four side neighbours become walls. The diagonals stay walkable and unseen, so
    // expecting white here also shows that a diagonal does not make a frontier.
    d->layerG[39][40] = d->layerG[41][40] = d->layerG[40][39] = d->layerG[40][41] = kWall;
    d->automap[100][120] = AUTOMAP_SEEN; // seen but not mapped: faint
    sys->frameInSecond = 15;
    PutMarker(0, 5001, EVENT_FLAG_ARMED, 23, 100, 120); // never mapped: the icon shows all the same
    PutMarker(1, 5002, EVENT_FLAG_DONE, 23, 101, 120);
    PutMarker(2, 5003, EVENT_FLAG_LOCKED, 23, 102, 120);
    d->DrawFullMap(5);

    const auto cells = Cells();
    ASSERT_EQ(cells.size(), static_cast<size_t>(DUNGEON_MAP_CELLS + 1 + 3));
    size_t k = 0;
    for (int y = 0; y < DUNGEON_MAP_SIZE; ++y) {
        for (int x = 0; x < DUNGEON_MAP_SIZE; ++x, ++k) {
            const auto& e = cells[k];
            ASSERT_EQ(Point(e), FullPoint(x, y)) << x << "," << y;
            ASSERT_DOUBLE_EQ(e.reals[0], 1.0);
            const bool explored = d->layerG[x][y] == kWalk && d->automap[x][y] >= AUTOMAP_MAPPED;
            // In this layout the explored cells that touch unexplored ground are exactly the
            // outline of the block from 10 to 20.
            const bool frontier = explored && (x == 10 || x == 20 || y == 10 || y == 20);
            const std::vector<int> expect = !explored  ? std::vector<int>{kAlpha, 25, 255, 255, 255}
                                            : frontier ? std::vector<int>{kNone, 255, 255, 128, 128}
                                                       : std::vector<int>{kNone, 255, 255, 255, 255};
            ASSERT_EQ(State(e), expect) << x << "," << y;
            if (x == d->x && y == d->y) {
                // Steps over the marker's entry so that k stays in step with the cells that
                // follow.
                ++k;
                EXPECT_EQ(Point(cells[k]), FullPoint(x, y));
                EXPECT_EQ(State(cells[k]), std::vector<int>({kNone, 255, 150, 0, 0}));
                EXPECT_DOUBLE_EQ(cells[k].reals[0], 0.8);
            }
        }
    }
    ExpectPulse(cells, k, FullPoint(d->x, d->y), {255, 0, 0});

    // One icon, for the armed marker, between the cells and the pulse.
    const auto icons = Ops("DrawRotaGraph", d->symbolImages[19]);
    ASSERT_EQ(icons.size(), 1u);
    const std::vector<int> at = FullPoint(100, 120);
    EXPECT_EQ(Point(icons[0]), std::vector<int>({at[0], at[1] - 5}));
    // These are positions in the full log, because the icon and the cells have different images.
    // The last three of grid are the pulse, so size() - 4 is the last entry before it.
    std::vector<size_t> grid, icon;
    const auto& log = plat::GetDrawLog();
    for (size_t n = 0; n < log.size(); ++n) {
        if (log[n].image == d->miniMapGridImage) grid.push_back(n);
        if (log[n].image == d->symbolImages[19]) icon.push_back(n);
    }
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_GT(icon[0], grid[grid.size() - 4]) << "after the last cell";
    EXPECT_LT(icon[0], grid[grid.size() - 3]) << "before the pulse";
}

TEST_F(MapPanelTest, FullMapBackdropDarkensByTenAFrameUpTo220) {
    const struct {
        // The alpha is 10 * frame capped at 220, which is reached at frame 22. INT_MAX tests the
        // order of the two steps: multiplying first would overflow int, so the frame has to be
        // limited beforehand.
        int frame, alpha;
    } cases[] = {{0, 0}, {1, 10}, {21, 210}, {22, 220}, {23, 220}, {100000, 220}, {INT_MAX, 220}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        plat::ClearDrawLog();
        d->DrawFullMap(c.frame);
        const auto boxes = Ops("DrawBox");
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(Head(boxes[0], 5), std::vector<int>({0, 0, 1920, 1080, 0}));
        EXPECT_EQ(State(boxes[0]), std::vector<int>({kAlpha, c.alpha, 255, 255, 255}));
        EXPECT_EQ(plat::GetDrawLog().front().op, "DrawBox") << "the backdrop comes first";
    }
}

TEST_F(MapPanelTest, MiniMapShowsMappedCellsOfTheClippedWindowAroundTheParty) {
    // With the whole map marked, each cell in the window is drawn, so the number of entries gives
    // the window's size.
    MapRect(0, 0, 149, 149);
    sys->frameInSecond = 15;
    const struct {
        // The window reaches 14 cells each way and is cut at the map's edge. At (75, 3) it spans
        // 61 to 89 by 0 to 17, which is 29 * 18 = 522 cells, or 526 entries with marker and pulse.
        int x, y, xlo, xhi, ylo, yhi;
    } cases[] = {{0, 0, 0, 14, 0, 14}, {149, 149, 135, 149, 135, 149}, {75, 3, 61, 89, 0, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        d->x = c.x;
        d->y = c.y;
        PutMarker(0, 5001, EVENT_FLAG_ARMED, 23, c.xlo, c.yhi);     // inside, on the window's corner
        PutMarker(1, 5002, EVENT_FLAG_ARMED, 23, c.xhi + 1, c.ylo); // just outside (or off the map)
        plat::ClearDrawLog();
        d->DrawHud();
        const auto cells = Cells();
        const size_t window = static_cast<size_t>((c.xhi - c.xlo + 1) * (c.yhi - c.ylo + 1));
        ASSERT_EQ(cells.size(), window + 1 + 3);
        size_t k = 0;
        for (int y = c.ylo; y <= c.yhi; ++y) {
            for (int x = c.xlo; x <= c.xhi; ++x, ++k) {
                ASSERT_EQ(Point(cells[k]), MiniPoint(x, y));
                if (x == c.x && y == c.y) {
                    ++k;
                    EXPECT_EQ(Point(cells[k]), std::vector<int>({1604, 162}));
                    EXPECT_EQ(State(cells[k]), std::vector<int>({kNone, 255, 150, 0, 0}));
                }
            }
        }
        ExpectPulse(cells, k, {1604, 162}, {150, 0, 0});
        const auto icons = Ops("DrawRotaGraph", d->symbolImages[19]);
        ASSERT_EQ(icons.size(), 1u);
        const std::vector<int> at = MiniPoint(c.xlo, c.yhi);
        EXPECT_EQ(Point(icons[0]), std::vector<int>({at[0], at[1] - 5}));
    }
}

TEST_F(MapPanelTest, MiniMapOfAnUnexploredFloorIsOnlyThePartyMarkerAndPulse) {
    d->x = 60;
    d->y = 70;
    d->DrawHud();
    const auto cells = Cells();
    // The marker and the pulse do not depend on the party's own cell being mapped, which leaves 1
    // + 3 entries at one point.
    ASSERT_EQ(cells.size(), 4u);
    for (const auto& e : cells)
        EXPECT_EQ(Point(e), std::vector<int>({1604, 162}));
    // Mapped walls are no part of the minimap either.
    for (int x = 55; x <= 65; ++x)
        d->layerG[x][70] = kWall;
    MapRect(55, 70, 65, 70);
    plat::ClearDrawLog();
    d->DrawHud();
    EXPECT_EQ(Cells().size(), 4u);
}

TEST_F(MapPanelTest, ScrollIsHeldWithinItsLimitsAndResetWhenTheMapReopens) {
    events->flags[1027] = 2;
    d->state = DUNGEON_IDLE;
    sys->frameCounter = 5;
    Hold(kCounterExtra1, true);
    Frame();
    ASSERT_EQ(d->state, DUNGEON_MAP_VIEW);
    Hold(kCounterRight, false);
    // A hundred frames are enough to run into the limit, so the value read is the limit itself and
    // not a point on the way. Holding right moves the map left, hence the negative offset.
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_EQ(d->mapScrollX, -560);
    Hold(kCounterUp, false);
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_EQ(d->mapScrollY, 240);

    // The drawing follows the scroll: the first cell sits at the shifted origin.
    plat::ClearDrawLog();
    d->DrawFullMap(sys->frameCounter);
    EXPECT_EQ(Point(Cells().at(0)), std::vector<int>({-560 + 960, 240 - 205}));

    Hold(kCounterCancel, true);
    Frame();
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(d->mapScrollX, -560) << "the offsets stay while the map is closed";
    // A frame passes with nothing pressed before the map is opened again. The reset belongs to
    // opening and not to closing, which is why the offsets are checked after both.
    Hold(-1, false);
    Frame();
    Hold(kCounterExtra1, true);
    Frame();
    ASSERT_EQ(d->state, DUNGEON_MAP_VIEW);
    EXPECT_EQ(d->mapScrollX, 0);
    EXPECT_EQ(d->mapScrollY, 0);
}

} // namespace
