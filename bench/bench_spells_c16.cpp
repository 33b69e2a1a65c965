// The heaviest frames of character 16's animation families: the card of spells 326-329 and the summoning of
// 332-335 (with 321 for comparison). Each iteration plays the whole animation (frame 1 to the end frame plus 10,
// hit stops off) in no-raster mode on a full battle, timing every Animate call; the counters give the slowest frame
// and the mean, in microseconds. Run it in a game folder so the content loads.

#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/SpellBench.h"
#include "spells/CSpell.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character16Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 0, 16, 14}, 130);
}
BENCHMARK(BM_Character16Frames)
    ->DenseRange(326, 329)
    ->DenseRange(332, 335)
    ->Arg(321)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Building the objects of spells 321-335 as the spell list does: constructors only.
void BM_Character16Objects(benchmark::State& state) {
    CBattle& battle = *bench::SpellBenchWorld().battle;
    battle.actorSlot = 0;
    battle.actorUnitId = 16;
    for (auto _ : state)
        for (int id = 321; id <= 335; ++id) {
            battle.CreateSpell(id, 1, &battle);
            benchmark::DoNotOptimize(battle.currentSpell->actionValue);
        }
    battle.currentSpell.reset();
}
BENCHMARK(BM_Character16Objects)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
