// The heaviest frames of the charge-circle spell 161, the spenders 172 to 174 and the ice vortex 184: each iteration
// plays the whole animation (frame 1 to the end frame plus 10, hit stops off) in no-raster mode on a full battle,
// timing every Animate call; the counters give the slowest frame (with and without frame 1, which loads the files) and
// the mean, in microseconds. Run it in a game folder (build/game) so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_SpellFrames(benchmark::State& state) {
    bench::SpellFrameTimes t;
    double slowest = 0, slowestDrawn = 0, total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::TimeSpellFrames({static_cast<int>(state.range(0)), 1, 0, 9, 14}, 130, true, t);
        for (int f = 1; f <= t.last; ++f) {
            slowest = std::max(slowest, t.us[f]);
            if (f > 1) slowestDrawn = std::max(slowestDrawn, t.us[f]);
            total += t.us[f];
            ++frames;
        }
    }
    state.counters["slowest_us"] = slowest;
    state.counters["slowest_after_load_us"] = slowestDrawn;
    state.counters["mean_us"] = frames > 0 ? total / static_cast<double>(frames) : 0;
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
