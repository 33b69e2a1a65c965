// The heaviest frames of character 16's animation families: the card of spells 326-329 and the summoning of
// 332-335 (with 321 for comparison). Each iteration plays the whole animation (frame 1 to the end frame plus 10,
// hit stops off) in no-raster mode on a full battle, timing every Animate call; the counters give the slowest frame
// and the mean, in microseconds. Run it in a game folder so the content loads.
#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/BenchWorld.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

app::World* g_world = nullptr;

void BM_Character16Frames(benchmark::State& state) {
    plat::SetNoRaster(true);
    CGameSystem& system = *g_world->system;
    CBattle& battle = *g_world->battle;
    system.skipHitStop = 1;
    const int spellId = static_cast<int>(state.range(0));
    double slowest = 0, total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        battle.actorSlot = 0;
        battle.actorUnitId = 16;
        battle.targetSlot = 14;
        battle.CreateSpell(spellId, 1, &battle);
        CSpell& spell = *battle.currentSpell;
        for (int f = 1; f <= 130; ++f) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(spell.Animate(f));
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, us);
            total += us;
            ++frames;
            if (f > spell.endFrame + 10) break;
        }
        plat::ClearDrawScreen();
    }
    state.counters["slowest_us"] = slowest;
    state.counters["mean_us"] = frames > 0 ? total / static_cast<double>(frames) : 0;
    battle.currentSpell.reset();
    plat::SetNoRaster(false);
}
BENCHMARK(BM_Character16Frames)
    ->DenseRange(326, 329)
    ->DenseRange(332, 335)
    ->Arg(321)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Building the objects of spells 321-335 as the spell list does: constructors only.
void BM_Character16Objects(benchmark::State& state) {
    CBattle& battle = *g_world->battle;
    battle.actorSlot = 0;
    battle.actorUnitId = 16;
    for (auto _ : state)
        for (int id = 321; id <= 335; ++id) {
            battle.CreateSpell(id, 1, &battle);
            benchmark::DoNotOptimize(battle.currentSpell->actionValue);
        }
    battle.currentSpell.reset();
}
BENCHMARK(BM_Character16Objects)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!bench::StartPlatform()) return 1;
    {
        std::unique_ptr<app::World> world = bench::MakeWorld();
        g_world = world.get();
        bench::StartFullBattle(*world);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
