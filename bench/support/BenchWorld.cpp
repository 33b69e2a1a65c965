/*
 * Sets up a headless platform with a virtual clock, builds a world, fills a battle in it and steps
 * that world one frame at a time. The calls build on each other: StartPlatform comes first,
 * MakeWorld next, then StartFullBattle, which leaves the battle past its intro, and
 * StartSpellAction, whose frames RunFrame then plays. The state lives in the world passed in and
 * in the platform.
 */
#include "bench/support/BenchWorld.h"

#include "app/MainLoop.h"
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"
#include "tools/gallery/SampleBattle.h"

namespace bench {

bool StartPlatform() {
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    // The seed is fixed so that runs start from the same random sequence and their timings can be
    // compared.
    plat::SeedRand(1);
    if (plat::Init() != 0) return false;
    plat::AddFontFile("Content/img1/System/GenEiGothicP-Heavy.otf");
    return true;
}

std::unique_ptr<app::World> MakeWorld() {
    return gallery::MakeWorld();
}

void StartFullBattle(app::World& world) {
    CBattle& battle = *world.battle;
    CGameSystem& system = *world.system;
    sample::PrepareDefaultParty(system);
    // The old images are deleted before their fields are overwritten, or their handles would be
    // lost.
    plat::DeleteImage(world.dungeon->dungeonImage);
    plat::DeleteImage(world.dungeon->battleImage);
    world.dungeon->dungeonImage = plat::LoadImage("Content/img1/Dungeon/D01/DungeonImage.png");
    world.dungeon->battleImage = plat::LoadImage("Content/img1/Dungeon/D01/BattleImage.png");
    battle.Reset(0);
    battle.battleId = 0;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        battle.SpawnEnemy(slot, 701, 1);
    system.scene = SCENE_BATTLE;
    system.frameCounter = 60;
    system.skipHitStop = 1;
    // The intro is played by Update alone, without drawing the scene through RunFrame, so the
    // counter is stepped by hand before each call.
    while (battle.state == BATTLE_INTRO) {
        ++system.frameCounter;
        battle.Update();
    }
    // Empty slots are skipped; a unit with 250 maximum HP gets 250000.
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (battle.units[slot]) battle.units[slot]->hp = battle.units[slot]->stats[STAT_MAX_HP] * 1000;
}

void StartSpellAction(app::World& world) {
    CBattle& battle = *world.battle;
    battle.actorSlot = 14;
    battle.targetSlot = 0;
    battle.CreateSpell(SPELL_MAGIC_ATTACK, 1, &battle);
    battle.currentSpell->OnCast();
    battle.MarkTargets(battle.currentSpell->range, 0);
    battle.impactFrames = 0;
    battle.animateResult = 0;
    battle.state = BATTLE_ACTION;
    world.system->frameCounter = 0;
}

bool SpellActionRunning(const app::World& world) {
    return world.battle->state == BATTLE_ACTION && world.system->frameCounter < 60;
}

void RunFrame(app::World& world) {
    CGameSystem& s = *world.system;
    plat::ClearDrawScreen();
    s.UpdateClock();
    s.UpdateFps();
    s.UpdateInput();
    s.UpdateBgmVolume();
    app::UpdateScene(world);
    app::UpdateEvent(world);
    app::DrawOverlays(world);
}

void Sync() {
    uint8_t px[4];
    if (!plat::IsNoRaster()) plat::ReadPixel(plat::kBackScreen, 0, 0, px);
}

} // namespace bench
