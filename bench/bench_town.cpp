// The town's hub: the arrival frame (formation restored, badge counts with the mapping quests' automap reads, the due
// scene asked for) against an ordinary hub frame; a frame of the guild's kill catalog (every kind killed, the preview
// enemy standing), of the workshop's menu, and of the in-game menu's status detail. In no-raster mode (arg 0) and
// rasterised (arg 1); and the busiest frames of the heaviest town scene (156). Run it in a game folder (build/game) so
// the content loads.
#include "app/World.h"
#include "bench/support/BenchWorld.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/TownFrame.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"
#include "town/CTown.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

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

// Frames of facility `facility` held in `state` (the state field given), the frame counter past every opening.
void FacilityFrames(benchmark::State& state, int facility, int CTown::*stateField, int facilityState) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    sample::StartTown(s);
    CTown& town = *g_world->town;
    CParty& party = *g_world->party;
    for (int kind = 1; kind < 10000; ++kind)
        party.killCounts[kind] = 1;
    town.facility = facility;
    town.*stateField = facilityState;
    if (facility == FACILITY_GUILD) town.BuildCatalogList(0);
    for (auto _ : state) {
        s.frameCounter = 100;
        town.*stateField = facilityState;
        bench::RunFrame(*g_world);
        bench::Sync();
    }
    std::fill(std::begin(party.killCounts), std::end(party.killCounts), 0);
    town.facility = FACILITY_HUB;
    town.*stateField = 0;
    plat::SetNoRaster(false);
}

void BM_GuildCatalog(benchmark::State& state) {
    constexpr int kCatalogState = 10;
    FacilityFrames(state, FACILITY_GUILD, &CTown::guildState, kCatalogState);
}
void BM_WorkshopMenu(benchmark::State& state) {
    FacilityFrames(state, FACILITY_WORKSHOP, &CTown::workshopState, 0);
}
BENCHMARK(BM_GuildCatalog)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkshopMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The status screen's detail of the first member, opened as the player opens it (one capture and blur).
void BM_MenuStatusDetail(benchmark::State& state) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    sample::StartMenu(s);
    CMenu& menu = *g_world->menu;
    constexpr int kDetailShown = 11;
    menu.screen = MENU_STATUS;
    menu.statusState = kDetailShown;
    for (auto _ : state) {
        s.frameCounter = 100;
        bench::RunFrame(*g_world);
        bench::Sync();
    }
    menu.screen = MENU_BAR;
    menu.statusState = 0;
    plat::SetNoRaster(false);
}
BENCHMARK(BM_MenuStatusDetail)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The heaviest town scene's busiest frames: scene 156 over the base, its opening played (town copied and blurred),
// then frame `frame` of its step `step` again and again: the violet wave (particles spawned and drawn, glow, shake)
// or the impact (white flash, shake).
void TownSceneFrames(benchmark::State& state, int step, int frame) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    sample::StartTown(s);
    CEventManager& events = *g_world->eventManager;
    CTown& town = *g_world->town;
    town.facility = FACILITY_BASE;
    events.current = events.CreateEvent(0, 0, 156, 0, -1);
    s.ClearSceneParticles();
    for (int f = 0; f < townframe::kOpeningFrames && events.current; ++f)
        bench::RunFrame(*g_world);
    for (auto _ : state) {
        if (!events.current) break;
        events.current->step = step;
        events.current->frame = frame - 1;
        bench::RunFrame(*g_world);
        bench::Sync();
    }
    events.current.reset();
    s.ClearSceneParticles();
    s.shakeRequest = 0;
    town.facility = FACILITY_HUB;
    plat::SetNoRaster(false);
}

void BM_TownSceneWave(benchmark::State& state) {
    constexpr int kWaveStep = 331;
    TownSceneFrames(state, kWaveStep, 10);
}
void BM_TownSceneImpact(benchmark::State& state) {
    constexpr int kImpactStep = 261;
    TownSceneFrames(state, kImpactStep, 5);
}
BENCHMARK(BM_TownSceneWave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownSceneImpact)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
