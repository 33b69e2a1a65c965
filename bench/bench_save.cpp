// Saving and loading a slot (105 files, about 1.5 MB) and building a new game's state (48 records, 50 working
// automaps), in a temporary game folder whose working automaps look explored. Every file is written through the
// atomic writer (temporary file, flush, rename), so the disk's flush time dominates; run it on the disk the game
// uses. The objects are built from the folder the program starts in (build/game), then the work moves to the
// temporary folder.
#include "app/World.h"
#include "bench/support/BenchWorld.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

app::World* g_world = nullptr;

void WriteExploredAutomaps() {
    fs::create_directories("Content/data1/Dungeon/OD");
    std::string cells(22500, '\0');
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = static_cast<char>(i % 7 < 3 ? i % 3 : 0);
    char name[64];
    for (int d = 1; d <= 10; ++d)
        for (int f = 1; f <= 5; ++f) {
            std::snprintf(name, sizeof name, "Content/data1/Dungeon/OD/%02d%02d_OD.txt", d, f);
            std::ofstream(name, std::ios::binary).write(cells.data(), static_cast<std::streamsize>(cells.size()));
        }
}

void BM_SaveGame(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    for (auto _ : state)
        if (!s.SaveGame(1)) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    if (!s.SaveGame(2)) state.SkipWithError("save failed");
    for (auto _ : state)
        if (!s.LoadGame(2)) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

void BM_NewGame(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    for (auto _ : state)
        s.LoadGame(CGameSystem::NEW_GAME_SLOT);
    WriteExploredAutomaps();
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!bench::StartPlatform()) return 1;
    const fs::path start = fs::current_path();
    const fs::path work = fs::temp_directory_path() / ("mirehold-bench-save-" + std::to_string(::getpid()));
    {
        std::unique_ptr<app::World> world = bench::MakeWorld();
        g_world = world.get();
        fs::create_directories(work);
        fs::current_path(work);
        WriteExploredAutomaps();
        world->system->LoadGame(CGameSystem::NEW_GAME_SLOT);
        WriteExploredAutomaps();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        fs::current_path(start);
        fs::remove_all(work);
        g_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
