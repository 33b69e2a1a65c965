// The heaviest frames of character 40's spells: the lance strikes and light bands of 804 and the doubled mandala of
// 813, with the other mandala spells and the longest step of the chain (808) for comparison. Each iteration plays
// the whole animation (frame 1 to the end frame plus 10, hit stops off) in no-raster mode on a full battle, timing
// every Animate call; the counters give the slowest frame, the slowest after the loading frame and the mean, in
// microseconds. Run it in a game folder so the content loads.

#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/SpellBench.h"
#include "spells/CSpell.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character40Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 0, 40, 14}, 130);
}
BENCHMARK(BM_Character40Frames)->Arg(804)->Arg(808)->DenseRange(810, 813)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
