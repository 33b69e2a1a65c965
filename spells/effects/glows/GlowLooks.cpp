/*
 * Builds the starting numbers of many kinds of glow and hands them to SpawnGlow, whose result each
 * spawner returns. Positions and speeds are in 1/100 pixel and directions in 1/100 degree, with
 * -9000 pointing up. Divisors above 100 make speed and scale decay. The braced lists are evaluated
 * in field order and before SpawnGlow is entered, so the random numbers are drawn even if no
 * record is free, and reordering or adding a draw shifts every later one.
 */
#include "spells/effects/glows/GlowLooks.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"

namespace glowlooks {

// Two groups from one `size`, each within 20 pixels of the point. With size 600 the small motes
// get speeds of 500 to 1100 and scales of 100 to 300, the large ones speeds of 500 to 2900 and
// scales of 500 to 1700.
int SpawnBlastMotes(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t size, int image,
                    int64_t smallCount, int64_t largeCount) {
    // Stays -1 if both counts are zero or less; otherwise the result of the last spawn is
    // returned, not that of the first.
    int index = -1;
    for (int64_t i = 0; i < smallCount; ++i)
        index = SpawnGlow(spell, first, end,
                          {.x = x + SpellRandSigned(2000),
                           .y = y + SpellRandSigned(2000),
                           .speed = 500 + SpellRand(size),
                           .speedDivisor = 115 + SpellRand(15),
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(size / 3),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = image});
    // The large motes come second, so the small ones have first claim on the range.
    for (int64_t i = 0; i < largeCount; ++i)
        index = SpawnGlow(spell, first, end,
                          {.x = x + SpellRandSigned(2000),
                           .y = y + SpellRandSigned(2000),
                           .speed = 500 + SpellRand(4 * size),
                           .speedDivisor = 120 + SpellRand(15),
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 500 + SpellRand(2 * size),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = image});
    return index;
}

// Thrown in any direction from within 24 pixels. The caller picks the fade: with a step of 0 the
// alpha holds and the mote goes by shrinking alone, a scale of 3300 at divisor 115 becoming 2869
// after one frame.
int SpawnBurstMote(CSpell& spell, int first, int end, int64_t x, int64_t y, int image, int alpha, int alphaStep) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(2400),
                      .y = y + SpellRandSigned(2400),
                      .speed = 100 + SpellRand(3200),
                      .speedDivisor = 115 + SpellRand(15),
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(3200),
                      .scaleDivisor = 115 + SpellRand(10),
                      .alpha = alpha,
                      .alphaStep = alphaStep,
                      .image = image});
}

// The centre is the fixed pixel (960, 540), whatever the spell's target is. Alpha 3000 less 100 a
// frame is still 300 after 27 steps and reaches 0 after 30, so the spark holds its full light for
// long and then goes out quickly.
int SpawnCentreSpark(CSpell& spell, int first, int end, int64_t spread, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = 96000 + int64_t{SpellRandSigned(spread)},
                      .y = 54000 + int64_t{SpellRandSigned(spread)},
                      .speed = 500 + SpellRand(4500),
                      .speedDivisor = 110 + SpellRand(10),
                      .direction = SpellRandSigned(35999),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 10 + SpellRand(1000),
                      .scaleDivisor = 102 + SpellRand(8),
                      .alpha = 3000,
                      .alphaStep = -100,
                      .image = image});
}

// Fills a tall area, 160 pixels to either side and 320 up and down, with glows heading within 5
// degrees of straight up. With a positive `imageCount` the image is `image` plus a random multiple
// of `imageStride`: image 10, stride 2 and a draw of 3 give 16. Otherwise `image` is used as it is
// and one random number fewer is drawn.
int SpawnPortraitGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image, int imageCount,
                      int imageStride) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(16000),
                      .y = y + SpellRandSigned(32000),
                      .speed = SpellRand(4000) + 100,
                      .speedDivisor = SpellRand(15) + 110,
                      .direction = SpellRandSigned(500) - 9000,
                      .directionStep = SpellRandSigned(120),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(3600) + 240,
                      .scaleDivisor = SpellRand(10) + 106,
                      .alpha = 2000,
                      .alphaStep = -100,
                      .image = imageCount > 0 ? imageStride * SpellRand(imageCount) + image : image});
}

// Starts within 2 pixels of the point and keeps within 8 degrees of `direction`, so many together
// read as one streak. `size` sets the scale: 50 gives 100 to 700. The direction is summed in 64
// bits and saturated, as a braced list does not accept a 64-bit value for an int field.
int SpawnStreakSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speed, int64_t direction,
                     int64_t size, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(200),
                      .y = y + SpellRandSigned(200),
                      .speed = 100 + SpellRand(speed),
                      .speedDivisor = 125 + SpellRand(10),
                      .direction = SaturateInt(direction + SpellRandSigned(800)),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(12 * size),
                      .scaleDivisor = 110 + SpellRand(5),
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// Flies out in any direction but brakes hard, losing at least a fifth of its speed each frame. A
// speed of 2000 at divisor 125 runs 2000, 1600, 1280 and so on, about 100 pixels in all.
int SpawnOrbSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(3000),
                      .y = y + SpellRandSigned(3000),
                      .speed = SpellRand(2000) + 100,
                      .speedDivisor = SpellRand(10) + 125,
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(40),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(2000) + 100,
                      .scaleDivisor = SpellRand(5) + 110,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// Takes x and y in whole pixels, unlike most spawners here: the offsets of 60 and 40 are pixels
// too and are added before the conversion to 1/100 pixel. The random part of the direction is not
// signed, so the glow leans 0 to 4 degrees from straight up, to one side only.
int SpawnUpwardGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = (x + SpellRandSigned(60)) * 100,
                      .y = (y + SpellRandSigned(40)) * 100,
                      .speed = SpellRand(15000) + 100,
                      .speedDivisor = SpellRand(10) + 120,
                      .direction = SpellRand(400) - 9000,
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(1200) + 100,
                      .scaleDivisor = SpellRand(10) + 115,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// The function knows no centre: the caller must pass a `direction` that already points inward. Up
// to 12 degrees are added, on one side only, which bends a group of motes into a swirl. A drawn
// speed of 0 leaves a mote in place. `size` 50 gives scales of 10 to 510.
int SpawnInwardMote(CSpell& spell, int first, int end, int64_t x, int64_t y, int direction, int64_t size, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(800),
                      .y = y + SpellRandSigned(800),
                      .speed = SpellRand(800),
                      .speedDivisor = 115 + SpellRand(10),
                      .direction = SaturateInt(int64_t{direction} + SpellRand(1200)),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 10 + SpellRand(10 * size),
                      .scaleDivisor = 115 + SpellRand(10),
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// Adds a quarter turn to `orbit` (1/100 degree), so the glow leaves along the tangent of the swing
// instead of outward: orbit 0 gives 70 to 110 degrees. The path then curves by up to 2.4 degrees a
// frame.
int SpawnSwingTrailGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t orbit, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(3600),
                      .y = y + SpellRandSigned(3600),
                      .speed = SpellRand(2400) + 100,
                      .speedDivisor = SpellRand(15) + 110,
                      .direction = SaturateInt(orbit + 9000 + SpellRandSigned(2000)),
                      .directionStep = SpellRandSigned(240),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(1200) + 240,
                      .scaleDivisor = SpellRand(10) + 106,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// Everything scales with `size`, so a large body sheds wider, faster and bigger glows: size 1000
// scatters them within 20 pixels, with speeds of 100 to 3100 and scales of 100 to 1100. With a
// direction step of 0 they fly straight.
int SpawnShedGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t size, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(2 * size),
                      .y = y + SpellRandSigned(2 * size),
                      .speed = 100 + SpellRand(3 * size),
                      .speedDivisor = 120 + SpellRand(15),
                      .direction = SpellRand(35999),
                      .directionStep = 0,
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(size),
                      .scaleDivisor = 116 + SpellRand(8),
                      .alpha = 3000,
                      .alphaStep = -100,
                      .image = image});
}

// The height offset is only subtracted, so the glows start anywhere from the point to 600 pixels
// above it, within 24 pixels to either side. They rise exactly straight, with no random part in
// the direction and no turning, which keeps the column narrow.
int SpawnColumnGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(2400),
                      .y = y - SpellRand(60000),
                      .speed = SpellRand(10000) + 500,
                      .speedDivisor = SpellRand(15) + 125,
                      .direction = -9000,
                      .directionStep = 0,
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(4500) + 500,
                      .scaleDivisor = SpellRand(10) + 115,
                      .alpha = 3000,
                      .alphaStep = -100,
                      .image = image});
}

// Slow enough to stay around its point: even speed 500 at divisor 110 covers only about 55 pixels
// in all. The alpha is the caller's and has no step, so the glow fades only by shrinking. The
// scale is summed in 64 bits and saturated to fit its int field.
int SpawnHaloGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t scaleRange, int alpha, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(3000),
                      .y = y + SpellRandSigned(3000),
                      .speed = SpellRand(400) + 100,
                      .speedDivisor = SpellRand(5) + 110,
                      .direction = SpellRandSigned(35999),
                      .directionStep = 0,
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SaturateInt(int64_t{SpellRand(scaleRange)} + 100),
                      .scaleDivisor = SpellRand(10) + 115,
                      .alpha = alpha,
                      .alphaStep = 0,
                      .image = image});
}

// All glows leave the exact point, so the fountain has a sharp foot. `directionSpread` opens it to
// either side of straight up: 0 gives a single line, 9000 the whole upper half. Speeds of 4000 to
// 54000 mean a first step of 40 to 540 pixels, which draws the column out at once.
int SpawnFountainGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int scaleBase, int scaleRange, int image,
                      int directionSpread) {
    return SpawnGlow(spell, first, end,
                     {.x = x,
                      .y = y,
                      .speed = 4000 + SpellRand(50000),
                      .speedDivisor = 110 + SpellRand(15),
                      .direction = -9000 + SpellRandSigned(directionSpread),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = scaleBase + SpellRand(scaleRange),
                      .scaleDivisor = 110 + SpellRand(10),
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// Bursts in every direction at 500 plus up to `speedRange`, with the sum saturated to an int.
// Divisors of 125 to 135 leave under a third of the speed after 5 frames... the burst opens fast
// and then nearly stands still. Alpha holds at the caller's value.
int SpawnRingBurstGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speedRange, int alpha,
                       int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(1000),
                      .y = y + SpellRandSigned(1000),
                      .speed = SaturateInt(int64_t{SpellRand(speedRange)} + 500),
                      .speedDivisor = SpellRand(10) + 125,
                      .direction = SpellRandSigned(36000),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(2400) + 100,
                      .scaleDivisor = SpellRand(5) + 110,
                      .alpha = alpha,
                      .alphaStep = 0,
                      .image = image});
}

// Starts at the exact point, with no scatter. The shrink is slow: a scale of 800 at divisor 102 is
// still about 440 after 30 frames, so for such motes it is the alpha, 3000 less 100 a frame, that
// takes them from view.
int SpawnFadingMote(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x,
                      .y = y,
                      .speed = 100 + SpellRand(1200),
                      .speedDivisor = 110 + SpellRand(10),
                      .direction = SpellRandSigned(35999),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 10 + SpellRand(800),
                      .scaleDivisor = 102 + SpellRand(8),
                      .alpha = 3000,
                      .alphaStep = -100,
                      .image = image});
}

// Scatters over `spreadX` to either side and 240 pixels up and down, then heads within 5 degrees
// of straight up, the direction bending by up to 1.2 degrees a frame. Alpha reaches 0 after 20
// steps.
int SpawnSinkingGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spreadX, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(spreadX),
                      .y = y + SpellRandSigned(24000),
                      .speed = 100 + SpellRand(1200),
                      .speedDivisor = 110 + SpellRand(15),
                      .direction = -9000 + SpellRandSigned(500),
                      .directionStep = SpellRandSigned(120),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(1600),
                      .scaleDivisor = 106 + SpellRand(10),
                      .alpha = 2000,
                      .alphaStep = -100,
                      .image = image});
}

// Starts 192 pixels left of the screen at a random height from 0 to 1080, so it enters already
// moving. Even the slowest, 8000 at divisor 125, covers about 400 pixels and gets some 200 pixels
// into view. Alpha 1000 less 50 a frame lasts 20 steps.
int SpawnLeftEdgeStreakGlow(CSpell& spell, int first, int end, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = -19200,
                      .y = int64_t{SpellRand(1080)} * 100,
                      .speed = SpellRand(80000) + 8000,
                      .speedDivisor = SpellRand(15) + 110,
                      .direction = SpellRandSigned(100),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(10000) + 100,
                      .scaleDivisor = SpellRand(15) + 110,
                      .alpha = 1000,
                      .alphaStep = -50,
                      .image = image});
}

// Returns the numbers without spawning anything, so the caller passes them on itself and may
// change them first. The random numbers are drawn here, in this call. The scale never starts below
// 1000 for a `scaleRange` of 0 or more.
GlowSpawn SpiralShedGlow(int64_t x, int64_t y, int64_t spread, int64_t scaleRange, int alpha, int image) {
    return {.x = x + SpellRandSigned(spread),
            .y = y + SpellRandSigned(spread),
            .speed = SpellRand(1000) + 100,
            .speedDivisor = SpellRand(15) + 120,
            .direction = SpellRand(35999),
            .directionStep = 0,
            .rotation = SpellRand(35999),
            .rotationStep = SpellRand(400) + 100,
            .scale = SpellRand(scaleRange) + 1000,
            .scaleDivisor = SpellRand(8) + 116,
            .alpha = alpha,
            .alphaStep = 0,
            .image = image};
}

// The caller sets the spread across, while the spread up and down is fixed at 200 pixels. The
// speed decays slowly: 1000 at divisor 102 would coast about 510 pixels in all. It stays within 12
// degrees of `direction` at the start.
int SpawnOrbTrailSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speed, int64_t direction,
                       int image, int64_t scaleRange, int alpha, int alphaStep, int64_t spreadX) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(spreadX),
                      .y = y + SpellRandSigned(20000),
                      .speed = SpellRand(speed),
                      .speedDivisor = 102 + SpellRand(10),
                      .direction = SaturateInt(direction + SpellRandSigned(1200)),
                      .directionStep = SpellRandSigned(120),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(scaleRange),
                      .scaleDivisor = 115 + SpellRand(10),
                      .alpha = alpha,
                      .alphaStep = alphaStep,
                      .image = image});
}

// The -600 shifts the spread off centre, so the feather leaves between 18 degrees below and 6
// degrees above the angle given. A scale divisor of 100 means no shrinking at all, so the fade has
// to end it: alpha 600 loses 20 to 40 a frame and reaches 0 after 15 to 30 steps.
int SpawnOrbFeather(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speed, int64_t direction,
                    int64_t scaleRange, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(10000),
                      .y = y + SpellRandSigned(10000),
                      .speed = SpellRand(speed),
                      .speedDivisor = 105 + SpellRand(10),
                      .direction = SaturateInt(direction + SpellRandSigned(1200) - 600),
                      .directionStep = SpellRandSigned(120),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(1200),
                      .scale = 100 + SpellRand(scaleRange),
                      .scaleDivisor = 100 + SpellRand(5),
                      .alpha = 600,
                      .alphaStep = -(20 + SpellRand(20)),
                      .image = image});
}

// `feather` must be a live record in the glow layout, as its position, speed and direction are
// read directly. The spark's speed is drawn from 0 up to the feather's current one, so a slowing
// feather sheds ever slower sparks, within 12 degrees of its own heading.
int SpawnFeatherSpark(CSpell& spell, int first, int end, const SpellInt* feather, int image, int alpha, int alphaStep) {
    return SpawnGlow(spell, first, end,
                     {.x = feather[PARTICLE_X] + SpellRandSigned(1000),
                      .y = feather[PARTICLE_Y] + SpellRandSigned(1000),
                      .speed = SpellRand(feather[glow::kSpeed]),
                      .speedDivisor = 105 + SpellRand(10),
                      .direction = SaturateInt(feather[glow::kDirection] + SpellRandSigned(1200)),
                      .directionStep = SpellRandSigned(120),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(1000),
                      .scaleDivisor = 115 + SpellRand(10),
                      .alpha = alpha,
                      .alphaStep = alphaStep,
                      .image = image});
}

// Enters from 192 pixels left of the screen like SpawnLeftEdgeStreakGlow, but at heights down to
// 1188 and within 5 degrees of level instead of 1. Its alpha stays at 255, so it goes by
// shrinking, not by fading.
int SpawnLeftEdgeSpark(CSpell& spell, int first, int end, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = -19200,
                      .y = int64_t{SpellRand(1188)} * 100,
                      .speed = 4000 + SpellRand(50000),
                      .speedDivisor = 110 + SpellRand(15),
                      .direction = SpellRandSigned(500),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(10000),
                      .scaleDivisor = 110 + SpellRand(10),
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// Rises slowly from within 80 pixels of the point, at 1 to 9 pixels a frame and slowing. The low
// speed keeps the glows near the orb for the 20 steps their alpha lasts.
int SpawnSummoningOrbGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(8000),
                      .y = y + SpellRandSigned(8000),
                      .speed = SpellRand(800) + 100,
                      .speedDivisor = SpellRand(15) + 110,
                      .direction = SpellRandSigned(500) - 9000,
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(1600) + 160,
                      .scaleDivisor = SpellRand(10) + 106,
                      .alpha = 2000,
                      .alphaStep = -100,
                      .image = image});
}

// Takes x and y in whole pixels. Spread and speed grow with `frame`: at 20 the glows start up to
// 48 pixels to either side with speeds of 500 to 10500, while at 0 they rise from one column at
// 500. The products are taken in 64 bits so that a large frame cannot overflow.
int SpawnGroundRiseGlow(CSpell& spell, int first, int end, int x, int y, int frame, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = int64_t{x} * 100 + SpellRandSigned(240 * int64_t{frame}),
                      .y = int64_t{y} * 100 + SpellRandSigned(2100),
                      .speed = SpellRand(500 * int64_t{frame}) + 500,
                      .speedDivisor = SpellRand(15) + 110,
                      .direction = SpellRandSigned(500) - 9000,
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(3300) + 100,
                      .scaleDivisor = SpellRand(10) + 110,
                      .alpha = 3000,
                      .alphaStep = -100,
                      .image = image});
}

// Speeds range from 100 to 20100, so some sparks hang near the point while the fastest fly about
// 1000 pixels at divisor 125. The path bends by up to 2 degrees a frame.
int SpawnFlungSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(4000),
                      .y = y + SpellRandSigned(4000),
                      .speed = 100 + SpellRand(20000),
                      .speedDivisor = 125 + SpellRand(10),
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(200),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(10000),
                      .scaleDivisor = 115 + SpellRand(10),
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// The speed is fixed at 1 pixel a frame and decays, so the glow moves less than 8 pixels in all
// and stays where the petal was. `width` sets the scale: 300 gives 100 to 400.
int SpawnPetalGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t width, int alpha, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x,
                      .y = y,
                      .speed = 100,
                      .speedDivisor = 115 + SpellRand(10),
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 100 + SpellRand(width),
                      .scaleDivisor = 115 + SpellRand(10),
                      .alpha = alpha,
                      .alphaStep = 0,
                      .image = image});
}

// Shares every number with SpawnSummoningOrbGlow except the direction, which lies within 20
// degrees of 0, so these glows drift sideways instead of rising.
int SpawnOrbDriftGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(8000),
                      .y = y + SpellRandSigned(8000),
                      .speed = SpellRand(800) + 100,
                      .speedDivisor = SpellRand(15) + 110,
                      .direction = SpellRandSigned(2000),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(1600) + 160,
                      .scaleDivisor = SpellRand(10) + 106,
                      .alpha = 2000,
                      .alphaStep = -100,
                      .image = image});
}

// Leaves in any direction from within 20 pixels at 5 to 50 pixels a frame. Alpha holds at 255, so
// shrinking ends it: at divisor 112 the scale is down to about a tenth after 20 frames.
int SpawnBlastSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(2000),
                      .y = y + SpellRandSigned(2000),
                      .speed = SpellRand(4500) + 500,
                      .speedDivisor = SpellRand(15) + 115,
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(1500) + 50,
                      .scaleDivisor = SpellRand(8) + 112,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = image});
}

// The start area is a square standing on the point: `spread` to either side and up to twice that
// above it, never below. A spread of 5000 gives 100 by 100 pixels. The glow then rises within 5
// degrees of straight up, its alpha held at the caller's value.
int SpawnRisingGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spread, int64_t scaleRange,
                    int alpha, int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(spread),
                      .y = y - SpellRand(2 * spread),
                      .speed = SpellRand(10000) + 100,
                      .speedDivisor = SpellRand(15) + 110,
                      .direction = SpellRandSigned(500) - 9000,
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SaturateInt(100 + int64_t{SpellRand(scaleRange)}),
                      .scaleDivisor = SpellRand(10) + 110,
                      .alpha = alpha,
                      .alphaStep = 0,
                      .image = image});
}

// `spin` sets the speed, from 0 to twice its value, and `age` the scale, so an older spiral sheds
// bigger glows: age 10 gives up to 680. The alpha step is positive, so the glow brightens as it
// shrinks; from 0 it reaches 255 after 17 steps.
int SpawnSpiralGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spin, int64_t age, int alpha,
                    int image) {
    return SpawnGlow(spell, first, end,
                     {.x = x + SpellRandSigned(3200),
                      .y = y + SpellRandSigned(3200),
                      .speed = SpellRand(2 * spin),
                      .speedDivisor = SpellRand(15) + 120,
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(360),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(20 * age + 480),
                      .scaleDivisor = SpellRand(10) + 108,
                      .alpha = alpha,
                      .alphaStep = 15,
                      .image = image});
}

} // namespace glowlooks
