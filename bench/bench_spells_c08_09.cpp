// The heaviest frames of the charge-circle spell 161, the spenders 172 to 174 and the ice vortex 184: each iteration
// plays the whole animation (frame 1 to the end frame plus 10, hit stops off) in no-raster mode on a full battle,
// timing every Animate call; the counters give the slowest frame (with and without frame 1, which loads the files) and
// the mean, in microseconds. Run it in a game folder (build/game) so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SpellFrames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 0, 9, 14}, 130);
}
BENCHMARK(BM_SpellFrames)
    ->Arg(161)
    ->Arg(184)
    ->Arg(172)
    ->Arg(173)
    ->Arg(174)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
