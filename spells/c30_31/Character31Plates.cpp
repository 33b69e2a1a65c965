// The shared pieces of character 31's plate spells: falling plates, ring puffs, rising motes, spark orbs, ember balls
// and drops.
#include "spells/c30_31/Character31.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/ShadedGlows.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character31 {

namespace character31plates {

double Real(int64_t v) {
    return static_cast<double>(v);
}

// A flat ring turning 12 degrees a frame: the flash under a landing plate.
void DrawFlatRing(CSpell& s, int64_t x, int64_t y, double scale, int frame) {
    DrawTransformed(s, SpellPixels(x), SpellPixels(y), scale, scale / 3, Hundredths(int64_t{frame} * 1200), 3);
}

} // namespace character31plates

using namespace character31plates;

// Distance is measured from the base point x, y, and the -9000 hundredths put the plate at -90
// degrees from it for good, as the angle step is 0. Both scale factors and the distance factor are
// 100 percent, so a new plate keeps its size and moves by the flat step alone.
void SpawnPlate(CSpell& s, int64_t x, int64_t y, int distance, int step, int scale) {
    SpellInt* r = s.SpawnRecord(0, 100);
    // With no record to be had the plate is dropped silently; the caller gets no sign of it.
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[plate::kDistance] = distance;
    r[plate::kDistanceFactor] = 100;
    r[plate::kDistanceStep] = step;
    r[plate::kAngle] = -9000;
    r[plate::kAngleStep] = 0;
    r[plate::kScaleX] = scale;
    r[plate::kScaleXFactor] = 100;
    r[plate::kScaleY] = scale;
    r[plate::kScaleYFactor] = 100;
    r[plate::kAlpha] = 255;
}

// Draws each live plate, spawns its glows and puffs, then steps it. The plain index loop is needed
// because the index also picks the third plate's ring and shifts the ends of the spray and puff
// windows.
void UpdatePlates(CSpell& s, int frame, const PlateLook& look) {
    using namespace plate;
    for (int i = 0; i < 100; ++i) {
        SpellInt* r = s.Particle(i);
        const int64_t age = r[PARTICLE_AGE];
        if (age < 1) continue;
        const double angle = Hundredths(r[kAngle]);
        const int64_t bx = r[PARTICLE_X], by = r[PARTICLE_Y];
        // The position is worked out afresh from the base and the current distance, so the stored
        // x and y stay the landing point throughout.
        const int64_t x = bx + PolarX(r[kDistance], angle), y = by + PolarY(r[kDistance], angle);
        const int64_t scale = r[kScaleX];
        // One choice serves both the flash ring and the puffs: they sit at the landing point or
        // travel with the plate.
        const int64_t fx = look.atBase ? bx : x, fy = look.atBase ? by : y;
        // Only drawing depends on the system. Spawning and stepping below run without it, so the
        // animation state advances the same way either way.
        if (s.system) {
            CGameSystem& sys = *s.system;
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // Three additive draws on one spot stack their brightness. Scale 500 is the image's
            // own size.
            for (int k = 0; k < 3; ++k)
                sys.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), Real(r[kScaleX]) / 500, Real(r[kScaleY]) / 500,
                                       angle, s.Image(0), 1);
            // Only the plate in slot 2 gets this ring, from age 20 on: alpha 300 and scale 8 at
            // first, then 40 less alpha and 1.5 more scale a frame, so alpha has passed below zero
            // by age 28.
            if (look.wideOnThird && i == 2 && age > 19) {
                SpellBlend(plat::kBlendAdd, 1100 - 40 * age);
                DrawFlatRing(s, x, y, 8 + Real(age - 20) * 1.5, frame);
            }
            // A negative flashAfter turns the flash off. Growth is counted from age 20 whatever
            // flashAfter says: a flash that starts at age 11 begins 9 * 0.12 = 1.08 below
            // flashScale.
            if (look.flashAfter >= 0 && age > look.flashAfter) {
                SpellBlend(plat::kBlendAdd, look.flashAlpha - 15 * age);
                DrawFlatRing(s, fx, fy, look.flashScale + Real(age - 20) * 0.12, frame);
            }
            if (look.screenGlow) {
                sys.BeginScreenBlend();
                // Alpha climbs by 15 a frame to 210 at age 14, goes on from 100 at age 15 and
                // reaches 0 at age 20.
                SpellBlend(plat::kBlendAdd, age < 15 ? 15 * age : 400 - 20 * age);
                for (int k = 0; k < 2; ++k)
                    sys.DrawRotatedImage(SpellPixels(bx), SpellPixels(by) - 1200, Real(scale) / 50, 0, s.Image(1), 1, 0,
                                         1);
                sys.EndScreenBlend();
            }
        }
        // Later slots spray longer: with a limit of 10 and a step of 5, slot 0 stops at age 10 and
        // slot 2 at age 20. A spray1Scale of 0 or less sizes the glows from the plate's current
        // scale instead. The 64-bit arithmetic keeps the limit from overflowing.
        if (age < int64_t{look.spray1Below} + int64_t{look.spray1Step} * i)
            for (int k = 0; k < look.spray1Count; ++k)
                SpawnGlow(
                    s, look.glowFirst, 10000,
                    GlowSpawn{.x = x + SpellRandSigned(16000),
                              .y = y - SpellRand(32000),
                              .speed = SpellRand(10000) + 100,
                              .speedDivisor = SpellRand(15) + 110,
                              .direction = SpellRandSigned(500) - 9000,
                              .directionStep = SpellRandSigned(100),
                              .rotation = SpellRand(35999),
                              .rotationStep = SpellRand(400) + 100,
                              .scale =
                                  (look.spray1Scale > 0 ? SpellRand(look.spray1Scale) : SpellRand(5 * scale)) + 100,
                              .scaleDivisor = SpellRand(10) + 110,
                              .alpha = 3000,
                              .alphaStep = 0,
                              .image = 10});
        // Both ends of this window are inclusive, and only its end shifts with the slot; the start
        // is the same age for all plates. These glows lose 100 alpha a frame, while those of the
        // first spray have an alpha step of 0.
        if (age >= look.spray2From && age <= int64_t{look.spray2To} + int64_t{look.spray2Step} * i)
            for (int k = 0; k < 15; ++k)
                SpawnGlow(
                    s, look.glowFirst, 10000,
                    GlowSpawn{.x = x + SpellRandSigned(4000),
                              .y = y + SpellRandSigned(2000),
                              .speed = SpellRand(12000) + 100,
                              .speedDivisor = SpellRand(15) + 110,
                              .direction = SpellRandSigned(9000) - 9000,
                              .directionStep = SpellRandSigned(100),
                              .rotation = SpellRand(35999),
                              .rotationStep = SpellRand(400) + 100,
                              .scale =
                                  (look.spray2Scale > 0 ? SpellRand(look.spray2Scale) : SpellRand(10 * scale)) + 100,
                              .scaleDivisor = SpellRand(10) + 115,
                              .alpha = 3000,
                              .alphaStep = -100,
                              .image = 10});
        // A puff takes the plate's current scale plus a random part of up to about as much again.
        if (age >= look.puffFrom && age <= int64_t{look.puffTo} + int64_t{look.puffStep} * i)
            SpawnRingPuff(s, look.puffFirst, look.puffEnd, fx, fy, SpellRand(scale) + scale);
        // The age rises after drawing and spawning, so those steps saw the old age while the fade
        // test below sees the new one.
        const int64_t newAge = ++r[PARTICLE_AGE];
        r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
        // The step applies only while the distance is above zero, which is what stops a falling
        // plate. From 1000 with a step of -300 it goes 700, 400, 100, -200 and rests there,
        // slightly past the base point. A step that does not divide the distance evenly therefore
        // leaves a small offset.
        if (r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
        r[kAngle] += r[kAngleStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        // From 255 alpha passes below zero after 13 fading frames and keeps falling.
        if (newAge > look.fadeAfter) r[kAlpha] -= 20;
        // Never freed: it fades and stays, invisible.
    }
    // Puts the blend state back, so that later drawing does not inherit the last plate's mode and
    // alpha.
    SpellBlend(plat::kBlendNone, 255);
}

// Ring puff fields: 3 scale (1/1000), 4 growth percent, 5 turn (hundredths of a degree), 6 alpha, 7 alpha step.
void SpawnRingPuff(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t scale) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[3] = scale;
    // Growth is a percent applied anew each frame, so the puff widens faster and faster.
    r[4] = SpellRand(20) + 120;
    r[5] = SpellRand(35999);
    // Starting at 400 and losing 40 a frame, a puff is at 0 after ten steps and at -40 after the
    // eleventh, which frees it.
    r[6] = 400;
    r[7] = -40;
}

// Draws a puff in its current state before stepping it, so the first frame shows the spawn values.
// The height is a third of the width, which lays the ring flat.
void UpdateRingPuffs(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(plat::kBlendAlpha, r[6]);
            const double scale = Real(r[3]) / 1000;
            s.system->DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, scale / 3,
                                           Hundredths(r[5]), s.Image(image));
        }
        ++r[PARTICLE_AGE];
        r[3] = ScaleDiv(r[3], r[4], 100);
        r[6] += r[7];
        // An age of 0 marks the record free. This has to follow the increment above, or the record
        // would come back to life.
        if (r[6] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// The first motes rise near the target and the rest anywhere across a width of 2112: with near 3
// and across 5, indices 0 to 2 gather at the target and 3 to 7 scatter. Positions are in
// hundredths of a pixel, hence the factor 100.
void RisingMotes(CSpell& s, int first, int near, int across, int image) {
    const int64_t tx = s.TargetX();
    for (int i = 0; i < near + across; ++i) {
        const int64_t x = i < near ? (tx + SpellRandSigned(240)) * 100 : int64_t{SpellRand(2112)} * 100;
        SpawnRisingSparkAt(s, first, 10000, x, image, 255, 0, kRisingSparkY, kRisingSparkRanges);
    }
}

// Orb fields: 3 distance, 4 direction (tenths), 5 scale (1/500), 6 turn (tenths), 7 turn step, 8 distance percent,
// 9 scale percent, 10 kind.
void SpawnOrb(CSpell& s, const OrbLook& look) {
    SpellInt* r = s.SpawnRecord(look.first, look.end);
    if (!r) return;
    r[PARTICLE_X] = int64_t{s.TargetX()} * 100;
    // The orbs close in on a point 80 pixels above the target's position.
    r[PARTICLE_Y] = (int64_t{s.TargetY()} - 80) * 100;
    r[3] = int64_t{SpellRand(look.distanceRange)} + look.distanceBase;
    r[4] = SpellRand(3599);
    r[5] = SpellRand(look.scaleRange) + 1000;
    r[6] = SpellRand(3599);
    r[7] = SpellRand(48) - 24;
    // Both percents are meant to stay below 100: the distance and the scale are multiplied by them
    // each frame, so the orb closes in and shrinks together.
    r[8] = 96 - SpellRand(look.distanceFactorRange);
    r[9] = 92 - SpellRand(6);
    // Without kinds field 10 is left unset, which is why UpdateOrbs tests look.kinds before
    // reading it.
    if (!look.kinds) return;
    r[10] = SpellRand(2);
    // An orb of a nonzero kind closes in four points faster, and UpdateOrbs lets it end without an
    // ember.
    if (r[10] != 0) r[8] -= 4;
}

// Must be given the same look as SpawnOrb, since the record range, the use of kinds and the end
// age come from it.
void UpdateOrbs(CSpell& s, int frame, const OrbLook& look) {
    s.ForEachLive(look.first, look.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double direction = Tenths(r[4]);
        // The direction never changes, so an orb runs straight along its ray. This x and y are
        // from before the step, and the glows and the ember below reuse them to match what was
        // drawn.
        const int64_t x = r[PARTICLE_X] + PolarX(r[3], direction), y = r[PARTICLE_Y] + PolarY(r[3], direction);
        if (s.system) {
            SpellBlend(plat::kBlendAdd, 255);
            const double scale = Real(r[5]) / 500;
            s.system->DrawRotatedImage(SpellPixels(x), SpellPixels(y), scale, 0, s.Image(11), 1, 0, 1);
            s.system->DrawRotatedImage(SpellPixels(x), SpellPixels(y), scale, Tenths(r[6]), s.Image(12), 1, 0, 1);
        }
        const int64_t age = ++r[PARTICLE_AGE];
        // The stop is tied to the spell's frame and not to the orb's age, so orbs of different
        // ages halt together. They still shrink and turn. A stopFrame of 0 or less never halts
        // them.
        if (look.stopFrame <= 0 || frame < look.stopFrame) r[3] = ScaleDiv(r[3], r[8], 100);
        r[5] = ScaleDiv(r[5], r[9], 100);
        r[6] += r[7];
        // The trail's size range follows the scale just reduced above, so the glows shrink along
        // with their orb.
        for (int k = 0; k < 3; ++k)
            SpawnGlow(s, look.glowFirst, 10000,
                      GlowSpawn{.x = x + SpellRandSigned(1200),
                                .y = y + SpellRandSigned(1200),
                                .speed = 100,
                                .speedDivisor = SpellRand(10) + 115,
                                .direction = SpellRand(35999),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(2 * r[5]) + 100,
                                .scaleDivisor = SpellRand(10) + 115,
                                .alpha = 2000,
                                .alphaStep = -100,
                                .image = 10});
        // The test is for equality: the age rises by one a frame and meets endAge once. An endAge
        // below the orb's starting age would never end it. The return leaves just this orb's step.
        if (age != look.endAge) return;
        if (!look.kinds || r[10] == 0) {
            SpellInt* e = s.SpawnRecord(look.emberFirst, look.emberEnd);
            // If no ember record is free the orb still ends below, without leaving one.
            if (e) {
                e[PARTICLE_X] = x;
                e[PARTICLE_Y] = y;
                e[3] = SpellRand(200);
                e[4] = SpellRand(15) + 110;
                e[5] = SpellRand(3599);
                e[6] = SpellRand(3599);
                e[7] = SpellRand(2000) + 1000;
                e[8] = SpellRand(4) + 20;
                e[9] = SpellRand(20) + 115;
            }
        }
        r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Ember fields: 3 speed, 4 speed divisor, 5 direction (tenths), 6 turn (tenths), 7 size, 8 turn step, 9 size divisor.
void UpdateEmbers(CSpell& s, int first, int end) {
    // Underlays are drawn in a pass of their own, so that no ember's underlay covers a neighbour's
    // glow.
    if (s.system) {
        s.ForEachLive(first, end, SPELL_PARTICLE_INTS,
                      [&](SpellInt* r) { shadedglows::DrawUnderlay(s, r, 50, 800, 660, 60); });
        s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            shadedglows::DrawGlow(s, r, 62, 60, 61);
            SpellBlend(plat::kBlendNone, 255);
        });
    }
    // Movement is a separate pass outside the system test, so embers also move and die when
    // nothing is drawn.
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[5]);
        r[PARTICLE_X] += PolarX(r[3], direction);
        r[PARTICLE_Y] += PolarY(r[3], direction);
        r[3] = ScaleDiv(r[3], 100, r[4]);
        // The flat 33 on top of the division hastens the end: size 1000 with divisor 125 becomes
        // 800 - 33 = 767, while size 40 becomes 32 - 33 = -1 and the ember is freed below.
        r[7] = ScaleDiv(r[7], 100, r[9]) - int64_t{33};
        if (r[7] < 10) r[PARTICLE_AGE] = 0;
        r[6] += r[8];
    });
}

// Drop fields: 3 speed, 4 speed divisor, 5 direction (tenths), 6 turn (tenths), 7 size (1/800), 8 turn step,
// 9 size percent, 10 direction step, 11 alpha, 12 alpha step.
void SpawnDrop(CSpell& s, int first, int end, const DropSpawn& d) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = d.x;
    r[PARTICLE_Y] = d.y;
    // The update only multiplies the speed, so a drop that starts at 0 stays where it was spawned,
    // whatever its direction.
    r[3] = 0;
    r[4] = SpellRand(15) + 115;
    r[5] = SpellRandSigned(3599);
    r[6] = SpellRandSigned(3599);
    r[7] = SpellRand(720) + 240;
    r[8] = 0;
    r[9] = 110;
    r[10] = 0;
    r[11] = SpellRand(d.alphaRange) + 300;
    r[12] = -30 - SpellRand(6);
}

// Draws a drop, then steps it; its size and alpha run on separate courses.
void UpdateDrops(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[11]);
            s.system->DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Real(r[7]) / 800,
                                       Tenths(r[6]), s.Image(image), 1, 0, 1);
        }
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[5]);
        r[PARTICLE_X] += PolarX(r[3], direction);
        r[PARTICLE_Y] += PolarY(r[3], direction);
        r[3] = ScaleDiv(r[3], 100, r[4]);
        r[5] += r[10];
        r[7] = ScaleDiv(r[7], r[9], 100);
        r[6] += r[8];
        // The percent is used before it is lowered, so growth runs 110, 108, 106, 104, 102 and
        // then holds at 100. A drop of size 240 thus ends at about 320.
        if (r[9] > 100) r[9] -= 2;
        r[11] += r[12];
        // Stops the fade once alpha is below zero: 300 with a step of -30 settles at -30 instead
        // of falling on.
        if (r[11] < 0) r[12] = 0;
        // Only a drop that shrinks away is freed; one that fades stays, invisible.
        if (r[7] < 10) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character31
