// The small icons of the map symbols that the minimap and the full map show.
#include "dungeon/CDungeon.h"

void CDungeon::DrawMarkerIcon(int symbol, int x_, int y_, double opacity) {
    (void)symbol;
    (void)x_;
    (void)y_;
    (void)opacity;
}
