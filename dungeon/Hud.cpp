// The heads-up display, the objectives list and the provision-effect bands.
#include "dungeon/CDungeon.h"

void CDungeon::DrawHud() {}

int CDungeon::DrawObjectives(int x_, int y_, int r, int g, int b) {
    (void)x_;
    (void)y_;
    (void)r;
    (void)g;
    (void)b;
    return 0;
}

int CDungeon::DrawProvisionEffects(int right, int top, int r, int g, int b) {
    (void)right;
    (void)top;
    (void)r;
    (void)g;
    (void)b;
    return 0;
}
