// The floor title card shown while the party enters a floor.
#include "dungeon/CDungeon.h"

void CDungeon::DrawFloorTitle() {}
