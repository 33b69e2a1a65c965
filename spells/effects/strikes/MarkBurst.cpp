/*
 * Draws a mark closing in on a point, then scatters balls and glows from it. Collapse keeps no
 * state and works from the frame number alone. SpawnBall fills records that UpdateBalls draws and
 * moves one step per call, while the two sprays only hand new glows to SpawnGlow. Callers pass
 * whole pixels; the records hold hundredths of a pixel.
 */
#include "spells/effects/strikes/MarkBurst.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

namespace markburst {

namespace {

namespace ball {
constexpr int kDirection = 3; // tenths of a degree
constexpr int kSpeed = 4;
constexpr int kScale = 5;    // 1/10000
constexpr int kRotation = 6; // degrees
constexpr int kAlpha = 7;
constexpr int kTurn = 8;
} // namespace ball

} // namespace

// The shrinking layers run out at frame 20: 10 - 0.5 x 20 = 0 and 13.3 - 0.66 x 20 = 0.1, with the
// ring and emblem strength at 300 - 15 x 20 = 0. Later frames would give negative scales.
void Collapse(CSpell& spell, int x, int y, int64_t frame) {
    const int64_t f = frame;
    BlendAdd(12 * f);
    DrawRotated(spell, x, y, 10 - 0.5 * f, 0, 1);
    DrawRotated(spell, x, y, 0.1 * f, 0, 1);
    BlendAdd(300 - 15 * f);
    DrawRotated(spell, x, y, 13.3 - 0.66 * f, 0, 2);
    DrawRotated(spell, x, y, 13.3 - 0.66 * f, Degrees(6.0 * f), 4);
    BlendNone();
}

void SpawnBall(CSpell& spell, int x, int y) {
    using namespace ball;
    SpellInt* r = spell.SpawnRecord(kBallFirst, kBallEnd);
    // With no free record the ball is dropped.
    if (!r) return;
    r[PARTICLE_X] = (int64_t{x} + 40 - SpellRand(80)) * 100;
    r[PARTICLE_Y] = (int64_t{y} + 40 - SpellRand(80)) * 100;
    r[kDirection] = SpellRand(3599);
    // Hundredths of a pixel per frame, so roughly 5 to 20 px at the start.
    r[kSpeed] = SpellRand(1500) + 500;
    r[kScale] = SpellRand(500) + 80;
    r[kRotation] = SpellRand(3599);
    r[kAlpha] = SpellRand(200) + 300;
    r[kTurn] = SpellRand(64) - 32;
}

void UpdateBalls(CSpell& spell) {
    using namespace ball;
    spell.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[kAlpha]);
        DrawRotatedAt(spell, r, static_cast<double>(r[kScale]) / 10000, Degrees(r[kRotation]), 3);
        ++r[PARTICLE_AGE];
        // The step uses the direction from before this frame's turn, since kTurn is added last.
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, 120);
        r[kScale] = ScaleDiv(r[kScale], 100, 106);
        // Starting at 300 to 500, this reaches zero after 30 to 50 frames and then goes on below
        // it.
        r[kAlpha] -= 10;
        r[kDirection] += r[kTurn];
    });
    BlendNone();
}

void SprayOut(CSpell& spell, int x, int y) {
    SpawnGlow(spell, kGlowFirst, kGlowEnd,
              {.x = int64_t{x} * 100,
               .y = int64_t{y} * 100,
               .speed = SpellRand(12000) + 100,
               .speedDivisor = SpellRand(10) + 115,
               .direction = SpellRandSigned(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = SpellRand(4800) + 100,
               .scaleDivisor = SpellRand(10) + 115,
               .alpha = 3000,
               .alphaStep = -100,
               .image = 10});
}

void SprayScatter(CSpell& spell, int x, int y, int64_t frame) {
    // In hundredths of a pixel: frame 12 gives 10000, so up to 100 px either way on each axis.
    const int64_t spread = (frame - 10) * 5000;
    SpawnGlow(spell, kGlowFirst, kGlowEnd,
              {.x = int64_t{x} * 100 + SpellRandSigned(spread),
               .y = int64_t{y} * 100 + SpellRandSigned(spread),
               .speed = SpellRand(500) + 500,
               .speedDivisor = SpellRand(10) + 110,
               .direction = SpellRandSigned(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = SpellRand(1000) + 10,
               .scaleDivisor = SpellRand(8) + 112,
               .alpha = 2000,
               .alphaStep = -100,
               .image = 10});
}

} // namespace markburst
