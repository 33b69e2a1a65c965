// The heaviest frames of the stat skills 1591 (rings, circles, sparks and line bursts around frames 16 to 23) and
// 1601 (trails and glows around frame 12 to 25), with 1611 and 1621 for comparison. Each iteration plays the action and
// 200 frames more in no-raster mode on a full battle, hit stops off; the counters give the slowest frame after the
// loads of frame 1 and its number, and the mean, in microseconds, each frame timed by its fastest iteration. Run it in
// a game folder so the content loads.
#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/BenchWorld.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

app::World* g_stat_world = nullptr;

void BM_StatSkillFrames(benchmark::State& state) {
    plat::SetNoRaster(true);
    CBattle& battle = *g_stat_world->battle;
    g_stat_world->system->skipHitStop = 1;
    const int spellId = static_cast<int>(state.range(0));
    // Each frame's fastest time over the iterations, so that a preempted call does not count as the frame's cost.
    constexpr int kFrames = 260;
    std::array<double, kFrames + 1> best;
    best.fill(1e18);
    for (auto _ : state) {
        battle.actorSlot = 14;
        battle.actorUnitId = 7005;
        battle.targetSlot = 0;
        battle.CreateSpell(spellId, 20, &battle);
        CSpell& spell = *battle.currentSpell;
        for (int f = 1; f <= kFrames; ++f) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(spell.Animate(f));
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            best[f] = std::min(best[f], us);
        }
        plat::ClearDrawScreen();
    }
    double slowest = 0, total = 0;
    int slowestFrame = 0;
    for (int f = 2; f <= kFrames; ++f) {
        if (best[f] > slowest) {
            slowest = best[f];
            slowestFrame = f;
        }
        total += best[f];
    }
    state.counters["slowest_us"] = slowest;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["mean_us"] = total / (kFrames - 1);
    battle.currentSpell.reset();
    g_stat_world->system->sePercent = 100;
    plat::SetNoRaster(false);
}
BENCHMARK(BM_StatSkillFrames)
    ->Arg(1591)
    ->Arg(1596)
    ->Arg(1601)
    ->Arg(1611)
    ->Arg(1621)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace

int main(int argc, char** argv) {
    if (!bench::StartPlatform()) return 1;
    {
        std::unique_ptr<app::World> world = bench::MakeWorld();
        g_stat_world = world.get();
        bench::StartFullBattle(*world);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_stat_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
