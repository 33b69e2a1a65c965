// The full map, the minimap and the marker icons they share.
#include "dungeon/CDungeon.h"

void CDungeon::DrawFullMap(int frame) {
    (void)frame;
}

void CDungeon::DrawMarkerIcon(int symbol, int x_, int y_, double opacity) {
    (void)symbol;
    (void)x_;
    (void)y_;
    (void)opacity;
}
