// The heaviest frames of character 42's spells: the long blast sequence of 848 (96 frames, impact 70) and the
// gathering burst of 849, with the great slash 854 for comparison. Each iteration plays the whole animation (frame 1
// to the end frame plus 10, hit stops off) in no-raster mode on a full battle, timing every Animate call; the
// counters give the slowest call, the heaviest drawing frame (each frame's best time over the iterations, leaving out
// frame 1, which also loads the files) and the mean, in microseconds. Run it in a game folder so the content loads.

#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/SpellBench.h"
#include "spells/CSpell.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

void BM_Character42Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 0, 42, 14}, 130);
}
BENCHMARK(BM_Character42Frames)->Arg(848)->Arg(849)->Arg(854)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
