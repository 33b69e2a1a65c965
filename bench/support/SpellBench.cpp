#include "bench/support/SpellBench.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/BenchWorld.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace bench {

namespace {
app::World* g_spellWorld = nullptr;
} // namespace

void TimeSpellFrames(const SpellCast& cast, int frames, bool stopAfterEnd, SpellFrameTimes& out) {
    app::World& world = SpellBenchWorld();
    CBattle& battle = *world.battle;
    plat::SetNoRaster(true);
    world.system->skipHitStop = 1;
    battle.actorSlot = cast.actorSlot;
    battle.actorUnitId = cast.actorUnitId;
    battle.targetSlot = cast.targetSlot;
    battle.CreateSpell(cast.spellId, cast.param, &battle);
    CSpell& spell = *battle.currentSpell;
    out.last = 0;
    const int last = std::min(frames, SpellFrameTimes::kMaxFrames);
    for (int f = 1; f <= last; ++f) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(spell.Animate(f));
        out.us[f] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        out.last = f;
        if (stopAfterEnd && f > spell.endFrame + 10) break;
    }
    out.endFrame = spell.endFrame;
    plat::ClearDrawScreen();
    battle.currentSpell.reset();
    world.system->sePercent = 100;
    plat::SetNoRaster(false);
}

app::World& SpellBenchWorld() {
    return *g_spellWorld;
}

int RunSpellBenchmarks(int argc, char** argv) {
    if (!StartPlatform()) return 1;
    {
        std::unique_ptr<app::World> world = MakeWorld();
        g_spellWorld = world.get();
        StartFullBattle(*world);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_spellWorld = nullptr;
    }
    plat::Shutdown();
    return 0;
}

} // namespace bench
