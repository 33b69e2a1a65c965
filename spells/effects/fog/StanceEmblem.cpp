// The stance emblem family's records: fog, streaks, emblems, closing rings and the screen's sparks.
#include "spells/effects/fog/StanceEmblem.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace stanceemblem {

namespace stanceemblem_draw {

// Takes whole pixels and radians, so callers divide 1/100-pixel positions by 100 first. The system
// is used unchecked, so each caller tests it and sets the blend beforehand.
void Draw(CSpell& s, int64_t x, int64_t y, double scale, double radians, int image, int turn) {
    s.system->DrawRotatedImage(SaturateInt(x), SaturateInt(y), scale, radians, s.Image(image), 1, turn, 1);
}

} // namespace stanceemblem_draw

namespace stanceemblem_fog {

// A fog record's fields in their order, the random ones drawn here.
void FillFog(SpellInt* r, const FogSpawn& at, bool kindA) {
    using namespace fog;
    r[PARTICLE_X] = at.x;
    r[PARTICLE_Y] = at.y;
    r[kSpeed] = kindA ? 4000 + SpellRand(8000) : 6000 + SpellRand(12000);
    r[kSpeedFactor] = 94;
    r[kDirection] = at.direction;
    r[kDirectionStep] = SpellRandSigned(kindA ? 200 : 100);
    r[kScaleX] = kindA ? 600 + SpellRand(600) : 150 + SpellRand(300);
    r[kScaleXFactor] = kindA ? 102 + SpellRand(4) : 100;
    r[kScaleY] = kindA ? 500 + SpellRand(1000) : 250 + SpellRand(500);
    // The y factor copies the x factor instead of rolling its own, so a puff keeps its proportions
    // while it grows.
    r[kScaleYFactor] = r[kScaleXFactor];
    r[kAngle] = SpellRand(35999);
    r[kAngleStep] = SpellRandSigned(kindA ? 800 : 100);
    r[kAngleStepFactor] = 95;
    r[kAlpha] = kindA ? 64 + SpellRand(64) : 48 + SpellRand(48);
    // The step is -4 to -12, so with the starting alpha it sets the puff's life: 64 with -12 is
    // below zero after 6 updates, 128 with -4 after 33.
    r[kAlphaStep] = -4 - SpellRand(8);
    r[kImage] = kindA || at.imageSpread <= 0 ? at.image : at.image + SpellRand(at.imageSpread);
    r[kTinted] = kindA ? SpellRand(1) : 0;
}

// A fog record rising from 108 px below the screen's bottom edge about column x (whole pixels); its spread is drawn
// only once a record is found, so a full range draws nothing.
void SpawnFogColumn(CSpell& spell, int64_t x, int first, int end, int imageSpread, bool kindA) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    // Direction -9000 is -90 degrees, which is upward because y grows down the screen.
    FillFog(r,
            {.first = first,
             .end = end,
             .x = x * 100 + SpellRandSigned(19200),
             .y = 118800,
             .direction = -9000,
             .image = 30,
             .imageSpread = imageSpread},
            kindA);
}

} // namespace stanceemblem_fog

void SpawnFog(CSpell& s, const FogSpawn& at, bool kindA) {
    SpellInt* r = s.SpawnRecord(at.first, at.end);
    if (!r) return;
    stanceemblem_fog::FillFog(r, at, kindA);
}

void UpdateFogRange(CSpell& s, int first, int end) {
    using namespace fog;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&s](SpellInt* r) {
        // Without a system nothing is drawn, but the puff still ages, moves and fades.
        if (s.system) {
            const bool tinted = r[kTinted] == 1;
            SpellBlend(tinted ? plat::kBlendAlpha : plat::kBlendAdd, r[kAlpha]);
            if (tinted)
                plat::SetDrawBright(64, 0, 0);
            else
                plat::SetDrawBright(255, 255, 255);
            DrawRotatedXYAt(s, r, static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                            Hundredths(r[kAngle]), SaturateInt(r[kImage]));
        }
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        // Moves with the speed and direction the puff was drawn with; both change only afterwards.
        // At factor 94 a speed of 10000 becomes 9400, then 8836.
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        r[kAngle] += r[kAngleStep];
        r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        // Age 0 marks the record as free. An alpha of exactly 0 stays live for one more update.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    if (!s.system) return;
    plat::SetDrawBright(255, 255, 255);
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnFogA(CSpell& spell, int64_t x) {
    stanceemblem_fog::SpawnFogColumn(spell, x, kFogAFirst, kFogAEnd, 0, true);
}
void SpawnFogB(CSpell& spell, int64_t x) {
    stanceemblem_fog::SpawnFogColumn(spell, x, kFogBFirst, kFogBEnd, 2, false);
}

void UpdateFog(CSpell& spell) {
    // One pass covers both kinds because range A ends where B begins, at 1000; moving them apart
    // would treat the records in between as fog.
    UpdateFogRange(spell, kFogAFirst, kFogBEnd);
}

void SpawnStreak(CSpell& spell, int first, int end, int64_t cx, int64_t cy) {
    using namespace streak;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    r[kDistance] = (320 + SpellRand(2000)) * 100;
    // The scale grows with distance: 1600 pixels is 160000, which gives 100, or scale 1.00; the
    // nearest start, 320 pixels, gives 20. The length is then 2 to 14 times this width.
    const int64_t a = r[kDistance] * 100 / 160000;
    r[kLength] = a * (200 + SpellRand(1200)) / 100;
    r[kWidth] = a;
    r[kDirection] = SpellRand(3599);
    r[kShrink] = 120 + SpellRand(20);
}

void UpdateStreaks(CSpell& spell, int first, int end, int image) {
    using namespace streak;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double direction = Tenths(r[kDirection]);
        if (spell.system) {
            SpellBlend(plat::kBlendAdd, 200);
            DrawRotatedXY(spell, SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], direction)),
                          SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], direction)),
                          static_cast<double>(r[kLength]) / 100, static_cast<double>(r[kWidth]) / 100, direction,
                          image);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[kDistance] = ScaleDiv(r[kDistance], 100, r[kShrink]);
        // Length divides by a fixed 120 while distance and width use the streak's own 120 to 140,
        // so a streak with a high divisor thins faster than it shortens.
        r[kLength] = ScaleDiv(r[kLength], 100, 120);
        r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
    });
}

void SpawnEmblem(CSpell& spell, int64_t cx, int64_t cy, Orbit orbit) {
    using namespace emblem;
    int index = -1;
    SpellInt* r = spell.SpawnRecord(kEmblemFirst, kEmblemEnd, SPELL_PARTICLE_INTS, &index);
    if (!r) return;
    // The place in the range, not a running count, picks the orbit, so the pattern needs the
    // emblems in the first records of the range.
    const int k = index - kEmblemFirst;
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    if (orbit == Orbit::Four) {
        // Pairs share a radius and stand 180 degrees apart: k 0 and 1 at 160 pixels, at 180 and
        // 360 degrees; k 2 and 3 at 240 pixels, at 135 and 315 degrees.
        r[kRadius] = 16000 + (k / 2) * 8000;
        r[kOrbitAngle] = 18000 + (k % 2) * 18000 - (k / 2) * 4500;
    } else {
        // k / 4 is 0 for the first two pairs and 1 for the third, so the radii are 160, 240 and
        // 440 pixels, with each pair 30 degrees behind the one before.
        r[kRadius] = 16000 + (k / 2) * 8000 + (k / 4) * 12000;
        r[kOrbitAngle] = 18000 + (k % 2) * 18000 - (k / 2) * 3000;
    }
    r[kRadiusFactor] = 100;
    r[kOrbitSpeed] = 3000;
    r[kOrbitSpeedFactor] = 92;
    r[kSize] = 4000;
    // The factor climbs by one each update up to 100, so the size drops quickly at first (4000,
    // 3400, 2924) and then holds.
    r[kSizeFactor] = 85;
    r[kImageAngle] = SpellRandSigned(1200);
    r[kImageAngleStep] = 0;
    r[kMirrored] = k % 2;
    r[kAlpha] = 0;
    r[kAlphaStep] = 40;
}

void DrawEmblem(CSpell& spell, SpellInt* r, const EmblemLook& look, int64_t& x, int64_t& y) {
    using namespace emblem;
    const double orbit = Hundredths(r[kOrbitAngle]);
    // The point is set before the system check, as UpdateEmblems spawns sparks there even when
    // nothing is drawn. A height divisor of zero or less counts as 1.
    x = r[PARTICLE_X] + PolarX(r[kRadius], orbit);
    y = r[PARTICLE_Y] + PolarY(r[kRadius], orbit) / (look.heightDivisor > 0 ? look.heightDivisor : 1);
    if (!spell.system) return;
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    stanceemblem_draw::Draw(spell, x / 100, y / 100, static_cast<double>(r[kSize]) / look.sizeDivisor,
                            Hundredths(r[kImageAngle]), kEmblemImage, r[kMirrored] == 1 ? 1 : 0);
    SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
    stanceemblem_draw::Draw(spell, x / 100, y / 100, 1.0, -0.43633225, kHaloImage, 0);
}

void AdvanceEmblem(SpellInt* r, const EmblemLook& look) {
    using namespace emblem;
    const int64_t age = ++r[PARTICLE_AGE];
    r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
    r[kOrbitAngle] += r[kOrbitSpeed];
    r[kOrbitSpeed] = ScaleDiv(r[kOrbitSpeed], r[kOrbitSpeedFactor], 100);
    r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
    if (r[kSizeFactor] < 100) ++r[kSizeFactor];
    r[kImageAngle] += r[kImageAngleStep];
    // Rise and fall use the same step: four rises of 40 reach 160, four falls return to 0, and the
    // fifth makes -40 and frees the record.
    if (age < look.peakAge)
        r[kAlpha] += r[kAlphaStep];
    else
        r[kAlpha] -= r[kAlphaStep];
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

void UpdateEmblems(CSpell& spell, const EmblemLook& look) {
    spell.ForEachLive(kEmblemFirst, kEmblemEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        int64_t x = 0, y = 0;
        DrawEmblem(spell, r, look, x, y);
        const int64_t orbit = r[emblem::kOrbitAngle];
        for (int i = 0; i < 3; ++i)
            glowlooks::SpawnSwingTrailGlow(spell, kGlowFirst, kGlowEnd, x, y, orbit, kGlowImage);
        AdvanceEmblem(r, look);
    });
    if (spell.system) SpellBlend(plat::kBlendNone, 255);
}

void DrawClosingRings(CSpell& spell, int frame, int x, int y) {
    if (!spell.system || frame < 10 || frame > 29) return;
    const double t = frame - 10;
    // The image 40 pair brightens from 0 to 228 while one ring shrinks from scale 10 to 0.5 and
    // the other grows from 0 to 1.9.
    SpellBlend(plat::kBlendAdd, 12 * int64_t{frame} - 120);
    stanceemblem_draw::Draw(spell, x, y, 10 - t * 0.5, 0, 40, 0);
    stanceemblem_draw::Draw(spell, x, y, t * 0.1, 0, 40, 0);
    SpellBlend(plat::kBlendAdd, 450 - 15 * int64_t{frame});
    stanceemblem_draw::Draw(spell, x, y, 13.3 - t * 0.66, 0, 41, 0);
    SpellBlend(plat::kBlendNone, 255);
}

void DrawRingBurst(CSpell& spell, int frame, int x, int y) {
    if (!spell.system || frame < 30 || frame > 59) return;
    // Image 40 holds its size and fades from 255 to 23, while image 42 grows from scale 3 and is
    // down to 0 by frame 36.
    BlendAdd(495 - 8 * int64_t{frame});
    stanceemblem_draw::Draw(spell, x, y, 2.5, 0, 40, 0);
    BlendAdd(1800 - 50 * int64_t{frame});
    stanceemblem_draw::Draw(spell, x, y, 3 + (frame - 30) * 0.1, 0, 42, 0);
    BlendNone();
}

void SpawnScreenSparks(CSpell& spell, int frame) {
    if (frame < 1 || frame > 24) return;
    // The reach falls from 275000 at frame 1 to 160000 at frame 24.
    const int64_t reach = 280000 - 5000 * int64_t{frame};
    for (int i = 0; i < 12; ++i)
        glowlooks::SpawnCentreSpark(spell, kGlowFirst, kGlowEnd, reach, kGlowImage);
}

} // namespace stanceemblem
