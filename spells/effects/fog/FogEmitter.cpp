// The fog emitter.
#include "spells/effects/fog/FogEmitter.h"

#include "spells/CSpell.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "system/CGameSystem.h"

namespace fogemitter {

// Runs an undrawn emitter whose head flies off from a resting base and gives the fog its
// direction. Spawning fills a record once; the update then moves both ends, takes the angle from
// base to head, and throws fog and glows into the ranges the caller names. The record's age
// decides what is thrown, while its life decides when it ends, so it lives on for a while after
// the last fog. When no record is free, nothing is launched and the caller is not told.
void Spawn(CSpell& s, int first, int end, const Launch& at) {
    using namespace field;
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = at.x;
    r[PARTICLE_Y] = at.y;
    r[kBaseSpeed] = 0;
    r[kBaseDirection] = 0;
    r[kHeadX] = at.headX;
    r[kHeadY] = at.headY;
    // The random draw is skipped for a spread of 0, so such a launch leaves the random sequence
    // untouched.
    r[kHeadSpeed] = at.headSpread > 0 ? at.headSpeed + SpellRand(at.headSpread) : at.headSpeed;
    r[kHeadSpeedFactor] = 90;
    r[kHeadDirection] = at.headDirection;
    r[kHeadTurn] = at.headTurn;
    // At -20 a frame the life reaches 0 on the 45th update and -20 on the 46th, which ends the
    // emitter.
    r[kLife] = 900;
    r[kLifeStep] = -20;
}

void Update(CSpell& s, SpellInt* r, const Breath& b) {
    using namespace field;
    // The age is raised before any test, so the limits below apply to the new age. Pass live
    // records: raising a freed record's age from 0 would bring it back.
    const int64_t age = ++r[PARTICLE_AGE];
    const double base = Hundredths(r[kBaseDirection]), head = Hundredths(r[kHeadDirection]);
    r[PARTICLE_X] += PolarX(r[kBaseSpeed], base);
    r[PARTICLE_Y] += PolarY(r[kBaseSpeed], base);
    // The head moves by the speed and heading it had before this frame's slowing and turn. A head
    // speed of 10000 covers 100 pixels, then 90, then 81, nearing 1000 pixels in all if it does
    // not turn.
    r[kHeadX] += PolarX(r[kHeadSpeed], head);
    r[kHeadY] += PolarY(r[kHeadSpeed], head);
    r[kHeadSpeed] = ScaleDiv(r[kHeadSpeed], r[kHeadSpeedFactor], 100);
    r[kHeadDirection] += r[kHeadTurn];
    r[kLife] += r[kLifeStep];
    const int64_t bx = r[PARTICLE_X], by = r[PARTICLE_Y], hx = r[kHeadX], hy = r[kHeadY];
    // Taken after both ends have moved, so fog and base glows aim at where the head is now. The
    // 64-bit positions are clamped to int for the angle call.
    const int d = CGameSystem::AngleHundredths(SaturateInt(bx), SaturateInt(by), SaturateInt(hx), SaturateInt(hy));
    if (age < 20) {
        for (int i = 0; i < 10; ++i)
            stanceemblem::SpawnFog(s,
                                   {.first = b.fogAFirst,
                                    .end = b.fogAEnd,
                                    .x = bx,
                                    .y = by,
                                    .direction = d,
                                    .image = b.fogImage,
                                    .imageSpread = b.fogImageSpread},
                                   true);
        for (int i = 0; i < 8; ++i)
            stanceemblem::SpawnFog(s,
                                   {.first = b.fogBFirst,
                                    .end = b.fogBEnd,
                                    .x = bx,
                                    .y = by,
                                    .direction = d,
                                    .image = b.fogImage,
                                    .imageSpread = b.fogImageSpread},
                                   false);
    }
    // Ages 5 to 19 are 15 frames of 25 glows each, 375 in all if records are free.
    if (age >= 5 && age < 20) {
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s, b.baseGlowFirst, b.glowEnd,
                      {.x = bx + SpellRandSigned(12800),
                       .y = by + SpellRandSigned(12800),
                       .speed = 3000 + SpellRand(60000),
                       .speedDivisor = 115 + SpellRand(15),
                       .direction = d,
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 10 + SpellRand(5000),
                       .scaleDivisor = 112 + SpellRand(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = b.glowImage});
        for (int i = 0; i < 15; ++i) {
            // One chance in four, drawn before the glow's own values; moving it would shift the
            // random numbers that every later field gets.
            const bool flung = SpellRand(3) == 0;
            const int index = SpawnGlow(s, b.headGlowFirst, b.glowEnd,
                                        {.x = hx + SpellRandSigned(5000),
                                         .y = hy + SpellRandSigned(5000),
                                         .speed = 800 + SpellRand(16000),
                                         .speedDivisor = 125 + SpellRand(15),
                                         .direction = SpellRand(35999),
                                         .directionStep = SpellRandSigned(100),
                                         .rotation = SpellRand(35999),
                                         .rotationStep = 100 + SpellRand(400),
                                         .scale = 100 + SpellRand(8000),
                                         .scaleDivisor = 112 + SpellRand(8),
                                         .alpha = 255,
                                         .alphaStep = 0,
                                         .image = b.glowImage});
            // A negative index means no glow was placed, so there is no record to change.
            if (!flung || index < 0) continue;
            SpellInt* g = s.Particle(index);
            g[glow::kSpeed] *= 3;
            // Replaces the random heading with -69 to -21 degrees, up and to the right.
            g[glow::kDirection] = SpellRandSigned(2400) - 4500;
            g[glow::kScale] *= 2;
        }
    }
    if (r[kLife] < 0) r[PARTICLE_AGE] = 0;
}

} // namespace fogemitter
