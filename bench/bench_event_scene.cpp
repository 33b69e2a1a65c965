// Cost of one frame of a dialogue scene over the town: the town's own frame, then the event's backdrop (blurred copy,
// background band), five portraits and the text window, in no-raster mode (arg 0) and rasterised (arg 1); and the
// event's drawing alone. Run it in a game folder (build/game) so the content loads.
#include "app/MainLoop.h"
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

app::World* g_world = nullptr;

// Town scene 101 mid-dialogue: its opening done (screen copied and blurred), five speakers standing.
std::unique_ptr<CEvent> MakeScene(app::World& world) {
    // The playable speakers need their records for their portraits, as in a running game.
    for (int id = 1; id <= 48; ++id)
        if (!world.party->characters[id])
            world.party->characters[id] = std::make_unique<CCharacter>(id, world.party.get());
    auto event = std::make_unique<CEvent>();
    event->manager = world.eventManager.get();
    event->system = world.system.get();
    event->dungeon = world.dungeon.get();
    event->number = 101;
    event->LoadText(101);
    event->LoadBackground(0);
    event->EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
    const int copy = event->CaptureSurface();
    plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, copy);
    plat::FilterGauss(copy, event->CaptureBlurSurface(), 32, 8000);
    for (int line : {1, 2, 4, 5, 6})
        event->ShowLine(line);
    event->step = 60;
    return event;
}

void DrawScene(CEvent& event) {
    ++event.frame;
    event.DrawBackdrop(1);
    event.DrawPortraits();
    event.DrawTextWindow(event.currentLine);
}

void WaitForGpu(bool raster) {
    if (!raster) return;
    uint8_t px[4];
    plat::ReadPixel(plat::kBackScreen, 0, 0, px);
}

void BM_EventSceneOverTown(benchmark::State& state) {
    const bool raster = state.range(0) != 0;
    plat::SetNoRaster(!raster);
    app::World& world = *g_world;
    world.system->scene = SCENE_TOWN;
    std::unique_ptr<CEvent> event = MakeScene(world);
    const int64_t callsBefore = plat::GetStats().drawCalls;
    for (auto _ : state) {
        plat::ClearDrawScreen();
        world.system->UpdateClock();
        app::UpdateScene(world);
        DrawScene(*event);
        WaitForGpu(raster);
    }
    state.counters["draws"] = benchmark::Counter(static_cast<double>(plat::GetStats().drawCalls - callsBefore),
                                                 benchmark::Counter::kAvgIterations);
    plat::SetNoRaster(false);
}
BENCHMARK(BM_EventSceneOverTown)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EventDrawingOnly(benchmark::State& state) {
    const bool raster = state.range(0) != 0;
    plat::SetNoRaster(!raster);
    std::unique_ptr<CEvent> event = MakeScene(*g_world);
    const int64_t callsBefore = plat::GetStats().drawCalls;
    for (auto _ : state) {
        DrawScene(*event);
        WaitForGpu(raster);
    }
    state.counters["draws"] = benchmark::Counter(static_cast<double>(plat::GetStats().drawCalls - callsBefore),
                                                 benchmark::Counter::kAvgIterations);
    plat::SetNoRaster(false);
}
BENCHMARK(BM_EventDrawingOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    plat::SeedRand(1);
    if (plat::Init() != 0) return 1;
    plat::AddFontFile("Content/img1/System/GenEiGothicP-Heavy.otf");
    {
        app::World world;
        world.BuildSystem();
        world.BuildObjects();
        g_world = &world;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
