// The heaviest frames of the enemy-skill families 1521-1528 (the sweep: streaks, trails and their glows, frames 6
// to 23) and 1555/1557 (the thrown orb: smoke, shards and the fog's screen blends, frames 20 to 27). Each iteration
// plays the whole action (frame 1 to the end frame plus 10) in no-raster mode on a full battle, timing every
// Animate call; the counters give the slowest frame and the mean, in microseconds. Run it in a game folder so the
// content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EnemySkill1521Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 14, 7003, 0}, 130);
}
BENCHMARK(BM_EnemySkill1521Frames)
    ->Arg(1521)
    ->Arg(1524)
    ->Arg(1555)
    ->Arg(1557)
    ->Arg(1545)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
