// 749: about the target, glows and a turning circle, bubbles drawn inward shedding sparks, drifting fog, converging
// light lines and four orbs circling outward.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character37 {

namespace bubbles37 {

// The groups share the spell's one record array but give the fields different meanings, so these
// ranges must not overlap each other or the 300 to 500 taken by the light lines.
constexpr int kFog = 1, kFogEnd = 200;
constexpr int kBubbles = 200, kBubblesEnd = 300;
constexpr int kOrbs = 500, kOrbsEnd = 600;
constexpr int kGlows = 8000, kGlowsEnd = 10000;
// Draw passes this same set to both Spawn and Update, so the two agree on the records, their size
// and the image slot.
constexpr converginglines::LineSet kLines = {.first = 300,
                                             .end = 500,
                                             .recordInts = 20,
                                             .lengthRange = 1200,
                                             .shrinkBase = 120,
                                             .shrinkRange = 20,
                                             .lengthDivisor = 120,
                                             .image = 4,
                                             .imageRange = 0};

namespace bubble {
// Bubbles reads these fields from records that gatheringorbs::SpawnOrb fills, so the indices must
// match the layout written there. Phase and angle are in 1/10 degree, the two keep values in
// percent.
constexpr int kRadius = 3, kPhase = 4, kSize = 5, kAngle = 6, kAngleStep = 7, kRadiusKeep = 8, kSizeKeep = 9;
}
namespace fog {
// Units differ within the record: the heading is in whole degrees, the image's angle in 1/10
// degree, the speed in 1/100 pixel a frame.
constexpr int kHeading = 3, kSpeed = 4, kSize = 5, kAngle = 6, kLevel = 7, kAngleStep = 8;
}
namespace orb {
// Here the phase and its step are in 1/100 degree, unlike the bubbles' phase, while the growth and
// both keep values are percents.
constexpr int kRadius = 3, kGrowth = 4, kRadiusAdd = 5, kPhase = 6, kPhaseStep = 7, kPhaseKeep = 8, kSize = 9,
              kSizeKeep = 10, kLevel = 11;
}

// The live bubbles are walked twice: first a soft additive glow under all of them, then the
// bubbles themselves in a screen-blend pass. Only the second walk moves and ages them, so both
// layers land on the same spot.
void Bubbles(CSpell& s, int64_t f, int tx, int ty) {
    using namespace bubble;
    CGameSystem& sys = *s.system;
    // Two a frame over 23 frames asks for 46 bubbles at most, well within the 100 records of the
    // range.
    if (f >= 1 && f <= 23)
        for (int i = 0; i < 2; ++i) {
            gatheringorbs::SpawnOrb(s, kBubbles, kBubblesEnd, int64_t{tx}, int64_t{ty} - 100,
                                    gatheringorbs::OrbRanges{.distanceBase = 24000,
                                                             .distanceRange = 24000,
                                                             .sizeBase = 400,
                                                             .sizeRange = 800,
                                                             .distanceKeptBase = 96});
        }
    // The record keeps the fixed centre, and the place on screen is worked out from radius and
    // phase. Shrinking the radius is therefore enough to draw a bubble inwards.
    auto at = [](const SpellInt* r, int axis) {
        const double phase = Tenths(r[kPhase]);
        return r[axis] + (axis == PARTICLE_X ? PolarX(r[kRadius], phase) : PolarY(r[kRadius], phase));
    };
    s.ForEachLive(kBubbles, kBubblesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 128);
        sys.DrawRotatedImage(SpellPixels(at(r, PARTICLE_X)), SpellPixels(at(r, PARTICLE_Y)),
                             static_cast<double>(r[kSize]) / 2500, 0, s.Image(1), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
    });
    sys.BeginScreenBlend();
    s.ForEachLive(kBubbles, kBubblesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // The position is taken before the radius shrinks, so the sparks below start where the
        // bubble has just been drawn.
        const int64_t px = at(r, PARTICLE_X), py = at(r, PARTICLE_Y);
        SpellBlend(plat::kBlendAdd, 255);
        sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 1000, Tenths(r[kAngle]),
                             s.Image(20), 1, 0, 1);
        r[PARTICLE_AGE] += 1;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusKeep], 100);
        // The flat 10 makes sure a bubble ends even if its percentage hardly shrinks it: at 100
        // percent a size of 400 would drop below 0 after 41 frames.
        r[kSize] = ScaleDiv(r[kSize], r[kSizeKeep], 100) - 10;
        r[kAngle] += r[kAngleStep];
        // Leaving here also keeps a negative size from reaching the spark's random scale range,
        // which is ten times the size.
        if (r[kSize] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (r[PARTICLE_AGE] < 20) {
            const int64_t x = px + SpellRandSigned(800);
            const int64_t y = py + SpellRandSigned(800);
            const int speed = SpellRand(800), divisor = 115 + SpellRand(10);
            // The heading runs from the bubble back to its centre, then swings by up to 12 degrees
            // to one side, so the sparks travel inwards with the bubble on a slight slant.
            const int64_t toward = CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py),
                                                                SaturateInt(r[PARTICLE_X]), SaturateInt(r[PARTICLE_Y]));
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x,
                       .y = y,
                       .speed = speed,
                       .speedDivisor = divisor,
                       .direction = SaturateInt(toward + SpellRand(1200)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SaturateInt(10 + int64_t{SpellRand(10 * r[kSize])}),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
        }
    });
    SpellBlend(plat::kBlendNone, 255);
    sys.EndScreenBlend();
}

void Fog(CSpell& s, int64_t f, int tx, int ty) {
    using namespace fog;
    CGameSystem& sys = *s.system;
    if (f >= 1 && f <= 23)
        for (int i = 0; i < 3; ++i) {
            SpellInt* r = s.SpawnRecord(kFog, kFogEnd);
            // Running out of records ends the spawning alone; the fog already alive is still drawn
            // and moved below.
            if (!r) break;
            // Sideways the puffs start from 79 pixels left to 80 pixels right of the target, and
            // in height from 20 to 179 pixels above it.
            r[PARTICLE_X] = (int64_t{tx} + 80 - SpellRand(160)) * 100;
            r[PARTICLE_Y] = (int64_t{ty} - 20 - SpellRand(160)) * 100;
            r[kHeading] = SpellRand(359);
            r[kSpeed] = 1000 + SpellRand(2400);
            r[kSize] = 500 + SpellRand(500);
            r[kAngle] = SpellRand(3599);
            r[kLevel] = 70 + SpellRand(70);
            r[kAngleStep] = 20 - SpellRand(40);
        }
    s.ForEachLive(kFog, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kLevel] / 2);
        sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                             static_cast<double>(r[kSize]) / 1000, Tenths(r[kAngle]), s.Image(3), 1, 0, 1);
        r[PARTICLE_AGE] += 1;
        const double heading = Degrees(r[kHeading]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        // The vertical drift is cut to a third, so puffs leaving in all headings spread over a
        // flat ellipse.
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading) / 3;
        // The speed is divided by 1.22 a frame, from 2440 to 2000 for example, so a puff bursts
        // out and soon hangs almost still.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, 122);
        r[kAngle] += r[kAngleStep];
        // The starting level sets the lifetime: 70 gives eleven draws, the last at level 0, and
        // 139 gives twenty. Half the level is used as the blend strength.
        r[kLevel] -= 7;
        r[kSize] = ScaleDiv(r[kSize], 102, 100);
        // Below level 0 it would draw nothing more.
        if (r[kLevel] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void Orbs(CSpell& s, int64_t f) {
    using namespace orb;
    CGameSystem& sys = *s.system;
    // The orbs are created on frame 1 and at no other time, so a timeline entered later shows
    // none.
    if (f == 1)
        for (int i = 0; i < 4; ++i)
            if (SpellInt* r = s.SpawnRecord(kOrbs, kOrbsEnd)) {
                r[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100;
                r[PARTICLE_Y] = int64_t{s.TargetCenterY()} * 100;
                r[kRadius] = 10000;
                // The growth is a percent that falls by 2 a frame to 100, with 400 added each
                // time: the radius goes from 10000 to 12800 and then 16016, and later rises by 4
                // pixels a frame.
                r[kGrowth] = 124;
                r[kRadiusAdd] = 400;
                // The four orbs start a quarter turn apart, at 24, 114, 204 and 294 degrees, and
                // keep that spacing because they share the same step.
                r[kPhase] = 2400 + 9000 * i;
                // Starting at 32 degrees and keeping 90 percent a frame, the steps add up to less
                // than 320 degrees, so an orb slows down before it completes a circle.
                r[kPhaseStep] = 3200;
                r[kPhaseKeep] = 90;
                r[kSize] = 800;
                r[kSizeKeep] = 100;
                r[kLevel] = 0;
            }
    sys.BeginScreenBlend();
    s.ForEachLive(kOrbs, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double phase = Hundredths(r[kPhase]);
        const int64_t ox = r[PARTICLE_X] + PolarX(r[kRadius], phase);
        const int64_t oy = r[PARTICLE_Y] + PolarY(r[kRadius], phase) / 3;
        const double size = static_cast<double>(r[kSize]);
        SpellBlend(plat::kBlendAdd, r[kLevel]);
        sys.DrawRotatedImage(SpellPixels(ox), SpellPixels(oy), size / 500, -angles::kQuarterTurn, s.Image(21), 1, 0, 1);
        sys.DrawRotatedImage(SpellPixels(ox), SpellPixels(oy), size / 1500, -angles::kQuarterTurn, s.Image(20), 1, 0,
                             1);
        for (int i = 0; i < 4; ++i) {
            const int64_t x = ox + SpellRandSigned(3600);
            const int64_t y = oy + SpellRandSigned(3600);
            // The random part of the speed narrows with the growth, from a range of 720 on the
            // first frame to 0 once the growth is 100. The sparks take the orb's level as alpha,
            // so they brighten and dim with it.
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x,
                       .y = y,
                       .speed = SaturateInt(500 + int64_t{SpellRand((r[kGrowth] - 100) * 30)}),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SpellRandSigned(36000),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(2400),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = SaturateInt(r[kLevel]),
                       .alphaStep = 0,
                       .image = 10});
        }
        r[PARTICLE_AGE] += 1;
        r[kRadius] = ScaleDiv(r[kRadius], r[kGrowth], 100) + r[kRadiusAdd];
        // Stopping at 100 matters: below it the percentage would start to pull the orbs back in.
        if (r[kGrowth] > 100) r[kGrowth] -= 2;
        r[kPhase] += r[kPhaseStep];
        r[kPhaseStep] = ScaleDiv(r[kPhaseStep], r[kPhaseKeep], 100);
        r[kSize] = ScaleDiv(r[kSize], r[kSizeKeep], 100);
        // Steps of 15 reach 255 exactly at the end of frame 17, so the cap needs no clamp. From
        // frame 20 the level falls by 20, and it reaches -5 on frame 32, which frees the orbs.
        if (f < 20) {
            if (r[kLevel] < 255) r[kLevel] += 15;
        } else {
            r[kLevel] -= 20;
        }
        if (r[kLevel] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
    sys.EndScreenBlend();
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, 44, 220);
    // Loading comes before the first use of an image, since the rest of this same frame already
    // draws from these slots.
    if (f == 1)
        LoadFiles(s, 749,
                  {{0, "Content/img1/Spell/YinyangCircle01_CY.png"},
                   {1, "Content/img1/Spell/Blur01_BL.png"},
                   {3, "Content/img1/Spell/Fog01_CY.png"},
                   {4, "Content/img1/Spell/CLine01_CY.png"},
                   {10, "Content/img1/Spell/Blur01_BL.png"},
                   {11, "Content/img1/Spell/Spark01_CY.png"},
                   {12, "Content/img1/Spell/Spark02_WH.png"},
                   {20, "Content/img1/Spell/Bubble02_SP1.png"},
                   {21, "Content/img1/Spell/Blur01_BL.png"}});
    const int tx = s.TargetX(), ty = s.TargetY();
    // The level climbs by 12 to 108 on frame 9, is 120 on frame 10 and is back to 0 on frame 30.
    SpellBlend(plat::kBlendAdd, f < 10 ? 12 * f : 180 - 6 * f);
    sys.DrawRotatedImage(tx, ty - 100, 6.0, 0, s.Image(1), 1, 0, 1);
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 400 - 10 * f);
    // The circle widens from 1.51 to 1.94 by frame 44, and a third of that as height lays it flat
    // like a disc on the ground.
    const double circle = 1.5 + 0.01 * f;
    sys.DrawTransformedImage(tx, ty + 60, circle, circle / 3,
                             Degrees(CGameSystem::TweenReal(1200, 40, TWEEN_EASE_OUT, 4.0, f)), s.Image(0));
    SpellBlend(plat::kBlendNone, 255);
    sys.EndScreenBlend();
    SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 315 - 6 * f);
    sys.DrawRotatedImage(tx, ty - 100, 4.0, 0, s.Image(1), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
    Bubbles(s, f, tx, ty);
    Fog(s, f, tx, ty);
    if (f >= 1 && f <= 19) converginglines::Spawn(s, kLines, tx, ty - 100, 6);
    converginglines::Update(s, kLines);
    Orbs(s, f);
    // This comes after Bubbles and Orbs because both add sparks to the glow range; run earlier, it
    // would show them a frame late.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    // The shake holds 8 through frame 23, runs from 8 on frame 24 down to 1 on frame 31, and is
    // written as 0 on the other frames, so it does not linger.
    sys.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? 32 - f : 0;
}

} // namespace bubbles37

// The hit and end frames are set even without a system, so the result for a frame does not depend
// on whether anything was drawn.
int AnimateBubbles(CSpell& spell, int frame) {
    spell.hitFrame = 12;
    spell.endFrame = 44;
    if (spell.system) bubbles37::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character37
