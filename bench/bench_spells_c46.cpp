// The heaviest frames of character 46's busiest spells: the gathering and sweep of 924 (streaks, wisps, slashes,
// sprays and the flashes' smoke and bursts around the front-gauge impact), the circle waves of 925 (flashes, beams,
// trails and drifting glow) and the beam waves of 926. Each iteration plays the action from frame 1 to its end frame
// plus 10 in no-raster mode on a full battle, hit stops off, character 46 in front slot 0 and the target in enemy
// slot 14; the counters give the slowest frame after the loads of frame 1, its number, and the mean, in
// microseconds, each frame timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character46SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    bench::ReportFrameCounters(state, {spellId, 1, 0, 46, 14});
}
BENCHMARK(BM_Character46SpellFrames)
    ->Arg(923)
    ->Arg(924)
    ->Arg(925)
    ->Arg(926)
    ->Arg(928)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
