// The town gate's entry points.
#include "dungeon/CDungeon.h"
#include "town/CTown.h"
#include "town/EntryPositions.h"

void CTown::SetEntryPosition(int entryCode) {
    if (!dungeon) return;
    const gate::EntryPosition e = gate::EntryOf(entryCode);
    dungeon->dungeonNo = e.dungeon;
    dungeon->floorNo = e.floor;
    dungeon->x = e.x;
    dungeon->y = e.y;
    if (e.facing != 0) dungeon->facing = e.facing;
}
