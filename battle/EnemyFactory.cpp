// The enemy factory: every enemy that stands in a battle slot is built here, by the class its id selects.
#include "battle/CBattle.h"

#include "enemies/EnemyRegistry.h"
#include "party/CUnit.h"

void CBattle::SpawnEnemy(int slot, int enemyId, int variant) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT) return;
    units[slot].reset();
    if (enemyId < ENEMY_ID_FIRST || enemyId > ENEMY_ID_LAST) return;
    if (const EnemyFactory make = FindEnemyFactory(enemyId)) units[slot] = make(this, slot, enemyId, variant);
}

int CBattle::SummonEnemy(int enemyId, int variant) {
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        if (units[slot]) continue;
        SpawnEnemy(slot, enemyId, variant);
        gauges[slot] = 0;
        return slot;
    }
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        const int id = units[slot]->unitId;
        if (id < ENEMY_PLACEHOLDER_FIRST || id > ENEMY_PLACEHOLDER_LAST) continue;
        SpawnEnemy(slot, enemyId, variant);
        gauges[slot] = 0;
        return slot;
    }
    return -1;
}
