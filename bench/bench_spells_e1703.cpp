// The heaviest frames of the queued enemy skills 1711 (the two-stage blast: streaks, converging sparks, then shards,
// debris and sparks from frame 60) and 1744 (five bites with their slashes, streaks, smoke, bursts and glows), with
// 1703 and 1710 for comparison. Each iteration plays the action and 100 frames more in no-raster mode on a full
// battle, hit stops off, enemy slot 14 acting on front slot 0; the counters give the slowest frame after the loads of
// frame 1, its number, and the mean, in microseconds, each frame timed by its fastest iteration. Run it in a game
// folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace {

void BM_QueuedSkillFrames(benchmark::State& state) {
    constexpr int kFrames = 220;
    std::array<double, kFrames + 1> best;
    best.fill(1e18);
    bench::SpellFrameTimes t;
    for (auto _ : state) {
        bench::TimeSpellFrames({static_cast<int>(state.range(0)), 1, 14, 111, 0}, kFrames, false, t);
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
BENCHMARK(BM_QueuedSkillFrames)
    ->Arg(1711)
    ->Arg(1744)
    ->Arg(1703)
    ->Arg(1710)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
