// The heaviest frames of the busiest character spells: whole-screen layers, storms and glow ranges that run near full
// (366, 432, 483, 485, 522, 525, 526, 546, 565, 611, 624, 630, 647). Each iteration plays the action from frame 1 to
// its end frame plus 10 in no-raster mode on a full battle, hit stops off, the caster in front slot 0 (the spell's
// own character) and the target in enemy slot 14; the counters give the slowest frame after the loads of frame 1,
// its number, and the mean, in microseconds, each frame timed by its fastest iteration. Run it in a game folder so the
// content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CharacterSpellFrames(benchmark::State& state) {
    const int spellId = static_cast<int>(state.range(0));
    // Character N owns the ids 20N + 1 to 20N + 19.
    const int character = (spellId - 1) / 20;
    bench::ReportFrameCounters(state, {spellId, 1, 0, character, 14});
}
BENCHMARK(BM_CharacterSpellFrames)
    ->Arg(366)
    ->Arg(432)
    ->Arg(483)
    ->Arg(485)
    ->Arg(522)
    ->Arg(525)
    ->Arg(526)
    ->Arg(546)
    ->Arg(565)
    ->Arg(611)
    ->Arg(624)
    ->Arg(630)
    ->Arg(647)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
