// The heaviest frames of the enemy skills 1964 (fifteen beams, each leaving an afterimage a frame, with motes and
// waves) and 1956 (fifteen closing slashes with their traces, sparks and fans of rays), with 1950 (four raked blasts
// and their fans of streaks) for comparison. Each iteration plays the action to its end frame plus 10 in no-raster
// mode on a full battle, hit stops off, the caster in enemy slot 14 and its target in front slot 0; the counters give
// the slowest frame after the loads of frame 1, its number, and the mean, in microseconds, each frame timed by its
// fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EnemySkill1950Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 14, 7003, 0});
}
BENCHMARK(BM_EnemySkill1950Frames)->Arg(1964)->Arg(1956)->Arg(1950)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
