// The particle toolkit of the spell animations: glows, trails, bursts and smoke in the spell's work area.
//
// Every record field is a SpellInt, so a record that is never freed (a spell may stop updating a range, or keep
// drawing it for as long as the battle waits) saturates instead of overflowing; the visible numbers are those of
// plain int arithmetic for as long as that would not overflow.
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/TrailDivisors.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

// Named, not anonymous: the spell folder may be compiled as one unity batch.
namespace toolkit {

// Trails are freed outside the screen widened by half its size on every side (1/100 pixel).
constexpr int kTrailLeft = -96000, kTrailRight = 288000, kTrailTop = -54000, kTrailBottom = 162000;
constexpr int kTrailLife = 32;
// The ring band of a burst: its last 100 records.
constexpr int kRingRecords = 100;

struct Range {
    int first, end;
};
Range Clamp(int first, int end) {
    return {std::max(first, 0), std::min(end, SPELL_PARTICLE_COUNT)};
}

// The three bands of a burst range: sparks [first, last), debris [last, ring), ring [ring, end). A range shorter
// than 400 records gives its last quarter to the ring first, so the bands never overlap.
struct BurstBands {
    int first, last, ring, end;
};
BurstBands BandsOf(int first, int end) {
    const Range r = Clamp(first, end);
    BurstBands b{r.first, r.first, r.first, r.first};
    if (r.end <= r.first) return b;
    b.end = r.end;
    b.last = r.end - (r.end - r.first) / 4;
    b.ring = std::max(r.end - kRingRecords, b.last);
    return b;
}

int Rand(int64_t n) {
    return plat::Rand(SaturateInt(n));
}
int RandomSigned(int64_t n) {
    return CGameSystem::RandomSigned(SaturateInt(n));
}
// A record position in pixels (truncated toward zero).
int Pixels(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}
// Moves a record by speed along an angle whose cosine and sine are known, each step truncated toward zero.
void MoveAlong(SpellInt* p, int64_t speed, const angles::Turn& turn) {
    p[PARTICLE_X] += TruncSaturate(static_cast<double>(speed) * turn.cos);
    p[PARTICLE_Y] += TruncSaturate(static_cast<double>(speed) * turn.sin);
}
// Moves a record by speed along direction (1/100 degree).
void Move(SpellInt* p, int64_t speed, int64_t direction) {
    MoveAlong(p, speed, angles::TurnOfHundredths(direction));
}

// The passes over records turn each by an angle in 1/100 degree whose cosine and sine come from a table larger than
// the cache: the angle of the record a few ahead of record i (when it is before `live`) is asked for early.
constexpr int kAheadRecords = 4;
void PrefetchAngle(SpellParticleArea& area, int i, int live, int field) {
    if (i + kAheadRecords < live)
        angles::PrefetchTurnOfHundredths(
            area.WalkData()[static_cast<ptrdiff_t>(i + kAheadRecords) * SPELL_PARTICLE_INTS + field]);
}

} // namespace toolkit

// ---- The work area

namespace toolkit {
// The ints of the last area released, zeroed, for the next one: a fresh allocation of 800 KB is zeroed and faulted in
// page by page on the frame a spell spawns its first record. The battle runs one spell at a time, on one thread.
SpellInt* g_spareInts = nullptr;
} // namespace toolkit

namespace spellarea {
uintptr_t g_runsBegin = 0, g_zeroLow = 0;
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

// ---- Glows

int CSpell::SpawnParticle(int first, int end, int x, int y, int speed, int speedDivisor, int direction,
                          int directionStep, int rotation, int rotationStep, int scale, int scaleDivisor, int alpha,
                          int alphaStep, int image) {
    int index = -1;
    SpellInt* p = SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
    if (!p) return -1;
    p[PARTICLE_X] = x;
    p[PARTICLE_Y] = y;
    p[glow::kSpeed] = speed;
    p[glow::kSpeedDivisor] = speedDivisor;
    p[glow::kDirection] = direction;
    p[glow::kRotation] = rotation;
    p[glow::kScale] = scale;
    p[glow::kRotationStep] = rotationStep;
    p[glow::kScaleDivisor] = scaleDivisor;
    p[glow::kDirectionStep] = directionStep;
    p[glow::kAlpha] = alpha;
    p[glow::kAlphaStep] = alphaStep;
    p[glow::kImage] = image;
    return index;
}

CSpell::GlowHalo CSpell::GlowHaloOf(int haloAlpha, int haloScale) {
    const int a = std::min(100, haloAlpha);
    const int s = std::min(100, haloScale);
    // The halo's share of the alpha is alpha / trunc(100 / a): full from 51 on, half from 34, a third from 26, ...
    return {.alphaDivisor = a > 0 ? static_cast<int>(100.0 / a) : 0,
            .scaleDivisor = s == 0 ? 0.0 : (100.0 / s) * 1000.0};
}

void CSpell::DrawAndAdvanceGlow(SpellInt* p, const GlowHalo& halo, int blendMode, bool rotateHalo) {
    using namespace glow;
    const int64_t alpha = p[kAlpha], scale = p[kScale], image = p[kImage];
    const int haloParam = halo.alphaDivisor > 0 ? SaturateInt(alpha / halo.alphaDivisor) : 0;
    const double haloScaleValue = halo.scaleDivisor == 0.0 ? 0.0 : static_cast<double>(scale) / halo.scaleDivisor;
    const int x = toolkit::Pixels(p[PARTICLE_X]), y = toolkit::Pixels(p[PARTICLE_Y]);
    const double angle = Hundredths(p[kRotation]);

    if (system) {
        plat::SetDrawBlendMode(blendMode, haloParam);
        system->DrawRotatedImage(x, y, haloScaleValue, rotateHalo ? angle : 0.0, Image(image), 1, 0, 1);
        plat::SetDrawBlendMode(blendMode, SaturateInt(alpha));
        system->DrawRotatedImage(x, y, static_cast<double>(scale) / 1000.0, angle, Image(image + 1), 1, 0, 1);
        system->DrawRotatedImage(x, y, static_cast<double>(scale) / 1000.0, angle, Image(image + 2), 1, 0, 1);
    }

    ++p[PARTICLE_AGE];
    toolkit::Move(p, p[kSpeed], p[kDirection]);
    p[kSpeed] = ScaleDiv(p[kSpeed], 100, p[kSpeedDivisor]);
    p[kDirection] += p[kDirectionStep];
    p[kRotation] += p[kRotationStep];
    p[kScale] = ScaleDiv(p[kScale], 100, p[kScaleDivisor]) - int64_t{2};
    if (p[kScale] < 10) p[PARTICLE_AGE] = 0;
    p[kAlpha] += p[kAlphaStep];
    if (p[kAlpha] < 0) p[PARTICLE_AGE] = 0;
}

void CSpell::UpdateGlows(int first, int end, int haloAlpha, int haloScale, bool alphaBlend) {
    const toolkit::Range r = toolkit::Clamp(first, end);
    const int mode = alphaBlend ? plat::kBlendAlpha : plat::kBlendAdd;
    const GlowHalo halo = GlowHaloOf(haloAlpha, haloScale);
    // As toolkit::PrefetchAngle, for the heading each glow moves along.
    constexpr int kAhead = toolkit::kAheadRecords * SPELL_PARTICLE_INTS;
    const SpellInt* const stop =
        particles.Allocated() ? particles.WalkData() + static_cast<ptrdiff_t>(r.end) * SPELL_PARTICLE_INTS : nullptr;
    ForEachLive(r.first, r.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        if (stop - p > kAhead) angles::PrefetchTurnOfHundredths(p[kAhead + glow::kDirection]);
        DrawAndAdvanceGlow(p, halo, mode, !alphaBlend);
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CSpell::UpdateGlowParticles(int first, int end, int haloAlpha, int haloScale) {
    UpdateGlows(first, end, haloAlpha, haloScale, false);
}

void CSpell::UpdateGlowParticlesAlpha(int first, int end, int haloAlpha, int haloScale) {
    UpdateGlows(first, end, haloAlpha, haloScale, true);
}

int CSpell::UpdateGlowParticle(int index, int haloAlpha, int haloScale) {
    if (index < 0 || index >= SPELL_PARTICLE_COUNT || particles.Peek(index * SPELL_PARTICLE_INTS) <= 0) return -1;
    DrawAndAdvanceGlow(particles.Record(index), GlowHaloOf(haloAlpha, haloScale), plat::kBlendAdd, false);
    return 0;
}

// ---- Trails

int CSpell::SpawnTrailParticle(int first, int end, int x, int y, int speed, int factor, int direction,
                               int directionStep, int sizeDivisor, int stretch, int alpha, int image, int childImage,
                               int tripleChance) {
    using namespace trail;
    int index = -1;
    SpellInt* p = SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
    if (!p) return -1;
    p[PARTICLE_X] = x;
    p[PARTICLE_Y] = y;
    p[kSpeed] = speed;
    p[kSpeedFactor] = factor;
    p[kSizeFactor] = factor;
    p[kDirection] = direction;
    p[kRotation] = direction; // the image starts turned along the flight
    p[kDirectionStep] = directionStep;
    p[kSize] = ScaleDiv(speed, 1, sizeDivisor);
    p[kRotationStep] = 0;
    p[kAlpha] = alpha;
    p[kImage] = image;
    p[kStretch] = stretch;
    p[kChildImage] = childImage;
    if (plat::Rand(tripleChance) == 0) p[kSize] *= 3;
    return index;
}

namespace toolkit {

// A divisor of the glows a trail sheds: base, plus a fresh random 0..range per glow when range is above 0.
struct TrailDivisor {
    int base;
    int range;
};
int DrawDivisor(TrailDivisor d) {
    return d.range > 0 ? AddSaturate(d.base, Rand(d.range)) : d.base;
}

// One pass over the trails of [first, end): each is drawn, sheds childCount glows into [childFirst, childEnd) and
// advances; it is freed at age 32, by the edge `exit` names and, with screenBounds, past every edge.
void TrailPass(CSpell& spell, int first, int end, int childFirst, int childEnd, int childCount, int childSpread,
               int childSpeed, TrailDivisor childSpeedDivisor, int childScale, TrailDivisor childScaleDivisor,
               int blendMode, bool screenBounds, TrailExit exit = TrailExit::Bottom) {
    using namespace trail;
    const Range r = Clamp(first, end);
    if (spell.particles.Allocated()) {
        // Past LiveEnd nothing is live; it is asked again each time, as the trails spawn glows.
        for (int i = r.first; i < spell.particles.LiveEnd(r.end, SPELL_PARTICLE_INTS); ++i) {
            SpellInt* p = spell.particles.WalkData() + static_cast<ptrdiff_t>(i) * SPELL_PARTICLE_INTS;
            if (p[PARTICLE_AGE] <= 0) continue;
            spell.particles.Expose(i * SPELL_PARTICLE_INTS);
            PrefetchAngle(spell.particles, i, spell.particles.LiveEnd(r.end, SPELL_PARTICLE_INTS), kRotation);
            const int64_t x = p[PARTICLE_X], y = p[PARTICLE_Y], speed = p[kSpeed], direction = p[kDirection],
                          size = p[kSize];
            // A trail that does not spin is drawn along its flight: one angle to draw and move along.
            const int64_t rotation = p[kRotation];
            angles::Turn turn{};
            if (spell.system) {
                turn = angles::TurnOfHundredths(rotation);
                plat::SetDrawBlendMode(blendMode, p[kAlpha].Get());
                // The x scale's product is an int, as the stretch is applied before the divisions.
                const double scaleX = SaturateInt(MulSaturate64(size, p[kStretch])) / 100.0 / 200.0;
                spell.system->DrawTurnedImageXY(Pixels(x), Pixels(y), scaleX, static_cast<double>(size) / 200.0, turn,
                                                spell.Image(p[kImage]), 1);
            }
            // Children take the trail's values before this frame's advance; the draws go in argument order.
            for (int c = 0; c < childCount; ++c) {
                const int cx = SaturateInt(x + RandomSigned(childSpread));
                const int cy = SaturateInt(y + RandomSigned(childSpread));
                const int cSpeed = AddSaturate(Rand(MulSaturate64(speed, childSpeed)), 100);
                const int cSpeedDivisor = DrawDivisor(childSpeedDivisor);
                const int cDirection = SaturateInt(direction + RandomSigned(800));
                const int cDirectionStep = RandomSigned(100);
                const int cRotation = Rand(35999);
                const int cRotationStep = Rand(400) + 100;
                const int cScale = AddSaturate(Rand(MulSaturate64(size, childScale)), 100);
                const int cScaleDivisor = DrawDivisor(childScaleDivisor);
                spell.SpawnParticle(childFirst, childEnd, cx, cy, cSpeed, cSpeedDivisor, cDirection, cDirectionStep,
                                    cRotation, cRotationStep, cScale, cScaleDivisor, 255, 0, p[kChildImage].Get());
            }
            ++p[PARTICLE_AGE];
            if (spell.system && rotation == direction)
                MoveAlong(p, speed, turn);
            else
                Move(p, speed, direction);
            p[kSpeed] = ScaleDiv(p[kSpeed], p[kSpeedFactor], 100);
            p[kDirection] += p[kDirectionStep];
            p[kSize] = ScaleDiv(p[kSize], p[kSizeFactor], 100);
            p[kRotation] += p[kRotationStep];
            const bool pastRight = p[PARTICLE_X] >= kTrailRight, pastBottom = p[PARTICLE_Y] >= kTrailBottom;
            const bool pastSides = pastRight || p[PARTICLE_X] <= kTrailLeft || p[PARTICLE_Y] <= kTrailTop;
            const bool gone = screenBounds               ? pastBottom || pastSides
                              : exit == TrailExit::Right ? pastRight
                                                         : pastBottom;
            if (p[PARTICLE_AGE] >= kTrailLife || gone) p[PARTICLE_AGE] = 0;
        }
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace toolkit

void CSpell::UpdateTrails(int first, int end, int childFirst, int childEnd, int childCount, int childSpread,
                          int childSpeed, int childSpeedDivisor, int childScale, int childScaleDivisor, int blendMode) {
    toolkit::TrailPass(*this, first, end, childFirst, childEnd, childCount, childSpread, childSpeed,
                       {childSpeedDivisor, 0}, childScale, {childScaleDivisor, 0}, blendMode, true);
}

void UpdateTrailParticlesEachDivisor(CSpell& spell, int first, int end, int childFirst, int childEnd, int childCount,
                                     int childSpread, int childSpeed, int speedDivisorBase, int speedDivisorRange,
                                     int childScale, int scaleDivisorBase, int scaleDivisorRange, TrailExit exit) {
    toolkit::TrailPass(spell, first, end, childFirst, childEnd, childCount, childSpread, childSpeed,
                       {speedDivisorBase, speedDivisorRange}, childScale, {scaleDivisorBase, scaleDivisorRange},
                       plat::kBlendAdd, false, exit);
}

void CSpell::UpdateTrailParticles(int first, int end, int childFirst, int childEnd, int childCount, int childSpread,
                                  int childSpeed, int childSpeedDivisor, int childScale, int childScaleDivisor) {
    UpdateTrails(first, end, childFirst, childEnd, childCount, childSpread, childSpeed, childSpeedDivisor, childScale,
                 childScaleDivisor, plat::kBlendAdd);
}

void CSpell::UpdateTrailParticlesAlpha(int first, int end, int childFirst, int childEnd, int childCount,
                                       int childSpread, int childSpeed, int childSpeedDivisor, int childScale,
                                       int childScaleDivisor) {
    UpdateTrails(first, end, childFirst, childEnd, childCount, childSpread, childSpeed, childSpeedDivisor, childScale,
                 childScaleDivisor, plat::kBlendAlpha);
}

// ---- Bursts

void CSpell::SpawnBurst(int first, int end, int x, int y, int radius, int length, int speed, int sparkGroups,
                        int sparksPerGroup, int debrisGroups, int debrisPerGroup, int sparkAlpha, int sparkAlphaStep,
                        int debrisAlpha, int debrisAlphaStep, int image) {
    namespace ring = burst::ring;
    namespace spark = burst::spark;
    namespace debris = burst::debris;
    using toolkit::Rand;
    using toolkit::RandomSigned;
    const toolkit::BurstBands b = toolkit::BandsOf(first, end);
    // Records are only ever filled here, so each band's search resumes after the record it took last.
    auto nextFree = [&](int& cursor, int bandEnd) -> SpellInt* {
        int index = -1;
        SpellInt* p = SpawnRecord(cursor, bandEnd, SPELL_PARTICLE_INTS, &index);
        if (!p) {
            cursor = std::max(cursor, bandEnd);
            return nullptr;
        }
        cursor = index + 1;
        p[PARTICLE_X] = x;
        p[PARTICLE_Y] = y;
        return p;
    };

    int ringCursor = b.ring;
    if (SpellInt* p = nextFree(ringCursor, b.end)) {
        p[ring::kScale] = int64_t{2} * speed;
        p[ring::kAlpha] = debrisAlpha / 2;
        p[ring::kAlphaStep] = debrisAlphaStep / 2;
        p[ring::kImage] = image;
    }

    const int64_t r = radius, len = length, v = speed;
    int sparkCursor = b.first;
    for (int g = 0; g < sparkGroups; ++g) {
        const int64_t groupRadius = r + Rand(r / 3);
        const int64_t groupLength = len + Rand(len / 4);
        const int64_t groupAngle = Rand(35999);
        for (int k = 0; k < sparksPerGroup; ++k) {
            SpellInt* p = nextFree(sparkCursor, b.last);
            if (!p) break; // the band is full: the rest of the group is dropped
            p[spark::kRadius] = MulSaturate64(groupRadius + RandomSigned(r / 10), 100);
            p[spark::kLength] = groupLength + RandomSigned(len / 2);
            p[spark::kWidth] = Rand(120) + 20;
            p[spark::kAngle] = groupAngle + RandomSigned(320);
            p[spark::kSlowDivisor] = Rand(10) + 106;
            p[spark::kAlpha] = int64_t{sparkAlpha} + Rand(sparkAlpha);
            p[spark::kSpeed] = v + Rand(v);
            p[spark::kLengthFactor] = Rand(12) + 80;
            p[spark::kAlphaStep] = sparkAlphaStep;
            p[spark::kImage] = image;
        }
    }

    int debrisCursor = b.last;
    for (int g = 0; g < debrisGroups; ++g) {
        const int64_t groupRadius = 2 * r + Rand(r / 2);
        const int64_t groupLength = len + len / 2 + Rand(len / 2);
        const int64_t groupAngle = Rand(35999);
        for (int k = 0; k < debrisPerGroup; ++k) {
            SpellInt* p = nextFree(debrisCursor, b.ring);
            if (!p) break;
            p[debris::kRadius] = MulSaturate64(groupRadius + RandomSigned(r / 10), 100);
            p[debris::kLength] = groupLength + RandomSigned(len);
            p[debris::kWidth] = Rand(1200) + 100;
            p[debris::kAngle] = groupAngle + RandomSigned(320);
            p[debris::kWidthFactor] = 80 - Rand(20);
            p[debris::kAlpha] = int64_t{debrisAlpha} + Rand(debrisAlpha);
            p[debris::kSpeed] = v + Rand(2 * v);
            p[debris::kLengthFactor] = Rand(12) + 90;
            p[debris::kAlphaStep] = debrisAlphaStep;
            p[debris::kImage] = image;
        }
    }
}

void CSpell::UpdateBurstParticles(int first, int end) {
    namespace ring = burst::ring;
    namespace spark = burst::spark;
    namespace debris = burst::debris;
    using toolkit::Pixels;
    const toolkit::BurstBands b = toolkit::BandsOf(first, end);
    if (!particles.Allocated()) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        return;
    }
    // A burst particle sits at its radius from the burst's centre, along its angle (the same fields in sparks and
    // debris), and is drawn turned by that angle.
    static_assert(spark::kRadius == debris::kRadius && spark::kAngle == debris::kAngle);
    struct Placed {
        int x, y;
        angles::Turn turn;
    };
    auto place = [](const SpellInt* p) {
        Placed at{0, 0, angles::TurnOfHundredths(p[spark::kAngle])};
        const double radius = static_cast<double>(p[spark::kRadius]);
        at.x = Pixels(p[PARTICLE_X] + int64_t{TruncSaturate(at.turn.cos * radius)});
        at.y = Pixels(p[PARTICLE_Y] + int64_t{TruncSaturate(at.turn.sin * radius)});
        return at;
    };

    for (int i = b.ring; i < particles.LiveEnd(b.end, SPELL_PARTICLE_INTS); ++i) {
        SpellInt* p = particles.WalkData() + static_cast<ptrdiff_t>(i) * SPELL_PARTICLE_INTS;
        if (p[PARTICLE_AGE] <= 0) continue;
        particles.Expose(i * SPELL_PARTICLE_INTS);
        if (system) {
            plat::SetDrawBlendMode(plat::kBlendAdd, p[ring::kAlpha].Get());
            system->DrawRotatedImage(Pixels(p[PARTICLE_X]), Pixels(p[PARTICLE_Y]),
                                     static_cast<double>(p[ring::kScale]) / 1000.0, 0.0, Image(p[ring::kImage] + 2), 1,
                                     0, 1);
        }
        ++p[PARTICLE_AGE];
        p[ring::kAlpha] += p[ring::kAlphaStep];
        if (p[ring::kAlpha] < 0) p[PARTICLE_AGE] = 0;
    }

    // Every shadow first, so no spark's shadow covers another spark's body. Nothing moves a spark between its shadow
    // and its body, so the body is drawn where the shadow pass placed it (one buffer for all spells: the battle
    // animates one spell at a time, and a pass fills it before reading it).
    static Placed sparkPlaces[SPELL_PARTICLE_COUNT];
    if (system) {
        for (int i = b.first; i < particles.LiveEnd(b.last, SPELL_PARTICLE_INTS); ++i) {
            const SpellInt* p = particles.WalkData() + static_cast<ptrdiff_t>(i) * SPELL_PARTICLE_INTS;
            if (p[PARTICLE_AGE] <= 0) continue;
            particles.Expose(i * SPELL_PARTICLE_INTS);
            toolkit::PrefetchAngle(particles, i, particles.LiveEnd(b.last, SPELL_PARTICLE_INTS), spark::kAngle);
            const Placed& at = sparkPlaces[i] = place(p);
            plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(p[spark::kAlpha] / 4));
            system->DrawTurnedImageXY(at.x, at.y, static_cast<double>(p[spark::kLength]) / 92.0,
                                      static_cast<double>(p[spark::kWidth]) / 92.0, at.turn, Image(p[spark::kImage]),
                                      1);
        }
    }
    for (int i = b.first; i < particles.LiveEnd(b.last, SPELL_PARTICLE_INTS); ++i) {
        SpellInt* p = particles.WalkData() + static_cast<ptrdiff_t>(i) * SPELL_PARTICLE_INTS;
        if (p[PARTICLE_AGE] <= 0) continue;
        particles.Expose(i * SPELL_PARTICLE_INTS);
        if (system) {
            const Placed& at = sparkPlaces[i];
            plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(p[spark::kAlpha] / 4));
            system->DrawTurnedImageXY(at.x, at.y, static_cast<double>(p[spark::kLength]) / 100.0,
                                      static_cast<double>(p[spark::kWidth]) / 100.0, at.turn,
                                      Image(p[spark::kImage] + 1), 1);
        }
        ++p[PARTICLE_AGE];
        p[spark::kRadius] += p[spark::kSpeed];
        p[spark::kSpeed] = ScaleDiv(p[spark::kSpeed], 100, p[spark::kSlowDivisor]);
        p[spark::kLength] = ScaleDiv(p[spark::kLength], p[spark::kLengthFactor], 100);
        p[spark::kWidth] = ScaleDiv(p[spark::kWidth], 100, p[spark::kSlowDivisor]);
        p[spark::kAlpha] += p[spark::kAlphaStep];
        if (p[spark::kAlpha] < 0) p[PARTICLE_AGE] = 0;
    }

    for (int i = b.last; i < particles.LiveEnd(b.ring, SPELL_PARTICLE_INTS); ++i) {
        SpellInt* p = particles.WalkData() + static_cast<ptrdiff_t>(i) * SPELL_PARTICLE_INTS;
        if (p[PARTICLE_AGE] <= 0) continue;
        particles.Expose(i * SPELL_PARTICLE_INTS);
        if (system) {
            toolkit::PrefetchAngle(particles, i, particles.LiveEnd(b.ring, SPELL_PARTICLE_INTS), debris::kAngle);
            const Placed at = place(p);
            plat::SetDrawBlendMode(plat::kBlendAdd, p[debris::kAlpha].Get());
            system->DrawTurnedImageXY(at.x, at.y, static_cast<double>(p[debris::kLength]) / 100.0,
                                      static_cast<double>(p[debris::kWidth]) / 1000.0, at.turn,
                                      Image(p[debris::kImage] + 1), 1);
        }
        ++p[PARTICLE_AGE];
        p[debris::kRadius] += p[debris::kSpeed];
        p[debris::kLength] = ScaleDiv(p[debris::kLength], p[debris::kLengthFactor], 100);
        p[debris::kWidth] = ScaleDiv(p[debris::kWidth], p[debris::kWidthFactor], 100) - int64_t{15};
        if (p[debris::kWidth] <= 0) p[PARTICLE_AGE] = 0;
        p[debris::kAlpha] += p[debris::kAlphaStep];
        if (p[debris::kAlpha] < 0) p[PARTICLE_AGE] = 0;
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// ---- Smoke

void CSpell::SpawnSmokeParticle(int first, int end, int x, int y, int size, int widthFactor, int heightFactor,
                                int doubleChance, int alpha, int alphaStep, int image, int alphaBlend) {
    using namespace smoke;
    using toolkit::Rand;
    SpellInt* p = SpawnRecord(first, end);
    if (!p) return;
    const int64_t s = size;
    p[PARTICLE_X] = x;
    p[PARTICLE_Y] = y;
    p[kWidth] = s + Rand(10 * s);
    p[kWidthFactor] = widthFactor;
    p[kHeight] = 5 * s + Rand(20 * s);
    p[kHeightFactor] = heightFactor;
    p[kAngle] = Rand(120) - 45;
    p[kAlpha] = int64_t{alpha} + Rand(alpha / 4);
    p[kAlphaStep] = alphaStep;
    p[kImage] = image;
    p[kAlphaBlend] = alphaBlend;
    if (plat::Rand(doubleChance) == 0) {
        p[kWidth] *= 2;
        p[kHeight] *= 2;
    }
}

void CSpell::UpdateSmokeParticles(int first, int end) {
    using namespace smoke;
    const toolkit::Range r = toolkit::Clamp(first, end);
    if (particles.Allocated()) {
        for (int i = r.first; i < particles.LiveEnd(r.end, SPELL_PARTICLE_INTS); ++i) {
            SpellInt* p = particles.WalkData() + static_cast<ptrdiff_t>(i) * SPELL_PARTICLE_INTS;
            if (p[PARTICLE_AGE] <= 0) continue;
            particles.Expose(i * SPELL_PARTICLE_INTS);
            if (system) {
                plat::SetDrawBlendMode(p[kAlphaBlend] == 0 ? plat::kBlendAdd : plat::kBlendAlpha, p[kAlpha].Get());
                system->DrawRotatedImageXY(toolkit::Pixels(p[PARTICLE_X]), toolkit::Pixels(p[PARTICLE_Y]),
                                           static_cast<double>(p[kWidth]) / 1000.0,
                                           static_cast<double>(p[kHeight]) / 1000.0, Degrees(p[kAngle]),
                                           Image(p[kImage]), 1);
            }
            ++p[PARTICLE_AGE];
            p[kWidth] = ScaleDiv(p[kWidth], p[kWidthFactor], 100);
            p[kHeight] = ScaleDiv(p[kHeight], p[kHeightFactor], 100) - int64_t{25};
            p[kAlpha] += p[kAlphaStep];
            if (p[kAlpha] < 0) p[PARTICLE_AGE] = 0;
        }
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// ---- Fog puffs

void UpdateFogPuffs(CSpell& spell, int first, int end, int alphaBase, int alphaPerAge, int image, int life) {
    using namespace fogpuff;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        if (spell.system) {
            const angles::Turn turn = angles::TurnOf(Tenths(p[kAngle]));
            const double distance = static_cast<double>(p[kDistance]);
            plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(alphaBase + int64_t{alphaPerAge} * p[PARTICLE_AGE]));
            const int64_t x = p[PARTICLE_X] + int64_t{TruncSaturate(distance * turn.cos)};
            const int64_t y = p[PARTICLE_Y] + int64_t{TruncSaturate(distance * turn.sin)};
            spell.system->DrawTurnedImageXY(toolkit::Pixels(x), toolkit::Pixels(y),
                                            static_cast<double>(p[kWidth]) / 1000.0,
                                            static_cast<double>(p[kHeight]) / 3300.0, turn, spell.Image(image), 1);
        }
        if (++p[PARTICLE_AGE] >= life) p[PARTICLE_AGE] = 0;
        p[kDistance] = ScaleDiv(p[kDistance], p[kDistanceFactor], 100);
        p[kWidth] = ScaleDiv(p[kWidth], p[kWidthFactor], 100);
        p[kHeight] = ScaleDiv(p[kHeight], p[kHeightFactor], 100);
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

int SpellRand(int64_t n) {
    return plat::Rand(SaturateInt(n));
}

int SpellRandSigned(int64_t n) {
    return CGameSystem::RandomSigned(SaturateInt(n));
}

void SpellBlend(int mode, int64_t param) {
    plat::SetDrawBlendMode(mode, SaturateInt(param));
}

void DrawRotated(CSpell& spell, int x, int y, double scale, double radians, int64_t slot) {
    spell.system->DrawRotatedImage(x, y, scale, radians, spell.Image(slot), 1, 0, 1);
}

void DrawRotatedXY(CSpell& spell, int x, int y, double scaleX, double scaleY, double radians, int64_t slot) {
    spell.system->DrawRotatedImageXY(x, y, scaleX, scaleY, radians, spell.Image(slot), 1);
}

void DrawTransformed(CSpell& spell, int x, int y, double scaleX, double scaleY, double radians, int64_t slot) {
    spell.system->DrawTransformedImage(x, y, scaleX, scaleY, radians, spell.Image(slot));
}

void DrawRotatedAt(CSpell& spell, const SpellInt* r, double scale, double radians, int64_t slot) {
    DrawRotated(spell, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, radians, slot);
}

void DrawRotatedXYAt(CSpell& spell, const SpellInt* r, double scaleX, double scaleY, double radians, int64_t slot) {
    DrawRotatedXY(spell, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scaleX, scaleY, radians, slot);
}

void BlendAdd(int64_t param) {
    SpellBlend(plat::kBlendAdd, param);
}

void BlendAlpha(int64_t param) {
    SpellBlend(plat::kBlendAlpha, param);
}

void BlendNone() {
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

int SpawnGlow(CSpell& spell, int first, int end, const GlowSpawn& g) {
    return spell.SpawnParticle(first, end, SaturateInt(g.x), SaturateInt(g.y), g.speed, g.speedDivisor, g.direction,
                               g.directionStep, g.rotation, g.rotationStep, g.scale, g.scaleDivisor, g.alpha,
                               g.alphaStep, g.image);
}

int SpawnRisingSpark(CSpell& spell, int first, int end, int image) {
    return SpawnRisingSparkAt(spell, first, end, int64_t{SpellRand(plat::kScreenWidth)} * 100, image);
}

int SpawnScreenGlow(CSpell& spell, int first, int end, int image, int64_t centreY) {
    return SpawnGlow(spell, first, end,
                     {.x = 96000 + SpellRandSigned(96000),
                      .y = centreY + SpellRandSigned(54000),
                      .speed = 500 + SpellRand(2500),
                      .speedDivisor = 110 + SpellRand(10),
                      .direction = SpellRandSigned(35999),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 10 + SpellRand(500),
                      .scaleDivisor = 104 + SpellRand(8),
                      .alpha = 3000,
                      .alphaStep = -100,
                      .image = image});
}

int SpawnScreenGlitter(CSpell& spell, int first, int end, int image, int alpha, int alphaStep) {
    return SpawnGlow(spell, first, end,
                     {.x = int64_t{SpellRand(1920)} * 100,
                      .y = int64_t{SpellRand(1080)} * 100,
                      .speed = SpellRand(800) + 100,
                      .speedDivisor = SpellRand(3) + 105,
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(200),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(2000) + 100,
                      .scaleDivisor = SpellRand(4) + 104,
                      .alpha = alpha,
                      .alphaStep = alphaStep,
                      .image = image});
}

int SpellPixels(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}

void AddRandomElement(CSpell& spell) {
    bool anyClear = false;
    for (int flag : spell.elementFlags)
        anyClear = anyClear || flag == 0;
    // With every flag set there is nothing to draw: a redraw would never end.
    if (!anyClear) return;
    int k = SpellRand(SPELL_ELEMENT_COUNT - 1);
    while (spell.elementFlags[k] != 0)
        k = SpellRand(SPELL_ELEMENT_COUNT - 1);
    spell.elementFlags[k] = 1;
}

void SwingCardWidth(SpellInt& width, SpellInt& phase, int step) {
    if (phase == 0) {
        width -= step;
        if (width < -1000) {
            phase = 1;
            width = -2000 - int64_t{width};
        }
    } else {
        width += step;
        if (width > 1000) {
            phase = 0;
            width = 2000 - int64_t{width};
        }
    }
}

void FillScreen(CGameSystem& system, uint32_t colour, int blendMode, int blendParam) {
    system.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, colour, blendMode, blendParam);
}

void FlashWhite(CSpell& spell, int64_t param) {
    FillScreen(*spell.system, 0xFFFFFF, plat::kBlendAdd, SaturateInt(param));
}

void SetShake(CSpell& spell, int64_t amount) {
    spell.system->shakeRequest = SaturateInt(amount);
}
