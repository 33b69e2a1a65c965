// The heaviest frames of character 45's busiest spells: the long jewel timelines with their sparks and beam layers
// (905, 910, 913) and the orbs with streaks, shards and trails (909). Each iteration plays the action from frame 1 to
// its end frame plus 10 in no-raster mode on a full battle, hit stops off, character 45 in front slot 0 and the
// target in enemy slot 14; the counters give the slowest frame after the loads of frame 1, its number, and the mean,
// in microseconds, each frame timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character45SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    bench::ReportFrameCounters(state, {spellId, 1, 0, 45, 14});
}
BENCHMARK(BM_Character45SpellFrames)
    ->Arg(905)
    ->Arg(909)
    ->Arg(910)
    ->Arg(913)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
