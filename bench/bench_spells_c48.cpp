// The heaviest frames of character 48's busiest spells: 968 (36 strokes, the mandala, orbs and glow bursts), the
// large cuts 964 and the blade 966. Each iteration plays the action from frame 1 to its end frame plus 10 in
// no-raster mode on a full battle, hit stops off, character 48 in front slot 0 and the target in enemy slot 14; the
// counters give the slowest frame after the loads of frame 1, its number, and the mean, in microseconds, each frame
// timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character48SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    bench::ReportFrameCounters(state, {spellId, 1, 0, 48, 14});
}
BENCHMARK(BM_Character48SpellFrames)->Arg(964)->Arg(966)->Arg(968)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
