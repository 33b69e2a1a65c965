// The town's hub: the arrival frame (formation restored, badge counts with the mapping quests' automap reads, the due
// scene asked for) against an ordinary hub frame, in no-raster mode (arg 0) and rasterised (arg 1). Run it in a game
// folder (build/game) so the content loads.
#include "app/World.h"
#include "bench/support/BenchWorld.h"
#include "events/CEventManager.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"
#include "town/CTown.h"

#include <benchmark/benchmark.h>

namespace {

app::World* g_world = nullptr;

// One hub frame at frame counter `frame` (1 is the arrival); the town stays idle on its hub.
void HubFrames(benchmark::State& state, int frame) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    sample::StartTown(s);
    CTown& town = *g_world->town;
    CEventManager& events = *g_world->eventManager;
    for (auto _ : state) {
        town.facility = FACILITY_HUB;
        town.hubState = 0;
        s.frameCounter = frame - 1;
        bench::RunFrame(*g_world);
        events.current.reset();
        bench::Sync();
    }
    plat::SetNoRaster(false);
}

void BM_HubArrival(benchmark::State& state) {
    HubFrames(state, 1);
}
void BM_HubIdle(benchmark::State& state) {
    HubFrames(state, 20);
}
BENCHMARK(BM_HubArrival)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
