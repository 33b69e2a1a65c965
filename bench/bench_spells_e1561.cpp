// The heaviest frames of the enemy-skill bursts 1561 (sparks, streaks and the shock ring around frame 24) and 1571
// (the same with fog and magic circles, frames 24 to 28, hit stops off), and of the ailment strike 1581. Each
// iteration plays the whole action and 300 frames more in no-raster mode on a full battle, timing every Animate
// call; the counters give the slowest first frame (the loads), the slowest later frame up to the end and its number,
// the slowest frame of the busy window, the slowest frame of the run-on and the mean, in microseconds. Run it in a game
// folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_EnemySkill1561Frames(benchmark::State& state) {
    bench::SpellFrameTimes t;
    double load = 0, busy = 0, runOn = 0, total = 0, window = 0;
    int busyFrame = 0;
    // The busy window of the particles, given with the id: frames range(1) to range(2), none of them starting a sound
    // (a sound start costs more than any drawing).
    const int windowFirst = static_cast<int>(state.range(1)), windowLast = static_cast<int>(state.range(2));
    int64_t frames = 0;
    for (auto _ : state) {
        bench::TimeSpellFrames({static_cast<int>(state.range(0)), 1, 14, 106, 0}, 360, false, t);
        for (int f = 1; f <= t.last; ++f) {
            const double us = t.us[f];
            if (f > 1 && f <= t.endFrame && us > busy) busyFrame = f;
            if (f >= windowFirst && f <= windowLast) window = std::max(window, us);
            double& slot = f == 1 ? load : f <= t.endFrame ? busy : runOn;
            slot = std::max(slot, us);
            total += us;
            ++frames;
        }
    }
    state.counters["load_us"] = load;
    state.counters["slowest_us"] = busy;
    state.counters["slowest_frame"] = busyFrame;
    state.counters["window_us"] = window;
    state.counters["slowest_run_on_us"] = runOn;
    state.counters["mean_us"] = frames > 0 ? total / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_EnemySkill1561Frames)
    ->Args({1561, 20, 28})
    ->Args({1571, 21, 28})
    ->Args({1581, 14, 22})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
