// The falling rocks of spells 264 and 269 (see the header).
#include "spells/c12_14/Character13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character13 {

namespace character13rocks {

// Rocks and glows live in separate index ranges because their records give the same ints different
// meanings.
constexpr int kRockFirst = 0, kRockEnd = 100;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kGlowImage = 10;
constexpr int kLandAge = 22; // from this age a rock is a blast

// Turns a spread into the upper bound of a random roll. Callers pass the rock's size field, so a
// larger rock throws its glows wider, faster and bigger by the style's perSize share.
int64_t Span(const Spread& s, int64_t size) {
    return s.fixed + s.perSize * size;
}

struct Point {
    int64_t x, y; // 1/100 pixel
};
// The record's x and y are the spot where the rock lands; the rock itself hangs kHeight away from
// it along kDirection. With height 5000 and direction -9000 it is 50 pixels above that spot.
Point PointOf(const SpellInt* r) {
    const double d = Hundredths(r[rock::kDirection]);
    return {r[PARTICLE_X] + PolarX(r[rock::kHeight], d), r[PARTICLE_Y] + PolarY(r[rock::kHeight], d)};
}

// Runs over all rocks before any of them is drawn, so that the rings lie beneath every rock and
// blast. The rings use the stored landing spot, not PointOf.
void DrawRingPass(CSpell& spell, int frame) {
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(kRockFirst, kRockEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        if (age < kLandAge) return;
        // The strength is 300 at age 22 and falls by 45 a frame, to 30 at age 28.
        SpellBlend(plat::kBlendAdd, 1290 - 45 * age);
        const double size = static_cast<double>(r[rock::kSizeX]);
        // With size 100 the ring starts at scale 2 and gains 0.4 a frame. Drawing its height at a
        // third makes it look flat on the ground.
        const double s = size / 50 + static_cast<double>(age - kLandAge) * size / 250;
        sys.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), s, s / 3, Degrees(frame * 12),
                                 spell.Image(3));
    });
}

// Is reached either as a pass of its own from UpdateRocks or rock by rock from DrawAndStep,
// depending on flashPass, never both. It leaves alpha blending set, so whatever is drawn next must
// choose its own blend.
void DrawFlash(CSpell& spell, const SpellInt* r, const RockStyle& style) {
    const int64_t age = r[PARTICLE_AGE];
    if (age < kLandAge) return;
    const Point p = PointOf(r);
    const double size = static_cast<double>(r[rock::kSizeX]);
    SpellBlend(plat::kBlendAlpha, style.flashBase - style.flashPerAge * age);
    // The lift of 100 pixels is the same as in DrawAndStep; change both together or the flash
    // parts from the blast.
    spell.system->DrawRotatedImage(SpellPixels(p.x), SpellPixels(p.y) - 100,
                                   size / 100 + static_cast<double>(age - kLandAge) * size / 1000, 0, spell.Image(4), 1,
                                   0, 1);
}

// Adds glows in two windows that overlap: the falling glows before age 30 and the blast glows from
// 22 to 30. From 22 to 29 a rock sheds both kinds in the same frame.
void Shed(CSpell& spell, const SpellInt* r, const RockStyle& style) {
    const int64_t age = r[PARTICLE_AGE];
    const int64_t size = r[rock::kSizeX];
    const Point p = PointOf(r);
    // These start at least 120 pixels above the rock and head within about 5 degrees of its own
    // direction.
    if (age < 30)
        for (int i = 0; i < style.fallCount; ++i)
            SpawnGlow(spell, kGlowFirst, kGlowEnd,
                      {.x = p.x + SpellRandSigned(Span(style.fallX, size)),
                       .y = p.y - 12000 - SpellRand(Span(style.fallRise, size)),
                       .speed = SpellRand(Span(style.fallSpeed, size)) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellInt(r[rock::kDirection] + SpellRandSigned(500)).Get(),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(Span(style.fallScale, size)) + 100,
                       .scaleDivisor = SpellRand(10) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
    // Six glows on each of nine frames give up to 54 for a rock, thrown in all directions.
    if (age >= kLandAge && age <= 30)
        for (int i = 0; i < 6; ++i)
            SpawnGlow(spell, kGlowFirst, kGlowEnd,
                      {.x = p.x + SpellRandSigned(Span(style.blastXY, size)),
                       .y = p.y + SpellRandSigned(Span(style.blastXY, size)),
                       .speed = SpellRand(Span(style.blastSpeed, size)) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(Span(style.blastScale, size)) + 100,
                       .scaleDivisor = SpellRand(10) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
}

// Draws the rock as it stands, sheds its glows, then moves it on by one frame. Age and position
// are read once at the top, so all the drawing uses the same state.
void DrawAndStep(CSpell& spell, SpellInt* r, const RockStyle& style) {
    CGameSystem& sys = *spell.system;
    const int64_t age = r[PARTICLE_AGE];
    const Point p = PointOf(r);
    const int qx = SpellPixels(p.x);
    const int qy = SpellPixels(p.y) - 100;
    const double sx = static_cast<double>(r[rock::kSizeX]);
    const double sy = static_cast<double>(r[rock::kSizeY]);
    SpellBlend(plat::kBlendAdd, r[rock::kAlpha]);
    if (age < kLandAge) {
        const double rotation = Hundredths(r[rock::kRotation]);
        sys.DrawRotatedImageXY(qx, qy, sx / 500, sy / 500, rotation, spell.Image(0), 1);
        sys.DrawRotatedImageXY(qx, qy, sx / 500, sy / 500, rotation, spell.Image(2), 1);
    }
    // The blast fades with the same alpha as the rock, but at five times its value it stays at 255
    // or more until alpha drops below 51.
    SpellBlend(plat::kBlendAdd, r[rock::kAlpha] * 5);
    if (age >= kLandAge) {
        sys.DrawRotatedImageXY(qx, qy, sx / 500, sy / 500 / 3, 0, spell.Image(1), 1);
        sys.DrawRotatedImageXY(qx, qy, sx / 250, sy / 250 / 3, 0, spell.Image(2), 1);
        if (!style.flashPass) DrawFlash(spell, r, style);
        // Must be set here again, since DrawFlash may just have switched to alpha blending.
        SpellBlend(plat::kBlendAdd, style.blastBase - style.blastPerAge * age);
        sys.DrawRotatedImage(qx, qy, sx / 100 + static_cast<double>(age - kLandAge) * sx / 1000, 0, spell.Image(5), 1,
                             0, 1);
    }
    sys.BeginScreenBlend();
    // The light climbs by 10 a frame to 190 at age 19, goes on from 100 at age 20 and reaches 0 at
    // age 30.
    SpellBlend(plat::kBlendAdd, age < 20 ? age * 10 : 300 - 10 * age);
    // Four additive draws on one spot add up to a stronger light than one draw gives. The spot is
    // 1200 pixels above the landing point.
    for (int i = 0; i < 4; ++i)
        sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]) - 1200, sx / 50, 0, spell.Image(1),
                             1, 0, 1);
    sys.EndScreenBlend();
    // Has to come before the step below, so that the glows start where the rock was just drawn.
    Shed(spell, r, style);

    r[PARTICLE_AGE] += 1;
    r[rock::kHeight] = ScaleDiv(r[rock::kHeight], r[rock::kHeightFactor], 100);
    // The step is added only while the height is positive, so a fallen rock stops. From 3000 with
    // a step of -2000 it goes to 1000, then -1000, and stays there. The blast depends on age
    // alone, so height and step have to bring the rock down by age 22.
    if (r[rock::kHeight] > 0) r[rock::kHeight] += r[rock::kHeightStep];
    r[rock::kDirection] += r[rock::kDirectionStep];
    r[rock::kSizeX] = ScaleDiv(r[rock::kSizeX], r[rock::kSizeXFactor], 100);
    r[rock::kSizeY] = ScaleDiv(r[rock::kSizeY], r[rock::kSizeYFactor], 100);
    // From 255 the alpha takes 22 of these steps to fall below zero, which frees the record at age
    // 45.
    if (r[PARTICLE_AGE] >= 24) r[rock::kAlpha] -= 12;
    if (r[rock::kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

} // namespace character13rocks

void SpawnRock(CSpell& spell, const RockStart& start) {
    using namespace character13rocks;
    SpellInt* r = spell.SpawnRecord(kRockFirst, kRockEnd);
    if (!r) return;
    r[PARTICLE_X] = start.x;
    r[PARTICLE_Y] = start.y;
    r[rock::kHeight] = start.height;
    // A factor of 100 leaves a value unchanged. Height therefore moves by its step alone, and both
    // sizes stay as spawned.
    r[rock::kHeightFactor] = 100;
    r[rock::kHeightStep] = start.heightStep;
    r[rock::kDirection] = -9000;
    r[rock::kDirectionStep] = 0;
    r[rock::kSizeX] = start.size;
    r[rock::kSizeXFactor] = 100;
    r[rock::kSizeY] = start.size;
    r[rock::kSizeYFactor] = 100;
    r[rock::kAlpha] = 255;
    r[rock::kRotation] = SpellRand(35999);
}

// Goes over the rocks up to three times, so that all rings and, with flashPass, all flashes lie
// under every rock. Only the last pass ages the records; ageing in an earlier one would make rocks
// fall too fast.
void UpdateRocks(CSpell& spell, int frame, const RockStyle& style) {
    using namespace character13rocks;
    DrawRingPass(spell, frame);
    if (style.flashPass)
        spell.ForEachLive(kRockFirst, kRockEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawFlash(spell, r, style); });
    spell.ForEachLive(kRockFirst, kRockEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawAndStep(spell, r, style); });
    // The passes leave their last blend mode set, so it is put back before anything else draws.
    SpellBlend(plat::kBlendNone, 255);
    if (frame >= 20 && frame <= 59)
        for (int i = 0; i < 3; ++i)
            SpawnRisingSparkAt(spell, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, kGlowImage, 255, 0,
                               kRisingSparkY, kRisingSparkRanges);
}

} // namespace character13
