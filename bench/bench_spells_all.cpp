// Every id with a class of its own (the commands, the 48 characters' spells, the special spell and the enemy skills),
// each iteration starting the action as the battle does and playing it to its end frame plus 10 (at most 400 frames)
// on a full battle in no-raster mode with hit stops off; the counters give, per id, the slowest frame after the loads
// of frame 1 (slowest_us, slowest_frame) and the mean (mean_us), in microseconds, each frame timed by its fastest of
// five iterations (on a loaded machine a frame is often preempted once or twice, seldom five times). A character's
// spell is cast by that character from front slot 0 at enemy slot 14, a command or the special spell by character 1
// or 2, an enemy skill by the enemy in slot 14 at front slot 0. `--benchmark_filter=/1977/` plays one id.
// BM_AllSpellRasterFrames gives the same counters of the frames rasterised. Run it in a
// game folder so the content loads.
#include "bench/support/SpellBench.h"
#include "spells/SpellRegistry.h"

#include <benchmark/benchmark.h>

namespace {

bench::SpellCast CastOf(int id) {
    if (id >= 1501) return {id, 1, 14, 7005, 0};
    if (id == 1301) return {id, 1, 0, 2, 14};
    if (id < 21) return {id, 1, 0, 1, 14};
    // Character N owns the ids 20N + 1 to 20N + 19.
    return {id, 1, 0, (id - 1) / 20, 14};
}

void BM_AllSpellFrames(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    // An id of the table without its class would time the fallback class instead.
    if (SpellClassOf(id) != id) {
        state.SkipWithError("no class registered for this id");
        return;
    }
    bench::ReportFrameCounters(state, CastOf(id), 400);
}
void EveryId(benchmark::internal::Benchmark* b) {
    for (const SpellIdRange& r : kSpellClassRanges)
        for (int id = r.first; id <= r.last; ++id)
            b->Arg(id);
}
BENCHMARK(BM_AllSpellFrames)->Apply(EveryId)->Unit(benchmark::kMillisecond)->Iterations(5);

// The raster cost of every id's effect alone (each frame drawn on a cleared screen and waited for, once), to find the
// heaviest for bench_raster: run with LP_NUM_THREADS=0 and --benchmark_filter=Raster. The scan of all ids takes the
// better part of an hour on one thread; shards by the id's last digit run side by side, each pinned to a core of its
// own, e.g. --benchmark_filter='Raster[A-Za-z]*/[0-9]*[0-2]/', '...[3-5]/' and '...[6-9]/'.
void BM_AllSpellRasterFrames(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    if (SpellClassOf(id) != id) {
        state.SkipWithError("no class registered for this id");
        return;
    }
    bench::ReportRasterFrameCounters(state, CastOf(id), 400);
}
BENCHMARK(BM_AllSpellRasterFrames)->Apply(EveryId)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSpellBenchmarks(argc, argv);
}
