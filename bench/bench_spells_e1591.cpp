// The heaviest frames of the stat skills 1591 (rings, circles, sparks and line bursts around frames 16 to 23) and
// 1601 (trails and glows around frame 12 to 25), with 1611 and 1621 for comparison. Each iteration plays the action and
// 200 frames more in no-raster mode on a full battle, hit stops off; the counters give the slowest frame after the
// loads of frame 1 and its number, and the mean, in microseconds, each frame timed by its fastest iteration. Run it in
// a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace {

void BM_StatSkillFrames(benchmark::State& state) {
    // Each frame's fastest time over the iterations, so that a preempted call does not count as the frame's cost.
    constexpr int kFrames = 260;
    std::array<double, kFrames + 1> best;
    best.fill(1e18);
    bench::SpellFrameTimes t;
    for (auto _ : state) {
        bench::TimeSpellFrames({static_cast<int>(state.range(0)), 20, 14, 7005, 0}, kFrames, false, t);
        for (int f = 1; f <= t.last; ++f)
            best[f] = std::min(best[f], t.us[f]);
    }
    double slowest = 0, total = 0;
    int slowestFrame = 0;
    for (int f = 2; f <= kFrames; ++f) {
        if (best[f] > slowest) {
            slowest = best[f];
            slowestFrame = f;
        }
        total += best[f];
    }
    state.counters["slowest_us"] = slowest;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["mean_us"] = total / (kFrames - 1);
}
BENCHMARK(BM_StatSkillFrames)
    ->Arg(1591)
    ->Arg(1596)
    ->Arg(1601)
    ->Arg(1611)
    ->Arg(1621)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
