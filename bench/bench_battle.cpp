// Cost of one battle frame (draw submission and update) with all 17 slots filled and a spell animation running, in
// no-raster mode (arg 0) and rasterised (arg 1). Run it in a game folder (build/game) so the content loads.
#include "app/MainLoop.h"
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

namespace {

app::World* g_world = nullptr;

// The magic attack of the middle enemy on front slot 0, from its first frame; the action never closes by itself.
void StartAction(CBattle& battle, CGameSystem& system) {
    battle.actorSlot = 14;
    battle.targetSlot = 0;
    battle.CreateSpell(SPELL_MAGIC_ATTACK, 1, &battle);
    battle.currentSpell->OnCast();
    battle.MarkTargets(battle.currentSpell->range, 0);
    battle.impactFrames = 0;
    battle.animateResult = 0;
    battle.state = BATTLE_ACTION;
    system.frameCounter = 0;
}

void SetUpBattle(app::World& world) {
    CParty& party = *world.party;
    CBattle& battle = *world.battle;
    CGameSystem& system = *world.system;
    for (int slot = 0; slot < 12; ++slot) {
        party.JoinCharacter(slot + 1);
        party.GainLevels(slot + 1, 30);
        party.formation[slot] = slot + 1;
        battle.savedFormation[slot] = slot + 1;
    }
    world.dungeon->dungeonImage = plat::LoadImage("Content/img1/Dungeon/D01/DungeonImage.png");
    world.dungeon->battleImage = plat::LoadImage("Content/img1/Dungeon/D01/BattleImage.png");
    battle.Reset(0);
    battle.battleId = 0;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        battle.SpawnEnemy(slot, 701, 1);
    system.scene = SCENE_BATTLE;
    system.frameCounter = 60;
    system.skipHitStop = 1;
    while (battle.state == BATTLE_INTRO) {
        ++system.frameCounter;
        battle.Update();
    }
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (battle.units[slot]) battle.units[slot]->hp = battle.units[slot]->stats[STAT_MAX_HP] * 1000;
}

void BM_BattleFrameFullSlots(benchmark::State& state) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    CBattle& battle = *g_world->battle;
    StartAction(battle, s);
    for (auto _ : state) {
        plat::ClearDrawScreen();
        s.UpdateClock();
        s.UpdateInput();
        // Replays the animation's middle: the frames between cast and impact.
        if (battle.state != BATTLE_ACTION || s.frameCounter >= 60) {
            state.PauseTiming();
            StartAction(battle, s);
            state.ResumeTiming();
        }
        app::UpdateScene(*g_world);
        app::DrawOverlays(*g_world);
        if (state.range(0) != 0) {
            uint8_t px[4];
            plat::ReadPixel(plat::kBackScreen, 0, 0, px); // wait for the GPU
        }
    }
    plat::SetNoRaster(false);
}
BENCHMARK(BM_BattleFrameFullSlots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    plat::SeedRand(1);
    if (plat::Init() != 0) return 1;
    plat::AddFontFile("Content/img1/System/GenEiGothicP-Heavy.otf");
    {
        app::World world;
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        g_world = &world;
        SetUpBattle(world);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
