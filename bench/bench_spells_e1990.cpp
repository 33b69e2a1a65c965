// The heaviest frames of the enemy skills 1999 (spray, bubbles and droplets), 1994 (bolts, sparks, shock lines and
// streaks), 1990 (spikes and their sparks) and 1998 (forty-six comets with trails and motes). Each iteration plays
// the action to its end frame plus 10 in no-raster mode on a full battle, hit stops off, the enemy in slot 14 and its
// target in front slot 0; the counters give the slowest frame after the loads of frame 1, its number, and the mean,
// in microseconds, each frame timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EnemySkill1990Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 14, 7005, 0});
}
BENCHMARK(BM_EnemySkill1990Frames)
    ->Arg(1999)
    ->Arg(1994)
    ->Arg(1990)
    ->Arg(1998)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
