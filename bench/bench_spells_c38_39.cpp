// The heaviest frames of 798 (six rock pillars, each with its own screen blend, bursts drawn twice a frame) and 764
// (a spiral of up to about 170 balls, 44 lines and two glow ranges). Each iteration plays the action from frame 1 to
// its end frame plus 10 in no-raster mode on a full battle, hit stops off, the caster in front slot 0 and the target
// in enemy slot 14; the counters give the slowest frame after the loads of frame 1, its number, and the mean, in
// microseconds, each frame timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character38_39SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    const int character = spellId >= 781 ? 39 : 38;
    bench::ReportFrameCounters(state, {spellId, 1, 0, character, 14});
}
BENCHMARK(BM_Character38_39SpellFrames)->Arg(798)->Arg(764)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
