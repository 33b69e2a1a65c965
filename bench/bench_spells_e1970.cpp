// The heaviest frames of the enemy skills 1977 (band, streaks, flares, sparks and ray bursts, frames 34-50) and 1970
// (arcs with their afterimages, sparks, stars, rays and streaks), with the lances of 1975 and 1976 for comparison.
// Each iteration plays the action to its end frame plus 10 in no-raster mode on a full battle, hit stops off, the
// enemy in slot 14 and its target in front slot 0; the counters give the slowest frame after the loads of frame 1,
// its number, and the mean, in microseconds. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EnemySkill1970Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 14, 7005, 0});
}
BENCHMARK(BM_EnemySkill1970Frames)
    ->Arg(1977)
    ->Arg(1978)
    ->Arg(1970)
    ->Arg(1975)
    ->Arg(1976)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
