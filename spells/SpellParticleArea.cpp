// The spell's particle work area and its one free-record search.
#include "spells/CSpell.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>

namespace toolkit {
// The ints of the last area released, zeroed, for the next one: a fresh allocation of 800 KB is zeroed and faulted in
// page by page on the frame a spell spawns its first record. The battle runs one spell at a time, on one thread.
SpellInt* g_spareInts = nullptr;
} // namespace toolkit

namespace spellarea {
uintptr_t g_runsBegin = 0, g_zeroLow = 0;
RangeWatch g_rangeWatch = nullptr;
// The area whose runs are watched: the one that searched last.
const SpellParticleArea* g_watched = nullptr;
} // namespace spellarea

void SpellParticleArea::Allocate() {
    if (toolkit::g_spareInts) {
        ints_.reset(std::exchange(toolkit::g_spareInts, nullptr));
        return;
    }
    ints_ = std::make_unique<SpellInt[]>(kAllocatedInts);
}

SpellParticleArea::~SpellParticleArea() {
    if (spellarea::g_watched == this) {
        spellarea::g_watched = nullptr;
        spellarea::g_runsBegin = spellarea::g_zeroLow = 0;
    }
    if (!ints_ || toolkit::g_spareInts) return;
    // Only the ints before handedEndInt_ were ever written. Nothing watches them any more: plain stores.
    for (SpellInt* p = ints_.get(); p != ints_.get() + handedEndInt_; ++p)
        p->v_ = 0;
    toolkit::g_spareInts = ints_.release();
}

SpellInt* SpellParticleArea::Scratch() {
    std::fill(std::begin(scratch_), std::end(scratch_), SpellInt());
    return scratch_;
}

SpellInt& SpellParticleArea::operator[](int index) {
    if (index < 0 || index >= SPELL_PARTICLE_AREA_INTS) {
        scratch_[0] = 0;
        return scratch_[0];
    }
    Expose(index);
    return Ints()[index];
}

int SpellParticleArea::Peek(int index) const {
    if (!ints_ || index < 0 || index >= SPELL_PARTICLE_AREA_INTS) return 0;
    return ints_[static_cast<size_t>(index)].Get();
}

void SpellParticleArea::ForgetTakenRuns() {
    for (TakenRun& run : runs_)
        run = TakenRun();
    SpanRuns();
}

void SpellParticleArea::EndRunsAtZeroes() {
    const uintptr_t base = reinterpret_cast<uintptr_t>(ints_.get());
    if (runsBeginInt_ >= runsEndInt_ ||
        spellarea::g_zeroLow >= base + static_cast<uintptr_t>(runsEndInt_) * sizeof(SpellInt))
        return;
    const auto record = static_cast<int>((spellarea::g_zeroLow - base) / sizeof(SpellInt) / SPELL_PARTICLE_INTS);
    // The records before it in the runs were given no 0, so they are still taken.
    for (TakenRun& run : runs_)
        if (record < run.end) run.end = std::max(run.first, record);
    SpanRuns();
}

void SpellParticleArea::SpanRuns() {
    runsBeginInt_ = runsEndInt_ = 0;
    for (const TakenRun& run : runs_) {
        if (run.first >= run.end) continue;
        if (runsBeginInt_ >= runsEndInt_) {
            runsBeginInt_ = run.first * SPELL_PARTICLE_INTS;
            runsEndInt_ = run.end * SPELL_PARTICLE_INTS;
        } else {
            runsBeginInt_ = std::min(runsBeginInt_, run.first * SPELL_PARTICLE_INTS);
            runsEndInt_ = std::max(runsEndInt_, run.end * SPELL_PARTICLE_INTS);
        }
    }
    if (spellarea::g_watched != this) return;
    if (runsBeginInt_ >= runsEndInt_) {
        spellarea::g_runsBegin = spellarea::g_zeroLow = 0;
        return;
    }
    spellarea::g_runsBegin = reinterpret_cast<uintptr_t>(ints_.get() + runsBeginInt_);
    spellarea::g_zeroLow = reinterpret_cast<uintptr_t>(ints_.get() + runsEndInt_);
}

int SpellParticleArea::FirstFreeWalkingAll(int from, int last, int width) const {
    const SpellInt* r = ints_.get() + static_cast<ptrdiff_t>(from) * width;
    for (int i = from; i < last; ++i, r += width)
        if (r[PARTICLE_AGE] == 0) return i;
    return -1;
}

#ifndef NDEBUG
void SpellParticleArea::CheckSkipped(int from, int start, int found, int width) const {
    // The runs and the handed-out end only ever skip taken records, so the plain walk finds the same record: the one
    // found is free, and no record the walk skipped is. A long skipped stretch is checked a window at a time, the
    // window moving on with every search, or a spell spawning into a full range of thousands would run several
    // times slower in debug builds than the search itself makes it.
    constexpr int kWindow = 512;
    static int cursor = 0;
    assert(found < 0 || ints_[static_cast<ptrdiff_t>(found) * width + PARTICLE_AGE] == 0);
    int checked = from, stop = start;
    if (start - from > kWindow) {
        checked = from + cursor % (start - from);
        stop = std::min(start, checked + kWindow);
        cursor = (cursor + kWindow) % (1 << 30);
    }
    assert(FirstFreeWalkingAll(checked, stop, width) < 0);
}
#endif

int SpellParticleArea::FirstFree(int from, int last, int width) const {
    const int live = LiveEnd(last, width);
    const int found = from < live ? FirstFreeWalkingAll(from, live, width) : -1;
    if (found >= 0 || live >= last) return found;
    return std::max(from, live);
}

SpellInt* SpellParticleArea::TakeFree(int first, int end, int width, int* index) {
    if (index) *index = -1;
    if (width <= 0 || width > SPELL_PARTICLE_INTS) return nullptr;
    const int last = std::min(end, SPELL_PARTICLE_AREA_INTS / width);
    const int from = std::max(first, 0);
    if (spellarea::g_rangeWatch) spellarea::g_rangeWatch(from, last, width);
    if (from >= last) return nullptr;
    SpellInt* base = Ints();
    // The walk starts after the run of taken records that holds `from`, if any.
    int start = from;
    int found = -1;
    if (width != SPELL_PARTICLE_INTS) {
        found = FirstFree(from, last, width);
    } else {
        // Another area's searches were watched since this one's runs were found: they may no longer hold.
        if (spellarea::g_watched != this) {
            spellarea::g_watched = this;
            ForgetTakenRuns();
        } else {
            EndRunsAtZeroes();
        }
        TakenRun* run = nullptr;
        for (TakenRun& r : runs_)
            if (r.first <= from && from < r.end) {
                run = &r;
                break;
            }
        if (run) start = run->end;
        found = FirstFree(start, last, width);
        if (!run) {
            run = &runs_[nextRun_];
            nextRun_ = (nextRun_ + 1) % kTakenRuns;
            *run = TakenRun{from, from};
        }
        run->end = std::max(run->end, found >= 0 ? found + 1 : last);
        SpanRuns();
    }
#ifndef NDEBUG
    CheckSkipped(from, start, found, width);
#endif
    if (found < 0) return nullptr;
    // Handed out: a record of 10 ints reaches into the next one.
    Expose(found * width);
    SpellInt* r = base + static_cast<ptrdiff_t>(found) * width;
    r[PARTICLE_AGE] = 1;
    if (index) *index = found;
    return r;
}

// The one free-record search: every spawner of the toolkit and of the spells takes its record here.
SpellInt* CSpell::SpawnRecord(int first, int end, int width, int* index) {
    return particles.TakeFree(first, end, width, index);
}
