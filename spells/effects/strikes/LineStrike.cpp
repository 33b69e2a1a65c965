// The impact points of the line strikes, the strokes they make and the glows they throw.
#include "spells/effects/strikes/LineStrike.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace linestrike {

// Ranges are half open, so {0, 0} is empty: these strokes use no card, smoke or burst records of
// their own. UpdateLineStrokes should get the same glowFirst, so that its glow pass covers the
// records handed out here.
slashstroke::Numbers StrokeNumbers(int glowFirst, int glowImage) {
    return {.cards = {0, 0},
            .slashes = {100, 200},
            .trails = {200, 1000},
            .smoke = {0, 0},
            .bursts = {0, 0},
            .glows = {glowFirst, 10000},
            .smokeImage = 0,
            .burstImage = 0,
            .glowImage = glowImage,
            .smokeAlpha = 0,
            .earlyCard = false,
            .approach = nullptr,
            .approachCount = 0};
}

// The stroke's direction, speed and scale are stored on the point so that SpawnStroke can launch
// it on a later frame. Use the index only when the result is not null.
SpellInt* SpawnPoint(CSpell& s, int64_t x, int64_t y, int64_t direction, int64_t speed, int64_t scale, int first,
                     int end, int* index) {
    SpellInt* p = s.SpawnRecord(first, end, SPELL_PARTICLE_INTS, index);
    if (!p) return nullptr;
    p[PARTICLE_X] = x;
    p[PARTICLE_Y] = y;
    p[point::kStrokeDirection] = direction;
    p[point::kStrokeSpeed] = speed;
    p[point::kStrokeScale] = scale;
    return p;
}

// The point is read but not changed, so one point can launch several strokes, for example with
// different image bases.
void SpawnStroke(CSpell& s, const slashstroke::Numbers& n, const SpellInt* p, int imageBase, int lineDivisor) {
    slashstroke::LaunchSlash(s, n,
                             {.x = p[PARTICLE_X],
                              .y = p[PARTICLE_Y],
                              .direction = p[point::kStrokeDirection].Get(),
                              .speed = p[point::kStrokeSpeed].Get(),
                              .width = p[point::kStrokeScale].Get(),
                              .imageBase = imageBase,
                              .lineDivisor = lineDivisor});
}

// A negative directionSpread scatters the glows all round and ignores the heading; otherwise a
// heading of 9000 with spread 500 gives directions from about 8500 to 9500. A count of 0 or less
// makes none.
void EmitGlows(CSpell& s, int first, int end, int64_t x, int64_t y, const GlowRow& row, int64_t count, int64_t heading,
               int image) {
    for (int64_t i = 0; i < count; ++i)
        SpawnGlow(s, first, end,
                  GlowSpawn{.x = x + SpellRandSigned(row.offset),
                            .y = y + SpellRandSigned(row.offset),
                            .speed = row.speedBase + SpellRand(row.speedSpread),
                            .speedDivisor = row.divisorBase + SpellRand(row.divisorSpread),
                            .direction = row.directionSpread < 0
                                             ? SpellRand(35999)
                                             : SaturateInt(heading + SpellRandSigned(row.directionSpread)),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = SpellRand(400) + 100,
                            .scale = row.scaleBase + SpellRand(row.scaleSpread),
                            .scaleDivisor = row.scaleDivisorBase + SpellRand(row.scaleDivisorSpread),
                            .alpha = 255,
                            .alphaStep = 0,
                            .image = image});
}

// The size is clamped to the int range, so an oversized 64-bit value does not wrap round to a
// small or negative one.
void PointSmoke(CSpell& s, int first, int end, const SpellInt* p, int count, int64_t size, int widthFactor,
                int heightFactor, int doubleChance, int alphaStep, int image, int alphaBlend) {
    for (int i = 0; i < count; ++i)
        s.SpawnSmokeParticle(first, end, p[PARTICLE_X].Get(), p[PARTICLE_Y].Get(), SaturateInt(size), widthFactor,
                             heightFactor, doubleChance, 400, alphaStep, image, alphaBlend);
}

void PointBurst(CSpell& s, int first, int end, const SpellInt* p, int64_t radius, int64_t length, int64_t speed,
                int sparkGroups, int sparksPerGroup, int image) {
    s.SpawnBurst(first, end, p[PARTICLE_X].Get(), p[PARTICLE_Y].Get(), SaturateInt(radius), SaturateInt(length),
                 SaturateInt(speed), sparkGroups, sparksPerGroup, 6, 4, 420, -25, 560, -25, image);
}

// Brightens as g rises while the ring closes in: its scale is 4.8 at g = 1, 1.2 at g = 4 and 0 at
// g = 5, so g has to stay below 5 while a ring is drawn. A negative ring slot leaves the ring out.
void DrawYoungPoint(CSpell& s, const SpellInt* p, int64_t g, int glow, double scaleA, double scaleB, int ring) {
    BlendAdd(50 * g);
    DrawRotatedAt(s, p, scaleA, 0, glow);
    DrawRotatedAt(s, p, scaleB, 0, glow);
    BlendAdd(30 * g);
    if (ring >= 0) DrawRotatedAt(s, p, 6 - 1.2 * static_cast<double>(g), 0, ring);
    BlendNone();
}

// Fits g from 10 on: the blend is 240 at 10 and reaches 0 at 26, while the first image grows from
// 3.0 to 4.6. The additive blend is still set on return, unlike after DrawYoungPoint, so the
// caller sets the mode for what it draws next.
void DrawFadingPoint(CSpell& s, const SpellInt* p, int64_t g) {
    BlendAdd(390 - 15 * g);
    DrawRotatedAt(s, p, 3 + 0.1 * static_cast<double>(g - 10), 0, 2);
    DrawRotatedAt(s, p, 0.5, 0, 1);
}

// Acts on the exact value of g, so call it once per frame of the point; a repeated g throws
// everything again. Smoke comes once at 4 and bursts on 4, 5 and 6. A smallLast or largeLast below
// 4 turns that row of glows off.
void ThrowFromPoint(CSpell& s, const SpellInt* p, int64_t g, const PointThrow& t) {
    if (g == 4) PointSmoke(s, 5000, 6000, p, 30, t.smokeSize, 108, 85, 5, -28, t.smokeImage, 0);
    if (g >= 4 && g <= 6) PointBurst(s, 6000, 8000, p, t.radius, t.length, t.speed, 15, 9, t.burstImage);
    const int64_t x = p[PARTICLE_X], y = p[PARTICLE_Y];
    // The heading is 0, so a row with a directionSpread of 0 or more throws its glows about
    // direction 0 rather than along the stroke.
    if (g >= 4 && g <= t.smallLast) EmitGlows(s, 8000, 10000, x, y, t.small, t.smallCount, 0, t.glowImage);
    if (g >= 4 && g <= t.largeLast) EmitGlows(s, 8000, 10000, x, y, t.large, t.largeCount, 0, t.glowImage);
}

// Each start is also the end of the range before it, so the three must ascend: smoke runs up to
// burstFirst, bursts up to glowFirst, glows up to 10000. For points that use ThrowFromPoint the
// matching values are 5000, 6000 and 8000; others would run some records through the wrong pass.
void UpdateLineStrokes(CSpell& s, const slashstroke::Numbers& n, int smokeFirst, int burstFirst, int glowFirst,
                       int halo) {
    slashstroke::UpdateSlashes(s, n);
    slashstroke::UpdateTrails(s, n);
    s.UpdateSmokeParticles(smokeFirst, burstFirst);
    s.UpdateBurstParticles(burstFirst, glowFirst);
    s.UpdateGlowParticles(glowFirst, 10000, halo, halo);
}

} // namespace linestrike
