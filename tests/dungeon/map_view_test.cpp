// The isometric map view, the party sprite and the place line through the draw log: the window, the step offset, the
// fades kept in the automap, what a seen or mapped cell shows, the ground and darkness rules, and the sprite's cells.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

namespace map_view_test {

// Tile numbers that also index tileImages. SetUp registers just kFloor as walkable and gives kWall
// an offset, which is why these two behave differently in the tests.
constexpr int kFloor = 1, kWall = 20, kGround = 9, kOver = 11;
// Index into the event flags. In these tests the companion is drawn at values 0 and 1 and gone at
// 2.
constexpr int kFlagCompanionGone = 1027;
constexpr int kFlagFirstDungeonNamed = 132;

// Builds a world whose map layers are empty and whose automap is unseen, so a test sets just the
// cells it needs and can account for each tile draw. The images have separate handles, which is
// how the log entries are told apart.
class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(true);
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        d = world.dungeon.get();
        events = world.eventManager.get();
        // A dungeon without ambient effect, so only the view is drawn.
        d->dungeonNo = 9;
        d->floorNo = 1;
        d->walkableTiles[0] = kFloor;
        for (int tile : {kFloor, kWall, kGround, kOver})
            d->tileImages[tile] = log.MakeImage(16, 16);
        // Shifts the wall picture against its cell. The party's cell is drawn at (960, 460), so a
        // wall there appears at (963, 410), the base point of many expectations below.
        d->tileOffsets[kWall][0] = 3;
        d->tileOffsets[kWall][1] = -50;
        d->gridImage = log.MakeImage(16, 16);
        d->gridImage2 = log.MakeImage(16, 16);
        d->shadowImage = log.MakeImage(16, 16);
        d->companionImage[0] = log.MakeImage(16, 16);
        for (int& cell : d->partySprite)
            cell = log.MakeImage(8, 8);
        // -1 is the empty cell; 0 would not do, since a cell with tile 0 still runs its fade
        // counter.
        Fill(d->layerB, -1);
        Fill(d->layerG, -1);
        Fill(d->layerM, -1);
        Fill(d->automap, AUTOMAP_UNSEEN);
        d->state = DUNGEON_IDLE;
        // A held direction changes which sprite cell is chosen, so no button may be down unless a
        // test asks for it.
        std::fill(std::begin(sys->held), std::end(sys->held), 0);
        testsupport::DrawLogSession::Start();
    }
    void TearDown() override { log.Finish(); }

    // Layers are indexed by x first, then y; a column here is one x with all its y values.
    static void Fill(MapLayer& layer, int value) {
        for (auto& column : layer)
            std::fill(std::begin(column), std::end(column), value);
    }
    // Draws one frame with the party's own facing; step frame 0 means no offset. The log is
    // cleared each time, but the fade counters in the automap carry on from frame to frame.
    void Draw(int stepFrame = 0) {
        plat::ClearDrawLog();
        d->DrawMapView(d->facing, stepFrame);
    }
    // Finds the draws of one picture by its handle, in draw order, so the cells of a row come back
    // in the order the view visits them.
    static std::vector<plat::DrawLogEntry> Rota(int image) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawRotaGraph" && e.image == image) out.push_back(e);
        return out;
    }
    static std::vector<int> At(const plat::DrawLogEntry& e) { return {e.ints[0], e.ints[1]}; }
    int Image(int tile) const { return d->tileImages[tile]; }

    // Declared before the world, so the directory is set up before the world exists and is
    // released after it is gone.
    testsupport::ScopedWorkDir dir{"map_view"};
    app::World world;
    testsupport::DrawLogSession log;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;
    CEventManager* events = nullptr;
};

// The window reaches 15 cells to each side: 15 + 1 + 15 = 31 a side in the open, 16 in a corner,
// where the map's edge cuts it. A cell dx, dy from the party lies (dx - dy) x 80 across and (dx +
// dy) x 40 down. At (0, 149) the first cell is (0, 134), so dy = -15 puts it 1200 to the right and
// 600 up.
TEST_F(MapViewTest, WindowCoversFifteenCellsAroundTheParty) {
    // A seen wall in all cells makes each cell of the window log one wall picture, so the number
    // of draws is the number of cells.
    Fill(d->layerG, kWall);
    Fill(d->automap, AUTOMAP_SEEN);
    const struct {
        int x, y, cells;
        std::vector<int> first; // screen point of the first cell drawn (the window's top corner)
    } cases[] = {
        {0, 0, 16 * 16, {963, 410}},
        {75, 75, 31 * 31, {963, 410 - 40 * 30}},
        {149, 149, 16 * 16, {963, 410 - 40 * 30}},
        {0, 149, 16 * 16, {963 + 80 * 15, 410 - 40 * 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        d->x = c.x;
        d->y = c.y;
        Draw();
        const auto walls = Rota(Image(kWall));
        ASSERT_EQ(static_cast<int>(walls.size()), c.cells);
        EXPECT_EQ(At(walls.front()), c.first);
    }
}

// A whole step is 12 frames and moves the map by 80 by 40 pixels. Parts are cut towards zero:
// frame 1 gives 80 / 12 = 6 and 40 / 12 = 3, and frame 7 gives 46 and 23. An unknown facing, frame
// 0 or a negative frame leaves the map centred.
TEST_F(MapViewTest, StepOffsetSlidesTheMapAgainstTheStep) {
    d->x = d->y = 50;
    d->layerG[50][50] = kWall;
    d->automap[50][50] = AUTOMAP_SEEN;
    const struct {
        int facing, frame, x, y;
    } cases[] = {
        {FACING_UP, 1, 963 - 6, 410 + 3},
        {FACING_UP, 12, 963 - 80, 410 + 40},
        {FACING_RIGHT, 3, 963 - 20, 410 - 10},
        {FACING_DOWN, 7, 963 + 46, 410 - 23},
        {FACING_LEFT, 12, 963 + 80, 410 + 40},
        {FACING_LEFT, 0, 963, 410},
        {3, 6, 963, 410},
        {FACING_UP, -1, 963, 410},
        {-1, 6, 963, 410},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.facing) + " at " + std::to_string(c.frame));
        plat::ClearDrawLog();
        // Called directly because Draw would pass the party's own facing instead of the one in the
        // case.
        d->DrawMapView(c.facing, c.frame);
        const auto walls = Rota(Image(kWall));
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_EQ(At(walls[0]), std::vector<int>({c.x, c.y}));
    }
}

// The counter starts at 100 for a seen cell and 200 for a mapped one, and its last part is the
// fade. Ground shows 30 per count and stops raising it at 10; walls and overlays show 15 per count
// and stop at 20, each capped at 255. In S the ground raises the counter to 1 and shows 30, then
// the wall raises it to 2 and also shows 30.
TEST_F(MapViewTest, CellsFadeInThroughTheirAutomapCounter) {
    d->x = d->y = 50;
    // P (50, 50) ground alone; Q (52, 50) a wall alone; R (54, 50) mapped floor and overlay; S (56, 50) ground and a
    // wall, whose shared counter rises twice a frame.
    d->layerB[50][50] = kGround;
    d->layerG[52][50] = kWall;
    d->layerG[54][50] = kFloor;
    d->layerM[54][50] = kOver;
    d->layerB[56][50] = kGround;
    d->layerG[56][50] = kWall;
    d->automap[50][50] = d->automap[52][50] = d->automap[56][50] = AUTOMAP_SEEN;
    d->automap[54][50] = AUTOMAP_MAPPED;
    const auto params = [&](int image) {
        std::vector<int> out;
        for (const auto& e : Rota(image))
            out.push_back(e.blendParam);
        return out;
    };
    struct Frame {
        int frame;
        std::vector<int> ground, wall, over; // ground: P, S; wall: Q, S; overlay: R
        std::vector<int> counters;           // P, Q, R, S
    };
    // The rows must stay in ascending frame order, because the counters accumulate and frames are
    // never drawn again. At frame 8, S has fade 13: its ground stopped at 10 and since then the
    // wall alone has raised it, giving 13 x 15 = 195.
    const Frame frames[] = {
        {1, {30, 30}, {15, 30}, {30}, {101, 101, 202, 102}},
        {2, {60, 90}, {30, 60}, {60}, {102, 102, 204, 104}},
        {8, {240, 255}, {120, 195}, {240}, {108, 108, 216, 113}},
        {9, {255, 255}, {135, 210}, {255}, {109, 109, 218, 114}},
        {16, {255, 255}, {240, 255}, {255}, {110, 116, 220, 120}},
        {17, {255, 255}, {255, 255}, {255}, {110, 117, 220, 120}},
        {30, {255, 255}, {255, 255}, {255}, {110, 120, 220, 120}},
    };
    int drawn = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.frame);
        // Draws just the frames missing since the previous row.
        while (drawn < f.frame) {
            Draw();
            ++drawn;
        }
        EXPECT_EQ(params(Image(kGround)), f.ground);
        EXPECT_EQ(params(Image(kWall)), f.wall);
        EXPECT_EQ(params(Image(kOver)), f.over);
        EXPECT_EQ(std::vector<int>({d->automap[50][50], d->automap[52][50], d->automap[54][50], d->automap[56][50]}),
                  f.counters);
    }
}

// The case cell is one step in x from the party, so it lies at (960 + 80, 460 + 40). The counter
// tells whether the cell was treated as having something to fade in: tile 0 draws nothing yet runs
// it, while an empty cell or a tile past the table leaves it alone.
TEST_F(MapViewTest, WhatACellShowsByItsKnowledge) {
    d->x = d->y = 50;
    const struct {
        const char* name;
        int g, m, automap;
        std::vector<int> gParams, mParams; // blend parameters of the tiles drawn
        int counter;
    } cases[] = {
        {"unseen wall", kWall, kOver, AUTOMAP_UNSEEN, {}, {}, 0},
        {"seen wall", kWall, -1, AUTOMAP_SEEN, {15}, {}, 101},
        {"seen tile 0", 0, -1, AUTOMAP_SEEN, {}, {}, 101},
        {"seen floor", kFloor, -1, AUTOMAP_SEEN, {}, {}, 100},
        // The overlay's counter runs while the tile stays invisible.
        {"seen floor with overlay", kFloor, kOver, AUTOMAP_SEEN, {}, {0}, 101},
        {"mapped floor with overlay", kFloor, kOver, AUTOMAP_MAPPED, {15}, {30}, 202},
        {"tile past the table", 101, 101, AUTOMAP_MAPPED, {}, {}, 200},
        // A negative layer value below -1 stays an empty cell, unlike tile 0.
        {"seen value INT_MIN", INT_MIN, -1, AUTOMAP_SEEN, {}, {}, 100},
        {"mapped value -7", -7, -7, AUTOMAP_MAPPED, {}, {}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three values are written again for each case, so the counter raised by the previous
        // draw does not leak into the next one.
        d->layerG[51][50] = c.g;
        d->layerM[51][50] = c.m;
        d->automap[51][50] = c.automap;
        Draw();
        std::vector<int> g, m;
        for (const auto& e : plat::GetDrawLog()) {
            // Matches by position as well as by picture; the wall's own offset has to be added, as
            // the floor has none.
            if (e.op != "DrawRotaGraph" ||
                At(e) != std::vector<int>({960 + 80 + (c.g == kWall ? 3 : 0), 460 + 40 + (c.g == kWall ? -50 : 0)}))
                continue;
            if (e.image == Image(kWall) || e.image == Image(kFloor)) g.push_back(e.blendParam);
        }
        for (const auto& e : Rota(Image(kOver)))
            m.push_back(e.blendParam);
        EXPECT_EQ(g, c.gParams);
        EXPECT_EQ(m, c.mParams);
        EXPECT_EQ(d->automap[51][50], c.counter);
    }
}

// The tiles stay at (60, 130) and only the party's row changes. Row 119 keeps that cell in the
// window, 11 rows away, but at full brightness, so the darkness of dungeon 1, floor 1 depends on
// where the party stands, from row 120 on, and not on the cell's own row.
TEST_F(MapViewTest, GroundAndDarknessByDungeonFloorAndRow) {
    d->layerB[60][130] = kGround;
    d->layerG[60][130] = kWall;
    d->automap[60][130] = AUTOMAP_SEEN;
    const struct {
        int dungeon, floor, y;
        bool ground;
        int bright;
    } cases[] = {
        {1, 1, 130, false, 50}, {1, 1, 120, false, 50},  {1, 1, 119, false, 255}, {1, 2, 130, false, 255},
        {2, 1, 130, true, 255}, {2, 3, 130, false, 255}, {5, 3, 130, false, 255}, {10, 2, 130, true, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dungeon) + "-" + std::to_string(c.floor) + " row " + std::to_string(c.y));
        d->dungeonNo = c.dungeon;
        d->floorNo = c.floor;
        d->x = 60;
        d->y = c.y;
        d->automap[60][130] = AUTOMAP_SEEN;
        // With the counter at 0 the standing sprite uses cell 8, the picture looked up below; a
        // counter that ran on would select another cell.
        d->spriteCounter = 0;
        Draw();
        const auto ground = Rota(Image(kGround));
        const auto wall = Rota(Image(kWall));
        EXPECT_EQ(ground.size(), c.ground ? 1u : 0u);
        ASSERT_EQ(wall.size(), 1u);
        EXPECT_EQ(std::vector<int>({wall[0].r, wall[0].g, wall[0].b}), std::vector<int>(3, c.bright));
        for (const auto& e : ground)
            EXPECT_EQ(e.r, c.bright);
        // The sprite is never darkened.
        const auto sprite = Rota(d->partySprite[8]);
        ASSERT_FALSE(sprite.empty());
        EXPECT_EQ(sprite[0].r, 255);
    }
}

// The view draws cell by cell and puts the sprite in right after the tiles of the party's cell.
// The walls at x 49 and 50 therefore lie under it and the one at 51 over it.
TEST_F(MapViewTest, TilesAfterThePartysCellCoverTheSprite) {
    d->x = d->y = 50;
    d->facing = FACING_RIGHT;
    // The companion would add a draw of its own, and the list below counts any picture other than
    // the wall as the sprite.
    events->flags[kFlagCompanionGone] = 2;
    for (int dx = -1; dx <= 1; ++dx) {
        d->layerG[50 + dx][50] = kWall;
        d->automap[50 + dx][50] = AUTOMAP_SEEN;
    }
    const int counter = d->spriteCounter;
    Draw(6);
    std::vector<int> order;
    for (const auto& e : plat::GetDrawLog())
        if (e.op == "DrawRotaGraph") order.push_back(e.image == Image(kWall) ? 1 : 2);
    EXPECT_EQ(order, std::vector<int>({1, 1, 2, 1}));
    // One map frame advances the animation counter by exactly one.
    EXPECT_EQ(d->spriteCounter, counter + 1);
}

// The expected colours come from the theme colour 100, 60, 20: the frontier takes its complement,
// 255 - 100 = 155, 195 and 235, and the inner grid takes half, 50, 30 and 10.
TEST_F(MapViewTest, GridOverlayAndFrontierMarksOnMappedCells) {
    d->x = d->y = 50;
    d->gridOverlay = 1;
    d->themeColor[0] = 100;
    d->themeColor[1] = 60;
    d->themeColor[2] = 20;
    // Three mapped floor cells in a row; the last borders an unmapped floor cell.
    for (int x = 50; x <= 53; ++x)
        d->layerG[x][50] = kFloor;
    // Adding 20 starts the cells at the end of their fade. Cell 53 is left unseen, which makes 52
    // the frontier cell, two cells or 160 pixels to the right of the party.
    for (int x = 50; x <= 52; ++x)
        d->automap[x][50] = AUTOMAP_MAPPED + 20;
    Draw();
    const auto grid = Rota(d->gridImage);
    const auto inner = Rota(d->gridImage2);
    // Pass 2: three layers a cell (two of the outline); the frontier adds two outlines; pass 3 repeats the grid.
    EXPECT_EQ(grid.size(), 3u * 2 + 2 + 3u * 2);
    EXPECT_EQ(inner.size(), 3u * 2);
    int frontier = 0;
    for (const auto& e : grid) {
        if (e.r == 155 && e.g == 195 && e.b == 235) {
            ++frontier;
            EXPECT_EQ(e.ints[0], 960 + 80 * 2);
        }
    }
    EXPECT_EQ(frontier, 2);
    for (const auto& e : inner)
        EXPECT_EQ(std::vector<int>({e.r, e.g, e.b}), std::vector<int>({50, 30, 10}));
    // Turning the overlay off removes both grid passes but keeps the two frontier outlines.
    d->gridOverlay = 0;
    Draw();
    EXPECT_EQ(Rota(d->gridImage).size(), 2u);
    EXPECT_TRUE(Rota(d->gridImage2).empty());
}

// The blend, scale, tint and bob of each highlight of a mapped walkable cell that borders an unmapped one: the
// grid of pass 2, the frontier mark (its alphas grow with the cell's fade and stop at their caps) and the faint grid
// of pass 3, through the 80-frame cycle.
TEST_F(MapViewTest, HighlightBlendsScalesAndBobsThroughTheCycle) {
    d->x = d->y = 50;
    d->gridOverlay = 1;
    d->themeColor[0] = 100;
    d->themeColor[1] = 60;
    d->themeColor[2] = 20;
    // The second floor cell stays unmapped, so the party's cell is walkable, mapped and a frontier
    // at once and gets all the highlights.
    d->layerG[50][50] = d->layerG[51][50] = kFloor;
    struct Highlight {
        bool inner;
        int mode, param;
        double scale;
        int lift, rise; // the bob point: lift above the cell, rising by rise and back
        int r, g, b;
    };
    // Expected height on the screen: up by rise during the first 40 frames, then back. Both halves
    // meet at 460 - lift - rise, so there is no jump at phase 40.
    const auto bob = [](int lift, int rise, int p) {
        return p < 40 ? 460 - lift - CGameSystem::Tween(rise, 40, TWEEN_EASE_OUT, 2.0, p)
                      : 460 - lift - rise + CGameSystem::Tween(rise, 40, TWEEN_EASE_IN, 2.0, p - 40);
    };
    // The pulse is 50 plus 2 per frame up to phase 40 and falls likewise: 70 at 10, and 52 at 79.
    // The frontier strengths are 15 and 24 per fade count after the raise: fade 6 becomes 7 and
    // gives 105 and 168. The caps are 150 and 255, reached at fade 20.
    const struct {
        int phase, fade; // the fade the cell holds before the frame; its main tile raises it by one
        int pulse, faintPulse, frontierAlpha, frontierAdd;
    } cases[] = {
        {10, 6, 70, 20, 105, 168},
        {39, 19, 128, 49, 150, 255},
        {40, 20, 130, 40, 150, 255},
        {79, 3, 52, 1, 60, 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        sys->playSeconds = 0;
        // The whole phase goes into the frame field, even 79, with the seconds held at 0.
        sys->frameInSecond = c.phase;
        d->automap[50][50] = AUTOMAP_MAPPED + c.fade;
        // Listed in draw order, since the comparison below goes by index: three layers of the
        // grid, two of the frontier mark, then the three faint ones.
        const Highlight expected[] = {
            {false, plat::kBlendAdd, c.pulse, 0.9, 8, 4, 255, 255, 255},
            {false, plat::kBlendAlpha, 170, 0.94, 8, 4, 255, 255, 255},
            {true, plat::kBlendAlpha, 255, 0.98, 12, 4, 50, 30, 10},
            {false, plat::kBlendAlpha, c.frontierAlpha, 0.9, 8, 6, 155, 195, 235},
            {false, plat::kBlendAdd, c.frontierAdd, 0.9, 8, 6, 155, 195, 235},
            {false, plat::kBlendAdd, c.faintPulse, 0.9, 8, 4, 255, 255, 255},
            {false, plat::kBlendAlpha, 70, 0.94, 8, 4, 255, 255, 255},
            {true, plat::kBlendAlpha, 100, 0.98, 12, 4, 50, 30, 10},
        };
        Draw();
        std::vector<plat::DrawLogEntry> drawn;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawRotaGraph" && (e.image == d->gridImage || e.image == d->gridImage2)) drawn.push_back(e);
        ASSERT_EQ(drawn.size(), std::size(expected));
        for (size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(i);
            const Highlight& h = expected[i];
            const plat::DrawLogEntry& e = drawn[i];
            EXPECT_EQ(e.image, h.inner ? d->gridImage2 : d->gridImage);
            EXPECT_EQ(std::vector<int>({e.blendMode, e.blendParam}), std::vector<int>({h.mode, h.param}));
            EXPECT_EQ(std::vector<int>({e.r, e.g, e.b}), std::vector<int>({h.r, h.g, h.b}));
            EXPECT_EQ(At(e), std::vector<int>({960, bob(h.lift, h.rise, c.phase)}));
            // The scale is read from the first real value, so an entry without any must stop the
            // test here.
            ASSERT_FALSE(e.reals.empty());
            EXPECT_DOUBLE_EQ(e.reals[0], h.scale);
        }
    }
}

// The 32 cells form four rows of eight: 0 and 8 for standing, 16 and 24 for walking. A cell lasts
// 8 counts; standing repeats after 64 and walking after 40, so counter 39 shows walking cell 4 and
// counter 40 cell 0 again. Right and down use rows 0 and 16; up, left and an unknown facing use 8
// and 24. Sideways facings are mirrored.
TEST_F(MapViewTest, SpriteCellAndMirroringByFacingAndMotion) {
    // The facing the held "right" button asks for under the current control mode.
    sys->held[6] = 1;
    int heldFacing = 0;
    // Asks the dungeon which facing the button stands for, so the test does not assume a control
    // mode. The value stays 0 if none answers, which the assertion below rejects.
    for (int f : {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT})
        if (d->IsDirectionHeld(f)) heldFacing = f;
    ASSERT_NE(heldFacing, 0);
    const struct {
        int facing, motion, counter;
        bool held;
        int cell, turn;
    } cases[] = {
        {FACING_UP, 0, 0, false, 8, 0},
        {FACING_UP, 1, 17, false, 24 + 2, 0},
        {FACING_RIGHT, 0, 63, false, 7, 1},
        {FACING_DOWN, 1, 39, false, 16 + 4, 0},
        {FACING_DOWN, 1, 40, false, 16, 0},
        {FACING_LEFT, 0, 9, false, 9, 1},
        {7, 1, 8, false, 25, 1},
        {heldFacing, 0, 8, true, (heldFacing == FACING_RIGHT || heldFacing == FACING_DOWN ? 16 : 24) + 1, -1},
        {heldFacing, -1, 8, true, (heldFacing == FACING_RIGHT || heldFacing == FACING_DOWN ? 0 : 8) + 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.facing) + " motion " + std::to_string(c.motion) + " at " +
                     std::to_string(c.counter));
        sys->held[6] = c.held ? 1 : 0;
        d->spriteCounter = c.counter;
        plat::ClearDrawLog();
        d->DrawPartySprite(960, 398, c.facing, c.motion, 0);
        std::vector<int> cells;
        int turn = -1;
        // Goes through all 32 cells, so an additional or wrong cell shows up in the list and not
        // only the absence of the right one.
        for (int k = 0; k < 32; ++k) {
            for (const auto& e : Rota(d->partySprite[k])) {
                cells.push_back(k);
                turn = e.ints[3];
                EXPECT_EQ(At(e), std::vector<int>({960, 398}));
            }
        }
        EXPECT_EQ(cells, std::vector<int>({c.cell}));
        if (c.turn >= 0) {
            EXPECT_EQ(turn, c.turn);
        }
    }
}

// The circle takes 60 counts and is 80 wide and 26 high from its centre. At 15 the companion is at
// its lowest point and drawn last, in front; at 45 it is at its highest and drawn before the
// shadow and the body, so they cover it.
TEST_F(MapViewTest, CompanionCirclesBehindThenInFrontUntilItLeaves) {
    const struct {
        int counter, flag;
        std::vector<int> order; // 1 companion, 2 shadow, 3 body
        std::vector<int> companionAt;
    } cases[] = {
        {0, 0, {2, 3, 1}, {960 + 80, 398}},
        {15, 1, {2, 3, 1}, {960, 398 + 26}},
        {45, 0, {1, 2, 3}, {960, 398 - 26}},
        {30, 2, {2, 3}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        d->spriteCounter = c.counter;
        events->flags[kFlagCompanionGone] = c.flag;
        plat::ClearDrawLog();
        d->DrawPartySprite(960, 398, FACING_UP, 0, 1);
        std::vector<int> order;
        // Stays empty when the companion is not drawn, which is what the case with flag 2 expects.
        std::vector<int> companionAt;
        for (const auto& e : plat::GetDrawLog()) {
            if (e.op != "DrawRotaGraph") continue;
            if (e.image == d->companionImage[0]) {
                order.push_back(1);
                companionAt = At(e);
            } else if (e.image == d->shadowImage) {
                order.push_back(2);
                EXPECT_EQ(At(e), std::vector<int>({980, 446}));
            } else if (e.image == d->partySprite[8 + (c.counter % 64) / 8]) {
                order.push_back(3);
            }
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(companionAt, c.companionAt);
    }
}

// The raft needs both a dungeon that has one and a step count above 0. Each of the two dungeons
// uses its own tile at its own height: 398 + 82 = 480 in dungeon 6 and 398 + 118 = 516 in dungeon
// 8.
TEST_F(MapViewTest, RaftOnlyInTheDungeonsThatHaveOne) {
    // SetUp gives pictures to four tiles, and these two are not among them.
    d->tileImages[26] = log.MakeImage(4, 4);
    d->tileImages[42] = log.MakeImage(4, 4);
    const struct {
        int dungeon, steps, tile;
        std::vector<int> at;
    } cases[] = {{6, 2, 26, {960, 480}}, {8, 1, 42, {960, 516}}, {6, 0, 26, {}}, {4, 3, 26, {}}, {4, 3, 42, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dungeon);
        d->dungeonNo = c.dungeon;
        d->raftSteps = c.steps;
        plat::ClearDrawLog();
        d->DrawPartySprite(960, 398, FACING_UP, 1, 0);
        const auto raft = Rota(d->tileImages[c.tile]);
        if (c.at.empty()) {
            EXPECT_TRUE(raft.empty());
        } else {
            ASSERT_EQ(raft.size(), 1u);
            EXPECT_EQ(At(raft[0]), c.at);
        }
    }
}

TEST_F(MapViewTest, PlaceLineNamesTheDungeonAndFloor) {
    for (int line : {10, 14, 30, 100, 101})
        d->text.Set(line, u"L" + std::u16string(1, static_cast<char16_t>(u'A' + line % 26)));
    const struct {
        int dungeon, floor, flag;
        std::u16string text;
    } cases[] = {
        {1, 2, 0, u"LK  LW LX  2"},
        {1, 2, 2, u"LO  LW LX  2"},
        {5, 3, 0, u"LE  LW LX  3"},
        {-7, 1, 0, u"  LW LX  1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dungeon);
        events->flags[kFlagFirstDungeonNamed] = c.flag;
        plat::ClearDrawLog();
        d->DrawPlaceLine(100, 200, c.dungeon, c.floor, 10, 20, 30, sys->fonts[0]);
        std::vector<plat::DrawLogEntry> texts;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString") texts.push_back(e);
        // The whole line must be one string draw, not a piece for each part.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(std::vector<int>(texts[0].ints.begin(), texts[0].ints.begin() + 2), std::vector<int>({100, 200}));
    }
}

} // namespace map_view_test
