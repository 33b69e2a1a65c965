// The particle toolkit of the spell animations: glows, trails, bursts and smoke in the spell's work area.
//
// Every record field is a SpellInt, so a record that is never freed (a spell may stop updating a range, or keep
// drawing it for as long as the battle waits) saturates instead of overflowing; the visible numbers are those of
// plain int arithmetic for as long as that would not overflow.
#include "spells/CSpell.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cmath>

namespace {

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
// Moves a record by speed along direction (1/100 degree), each step truncated toward zero.
void Move(SpellInt* p, int64_t speed, int64_t direction) {
    const double angle = static_cast<double>(direction) * SPELL_HUNDREDTH_RAD;
    p[PARTICLE_X] += TruncSaturate(static_cast<double>(speed) * std::cos(angle));
    p[PARTICLE_Y] += TruncSaturate(static_cast<double>(speed) * std::sin(angle));
}

} // namespace

// ---- The work area

SpellInt* SpellParticleArea::Ints() {
    if (!ints_) ints_ = std::make_unique<SpellInt[]>(SPELL_PARTICLE_AREA_INTS + kSlack);
    return ints_.get();
}

SpellInt* SpellParticleArea::Record(int index, int width) {
    if (width <= 0 || width > SPELL_PARTICLE_INTS || index < 0 || int64_t{index} * width >= SPELL_PARTICLE_AREA_INTS) {
        std::fill(std::begin(scratch_), std::end(scratch_), SpellInt());
        return scratch_;
    }
    return Ints() + static_cast<ptrdiff_t>(index) * width;
}

SpellInt& SpellParticleArea::operator[](int index) {
    if (index < 0 || index >= SPELL_PARTICLE_AREA_INTS) {
        scratch_[0] = 0;
        return scratch_[0];
    }
    return Ints()[index];
}

int SpellParticleArea::Peek(int index) const {
    if (!ints_ || index < 0 || index >= SPELL_PARTICLE_AREA_INTS) return 0;
    return ints_[static_cast<size_t>(index)].Get();
}

SpellInt* CSpell::SpawnRecord(int first, int end, int width) {
    if (width <= 0 || width > SPELL_PARTICLE_INTS) return nullptr;
    const int count = SPELL_PARTICLE_AREA_INTS / width;
    for (int i = std::max(first, 0); i < end && i < count; ++i) {
        SpellInt* r = particles.Record(i, width);
        if (r[PARTICLE_AGE] != 0) continue;
        r[PARTICLE_AGE] = 1;
        return r;
    }
    return nullptr;
}

// ---- Glows

int CSpell::SpawnParticle(int first, int end, int x, int y, int speed, int speedDivisor, int direction,
                          int directionStep, int rotation, int rotationStep, int scale, int scaleDivisor, int alpha,
                          int alphaStep, int image) {
    const Range r = Clamp(first, end);
    for (int i = r.first; i < r.end; ++i) {
        SpellInt* p = particles.Record(i);
        if (p[PARTICLE_AGE] != 0) continue;
        p[PARTICLE_AGE] = 1;
        p[PARTICLE_X] = x;
        p[PARTICLE_Y] = y;
        p[3] = speed;
        p[4] = speedDivisor;
        p[5] = direction;
        p[6] = rotation;
        p[7] = scale;
        p[8] = rotationStep;
        p[9] = scaleDivisor;
        p[10] = directionStep;
        p[11] = alpha;
        p[12] = alphaStep;
        p[13] = image;
        return i;
    }
    return -1;
}

void CSpell::DrawAndAdvanceGlow(SpellInt* p, int haloAlpha, int haloScale, int blendMode, bool rotateHalo) {
    const int a = CGameSystem::Min(100, haloAlpha);
    const int s = CGameSystem::Min(100, haloScale);
    const int64_t alpha = p[11], scale = p[7], image = p[13];
    // The halo's share of the alpha is alpha / trunc(100 / a): full from 51 on, half from 34, a third from 26, ...
    const int haloParam = a > 0 ? SaturateInt(alpha / static_cast<int>(100.0 / a)) : 0;
    const double haloScaleValue = s == 0 ? 0.0 : static_cast<double>(scale) / ((100.0 / s) * 1000.0);
    const int x = Pixels(p[PARTICLE_X]), y = Pixels(p[PARTICLE_Y]);
    const double angle = static_cast<double>(p[6]) * SPELL_HUNDREDTH_RAD;

    if (system) {
        plat::SetDrawBlendMode(blendMode, haloParam);
        system->DrawRotatedImage(x, y, haloScaleValue, rotateHalo ? angle : 0.0, Image(image), 1, 0, 1);
        plat::SetDrawBlendMode(blendMode, SaturateInt(alpha));
        system->DrawRotatedImage(x, y, static_cast<double>(scale) / 1000.0, angle, Image(image + 1), 1, 0, 1);
        system->DrawRotatedImage(x, y, static_cast<double>(scale) / 1000.0, angle, Image(image + 2), 1, 0, 1);
    }

    ++p[PARTICLE_AGE];
    Move(p, p[3], p[5]);
    p[3] = ScaleDiv(p[3], 100, p[4]);
    p[5] += p[10];
    p[6] += p[8];
    p[7] = ScaleDiv(p[7], 100, p[9]) - int64_t{2};
    if (p[7] < 10) p[PARTICLE_AGE] = 0;
    p[11] += p[12];
    if (p[11] < 0) p[PARTICLE_AGE] = 0;
}

void CSpell::UpdateGlows(int first, int end, int haloAlpha, int haloScale, bool alphaBlend) {
    const Range r = Clamp(first, end);
    if (particles.Allocated()) {
        const int mode = alphaBlend ? plat::kBlendAlpha : plat::kBlendAdd;
        for (int i = r.first; i < r.end; ++i) {
            SpellInt* p = particles.Record(i);
            if (p[PARTICLE_AGE] <= 0) continue;
            DrawAndAdvanceGlow(p, haloAlpha, haloScale, mode, !alphaBlend);
        }
    }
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
    DrawAndAdvanceGlow(particles.Record(index), haloAlpha, haloScale, plat::kBlendAdd, false);
    return 0;
}

// ---- Trails

int CSpell::SpawnTrailParticle(int first, int end, int x, int y, int speed, int factor, int direction,
                               int directionStep, int sizeDivisor, int stretch, int alpha, int image, int childImage,
                               int tripleChance) {
    const Range r = Clamp(first, end);
    for (int i = r.first; i < r.end; ++i) {
        SpellInt* p = particles.Record(i);
        if (p[PARTICLE_AGE] != 0) continue;
        p[PARTICLE_AGE] = 1;
        p[PARTICLE_X] = x;
        p[PARTICLE_Y] = y;
        p[3] = speed;
        p[4] = factor;
        p[8] = factor;
        p[5] = direction;
        p[9] = direction; // the image starts turned along the flight
        p[6] = directionStep;
        p[7] = ScaleDiv(speed, 1, sizeDivisor);
        p[10] = 0;
        p[11] = alpha;
        p[12] = image;
        p[13] = stretch;
        p[15] = childImage;
        if (plat::Rand(tripleChance) == 0) p[7] *= 3;
        return i;
    }
    return -1;
}

void CSpell::UpdateTrails(int first, int end, int childFirst, int childEnd, int childCount, int childSpread,
                          int childSpeed, int childSpeedDivisor, int childScale, int childScaleDivisor, int blendMode) {
    const Range r = Clamp(first, end);
    if (particles.Allocated()) {
        for (int i = r.first; i < r.end; ++i) {
            SpellInt* p = particles.Record(i);
            if (p[PARTICLE_AGE] <= 0) continue;
            const int64_t x = p[PARTICLE_X], y = p[PARTICLE_Y], speed = p[3], direction = p[5], size = p[7];
            if (system) {
                plat::SetDrawBlendMode(blendMode, p[11].Get());
                // The x scale's product is an int, as the stretch is applied before the divisions.
                const double scaleX = SaturateInt(MulSaturate64(size, p[13])) / 100.0 / 200.0;
                system->DrawRotatedImageXY(Pixels(x), Pixels(y), scaleX, static_cast<double>(size) / 200.0,
                                           static_cast<double>(p[9]) * SPELL_HUNDREDTH_RAD, Image(p[12]), 1);
            }
            // Children take the trail's values before this frame's advance; the draws go in argument order.
            for (int c = 0; c < childCount; ++c) {
                const int cx = SaturateInt(x + RandomSigned(childSpread));
                const int cy = SaturateInt(y + RandomSigned(childSpread));
                const int cSpeed = AddSaturate(Rand(MulSaturate64(speed, childSpeed)), 100);
                const int cDirection = SaturateInt(direction + RandomSigned(800));
                const int cDirectionStep = RandomSigned(100);
                const int cRotation = Rand(35999);
                const int cRotationStep = Rand(400) + 100;
                const int cScale = AddSaturate(Rand(MulSaturate64(size, childScale)), 100);
                SpawnParticle(childFirst, childEnd, cx, cy, cSpeed, childSpeedDivisor, cDirection, cDirectionStep,
                              cRotation, cRotationStep, cScale, childScaleDivisor, 255, 0, p[15].Get());
            }
            ++p[PARTICLE_AGE];
            Move(p, speed, direction);
            p[3] = ScaleDiv(p[3], p[4], 100);
            p[5] += p[6];
            p[7] = ScaleDiv(p[7], p[8], 100);
            p[9] += p[10];
            if (p[PARTICLE_AGE] >= kTrailLife || p[PARTICLE_X] >= kTrailRight || p[PARTICLE_X] <= kTrailLeft ||
                p[PARTICLE_Y] >= kTrailBottom || p[PARTICLE_Y] <= kTrailTop)
                p[PARTICLE_AGE] = 0;
        }
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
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
    const BurstBands b = BandsOf(first, end);
    // Records are only ever filled here, so each band's search resumes after the record it took last.
    auto nextFree = [&](int& cursor, int bandEnd) -> SpellInt* {
        for (; cursor < bandEnd; ++cursor) {
            SpellInt* p = particles.Record(cursor);
            if (p[PARTICLE_AGE] == 0) {
                ++cursor;
                p[PARTICLE_AGE] = 1;
                p[PARTICLE_X] = x;
                p[PARTICLE_Y] = y;
                return p;
            }
        }
        return nullptr;
    };

    int ring = b.ring;
    if (SpellInt* p = nextFree(ring, b.end)) {
        p[3] = int64_t{2} * speed;
        p[4] = debrisAlpha / 2;
        p[5] = debrisAlphaStep / 2;
        p[12] = image;
    }

    const int64_t r = radius, len = length, v = speed;
    int spark = b.first;
    for (int g = 0; g < sparkGroups; ++g) {
        const int64_t groupRadius = r + Rand(r / 3);
        const int64_t groupLength = len + Rand(len / 4);
        const int64_t groupAngle = Rand(35999);
        for (int k = 0; k < sparksPerGroup; ++k) {
            SpellInt* p = nextFree(spark, b.last);
            if (!p) break; // the band is full: the rest of the group is dropped
            p[3] = MulSaturate64(groupRadius + RandomSigned(r / 10), 100);
            p[4] = groupLength + RandomSigned(len / 2);
            p[5] = Rand(120) + 20;
            p[6] = groupAngle + RandomSigned(320);
            p[7] = Rand(10) + 106;
            p[8] = int64_t{sparkAlpha} + Rand(sparkAlpha);
            p[9] = v + Rand(v);
            p[10] = Rand(12) + 80;
            p[11] = sparkAlphaStep;
            p[12] = image;
        }
    }

    int debris = b.last;
    for (int g = 0; g < debrisGroups; ++g) {
        const int64_t groupRadius = 2 * r + Rand(r / 2);
        const int64_t groupLength = len + len / 2 + Rand(len / 2);
        const int64_t groupAngle = Rand(35999);
        for (int k = 0; k < debrisPerGroup; ++k) {
            SpellInt* p = nextFree(debris, b.ring);
            if (!p) break;
            p[3] = MulSaturate64(groupRadius + RandomSigned(r / 10), 100);
            p[4] = groupLength + RandomSigned(len);
            p[5] = Rand(1200) + 100;
            p[6] = groupAngle + RandomSigned(320);
            p[7] = 80 - Rand(20);
            p[8] = int64_t{debrisAlpha} + Rand(debrisAlpha);
            p[9] = v + Rand(2 * v);
            p[10] = Rand(12) + 90;
            p[11] = debrisAlphaStep;
            p[12] = image;
        }
    }
}

void CSpell::UpdateBurstParticles(int first, int end) {
    const BurstBands b = BandsOf(first, end);
    if (!particles.Allocated()) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        return;
    }
    // A burst particle sits at its radius from the burst's centre, along its angle.
    auto pointOf = [](const SpellInt* p, int* px, int* py) {
        const double angle = static_cast<double>(p[6]) * SPELL_HUNDREDTH_RAD, radius = static_cast<double>(p[3]);
        *px = Pixels(p[PARTICLE_X] + int64_t{TruncSaturate(std::cos(angle) * radius)});
        *py = Pixels(p[PARTICLE_Y] + int64_t{TruncSaturate(std::sin(angle) * radius)});
    };

    for (int i = b.ring; i < b.end; ++i) {
        SpellInt* p = particles.Record(i);
        if (p[PARTICLE_AGE] <= 0) continue;
        if (system) {
            plat::SetDrawBlendMode(plat::kBlendAdd, p[4].Get());
            system->DrawRotatedImage(Pixels(p[PARTICLE_X]), Pixels(p[PARTICLE_Y]), static_cast<double>(p[3]) / 1000.0,
                                     0.0, Image(p[12] + 2), 1, 0, 1);
        }
        ++p[PARTICLE_AGE];
        p[4] += p[5];
        if (p[4] < 0) p[PARTICLE_AGE] = 0;
    }

    // Every shadow first, so no spark's shadow covers another spark's body.
    if (system) {
        for (int i = b.first; i < b.last; ++i) {
            const SpellInt* p = particles.Record(i);
            if (p[PARTICLE_AGE] <= 0) continue;
            int px = 0, py = 0;
            pointOf(p, &px, &py);
            plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(p[8] / 4));
            system->DrawRotatedImageXY(px, py, static_cast<double>(p[4]) / 92.0, static_cast<double>(p[5]) / 92.0,
                                       static_cast<double>(p[6]) * SPELL_HUNDREDTH_RAD, Image(p[12]), 1);
        }
    }
    for (int i = b.first; i < b.last; ++i) {
        SpellInt* p = particles.Record(i);
        if (p[PARTICLE_AGE] <= 0) continue;
        if (system) {
            int px = 0, py = 0;
            pointOf(p, &px, &py);
            plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(p[8] / 4));
            system->DrawRotatedImageXY(px, py, static_cast<double>(p[4]) / 100.0, static_cast<double>(p[5]) / 100.0,
                                       static_cast<double>(p[6]) * SPELL_HUNDREDTH_RAD, Image(p[12] + 1), 1);
        }
        ++p[PARTICLE_AGE];
        p[3] += p[9];
        p[9] = ScaleDiv(p[9], 100, p[7]);
        p[4] = ScaleDiv(p[4], p[10], 100);
        p[5] = ScaleDiv(p[5], 100, p[7]);
        p[8] += p[11];
        if (p[8] < 0) p[PARTICLE_AGE] = 0;
    }

    for (int i = b.last; i < b.ring; ++i) {
        SpellInt* p = particles.Record(i);
        if (p[PARTICLE_AGE] <= 0) continue;
        if (system) {
            int px = 0, py = 0;
            pointOf(p, &px, &py);
            plat::SetDrawBlendMode(plat::kBlendAdd, p[8].Get());
            system->DrawRotatedImageXY(px, py, static_cast<double>(p[4]) / 100.0, static_cast<double>(p[5]) / 1000.0,
                                       static_cast<double>(p[6]) * SPELL_HUNDREDTH_RAD, Image(p[12] + 1), 1);
        }
        ++p[PARTICLE_AGE];
        p[3] += p[9];
        p[4] = ScaleDiv(p[4], p[10], 100);
        p[5] = ScaleDiv(p[5], p[7], 100) - int64_t{15};
        if (p[5] <= 0) p[PARTICLE_AGE] = 0;
        p[8] += p[11];
        if (p[8] < 0) p[PARTICLE_AGE] = 0;
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// ---- Smoke

void CSpell::SpawnSmokeParticle(int first, int end, int x, int y, int size, int widthFactor, int heightFactor,
                                int doubleChance, int alpha, int alphaStep, int image, int alphaBlend) {
    const Range r = Clamp(first, end);
    for (int i = r.first; i < r.end; ++i) {
        SpellInt* p = particles.Record(i);
        if (p[PARTICLE_AGE] != 0) continue;
        const int64_t s = size;
        p[PARTICLE_AGE] = 1;
        p[PARTICLE_X] = x;
        p[PARTICLE_Y] = y;
        p[3] = s + Rand(10 * s);
        p[4] = widthFactor;
        p[5] = 5 * s + Rand(20 * s);
        p[6] = heightFactor;
        p[7] = Rand(120) - 45;
        p[8] = int64_t{alpha} + Rand(alpha / 4);
        p[9] = alphaStep;
        p[10] = image;
        p[19] = alphaBlend;
        if (plat::Rand(doubleChance) == 0) {
            p[3] *= 2;
            p[5] *= 2;
        }
        return;
    }
}

void CSpell::UpdateSmokeParticles(int first, int end) {
    const Range r = Clamp(first, end);
    if (particles.Allocated()) {
        for (int i = r.first; i < r.end; ++i) {
            SpellInt* p = particles.Record(i);
            if (p[PARTICLE_AGE] <= 0) continue;
            if (system) {
                plat::SetDrawBlendMode(p[19] == 0 ? plat::kBlendAdd : plat::kBlendAlpha, p[8].Get());
                system->DrawRotatedImageXY(Pixels(p[PARTICLE_X]), Pixels(p[PARTICLE_Y]),
                                           static_cast<double>(p[3]) / 1000.0, static_cast<double>(p[5]) / 1000.0,
                                           static_cast<double>(p[7]) * SPELL_DEGREE_RAD, Image(p[10]), 1);
            }
            ++p[PARTICLE_AGE];
            p[3] = ScaleDiv(p[3], p[4], 100);
            p[5] = ScaleDiv(p[5], p[6], 100) - int64_t{25};
            p[8] += p[9];
            if (p[8] < 0) p[PARTICLE_AGE] = 0;
        }
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
