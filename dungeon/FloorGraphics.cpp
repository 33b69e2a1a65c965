// Every floor entry reloads the dungeon's tile images and pictures and applies its tile tables.
#include "dungeon/CDungeon.h"

#include "dungeon/TileTables.h"
#include "platform/plat.h"
#include "system/io/Path.h"

namespace dungeon_graphics {

// Replaces the previous floor's images and tile tables with those of the dungeon being entered.
// Release sets a handle to 0 after deleting it, so 0 means no image and a repeated release does
// nothing. LoadFloorGraphics frees first, then loads, then applies the tile tables, and last lets
// one special floor override part of the result.
void Release(int& image) {
    if (image != 0) plat::DeleteImage(image);
    image = 0;
}

} // namespace dungeon_graphics

void CDungeon::LoadFloorGraphics(int dungeon, int floor) {
    using dungeon_graphics::Release;
    Release(dungeonIcon);
    // The band shares the picture's pixels: it goes first.
    Release(dungeonImageBand);
    Release(dungeonImage);
    Release(gridIcon);
    Release(battleImage);
    for (int t = 0; t < TILE_ID_COUNT; ++t) {
        if (tileImages[t] == 0) continue;
        Release(tileImages[t]);
        tileOffsets[t][0] = tileOffsets[t][1] = 0;
    }
    for (int i = 0; i < 10; ++i)
        walkableTiles[i] = slideTiles[i] = 0;

    for (int t = 1; t <= 99; ++t)
        tileImages[t] = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/Grid%02d.png", {dungeon, t}));
    tileImages[100] = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/Grid100.png", {dungeon}));

    dungeonIcon = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/DungeonIcon.png", {dungeon}));
    dungeonImage = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/DungeonImage.png", {dungeon}));
    battleImage = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/BattleImage.png", {dungeon}));
    gridIcon = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/GridIcon.png", {dungeon}));
    // Cut from the picture at y 216, 648 pixels high, so the picture must be loaded first.
    dungeonImageBand = plat::DerivedImage(0, 216, 1920, 648, dungeonImage);

    if (const tiles::DungeonTiles* row = tiles::TilesOf(dungeon)) {
        for (int i = 0; i < 10; ++i)
            walkableTiles[i] = row->walkable[i];
        slideTiles[0] = row->ice;
        // The index is dungeon - 1, so this lookup stays inside the check that the dungeon has a
        // row.
        for (const tiles::TileOffset& o : tiles::kOffsets[dungeon - 1]) {
            tileOffsets[o.tile][0] = o.dx;
            tileOffsets[o.tile][1] = o.dy;
        }
    }

    // Must follow the general load and offsets, which would overwrite it. Tiles up to the last
    // renumbered one are emptied first, so one that the table does not name ends without an image
    // or offset.
    if (dungeon == tiles::kRenumberedDungeon && floor == tiles::kRenumberedFloor) {
        for (int t = 1; t <= tiles::kRenumberedLast; ++t) {
            Release(tileImages[t]);
            tileOffsets[t][0] = tileOffsets[t][1] = 0;
        }
        for (const tiles::RenumberedTile& r : tiles::kRenumbered) {
            tileImages[r.tile] =
                plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/Grid%02d.png", {dungeon, r.image}));
            tileOffsets[r.tile][0] = r.dx;
            tileOffsets[r.tile][1] = r.dy;
        }
    }
}
