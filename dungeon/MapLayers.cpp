// The four map layer files of a floor: 150 lines of 150 comma-separated integers, read as a formatted scan per row
// that steps two bytes past where each row's scan stopped.
#include "dungeon/CDungeon.h"

#include "system/io/Files.h"
#include "system/io/Path.h"
#include "system/io/Scanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dungeon_layers {

// A layer file is about 100 KB; what lies this far into a larger one is past its 150 lines.
constexpr size_t kMaxLayerBytes = 4u << 20;
constexpr int kLastTileId = 100;

struct RowScan {
    std::string format;
    RowScan() {
        for (int k = 0; k < DUNGEON_MAP_SIZE; ++k)
            format += k == 0 ? "%d" : ",%d";
    }
};

const std::string& RowFormat() {
    static const RowScan scan;
    return scan.format;
}

const char* SuffixOf(CDungeon::Layer layer) {
    switch (layer) {
    case CDungeon::Layer::B:
        return "Content/data1/Dungeon/%02d%02d_B.txt";
    case CDungeon::Layer::G:
        return "Content/data1/Dungeon/%02d%02d_G.txt";
    case CDungeon::Layer::M:
        return "Content/data1/Dungeon/%02d%02d_M.txt";
    case CDungeon::Layer::H:
        return "Content/data1/Dungeon/%02d%02d_H.txt";
    }
    return "";
}

// An id past the tile table would index past it: the drawn layers leave the cell empty, the main layer makes it
// tile 0 (no image, not walkable). A negative value stays as it is: an empty cell, which the map view tells from
// tile 0. The passage layer only tests for non-zero.
int Sanitised(CDungeon::Layer layer, int value) {
    if (layer == CDungeon::Layer::H || value <= kLastTileId) return value;
    return layer == CDungeon::Layer::G ? 0 : -1;
}

// Any negative value is an empty cell; only ids beyond the tile table are not a map's.
bool IsCellCode(CDungeon::Layer layer, int value) {
    return layer == CDungeon::Layer::H || value <= kLastTileId;
}

// False when a row did not scan whole (a short or malformed file) or held a value no cell can have. A number past
// 32 bits is one: it keeps its sign at the nearest int, as a 32-bit conversion clamps it, rather than its low bits.
bool ScanRows(io::NarrowScanner& scanner, CDungeon::Layer layer, MapLayer& out) {
    bool whole = true;
    std::array<int64_t, DUNGEON_MAP_SIZE> row{};
    std::vector<io::ScanArg<char>> args;
    args.reserve(DUNGEON_MAP_SIZE);
    for (int k = 0; k < DUNGEON_MAP_SIZE; ++k)
        args.emplace_back(&row[k]);
    for (int y = 0; y < DUNGEON_MAP_SIZE; ++y) {
        row.fill(0);
        if (scanner.ScanArgs(RowFormat(), args.data(), args.size()) != DUNGEON_MAP_SIZE) whole = false;
        for (int x = 0; x < DUNGEON_MAP_SIZE; ++x) {
            const int value = static_cast<int>(std::clamp<int64_t>(row[x], INT32_MIN, INT32_MAX));
            if (value != row[x] || !IsCellCode(layer, value)) whole = false;
            out[x][y] = Sanitised(layer, value);
        }
        if (y < DUNGEON_MAP_SIZE - 1) scanner.Skip(2);
    }
    return whole;
}

} // namespace dungeon_layers

bool CDungeon::ReadLayer(std::string_view bytes, Layer layer, MapLayer& out) {
    for (auto& column : out)
        for (int& cell : column)
            cell = 0;
    io::NarrowScanner scanner{std::string(bytes)};
    return dungeon_layers::ScanRows(scanner, layer, out);
}

void CDungeon::LoadLayer(Layer layer, int dungeon, int floor) {
    MapLayer& target = layer == Layer::B ? layerB : layer == Layer::G ? layerG : layer == Layer::M ? layerM : layerH;
    for (auto& column : target)
        for (int& cell : column)
            cell = 0;
    const std::string path = io::PathOf(dungeon_layers::SuffixOf(layer), {dungeon, floor});
    std::vector<uint8_t> bytes;
    if (!io::ReadFileHead(path, bytes, dungeon_layers::kMaxLayerBytes)) return;
    io::NarrowScanner scanner{std::string(bytes.begin(), bytes.end())};
    if (!dungeon_layers::ScanRows(scanner, layer, target)) io::ReportDamaged(path, "damaged");
}
