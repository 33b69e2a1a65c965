// The kit's dungeon floors: every cell the game's tables name is enterable and reachable, the ids stay within the
// tile tables, the layer files have the exact line format, and the raft and ice dungeons have their crossings.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/DungeonFloorContent.h"
#include "tools/content-kit/Output.h"

#include "dungeon/TileTables.h"
#include "events/FloorMarkerLists.h"
#include "town/EntryPositions.h"

#include "tests/kit/KitFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Lays out the kit's floors in memory and holds their layers against the game's marker lists,
// entry positions and tile tables; further tests check the layer encoder and the files the writer
// puts on disk. Floor joins a floor's numbers to its layers, and its Enterable is the one rule
// here for where the party can stand. Required and Starts gather cells from the game's tables, and
// Reach floods from a start over enterable cells, so layout and tables are compared without asking
// the kit. AllFloors lays everything out anew on each call, so the tests share no floors and can
// run in any order.
constexpr int N = kit::kFloorSize;

// Layers are stored row by row, so (x, y) sits at y * N + x. There is no range check here: x = N
// would read the first cell of the next row, so callers keep both coordinates within 0 to N - 1.
int At(const std::vector<int>& layer, int x, int y) {
    return layer[static_cast<size_t>(y * N + x)];
}

// Dungeon numbers start at 1 and the table at 0, so dungeon must be at least 1. The tile > 0 test
// keeps 0 and -1 from ever being walkable, even if a walkable list holds a zero.
bool Walkable(int dungeon, int tile) {
    for (int w : tiles::kDungeonTiles[dungeon - 1].walkable)
        if (tile > 0 && w == tile) return true;
    return false;
}

struct Floor {
    int dungeon, floor;
    kit::FloorLayers layers;
    // The range test comes before the layers are read, so callers may ask about neighbours of
    // cells on the edge and get false. A non-zero passage cell in h opens the cell whatever its
    // ground tile is.
    bool Enterable(int x, int y) const {
        if (x < 0 || y < 0 || x >= N || y >= N) return false;
        return Walkable(dungeon, At(layers.g, x, y)) || At(layers.h, x, y) != 0;
    }
};

struct XY {
    int x, y;
};

// Independently of the kit: the cells the game will put the party or a marker on.
std::vector<XY> Required(int d, int f) {
    std::vector<XY> cells;
    for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(d, f)) {
        cells.push_back({e.x, e.y});
        // A warp needs its target as well as its own cell. The target is packed as x * 1000 + y:
        // 57123 gives (57, 123).
        if (e.number == markers::MARKER_WARP || e.number == markers::MARKER_HIDDEN_WARP)
            cells.push_back({e.param / 1000, e.param % 1000});
    }
    for (const gate::EntryPosition& p : gate::kEntryPositions)
        if (p.dungeon == d && p.floor == f) cells.push_back({p.x, p.y});
    // This cell comes from neither table, so it is written out by hand.
    if (d == 1 && f == 1) cells.push_back({57, 123});
    return cells;
}

// Starts: gate entries and stairs arrivals on this floor.
std::vector<XY> Starts(int d, int f) {
    std::vector<XY> starts;
    for (const gate::EntryPosition& p : gate::kEntryPositions)
        if (p.dungeon == d && p.floor == f) starts.push_back({p.x, p.y});
    // Floor 1 also asks for the list of floor 0, and a dungeon's last floor for the one after it,
    // so the lookup has to accept floors the kit does not lay out.
    for (int other : {f - 1, f + 1}) {
        for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(d, other)) {
            // Stairs lead here only from the matching side: for floor 2 those are the down stairs
            // of floor 1 and the up stairs of floor 3.
            const bool toHere = (e.number == markers::MARKER_STAIRS_DOWN && other == f - 1) ||
                                (e.number == markers::MARKER_STAIRS_UP && other == f + 1);
            if (!toHere) continue;
            // The decoded cell lies on the floor the stairs lead to, so it belongs to floor f
            // although the marker stands on the other one.
            const markers::StairsDestination s = markers::DecodeStairs(e.param);
            starts.push_back({s.x, s.y});
        }
    }
    return starts;
}

// Breadth-first flood in the four directions; the result is indexed like a layer. The start is
// marked without testing whether it is enterable or closed, so it must lie on the floor, and
// callers check separately that it can be entered.
std::vector<bool> Reach(const Floor& fl, XY from, const std::vector<bool>& closed) {
    std::vector<bool> seen(N * N, false);
    std::deque<XY> queue{from};
    seen[static_cast<size_t>(from.y * N + from.x)] = true;
    while (!queue.empty()) {
        const XY c = queue.front();
        queue.pop_front();
        const XY next[] = {{c.x, c.y - 1}, {c.x + 1, c.y}, {c.x, c.y + 1}, {c.x - 1, c.y}};
        for (const XY& n : next) {
            // This must come before the index is worked out, since a cell outside the floor has no
            // valid index.
            if (!fl.Enterable(n.x, n.y)) continue;
            const size_t i = static_cast<size_t>(n.y * N + n.x);
            if (seen[i] || closed[i]) continue;
            // Cells are marked when queued, not when taken out, so none is queued twice and the
            // flood ends.
            seen[i] = true;
            queue.push_back(n);
        }
    }
    return seen;
}

std::vector<Floor> AllFloors() {
    std::vector<Floor> floors;
    for (const kit::KitFloor& f : kit::KitFloors())
        floors.push_back({f.dungeon, f.floor, kit::LayOutFloor(f.dungeon, f.floor)});
    return floors;
}

TEST(KitDungeonFloors, CoverEveryFloorTheStoryEnters) {
    std::vector<std::pair<int, int>> got;
    for (const kit::KitFloor& f : kit::KitFloors())
        got.push_back({f.dungeon, f.floor});
    // The vectors are compared whole, so order and duplicates count too: 6 floors here, 15 from
    // dungeons 4 to 8 and 8 from 9 and 10, 29 in all.
    std::vector<std::pair<int, int>> want = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}};
    for (int d = 4; d <= 8; ++d)
        for (int f = 1; f <= 3; ++f)
            want.push_back({d, f});
    for (int d = 9; d <= 10; ++d)
        for (int f = 1; f <= 4; ++f)
            want.push_back({d, f});
    EXPECT_EQ(got, want);
}

TEST(KitDungeonFloors, RequiredCellsAreEnterableAndReachableFromEveryStart) {
    for (const Floor& fl : AllFloors()) {
        SCOPED_TRACE(testing::Message() << "floor " << fl.dungeon << "." << fl.floor);
        std::vector<XY> starts = Starts(fl.dungeon, fl.floor);
        std::vector<XY> required = Required(fl.dungeon, fl.floor);
        // The opening of a new game lies apart, below a wall row: each side is whole from its own starts.
        const bool divided = fl.dungeon == kit::kPrologueFloor.dungeon && fl.floor == kit::kPrologueFloor.floor;
        // On an undivided floor this gives 0 for every cell, so the comparison further down asks
        // for plain reachability there.
        const auto side = [&](const XY& c) { return divided && c.y > kit::kPrologueDividerY ? 1 : 0; };
        if (divided) starts.push_back({kit::kNewGameX, kit::kNewGameY});
        // Starts are required cells too, so on one side of a floor every start must reach every
        // other one.
        for (const XY& s : starts)
            required.push_back(s);
        // A floor without any arrival is flooded from its first enterable cell, row by row. The
        // empty() tests in both loop conditions stop the search at the first find.
        if (starts.empty()) {
            for (int y = 0; y < N && starts.empty(); ++y)
                for (int x = 0; x < N && starts.empty(); ++x)
                    if (fl.Enterable(x, y)) starts.push_back({x, y});
        }
        ASSERT_FALSE(starts.empty());
        for (const XY& c : required)
            EXPECT_TRUE(fl.Enterable(c.x, c.y)) << "(" << c.x << "," << c.y << ")";
        // A used raft leaves water where it stood: the floor must not depend on it.
        std::vector<bool> closed(N * N, false);
        const int raft = tiles::kDungeonTiles[fl.dungeon - 1].raft;
        // A raft id of 0 means the dungeon has none. Without the first test such a dungeon would
        // have all its 0 cells closed.
        for (int i = 0; i < N * N; ++i)
            closed[static_cast<size_t>(i)] = raft && fl.layers.g[static_cast<size_t>(i)] == raft;
        for (const XY& s : starts) {
            const std::vector<bool> seen = Reach(fl, s, closed);
            for (const XY& c : required) {
                const bool reached = seen[static_cast<size_t>(c.y * N + c.x)];
                // Equality checks both directions: a cell on the same side must be reached, and
                // one across the prologue's divider must not be, so an opening in that wall fails
                // as well.
                EXPECT_EQ(reached, side(c) == side(s))
                    << "(" << c.x << "," << c.y << ") from (" << s.x << "," << s.y << ")";
            }
        }
    }
}

TEST(KitDungeonFloors, IdsStayInTheTileTables) {
    for (const Floor& fl : AllFloors()) {
        SCOPED_TRACE(testing::Message() << "floor " << fl.dungeon << "." << fl.floor);
        const bool renumbered = fl.dungeon == tiles::kRenumberedDungeon && fl.floor == tiles::kRenumberedFloor;
        // Only the renumbered floor limits its ids: up to kRenumberedLast an id needs a table
        // entry with a non-zero image, and an id not listed counts as having none.
        const auto hasImage = [&](int id) {
            if (!renumbered || id > tiles::kRenumberedLast) return true;
            for (const tiles::RenumberedTile& r : tiles::kRenumbered)
                if (r.tile == id) return r.image != 0;
            return false;
        };
        // The passage layer is left out because it holds flags rather than tile ids; it is checked
        // on its own below.
        for (const std::vector<int>* layer : {&fl.layers.b, &fl.layers.g, &fl.layers.m}) {
            for (int v : *layer) {
                ASSERT_TRUE(v >= -1 && v <= 100) << v;
                if (fl.dungeon <= 7) {
                    // In dungeons 1 to 7 these ids name effect pictures, so a layer using one
                    // would show an effect as a floor tile.
                    ASSERT_FALSE(v >= 94 && v <= 100) << v;
                }
                // Water of dungeon 8 is tile 0; elsewhere 0 only outside the floor.
                if (v > 0) {
                    ASSERT_TRUE(hasImage(v)) << v;
                }
            }
        }
        bool anyOpen = false;
        for (int v : fl.layers.h) {
            ASSERT_TRUE(v == 0 || v == 1) << v;
            anyOpen |= v != 0;
        }
        // Only the dungeons without walkable tiles open cells through the passage layer.
        EXPECT_EQ(anyOpen, fl.dungeon >= 9);
    }
}

TEST(KitDungeonFloors, RaftDungeonsHaveACrossingAndIceDungeonsAnIceRun) {
    for (const Floor& fl : AllFloors()) {
        SCOPED_TRACE(testing::Message() << "floor " << fl.dungeon << "." << fl.floor);
        const tiles::DungeonTiles& t = tiles::kDungeonTiles[fl.dungeon - 1];
        int crossings = 0, iceRuns = 0;
        // The outermost cells are skipped so that the look one step back in the ice check stays
        // inside the layer.
        for (int y = 1; y < N - 1; ++y) {
            for (int x = 1; x < N - 1; ++x) {
                const int tile = At(fl.layers.g, x, y);
                const int dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
                if (t.raft && tile == t.raft) {
                    for (const auto& d : dirs) {
                        int n = 0, cx = x + d[0], cy = y + d[1];
                        // Water is compared without a test for 0, unlike raft and ice, because 0
                        // is a real water tile in dungeon 8.
                        while (cx >= 0 && cy >= 0 && cx < N && cy < N && At(fl.layers.g, cx, cy) == t.water) {
                            ++n;
                            cx += d[0];
                            cy += d[1];
                        }
                        // A raft at x 10 with water at 11 to 13 and floor at 14 counts 3 and is a
                        // crossing. Water running to the layer's edge is not, as nothing outside
                        // is enterable.
                        if (n >= 3 && fl.Enterable(cx, cy)) ++crossings;
                    }
                }
                // An ice run starts where the cell before it is not ice and ends in front of a wall.
                if (t.ice && tile == t.ice) {
                    for (const auto& d : dirs) {
                        // Counts a run once per direction instead of once per cell: with ice at x
                        // 5 to 7, only 5 starts the run to the right.
                        if (At(fl.layers.g, x - d[0], y - d[1]) == t.ice) continue;
                        int n = 0, cx = x, cy = y;
                        while (At(fl.layers.g, cx, cy) == t.ice) {
                            ++n;
                            cx += d[0];
                            cy += d[1];
                        }
                        // With ice at x 5 and 6 and a wall at 7, n is 2 and the run counts; if 7
                        // could be entered it would not.
                        if (n >= 2 && !fl.Enterable(cx, cy)) ++iceRuns;
                    }
                }
            }
        }
        if (t.raft) {
            EXPECT_GE(crossings, 1);
        }
        // Only the first floor of an ice dungeon has to offer a run; deeper floors may do without.
        if (t.ice && fl.floor == 1) {
            EXPECT_GE(iceRuns, 1);
        }
        // Neither stands on a cell the game needs.
        for (const XY& c : Required(fl.dungeon, fl.floor)) {
            const int tile = At(fl.layers.g, c.x, c.y);
            EXPECT_FALSE(t.ice && tile == t.ice) << c.x << "," << c.y;
            EXPECT_FALSE(t.raft && tile == t.raft) << c.x << "," << c.y;
        }
    }
}

TEST(KitDungeonFloors, LayerFilesHaveTheExactLineFormat) {
    std::vector<int> layer(N * N);
    // Mixes -1 with 0 to 100, so the encoder meets a minus sign and numbers of one, two and three
    // digits: index 0 gives -1, 100 gives 100 and 101 gives 0.
    for (int i = 0; i < N * N; ++i)
        layer[static_cast<size_t>(i)] = i % 7 == 0 ? -1 : i % 101;
    const std::vector<uint8_t> bytes = kit::EncodeLayer(layer);
    const std::string text(bytes.begin(), bytes.end());
    size_t pos = 0;
    for (int y = 0; y < N; ++y) {
        const size_t end = text.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << "line " << y;
        const std::string line = text.substr(pos, end - pos);
        // Rejects spaces, and also a lone carriage return or line feed inside a line.
        ASSERT_EQ(line.find_first_not_of("-0123456789,"), std::string::npos) << "line " << y;
        std::vector<int> values;
        size_t at = 0;
        while (true) {
            const size_t comma = line.find(',', at);
            // For the last value comma is npos, and substr cuts the huge count off at the end of
            // the line. A trailing comma would leave an empty piece, on which stoi throws.
            values.push_back(std::stoi(line.substr(at, comma - at)));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        ASSERT_EQ(values.size(), static_cast<size_t>(N)) << "line " << y;
        for (int x = 0; x < N; ++x)
            ASSERT_EQ(values[static_cast<size_t>(x)], At(layer, x, y)) << x << "," << y;
        pos = end + 2;
    }
    // The last line must end in a line break too, with nothing after it.
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(KitDungeonFloors, WritesLayersTilePicturesAndIcons) {
    testsupport::ScopedWorkDir work("kit-floors");
    kit::Output out(work.Path());
    kit::WriteDungeonFloorContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    namespace fs = std::filesystem;
    const fs::path root = fs::path(work.Path()) / "Content";
    char name[64];
    for (const kit::KitFloor& f : kit::KitFloors()) {
        for (const char* suffix : {"B", "G", "M", "H"}) {
            // Dungeon and floor take two digits each, so layer B of floor 6.1 is 0601_B.txt.
            std::snprintf(name, sizeof name, "data1/Dungeon/%02d%02d_%s.txt", f.dungeon, f.floor, suffix);
            EXPECT_TRUE(fs::exists(root / name)) << name;
        }
    }
    std::snprintf(name, sizeof name, "data1/Dungeon/%02d%02d_G.txt", 6, 1);
    const std::vector<uint8_t> written = kittest::ReadFileBytes(root / name);
    // Ties the file on disk to the encoder byte for byte, so the format proven on made-up values
    // above holds for written floors.
    EXPECT_EQ(written, kit::EncodeLayer(kit::LayOutFloor(6, 1).g));
    for (int d = 1; d <= 10; ++d) {
        // Pictures are compared with an expected yes or no, so a file this writer should leave to
        // another fails just as a missing one does.
        for (int t = 1; t <= 100; ++t) {
            if (t == 100)
                std::snprintf(name, sizeof name, "img1/Dungeon/D%02d/Grid100.png", d);
            else
                std::snprintf(name, sizeof name, "img1/Dungeon/D%02d/Grid%02d.png", d, t);
            // Ids 94..100 of dungeons 1..7 are the effect pictures of another writer.
            EXPECT_EQ(fs::exists(root / name), d >= 8 || t < 94) << name;
        }
        std::snprintf(name, sizeof name, "img1/Dungeon/D%02d/DungeonIcon.png", d);
        EXPECT_TRUE(fs::exists(root / name)) << name;
    }
}

} // namespace

// Room to explore, and the features the floor markers act on.
TEST(KitDungeonFloors, ListedFloorsAreRoomyAndPassagesCrossOneCellWalls) {
    for (const Floor& fl : AllFloors()) {
        SCOPED_TRACE(testing::Message() << "floor " << fl.dungeon << "." << fl.floor);
        const auto list = markers::FloorMarkerList(fl.dungeon, fl.floor);
        // Floors without markers are excused from the size check, and the passage loop below has
        // nothing to do on them.
        if (!list.empty()) {
            int open = 0;
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x)
                    open += fl.Enterable(x, y) ? 1 : 0;
            EXPECT_GE(open, 200);
        }
        for (const markers::FloorMarkerEntry& p : list) {
            if (p.number != markers::MARKER_HIDDEN_PASSAGE) continue;
            // The list's opened form names the landing: the push tile two cells away under the same flag.
            int landings = 0;
            for (const markers::FloorMarkerEntry& e : list) {
                if (e.number != markers::MARKER_PUSH || e.guardFlag != p.param) continue;
                const int dx = e.x - p.x, dy = e.y - p.y;
                // In whole numbers the squares add up to 4 only for two cells straight along one
                // axis; a diagonal neighbour gives 2.
                if (dx * dx + dy * dy != 4) continue;
                ++landings;
                EXPECT_TRUE(fl.Enterable(p.x, p.y));
                EXPECT_TRUE(fl.Enterable(e.x, e.y)) << "landing " << e.x << "," << e.y;
                // Half the offset is the cell between: a passage at (10, 5) landing at (12, 5)
                // needs a wall at (11, 5).
                EXPECT_FALSE(fl.Enterable(p.x + dx / 2, p.y + dy / 2)) << "wall of passage " << p.param;
                EXPECT_EQ(kit::PassageLanding(fl.dungeon, fl.floor, p), (kit::Cell{e.x, e.y}));
            }
            // Without this count a passage with no matching push entry would pass, since the
            // checks above run only for a landing that was found.
            EXPECT_EQ(landings, 1) << "passage " << p.param;
        }
    }
}

TEST(KitDungeonFloors, SlideDungeonObjectsHaveSlideTilesAndHoles) {
    const auto slides = [](int t) { return (t >= 1 && t <= 7) || t == 36 || t == 37; };
    const auto hole = [](int t) { return (t >= 8 && t <= 11) || t == 15; };
    int objects = 0;
    for (const Floor& fl : AllFloors()) {
        if (fl.dungeon != 5) continue;
        SCOPED_TRACE(testing::Message() << "floor 5." << fl.floor);
        int holes = 0, here = 0, refusals = 0;
        for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(5, fl.floor)) {
            if (e.number != markers::MARKER_MOVABLE_OBJECT) continue;
            ++objects;
            ++here;
            int slideWays = 0;
            const int dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            for (const auto& d : dirs) {
                // Pushing along d means standing on the opposite side: to push an object at (10,
                // 10) right, the party stands at (9, 10) and the cell that matters is (11, 10).
                // Directions with no place to stand are skipped.
                if (!fl.Enterable(e.x - d[0], e.y - d[1])) continue;
                const int beyond = At(fl.layers.g, e.x + d[0], e.y + d[1]);
                slideWays += slides(beyond) ? 1 : 0;
                holes += hole(beyond) ? 1 : 0;
                // The slide and hole ids do not overlap, so each possible push adds to exactly one
                // of the three counts.
                refusals += !slides(beyond) && !hole(beyond) ? 1 : 0;
            }
            EXPECT_GE(slideWays, 1) << "object " << e.x << "," << e.y;
        }
        // Holes and refusals are asked once per floor with objects, while a push onto a slide tile
        // is asked of each object.
        if (here > 0) {
            EXPECT_GE(holes, 1);
        }
        if (here > 0) {
            EXPECT_GE(refusals, 1);
        }
    }
    // Keeps the test from passing on nothing if the marker lists hold no movable object in dungeon
    // 5.
    EXPECT_GE(objects, 1);
}
