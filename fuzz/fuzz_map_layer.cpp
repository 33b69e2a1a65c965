// The dungeon's map layer reader over arbitrary bytes: no cell ends up past the tile tables (a negative one is an
// empty cell, which every reader tells from a tile).
#include "dungeon/CDungeon.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {
struct Grid {
    MapLayer cells;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<Grid> grid = std::make_unique<Grid>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (CDungeon::Layer layer : {CDungeon::Layer::B, CDungeon::Layer::G, CDungeon::Layer::M}) {
        CDungeon::ReadLayer(bytes, layer, grid->cells);
        for (const auto& column : grid->cells)
            for (int v : column)
                if (v > 100) std::abort();
    }
    CDungeon::ReadLayer(bytes, CDungeon::Layer::H, grid->cells);
    return 0;
}
