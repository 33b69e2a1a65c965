// Cost of the spell framework: building a spell object (the spell list builds one per listed spell), one whole
// action of the defend animation (the fallback of every id without a class), and a frame of a particle-heavy
// animation, all in no-raster mode so the figures are the game's own work. Run it in a game folder (build/game)
// so the spell table, images and sounds load.
#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

namespace {

app::World* g_world = nullptr;

CBattle& Battle() {
    return *g_world->battle;
}

void BM_CreateSpell(benchmark::State& state) {
    CBattle& battle = Battle();
    int id = 10;
    for (auto _ : state) {
        battle.CreateSpell(id, 1, &battle);
        benchmark::DoNotOptimize(battle.currentSpell.get());
        id = id >= 1999 ? 10 : id + 1;
    }
}
BENCHMARK(BM_CreateSpell)->Unit(benchmark::kMicrosecond);

// A full spell list: fifty objects built and read one after the other.
void BM_BuildSpellList(benchmark::State& state) {
    CBattle& battle = Battle();
    for (auto _ : state) {
        int cost = 0;
        for (int id = 21; id < 71; ++id) {
            battle.CreateSpell(id, 1, &battle);
            cost += battle.currentSpell->mpCost;
        }
        benchmark::DoNotOptimize(cost);
    }
}
BENCHMARK(BM_BuildSpellList)->Unit(benchmark::kMicrosecond);

// One action of the defend animation: build, 60 frames (its 40 and the wait for the button), release.
void BM_DefendAction(benchmark::State& state) {
    CBattle& battle = Battle();
    for (auto _ : state) {
        battle.CreateSpell(13, 1, &battle);
        CSpell& spell = *battle.currentSpell;
        spell.OnCast();
        for (int f = 1; f <= 60; ++f)
            benchmark::DoNotOptimize(spell.Animate(f));
        battle.currentSpell.reset();
    }
    state.counters["frames"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DefendAction)->Unit(benchmark::kMillisecond);

// A heavy toolkit frame: 2000 live glows, 200 trails shedding glows, a burst of 160 records and 100 smoke puffs.
void BM_ToolkitFrame(benchmark::State& state) {
    CBattle& battle = Battle();
    battle.CreateSpell(13, 1, &battle);
    CSpell& spell = *battle.currentSpell;
    for (int i = 0; i < 4; ++i)
        spell.images[i] = plat::MakeScreen(32, 32, true);
    auto refill = [&] {
        for (int i = 0; i < 2000; ++i)
            spell.SpawnParticle(4000, 6000, 96000, 54000, 500, 101, i * 18, 10, 0, 100, 100000, 100, 255, 0, 0);
        for (int i = 0; i < 200; ++i)
            spell.SpawnTrailParticle(7000, 7200, 96000, 100000, 100, 100, -9000, 0, 20, 100, 255, 3, 0, 5);
        spell.SpawnBurst(1000, 3000, 96000, 54000, 120, 16, 800, 15, 9, 6, 4, 420, 0, 560, 0, 0);
        for (int i = 0; i < 100; ++i)
            spell.SpawnSmokeParticle(3000, 4000, 96000, 54000, 30, 100, 100, 5, 400, 0, 2, 0);
    };
    refill();
    int frame = 0;
    for (auto _ : state) {
        spell.UpdateGlowParticles(4000, 7000, 50, 50);
        spell.UpdateTrailParticles(7000, 7200, 6000, 7000, 2, 2, 1, 130, 12, 110);
        spell.UpdateBurstParticles(1000, 3000);
        spell.UpdateSmokeParticles(3000, 4000);
        if (++frame % 20 == 0) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
    }
    battle.currentSpell.reset();
}
BENCHMARK(BM_ToolkitFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    plat::SetNoRaster(true);
    plat::SeedRand(1);
    if (plat::Init() != 0) return 1;
    {
        app::World world;
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        world.system->skipHitStop = 1;
        world.battle->targetSlot = 0;
        g_world = &world;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        world.battle->currentSpell.reset();
    }
    plat::Shutdown();
    return 0;
}
