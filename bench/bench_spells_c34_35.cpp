// The heaviest frames of 667 (the three impact waves of character 33's last mark spell: twelve orbs shedding glows
// and flat sparks until frame 82), with 684 (an arc of eleven orbs and wave ellipses) and 682 (waves, bursts and
// motes) for comparison. Each iteration plays the whole animation (frame 1 to the end frame plus 10, hit stops off)
// in no-raster mode on a full battle, timing every Animate call; the counters give the slowest frame, its number
// and the mean, in microseconds. Run it in a game folder so the content loads.

#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/SpellBench.h"
#include "spells/CSpell.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Character33_34Frames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 0, 34, 14}, 130);
}
BENCHMARK(BM_Character33_34Frames)->Arg(667)->Arg(684)->Arg(682)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
