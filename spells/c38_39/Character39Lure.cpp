// 786's lure: light gathers into the actor with converging lines, orbs and haze; then rings, a burst of streaks in
// two lengths, sparks and a flash break out of it at the impact.
#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character38Guard.h"
#include "spells/c38_39/Character39.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "spells/effects/strikes/LightStrike.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character39 {

namespace lure39 {

// Builds a gathering phase and a burst phase around the actor's centre, with the handover on frame
// 16, the hit frame. Draw runs once a frame and is driven by the frame number: it loads on frame
// 1, draws the central layers from formulas, then spawns and updates the particle groups. Those
// groups live in the spell's records, each in its own slot range, with an age of 0 meaning free.
// Distances are in 1/100 pixel, while angles are in whole degrees, tenths or hundredths depending
// on the field.
constexpr int kLines = 10, kLinesEnd = 100;
constexpr int kLong = 100, kLongEnd = 2000;
constexpr int kOuter = 2100, kOuterEnd = 3000;
constexpr int kOrbs = 3100, kOrbsEnd = 3200;
constexpr int kHaze = 3200, kHazeEnd = 3400;
constexpr int kGlows = 8000, kGlowsEnd = 10000;

// Streak fields (outer and long): field 7 is the outer streak's divisor or the long streak's y-scale factor.
constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kDivisor = 7, kAlpha = 8, kSpeed = 9,
              kScaleXFactor = 10;
// Orb fields.
constexpr int kOrbDistance = 3, kOrbDirection = 4, kOrbSize = 5, kOrbRotation = 6, kOrbRotationStep = 7,
              kOrbDistanceFactor = 8, kOrbSizeFactor = 9;
// Haze fields.
constexpr int kHazeDirection = 3, kHazeSpeed = 4, kHazeScale = 5, kHazeRotation = 6, kHazeAlpha = 7,
              kHazeRotationStep = 8;

void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/SRing01_PH.png"},   {1, "Content/img1/Spell/Blur01_PH.png"},
        {2, "Content/img1/Spell/CLine01_PH.png"},   {3, "Content/img1/Spell/CLine02_PH.png"},
        {6, "Content/img1/Spell/CLine02_PU.png"},   {7, "Content/img1/Spell/Blur01_PU.png"},
        {8, "Content/img1/Spell/Spark01_PH.png"},   {9, "Content/img1/Spell/Spark02_WH.png"},
        {10, "Content/img1/Spell/SRing01B_PH.png"}, {25, "Content/img1/Spell/Koukasen02_SP1.png"},
        {40, "Content/img1/Spell/SRing01B_PU.png"}, {41, "Content/img1/Spell/SRing04_WH.png"},
        {51, "Content/img1/Spell/Blur01_PH.png"},   {52, "Content/img1/Spell/Ball01_PU.png"},
        {53, "Content/img1/Spell/Fog01_PH.png"},    {60, "Content/img1/Spell/Blur01_PH.png"},
        {61, "Content/img1/Spell/Spark01_PU.png"},  {62, "Content/img1/Spell/Spark02_WH.png"},
    };
    LoadImagesThenSound(s, kImages, "Content/se1/Spell/00786.ogg");
}

// A streak group: base distance, width and angle shared by `count` streaks.
void SpawnStreaks(CSpell& s, bool outer, int count, int cx, int cy) {
    // These three rolls are made once per call, so the streaks of a group lie close together as a
    // tuft; the rolls in the loop only vary them by up to 10 pixels and 3 degrees.
    const int d = outer ? SpellRand(40) + 120 : SpellRand(50) + 200;
    const int w = outer ? SpellRand(4) + 16 : SpellRand(6) + 24;
    const int a = SpellRand(3599);
    for (int i = 0; i < count; ++i) {
        SpellInt* r = outer ? s.SpawnRecord(kOuter, kOuterEnd) : s.SpawnRecord(kLong, kLongEnd);
        // A full range costs only the streaks that find no slot; the rest of the group is still
        // tried.
        if (!r) continue;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        r[kDistance] = (int64_t{d} + SpellRand(20) - 10) * 100;
        r[kScaleX] = outer ? w + SpellRand(24) - 12 : w + SpellRand(44) - 22;
        r[kScaleY] = outer ? SpellRand(120) + 5 : SpellRand(1500) + 100;
        r[kAngle] = a + SpellRand(60) - 30;
        // Outer streaks divide by this: 110 to 120 shrinks them to between 91 and 83 percent a
        // frame. Long streaks multiply by it, so 60 to 80 is the percentage kept. Swapping the two
        // ranges would make both kinds grow.
        r[kDivisor] = outer ? SpellRand(10) + 110 : 80 - SpellRand(20);
        r[kAlpha] = SpellRand(300) + 300;
        r[kSpeed] = outer ? SpellRand(1200) + 1200 : SpellRand(2400) + 1200;
        r[kScaleXFactor] = outer ? SpellRand(12) + 70 : SpellRand(12) + 90;
    }
}

// The record keeps the fixed centre and a distance, and the position is worked out here. One angle
// sets both the place and the rotation, so the streak points along its line of flight. Larger
// divisors draw it smaller.
void DrawStreak(CSpell& s, SpellInt* r, int slot, double xDivisor, double yDivisor) {
    const double angle = Tenths(r[kAngle]);
    DrawRotatedXY(s, SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], angle)),
                  SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], angle)), static_cast<double>(r[kScaleX]) / xDivisor,
                  static_cast<double>(r[kScaleY]) / yDivisor, angle, slot);
}

// Two passes put every alpha-blended body beneath every additive glow. Only the second pass moves
// and ages the records, so both draw the same state; advancing them in the first as well would
// double the speed.
void Streaks(CSpell& s) {
    s.ForEachLive(kOuter, kOuterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kAlpha] / 2);
        DrawStreak(s, r, 3, 92, 92);
    });
    s.ForEachLive(kOuter, kOuterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 4);
        DrawStreak(s, r, 6, 100, 100);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kSpeed];
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kDivisor]);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, r[kDivisor]);
        // An alpha of 300 to 600 is used up in 5 to 10 steps, long before the age limit of 50
        // frees the slot.
        r[kAlpha] -= 60;
    });
}

void LongStreaks(CSpell& s) {
    s.ForEachLive(kLong, kLongEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawStreak(s, r, 3, 100, 1000);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
        // The speed is not damped here as it is for the outer streaks, so long streaks fly out at
        // a constant rate.
        r[kDistance] += r[kSpeed];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        // The fixed 15 hastens the end of the shrink: at 70 percent a height of 1000 goes to 685,
        // then about 464. The test below frees the streak before a height under 1 can be drawn.
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kDivisor], 100) - 15;
        if (r[kScaleY] < 1) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 30;
    });
}

void Sparks(CSpell& s, int64_t f, int cx, int cy) {
    lightstrike::StrikeSparks(s, f, cx, cy);
}

// Moves each orb inward by shrinking its distance while the stored centre stays put, and lets it
// shed a glow on the way. The field indexes used here must match the layout that SpawnOrb writes.
void Orbs(CSpell& s, int64_t f, int cx, int cy) {
    CGameSystem& sys = *s.system;
    // One orb is spawned per frame, 19 at most, so the range of 100 slots is not exhausted.
    if (f >= 1 && f <= 19)
        gatheringorbs::SpawnOrb(s, kOrbs, kOrbsEnd, int64_t{cx}, int64_t{cy},
                                gatheringorbs::OrbRanges{.distanceBase = 24000,
                                                         .distanceRange = 72000,
                                                         .sizeBase = 600,
                                                         .sizeRange = 1200,
                                                         .distanceKeptBase = 94});
    s.ForEachLive(kOrbs, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double direction = Tenths(r[kOrbDirection]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kOrbDistance], direction);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kOrbDistance], direction);
        const double size = static_cast<double>(r[kOrbSize]);
        SpellBlend(plat::kBlendAdd, 128);
        sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), size / 2500, 0, s.Image(51), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), size / 1000, Tenths(r[kOrbRotation]), s.Image(52), 1, 0,
                             1);
        r[PARTICLE_AGE] += 1;
        r[kOrbDistance] = ScaleDiv(r[kOrbDistance], r[kOrbDistanceFactor], 100);
        // Taking off a further 10 drives the size below zero even when the percentage alone would
        // only creep toward it, and that is what frees the orb.
        r[kOrbSize] = ScaleDiv(r[kOrbSize], r[kOrbSizeFactor], 100) - 10;
        if (r[kOrbSize] < 0) r[PARTICLE_AGE] = 0;
        r[kOrbRotation] += r[kOrbRotationStep];
        // The first test skips an orb freed just above, whose negative size would otherwise reach
        // SpellRand below; the second ends the trail at age 20.
        if (r[PARTICLE_AGE] > 0 && r[PARTICLE_AGE] < 20) {
            // The glows drift from the orb toward the actor's centre.
            const int64_t gx = px + SpellRandSigned(800), gy = py + SpellRandSigned(800);
            const int speed = SpellRand(800), divisor = SpellRand(10) + 115;
            // The angle runs from where the orb was drawn this frame to the stored centre, in
            // hundredths of a degree. The roll added below turns it by up to 12 degrees.
            const int toward = CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py),
                                                            SaturateInt(r[PARTICLE_X]), SaturateInt(r[PARTICLE_Y]));
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = gx,
                       .y = gy,
                       .speed = speed,
                       .speedDivisor = divisor,
                       .direction = SaturateInt(int64_t{toward} + SpellRand(1200)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(MulSaturate64(r[kOrbSize], 10)) + 10,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 60});
        }
    });
}

// Spawns three puffs on each of 23 frames, 69 in a range of 200 slots, so records that stay alive
// do not block later ones. Each starts within 80 pixels of the actor's centre on either axis.
void Haze(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    const int actor = s.battle ? s.battle->actorSlot : -1;
    if (f >= 1 && f <= 23)
        for (int i = 0; i < 3; ++i)
            if (SpellInt* r = s.SpawnRecord(kHaze, kHazeEnd)) {
                r[PARTICLE_X] = (int64_t{s.UnitCenterX(actor)} - SpellRand(160) + 80) * 100;
                r[PARTICLE_Y] = (int64_t{s.UnitCenterY(actor)} - SpellRand(160) + 80) * 100;
                r[kHazeDirection] = SpellRand(359);
                r[kHazeSpeed] = SpellRand(2400) + 1000;
                r[kHazeScale] = SpellRand(500) + 500;
                r[kHazeRotation] = SpellRand(3599);
                r[kHazeAlpha] = SpellRand(70) + 70;
                r[kHazeRotationStep] = 20 - SpellRand(40);
            }
    // Never freed: the haze grows by 2 % a frame for as long as the battle keeps calling, its fields saturate.
    s.ForEachLive(kHaze, kHazeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kHazeAlpha] / 2);
        sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                             static_cast<double>(r[kHazeScale]) / 1000, Tenths(r[kHazeRotation]), s.Image(53), 1, 0, 1);
        r[PARTICLE_AGE] += 1;
        const double direction = Degrees(r[kHazeDirection]);
        r[PARTICLE_X] += PolarX(r[kHazeSpeed], direction);
        // A third of the vertical motion flattens the spread into an ellipse. With the speed
        // divided by 1.22 each frame, the fastest puff, at 3400, drifts about 189 pixels sideways
        // but only about 63 up or down.
        r[PARTICLE_Y] += PolarY(r[kHazeSpeed], direction) / 3;
        r[kHazeSpeed] = ScaleDiv(r[kHazeSpeed], 100, 122);
        r[kHazeRotation] += r[kHazeRotationStep];
        // A starting alpha of 70 to 140 reaches zero after 10 to 20 steps.
        r[kHazeAlpha] -= 7;
        r[kHazeScale] = ScaleDiv(r[kHazeScale], 102, 100);
    });
}

// The order of the calls sets the layering, and each group is spawned before its update so that
// new records show at once. The glows are updated after Orbs, which emits them.
void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 1) Load(s);
    const int actor = s.battle ? s.battle->actorSlot : -1;
    const int cx = s.UnitCenterX(actor), cy = s.UnitCenterY(actor);
    auto draw = [&](double scale, int slot) { DrawRotated(s, cx, cy, scale, 0, slot); };
    // These two blends are set for the ring loop below. The alpha climbs from 0 on frame 12 to 90
    // on frame 21, starts again at 100 on frame 22, and falls to 4 by frame 34.
    if (f >= 12 && f <= 21) SpellBlend(plat::kBlendAdd, 10 * (f - 12));
    if (f >= 22) SpellBlend(plat::kBlendAdd, 276 - 8 * f);
    if (f >= 12) {
        const int t = SaturateInt(f - 12);
        const double g = static_cast<double>(f - 12);
        const double scales[3] = {0.5 + 0.05 * g + CGameSystem::TweenReal(4.0, 12, TWEEN_EASE_IN, 2.0, t),
                                  0.5 + 0.1 * g + CGameSystem::TweenReal(8.0, 12, TWEEN_EASE_IN, 4.0, t),
                                  0.5 + 0.1 * g + CGameSystem::TweenReal(12.0, 12, TWEEN_EASE_IN, 4.0, t)};
        // Each image is listed twice because additive drawing stacks, which doubles its brightness
        // without a higher alpha. That makes 12 draws a frame.
        for (double scale : scales)
            for (int slot : {40, 40, 41, 41})
                draw(scale, slot);
    }
    if (f >= 18) {
        // The alpha runs from 300 on frame 18 to 12 on frame 30 and is negative from frame 31.
        SpellBlend(plat::kBlendAdd, 732 - 24 * f);
        plat::SetDrawBright(128, 150, 255);
        sys.DrawRotatedImage(cx, cy - 60, 5 + 0.2 * static_cast<double>(f - 18), 0, s.Image(25), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        // Puts full brightness back so that the blue tint does not carry over to the layers drawn
        // next.
        plat::SetDrawBright(255, 255, 255);
    }
    const double t = static_cast<double>(f);
    // The light closes in while this window lasts: the glow shrinks from scale 9.45 to 1.75 as its
    // alpha rises from 12 to 180, and the rings shrink from 12.6 to 2.8 as theirs falls from 460
    // to 180.
    if (f >= 1 && f <= 15) {
        SpellBlend(plat::kBlendAdd, 12 * f);
        draw(10 - 0.55 * t, 1);
        SpellBlend(plat::kBlendAdd, 480 - 20 * f);
        draw(13.3 - 0.7 * t, 10);
        draw(13.3 - 0.7 * t, 0);
        SpellBlend(plat::kBlendNone, 255);
    }
    // Takes over on the frame after the closing light ends. Both layers start at alpha 300 and
    // grow slowly; the first is gone by frame 36 and the second by frame 46.
    if (f >= 16) {
        SpellBlend(plat::kBlendAdd, 540 - 15 * f);
        draw(4 + 0.1 * (t - 16), 7);
        SpellBlend(plat::kBlendAdd, 460 - 10 * f);
        draw(0.5 + 0.01 * (t - 16), 1);
        SpellBlend(plat::kBlendNone, 255);
    }
    // Nine frames of five lines make 45, half of the 90 slots in their range.
    if (f >= 1 && f <= 9)
        for (int i = 0; i < 5; ++i)
            character38::SpawnConvergingLine(s, kLines, kLinesEnd, cx, cy);
    character38::UpdateConvergingLines(s, kLines, kLinesEnd, 2, character38::LineWidthShrink::OwnDivisor);
    // Five frames of 20 groups of 8 make 800 outer streaks against 900 slots. Raising either count
    // much would start to drop streaks.
    if (f >= 18 && f <= 22)
        for (int i = 0; i < 20; ++i)
            SpawnStreaks(s, true, 8, cx, cy);
    Streaks(s);
    if (f >= 18 && f <= 22)
        for (int i = 0; i < 8; ++i)
            SpawnStreaks(s, false, 3, cx, cy);
    LongStreaks(s);
    Sparks(s, f, cx, cy);
    Orbs(s, f, cx, cy);
    Haze(s, f);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 33, 50);
    // The white flash opens at alpha 70 on the hit frame and is down to 7 on frame 25, one frame
    // before the formula would reach 0.
    if (f >= 16 && f <= 25) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(182 - 7 * f));
    // The shake starts at 64 on the hit frame, loses 8 a frame, and is written as 0 outside the
    // window so that it stops.
    sys.shakeRequest = f >= 16 && f <= 23 ? SaturateInt((24 - f) * 8) : 0;
    s.HitStop(SaturateInt(f), 19, 22, 35);
}

} // namespace lure39

int AnimateLure(CSpell& spell, int frame) {
    spell.endFrame = 50;
    spell.hitFrame = 16;
    spell.DrawScreenDim(frame, 50, 200);
    // Only the drawing needs the system; the dim above and FrameResult below run without it, so
    // the spell still advances through its frames.
    if (spell.system) lure39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39
