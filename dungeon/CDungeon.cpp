#include "dungeon/CDungeon.h"

#include "system/CGameSystem.h"

CDungeon::CDungeon(CGameSystem* system_) : system(system_) {}

void CDungeon::Update() {}

void CDungeon::ReturnToTown() {
    state = 0;
    system->scene = SCENE_TOWN;
    system->frameCounter = 0;
}
