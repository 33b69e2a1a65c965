// The dungeon: the time of entering a floor (layers, tile images, markers, automap), and the cost of one dungeon
// frame in its idle map view (dungeon 4, the busiest ambient effect), its full map and its floor title card, in
// no-raster mode (arg 0) and rasterised (arg 1). Run it in a game folder (build/game) so the content loads.
#include "app/World.h"
#include "bench/support/BenchWorld.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"

#include <benchmark/benchmark.h>

namespace {

app::World* g_world = nullptr;

void BM_EnterFloor(benchmark::State& state) {
    CDungeon& d = *g_world->dungeon;
    CEventManager& events = *g_world->eventManager;
    CParty& party = *g_world->party;
    const int dungeon = static_cast<int>(state.range(0));
    // Dungeon 5 enters its largest list (floor 2) with the gathering points scattered too.
    const int floor = dungeon == 5 ? 2 : 1;
    const int joined = party.joined[4], guide = events.flags[111];
    if (dungeon == 5) {
        party.joined[4] = 1;
        events.flags[111] = EVENT_FLAG_DONE;
    }
    for (auto _ : state) {
        d.dungeonNo = dungeon;
        d.floorNo = floor;
        d.EnterFloor(dungeon, floor);
    }
    party.joined[4] = joined;
    events.flags[111] = guide;
}
BENCHMARK(BM_EnterFloor)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// One frame of the dungeon held in `dungeonState` at frame counter `frame`.
void DungeonFrames(benchmark::State& state, int dungeonState, int frame) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    CDungeon& d = *g_world->dungeon;
    sample::StartDungeon(s, 4, 1, false, 0, 0);
    d.RevealAround(d.x, d.y);
    for (auto _ : state) {
        d.state = dungeonState;
        s.frameCounter = frame - 1;
        bench::RunFrame(*g_world);
        bench::Sync();
    }
    plat::SetNoRaster(false);
}

void BM_DungeonIdle(benchmark::State& state) {
    DungeonFrames(state, DUNGEON_IDLE, 5);
}
void BM_DungeonFullMap(benchmark::State& state) {
    DungeonFrames(state, DUNGEON_MAP_VIEW, 40);
}
void BM_DungeonTitleCard(benchmark::State& state) {
    DungeonFrames(state, DUNGEON_ENTERING, 100);
}
BENCHMARK(BM_DungeonIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DungeonFullMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DungeonTitleCard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
