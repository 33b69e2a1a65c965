// The heaviest frames of the never-queued enemy skills 1731 (the rock storm, frames 8-48, whose sparks fill their
// 6000 glow records) and 1725 (the smoke streaks, glows and curtain of frames 1-28), played in no-raster mode on a
// full battle with hit stops off, enemy slot 14 acting on front slot 0. Run it in a game folder so the content loads.
#include "bench/support/SpellBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_UnqueuedSkillFrames(benchmark::State& state) {
    bench::ReportFrameCounters(state, {static_cast<int>(state.range(0)), 1, 14, 111, 0});
}
BENCHMARK(BM_UnqueuedSkillFrames)->Arg(1731)->Arg(1725)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
