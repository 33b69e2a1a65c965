// The heaviest frames of character 36's comet spells: 722 (the vajra's twenty shines and up to sixty sparks a frame,
// rising circles that are never freed, fifteen comet heads) and 723 (comet sweeps with stamps, flashes bursting into
// beams, afterimages, lines and rays). Each iteration plays the action from frame 1 to its end frame plus 10 in
// no-raster mode on a full battle, hit stops off, the caster in front slot 0 and the target in enemy slot 14; the
// counters give the slowest frame after the loads of frame 1, its number, and the mean, in microseconds, each frame
// timed by its fastest iteration. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character36SpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    bench::ReportFrameCounters(state, {spellId, 1, 0, 36, 14});
}
BENCHMARK(BM_Character36SpellFrames)->Arg(722)->Arg(723)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
