// Character 37's shared records: lightning bolts, converging streaks, turning ellipses and the file loader.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdio>

namespace character37 {

// The buffer holds the fixed parts plus the digits: id 741 gives "Content/se1/Spell/00741.ogg", 27
// characters and the terminator in 40 bytes. Every call loads the sound into slot 0 again, so a
// further batch of images should go straight to LoadImageFiles.
void LoadFiles(CSpell& spell, int id, std::initializer_list<SpellFile> images) {
    char sound[40];
    std::snprintf(sound, sizeof sound, "Content/se1/Spell/%05d.ogg", id);
    spell.LoadSoundAt(0, sound);
    LoadImageFiles(spell, images);
}

// When SpawnRecord yields no record the bolt is dropped and the caller is not told. The age is not
// written here, so the record's life starts from whatever SpawnRecord sets, and UpdateBolts ends
// it.
void SpawnBolt(CSpell& spell, int first, int end, const BoltInit& b) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = b.x;
    r[PARTICLE_Y] = b.y;
    r[bolt::kAngle] = b.angle;
    r[bolt::kScaleX] = b.scaleX;
    r[bolt::kScaleXFactor] = b.scaleXFactor;
    r[bolt::kScaleY] = b.scaleY;
    r[bolt::kScaleYFactor] = b.scaleYFactor;
    r[bolt::kAlpha] = b.alpha;
    r[bolt::kAlphaStep] = b.alphaStep;
    r[bolt::kGlowImage] = b.glowImage;
    r[bolt::kBoltImage] = b.boltImage;
}

// The length keeps its x scale (factor 100) while the thickness loses 1 to 3 percent a frame, so
// the bolt thins without shortening. Alpha 400 falling by 60 is drawn seven times, at 400 down to
// 40, before it reaches -20 and UpdateBolts frees the record.
void SpawnBoltAround(CSpell& spell, int first, int end, int64_t x, int64_t y, int yScaleRange, int glow) {
    SpawnBolt(spell, first, end,
              {.x = x,
               .y = y,
               .angle = SpellRandSigned(35999),
               .scaleX = 3000 + SpellRandSigned(500),
               .scaleXFactor = 100,
               .scaleY = 300 + SpellRand(yScaleRange),
               .scaleYFactor = 99 - SpellRand(3),
               .alpha = 400,
               .alphaStep = -60,
               .glowImage = glow,
               .boltImage = glow + 1 + SpellRand(3)});
}

// With y growing downwards, 9000 is straight down, and the start at -10800 lies 108 pixels above
// the top edge. The slower fade of 40 gives eleven draws, the last at alpha 0, against seven for a
// bolt from SpawnBoltAround.
void SpawnFallingBolt(CSpell& spell, int first, int end, int64_t x, int glow) {
    SpawnBolt(spell, first, end,
              {.x = x,
               .y = -10800,
               .angle = 9000 + SpellRandSigned(1600),
               .scaleX = 2500,
               .scaleXFactor = 100,
               .scaleY = 500 + SpellRand(2500),
               .scaleYFactor = 99 - SpellRand(3),
               .alpha = 400,
               .alphaStep = -40,
               .glowImage = glow,
               .boltImage = glow + 1 + SpellRand(3)});
}

void SpawnRisingBolts(CSpell& spell, int first, int end, int spread, int yScale, int yScaleRange, int alpha, int glow) {
    for (int i = 0; i < 5; ++i) {
        // The target is widened to 64 bits before the multiplication by 100, so the hundredths
        // cannot overflow an int. Each of the five bolts draws its own offset, angle, thickness
        // and image.
        const int64_t x = (int64_t{spell.TargetX()} + SpellRandSigned(192)) * 100;
        const int64_t y = (int64_t{spell.TargetY()} + SpellRandSigned(54)) * 100;
        SpawnBolt(spell, first, end,
                  {.x = x,
                   .y = y,
                   .angle = -9000 + SpellRandSigned(spread),
                   .scaleX = 2500,
                   .scaleXFactor = 100,
                   .scaleY = yScale + SpellRand(yScaleRange),
                   .scaleYFactor = 99 - SpellRand(3),
                   .alpha = alpha,
                   .alphaStep = -40,
                   .glowImage = glow,
                   .boltImage = glow + 1 + SpellRand(3)});
    }
}

namespace bolts37 {

// The y scale doubles as a distance in 1/100 pixel, so a bolt of y scale 2000 sheds within 20
// pixels of its centre. Speed follows the length: x scale 2500 gives 12500 plus up to as much
// again, aimed within one degree of the bolt's own angle.
void ShedAlong(CSpell& spell, const BoltShed& shed, const SpellInt* r) {
    const int64_t xs = r[bolt::kScaleX], ys = r[bolt::kScaleY];
    const int64_t angle = r[bolt::kAngle];
    SpawnGlow(spell, shed.glowFirst, shed.glowEnd,
              {.x = r[PARTICLE_X] + SpellRandSigned(ys),
               .y = r[PARTICLE_Y] + SpellRandSigned(ys),
               .speed = SaturateInt(5 * xs + SpellRand(5 * xs)),
               .speedDivisor = 115 + SpellRand(10),
               .direction = SaturateInt(angle + SpellRandSigned(100)),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = SpellRand(2 * xs),
               .scaleDivisor = 115 + SpellRand(10),
               .alpha = 2000,
               .alphaStep = shed.alongStep,
               .image = shed.alongImage});
}

// Both divisors in the shed settings must be nonzero, since they divide integers. With x scale
// 2500, sprayDiv 3 and sprayRandDiv 1 the spark's scale is 833 plus a random part below 2500.
void ShedSpray(CSpell& spell, const BoltShed& shed, const SpellInt* r) {
    const int64_t xs = r[bolt::kScaleX];
    const int64_t angle = r[bolt::kAngle];
    const double a = Hundredths(angle);
    // The x and y offsets use separate random distances, so the sparks of a slanted bolt fill the
    // rectangle it spans instead of lying on its axis. At x scale 2500 the reach is 125000, or
    // 1250 pixels.
    const int64_t x = r[PARTICLE_X] + PolarX(SpellRand(50 * xs), a);
    const int64_t y = r[PARTICLE_Y] + PolarY(SpellRand(50 * xs), a);
    SpawnGlow(spell, shed.glowFirst, shed.glowEnd,
              {.x = x,
               .y = y,
               .speed = SpellRand(xs),
               .speedDivisor = 115 + SpellRand(10),
               .direction = SaturateInt(angle + SpellRandSigned(35999)),
               .directionStep = 0,
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = SaturateInt(xs / shed.sprayDiv + SpellRand(xs / shed.sprayRandDiv)),
               .scaleDivisor = 115 + SpellRand(10),
               .alpha = 2000,
               .alphaStep = -300,
               .image = shed.sprayImage});
}

} // namespace bolts37

// Needs a linked system, which the timelines check before drawing. The sparks shed here are merely
// stored as glow records, so the caller has to run UpdateGlowParticles afterwards for them to show
// on the same frame.
void UpdateBolts(CSpell& spell, int first, int end, int frame, const BoltShed& shed) {
    CGameSystem& sys = *spell.system;
    sys.BeginScreenBlend();
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double sx = static_cast<double>(r[bolt::kScaleX]) / 1000;
        const double sy = static_cast<double>(r[bolt::kScaleY]) / 1000;
        const double a = Hundredths(r[bolt::kAngle]);
        // The wide glow goes underneath at a third of the strength, so a bolt at alpha 400 has a
        // glow at 133.
        SpellBlend(plat::kBlendAdd, r[bolt::kAlpha] / 3);
        sys.DrawRotatedImageXY(px, py, sx, sy, a, spell.Image(r[bolt::kGlowImage]), 1);
        SpellBlend(plat::kBlendAdd, r[bolt::kAlpha]);
        sys.DrawRotatedImageXY(px, py, sx, sy, a, spell.Image(r[bolt::kBoltImage]), 1);
        // The age is read before it is raised, so both spark limits test the age at which the bolt
        // has just been drawn.
        const int64_t age = r[PARTICLE_AGE];
        if (age < shed.alongAges)
            for (int i = 0; i < shed.along; ++i)
                bolts37::ShedAlong(spell, shed, r);
        // The even-frame test uses the timeline's frame and not the bolt's age, so all young bolts
        // spray on the same frames.
        if (age < shed.sprayAges && (!shed.sprayEvenFrames || frame % 2 == 0))
            for (int i = 0; i < shed.spray; ++i)
                bolts37::ShedSpray(spell, shed, r);
        r[PARTICLE_AGE] += 1;
        // The factors are percents applied once a frame: a y scale of 2000 with factor 97 becomes
        // 1940, and a factor of 100 holds the size.
        r[bolt::kScaleX] = ScaleDiv(r[bolt::kScaleX], r[bolt::kScaleXFactor], 100);
        r[bolt::kScaleY] = ScaleDiv(r[bolt::kScaleY], r[bolt::kScaleYFactor], 100);
        r[bolt::kAlpha] += r[bolt::kAlphaStep];
        if (r[bolt::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
    sys.EndScreenBlend();
}

namespace streaks37 {
constexpr int kDistance = 3;
constexpr int kLength = 4;
constexpr int kWidth = 5;
constexpr int kAngle = 6; // 1/10 degree
constexpr int kShrink = 7;
constexpr int kImage = 19;
constexpr int kLife = 20;
} // namespace streaks37

// The image number stands for a pair: UpdateStreaks also draws image + 1, so both slots must be
// loaded. Spawning stops at the first refused record, and the rest of the count is dropped.
void SpawnStreaks(CSpell& spell, int first, int end, int64_t cx, int64_t cy, int count, int image) {
    using namespace streaks37;
    for (int i = 0; i < count; ++i) {
        SpellInt* r = spell.SpawnRecord(first, end);
        if (!r) return;
        r[PARTICLE_X] = cx;
        r[PARTICLE_Y] = cy;
        r[kDistance] = (int64_t{SpellRand(3200)} + 320) * 100;
        // Length and width both start at a thousandth of the distance, then the length is
        // stretched 2 to just under 14 times. A distance of 200000 (2000 pixels) gives width 200
        // and, with a stretch of 800 percent, length 1600.
        r[kLength] = r[kDistance] * 100 / 100000;
        r[kLength] = r[kLength] * (200 + SpellRand(1200)) / 100;
        r[kWidth] = r[kDistance] * 100 / 100000;
        r[kAngle] = SpellRand(3599);
        r[kShrink] = 130 + SpellRand(20);
        r[kImage] = image;
    }
}

void UpdateStreaks(CSpell& spell, int first, int end) {
    using namespace streaks37;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        // The centre and angle stay fixed, so the shrinking distance slides the streak inwards
        // along one straight ray.
        const int px = SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], a));
        const int py = SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], a));
        const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
        SpellBlend(plat::kBlendAdd, 100);
        sys.DrawRotatedImageXY(px, py, length / 16, width / 16, a, spell.Image(r[kImage] + 1), 1);
        SpellBlend(plat::kBlendAdd, 200);
        sys.DrawRotatedImageXY(px, py, length / 100, width / 100, a, spell.Image(r[kImage]), 1);
        r[PARTICLE_AGE] += 1;
        // A streak ends by age, not by size, because the divisions below would only bring it ever
        // closer to the centre.
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
        const int64_t shrink = r[kShrink];
        // All three values share one divisor, so the streak keeps its proportions on the way in.
        // With 130, a distance of 200000 becomes 153846 on the next frame.
        r[kDistance] = ScaleDiv(r[kDistance], 100, shrink);
        r[kLength] = ScaleDiv(r[kLength], 100, shrink);
        r[kWidth] = ScaleDiv(r[kWidth], 100, shrink);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void UpdateEllipses(CSpell& spell, int first, int end, int inner, int outer) {
    using namespace ellipse;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Full brightness is set for each ellipse so that a tint left by an earlier draw does not
        // carry over.
        plat::SetDrawBright(255, 255, 255);
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        const double a = Hundredths(r[kAngle]);
        // Dividing by 960 makes the lower image about 4 percent larger than the upper one, which
        // leaves a rim showing: a scale of 1920 is drawn at 2.0 and 1.92.
        sys.DrawTransformedImage(x, y, sx / 960, sy / 960, a, spell.Image(inner));
        sys.DrawTransformedImage(x, y, sx / 1000, sy / 1000, a, spell.Image(outer));
        r[PARTICLE_AGE] += 1;
        r[kAngle] += r[kSpin];
        // The angle has already turned by the old spin: a spin of 200 with factor 95 turns 2
        // degrees now and 1.9 on the next frame.
        r[kSpin] = ScaleDiv(r[kSpin], r[kSpinFactor], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        if (r[kPhase] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        // From alpha 0 with step 20 and peak 60 the draws are at 0, 20, 40, 60, 40, 20 and 0, then
        // -20 frees the record. The peak is tested after the step, so the alpha may pass it by
        // less than one step.
        if (r[kAlpha] < 0)
            r[PARTICLE_AGE] = 0;
        else if (r[kPhase] == 0 && r[kAlpha] >= r[kPeak])
            r[kPhase] = 1;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character37
