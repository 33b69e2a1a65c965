// The heaviest frames of the charge-circle spell 161 and the ice vortex 184: each iteration plays the whole
// animation (frame 1 to the end frame plus 10, hit stops off) in no-raster mode on a full battle, timing every
// Animate call; the counters give the slowest frame (with and without frame 1, which loads the files) and the
// mean, in microseconds. Run it in a game folder (build/game) so the content loads.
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

void BM_SpellFrames(benchmark::State& state) {
    plat::SetNoRaster(true);
    CGameSystem& system = *g_world->system;
    CBattle& battle = *g_world->battle;
    system.skipHitStop = 1;
    const int spellId = static_cast<int>(state.range(0));
    double slowest = 0, slowestDrawn = 0, total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        battle.actorSlot = 0;
        battle.actorUnitId = 9;
        battle.targetSlot = 14;
        battle.CreateSpell(spellId, 1, &battle);
        CSpell& spell = *battle.currentSpell;
        for (int f = 1; f <= 130; ++f) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(spell.Animate(f));
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, us);
            if (f > 1) slowestDrawn = std::max(slowestDrawn, us);
            total += us;
            ++frames;
            if (f > spell.endFrame + 10) break;
        }
        plat::ClearDrawScreen();
    }
    state.counters["slowest_us"] = slowest;
    state.counters["slowest_after_load_us"] = slowestDrawn;
    state.counters["mean_us"] = frames > 0 ? total / static_cast<double>(frames) : 0;
    battle.currentSpell.reset();
    plat::SetNoRaster(false);
}
BENCHMARK(BM_SpellFrames)->Arg(161)->Arg(184)->Unit(benchmark::kMillisecond)->Iterations(5);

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
