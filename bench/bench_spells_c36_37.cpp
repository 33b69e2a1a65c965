// The heaviest frames of character 37's thunder spells and character 38's press and crescent: 741 (bolts through a
// screen blend, glow ranges near full), 744 (orbs, a storm of three-layer smoke and bursts) and 762 (bursts of radial
// lines). Each iteration plays the action from frame 1 to its end frame plus 10 in no-raster mode on a full battle,
// hit stops off, the caster in front slot 0 and the target in enemy slot 14; the counters give the slowest frame after
// the loads of frame 1, its number, and the mean, in microseconds, each frame timed by its fastest iteration. Run it
// in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character37SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    const int character = (spellId - 1) / 20;
    bench::ReportFrameCounters(state, {spellId, 1, 0, character, 14});
}
BENCHMARK(BM_Character37SpellFrames)->Arg(741)->Arg(744)->Arg(762)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
