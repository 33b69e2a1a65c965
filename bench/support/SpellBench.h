// What the spell benchmark programs share: one world with a full battle, and the time of every frame of one action.
#pragma once

namespace app {
struct World;
}
namespace benchmark {
class State;
}

namespace bench {

// Who casts the spell at whom.
struct SpellCast {
    int spellId, param, actorSlot, actorUnitId, targetSlot;
};

// The microseconds of each Animate call of one action, frame f at index f (frame 1 loads the files).
struct SpellFrameTimes {
    static constexpr int kMaxFrames = 400;
    double us[kMaxFrames + 1] = {};
    int last = 0;     // the last frame played
    int endFrame = 0; // the spell's end frame
};

// Starts the cast as the battle does (cast, targets marked, hits rolled, damage computed), then plays it from frame 1
// to `frames` (at most kMaxFrames), or only to its end frame + 10 with stopAfterEnd, in no-raster mode with hit stops
// skipped, timing every call (the impact's included, on its frame; the damage is never applied); the spell, the draw
// screen, the sound factor and the scene are reset afterwards.
void TimeSpellFrames(const SpellCast& cast, int frames, bool stopAfterEnd, SpellFrameTimes& out);
// The same, rasterised: every frame is cleared, drawn and waited for (its GPU work timed with it) by the thread's CPU
// time, which is the rasteriser's when it runs on the calling thread (LP_NUM_THREADS=0).
void TimeSpellRasterFrames(const SpellCast& cast, int frames, bool stopAfterEnd, SpellFrameTimes& out);

// The benchmark loop of one cast: plays it to its end frame + 10 on every iteration and reports, over each frame's
// fastest iteration, the slowest frame after frame 1's loads (counters slowest_us, slowest_frame) and the mean
// (mean_us), in microseconds.
void ReportFrameCounters(benchmark::State& state, const SpellCast& cast, int frames = 200);

// The same counters of the rasterised frames (TimeSpellRasterFrames), by the thread's CPU time.
void ReportRasterFrameCounters(benchmark::State& state, const SpellCast& cast, int frames);

// The world the spell benchmarks run on (a full battle), made by RunSpellBenchmarks.
app::World& SpellBenchWorld();

// The main() of a spell benchmark program: the platform, a full battle, then the registered benchmarks.
int RunSpellBenchmarks(int argc, char** argv);

} // namespace bench
