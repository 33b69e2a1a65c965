// Each dungeon's ambient effect over the map view.
#include "dungeon/CDungeon.h"

void CDungeon::DrawAmbientEffects(int dungeon) {
    (void)dungeon;
}
