// The heaviest frames of character 35's busiest spells: 701 (fog that is never freed, swirls filling their glow
// range), 703 (spiral seeds shedding three glows a frame), 704 (128 frames of ring orbs, bursts and sparkles) and 708
// (stars under the sigil). Each iteration plays the action from frame 1 to its end frame plus 10 in no-raster mode on
// a full battle, hit stops off, the caster in front slot 0 and the target in enemy slot 14; the counters give the
// slowest frame after the loads of frame 1, its number, and the mean, in microseconds, each frame timed by its
// fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character35SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    bench::ReportFrameCounters(state, {spellId, 1, 0, 35, 14});
}
BENCHMARK(BM_Character35SpellFrames)
    ->Arg(701)
    ->Arg(703)
    ->Arg(704)
    ->Arg(708)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
