/*
 * Plays one spell action frame by frame on a shared battle, records how long each frame took, and
 * turns repeated plays into benchmark counters. RunSpellBenchmarks owns the world and publishes it
 * through g_spellWorld while the registered benchmarks run; code that needs the world must run
 * inside that window. PlaySpellFrames does the work for the plain and the rasterised timings, and
 * ReportCounters repeats it and keeps the best time of each frame.
 */
#include "bench/support/SpellBench.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "bench/support/BenchWorld.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <memory>

namespace bench {

namespace {
app::World* g_spellWorld = nullptr;

double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

void PlaySpellFrames(const SpellCast& cast, int frames, bool stopAfterEnd, bool raster, SpellFrameTimes& out) {
    app::World& world = SpellBenchWorld();
    CBattle& battle = *world.battle;
    plat::SetNoRaster(!raster);
    world.system->skipHitStop = 1;
    // The escape's impact leaves the battle scene; the next cast starts in it again.
    const int scene = world.system->scene;
    battle.actorSlot = cast.actorSlot;
    battle.actorUnitId = cast.actorUnitId;
    battle.targetSlot = cast.targetSlot;
    battle.CreateSpell(cast.spellId, cast.param, &battle);
    CSpell& spell = *battle.currentSpell;
    // The start of an action as the battle's wait step runs it: a spell that draws on every marked target, or only
    // on the hit ones, is timed with its real targets.
    spell.OnCast();
    // The order matters: hits are rolled for the marked targets, and damage is computed after the
    // rolls.
    battle.MarkTargets(spell.range, battle.targetSlot);
    battle.RollHits();
    battle.ComputeDamage();
    out.last = 0;
    bool impacted = false;
    // The times array has kMaxFrames + 1 entries with index 0 unused, so the cap keeps f inside
    // it.
    const int last = std::min(frames, SpellFrameTimes::kMaxFrames);
    for (int f = 1; f <= last; ++f) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = raster ? ThreadMicros() : 0;
        if (raster) plat::ClearDrawScreen();
        const int result = spell.Animate(f);
        // The impact runs on the frame the battle would run it; the damage is never applied, so nobody falls.
        if (result != 0 && !impacted) {
            impacted = true;
            spell.OnImpact();
        }
        if (raster) {
            // The wait comes before the clock is read, so the drawing of this frame is not charged
            // to the next one.
            Sync();
            out.us[f] = ThreadMicros() - cpuStart;
        } else {
            out.us[f] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
        out.last = f;
        // The test follows the recording of the frame: with an end frame of 60, frame 71 is the
        // last one played.
        if (stopAfterEnd && f > spell.endFrame + 10) break;
    }
    // The end frame is copied out before the reset below, since spell refers to the object that
    // currentSpell owns.
    out.endFrame = spell.endFrame;
    plat::ClearDrawScreen();
    battle.currentSpell.reset();
    world.system->sePercent = 100;
    world.system->scene = scene;
    plat::SetNoRaster(false);
}

} // namespace

void TimeSpellFrames(const SpellCast& cast, int frames, bool stopAfterEnd, SpellFrameTimes& out) {
    PlaySpellFrames(cast, frames, stopAfterEnd, false, out);
}

void TimeSpellRasterFrames(const SpellCast& cast, int frames, bool stopAfterEnd, SpellFrameTimes& out) {
    PlaySpellFrames(cast, frames, stopAfterEnd, true, out);
}

app::World& SpellBenchWorld() {
    return *g_spellWorld;
}

int RunSpellBenchmarks(int argc, char** argv) {
    if (!StartPlatform()) return 1;
    {
        // The inner block destroys the world before plat::Shutdown, while the platform its images
        // belong to is still up.
        std::unique_ptr<app::World> world = MakeWorld();
        g_spellWorld = world.get();
        StartFullBattle(*world);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_spellWorld = nullptr;
    }
    plat::Shutdown();
    return 0;
}

namespace {

void ReportCounters(benchmark::State& state, const SpellCast& cast, int frames, bool raster) {
    std::array<double, SpellFrameTimes::kMaxFrames + 1> best;
    best.fill(1e18);
    SpellFrameTimes t;
    int last = 0;
    for (auto _ : state) {
        PlaySpellFrames(cast, frames, true, raster, t);
        last = t.last;
        for (int f = 1; f <= t.last; ++f)
            best[static_cast<size_t>(f)] = std::min(best[static_cast<size_t>(f)], t.us[f]);
    }
    double slowest = 0, total = 0;
    int slowestFrame = 0;
    // Frame 1 is left out of both sums, so the mean divides by last - 1: 71 frames played give a
    // mean over 70.
    for (int f = 2; f <= last; ++f) {
        const double us = best[static_cast<size_t>(f)];
        if (us > slowest) {
            slowest = us;
            slowestFrame = f;
        }
        total += us;
    }
    state.counters["slowest_us"] = slowest;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["mean_us"] = last > 1 ? total / (last - 1) : 0;
}

} // namespace

void ReportFrameCounters(benchmark::State& state, const SpellCast& cast, int frames) {
    ReportCounters(state, cast, frames, false);
}

void ReportRasterFrameCounters(benchmark::State& state, const SpellCast& cast, int frames) {
    ReportCounters(state, cast, frames, true);
}

} // namespace bench
