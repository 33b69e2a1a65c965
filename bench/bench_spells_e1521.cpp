// The heaviest frames of the enemy-skill families 1521-1528 (the sweep: streaks, trails and their glows, frames 6
// to 23) and 1555/1557 (the thrown orb: smoke, shards and the fog's screen blends, frames 20 to 27). Each iteration
// plays the whole action (frame 1 to the end frame plus 10) in no-raster mode on a full battle, timing every
// Animate call; the counters give the slowest frame and the mean, in microseconds. Run it in a game folder so the
// content loads.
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

void BM_EnemySkill1521Frames(benchmark::State& state) {
    plat::SetNoRaster(true);
    CGameSystem& system = *g_world->system;
    CBattle& battle = *g_world->battle;
    system.skipHitStop = 1;
    const int spellId = static_cast<int>(state.range(0));
    double slowest = 0, total = 0;
    int slowestFrame = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        battle.actorSlot = 14;
        battle.actorUnitId = 7003;
        battle.targetSlot = 0;
        battle.CreateSpell(spellId, 1, &battle);
        CSpell& spell = *battle.currentSpell;
        for (int f = 1; f <= 130; ++f) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(spell.Animate(f));
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            // Frame 1 loads the files: the frames after it are the animation's own work.
            if (f == 1) continue;
            if (us > slowest) {
                slowest = us;
                slowestFrame = f;
            }
            total += us;
            ++frames;
            if (f > spell.endFrame + 10) break;
        }
        plat::ClearDrawScreen();
    }
    state.counters["slowest_us"] = slowest;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["mean_us"] = frames > 0 ? total / static_cast<double>(frames) : 0;
    battle.currentSpell.reset();
    system.sePercent = 100;
    plat::SetNoRaster(false);
}
BENCHMARK(BM_EnemySkill1521Frames)
    ->Arg(1521)
    ->Arg(1524)
    ->Arg(1555)
    ->Arg(1557)
    ->Arg(1545)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
