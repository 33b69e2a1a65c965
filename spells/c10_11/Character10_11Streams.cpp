// Light streams (see the header).
#include "spells/c10_11/Character10_11Streams.h"

#include "spells/c10_11/Character10_11Draw.h"

namespace lightstreams {

// Returns the index of the new record, or -1 when the range is full. The rotation copies the
// direction and both steps are 0, so a stream flies straight along its own length unless its
// record is changed afterwards.
int Spawn(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t speed, int direction, int image, int glowImage) {
    int index = -1;
    SpellInt* r = s.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
    if (!r) return -1;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = speed;
    r[kSpeedFactor] = SpellRand(4) + 100;
    r[kDirection] = direction;
    r[kDirectionStep] = 0;
    // Size follows speed: 20000 gives 100, drawn 100 / 200 = 0.5 thick, and some streams are made
    // three times as large. Speed and size share one growth factor, so at 103 they go to 20600 and
    // 103 together.
    r[kSize] = speed / 200;
    if (SpellRand(5) == 0) r[kSize] *= 3;
    r[kSizeFactor] = r[kSpeedFactor];
    r[kRotation] = direction;
    r[kRotationStep] = 0;
    r[kAlpha] = 255;
    r[kImage] = image;
    r[kStretch] = SpellRand(300) + 100;
    r[kGlowImage] = glowImage;
    return index;
}

void Update(CSpell& s, const Pass& pass) {
    s.ForEachLive(pass.first, pass.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[kAlpha]);
        // Read once before it grows, so the image and the glows of this frame use the same size.
        const int64_t size = r[kSize];
        DrawRotatedXY(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                      StretchedScale(size, r[kStretch], pass.lengthDivisor), static_cast<double>(size) / 200.0,
                      Hundredths(r[kRotation]), SaturateInt(r[kImage]));
        // The glows fly within 8 degrees of the stream's direction at a random part of its speed,
        // and so trail behind it.
        for (int i = 0; i < pass.glows; ++i)
            SpawnGlow(s, pass.glowFirst, 10000,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = SpellRand(r[kSpeed]) + 100,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SaturateInt(r[kDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(12 * size) + 100,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = pass.glowAlpha,
                       .alphaStep = pass.glowAlphaStep,
                       .image = SaturateInt(r[kGlowImage])});
        r[PARTICLE_AGE] += 1;
        const double d = Hundredths(r[kDirection]);
        // The move uses the speed and direction the stream was drawn with; both change only
        // afterwards.
        r[PARTICLE_X] += PolarX(r[kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kSpeed], d);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        r[kRotation] += r[kRotationStep];
        // Only one edge is tested, x 2880 or y 1620 in pixels. A stream rising like those of the
        // pillar never meets the lower edge and lives until kLife.
        const bool gone = pass.freeRight ? r[PARTICLE_X] >= 288000 : r[PARTICLE_Y] >= 162000;
        if (r[PARTICLE_AGE] >= kLife || gone) r[PARTICLE_AGE] = 0;
    });
    // Each stream sets its own blend, so one reset after the loop is enough.
    BlendNone();
}

} // namespace lightstreams
