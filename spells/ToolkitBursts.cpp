// The toolkit's bursts: a ring, sparks and debris flying out from one point.
#include "spells/CSpell.h"
#include "spells/ToolkitRecords.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

// Named, not anonymous: the spell folder may be compiled as one unity batch.
namespace toolkit {

// The ring band of a burst: its last 100 records.
constexpr int kRingRecords = 100;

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

} // namespace toolkit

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
