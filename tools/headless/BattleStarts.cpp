/*
 * Compares the scene, battle state and enemy slots with what earlier calls remembered, so that
 * each battle is reported only once.
 */
#include "tools/headless/BattleStarts.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "system/CGameSystem.h"

namespace headless {

bool BattleStarts::Watch(const app::World& world) {
    if (!world.battle || !world.system) return false;
    const CBattle& battle = *world.battle;
    const int scene = world.system->scene;
    const bool retried = lastBattleState_ == BATTLE_GAME_OVER && battle.state == BATTLE_INTRO;
    // Stored ahead of the early return below, so a game over followed by an intro is also noticed
    // outside the battle scenes.
    lastBattleState_ = battle.state;
    const bool fighting = scene == SCENE_BATTLE || scene == SCENE_TOWN_BATTLE;
    // The menu opened from a lost battle hands back to the same battle.
    if ((!fighting && scene != SCENE_BATTLE_MENU) || retried) named_ = false;
    if (!fighting || named_) return false;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        named_ = named_ || battle.units[slot] != nullptr;
    return named_;
}

} // namespace headless
