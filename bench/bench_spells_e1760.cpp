// The heaviest frames of the boss skills 1780 (six widening glows a frame on frames 4 to 143, under a slow flash) and
// 1778 (nine cuts with their streaks, afterimages, smoke, bursts and glows under a spinning circle and flash lines),
// with 1782 (six falling bodies and their showers) and 1779 (the blast) for comparison. Each iteration plays the action
// to its end frame plus 10 in no-raster mode on a full battle, hit stops off, the boss in enemy slot 14 and its target
// in front slot 0; the counters give the slowest frame after the loads of frame 1, its number, and the mean, in
// microseconds, each frame timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BossSkillFrames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 14, 7015, 0});
}
BENCHMARK(BM_BossSkillFrames)->Arg(1780)->Arg(1778)->Arg(1782)->Arg(1779)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
