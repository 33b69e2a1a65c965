// The heaviest frames of character 44's spells: the comets of 885 and 888 (glow sparks from every comet each frame,
// bursts after the impact, 888's blobs), with 883's orbiting light and 889's fireballs for comparison. Each iteration
// plays the whole animation (frame 1 to the end frame plus 10, hit stops off) in no-raster mode on a full battle,
// timing every Animate call; the counters give the heaviest drawing frame (each frame's best time over the
// iterations, leaving out frame 1, which also loads the files) and the mean, in microseconds. Run it in a game folder
// so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character44Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 0, 44, 14}, 130);
}
BENCHMARK(BM_Character44Frames)->Arg(883)->Arg(885)->Arg(888)->Arg(889)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
