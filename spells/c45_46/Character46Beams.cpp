// Flashes, beams and afterimages of character 46's spells 924, 925 and 926.
#include "spells/c45_46/Character46Beams.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character46 {

namespace beams46 {

// Drives three linked kinds of record: a flash starts one beam, and the beam drops afterimages
// while it is young. Control enters through SpawnFlash, which only fills a record, and
// UpdateFlashBeams, which then does the rest each frame. Size, direction and image base pass down
// the chain by copying, so a later stage never looks back at its parent. Sparks, smoke and bursts
// are only spawned here, into stretches that UpdateFlashBeams does not walk.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Adding 18000 turns the direction by half a circle, so the beam starts behind the flash and then
// passes through it. At speed 3000 it begins 6000 units, or 60 pixels, back. When the beam stretch
// is full the flash simply goes without, as its age is 1 only once.
void StartBeam(CSpell& s, const BeamLook& look, const SpellInt* f) {
    using namespace bossslash::streak;
    SpellInt* b = s.SpawnRecord(look.beamFirst, look.beamEnd);
    if (!b) return;
    const double back = Hundredths(f[flash::kDirection] + 18000);
    const int64_t speed = f[flash::kSpeed], size = f[flash::kSize];
    b[PARTICLE_X] = f[PARTICLE_X] + PolarX(2 * speed, back);
    b[PARTICLE_Y] = f[PARTICLE_Y] + PolarY(2 * speed, back);
    b[kSpeed] = speed;
    b[kSpeedFactor] = 80;
    b[kDirection] = f[flash::kDirection];
    b[kDirectionFactor] = 100;
    b[kStretch] = size;
    b[kThickness] = size / 2;
    b[kStretchFactor] = 97;
    b[kThicknessFactor] = 90;
    b[kCoreAlpha] = 1;
    b[kBeamImageBase] = f[flash::kImageBase];
}

// Sparks about (x, y): speed 500 + 0..speedRange, scale scaleBase + 0..scaleRange.
void Sparks(CSpell& s, const BeamLook& look, int count, int64_t x, int64_t y, int64_t speedRange, int speedDivBase,
            int scaleBase, int64_t scaleRange, int64_t image) {
    // Each spark starts up to 20 pixels from the point on either axis and may head in any
    // direction. Ranges come in as 64-bit values because callers multiply the size, and are
    // clamped back to int here.
    for (int i = 0; i < count; ++i)
        SpawnGlow(s, look.sparkFirst, look.sparkEnd,
                  {.x = x + SpellRandSigned(2000),
                   .y = y + SpellRandSigned(2000),
                   .speed = SaturateInt(SpellRand(speedRange) + 500),
                   .speedDivisor = SpellRand(15) + speedDivBase,
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SaturateInt(SpellRand(scaleRange) + scaleBase),
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = SaturateInt(image)});
}

// Blooms through age 5 with alpha 50 to 250, then jumps to 300 at age 6 and loses 15 a frame,
// reaching 0 at age 26. The record stays live after that and keeps its place in the stretch.
void Flash(CSpell& s, const BeamLook& look, SpellInt* f) {
    const int64_t age = f[PARTICLE_AGE], x = f[PARTICLE_X], y = f[PARTICLE_Y], size = f[flash::kSize];
    const int64_t base = f[flash::kImageBase];
    const bool extras = f[flash::kExtras] == 1;
    const double sz = static_cast<double>(size);
    if (s.system) {
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), sz / 5000, 0.0, base + 1);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), sz / 10000, 0.0, base + 1);
            SpellBlend(plat::kBlendAdd, 30 * age);
            // This ring closes inward: scale 4.8 at age 1, down to 0 at age 5.
            if (extras) DrawRotated(s, SpellPixels(x), SpellPixels(y), 6 - 1.2 * static_cast<double>(age), 0.0, base);
        } else {
            SpellBlend(plat::kBlendAdd, 300 - 15 * (age - 6));
            DrawRotated(s, SpellPixels(x), SpellPixels(y), sz / 1600, 0.0, base + 2);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), sz / 4000, 0.0, base + 1);
            if (extras && look.bigRing) DrawRotated(s, SpellPixels(x), SpellPixels(y), sz / 1000, 0.0, base + 6);
        }
        SpellBlend(plat::kBlendNone, 255);
    }
    // The spawning below sits outside the drawing check, so beams and particles appear on the same
    // frames even without a system to draw with.
    if (age == 1) StartBeam(s, look, f);
    if (extras && age == 4)
        for (int i = 0; i < 30; ++i)
            s.SpawnSmokeParticle(look.smokeFirst, look.smokeEnd, SaturateInt(x), SaturateInt(y),
                                 SaturateInt(size / 60 + 30), 108, 85, 5, 400, -28,
                                 SaturateInt(base + look.smokeOffset), 0);
    // Repeats every frame from age 4 on; a burstLastAge below 4 turns bursts off. The three size
    // divisors must not be zero.
    if (extras && age >= 4 && age <= look.burstLastAge)
        s.SpawnBurst(look.burstFirst, look.burstEnd, SaturateInt(x), SaturateInt(y),
                     SaturateInt(size / look.burstRadiusDiv), SaturateInt(size / look.burstLengthDiv),
                     SaturateInt(size / look.burstSpeedDiv), look.sparkGroups, look.sparksPerGroup, look.debrisGroups,
                     look.debrisPerGroup, 420, -25, 560, -25, SaturateInt(base + look.burstOffset));
    // Runs on six frames, so a look with 10 small sparks asks for 60 in total. For size 6000 the
    // small ones have speeds from 500 to 6500, the large ones from 500 to 24500.
    if (extras && age >= 4 && age <= 9) {
        Sparks(s, look, look.smallSparks, x, y, size, 115, 100, size / 3, base + look.sparkOffset);
        Sparks(s, look, look.largeSparks, x, y, 4 * size, 120, 500, 2 * size, base + look.sparkOffset);
    }
    ++f[PARTICLE_AGE];
}

// Sparks shed by a young beam along its direction.
void BeamGlows(CSpell& s, const SpellInt* b, int64_t count, int spread, int speedRange, int scaleBase, int scaleRange,
               int64_t image) {
    // The heading stays within one degree of the beam's, so these glows stream along with it
    // instead of scattering like those of Sparks.
    for (int64_t i = 0; i < count; ++i)
        SpawnGlow(s, kGlowFirst, kGlowEnd,
                  {.x = b[PARTICLE_X] + SpellRandSigned(spread),
                   .y = b[PARTICLE_Y] + SpellRandSigned(spread),
                   .speed = SpellRand(speedRange) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SaturateInt(b[bossslash::streak::kDirection] + int64_t{SpellRandSigned(100)}),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scaleRange) + scaleBase,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = SaturateInt(image)});
}

// Draws the beam as it stands, then advances it, then sheds from the new position. The image base
// is taken before the advance and handed on to the afterimages and glows.
void Beam(CSpell& s, const BeamLook& look, SpellInt* b) {
    using namespace bossslash::streak;
    const int64_t age = b[PARTICLE_AGE], base = b[kBeamImageBase];
    if (s.system) {
        const double sx = static_cast<double>(b[kStretch]), sy = static_cast<double>(b[kThickness]);
        const double d = Hundredths(b[kDirection]);
        SpellBlend(look.fogBlend, 300 - look.fogFade * age);
        DrawRotatedXYAt(s, b, sx / 100 + 1.0, sy / 500 + 0.2, d, base + 4);
        SpellBlend(plat::kBlendAdd, 300 - 10 * age);
        DrawRotatedXYAt(s, b, sx / 1000 + 3.3, sy / 1000 + 3.3, d, base + 5);
        DrawRotatedXYAt(s, b, sx / 1000 + 0.6, sy / 1000 + 0.6, d, base + 5);
        SpellBlend(plat::kBlendAdd, b[kCoreAlpha]);
        DrawRotatedXYAt(s, b, sx / 1000, sy / 1000, d, base + 3);
    }
    bossslash::AdvanceStreak(b);
    // Read again after the advance; the age above belongs to the drawing.
    const int64_t now = b[PARTICLE_AGE];
    // Both copies lie on the same spot, so their additive light doubles. A full stretch just drops
    // the copy.
    if (now <= 20)
        for (int i = 0; i < 2; ++i)
            if (SpellInt* a = s.SpawnRecord(look.afterFirst, look.afterEnd)) {
                namespace after = bossslash::afterimage;
                a[PARTICLE_X] = b[PARTICLE_X];
                a[PARTICLE_Y] = b[PARTICLE_Y];
                a[after::kLength] = b[kStretch];
                a[after::kWidth] = b[kThickness];
                a[after::kDirection] = b[kDirection];
                // Later afterimages start dimmer: 290 at age 2, 200 at age 20.
                a[after::kAlpha] = 300 - 5 * now;
                a[kBeamImageBase] = base;
            }
    if (!look.beamGlows) return;
    // The counts taper with age: at age 2 this asks for 10 small glows and the next line for 4
    // large ones; at age 12 it asks for none.
    if (now <= 12) BeamGlows(s, b, 12 - now, 2400, 6400, 160, 640, base + look.beamGlowOffset);
    if (now <= 6) BeamGlows(s, b, 6 - now, 4800, 25600, 2400, 7200, base + look.beamGlowOffset);
}

// Redraws the beam's core image at its recorded place and size, slightly longer, without moving.
// The fade is what ends it, so afterFade must be above zero. From alpha 290 with a fade of 30 it
// is drawn ten times and freed at -10; at exactly 0 it would live one more frame.
void Afterimage(CSpell& s, const BeamLook& look, SpellInt* a) {
    using namespace bossslash::afterimage;
    if (s.system) {
        SpellBlend(plat::kBlendAdd, a[kAlpha]);
        DrawRotatedXYAt(s, a, static_cast<double>(a[kLength]) / 1000 + 0.12, static_cast<double>(a[kWidth]) / 1000,
                        Hundredths(a[kDirection]), int64_t{a[kBeamImageBase]} + 3);
    }
    ++a[PARTICLE_AGE];
    a[kAlpha] -= look.afterFade;
    if (a[kAlpha] < 0) a[PARTICLE_AGE] = 0;
}

} // namespace beams46

// Position is in 1/100 pixel and direction in 1/100 degree. The beam does not exist yet on return,
// so a caller can still change the record's fields before the next update.
SpellInt* SpawnFlash(CSpell& spell, const BeamLook& look, int x, int y, int direction, int speed, int size,
                     int imageBase, int extras) {
    SpellInt* f = spell.SpawnRecord(look.flashFirst, look.flashEnd);
    if (!f) return nullptr;
    f[PARTICLE_X] = x;
    f[PARTICLE_Y] = y;
    f[flash::kDirection] = direction;
    f[flash::kSpeed] = speed;
    f[flash::kSize] = size;
    f[flash::kImageBase] = imageBase;
    // Only the value 1 switches the extras on; any other leaves a plain flash with its beam.
    f[flash::kExtras] = extras;
    return f;
}

// Call once per frame, as every call ages the records. The order matters: a beam started by a
// flash, and an afterimage left by a beam, are drawn in the same frame they are made. The three
// stretches must not overlap, because the same field numbers mean different things in each.
void UpdateFlashBeams(CSpell& spell, const BeamLook& look) {
    using namespace beams46;
    spell.ForEachLive(look.flashFirst, look.flashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* f) { Flash(spell, look, f); });
    spell.ForEachLive(look.beamFirst, look.beamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* b) { Beam(spell, look, b); });
    spell.ForEachLive(look.afterFirst, look.afterEnd, SPELL_PARTICLE_INTS,
                      [&](SpellInt* a) { Afterimage(spell, look, a); });
    BlendNone();
}

} // namespace character46
