// The map symbols of the markers placed on a floor.
#include "dungeon/CDungeon.h"

void CDungeon::DrawMapSymbol(int symbol, int x_, int y_, int param, double opacity) {
    (void)symbol;
    (void)x_;
    (void)y_;
    (void)param;
    (void)opacity;
}
