// The sample floors of the dungeons: the four map layers of every floor the story enters, laid out around the cells
// that the game's tables (marker lists, town gate entries, stairs) expect to be walkable.
#pragma once

#include "events/FloorMarkerLists.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kit {

constexpr int kFloorSize = 150;

struct KitFloor {
    int dungeon, floor;
};

// The first floor keeps the new game's opening apart: the cells of its first scenes lie below this wall row, the rest
// of the floor (where the party is set down after them) above it, so a walk through the opening cannot wander off.
constexpr KitFloor kPrologueFloor = {1, 1};
constexpr int kPrologueDividerY = 121;
// Where a new game sets the party down, below the divider.
constexpr int kNewGameX = 57, kNewGameY = 123;

// The floors the kit writes, in writing order.
std::span<const KitFloor> KitFloors();

// One floor's layers, each kFloorSize * kFloorSize values at index y * kFloorSize + x.
struct FloorLayers {
    std::vector<int> b, g, m, h;
};

// The cells that must be enterable on a floor: its markers, the warp destinations, its gate entries and the arrival
// cells of the stairs that lead to it. Empty for a floor nothing refers to.
struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
};
std::vector<Cell> RequiredCells(int dungeon, int floor);

// Where a hidden passage lands the party: the push tile its opening leaves two cells away; (-1, -1) when its list
// names none.
Cell PassageLanding(int dungeon, int floor, const markers::FloorMarkerEntry& passage);

FloorLayers LayOutFloor(int dungeon, int floor);

// A layer as its file: 150 lines of 150 comma-separated values, each line ending in CR LF.
std::vector<uint8_t> EncodeLayer(const std::vector<int>& layer);

} // namespace kit
