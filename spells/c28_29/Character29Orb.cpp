// The skull-orb strikes of 581 (four flashes around the target, each with rays and three beams flying in from the
// far side) and 588 (a growing magic circle, flattened circles and glows rising from the bottom edge).
#include "spells/c28_29/Character29.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character29 {

namespace character29orb {

// Each kind of record has its own index range, because the update loops pick records by range
// alone and the same field number means different things in different kinds. A new kind needs
// indices that no other kind in the same strike uses.
constexpr int kLongRayFirst = 100, kLongRayEnd = 2000;
constexpr int kRayFirst = 2100, kRayEnd = 3000;
constexpr int kBeamFirst = 5000, kBeamEnd = 5100;
constexpr int kTrailFirst = 5100, kTrailEnd = 5700;
constexpr int kGlitterFirst = 5700, kGlitterEnd = 6700;
// Overlaps the beams, the trails and the start of the glitter. This works because AnimateOrbBurst
// spawns no rising glows and AnimateOrbCircle spawns no beams; a strike with both would run two
// updates over the same records.
constexpr int kGlowFirst = 5000, kGlowEnd = 6000; // 588's rising glows
constexpr int kOrbFirst = 6700, kOrbEnd = 6800;
constexpr int kMoteFirst = 6800, kMoteEnd = 7000;
constexpr int kStreakFirst = 7000, kStreakEnd = 7100;
constexpr int kSparkFirst = 7100, kSparkEnd = 8000;
constexpr int kCircleFirst = 8000, kCircleEnd = 8100;
constexpr int kBurstFirst = 9990, kBurstEnd = 10000;
constexpr int kFading = 11; // of 588's orb
constexpr sinkingorb::OrbLook kLook{.halo = 31, .core = 30};

// The numbers are the slots that the draw calls name. UpdateSparks draws a record's image and the
// two slots after it, so 22 to 24 and 40 to 42 must each stay in sequence.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},   {1, "Content/img1/Spell/Blur01_PH.png"},
    {2, "Content/img1/Spell/CLine01_PH.png"},   {3, "Content/img1/Spell/CLine02_PH.png"},
    {4, "Content/img1/Spell/SRing02_PH.png"},   {5, "Content/img1/Spell/Ball01_PH.png"},
    {6, "Content/img1/Spell/CLine02_PH.png"},   {7, "Content/img1/Spell/Blur01_PU.png"},
    {8, "Content/img1/Spell/Spark01_PH.png"},   {9, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/SRing01B_PH.png"}, {20, "Content/img1/Spell/CLine01_PU.png"},
    {21, "Content/img1/Spell/CLine01_PH.png"},  {22, "Content/img1/Spell/Blur01_PU.png"},
    {23, "Content/img1/Spell/Spark01_PH.png"},  {24, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/Skull02_DA.png"},  {31, "Content/img1/Spell/Blur01_PU.png"},
    {40, "Content/img1/Spell/Blur01_PU.png"},   {41, "Content/img1/Spell/Spark01_PI.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"},
};
constexpr SpellFile kCircleImages[] = {
    {50, "Content/img1/Spell/MagicCircle03_PU.png"},
    {51, "Content/img1/Spell/MagicCircle02_PU.png"},
};

// A burst: field 3 its heading (1/100 degree), the way its beams fly.
constexpr int kHeading = 3;
// A circle of 588: flattens and fades.
namespace circle {
// Width and height are scales in thousandths: 1000 draws the image at scale 1.
constexpr int kWidth = 3;
constexpr int kHeight = 4;
constexpr int kAngle = 5; // 1/10 degree
constexpr int kAlpha = 6;
constexpr int kAlphaStep = 7;
} // namespace circle

// Starts the beams 96000 units (960 pixels) behind the burst, at its heading plus 180 degrees, and
// side by side 5000 units apart in x. They share one direction, so they stay parallel. With speed
// 21000 losing 10, 11, 12 percent and so on, six updates cover about 95500 units, so a beam passes
// the burst on its seventh.
void SpawnBeams(CSpell& s, const SpellInt* b) {
    const double back = Hundredths(b[kHeading] + 18000);
    for (int j = 0; j < 3; ++j) {
        SpawnBeam(s, kBeamFirst, kBeamEnd,
                  {.x = b[PARTICLE_X] + 5000 * j - 5000 + PolarX(96000, back),
                   .y = b[PARTICLE_Y] + PolarY(96000, back),
                   .speed = 21000,
                   .direction = b[kHeading],
                   .width = 4000,
                   .height = 1800});
    }
}

// Runs each burst by its age: it gathers light below 10, throws rays at 10 and 11, then fades. The
// age is not reset here, so a burst keeps its record; the range of ten has room for the four that
// AnimateOrbBurst makes.
void UpdateBursts(CSpell& s) {
    s.ForEachLive(kBurstFirst, kBurstEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        ++r[PARTICLE_AGE];
        const int64_t a = r[PARTICLE_AGE];
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
        if (a < 10) {
            SpellBlend(plat::kBlendAdd, 50 * a);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), 1.0, 0, 1);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), 0.5, 0, 1);
            SpellBlend(plat::kBlendAdd, 30 * a);
            // The ring closes in while it brightens: scale 9.8 at age 1, 0.2 at age 9. At age 10
            // the formula would give -1, so the bound of the branch and these factors belong
            // together.
            DrawRotated(s, SpellPixels(x), SpellPixels(y), 11 - 1.2 * static_cast<double>(a), 0, 10);
        } else {
            SpellBlend(plat::kBlendAdd, 300 - 20 * (a - 10));
            DrawRotated(s, SpellPixels(x), SpellPixels(y), 3 + 0.1 * static_cast<double>(a - 10), 0, 7);
            DrawRotated(s, SpellPixels(x), SpellPixels(y), 0.5, 0, 1);
        }
        // Tests for equality, so that each burst sends its beams once. Sent at age 2, they cross
        // the centre shortly before the rays break out at age 10.
        if (a == 2) SpawnBeams(s, r);
        // Two ages in a row make 160 short and 48 long rays for a burst, as far as their ranges
        // have free records.
        if (a == 10 || a == 11) {
            SpawnShortRays(s, kRayFirst, kRayEnd, x, y,
                           {.groups = 10, .perGroup = 8, .widthSpread = 4, .divisorBase = 110, .widthPercentBase = 70});
            SpawnLongRays(s, kLongRayFirst, kLongRayEnd, x, y, 8, 3, 6);
        }
    });
}

// The shed callback of UpdateBeams, which calls it for beam ages up to 20. The count falls from 10
// at age 1 to 0 at age 20, so a longer shedding time there would need a new formula here.
void Glitter(CSpell& s, const SpellInt* r, int64_t age) {
    const int64_t glitters = 10 - age / 2;
    for (int64_t i = 0; i < glitters; ++i)
        // Alpha 256 with no step: drawn at 128 and full strength, never fading.
        driftingsparks::SpawnAt(s, kGlitterFirst, kGlitterEnd, [&] {
            // The beam's direction is in 1/100 degree and a spark's in 1/10, hence the division by
            // 10: a heading of 9000 becomes 900, spread by up to about 100, or 10 degrees, to
            // either side.
            return driftingsparks::Spawn{.x = r[PARTICLE_X] + 1000 - SpellRand(2000),
                                         .y = r[PARTICLE_Y] + 4000 - SpellRand(8000),
                                         .speed = SpellRand(3200) + 100,
                                         .speedDivisor = SpellRand(15) + 110,
                                         .direction = SaturateInt(r[beam::kDirection] / 10 + 100 - SpellRand(200)),
                                         .rotation = SpellRand(3599),
                                         .size = SpellRand(480) + 160,
                                         .rotationStep = SpellRand(30) + 10,
                                         .sizeDivisor = SpellRand(10) + 106,
                                         .directionStep = 2 - SpellRand(4),
                                         .alpha = 256,
                                         .alphaStep = 0,
                                         .image = 22};
        });
}

void Flash(CSpell& s, int64_t param) {
    FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, SaturateInt(param));
}

// What both strikes draw of the orb's sheddings and the streaks.
void Sheddings(CSpell& s, int frame) {
    UpdateSparks(s, kSparkFirst, kSparkEnd);
    UpdateMotes(s, kMoteFirst, kMoteEnd, 31);
    if (frame >= 10 && frame <= 30 && frame % 2 == 0) SpawnFootStreak(s, kStreakFirst, kStreakEnd, 240);
    lightpillar::UpdatePillars(s, kStreakFirst, kStreakEnd, 31);
}

} // namespace character29orb

// Plays one frame of the strike. The order of the calls is also the order of drawing, so later
// effects lie over earlier ones, and moving a call changes the layering as well as the timing.
int AnimateOrbBurst(CSpell& s, int frame) {
    using namespace character29orb;
    constexpr int kHit = 44, kEnd = 68;
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00581.ogg", kImages, {}, SoundOrder::BeforeImages))
        return s.FrameResult(frame);
    FootGlow(s, frame, 31, kGlowHeights);
    if (frame == 8) SpawnSkullOrb(s, kOrbFirst, kOrbEnd);
    // The orb sheds sparks until age 20 and motes until age 36, so the motes outlast the sparks.
    sinkingorb::UpdateOrbs(s, kOrbFirst, kOrbEnd, kLook, frame, kHit, [&](const SpellInt* o, int a) {
        if (a < 20) driftingsparks::SkullSparks(s, o, kSparkFirst, kSparkEnd, 3, 40);
        if (a < 36) driftingsparks::SkullMotes(s, o, kMoteFirst, kMoteEnd, 4, 31);
    });
    Sheddings(s, frame);
    // True at frames 18, 24, 30 and 36, which gives the four flashes.
    if (frame >= 18 && frame <= 36 && frame % 6 == 0) {
        SpellInt* b = s.SpawnRecord(kBurstFirst, kBurstEnd);
        if (b) {
            // Positions are in 1/100 pixel, so the flash lands up to about 160 pixels from the
            // target's centre on each axis.
            b[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100 + SpellRandSigned(16000);
            b[PARTICLE_Y] = int64_t{s.TargetCenterY()} * 100 + SpellRandSigned(16000);
            // Headings lie around 90 degrees, from about 45 to 135.
            b[kHeading] = SpellRandSigned(4500) + 9000;
        }
    }
    // Spawners run before the updates of what they spawn: the bursts make beams and rays, and the
    // beams make trails and glitter. Reversing a pair would delay the new records by a frame.
    UpdateBursts(s);
    UpdateBeams(s,
                {.first = kBeamFirst, .end = kBeamEnd, .trailFirst = kTrailFirst, .trailEnd = kTrailEnd, .image = 21},
                &Glitter);
    UpdateSparks(s, kGlitterFirst, kGlitterEnd);
    UpdateShortRays(s, kRayFirst, kRayEnd, 3, 6, 4, 60);
    UpdateLongRays(s, kLongRayFirst, kLongRayEnd, 3);
    // The first flash fades from 60 at frame 18 to 10 at frame 23, the second from 90 at the hit
    // frame 44 to 15 at frame 49.
    if (frame >= 18 && frame <= 23) Flash(s, 240 - 10 * frame);
    if (frame >= 44 && frame <= 49) Flash(s, 750 - 15 * frame);
    // A sawtooth that runs 24, 20, 16, 12, 8, 4 and starts over every six frames. One restart
    // falls on frame 44, the hit. Outside the span the request is set back to 0.
    s.system->shakeRequest = frame >= 26 && frame <= 49 ? 24 - 4 * ((frame - 26) % 6) : 0;
    s.HitStop(frame, 27, 30, 18);
    s.HitStop(frame, 44, 47, 50);
    return s.FrameResult(frame);
}

int AnimateOrbCircle(CSpell& s, int frame) {
    using namespace character29orb;
    constexpr int kHit = 24, kEnd = 64;
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00588.ogg", kImages, kCircleImages,
                    SoundOrder::BeforeImages))
        return s.FrameResult(frame);
    FootGlow(s, frame, 31, kGlowHeights);
    // The strength jumps from 250 to 750 at frame 20, then loses 25 a frame and reaches 0 at frame
    // 50.
    SpellBlend(plat::kBlendAdd, frame <= 19 ? 250 : 1250 - 25 * int64_t{frame});
    const double size = CGameSystem::TweenReal(3.0, 30, TWEEN_EASE_OUT, 3.0, frame - 10);
    // A third of the width as height makes the circle look laid flat; at 12 degrees a frame it
    // turns once in 30 frames.
    s.system->DrawTransformedImage(s.TargetCenterX(), s.TargetCenterY(), size, size / 3,
                                   Degrees(12 * static_cast<double>(frame)), s.Image(51));
    if (frame == 8) SpawnSkullOrb(s, kOrbFirst, kOrbEnd);
    s.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* o) {
        sinkingorb::DrawOrb(s, o, kLook);
        sinkingorb::AdvanceOrb(o);
        if (o[sinkingorb::kAlpha] < 0) o[PARTICLE_AGE] = 0;
        // From frame 30 on the orb loses what it gained.
        if (frame == 30 && o[kFading] == 0) {
            // The flag makes the sign change happen once: a second pass at frame 30 would
            // otherwise turn the fade back into a gain.
            o[kFading] = 1;
            o[sinkingorb::kAlphaStep] = -o[sinkingorb::kAlphaStep];
        }
        // Also stops an orb freed just above: its age is now 0, which would pass the age tests
        // below and shed once more.
        if (o[sinkingorb::kAlpha] < 1) return;
        const int64_t a = o[PARTICLE_AGE];
        if (a < 30) {
            driftingsparks::SkullSparks(s, o, kSparkFirst, kSparkEnd, 3, 40);
            // The cloud of sparks widens with the orb's age, from 90 pixels to each side at age 1
            // to 370 at age 29.
            const int64_t spread = a * 1000 + 8000;
            for (int i = 0; i < 5; ++i)
                driftingsparks::SpawnAt(s, kSparkFirst, kSparkEnd, [&] {
                    return driftingsparks::Spawn{.x = o[PARTICLE_X] + SpellRandSigned(spread),
                                                 .y = o[PARTICLE_Y] + SpellRandSigned(spread),
                                                 .speed = SpellRand(1600) + 100,
                                                 .speedDivisor = SpellRand(15) + 110,
                                                 .direction = SpellRandSigned(3599),
                                                 .rotation = SpellRand(3599),
                                                 .size = SpellRand(1600) + 160,
                                                 .rotationStep = SpellRand(30) + 10,
                                                 .sizeDivisor = SpellRand(10) + 115,
                                                 .directionStep = SpellRandSigned(24),
                                                 .alpha = 255,
                                                 .alphaStep = 0,
                                                 .image = 40};
                });
        }
        if (a < 36) driftingsparks::SkullMotes(s, o, kMoteFirst, kMoteEnd, 4, 31);
    });
    Sheddings(s, frame);
    if (frame >= 10 && frame <= 40 && frame % 2 == 0) {
        int k = -1;
        // Also yields the index of the record taken, which sets the circle's size below; it is
        // read only when a record was found.
        SpellInt* c = s.SpawnRecord(kCircleFirst, kCircleEnd, SPELL_PARTICLE_INTS, &k);
        if (c) {
            c[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100;
            c[PARTICLE_Y] = int64_t{s.TargetCenterY()} * 100;
            // The slot decides the size: the first gives 1000, the next 1200, the sixteenth 4000.
            // A circle that takes over a freed slot repeats that slot's size.
            c[circle::kWidth] = 1000 + 200 * (k - kCircleFirst);
            // Between 50 and about 83 percent of the width: a draw of 10 on width 2000 gives 1200.
            c[circle::kHeight] = ScaleDiv(SpellRand(33) + 50, c[circle::kWidth], 100);
            c[circle::kAngle] = SpellRand(3599);
            c[circle::kAlpha] = 400;
            c[circle::kAlphaStep] = -20;
        }
    }
    s.ForEachLive(kCircleFirst, kCircleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[circle::kAlpha]);
        s.system->DrawRotatedImageXY(
            SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[circle::kWidth]) / 1000,
            static_cast<double>(r[circle::kHeight]) / 1000, Tenths(r[circle::kAngle]), s.Image(50), 1);
        ++r[PARTICLE_AGE];
        // Only the height shrinks, so the circle flattens towards a line: 500 becomes 457, then
        // 417. Falling below 10 is what frees the record, not the alpha, which goes from 400 to 0
        // in 20 updates.
        r[circle::kHeight] = ScaleDiv(r[circle::kHeight], 100, 107);
        r[circle::kHeight] -= 10;
        if (r[circle::kHeight] < 10) r[PARTICLE_AGE] = 0;
        r[circle::kAlpha] += r[circle::kAlphaStep];
    });
    // Two glows a frame, at random places across a width of 1920 pixels.
    if (frame >= 12 && frame <= 35)
        for (int i = 0; i < 2; ++i)
            SpawnRisingSparkAt(s, kGlowFirst, kGlowEnd, int64_t{SpellRand(1920)} * 100, 40, 2000, -100, kRisingSparkY,
                               kRisingSparkRanges);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
    // Starts at 160 on the hit frame 24 and falls to 28 at frame 35.
    if (frame >= 24 && frame <= 35) Flash(s, 448 - 12 * frame);
    if (frame >= 12 && frame <= 23) s.system->shakeRequest = 12;
    // The steady shake of 12 before the hit jumps to 48 at frame 24 and dies down to 2 at frame
    // 47.
    if (frame >= 24 && frame <= 47) s.system->shakeRequest = 2 * (48 - frame);
    s.HitStop(frame, 26, 29, 50);
    return s.FrameResult(frame);
}

} // namespace character29
