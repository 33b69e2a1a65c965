// Cost of one game frame (update and draw submission) of the title with the particle pools and the popup table
// full, in no-raster mode (arg 0) and rasterised (arg 1). Run it in a game folder (build/game) so the content loads.
#include "app/MainLoop.h"
#include "app/World.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

namespace {

app::World* g_world = nullptr;

void FillPools(CGameSystem& s) {
    for (int i = 0; i < CGameSystem::OVERLAY_PARTICLE_COUNT; ++i) {
        s.SpawnOverlayParticle(i * 380, 50000, 255, 160, 60, 255, 220, 120, 300, 101, i * 70, 10, 800, 101, 600, -1, 1);
        s.SpawnSceneParticle(i * 380, 80000, 60, 120, 255, 120, 180, 255, 200, 100, 27000, 0, 600, 101, 500, -1, 0);
    }
    for (int i = 0; i < CGameSystem::POPUP_TEXT_COUNT; ++i)
        s.AddPopupText(200 + (i % 10) * 160, 200 + (i / 10) * 70, s.fonts[FONT_EDGE_36], 255, 200, 80, u"%d", i * 37);
}

void BM_TitleFrameFullPools(benchmark::State& state) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    for (auto _ : state) {
        state.PauseTiming();
        FillPools(s);
        state.ResumeTiming();
        plat::ClearDrawScreen();
        s.UpdateClock();
        s.UpdateFps();
        s.UpdateInput();
        s.UpdateBgmVolume();
        app::UpdateScene(*g_world);
        app::UpdateEvent(*g_world);
        app::DrawOverlays(*g_world);
        if (state.range(0) != 0) {
            uint8_t px[4];
            plat::ReadPixel(plat::kBackScreen, 0, 0, px); // wait for the GPU
        }
    }
    plat::SetNoRaster(false);
}
BENCHMARK(BM_TitleFrameFullPools)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
