// The automap: what the party has seen and mapped on each floor, revealed around it as it walks, kept in one working
// file per floor while the party is elsewhere.
#include "dungeon/CDungeon.h"

#include "platform/plat.h"
#include "system/io/Files.h"
#include "system/io/Path.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dungeon_automap {

constexpr size_t kFileBytes = DUNGEON_MAP_CELLS;

std::string FileOf(int dungeon, int floor) {
    return io::PathOf("Content/data1/Dungeon/OD/%02d%02d_OD.txt", {dungeon, floor});
}

bool OnMap(int x, int y) {
    return x >= 0 && x < DUNGEON_MAP_SIZE && y >= 0 && y < DUNGEON_MAP_SIZE;
}

struct Reveal {
    int dx, dy;
    // Neighbours of which at least one must be walkable (dx, dy offsets; 0, 0 = no condition).
    int ax, ay, bx, by;
};
// Worked through in this order; (0, 0) twice means "no condition".
constexpr Reveal kMapped[] = {
    {0, 0, 0, 0, 0, 0},    {0, -1, 0, 0, 0, 0},  {1, 0, 0, 0, 0, 0},     {0, 1, 0, 0, 0, 0},    {-1, 0, 0, 0, 0, 0},
    {0, -2, 0, -1, 0, -1}, {2, 0, 1, 0, 1, 0},   {0, 2, 0, 1, 0, 1},     {-2, 0, -1, 0, -1, 0}, {1, -1, 0, -1, 1, 0},
    {1, 1, 0, 1, 1, 0},    {-1, 1, 0, 1, -1, 0}, {-1, -1, 0, -1, -1, 0},
};

} // namespace dungeon_automap

// The result holds exactly kCells bytes whatever the file was like, so callers index it without
// checking. A failed read gives all zeros and is not reported here; a file of the wrong length is
// reported but its bytes are still used.
std::vector<uint8_t> ReadAutomapCells(std::string_view path) {
    constexpr size_t kCells = DUNGEON_MAP_CELLS;
    std::vector<uint8_t> bytes;
    // One byte past the cells tells a longer file.
    if (!plat::ReadFileHead(path, bytes, kCells + 1))
        bytes.clear();
    else if (bytes.size() != kCells)
        io::ReportDamaged(path, "damaged");
    // Pads a short file with zeros and cuts the extra byte of a longer one.
    bytes.resize(kCells, 0);
    return bytes;
}

void CDungeon::RevealAround(int x_, int y_) {
    using namespace dungeon_automap;
    // The bounds test comes first, so a neighbour off the map counts as not walkable and layerG is
    // never indexed outside it.
    const auto walkable = [this](int cx, int cy) { return OnMap(cx, cy) && IsWalkableTile(layerG[cx][cy]); };
    for (const Reveal& r : kMapped) {
        const int cx = x_ + r.dx, cy = y_ + r.dy;
        if (!OnMap(cx, cy) || automap[cx][cy] >= AUTOMAP_MAPPED || !walkable(cx, cy)) continue;
        const bool conditional = r.ax != 0 || r.ay != 0;
        // A diagonal such as (1, -1) needs (0, -1) or (1, 0) to be walkable; a straight step of
        // two such as (0, -2) names (0, -1) twice, so that one cell decides.
        if (conditional && !walkable(x_ + r.ax, y_ + r.ay) && !walkable(x_ + r.bx, y_ + r.by)) continue;
        automap[cx][cy] = AUTOMAP_MAPPED;
    }
    // Walls do not matter in this pass: it takes the cells one to three steps away, counted as
    // |dx| + |dy|, so (2, -1) is in and (2, 2) is out.
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const int d = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
            if (d < 1 || d > 3) continue;
            const int cx = x_ + dx, cy = y_ + dy;
            // Raising only unseen cells keeps those mapped above, or on earlier steps, from
            // dropping back to seen.
            if (OnMap(cx, cy) && automap[cx][cy] == AUTOMAP_UNSEEN) automap[cx][cy] = AUTOMAP_SEEN;
        }
    }
}

// Overwrites the whole automap, so marks not yet saved are lost. The file runs row by row while
// the array is indexed [x][y]; a stored 2 becomes 200.
void CDungeon::LoadAutomap(int dungeon, int floor) {
    const std::vector<uint8_t> bytes = ReadAutomapCells(dungeon_automap::FileOf(dungeon, floor));
    for (int yy = 0; yy < DUNGEON_MAP_SIZE; ++yy)
        for (int xx = 0; xx < DUNGEON_MAP_SIZE; ++xx)
            automap[xx][yy] = bytes[static_cast<size_t>(yy) * DUNGEON_MAP_SIZE + xx] * 100;
}

// Mirrors LoadAutomap's layout and scale: 200 is written as 2, and the division drops any
// remainder.
bool CDungeon::SaveAutomap(int dungeon, int floor) {
    std::vector<uint8_t> bytes(dungeon_automap::kFileBytes);
    for (int yy = 0; yy < DUNGEON_MAP_SIZE; ++yy)
        for (int xx = 0; xx < DUNGEON_MAP_SIZE; ++xx)
            bytes[static_cast<size_t>(yy) * DUNGEON_MAP_SIZE + xx] = static_cast<uint8_t>(automap[xx][yy] / 100);
    return io::WriteFile(dungeon_automap::FileOf(dungeon, floor), bytes.data(), bytes.size());
}

// Counts from the floor's file, so marks made since the last save are not included.
int CDungeon::CountMappedCells(int dungeon, int floor) const {
    const std::vector<uint8_t> bytes = ReadAutomapCells(dungeon_automap::FileOf(dungeon, floor));
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), uint8_t{2}));
}

// Counts the automap in memory, unsaved marks included.
int CDungeon::CountExploredCells() const {
    int n = 0;
    for (const auto& column : automap)
        for (int cell : column)
            if (cell >= AUTOMAP_MAPPED) ++n;
    return n;
}
