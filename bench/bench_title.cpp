// Frames of the title: the menu with its highlight sweep, and the new-game start sequence at its busiest (frame 300:
// every picture, the wash-out, three particle rows and the shake), in no-raster mode (arg 0) and rasterised (arg 1).
// Run it in a game folder (build/game) so the content loads.
#include "app/World.h"
#include "bench/support/BenchWorld.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/CTitle.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

app::World* g_world = nullptr;

// Title frames held at `state` and `frame`: the state machine is stepped back each time, so the sequence never ends.
void TitleFrames(benchmark::State& bm, int titleState, int frame) {
    plat::SetNoRaster(bm.range(0) == 0);
    CGameSystem& s = *g_world->system;
    CTitle& title = *g_world->title;
    s.scene = SCENE_TITLE;
    const int64_t callsBefore = plat::GetStats().drawCalls;
    for (auto _ : bm) {
        title.state = titleState;
        title.stateFrame = frame - 1;
        bench::RunFrame(*g_world);
        bench::Sync();
    }
    bm.counters["draws"] = benchmark::Counter(static_cast<double>(plat::GetStats().drawCalls - callsBefore),
                                              benchmark::Counter::kAvgIterations);
    plat::SetNoRaster(false);
}

void BM_TitleMenu(benchmark::State& bm) {
    TitleFrames(bm, TITLE_MENU, 200);
}
void BM_TitleStartSequence(benchmark::State& bm) {
    TitleFrames(bm, TITLE_NEW_GAME, 300);
}
BENCHMARK(BM_TitleMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleStartSequence)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!bench::StartPlatform()) return 1;
    {
        std::unique_ptr<app::World> world = bench::MakeWorld();
        g_world = world.get();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
