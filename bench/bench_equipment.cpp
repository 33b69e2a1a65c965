// The equipment screen with every item held (1,200 ids): a frame of the sub-equipment list with the cursor moving
// (each move rebuilds the preview copy) and a frame of the filter panel (its preview rebuilt every frame, the filter
// rerun by a tick), in no-raster mode (arg 0) and rasterised (arg 1). Run it in a game folder (build/game).
#include "app/World.h"
#include "bench/support/BenchWorld.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

app::World* g_world = nullptr;

// The menu on the equipment list of the first member's first sub-equipment slot, everything held and seen.
void OpenList(CGameSystem& s, int panelOpen) {
    sample::StartTown(s);
    sample::StartMenu(s);
    for (int id = 1; id < ITEM_ID_COUNT; ++id) {
        itemCount[id] = 99;
        itemSeen[id] = 1;
    }
    CMenu& m = *g_world->menu;
    CParty& p = *g_world->party;
    m.barPhase = MENU_BAR_OPEN;
    m.screen = MENU_EQUIPMENT;
    m.slotCursor = 0;
    m.equipRow = 1;
    m.equipState = 31;
    p.filterPanelOpen = panelOpen;
    p.filterStatFlags[STAT_ATK] = 1;
    p.filterStatFlags[STAT_DEF] = 1;
    p.filterCursor = 100;
    p.RunEquipFilter();
}

// Right and Left pressed in turn, so that each frame triggers a move of the list cursor.
void PressPad(uint32_t mask) {
    static const uint8_t kNoKeys[256] = {};
    plat::SetScriptedKeys(kNoKeys, mask);
}

void BM_EquipmentList(benchmark::State& state) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    OpenList(s, 0);
    plat::SetScriptedInput(true);
    const uint32_t right = static_cast<uint32_t>(s.keyBindings[2].padMask);
    const uint32_t left = static_cast<uint32_t>(s.keyBindings[3].padMask);
    bool toRight = true;
    CMenu& m = *g_world->menu;
    int64_t moves = 0;
    for (auto _ : state) {
        PressPad(toRight ? right : left);
        toRight = !toRight;
        const int before = m.pickerCursor;
        bench::RunFrame(*g_world);
        bench::Sync();
        moves += m.pickerCursor != before ? 1 : 0;
    }
    // Shows that every frame moved the cursor (and so rebuilt the preview).
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    PressPad(0);
    plat::SetScriptedInput(false);
    plat::SetNoRaster(false);
}

void BM_EquipmentFilter(benchmark::State& state) {
    plat::SetNoRaster(state.range(0) == 0);
    CGameSystem& s = *g_world->system;
    OpenList(s, 1);
    CParty& p = *g_world->party;
    for (auto _ : state) {
        p.filterCursor = 100;
        bench::RunFrame(*g_world);
        bench::Sync();
    }
    plat::SetNoRaster(false);
}

// The filter itself over 140 ids with four stats ticked.
void BM_RunEquipFilter(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    OpenList(s, 1);
    CParty& p = *g_world->party;
    for (int stat : {STAT_MAX_HP, STAT_ATK, STAT_DEF, STAT_SPD})
        p.filterStatFlags[stat] = 1;
    for (auto _ : state) {
        p.RunEquipFilter();
        benchmark::DoNotOptimize(p.filterResults);
    }
}

BENCHMARK(BM_EquipmentList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EquipmentFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunEquipFilter)->Unit(benchmark::kMicrosecond);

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
