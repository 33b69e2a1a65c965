// The full map and the minimap.
#include "dungeon/CDungeon.h"

void CDungeon::DrawFullMap(int frame) {
    (void)frame;
}
