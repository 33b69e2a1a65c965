// Motes, flat sparks and fading orbs (see the header).
#include "spells/effects/glows/MotesAndOrbs.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"

namespace motesorbs {

void Move(SpellInt* r, int64_t speed, double direction, int yDivisor) {
    r[PARTICLE_X] += PolarX(speed, direction);
    r[PARTICLE_Y] += PolarY(speed, direction) / yDivisor;
}

// Clearing the age is what marks the record free; the other fields keep their values and can still
// be read afterwards. A value equal to the floor stays live.
bool FreeBelow(SpellInt* r, int64_t value, int64_t floor) {
    if (value >= floor) return false;
    r[PARTICLE_AGE] = 0;
    return true;
}

void SpawnMote(CSpell& s, int first, int end, bool turning) {
    using namespace glow;
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
    r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
    r[kSpeed] = 100 + SpellRand(800);
    r[kSpeedDivisor] = 105 + SpellRand(3);
    r[kDirection] = SpellRand(3599);
    // When not turning, neither roll is made, so the flag also shifts the random numbers that
    // later fields receive.
    if (turning) r[kRotation] = SpellRand(3599);
    r[kScale] = 100 + SpellRand(2000);
    if (turning) r[kRotationStep] = 20 + SpellRand(50);
    r[kScaleDivisor] = 104 + SpellRand(4);
    r[kDirectionStep] = SpellRandSigned(20);
}

void UpdateMotes(CSpell& s, int first, int end, int image, int alpha) {
    // Drawing comes before the advance, so a new mote shows once at its spawn point. The angle
    // passed is a constant 0, so kRotation has no effect on the picture.
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(alpha);
        DrawRotated(s, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                    static_cast<double>(r[glow::kScale]) / 1000, 0, image);
        BlendNone();
        driftingsparks::Move(r, 3, true);
    });
}

// Both divisors are below 100, so AdvanceFlatSpark makes these glows speed up and grow: speed 100
// with divisor 80 becomes 125, scale 100 with divisor 95 becomes 105 - 2 = 103. An `alpha` of 100
// starts between 100 and 200.
int SpawnFlatSpark(CSpell& s, int first, int end, int64_t x, int64_t y, int scaleRange, int alpha, int alphaStep,
                   int image) {
    return SpawnGlow(s, first, end,
                     {.x = x + SpellRandSigned(1200),
                      .y = y + SpellRandSigned(1200),
                      .speed = 100 + SpellRand(50),
                      .speedDivisor = 90 - SpellRand(10),
                      .direction = SpellRand(36000),
                      .directionStep = SpellRandSigned(2000),
                      .rotation = SpellRand(35999),
                      .rotationStep = 400 + SpellRand(800),
                      .scale = 100 + SpellRand(scaleRange),
                      .scaleDivisor = 95 - SpellRand(5),
                      .alpha = alpha + SpellRand(alpha),
                      .alphaStep = alphaStep,
                      .image = image});
}

void AdvanceFlatSpark(CSpell& s, SpellInt* r, int glows, int scaleRange) {
    using namespace glow;
    ++r[PARTICLE_AGE];
    // The step uses the speed and direction from before this frame's changes; the divisor of 3
    // flattens the path vertically.
    Move(r, r[kSpeed], Hundredths(r[kDirection]), 3);
    r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
    r[kDirection] += r[kDirectionStep];
    r[kRotation] += r[kRotationStep];
    // The extra 2 makes a shrinking spark reach the floor of 10 sooner: 100 with divisor 110
    // becomes 90 - 2 = 88.
    r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - 2;
    const bool small = FreeBelow(r, r[kScale], 10);
    r[kAlpha] += r[kAlphaStep];
    if (!small) FreeBelow(r, r[kAlpha], 0);
    // A spark freed just above has age 0 and passes the age test, so it still sheds glows on its
    // last frame.
    if (r[PARTICLE_X] <= 0 || r[PARTICLE_AGE] >= 100) return;
    // The glows go into this fixed range whatever range the spark is in, and are dropped when it
    // is full. They leave 0 to 10 degrees to one side of the spark's updated direction.
    for (int i = 0; i < glows; ++i)
        SpawnGlow(s, 8000, 10000,
                  {.x = r[PARTICLE_X] + SpellRandSigned(1200),
                   .y = r[PARTICLE_Y] + SpellRandSigned(1200),
                   .speed = 100 + SpellRand(100),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = SaturateInt(r[kDirection] + SpellRand(1000)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(scaleRange),
                   .scaleDivisor = 110 + SpellRand(5),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 20});
}

SpellInt* SpawnOrb(CSpell& s, int first, int end, int64_t x, int64_t y, int speed, int speedFactor, int scale,
                   int* index) {
    using namespace orb;
    SpellInt* r = s.SpawnRecord(first, end, SPELL_PARTICLE_INTS, index);
    if (!r) return nullptr;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = speed;
    r[kSpeedFactor] = speedFactor;
    r[kDirection] = -9000;
    r[kDirectionStep] = 0;
    r[kScale] = scale;
    // A factor of 100 keeps the size constant unless the caller changes it through the returned
    // pointer.
    r[kScaleFactor] = 100;
    r[kAlpha] = 0;
    r[kAlphaStep] = 25;
    return r;
}

// With the step of 25 from SpawnOrb, the fade after the turn is 12 a frame: 255 falls to 3 after
// 21 frames and the 22nd frees the orb. One first advanced past `turn` goes from 0 to -12 and is
// freed at once.
bool AdvanceOrb(SpellInt* r, int64_t clock, int64_t turn, bool clockIsAge) {
    using namespace orb;
    ++r[PARTICLE_AGE];
    if (clockIsAge) clock = r[PARTICLE_AGE];
    Move(r, r[kSpeed], Hundredths(r[kDirection]), 1);
    r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
    r[kDirection] += r[kDirectionStep];
    r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
    if (clock < turn)
        r[kAlpha] += r[kAlphaStep];
    else
        r[kAlpha] -= r[kAlphaStep] / 2;
    // This must follow the branch above, which has already subtracted half a step on the turning
    // frame.
    if (clock == turn) r[kAlpha] = 255;
    return !FreeBelow(r, r[kAlpha], 0);
}

} // namespace motesorbs
