// The heaviest frames of character 47's busiest spells: the follow-up strike 959 (twelve bursting orbs, long fogged
// lines and their sparks), 958, and the wave spells 943 and 950. Each iteration plays the action from frame 1 to its
// end frame plus 10 in no-raster mode on a full battle, hit stops off, character 47 in front slot 0 and the target in
// enemy slot 14; the counters give the slowest frame after the loads of frame 1, its number, and the mean, in
// microseconds, each frame timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character47SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    bench::ReportFrameCounters(state, {spellId, 1, 0, 47, 14});
}
BENCHMARK(BM_Character47SpellFrames)
    ->Arg(943)
    ->Arg(950)
    ->Arg(958)
    ->Arg(959)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
