// The toolkit's trails: a streak along its flight that sheds glows behind it.
#include "spells/CSpell.h"
#include "spells/ToolkitRecords.h"
#include "spells/TrailDivisors.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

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

// Trails are freed outside the screen widened by half its size on every side (1/100 pixel).
constexpr int kTrailLeft = -96000, kTrailRight = 288000, kTrailTop = -54000, kTrailBottom = 162000;
constexpr int kTrailLife = 32;

// The order in which the random values of a glow a trail sheds are drawn: the last of the drawn arguments first
// (scale first, x last), or, for the passes whose glows draw their own divisors, their order (x first).
enum class ShedDraws { ScaleFirst, XFirst };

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
               int blendMode, bool screenBounds, TrailExit exit, ShedDraws order) {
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
                const double scaleX = StretchedScale(size, p[kStretch], 200);
                spell.system->DrawTurnedImageXY(Pixels(x), Pixels(y), scaleX, static_cast<double>(size) / 200.0, turn,
                                                spell.Image(p[kImage]), 1);
            }
            // Children take the trail's values before this frame's advance.
            for (int c = 0; c < childCount; ++c) {
                int cx, cy, cSpeed, cSpeedDivisor, cDirection, cDirectionStep, cRotation, cRotationStep, cScale,
                    cScaleDivisor;
                if (order == ShedDraws::ScaleFirst) {
                    cScaleDivisor = DrawDivisor(childScaleDivisor);
                    cScale = AddSaturate(Rand(MulSaturate64(size, childScale)), 100);
                    cRotationStep = Rand(400) + 100;
                    cRotation = Rand(35999);
                    cDirectionStep = RandomSigned(100);
                    cDirection = SaturateInt(direction + RandomSigned(800));
                    cSpeedDivisor = DrawDivisor(childSpeedDivisor);
                    cSpeed = AddSaturate(Rand(MulSaturate64(speed, childSpeed)), 100);
                    cy = SaturateInt(y + RandomSigned(childSpread));
                    cx = SaturateInt(x + RandomSigned(childSpread));
                } else {
                    cx = SaturateInt(x + RandomSigned(childSpread));
                    cy = SaturateInt(y + RandomSigned(childSpread));
                    cSpeed = AddSaturate(Rand(MulSaturate64(speed, childSpeed)), 100);
                    cSpeedDivisor = DrawDivisor(childSpeedDivisor);
                    cDirection = SaturateInt(direction + RandomSigned(800));
                    cDirectionStep = RandomSigned(100);
                    cRotation = Rand(35999);
                    cRotationStep = Rand(400) + 100;
                    cScale = AddSaturate(Rand(MulSaturate64(size, childScale)), 100);
                    cScaleDivisor = DrawDivisor(childScaleDivisor);
                }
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
    // Freed past every edge, so the one exit named is not the test.
    toolkit::TrailPass(*this, first, end, childFirst, childEnd, childCount, childSpread, childSpeed,
                       {childSpeedDivisor, 0}, childScale, {childScaleDivisor, 0}, blendMode, true, TrailExit::Bottom,
                       toolkit::ShedDraws::ScaleFirst);
}

void UpdateTrailParticlesEachDivisor(CSpell& spell, int first, int end, int childFirst, int childEnd, int childCount,
                                     int childSpread, int childSpeed, int speedDivisorBase, int speedDivisorRange,
                                     int childScale, int scaleDivisorBase, int scaleDivisorRange, TrailExit exit) {
    toolkit::TrailPass(spell, first, end, childFirst, childEnd, childCount, childSpread, childSpeed,
                       {speedDivisorBase, speedDivisorRange}, childScale, {scaleDivisorBase, scaleDivisorRange},
                       plat::kBlendAdd, false, exit, toolkit::ShedDraws::XFirst);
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
