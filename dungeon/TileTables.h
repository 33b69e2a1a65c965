// The dungeons' tile tables: which main-layer tiles can be walked on, the ice and raft tiles, the draw offsets of the
// tile images and the renumbered tiles of the first dungeon's third floor. Constant data of the game, also read by the
// content kit when it lays out floors.
#pragma once

#include <span>

namespace tiles {

struct TileOffset {
    int tile;
    int dx, dy;
};

struct DungeonTiles {
    // Walkable main-layer tile ids; 0 ends the list.
    int walkable[10];
    // The ice tile, 0 = none.
    int ice;
    // The raft and the water it floats on; raft 0 = no rafts.
    int raft, water;
};

// Dungeons 1..10 at index dungeon - 1; dungeons 9 and 10 walk only where the passage layer opens cells.
inline constexpr DungeonTiles kDungeonTiles[10] = {
    {.walkable = {1, 6}, .ice = 0, .raft = 0, .water = 0},
    {.walkable = {1, 2, 3, 16, 17, 18}, .ice = 0, .raft = 0, .water = 0},
    {.walkable = {1, 3, 4}, .ice = 0, .raft = 0, .water = 0},
    {.walkable = {1, 3, 4, 30, 32}, .ice = 32, .raft = 0, .water = 0},
    {.walkable = {1, 2, 3, 4, 5, 6, 7, 36, 37}, .ice = 0, .raft = 0, .water = 0},
    {.walkable = {1, 2, 3, 4, 24, 25, 26, 27, 28}, .ice = 0, .raft = 25, .water = 5},
    {.walkable = {1, 16, 18, 19, 31, 32, 33, 43, 44, 46}, .ice = 16, .raft = 0, .water = 0},
    {.walkable = {1, 2, 3, 4, 12, 41, 42, 44, 45}, .ice = 45, .raft = 42, .water = 0},
    {.walkable = {}, .ice = 0, .raft = 0, .water = 0},
    {.walkable = {}, .ice = 0, .raft = 0, .water = 0},
};

// The row of a dungeon, or null outside 1..10.
constexpr const DungeonTiles* TilesOf(int dungeon) {
    return dungeon >= 1 && dungeon <= 10 ? &kDungeonTiles[dungeon - 1] : nullptr;
}

// Draw offsets of the tile images; tiles not listed draw at (0, 0).
inline constexpr TileOffset kOffsetsD1[] = {{1, 2, 56},  {3, 0, 50},   {4, 0, -72},  {5, 0, 4},    {6, 0, 6},
                                            {7, 0, -36}, {8, 0, -8},   {9, 0, 4},    {10, 0, 24},  {11, 0, 4},
                                            {13, 0, 24}, {14, 0, -20}, {15, 0, -72}, {16, 0, -20}, {17, 0, 32},
                                            {18, 0, 4},  {19, 0, 24},  {20, 0, -20}, {23, 0, -72}};
inline constexpr TileOffset kOffsetsD2[] = {{1, 0, 56},   {2, 0, 60},   {3, 0, 4},    {4, 0, 40},   {5, 0, 24},
                                            {6, 0, 8},    {7, 0, -10},  {8, 0, -16},  {9, 0, -40},  {10, 0, -40},
                                            {11, 0, -60}, {12, 0, -48}, {13, 0, -24}, {14, 0, -60}, {16, 0, 56},
                                            {17, 0, 56},  {18, 0, 56}};
inline constexpr TileOffset kOffsetsD3[] = {{1, 0, 56}, {2, 0, -200}, {3, 0, 56}, {4, 0, 56}};
inline constexpr TileOffset kOffsetsD4[] = {
    {1, 0, 36},   {2, 0, -33},  {3, 1, 42},    {4, 0, 35},    {6, 0, -33},   {7, 0, -33},   {8, 0, -36},
    {9, 0, -33},  {10, 0, -33}, {11, 0, -33},  {13, 23, -71}, {14, 23, 9},   {15, 0, -76},  {16, 5, -69},
    {17, 0, -44}, {18, 0, -44}, {19, 15, -91}, {20, 0, 35},   {22, 5, -69},  {23, 6, -72},  {24, 1, -46},
    {25, 2, -68}, {26, 2, -25}, {27, 0, 24},   {28, 0, 3},    {29, 0, 6},    {31, 3, -99},  {32, 0, 47},
    {33, 0, -76}, {34, 0, -76}, {35, 4, -65},  {36, 0, -86},  {37, -9, -84}, {38, -9, -84}, {39, -9, -84}};
inline constexpr TileOffset kOffsetsD5[] = {
    {1, 0, 63},   {2, 0, 60},    {3, 0, 57},   {4, 2, 46},  {5, 2, 46},  {6, 0, 65},  {7, 0, 67},  {8, 0, 58},
    {9, 0, 58},   {10, 0, 58},   {11, 0, 82},  {12, 0, 26}, {13, 0, 41}, {14, 0, 57}, {15, 0, 38}, {16, 0, 9},
    {17, 0, 14},  {18, 17, -65}, {19, 0, 41},  {20, 0, 17}, {21, 0, 43}, {22, 0, 19}, {23, 0, 31}, {24, 0, 7},
    {25, 6, -47}, {26, 0, 45},   {27, 0, 33},  {28, 0, 21}, {29, 0, 9},  {30, 0, 40}, {31, 0, 28}, {32, 0, 16},
    {33, 0, 4},   {34, 0, 22},   {35, 1, -10}, {36, 0, 51}, {38, 0, 45}};
inline constexpr TileOffset kOffsetsD6[] = {
    {1, 1, 63},  {2, 1, 63},    {3, 0, 45},   {4, 0, 45},  {5, 0, 58},  {6, 0, 44},   {7, 0, 28},
    {8, 0, 12},  {9, 0, -4},    {10, 0, -20}, {11, 0, 44}, {12, 0, 12}, {13, 0, -20}, {14, 0, 15},
    {15, 0, 41}, {16, 0, 58},   {17, 0, -14}, {18, 1, 24}, {19, 0, -6}, {20, 0, -52}, {21, 0, -99},
    {22, 0, 14}, {23, 0, -109}, {25, 0, 50},  {27, 1, 63}, {28, 1, 71}};
inline constexpr TileOffset kOffsetsD7[] = {
    {1, 1, 54},   {2, 1, 0},    {3, 1, 0},     {4, 0, 38},   {5, 0, 15},    {6, 0, -6},    {7, 1, -25},
    {8, 0, -46},  {9, 0, -65},  {10, 0, -46},  {11, 1, -46}, {12, 0, -24},  {13, 0, 7},    {14, 0, -28},
    {15, 0, -25}, {16, 0, 71},  {17, 0, -45},  {18, 1, 54},  {19, 1, 54},   {20, 1, 33},   {21, 1, 44},
    {22, 1, 23},  {23, 0, -4},  {24, 1, 3},    {25, 0, 37},  {26, -1, 12},  {27, -1, 12},  {28, 1, 20},
    {29, 1, -7},  {30, 1, -39}, {31, 2, 54},   {32, 2, 54},  {33, 2, 54},   {34, 1, 38},   {35, 1, 15},
    {36, 0, -6},  {37, 0, -25}, {38, 0, -46},  {39, 0, -65}, {40, -1, -60}, {41, -1, -60}, {42, 2, 11},
    {43, 2, 53},  {44, 2, 53},  {45, -1, -73}, {47, 0, 95},  {48, 2, 11},   {49, 2, -11},  {50, 1, 44}};
inline constexpr TileOffset kOffsetsD8[] = {
    {1, 0, 61},   {2, 0, 56},    {3, 0, 61},    {4, 0, 61},    {5, 0, 45},    {6, 0, 25},   {7, 0, 6},     {8, 0, -14},
    {9, 0, 45},   {10, 0, 25},   {11, 0, 6},    {12, 0, 56},   {13, 0, -33},  {14, 1, -52}, {15, 0, -72},  {16, 1, -91},
    {17, 0, 45},  {18, 0, 25},   {19, 0, 6},    {20, 0, -14},  {21, 1, 29},   {22, 1, 10},  {23, 4, -40},  {24, 3, -38},
    {25, 1, -1},  {26, 0, -25},  {27, -2, -25}, {28, 2, -23},  {29, -2, -1},  {30, 1, -15}, {31, -1, -15}, {32, 1, -37},
    {33, 1, -37}, {34, 3, -124}, {35, 3, -124}, {36, 2, -206}, {37, 2, -206}, {38, 0, 10},  {39, 0, -10},  {40, -1, 35},
    {42, 0, 56},  {43, 0, -48},  {44, 0, 4},    {45, 0, 71}};

inline constexpr std::span<const TileOffset> kOffsets[10] = {kOffsetsD1, kOffsetsD2, kOffsetsD3, kOffsetsD4, kOffsetsD5,
                                                             kOffsetsD6, kOffsetsD7, kOffsetsD8, {},         {}};

// The first dungeon's third floor numbers tiles 1..29 apart: image number (0 = none) and offset.
struct RenumberedTile {
    int tile;
    int image;
    int dx, dy;
};
inline constexpr int kRenumberedDungeon = 1;
inline constexpr int kRenumberedFloor = 3;
inline constexpr int kRenumberedLast = 29;
inline constexpr RenumberedTile kRenumbered[] = {
    {1, 1, 2, 56},    {2, 18, 0, 4},    {3, 2, 0, 0},     {5, 5, 0, 4},    {6, 6, 0, 6},
    {7, 7, 0, -36},   {9, 9, 0, 4},     {10, 10, 0, 24},  {11, 12, 0, 0},  {12, 13, 0, 24},
    {13, 14, 0, -20}, {14, 15, 0, -72}, {15, 16, 0, -20}, {16, 17, 0, 32}, {17, 21, 0, 0},
    {18, 18, 0, 4},   {19, 19, 0, 24},  {20, 20, 0, -20}, {21, 4, 0, -72}, {22, 23, 0, -72},
};

} // namespace tiles
