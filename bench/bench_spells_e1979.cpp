// The heaviest frames of the enemy skills 1983 (fans with their afterimages, sparks, glows, rays and streaks, the
// large fan and the big burst) and 1985 (fourteen orbs with their puffs, sparks, rays and streaks, frames 26-57), with
// the strikes of 1979, the orbs of 1986 and the waves of 1987-1989 for comparison. Each iteration plays the action
// to its end frame plus 10 in no-raster mode on a full battle, hit stops off, the enemy in slot 14 and its target in
// front slot 0; the counters give the slowest frame after the loads of frame 1, its number, and the mean, in
// microseconds. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EnemySkill1979Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 14, 7005, 0});
}
BENCHMARK(BM_EnemySkill1979Frames)
    ->Arg(1983)
    ->Arg(1985)
    ->Arg(1979)
    ->Arg(1980)
    ->Arg(1986)
    ->Arg(1987)
    ->Arg(1988)
    ->Arg(1989)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
