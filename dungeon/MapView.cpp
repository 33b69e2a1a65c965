// The isometric map view, the party sprite and the place line.
#include "dungeon/CDungeon.h"

void CDungeon::DrawMapView(int facing_, int stepFrame) {
    (void)facing_;
    (void)stepFrame;
}

void CDungeon::DrawPartySprite(int x_, int y_, int facing_, int motion, int withShadow) {
    (void)x_;
    (void)y_;
    (void)facing_;
    (void)motion;
    (void)withShadow;
}

void CDungeon::DrawPlaceLine(int x_, int y_, int dungeon, int floor, int red, int green, int blue, int font) {
    (void)x_;
    (void)y_;
    (void)dungeon;
    (void)floor;
    (void)red;
    (void)green;
    (void)blue;
    (void)font;
}
