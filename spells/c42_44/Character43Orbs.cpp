// The orbs, bolts, burst, ring and flash that 861 and 862 share.
#include "spells/c42_44/Character43Orbs.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character43 {

namespace character43orbs {

// The trail range lies inside the burst range. Both hold glow records, so a caller can update
// 6000..9999 once for the two of them.
constexpr int kTrailFirst = 8000, kTrailEnd = 10000;
constexpr int kBurstFirst = 6000, kBurstEnd = 10000;

namespace orb {
constexpr int kRadius = 3, kAngle = 4, kSize = 5, kRotation = 6, kRotationStep = 7, kRadiusFactor = 8,
              kSizeFactor = 9; // angles in tenths of a degree, size in 1/1000
} // namespace orb
namespace bolt {
// Angles are in tenths of a degree. Speed is in 1/100 pixel per frame, and the two Divisor slots
// are percentages above 100 that the value is divided by.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9;
} // namespace bolt

// Turns the orb `from` into a bolt at (x, y), in 1/100 pixel. The orb is freed only after a bolt
// record was found, so a full range leaves it untouched.
void SpawnBolt(CSpell& s, const OrbStorm& storm, SpellInt* from, int64_t x, int64_t y) {
    using namespace bolt;
    SpellInt* r = s.SpawnRecord(storm.boltFirst, storm.boltEnd);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = SpellRand(800) + 400;
    r[kSpeedDivisor] = SpellRand(15) + 110;
    // Between -60 and -120 degrees, which is upward within 30 degrees of vertical.
    r[kDirection] = -(SpellRand(600) + 600);
    r[kRotation] = SpellRand(3599);
    // Ten times the orb's size, since a bolt shrinks far faster than an orb.
    r[kSize] = ScaleDiv(from[orb::kSize], 10, 1);
    r[kRotationStep] = SpellRand(4) + 20;
    r[kSizeDivisor] = SpellRand(20) + 120;
    from[PARTICLE_AGE] = 0;
}

} // namespace character43orbs

void SpawnStormOrb(CSpell& s, const OrbStorm& storm) {
    using namespace character43orbs::orb;
    SpellInt* r = s.SpawnRecord(storm.orbFirst, storm.orbEnd);
    if (!r) return;
    r[PARTICLE_X] = storm.cx;
    r[PARTICLE_Y] = storm.cy;
    // The orb starts 480 to 1440 pixels from the centre.
    r[kRadius] = SpellRand(96000) + 48000;
    r[kAngle] = SpellRand(3599);
    r[kSize] = SpellRand(1200) + 600;
    r[kRotation] = SpellRand(3599);
    r[kRotationStep] = SpellRand(48) - 24;
    // Keeps about 90 to 96 percent of the radius per frame; UpdateStormOrbs raises this as the orb
    // ages.
    r[kRadiusFactor] = 96 - SpellRand(6);
    r[kSizeFactor] = 98 - SpellRand(3);
}

// The position is worked out from radius and angle before the radius shrinks, so the drawing, the
// shed glow and the bolt share one point. Without a system only the drawing is skipped and the
// records still advance.
void UpdateStormOrbs(CSpell& s, const OrbStorm& storm, int frame) {
    using namespace character43orbs;
    using namespace character43orbs::orb;
    s.ForEachLive(storm.orbFirst, storm.orbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Tenths(r[kAngle]);
        const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], angle);
        if (s.system) {
            SpellBlend(plat::kBlendAdd, 128);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kSize]) / 2500, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kSize]) / 1000, Tenths(r[kRotation]),
                        2);
        }
        const int64_t age = ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
        // Closing in slows by one point every third frame. The limit of 100 keeps the radius from
        // growing again.
        if (r[kRadiusFactor] < 100 && frame % 3 == 0) ++r[kRadiusFactor];
        // The fixed 10 brings the size below zero in the end, which a percentage alone would not
        // do. For example, 600 at 95 percent becomes 560, then 522.
        r[kSize] = int64_t{ScaleDiv(r[kSize], r[kSizeFactor], 100)} - 10;
        r[kRotation] += r[kRotationStep];
        // Leaving here keeps a spent orb from shedding a glow or becoming a bolt, and keeps the
        // size passed to SpellRand below from being negative.
        if (r[kSize] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (age < 20) {
            // Heading from the orb to the centre in 1/100 degree, unlike the orb's own tenths. The
            // random 1200 added below bends the glow up to 12 degrees to one side.
            const int toCentre = CGameSystem::AngleHundredths(SaturateInt(x), SaturateInt(y),
                                                              SaturateInt(r[PARTICLE_X]), SaturateInt(r[PARTICLE_Y]));
            SpawnGlow(s, kTrailFirst, kTrailEnd,
                      GlowSpawn{.x = x + SpellRandSigned(800),
                                .y = y + SpellRandSigned(800),
                                .speed = SpellRand(800),
                                .speedDivisor = SpellRand(10) + 115,
                                .direction = SaturateInt(int64_t{toCentre} + SpellRand(1200)),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(MulSaturate64(r[kSize], 10)) + 10,
                                .scaleDivisor = SpellRand(10) + 115,
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = storm.glowImage});
        }
        // Equality gives the orb a single try: if no bolt record is free now, it stays an orb
        // until its size runs out.
        if (age == 24) SpawnBolt(s, storm, r, x, y);
    });
}

// Moves each bolt by its current speed before slowing it. As with the orbs, a null system skips
// the drawing alone.
void UpdateStormBolts(CSpell& s, const OrbStorm& storm) {
    using namespace character43orbs::bolt;
    s.ForEachLive(storm.boltFirst, storm.boltEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            const double rotation = Tenths(r[kRotation]);
            const double scale = static_cast<double>(r[kSize]) / 1000;
            SpellBlend(plat::kBlendAdd, 100);
            DrawRotatedAt(s, r, scale, rotation, 20);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotatedAt(s, r, scale, rotation, 21);
            SpellBlend(plat::kBlendNone, 255);
        }
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // A size of 300 with divisor 120 becomes 250 - 20 = 230. The fixed 20 makes sure that the
        // size falls under the limit below.
        r[kSize] = int64_t{ScaleDiv(r[kSize], 100, r[kSizeDivisor])} - 20;
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    });
}

void SpawnStormBurst(CSpell& s, int frame, int image) {
    using namespace character43orbs;
    if (frame < 1 || frame > 30) return;
    // From 25000 at frame 1 to 170000 at frame 30.
    const int64_t spread = int64_t{frame} * 5000 + 20000;
    for (int i = 0; i < 10; ++i)
        glowlooks::SpawnCentreSpark(s, kBurstFirst, kBurstEnd, spread, image);
}

void DrawStormRing(CSpell& s, int frame, int x, int y) {
    if (!s.system || frame < 1 || frame > 27) return;
    BlendAdd(255);
    // The scale runs from 27 at frame 1 to 1 at frame 27; one frame later it would be 0, hence the
    // limit above.
    DrawRotated(s, x, y, 28 - frame, 0, 22);
}

// Call this once per frame: it writes the shake request even when the value is 0, which is how the
// shake ends from frame 58 on.
void FinishStorm(CSpell& s, int frame) {
    if (!s.system) return;
    // Fades from 100 at frame 24 to 10 at frame 33.
    if (frame >= 24 && frame <= 33) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 340 - frame * 10);
    int shake = 0;
    if (frame >= 1 && frame <= 19)
        shake = 8;
    else if (frame >= 20 && frame <= 47)
        shake = 32;
    else if (frame >= 48 && frame <= 57)
        shake = (58 - frame) * 3;
    s.system->shakeRequest = shake;
    s.HitStop(frame, 26, 30, 50);
}

} // namespace character43
