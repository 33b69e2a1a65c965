// The town gate's entry points: for each entry code, the dungeon, floor, cell and facing the party starts at. Constant
// data of the game, also read by the content kit so that every entry cell of its floors is walkable.
#pragma once

#include <span>

namespace gate {

struct EntryPosition {
    int code;
    int dungeon, floor;
    int x, y;
    // 0: the entry keeps the party's facing.
    int facing;
};

inline constexpr EntryPosition kEntryPositions[] = {
    {1, 1, 1, 76, 74, 1},    {1100, 1, 2, 52, 91, 0},   {1101, 1, 2, 61, 82, 4},   {1200, 1, 3, 65, 65, 0},
    {2, 2, 1, 62, 62, 4},    {2000, 2, 1, 56, 56, 2},   {2100, 2, 2, 52, 52, 2},   {2101, 2, 2, 87, 52, 8},
    {3, 3, 1, 90, 90, 2},    {4, 4, 1, 70, 91, 1},      {4100, 4, 2, 76, 90, 1},   {4101, 4, 2, 75, 61, 1},
    {4200, 4, 3, 83, 83, 8}, {4201, 4, 3, 57, 57, 2},   {5, 5, 1, 75, 93, 1},      {5100, 5, 2, 40, 39, 2},
    {5101, 5, 2, 73, 72, 2}, {5200, 5, 3, 102, 102, 8}, {5201, 5, 3, 95, 56, 4},   {5202, 5, 3, 54, 88, 8},
    {5203, 5, 3, 44, 43, 8}, {6, 6, 1, 51, 100, 2},     {6100, 6, 2, 107, 109, 4}, {6101, 6, 2, 73, 75, 1},
    {6200, 6, 3, 70, 96, 1}, {6201, 6, 3, 76, 73, 8},   {7, 7, 1, 104, 104, 1},    {7100, 7, 2, 113, 113, 1},
    {7101, 7, 2, 72, 72, 1}, {7200, 7, 3, 52, 52, 2},   {7201, 7, 3, 99, 99, 4},   {8, 8, 1, 17, 69, 2},
    {8100, 8, 2, 75, 75, 1}, {8200, 8, 3, 40, 81, 1},   {8201, 8, 3, 59, 74, 1},   {8202, 8, 3, 78, 44, 1},
};
// Any other code enters where code 1 does, keeping the facing.
inline constexpr EntryPosition kDefaultEntry = {0, 1, 1, 76, 74, 0};

constexpr EntryPosition EntryOf(int code) {
    for (const EntryPosition& e : kEntryPositions)
        if (e.code == code) return e;
    return kDefaultEntry;
}

} // namespace gate
