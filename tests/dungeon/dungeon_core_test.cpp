// The dungeon's rules on the real game objects: the layer reader, the automap and its file, passability, rafts and
// ice, the encounter gauge and roll, the state machine's timings and the return to the town.
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counters of CGameSystem::held and triggered, by button.
constexpr int kCounterOk = 0, kCounterCancel = 1, kCounterExtra1 = 2, kCounterExtra2 = 3, kCounterUp = 4,
              kCounterDown = 5, kCounterRight = 6, kCounterLeft = 7;

std::string LayerText(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// A row of 150 values, all `v` except the listed overrides.
std::string Row(int v, std::initializer_list<std::pair<int, int>> at = {}) {
    std::vector<int> values(DUNGEON_MAP_SIZE, v);
    for (auto [x, value] : at)
        values[x] = value;
    std::string out;
    for (int x = 0; x < DUNGEON_MAP_SIZE; ++x)
        out += (x ? "," : "") + std::to_string(values[x]);
    return out;
}

class DungeonTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        d = world.dungeon.get();
        party = world.party.get();
        events = world.eventManager.get();
        party->CreateCharacters();
        events->flags[1029] = 2;
        std::filesystem::create_directories("Content/data1/Dungeon/OD");
    }

    // An open floor of dungeon `dungeon`: every cell walkable tile 1, the party at (x, y).
    void OpenFloor(int dungeon, int px, int py) {
        d->dungeonNo = dungeon;
        d->floorNo = 1;
        d->LoadFloorGraphics(dungeon, 1);
        for (auto& column : d->layerG)
            std::fill(std::begin(column), std::end(column), 1);
        d->x = px;
        d->y = py;
    }
    void Hold(int counter) {
        std::fill(std::begin(sys->held), std::end(sys->held), 0);
        std::fill(std::begin(sys->triggered), std::end(sys->triggered), 0);
        if (counter >= 0) sys->held[counter] = 1;
    }
    void Press(int counter) {
        Hold(-1);
        sys->held[counter] = 1;
        sys->triggered[counter] = 1;
    }
    // One frame of the scene's logic, as the clock counts it.
    void Frame() {
        ++sys->frameCounter;
        d->UpdateState();
    }

    // The working folder of the automap files; made before the objects and removed after them.
    testsupport::ScopedWorkDir dir{"dungeon_core"};
    app::World world;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;
    CParty* party = nullptr;
    CEventManager* events = nullptr;
};

TEST(DungeonLayerReader, ReadsRowsAsTheFormattedScanDoes) {
    struct Case {
        const char* name;
        std::string bytes;
        CDungeon::Layer layer;
        std::vector<std::pair<std::pair<int, int>, int>> expect; // (x, y) -> value
        bool whole;                                              // else the file is reported as damaged
    };
    std::vector<std::string> full(DUNGEON_MAP_SIZE, Row(1));
    full[0] = Row(1, {{149, 7}});
    full[149] = Row(1, {{0, 9}});
    std::vector<std::string> comma = full;
    comma[3] = Row(1, {{0, 5}}) + ",";
    std::vector<std::string> spaced = full;
    spaced[4] = "2, 3 ,4," + Row(1).substr(6);
    std::vector<std::string> wild = full;
    wild[2] = Row(1, {{0, 101}, {1, -2}, {2, 100}, {3, -1}});
    const std::string shortFile = LayerText({Row(3), Row(4)});
    std::string lineFeeds = LayerText(full);
    std::erase(lineFeeds, '\r');
    std::vector<std::string> negative = full;
    negative[5] = Row(1, {{0, -7}, {1, -1}});
    // Past 32 bits a number keeps its sign at the nearest int; the ends of the int range are values like any other.
    std::vector<std::string> huge = full;
    huge[6] = "4294967297,-4294967297,99999999999999999999," + Row(1).substr(6);
    std::vector<std::string> intEnds = full;
    intEnds[6] = "2147483647,-2147483648," + Row(1).substr(4);

    const std::vector<Case> cases = {
        {"full", LayerText(full), CDungeon::Layer::G, {{{149, 0}, 7}, {{0, 149}, 9}, {{75, 75}, 1}}, true},
        {"trailing comma", LayerText(comma), CDungeon::Layer::G, {{{0, 3}, 5}, {{0, 4}, 1}, {{149, 4}, 1}}, true},
        // White space after a comma is fine; before one it ends the row, and the next row's scan starts two bytes
        // on, inside the same line: it takes that line's last 148 values, and every later row reads the line above.
        {"space",
         LayerText(spaced),
         CDungeon::Layer::G,
         {{{0, 4}, 2},
          {{1, 4}, 3},
          {{2, 4}, 0},
          {{149, 4}, 0},
          {{0, 5}, 4},
          {{147, 5}, 1},
          {{148, 5}, 0},
          {{0, 149}, 1}},
         false},
        {"short", shortFile, CDungeon::Layer::G, {{{0, 0}, 3}, {{0, 1}, 4}, {{0, 2}, 0}, {{149, 149}, 0}}, false},
        // Without the CR the skip passes the line feed and the next line's first digit: every later scan stops at
        // its first comma.
        {"line feeds only",
         lineFeeds,
         CDungeon::Layer::G,
         {{{149, 0}, 7}, {{0, 1}, 0}, {{1, 1}, 0}, {{75, 75}, 0}, {{0, 149}, 0}},
         false},
        {"out of range in G",
         LayerText(wild),
         CDungeon::Layer::G,
         {{{0, 2}, 0}, {{1, 2}, -2}, {{2, 2}, 100}, {{3, 2}, -1}},
         false},
        {"out of range in B", LayerText(wild), CDungeon::Layer::B, {{{0, 2}, -1}, {{1, 2}, -2}, {{2, 2}, 100}}, false},
        // Any negative value is an empty cell, not damage, and stays as it is: in G it is no tile 0.
        {"negative in M", LayerText(negative), CDungeon::Layer::M, {{{0, 5}, -7}, {{1, 5}, -1}}, true},
        {"negative in G", LayerText(negative), CDungeon::Layer::G, {{{0, 5}, -7}, {{1, 5}, -1}, {{2, 5}, 1}}, true},
        {"passage keeps any value", LayerText(wild), CDungeon::Layer::H, {{{0, 2}, 101}, {{1, 2}, -2}}, true},
        {"past 32 bits in G",
         LayerText(huge),
         CDungeon::Layer::G,
         {{{0, 6}, 0}, {{1, 6}, INT_MIN}, {{2, 6}, 0}, {{3, 6}, 1}},
         false},
        {"past 32 bits in H",
         LayerText(huge),
         CDungeon::Layer::H,
         {{{0, 6}, INT_MAX}, {{1, 6}, INT_MIN}, {{2, 6}, INT_MAX}, {{3, 6}, 1}},
         false},
        {"ends of the int range in H",
         LayerText(intEnds),
         CDungeon::Layer::H,
         {{{0, 6}, INT_MAX}, {{1, 6}, INT_MIN}},
         true},
        {"ends of the int range in M",
         LayerText(intEnds),
         CDungeon::Layer::M,
         {{{0, 6}, -1}, {{1, 6}, INT_MIN}},
         false},
        {"empty", "", CDungeon::Layer::G, {{{0, 0}, 0}, {{149, 149}, 0}}, false},
    };
    struct Holder {
        MapLayer cells;
    };
    auto holder = std::make_unique<Holder>();
    MapLayer* layer = &holder->cells;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CDungeon::ReadLayer(c.bytes, c.layer, *layer), c.whole);
        for (const auto& [cell, value] : c.expect)
            EXPECT_EQ((*layer)[cell.first][cell.second], value) << cell.first << "," << cell.second;
    }
}

// Whatever follows the 150th line is ignored, however much of it there is.
TEST_F(DungeonTest, LayerFileLoadsItsLinesWhateverFollowsThem) {
    std::vector<std::string> lines(DUNGEON_MAP_SIZE, Row(1));
    lines[0] = Row(1, {{149, 7}});
    lines[149] = Row(1, {{0, 9}});
    const std::string full = LayerText(lines);
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        int last, first, middle; // cells (149, 0), (0, 149) and (75, 75)
    };
    const Case cases[] = {
        {"missing", false, "", 0, 0, 0},
        {"exact", true, full, 7, 9, 1},
        {"more lines", true, full + LayerText({Row(5), Row(6)}), 7, 9, 1},
        {"five megabytes more", true, full + std::string(size_t{5} << 20, '5'), 7, 9, 1},
    };
    const char* path = "Content/data1/Dungeon/0101_G.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        if (c.present) testsupport::WriteBytes(path, c.bytes);
        d->layerG[149][0] = d->layerG[0][149] = d->layerG[75][75] = 3;
        d->LoadLayer(CDungeon::Layer::G, 1, 1);
        EXPECT_EQ(d->layerG[149][0], c.last);
        EXPECT_EQ(d->layerG[0][149], c.first);
        EXPECT_EQ(d->layerG[75][75], c.middle);
    }
}

TEST_F(DungeonTest, RevealMapsWalkableCellsAndSeesTheRest) {
    OpenFloor(1, 10, 10);
    d->layerG[11][10] = 4; // a wall to the right
    d->layerG[10][11] = 4; // and below
    d->RevealAround(10, 10);
    EXPECT_EQ(d->automap[10][10], AUTOMAP_MAPPED);
    EXPECT_EQ(d->automap[11][10], AUTOMAP_SEEN) << "a wall beside the party is seen, never mapped";
    EXPECT_EQ(d->automap[12][10], AUTOMAP_SEEN) << "behind a wall stays seen";
    EXPECT_EQ(d->automap[10][8], AUTOMAP_MAPPED) << "two ahead over a walkable cell";
    EXPECT_EQ(d->automap[11][11], AUTOMAP_SEEN) << "diagonal between two walls";
    EXPECT_EQ(d->automap[9][11], AUTOMAP_MAPPED) << "diagonal beside one walkable neighbour";
    EXPECT_EQ(d->automap[13][10], AUTOMAP_SEEN) << "distance 3";
    EXPECT_EQ(d->automap[14][10], AUTOMAP_UNSEEN);

    // The map's corner: nothing off the map is touched.
    d->RevealAround(0, 0);
    EXPECT_EQ(d->automap[0][0], AUTOMAP_MAPPED);
    EXPECT_EQ(d->automap[3][0], AUTOMAP_SEEN);

    // A cell opened only by the passage layer is neither mapped nor seen from itself.
    d->layerG[50][50] = 4;
    d->layerH[50][50] = 1;
    d->RevealAround(50, 50);
    EXPECT_EQ(d->automap[50][50], AUTOMAP_UNSEEN);
    d->RevealAround(51, 50);
    EXPECT_EQ(d->automap[50][50], AUTOMAP_SEEN);
}

// Each cell of the mapping list by its own condition: a cell two steps out needs the cell between, a diagonal one
// either of the two cells beside it and the party. Cells at a distance of 4 stay unseen; what is already seen or
// mapped keeps its fade counter.
TEST_F(DungeonTest, RevealMapsEachCellByItsOwnNeighbours) {
    struct Offset {
        int dx, dy;
    };
    struct Case {
        std::vector<Offset> walls;
        Offset cell;
        int expected;
    };
    const Case cases[] = {
        {{{0, -1}}, {0, -2}, AUTOMAP_SEEN},
        {{{1, 0}}, {2, 0}, AUTOMAP_SEEN},
        {{{0, 1}}, {0, 2}, AUTOMAP_SEEN},
        {{{-1, 0}}, {-2, 0}, AUTOMAP_SEEN},
        {{}, {0, 2}, AUTOMAP_MAPPED},
        {{}, {-2, 0}, AUTOMAP_MAPPED},
        {{{0, -1}, {1, 0}}, {1, -1}, AUTOMAP_SEEN},
        {{{0, -1}}, {1, -1}, AUTOMAP_MAPPED},
        {{{1, 0}}, {1, -1}, AUTOMAP_MAPPED},
        {{{0, 1}, {1, 0}}, {1, 1}, AUTOMAP_SEEN},
        {{{0, 1}}, {1, 1}, AUTOMAP_MAPPED},
        {{{1, 0}}, {1, 1}, AUTOMAP_MAPPED},
        {{{0, 1}, {-1, 0}}, {-1, 1}, AUTOMAP_SEEN},
        {{{0, 1}}, {-1, 1}, AUTOMAP_MAPPED},
        {{{-1, 0}}, {-1, 1}, AUTOMAP_MAPPED},
        {{{0, -1}, {-1, 0}}, {-1, -1}, AUTOMAP_SEEN},
        {{{0, -1}}, {-1, -1}, AUTOMAP_MAPPED},
        {{{-1, 0}}, {-1, -1}, AUTOMAP_MAPPED},
        {{}, {3, 1}, AUTOMAP_UNSEEN},
        {{}, {-1, -3}, AUTOMAP_UNSEEN},
        {{}, {-3, 0}, AUTOMAP_SEEN},
        {{}, {2, 1}, AUTOMAP_SEEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell.dx << ", " << c.cell.dy);
        OpenFloor(1, 20, 20);
        for (auto& column : d->automap)
            std::fill(std::begin(column), std::end(column), AUTOMAP_UNSEEN);
        for (const Offset& w : c.walls)
            d->layerG[20 + w.dx][20 + w.dy] = 4;
        d->RevealAround(20, 20);
        EXPECT_EQ(d->automap[20 + c.cell.dx][20 + c.cell.dy], c.expected);
    }
    // A reveal rewrites neither a seen cell nor a mapped one, so their fade counters run on.
    OpenFloor(1, 20, 20);
    d->automap[22][21] = AUTOMAP_SEEN + 7;
    d->layerG[22][21] = 4;
    d->automap[21][20] = AUTOMAP_MAPPED + 9;
    d->RevealAround(20, 20);
    EXPECT_EQ(d->automap[22][21], AUTOMAP_SEEN + 7);
    EXPECT_EQ(d->automap[21][20], AUTOMAP_MAPPED + 9);
}

TEST_F(DungeonTest, AutomapFileKeepsOnlyTheHundreds) {
    OpenFloor(1, 10, 10);
    d->automap[0][0] = 105;
    d->automap[1][0] = 210;
    d->automap[0][1] = 200;
    ASSERT_TRUE(d->SaveAutomap(1, 2));
    EXPECT_EQ(std::filesystem::file_size("Content/data1/Dungeon/OD/0102_OD.txt"), 22500u);
    d->automap[5][5] = 200;
    d->LoadAutomap(1, 2);
    EXPECT_EQ(d->automap[0][0], 100);
    EXPECT_EQ(d->automap[1][0], 200);
    EXPECT_EQ(d->automap[0][1], 200);
    EXPECT_EQ(d->automap[5][5], 0);
    EXPECT_EQ(d->CountMappedCells(1, 2), 2);

    // Short: the missing bytes are unseen. Missing: all unseen.
    {
        std::ofstream f("Content/data1/Dungeon/OD/0103_OD.txt", std::ios::binary | std::ios::trunc);
        f << '\x02' << '\x01';
    }
    d->LoadAutomap(1, 3);
    EXPECT_EQ(d->automap[0][0], 200);
    EXPECT_EQ(d->automap[1][0], 100);
    EXPECT_EQ(d->automap[2][0], 0);
    std::filesystem::remove("Content/data1/Dungeon/OD/0104_OD.txt");
    d->LoadAutomap(1, 4);
    EXPECT_EQ(d->CountExploredCells(), 0);
    EXPECT_EQ(d->CountMappedCells(1, 4), 0);

    // A write that fails keeps the map in memory and says so.
    std::filesystem::create_directories("Content/data1/Dungeon/OD/0105_OD.txt/blocked");
    d->automap[7][7] = 200;
    EXPECT_FALSE(d->SaveAutomap(1, 5));
    EXPECT_EQ(d->automap[7][7], 200);
    std::filesystem::remove_all("Content/data1/Dungeon/OD/0105_OD.txt");
}

// Every floor entry reloads the tile pictures by the dungeon's numbering and sets its offsets; the first dungeon's
// third floor numbers its tiles 1 to 29 apart, and the next floor entered numbers them as usual again.
TEST_F(DungeonTest, FloorGraphicsNumberTheTilesOfEachDungeonAndFloor) {
    // Pictures of dungeon 1 told apart by their widths: GridNN.png is NN pixels wide.
    for (int n : {1, 2, 4, 18, 21, 23, 30}) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(n) * 4, 255);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), n, 1, n * 4, true, true, &png));
        char path[64];
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D01/Grid%02d.png", n);
        testsupport::WriteBytes(path, std::string(png.begin(), png.end()));
    }
    // The width of the tile's picture; 0 without a picture, -1 when its file is missing.
    const auto picture = [this](int tile) {
        int w = 0, h = 0;
        return plat::GetImageSize(d->tileImages[tile], &w, &h) == 0 ? w : (d->tileImages[tile] == 0 ? 0 : -1);
    };
    constexpr int kNone = 0, kMissing = -1;
    struct Case {
        int dungeon, floor, tile, picture, dx, dy;
    };
    // In order: each row enters its floor anew.
    // clang-format off
    const Case cases[] = {
        {1, 1, 1, 1, 2, 56},      {1, 1, 2, 2, 0, 0},       {1, 1, 4, 4, 0, -72},     {1, 1, 21, 21, 0, 0},
        {1, 3, 1, 1, 2, 56},      {1, 3, 2, 18, 0, 4},      {1, 3, 3, 2, 0, 0},       {1, 3, 18, 18, 0, 4},
        {1, 3, 21, 4, 0, -72},    {1, 3, 22, 23, 0, -72},   {1, 3, 4, kNone, 0, 0},   {1, 3, 8, kNone, 0, 0},
        {1, 3, 23, kNone, 0, 0},  {1, 3, 29, kNone, 0, 0},  {1, 3, 30, 30, 0, 0},
        {1, 2, 2, 2, 0, 0},       {1, 2, 4, 4, 0, -72},     {1, 2, 23, 23, 0, -72},
        {4, 1, 13, kMissing, 23, -71},   {4, 1, 37, kMissing, -9, -84},   {8, 1, 36, kMissing, 2, -206},
        {9, 1, 13, kMissing, 0, 0},
        {2, 1, 14, kMissing, 0, -60},    {3, 1, 2, kMissing, 0, -200},    {5, 1, 18, kMissing, 17, -65},
        {6, 1, 23, kMissing, 0, -109},   {7, 1, 47, kMissing, 0, 95},     {7, 1, 46, kMissing, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dungeon " << c.dungeon << " floor " << c.floor << " tile " << c.tile);
        d->LoadFloorGraphics(c.dungeon, c.floor);
        EXPECT_EQ(picture(c.tile), c.picture);
        if (c.picture != kNone)
            EXPECT_EQ((std::vector<int>{d->tileOffsets[c.tile][0], d->tileOffsets[c.tile][1]}),
                      (std::vector<int>{c.dx, c.dy}));
    }
}

// Which main-layer tiles each dungeon walks on and which one is its ice, the same on every floor.
TEST_F(DungeonTest, EachDungeonWalksItsOwnTilesAndSlidesOnItsIce) {
    struct Case {
        int dungeon;
        std::vector<int> walkable, ice;
    };
    const Case cases[] = {
        {1, {1, 6}, {}},
        {2, {1, 2, 3, 16, 17, 18}, {}},
        {3, {1, 3, 4}, {}},
        {4, {1, 3, 4, 30, 32}, {32}},
        {5, {1, 2, 3, 4, 5, 6, 7, 36, 37}, {}},
        {6, {1, 2, 3, 4, 24, 25, 26, 27, 28}, {}},
        {7, {1, 16, 18, 19, 31, 32, 33, 43, 44, 46}, {16}},
        {8, {1, 2, 3, 4, 12, 41, 42, 44, 45}, {45}},
        {10, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        d->LoadFloorGraphics(c.dungeon, 2);
        std::vector<int> walkable, ice;
        for (int tile = -1; tile < TILE_ID_COUNT; ++tile) {
            if (d->IsWalkableTile(tile)) walkable.push_back(tile);
            if (d->IsSlideTile(tile)) ice.push_back(tile);
        }
        EXPECT_EQ(walkable, c.walkable);
        EXPECT_EQ(ice, c.ice);
    }
}

TEST_F(DungeonTest, PassabilityTilesPassagesAndTheMapEdge) {
    OpenFloor(1, 0, 0);
    EXPECT_EQ(d->IsWalkableTile(0), 0);
    EXPECT_EQ(d->IsWalkableTile(6), 1);
    d->layerG[1][0] = 4;
    EXPECT_EQ(d->CanMove(FACING_RIGHT), 0);
    d->layerH[1][0] = 1;
    EXPECT_EQ(d->CanMove(FACING_RIGHT), 1);
    EXPECT_EQ(d->CanMove(FACING_UP), 0) << "off the map";
    EXPECT_EQ(d->CanMove(FACING_LEFT), 0);
    EXPECT_EQ(d->GetTileToward(0, 0, FACING_UP), 0);
    EXPECT_EQ(d->GetTileToward(0, 0, 3), 1) << "no neighbour: the cell itself";

    // Dungeons 9 and 10 walk nowhere but through the passage layer; dungeon 5 has no ice after dungeon 4.
    OpenFloor(9, 5, 5);
    for (int tile = 0; tile <= 100; ++tile)
        ASSERT_EQ(d->IsWalkableTile(tile), 0) << tile;
    OpenFloor(4, 5, 5);
    EXPECT_EQ(d->IsSlideTile(32), 1);
    OpenFloor(5, 5, 5);
    EXPECT_EQ(d->IsSlideTile(32), 0);

    // Facing a wall: the party turns and stays.
    OpenFloor(1, 10, 10);
    d->layerG[11][10] = 4;
    d->state = DUNGEON_IDLE;
    sys->frameCounter = 5;
    Hold(kCounterRight);
    Frame();
    EXPECT_EQ(d->facing, FACING_RIGHT);
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(d->x, 10);
}

TEST_F(DungeonTest, RaftCrossesWaterWithoutRaisingTheGauge) {
    OpenFloor(6, 10, 10);
    d->layerG[10][10] = 25;
    for (int x = 11; x <= 13; ++x)
        d->layerG[x][10] = 5;
    d->encounterBase = 18;
    d->provisionEffects[41] = 5;
    d->state = DUNGEON_IDLE;
    sys->frameCounter = 5;
    const int steps = party->steps;
    Hold(kCounterRight);
    Frame();
    ASSERT_EQ(d->state, DUNGEON_STEPPING);
    EXPECT_EQ(d->raftSteps, 3);
    EXPECT_EQ(d->layerG[10][10], 5) << "the raft leaves its cell";
    Hold(-1);
    int frames = 1;
    while (d->state == DUNGEON_STEPPING && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 37) << "three cells of 12 frames after the starting frame";
    EXPECT_EQ(d->x, 13);
    EXPECT_EQ(d->layerG[13][10], 25);
    EXPECT_EQ(party->steps, steps + 3);
    EXPECT_EQ(d->encounterGauge, 0);
    EXPECT_EQ(d->provisionEffects[41], 4) << "the per-step effects tick once for the crossing";

    // Off the raft onto land: an ordinary step, the raft stays behind.
    d->layerG[14][10] = 1;
    sys->frameCounter = 5;
    Hold(kCounterRight);
    Frame();
    EXPECT_EQ(d->raftSteps, 0);
    EXPECT_EQ(d->state, DUNGEON_STEPPING);
}

TEST_F(DungeonTest, IceSlidesToAWallOrOntoAFloor) {
    OpenFloor(4, 10, 10);
    d->layerG[11][10] = d->layerG[12][10] = 32;
    d->layerG[13][10] = 2; // not walkable in dungeon 4
    EXPECT_EQ(d->CountIceSteps(FACING_RIGHT), 2);
    d->layerG[13][10] = 1;
    EXPECT_EQ(d->CountIceSteps(FACING_RIGHT), 3);
    EXPECT_EQ(d->CountIceSteps(FACING_DOWN), 1) << "an ordinary step on an ice floor";

    d->encounterBase = 18;
    d->state = DUNGEON_IDLE;
    sys->frameCounter = 5;
    Hold(kCounterRight);
    Frame();
    Hold(-1);
    for (int i = 0; i < 60 && d->state == DUNGEON_STEPPING; ++i)
        Frame();
    EXPECT_EQ(d->x, 13);
    EXPECT_GE(d->encounterGauge, 3) << "every ice cell raises the gauge";

    // A blocking marker on the ice ahead: the party only turns, and leaves no slide count for a later step to run on.
    OpenFloor(4, 10, 10);
    d->layerG[11][10] = d->layerG[12][10] = 32;
    events->flags[901] = EVENT_FLAG_ARMED;
    events->markers[0] = events->CreateEvent(11, 10, 901, 0, 0);
    ASSERT_EQ(events->IsTileBlocked(11, 10), 1);
    d->facing = FACING_UP;
    d->state = DUNGEON_IDLE;
    sys->frameCounter = 5;
    Hold(kCounterRight);
    Frame();
    EXPECT_EQ(d->facing, FACING_RIGHT);
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(d->x, 10);
    EXPECT_EQ(d->iceSteps, 0);
}

TEST_F(DungeonTest, EncounterIncreaseAndRoll) {
    // Two members, one in the front row and one in reserve: both count.
    struct Case {
        std::vector<int> effects; // active provision effects
        std::vector<int> skills;  // learned by the reserve member
        int quiet1, quiet2;       // special effect 73 of the two members
        int in, out;
    };
    party->formation[0] = 1;
    party->formation[7] = 2;
    party->JoinCharacter(1);
    party->JoinCharacter(2);
    const std::vector<Case> cases = {
        {{}, {}, 0, 0, 19, 19},
        {{4, 44}, {}, 0, 0, 19, 10},
        {{4}, {}, 0, 0, 100, 85},
        {{41, 42, 43}, {}, 0, 0, 100, 42},
        {{4, 41, 42, 43, 44}, {}, 0, 0, 100, 22},
        {{}, {2166}, 0, 0, 19, 15},
        {{}, {3377}, 0, 0, 19, 9},
        {{}, {3376}, 0, 0, 19, 12},
        {{}, {3375}, 0, 0, 19, 14},
        {{}, {3375, 3376}, 0, 0, 19, 12}, // the strongest of the three alone
        {{}, {3375, 3376, 3377}, 0, 0, 19, 9},
        {{}, {2166, 3377}, 0, 0, 19, 7}, // 15, then halved
        {{}, {3377}, 0, 0, 1, 0},        // a rise can vanish
        {{}, {}, 1, 0, 100, 99},
        {{}, {}, 30, 20, 19, 9}, // the members' effects add up
        {{}, {}, 89, 0, 19, 2},
        {{}, {}, 45, 45, 19, 1},             // 90: the cap
        {{}, {}, 100, 20, 19, 1},            // 120 counts as 90
        {{}, {}, 100, 20, 100, 10},          // also on a larger rise
        {{}, {}, 30, -20, 100, 70},          // a negative value adds nothing
        {{4}, {2166, 3376}, 0, 10, 100, 40}, // 85, 68, 45, 40: every step truncates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in " << c.in << " out " << c.out);
        std::fill(std::begin(d->provisionEffects), std::end(d->provisionEffects), 0);
        for (int e : c.effects)
            d->provisionEffects[e] = 1;
        for (int id : {1, 2})
            std::fill(std::begin(party->Character(id)->learnedSkills), std::end(party->Character(id)->learnedSkills),
                      0);
        for (int skill : c.skills)
            party->Character(2)->AddLearnedSkill(skill);
        party->Character(1)->specialEffects[73] = c.quiet1;
        party->Character(2)->specialEffects[73] = c.quiet2;
        EXPECT_EQ(d->ReduceEncounterIncrease(c.in), c.out);
    }
    for (int id : {1, 2})
        std::fill(std::begin(party->Character(id)->learnedSkills), std::end(party->Character(id)->learnedSkills), 0);
    party->Character(1)->specialEffects[73] = party->Character(2)->specialEffects[73] = 0;

    // The chance in thousandths at the edges of each band: a draw of c - 1 succeeds, a draw of c fails.
    auto seedDrawing = [](int value) {
        for (uint32_t seed = 1; seed < 200000; ++seed) {
            plat::SeedRand(seed);
            if (plat::Rand(1000) == value) return seed;
        }
        ADD_FAILURE() << "no seed draws " << value;
        return 1u;
    };
    struct Band {
        int gauge, chance;
    };
    const Band bands[] = {{401, 0},   {404, 1},   {450, 12},  {499, 24},   {500, 33},    {666, 88},   {667, 83},
                          {700, 100}, {840, 170}, {841, 175}, {1000, 334}, {1666, 1000}, {1667, 1001}};
    for (const Band& b : bands) {
        SCOPED_TRACE(b.gauge);
        if (b.chance >= 1) {
            plat::SeedRand(seedDrawing(b.chance - 1));
            EXPECT_EQ(d->RollEncounter(b.gauge), 1);
        }
        if (b.chance <= 1000) {
            plat::SeedRand(seedDrawing(b.chance));
            EXPECT_EQ(d->RollEncounter(b.gauge), 0);
        }
    }

    // No draw at 400 or below; from 1667 on the roll always succeeds.
    plat::SeedRand(7);
    const int first = plat::Rand(1000);
    plat::SeedRand(7);
    EXPECT_EQ(d->RollEncounter(400), 0);
    EXPECT_EQ(plat::Rand(1000), first);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(d->RollEncounter(1667), 1);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(d->RollEncounter(401), 0) << "chance 0 in a thousand";

    // Closed encounters: no rise at all.
    std::fill(std::begin(d->provisionEffects), std::end(d->provisionEffects), 0);
    events->flags[1029] = 0;
    EXPECT_EQ(d->AddEncounterGauge(18), 0);
    events->flags[1029] = 2;
    events->flags[2112] = 2;
    EXPECT_EQ(d->AddEncounterGauge(18), 0);
    events->flags[3011] = 2;
    const int inc = d->AddEncounterGauge(18);
    EXPECT_GE(inc, 1);
    EXPECT_LE(inc, 19);
}

TEST_F(DungeonTest, EncounterStartRaisesTheBondOfTheFrontRowOnly) {
    // Front slots 0..3 and one reserve member (5); 0 is an empty slot.
    struct Case {
        std::vector<int> front;
        std::vector<int> raised;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{0, 2, 0, 4}, {2, 4}}, // the preview record 0 is nobody's bond
        {{0, 0, 0, 3}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raised.size());
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        std::copy(c.front.begin(), c.front.end(), party->formation);
        party->formation[4] = 5;
        std::vector<int> before;
        for (int id = 0; id <= 5; ++id)
            before.push_back(party->Character(id)->bond);
        d->StartRandomEncounter();
        for (int id = 0; id <= 5; ++id) {
            const bool raised = std::find(c.raised.begin(), c.raised.end(), id) != c.raised.end();
            EXPECT_EQ(party->Character(id)->bond - before[static_cast<size_t>(id)], raised ? 1 : 0) << "id " << id;
        }
    }
}

// The held buttons pick the first facing of 1, 2, 4, 8 that the control mode gives them; the diagonal mode needs a
// pair. A direction starts a step on an open floor; without one the party keeps its facing and stays.
TEST_F(DungeonTest, ControlModesTurnTheHeldButtonsIntoAFacing) {
    struct Case {
        int mode;
        std::vector<int> held; // button counters
        int facing;            // 0: no direction, no step
    };
    const Case cases[] = {
        {CONTROL_DIRECT, {kCounterUp}, FACING_UP},
        {CONTROL_DIRECT, {kCounterRight}, FACING_RIGHT},
        {CONTROL_DIRECT, {kCounterDown}, FACING_DOWN},
        {CONTROL_DIRECT, {kCounterLeft}, FACING_LEFT},
        {CONTROL_DIRECT, {kCounterUp, kCounterRight}, FACING_UP},
        {CONTROL_DIRECT, {kCounterLeft, kCounterDown}, FACING_DOWN},
        {CONTROL_ROTATED, {kCounterRight}, FACING_UP},
        {CONTROL_ROTATED, {kCounterDown}, FACING_RIGHT},
        {CONTROL_ROTATED, {kCounterLeft}, FACING_DOWN},
        {CONTROL_ROTATED, {kCounterUp}, FACING_LEFT},
        {CONTROL_ROTATED, {kCounterUp, kCounterLeft}, FACING_DOWN},
        {CONTROL_DIAGONAL, {kCounterUp}, 0},
        {CONTROL_DIAGONAL, {kCounterRight}, 0},
        {CONTROL_DIAGONAL, {kCounterUp, kCounterDown}, 0},
        {CONTROL_DIAGONAL, {kCounterUp, kCounterRight}, FACING_UP},
        {CONTROL_DIAGONAL, {kCounterDown, kCounterRight}, FACING_RIGHT},
        {CONTROL_DIAGONAL, {kCounterDown, kCounterLeft}, FACING_DOWN},
        {CONTROL_DIAGONAL, {kCounterUp, kCounterLeft}, FACING_LEFT},
        {CONTROL_DIAGONAL, {kCounterRight, kCounterDown, kCounterLeft}, FACING_RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " facing " << c.facing);
        OpenFloor(1, 10, 10);
        sys->dungeonControlMode = c.mode;
        d->facing = FACING_LEFT;
        d->state = DUNGEON_IDLE;
        sys->frameCounter = 5;
        Hold(-1);
        for (int counter : c.held)
            sys->held[counter] = 1;
        Frame();
        EXPECT_EQ(d->facing, c.facing ? c.facing : FACING_LEFT);
        EXPECT_EQ(d->state, c.facing ? DUNGEON_STEPPING : DUNGEON_IDLE);
    }
    sys->dungeonControlMode = CONTROL_DIRECT;
}

// The edge of the explored area: a neighbour on the map with a walkable main tile that is not yet mapped (its
// automap value, fade counter included, below 200).
TEST_F(DungeonTest, UnmappedWalkableNeighbourMarksTheExploredEdge) {
    struct Case {
        const char* what;
        int x, y;   // the cell asked about
        int nx, ny; // one neighbour changed
        int tile, passage, automap;
        int expected;
    };
    const Case cases[] = {
        {"all mapped", 10, 10, 10, 9, 1, 0, AUTOMAP_MAPPED, 0},
        {"seen above", 10, 10, 10, 9, 1, 0, AUTOMAP_SEEN, 1},
        {"unseen to the left", 10, 10, 9, 10, 1, 0, AUTOMAP_UNSEEN, 1},
        {"seen and fading", 10, 10, 11, 10, 1, 0, AUTOMAP_SEEN + 20, 1},
        {"mapped and fading", 10, 10, 10, 11, 1, 0, AUTOMAP_MAPPED + 15, 0},
        {"a wall", 10, 10, 11, 10, 4, 0, AUTOMAP_UNSEEN, 0},
        {"a passage through a wall", 10, 10, 11, 10, 4, 1, AUTOMAP_UNSEEN, 0},
        {"a diagonal is no neighbour", 10, 10, 11, 11, 1, 0, AUTOMAP_UNSEEN, 0},
        {"the map's corner", 0, 0, 1, 0, 1, 0, AUTOMAP_MAPPED, 0},
        {"the far corner", 149, 149, 148, 149, 1, 0, AUTOMAP_SEEN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFloor(1, 10, 10);
        for (auto& column : d->automap)
            std::fill(std::begin(column), std::end(column), AUTOMAP_MAPPED);
        for (auto& column : d->layerH)
            std::fill(std::begin(column), std::end(column), 0);
        d->layerG[c.nx][c.ny] = c.tile;
        d->layerH[c.nx][c.ny] = c.passage;
        d->automap[c.nx][c.ny] = c.automap;
        EXPECT_EQ(d->HasUnmappedWalkableNeighbour(c.x, c.y), c.expected);
    }
}

// OK starts a confirm marker on the party's cell before one on the cell ahead, and with neither switches the grid.
TEST_F(DungeonTest, OkStartsTheMarkerHereThenAheadElseSwitchesTheGrid) {
    constexpr int kNumber = 901;
    struct Case {
        bool here, ahead;
        int startedX; // -1: no event, the grid switched
    };
    const Case cases[] = {{true, true, 10}, {false, true, 11}, {true, false, 10}, {false, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "here " << c.here << " ahead " << c.ahead);
        OpenFloor(1, 10, 10);
        for (auto& m : events->markers)
            m.reset();
        events->current.reset();
        events->flags[kNumber] = EVENT_FLAG_ARMED;
        // The marker ahead takes the lower slot, so only the order of the two searches can favour the one here.
        if (c.ahead) {
            events->markers[0] = events->CreateEvent(11, 10, kNumber, 0, 0);
            events->markers[0]->trigger = TRIGGER_CONFIRM_FACING;
        }
        if (c.here) {
            events->markers[1] = events->CreateEvent(10, 10, kNumber, 0, 1);
            events->markers[1]->trigger = TRIGGER_CONFIRM_ON;
        }
        d->facing = FACING_RIGHT;
        d->gridOverlay = 0;
        d->state = DUNGEON_IDLE;
        sys->frameCounter = 5;
        Press(kCounterOk);
        Frame();
        if (c.startedX < 0) {
            EXPECT_EQ(events->current, nullptr);
            EXPECT_EQ(d->gridOverlay, 1);
        } else {
            ASSERT_NE(events->current, nullptr);
            EXPECT_EQ(events->current->x, c.startedX);
            EXPECT_EQ(events->current->markerSlot, c.startedX == 10 ? 1 : 0);
            EXPECT_EQ(d->gridOverlay, 0);
        }
        EXPECT_EQ(d->state, DUNGEON_IDLE);
    }
    for (auto& m : events->markers)
        m.reset();
    events->current.reset();
}

// Each count-down lowers by one exactly the effects it owns, and leaves an effect that is not running at 0.
TEST_F(DungeonTest, ProvisionEffectsCountDownWhereTheyAct) {
    std::vector<int> afterBattle;
    for (int i = 1; i < PROVISION_EFFECT_COUNT; ++i)
        if (i != 4 && (i < 27 || i > 30) && (i < 41 || i > 44) && (i < 59 || i > 64) && i != 73 && i != 74)
            afterBattle.push_back(i);
    struct Case {
        const char* what;
        void (CDungeon::*tick)();
        bool member; // a formation member with no battle unit
        std::vector<int> down;
    };
    const Case cases[] = {
        {"per step", &CDungeon::TickEffectsPerStep, true, {4, 41, 42, 43, 44}},
        {"at the encounter", &CDungeon::TickEffectsAtEncounter, true, {59, 60, 63, 64, 73, 74}},
        {"after a battle", &CDungeon::TickEffectsAfterBattle, true, afterBattle},
        {"a member absent", &CDungeon::TickEffectsForAbsent, true, {27, 28, 29, 30}},
        {"nobody absent", &CDungeon::TickEffectsForAbsent, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        if (c.member) party->formation[2] = 1;
        std::fill(std::begin(d->provisionEffects), std::end(d->provisionEffects), 3);
        for (int idle : {5, 28, 43, 60}) // one of every count-down, not running
            d->provisionEffects[idle] = 0;
        (d->*c.tick)();
        std::vector<int> down;
        for (int i = 0; i < PROVISION_EFFECT_COUNT; ++i) {
            if (d->provisionEffects[i] == 2) down.push_back(i);
            EXPECT_TRUE(d->provisionEffects[i] >= 0) << i;
        }
        std::vector<int> want;
        for (int i : c.down)
            if (i != 5 && i != 28 && i != 43 && i != 60) want.push_back(i);
        EXPECT_EQ(down, want);
    }
}

// A step lowers every running workshop order by the square root of the average level, halved, plus 1.
TEST_F(DungeonTest, StepsAdvanceTheWorkshopOrdersByTheAverageLevel) {
    const WorkshopOrder saved[3] = {workshopOrders[0], workshopOrders[1], workshopOrders[2]};
    struct Case {
        int level, before, after;
    };
    const Case cases[] = {{1, 10, 9},  {3, 10, 9},  {4, 10, 8},   {15, 10, 8}, {16, 10, 7},
                          {35, 10, 7}, {36, 10, 6}, {100, 10, 4}, {100, 5, 0}, {100, 0, 0}};
    std::fill(std::begin(party->joined), std::end(party->joined), 0);
    std::fill(std::begin(party->formation), std::end(party->formation), 0);
    party->joined[1] = 1;
    party->formation[0] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " from " << c.before);
        party->Character(1)->level = c.level;
        for (WorkshopOrder& order : workshopOrders)
            order.workLeft = c.before;
        d->AdvanceWorkshopOrders();
        for (const WorkshopOrder& order : workshopOrders)
            EXPECT_EQ(order.workLeft, c.after);
    }
    std::copy(std::begin(saved), std::end(saved), workshopOrders);
}

TEST_F(DungeonTest, TitleCardMapViewAndBattleStartTimings) {
    OpenFloor(1, 10, 10);
    party->formation[0] = 1;
    party->JoinCharacter(1);
    d->state = DUNGEON_ENTERING;
    sys->frameCounter = 0;
    for (int i = 0; i < 28; ++i)
        Frame();
    Press(kCounterOk);
    Frame(); // frame 29: too early
    EXPECT_EQ(sys->frameCounter, 29);
    Hold(-1);
    for (int i = 0; i < 150; ++i)
        Frame();
    EXPECT_EQ(sys->frameCounter, 119) << "the card holds until a button";
    EXPECT_EQ(d->automap[10][10], AUTOMAP_MAPPED) << "revealed on the first frame";
    Press(kCounterCancel);
    Frame();
    Hold(-1);
    for (int i = 0; i < 100 && d->state == DUNGEON_ENTERING; ++i)
        Frame();
    EXPECT_EQ(d->state, DUNGEON_IDLE);

    // Leaving the full map skips the arrival checks: a certain encounter does not start.
    events->flags[1027] = 2;
    d->encounterGauge = 5000;
    sys->frameCounter = 5;
    Press(kCounterExtra1);
    Frame();
    ASSERT_EQ(d->state, DUNGEON_MAP_VIEW);
    Hold(kCounterRight);
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_EQ(d->mapScrollX, -560);
    Press(kCounterCancel);
    Frame();
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    Hold(-1);
    Frame();
    EXPECT_EQ(d->state, DUNGEON_IDLE);

    // The arrival checks of a first idle frame start it; the battle begins after 60 frames or a button.
    sys->frameCounter = 0;
    Frame();
    ASSERT_EQ(d->state, DUNGEON_BATTLE_START);
    for (int i = 0; i < 59; ++i)
        Frame();
    EXPECT_EQ(sys->scene, SCENE_TITLE);
    Frame();
    EXPECT_EQ(sys->scene, SCENE_BATTLE);
    EXPECT_EQ(d->encounterGauge, 0);
}

// Extra 2 forces the gauge up to a certain encounter on the next step, once, and only while encounters are open;
// Extra 1 without the map falls through to it.
TEST_F(DungeonTest, ExtraButtonsOpenTheMapOrForceAnEncounter) {
    struct Case {
        const char* name;
        bool extra1, mapOpen, encountersPaused;
        int gauge;
        int state, gaugeAfter;
        bool sound;
    };
    const Case cases[] = {
        {"forced", false, false, false, 1999, DUNGEON_IDLE, 2000, true},
        {"already certain", false, false, false, 2000, DUNGEON_IDLE, 2000, false},
        {"encounters paused", false, false, true, 100, DUNGEON_IDLE, 100, false},
        {"extra 1 without the map", true, false, false, 100, DUNGEON_IDLE, 2000, true},
        {"extra 1 opens the map first", true, true, false, 100, DUNGEON_MAP_VIEW, 100, false},
    };
    testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(4800, 1000));
    const int sound = sys->seHandles[SE_GAME_OVER1] = plat::LoadSound("se.wav", 2);
    ASSERT_GT(sound, 0);
    OpenFloor(1, 10, 10);
    party->JoinCharacter(1);
    party->formation[0] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::StopSound(sound);
        events->flags[1027] = c.mapOpen ? 2 : 0;
        events->flags[2112] = c.encountersPaused ? 2 : 0;
        d->encounterGauge = c.gauge;
        d->state = DUNGEON_IDLE;
        sys->frameCounter = 5;
        Press(kCounterExtra2);
        if (c.extra1) sys->triggered[kCounterExtra1] = 1;
        Frame();
        EXPECT_EQ(d->state, c.state);
        EXPECT_EQ(d->encounterGauge, c.gaugeAfter);
        EXPECT_EQ(plat::IsSoundPlaying(sound) != 0, c.sound);
    }
    sys->seHandles[SE_GAME_OVER1] = 0;
    plat::DeleteSound(sound);
}

// Back from a battle, once scene 1030 has played, scene 1031 is armed and placed on the party's cell in the first
// free slot, to start on the next arrival; once it has played, nothing is placed.
TEST_F(DungeonTest, AfterABattleTheFollowingSceneWaitsOnThePartysCell) {
    struct Case {
        const char* name;
        int flag1030, flag1031;
        bool tableFull;
        int flagAfter;
        bool placed;
    };
    const Case cases[] = {
        {"placed", 2, 0, false, 1, true},
        {"placed again while armed", 2, 1, false, 1, true},
        {"before scene 1030", 1, 0, false, 0, false},
        {"after it played", 2, 2, false, 2, false},
        {"no free slot", 2, 0, true, 1, false},
    };
    OpenFloor(1, 10, 10);
    party->JoinCharacter(1);
    party->formation[0] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& m : events->markers)
            m.reset();
        constexpr int kTaken = 3;
        for (int slot = 0; slot < (c.tableFull ? CEventManager::MARKER_COUNT : kTaken); ++slot)
            events->markers[slot] = events->CreateEvent(1, 1, 901, 0, slot);
        events->flags[1030] = c.flag1030;
        events->flags[1031] = c.flag1031;
        d->state = DUNGEON_AFTER_BATTLE;
        sys->frameCounter = 0;
        Hold(-1);
        for (int i = 0; i < 30; ++i)
            Frame();
        EXPECT_EQ(d->state, DUNGEON_IDLE);
        EXPECT_EQ(events->flags[1031], c.flagAfter);
        const CEvent* placed = c.tableFull ? nullptr : events->markers[kTaken].get();
        EXPECT_EQ(placed != nullptr, c.placed);
        if (placed) {
            EXPECT_EQ(placed->number, 1031);
            EXPECT_EQ(std::vector<int>({placed->x, placed->y, placed->markerSlot}), std::vector<int>({10, 10, kTaken}));
        }
    }
    for (auto& m : events->markers)
        m.reset();
}

TEST_F(DungeonTest, ExhaustedMembersLeaveAndAnEmptyFrontRowLosesTheExpedition) {
    OpenFloor(2, 10, 10);
    for (int id : {1, 2})
        party->JoinCharacter(id);
    party->formation[0] = 1;
    party->formation[1] = 2;
    std::copy(std::begin(party->formation), std::end(party->formation), std::begin(party->formationBackup));
    party->Character(1)->tp = 0;
    party->Character(2)->tp = 0;
    d->state = DUNGEON_AFTER_BATTLE;
    sys->frameCounter = 0;
    for (int i = 0; i < 30; ++i)
        Frame();
    ASSERT_EQ(d->state, DUNGEON_MEMBER_EXHAUSTED);
    Press(kCounterOk);
    Frame(); // too early
    EXPECT_EQ(party->formation[0], 1);
    for (int member = 0; member < 2; ++member) {
        Hold(-1);
        for (int i = 0; i < 20 && sys->frameCounter < 20; ++i)
            Frame();
        Press(kCounterOk);
        Frame();
    }
    EXPECT_EQ(party->formation[0], 0);
    EXPECT_EQ(party->formation[1], 0);
    Hold(-1);
    Frame();
    ASSERT_EQ(d->state, DUNGEON_PARTY_DEFEATED);
    d->provisionEffects[5] = 3;
    party->provisions[0] = 7050;
    for (int i = 0; i < 10; ++i)
        Frame();
    Press(kCounterOk);
    Frame();
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    sys->transitionCounter = TRANSITION_COVERED;
    Hold(-1);
    Frame();
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(party->formation[0], 1) << "the formation comes back";
    EXPECT_EQ(party->Character(1)->tp, party->Character(1)->stats[STAT_MAX_TP]);
    EXPECT_EQ(d->provisionEffects[5], 0);
    EXPECT_EQ(party->provisions[0], 7051) << "a used-up provision comes back with one use";
    EXPECT_TRUE(std::filesystem::exists("Content/data1/Dungeon/OD/0201_OD.txt"));
}

// The exhausted-member and defeat screens wait for a key without end; their sweeping gradation fades out and stays
// out however long they are left open.
TEST_F(DungeonTest, WaitingExhaustedAndDefeatScreensFadeTheirSweepOut) {
    struct Case {
        int state, frame, strength;
    };
    constexpr int kLongestWait = INT_MAX;
    const Case cases[] = {
        {DUNGEON_MEMBER_EXHAUSTED, 10, 200},      {DUNGEON_MEMBER_EXHAUSTED, 20, 0},
        {DUNGEON_MEMBER_EXHAUSTED, 107374183, 0}, {DUNGEON_MEMBER_EXHAUSTED, kLongestWait, 0},
        {DUNGEON_PARTY_DEFEATED, 5, 150},         {DUNGEON_PARTY_DEFEATED, 10, 0},
        {DUNGEON_PARTY_DEFEATED, 71582789, 0},    {DUNGEON_PARTY_DEFEATED, kLongestWait, 0},
    };
    OpenFloor(2, 10, 10);
    party->JoinCharacter(1);
    party->formation[0] = 1;
    party->Character(1)->tp = 0;
    // Drawn for the strengths only; the raster stays off even when a row stops the test.
    testsupport::DrawLogSession log;
    plat::SetNoRaster(true);
    const int sweep = sys->systemImages[IMG_GRADATION_W_RIGHT] = log.MakeImage(16, 16);
    testsupport::DrawLogSession::Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " frame " << c.frame);
        d->state = c.state;
        sys->frameCounter = c.frame;
        plat::ClearDrawLog();
        d->Draw();
        int drawn = 0;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            if (e.op != "DrawExtendGraph" || e.image != sweep || e.blendMode != plat::kBlendAdd) continue;
            EXPECT_EQ(e.blendParam, c.strength);
            ++drawn;
        }
        EXPECT_EQ(drawn, 1);
    }
    sys->systemImages[IMG_GRADATION_W_RIGHT] = 0; // the session deletes the stand-in
}

TEST_F(DungeonTest, DefeatInDungeonThreeRestartsTheParty) {
    OpenFloor(3, 10, 10);
    for (int id : {2, 3, 11, 23, 24}) {
        party->JoinCharacter(id);
        CCharacter& c = *party->Character(id);
        c.hp = c.mp = c.tp = 0;
    }
    d->state = DUNGEON_PARTY_DEFEATED;
    sys->transitionCounter = TRANSITION_COVERED;
    sys->frameCounter = 20;
    Frame();
    EXPECT_EQ(d->state, DUNGEON_ENTERING);
    EXPECT_EQ(sys->scene, SCENE_TITLE) << "the party stays in the dungeon";
    EXPECT_EQ(d->x, 75);
    EXPECT_EQ(d->y, 41);
    EXPECT_EQ(std::vector<int>(party->formation, party->formation + 6), (std::vector<int>{2, 11, 23, 24, 3, 0}));
    for (int id : {2, 3, 11, 23, 24}) {
        const CCharacter& c = *party->Character(id);
        ASSERT_GT(c.stats[STAT_MAX_HP], 0);
        EXPECT_EQ(std::vector<int64_t>({c.hp, c.mp, c.tp}),
                  std::vector<int64_t>({c.stats[STAT_MAX_HP], c.stats[STAT_MAX_MP], c.stats[STAT_MAX_TP]}))
            << "character " << id << " rested";
    }
    EXPECT_EQ(events->flags[3017], 1);
}

// Damaged floor files can hold any number in any cell and a damaged automap any byte: a floor made of one value per
// layer goes through the whole expedition, and its automap comes back as it was stored.
TEST_F(DungeonTest, FloorsAtTheEndsOfTheRangeWalkDrawAndComeBack) {
    struct Case {
        int dungeon, floor;
        int b, g, m, h;
        int automapByte;
    };
    constexpr int kMax = INT_MAX, kMin = INT_MIN;
    const Case cases[] = {
        {1, 2, kMax, kMax, kMax, kMax, 0}, {1, 2, kMin, kMin, kMin, kMin, 255}, {1, 2, 100, 100, 100, 100, 2},
        {1, 2, -1, -1, -1, -1, 1},         {1, 2, kMax, 1, kMax, kMax, 255},    {1, 2, kMin, 1, kMin, kMin, 0},
        {1, 2, 100, 1, 100, kMin, 2},      {1, 2, -1, 1, -1, kMax, 1},          {4, 1, kMax, 32, kMax, kMax, 255},
        {4, 1, kMin, 32, kMin, kMin, 1},   {6, 1, kMax, 5, kMax, kMax, 2},      {6, 1, kMin, 25, kMin, kMin, 255},
    };
    // Drawn for the arithmetic only; the raster stays off even when a row stops the test.
    struct NoRaster {
        NoRaster() { plat::SetNoRaster(true); }
        ~NoRaster() { plat::SetNoRaster(false); }
    } noRaster;
    party->JoinCharacter(1);
    party->formation[0] = party->formationBackup[0] = 1;
    events->flags[1027] = 2; // the full map is open
    constexpr int kWalk[][2] = {{kCounterRight, FACING_RIGHT}, {kCounterDown, FACING_DOWN},
                                {kCounterLeft, FACING_LEFT},   {kCounterUp, FACING_UP},
                                {kCounterRight, FACING_RIGHT}, {kCounterRight, FACING_RIGHT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dungeon " << c.dungeon << " layers " << c.b << " " << c.g << " " << c.m
                                        << " " << c.h << " automap " << c.automapByte);
        char name[64];
        const std::pair<const char*, int> layers[] = {{"B", c.b}, {"G", c.g}, {"M", c.m}, {"H", c.h}};
        for (auto [suffix, value] : layers) {
            std::snprintf(name, sizeof name, "Content/data1/Dungeon/%02d%02d_%s.txt", c.dungeon, c.floor, suffix);
            std::ofstream(name, std::ios::binary | std::ios::trunc)
                << LayerText(std::vector<std::string>(DUNGEON_MAP_SIZE, Row(value)));
        }
        std::snprintf(name, sizeof name, "Content/data1/Dungeon/OD/%02d%02d_OD.txt", c.dungeon, c.floor);
        std::ofstream(name, std::ios::binary | std::ios::trunc)
            << std::string(DUNGEON_MAP_CELLS, static_cast<char>(c.automapByte));

        sys->scene = SCENE_DUNGEON;
        d->x = d->y = 75;
        d->facing = FACING_UP;
        d->dungeonNo = c.dungeon;
        d->floorNo = c.floor;
        events->flags[1029] = 0; // no battle cuts the walk short
        d->EnterFloor(c.dungeon, c.floor);
        for (int i = 0; i < 3; ++i) {
            Frame();
            d->Draw();
        }
        d->state = DUNGEON_IDLE;
        const int steps = party->steps;
        for (auto [counter, facing] : kWalk) {
            sys->frameCounter = 5;
            Hold(counter);
            Frame();
            EXPECT_EQ(d->facing, facing);
            Hold(-1);
            for (int i = 0; i < 2000 && d->state == DUNGEON_STEPPING; ++i) {
                Frame();
                if (i % 24 == 0) d->Draw();
            }
            ASSERT_EQ(d->state, DUNGEON_IDLE);
            d->Draw();
        }
        // Every row's passage layer is non-zero: each cell can be entered.
        EXPECT_GE(party->steps - steps, static_cast<int>(std::size(kWalk)));
        d->state = DUNGEON_MAP_VIEW;
        for (int frame : {0, 5, 30}) {
            sys->frameCounter = frame;
            d->Draw();
        }
        d->state = DUNGEON_IDLE;

        events->flags[1029] = 2;
        EXPECT_GE(d->AddEncounterGauge(d->encounterBase), 0);
        d->RollEncounter(d->encounterGauge);
        d->StartRandomEncounter();
        EXPECT_EQ(d->state, DUNGEON_BATTLE_START);

        std::vector<int> stored;
        for (int yy = 0; yy < DUNGEON_MAP_SIZE; ++yy)
            for (int xx = 0; xx < DUNGEON_MAP_SIZE; ++xx)
                stored.push_back(d->automap[xx][yy] / 100 * 100);
        const int explored = d->CountExploredCells();
        d->ReturnToTown();
        EXPECT_EQ(sys->scene, SCENE_TOWN);
        EXPECT_EQ(d->CountMappedCells(c.dungeon, c.floor),
                  static_cast<int>(std::count(stored.begin(), stored.end(), AUTOMAP_MAPPED)));
        world.town->BuildQuestList(c.dungeon, 0);
        world.town->CountFinishedQuests();

        ASSERT_TRUE(sys->LoadGame(CGameSystem::AUTOSAVE_SLOT));
        EXPECT_EQ(d->dungeonNo, c.dungeon);
        EXPECT_EQ(d->floorNo, c.floor);
        d->EnterFloor(c.dungeon, c.floor);
        std::vector<int> loaded;
        for (int yy = 0; yy < DUNGEON_MAP_SIZE; ++yy)
            for (int xx = 0; xx < DUNGEON_MAP_SIZE; ++xx)
                loaded.push_back(d->automap[xx][yy]);
        EXPECT_EQ(loaded, stored);
        EXPECT_EQ(d->CountExploredCells(), explored);
        party->formation[0] = party->formationBackup[0] = 1;
    }
}

TEST_F(DungeonTest, ReturnToTownRefillsTheRestoredFormationOnly) {
    // The backup front rows; 0 is an empty slot, and the preview record 0 is nobody to refill.
    struct Case {
        std::vector<int> backup;
        std::vector<int> refilled;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{0, 2, 0, 4}, {2, 4}},
        {{3}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refilled.size());
        OpenFloor(1, 10, 10);
        std::fill(std::begin(party->formationBackup), std::end(party->formationBackup), 0);
        std::copy(c.backup.begin(), c.backup.end(), party->formationBackup);
        for (int id = 0; id <= 5; ++id) {
            CCharacter& ch = *party->Character(id);
            ch.stats[STAT_MAX_HP] = 50;
            ch.stats[STAT_MAX_MP] = 40;
            ch.stats[STAT_MAX_TP] = 30;
            ch.hp = ch.mp = ch.tp = 1;
        }
        d->ReturnToTown();
        for (int id = 0; id <= 5; ++id) {
            const CCharacter& ch = *party->Character(id);
            const bool refilled = std::find(c.refilled.begin(), c.refilled.end(), id) != c.refilled.end();
            EXPECT_EQ(std::vector<int64_t>({ch.hp, ch.mp, ch.tp}),
                      refilled ? std::vector<int64_t>({50, 40, 30}) : std::vector<int64_t>({1, 1, 1}))
                << "id " << id;
        }
    }
}

TEST_F(DungeonTest, ThemeColoursEncounterBasesAndPlaceNames) {
    EXPECT_EQ(CDungeon::GetThemeColor(4, 3, 0), 0);
    EXPECT_EQ(CDungeon::GetThemeColor(11, 1, 0), 255);
    EXPECT_EQ(CDungeon::GetThemeColor(2, 4, 0), 255);
    EXPECT_EQ(CDungeon::EncounterBaseOf(5, 2), 18);
    EXPECT_EQ(CDungeon::EncounterBaseOf(2, 2), 12);
    d->text.Set(10, u"old name");
    d->text.Set(14, u"new name");
    EXPECT_EQ(*d->GetPlaceName(1, 0), u"old name");
    events->flags[132] = 2;
    EXPECT_EQ(*d->GetPlaceName(1, 0), u"new name");
    EXPECT_EQ(d->GetPlaceName(21, 0), nullptr);
}

} // namespace
