// Cost of one battle frame (draw submission and update) with all 17 slots filled and a spell animation running, in
// no-raster mode (arg 0) and rasterised (arg 1). Run it in a game folder (build/game) so the content loads.
#include "app/MainLoop.h"
#include "app/World.h"
#include "bench/support/BenchWorld.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

namespace {

app::World* g_world = nullptr;

void BM_BattleFrameFullSlots(benchmark::State& state) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    bench::StartSpellAction(*g_world);
    for (auto _ : state) {
        plat::ClearDrawScreen();
        s.UpdateClock();
        s.UpdateInput();
        // Replays the animation's middle: the frames between cast and impact.
        if (!bench::SpellActionRunning(*g_world)) {
            state.PauseTiming();
            bench::StartSpellAction(*g_world);
            state.ResumeTiming();
        }
        app::UpdateScene(*g_world);
        app::DrawOverlays(*g_world);
        bench::Sync();
    }
    plat::SetNoRaster(false);
}
BENCHMARK(BM_BattleFrameFullSlots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
