// The rising-light block of character 44's spells 881..884: converging lines, rising beams and ring sparks.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character44 {

namespace character44lines {

// Keeps the moving parts of these effects as integer fields in CSpell records: the spawn functions
// fill a record once, and the update functions draw it, then step it towards the next frame.
// Updates therefore belong once in a frame, after that frame's spawns. Beams and ring sparks also
// shed glows into the record range below, which nothing in this block draws or moves. Positions,
// distances and speeds are in 1/100 pixel, and setting PARTICLE_AGE to 0 gives a record up.
// DrawRingSparksShadow only draws, so it has to come before UpdateRingSparks moves the same
// sparks.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// A ring spark, its fields in their order: x and y spread around (cx, cy), speed, divisor, direction, rotation, the
// emitter's scale (scaleBase + rnd(scaleRand)), rotation step and divisor; its ring at that scale, not yet shown.
SpellInt* NewSpark(CSpell& s, int cx, int cy, int spreadX, int spreadY, int64_t scaleRand, int scaleBase) {
    SpellInt* r = s.SpawnRecord(kSparkFirst, kSparkEnd);
    if (!r) return nullptr;
    // The sum is widened to 64 bits before the factor of 100, which turns pixels into the 1/100
    // pixel units that SpellPixels takes back when drawing.
    r[PARTICLE_X] = (int64_t{cx} + SpellRandSigned(spreadX)) * 100;
    r[PARTICLE_Y] = (int64_t{cy} + SpellRandSigned(spreadY)) * 100;
    r[spark::kSpeed] = SpellRand(800);
    r[spark::kSpeedDivisor] = SpellRand(15) + 110;
    r[spark::kDirection] = SpellRand(3599);
    r[spark::kRotation] = SpellRand(3599);
    r[spark::kScale] = int64_t{SpellRand(scaleRand)} + scaleBase;
    r[spark::kRotationStep] = SpellRand(4) + 20;
    r[spark::kScaleDivisor] = SpellRand(20) + 125;
    r[spark::kRing] = 0;
    // The ring gets its own copy of the scale because the two drift apart: the body shrinks while
    // the ring grows by 33 per update.
    r[spark::kRingScale] = r[spark::kScale];
    // Counts down by 30 per update, even for a spark without a ring, since UpdateRingSparks also
    // uses it to decide when the record may end.
    r[spark::kRingAlpha] = 300;
    return r;
}

} // namespace character44lines

// Returns the index of the record, or -1 if none was to be had, so that a caller can go on to set
// further fields of the line it has just made.
int SpawnLine(CSpell& s, int first, int end, int64_t originX, int64_t originY, const LineShape& shape) {
    int index = -1;
    SpellInt* r = s.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
    if (!r) return -1;
    r[PARTICLE_X] = originX;
    r[PARTICLE_Y] = originY;
    r[line::kDistance] = (int64_t{SpellRand(shape.spread)} + 320) * 100;
    // Longer for lines that start further out. With a distance of 40000, a lengthDivisor of 400
    // and a random draw of 300 this gives 10000 * 500 / 100 = 50000, which UpdateLines draws at a
    // scale of 500.
    r[line::kLength] = r[line::kDistance] * 100 / shape.lengthDivisor * (SpellRand(1200) + 200) / 100;
    r[line::kWidth] = r[line::kDistance] * 100 / shape.widthDivisor;
    r[line::kAngle] = SpellRand(3599);
    r[line::kShrink] = SpellRand(20) + shape.shrinkBase;
    return index;
}

// The angle stays fixed while the distance shrinks, so each line slides straight in towards its
// origin.
void UpdateLines(CSpell& s, int first, int end, const LineLook& look) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[line::kAngle]);
        const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[line::kDistance], a));
        const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[line::kDistance], a));
        // A negative fogImage turns the fog off. With fogByFlag set, just the lines whose field 8
        // holds 1 get it. The fog divides by 16 instead of 100, so it is 6.25 times as large as
        // the line it surrounds.
        if (look.fogImage >= 0 && (!look.fogByFlag || r[8] == 1)) {
            SpellBlend(plat::kBlendAdd, 100);
            sys.DrawRotatedImageXY(x, y, r[line::kLength] / 16.0, r[line::kWidth] / 16.0, a, s.Image(look.fogImage), 1);
        }
        SpellBlend(plat::kBlendAdd, 200);
        sys.DrawRotatedImageXY(x, y, r[line::kLength] / 100.0, r[line::kWidth] / 100.0, a, s.Image(look.image), 1);
        // Without resetBlend the additive mode stays in force after the loop, so whatever is drawn
        // next has to choose its own blend.
        if (look.resetBlend) SpellBlend(plat::kBlendNone, 255);
        if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        // kShrink is a divisor in percent, so larger values pull in faster: with 125, a distance
        // of 40000 becomes 32000 and then 25600.
        r[line::kDistance] = ScaleDiv(r[line::kDistance], 100, r[line::kShrink]);
        // With lengthShrink off, the length falls by a fixed 120 percent divisor, as in 12000 to
        // 10000, whatever the line's own pull is.
        r[line::kLength] = ScaleDiv(r[line::kLength], 100, look.lengthShrink ? int64_t{r[line::kShrink]} : 120);
        r[line::kWidth] = ScaleDiv(r[line::kWidth], 100, r[line::kShrink]);
    });
}

void SpawnBeam(CSpell& s, int first, int end, int frame, int64_t x) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    // 1350 pixels down, below the 1080 pixel screen, so that a beam enters from beneath the edge
    // instead of popping up inside the picture.
    r[PARTICLE_Y] = 135000;
    // Later frames launch faster beams. On frame 10 this is 2000 + 6000 plus up to 32000, so 80 to
    // 400 pixels per frame.
    r[trail::kSpeed] = 200 * int64_t{frame} + SpellRand(800 * int64_t{frame} + 24000) + 6000;
    r[trail::kSpeedFactor] = SpellRand(4) + 100;
    r[trail::kDirection] = -9000;
    r[trail::kDirectionStep] = 0;
    // Size follows speed, 40 for a speed of 8000, and the shared factor below keeps the two
    // growing at the same rate. The factor is at least 100 percent, so a beam doesn't slow down.
    r[trail::kSize] = r[trail::kSpeed] / 200;
    if (SpellRand(5) == 0) r[trail::kSize] *= 3;
    r[trail::kSizeFactor] = r[trail::kSpeedFactor];
    r[trail::kRotation] = r[trail::kDirection];
    r[trail::kRotationStep] = 0;
    r[trail::kAlpha] = 255;
    r[trail::kImage] = 40;
    r[trail::kStretch] = SpellRand(300) + 100;
    r[trail::kChildImage] = 0;
}

// Draws each beam, sheds its glows from the place just drawn and only then moves it, so the glows
// trail behind the beam.
void UpdateBeams(CSpell& s, int first, int end, bool screenBlend, int glowsPerBeam) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t size = r[trail::kSize];
        if (screenBlend) sys.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, r[trail::kAlpha]);
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               StretchedScale(size, r[trail::kStretch], 200), size / 200.0,
                               Hundredths(r[trail::kRotation]), s.Image(r[trail::kImage]), 1);
        // Closed before the glows are spawned, so that the screen blend covers nothing but the
        // beam's own image.
        if (screenBlend) sys.EndScreenBlend();
        for (int i = 0; i < glowsPerBeam; ++i)
            SpawnGlow(s, character44lines::kGlowFirst, character44lines::kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = SaturateInt(int64_t{SpellRand(r[trail::kSpeed])} + 100),
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SaturateInt(r[trail::kDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(int64_t{SpellRand(MulSaturate64(size, 12))} + 100),
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = r[trail::kChildImage].Get()});
        ++r[PARTICLE_AGE];
        const double d = Hundredths(r[trail::kDirection]);
        r[PARTICLE_X] += PolarX(r[trail::kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[trail::kSpeed], d);
        r[trail::kSpeed] = ScaleDiv(r[trail::kSpeed], r[trail::kSpeedFactor], 100);
        r[trail::kDirection] += r[trail::kDirectionStep];
        r[trail::kSize] = ScaleDiv(r[trail::kSize], r[trail::kSizeFactor], 100);
        r[trail::kRotation] += r[trail::kRotationStep];
        // Beams from SpawnBeam head upwards and so end by age. The second test, at 1620 pixels,
        // can only concern a beam that moves down.
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
    });
}

// Now and then a spark is made three times as large and given a ring. NewSpark has already copied
// the untripled scale to the ring, so the ring keeps the smaller start unless tripleRingScale is
// set.
void SpawnRingSparkA(CSpell& s, int frame, int cx, int cy, const SparkSpread& spread) {
    SpellInt* r = character44lines::NewSpark(s, cx, cy, spread.spreadX, spread.spreadY, 40 * int64_t{frame} + 400, 400);
    if (!r) return;
    if (SpellRand(spread.ringChance) == 0) {
        r[spark::kScale] *= 3;
        if (spread.tripleRingScale) r[spark::kRingScale] *= 3;
        r[spark::kRing] = 1;
    }
}

void SpawnRingSparkB(CSpell& s, int frame, int cx, int cy, int spreadY) {
    SpellInt* r = character44lines::NewSpark(s, cx, cy, 1000, spreadY, 40 * int64_t{frame} + 500, 10);
    if (!r) return;
    // Doubles the body alone. kRing stays 0 from NewSpark, so sparks of this kind show no ring.
    if (SpellRand(10) == 0) r[spark::kScale] *= 2;
}

namespace character44lines {

void DrawSparkBody(CSpell& s, const SpellInt* r) {
    // The scale runs below zero while the ring may still be fading, and such a spark must no
    // longer draw its body.
    if (r[spark::kScale] <= 0) return;
    const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
    const double scale = r[spark::kScale] / 1000.0, a = Tenths(r[spark::kRotation]);
    DrawRotated(s, x, y, scale, a, 10);
}
void DrawSparkCore(CSpell& s, const SpellInt* r) {
    if (r[spark::kScale] <= 0) return;
    const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
    const double scale = r[spark::kScale] / 1000.0, a = Tenths(r[spark::kRotation]);
    DrawRotated(s, x, y, scale, a, 11);
}

} // namespace character44lines

void DrawRingSparksShadow(CSpell& s) {
    s.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, 255);
        // The darkened body in alpha blend lays a dark patch under the spark, so that the additive
        // light drawn later stands out on a bright background. Brightness goes back to full before
        // the core and remains so for later drawing.
        plat::SetDrawBright(50, 50, 50);
        character44lines::DrawSparkBody(s, r);
        SpellBlend(plat::kBlendAdd, 255);
        plat::SetDrawBright(255, 255, 255);
        character44lines::DrawSparkCore(s, r);
    });
}

void UpdateRingSparks(CSpell& s, bool glows) {
    s.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 255);
        plat::SetDrawBright(255, 255, 255);
        character44lines::DrawSparkBody(s, r);
        character44lines::DrawSparkCore(s, r);
        if (r[spark::kRing] != 0) {
            SpellBlend(plat::kBlendAdd, r[spark::kRingAlpha]);
            s.system->DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                       r[spark::kRingScale] / 1000.0, Tenths(r[spark::kRotation]), s.Image(12), 1, 0,
                                       1);
        }
        // Taken before the shrink below, so the glows match the size that was just drawn.
        const int64_t scale = r[spark::kScale];
        for (int i = 0; glows && i < 2; ++i)
            SpawnGlow(s, character44lines::kGlowFirst, character44lines::kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(scale),
                       .y = r[PARTICLE_Y] + SpellRandSigned(scale),
                       .speed = SaturateInt(int64_t{SpellRand(scale)} + 10),
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(int64_t{SpellRand(scale)} + 100),
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
        ++r[PARTICLE_AGE];
        const double d = Tenths(r[spark::kDirection]);
        r[PARTICLE_X] += PolarX(r[spark::kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[spark::kSpeed], d);
        r[spark::kSpeed] = ScaleDiv(r[spark::kSpeed], 100, r[spark::kSpeedDivisor]);
        // The extra 20 is what carries the scale below zero; division alone would stop at 0. With
        // a divisor of 125, 1000 becomes 780, then 604, and reaches -7 on the eleventh update.
        r[spark::kScale] = SaturateInt(int64_t{ScaleDiv(r[spark::kScale], 100, r[spark::kScaleDivisor])} - 20);
        r[spark::kRotation] += r[spark::kRotationStep];
        r[spark::kRingScale] += 33;
        r[spark::kRingAlpha] -= 30;
        // Body and ring must both have run out. The ring's alpha of 300 first turns negative on
        // the eleventh update, so a small spark keeps its record until then.
        if (glows && r[spark::kScale] < 0 && r[spark::kRingAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

} // namespace character44
