// The heaviest frames of character 43's spells: the long mandala descent of 863 (100 frames, impact 70, five
// screen-blended shafts of light every frame), with the storm of 861 and the link of 867 for comparison. Each
// iteration plays the whole animation (frame 1 to the end frame plus 10, hit stops off) in no-raster mode on a full
// battle, timing every Animate call; the counters give the heaviest drawing frame (each frame's best time over the
// iterations, leaving out frame 1, which also loads the files) and the mean, in microseconds. Run it in a game folder
// so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character43Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 0, 43, 14}, 130);
}
BENCHMARK(BM_Character43Frames)->Arg(861)->Arg(863)->Arg(867)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
