// 787's raise: glows gather at the target's base and a disc turns above it while columns of light rise from below the
// screen; then a flat magic circle, a rising spiral of streaks, blobs, motes and trails follow a flash.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/ShadedGlows.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character39 {

namespace raise39 {

constexpr int kColumns = 100, kColumnsEnd = 200;
constexpr int kEmitters = 300, kEmittersEnd = 400;
constexpr int kMotes = 400, kMotesEnd = 800;
constexpr int kTrails = 5000, kTrailsEnd = 6000;
// Blob records have 10 ints, fields 0 to 9, so kDirectionStep at 10 does not fit and Blobs leaves
// it alone. Each spawn and walk over this range must pass kBlobInts.
constexpr int kBlobs = 7500, kBlobsEnd = 7800, kBlobInts = 10;
constexpr int kSpiral = 7800, kSpiralEnd = 8000;
constexpr int kGlows = 8000, kGlowsEnd = 10000;

// Emitter and blob fields (motes use the rotation, size, rotation step and size factor of the same places).
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10;
// Shares place 9 with kSizeDivisor but works the other way round: the divisor shrinks a size when
// above 100, the factor when below 100.
constexpr int kMoteSizeFactor = 9, kMoteAlpha = 11, kMoteImage = 12;
// Spiral streak fields.
constexpr int kRadius = 3, kSpiralAngle = 4, kRiseSpeed = 5, kSpeedFactor = 6, kMotion = 7, kImageAngle = 8,
              kScaleX = 9, kScaleY = 10, kAlpha = 11, kScaleXFactor = 12, kScaleYFactor = 13, kImage = 14;

// Narrows the 64-bit time for Tween. Layers also calls it before frame 8 with a negative time, but
// uses that result only from frame 8 on.
int EaseOut(int target, int duration, double exponent, int64_t t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, SaturateInt(t));
}

void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {1, "Content/img1/Spell/Blur01_GR.png"},         {2, "Content/img1/Spell/Blur01_OL.png"},
        {10, "Content/img1/Spell/Blur01_GR.png"},        {11, "Content/img1/Spell/Spark01_OL.png"},
        {12, "Content/img1/Spell/Spark02_WH.png"},       {20, "Content/img1/Spell/Earth01_BL.png"},
        {21, "Content/img1/Spell/Blur01_GR.png"},        {30, "Content/img1/Spell/CLine01_OL.png"},
        {32, "Content/img1/Spell/MagicCircle03_OL.png"}, {33, "Content/img1/Spell/Ball02_GR.png"},
        {40, "Content/img1/Spell/Blur01_OL.png"},        {41, "Content/img1/Spell/Ball02_GR.png"},
        {42, "Content/img1/Spell/Blur01_GR.png"},        {50, "Content/img1/Spell/CLine01_GR.png"},
        {60, "Content/img1/Spell/Paralys01_YE.png"},     {61, "Content/img1/Spell/Paralys02_YE.png"},
        {62, "Content/img1/Spell/Blur01_OR.png"},
    };
    LoadImagesThenSound(s, kImages, "Content/se1/Spell/00787.ogg");
}

void Layers(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    const int tx = s.TargetX(), ty = s.TargetY();
    // During frames 8 to 17 the layers fade in, each at its own rate, and afterwards they follow
    // falling lines. The first group climbs from 0 to 225, jumps to 600 at frame 18 and reaches 0
    // at frame 48.
    const bool early = f >= 8 && f <= 17;
    // Eases through 800 degrees, a little over two turns, in 48 frames. It starts fast and comes
    // to rest at frame 56, shortly before the spell ends.
    const double turn = Degrees(EaseOut(800, 48, 4.0, f - 8));
    SpellBlend(plat::kBlendAdd, early ? 25 * (f - 8) : 960 - 20 * f);
    if (f >= 8) {
        // Slot 0 is never loaded: the turning layer draws nothing.
        const double flat = 0.8 + 0.01 * static_cast<double>(f);
        sys.DrawTransformedImage(tx, ty, flat, flat / 3, turn, s.Image(0));
        sys.DrawRotatedImageXY(tx, ty, 1.0, 1.0 / 3, 0, s.Image(1), 1);
        sys.DrawRotatedImageXY(tx, ty, 2.0, 2.0 / 3, 0, s.Image(1), 1);
    }
    // Reaches 216 at frame 17, continues from 300 at frame 18 and is gone at frame 43.
    SpellBlend(plat::kBlendAdd, early ? 24 * (f - 8) : 516 - 12 * f);
    if (f >= 8) sys.DrawRotatedImageXY(tx, ty, 8.0, 8.0 / 3, 0, s.Image(1), 1);
    SpellBlend(plat::kBlendAdd, early ? 20 * (f - 8) : 516 - 12 * f);
    if (f >= 8) {
        // The two blurs go under the disc and share its centre, 320 pixels above the target's
        // base.
        sys.DrawRotatedImage(tx, ty - 320, 4.0, 0, s.Image(21), 1, 0, 1);
        sys.DrawRotatedImage(tx, ty - 320, 2.0, 0, s.Image(21), 1, 0, 1);
        sys.DrawRotatedImage(tx, ty - 320, 0.6, turn, s.Image(20), 1, 0, 1);
    }
    if (f >= 16) {
        const double circle = Degrees(12 * f);
        // Lifts the balls and the small circle from 30 to 270 pixels above the base by frame 46.
        // Draw repeats this curve in hundredths of a pixel for the orb sparks, so the two must be
        // changed together.
        const int y = ty - 30 - EaseOut(240, 30, 3.0, f - 16);
        const double g = static_cast<double>(f - 16);
        // Goes from 600 at frame 16 to 0 at frame 46, just when the rise ends.
        SpellBlend(plat::kBlendAdd, 920 - 20 * f);
        sys.DrawRotatedImage(tx, ty, 4 + 0.1 * g, 0, s.Image(7), 1, 0, 1); // slot 7 is never loaded
        // Drawn twice on the same spot, as two additive passes add up to a brighter ball.
        sys.DrawRotatedImage(tx, y, 1.33, 0, s.Image(33), 1, 0, 1);
        sys.DrawRotatedImage(tx, y, 1.33, 0, s.Image(33), 1, 0, 1);
        sys.DrawTransformedImage(tx, y, 0.75, 0.25, circle, s.Image(32));
        // Gone by frame 36, ten frames before the rising part. The two circles grow at different
        // rates, from 1.2 and 1.6 to 1.44 and 1.96, so the gap between them widens.
        SpellBlend(plat::kBlendAdd, 720 - 20 * f);
        const double near = 1.2 + 0.012 * g, far = 1.6 + 0.018 * g;
        sys.DrawTransformedImage(tx, ty - 80, near, near / 3, circle, s.Image(32));
        sys.DrawTransformedImage(tx, ty - 100, far, far / 3, circle, s.Image(32));
    }
}

void Blobs(CSpell& s, int64_t f) {
    // Two blobs a frame over 12 frames make at most 24. When no record is free the blob is left
    // out.
    if (f >= 16 && f <= 27)
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s.SpawnRecord(kBlobs, kBlobsEnd, kBlobInts)) {
                r[PARTICLE_X] = (int64_t{s.TargetX()} + SpellRandSigned(240)) * 100;
                r[PARTICLE_Y] = (int64_t{s.TargetY()} - SpellRand(400)) * 100;
                r[kSpeed] = SpellRand(400);
                r[kSpeedDivisor] = SpellRand(15) + 110;
                r[kDirection] = SpellRand(3599);
                r[kRotation] = SpellRand(3599);
                r[kSize] = SpellRand(2000) + 100;
                r[kRotationStep] = SpellRand(4) + 20;
                r[kSizeDivisor] = SpellRand(18) + 112;
            }
    // A pass of its own, so that underlays of later blobs cannot cover glows of earlier ones.
    // Nothing moves until the second pass, so both layers of a blob share one position.
    s.ForEachLive(kBlobs, kBlobsEnd, kBlobInts,
                  [&](SpellInt* r) { shadedglows::DrawUnderlay(s, r, 50, 800, 660, 40); });
    s.ForEachLive(kBlobs, kBlobsEnd, kBlobInts, [&](SpellInt* r) {
        shadedglows::DrawGlow(s, r, 42, 40, 41);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // The fixed 33 makes sure the size runs out, where division alone would slow down near 0.
        // A size of 100 with divisor 112 goes to 56, 17 and then -18.
        r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - 33;
        // An age of 0 frees the record. This has to come after the age was raised, or the
        // increment would bring it back to life.
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    });
}

void Spiral(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // At most 24 x 6 = 144 streaks are made, which fits the 200 records of the range even if none
    // has ended.
    if (f >= 16 && f <= 39)
        for (int i = 0; i < 6; ++i) {
            int index = 0;
            SpellInt* r = s.SpawnRecord(kSpiral, kSpiralEnd, SPELL_PARTICLE_INTS, &index);
            if (!r) continue;
            r[PARTICLE_X] = int64_t{s.TargetX()} * 100;
            r[PARTICLE_Y] = int64_t{s.TargetY()} * 100 - 12000;
            r[kRadius] = SpellRand(1200) + 12000;
            // The birth angle moves on 12 degrees a frame with up to 20 degrees of scatter, and
            // odd records stand half a turn away, which gives two arms. The angle stays fixed
            // afterwards, so the spiral comes from the order of birth and not from streaks
            // circling.
            r[kSpiralAngle] = (f - 16) * 1200 + 2000 - SpellRand(4000) + (index % 2 == 1 ? 18000 : 0);
            r[kRiseSpeed] = SpellRand(1200) + 4800;
            r[kSpeedFactor] = 80 - SpellRand(5);
            r[kMotion] = -9000;
            r[kImageAngle] = 9000;
            r[kScaleX] = SpellRand(1200) + 600;
            r[kScaleY] = SpellRand(800) + 200;
            // Later streaks start dimmer: 960 at frame 16, but 40 at frame 39, which lasts just
            // three updates at 16 each.
            r[kAlpha] = 1600 - 40 * f;
            r[kScaleXFactor] = 90;
            r[kScaleYFactor] = 95 - SpellRand(5);
            r[kImage] = 30;
        }
    s.ForEachLive(kSpiral, kSpiralEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Hundredths(r[kSpiralAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        // A third of the height lays the circle flat, as with the magic circles.
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], angle) / 3;
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 3);
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 1000,
                               static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kImageAngle]), s.Image(r[kImage]),
                               1);
        r[PARTICLE_AGE] += 1;
        const double motion = Hundredths(r[kMotion]);
        r[PARTICLE_X] += PolarX(r[kRiseSpeed], motion);
        r[PARTICLE_Y] += PolarY(r[kRiseSpeed], motion);
        // The rise slows by a constant share, so it has a limit. A speed of 4800 at 80 percent
        // adds up to about 4800 / 0.2 = 24000, or 240 pixels.
        r[kRiseSpeed] = ScaleDiv(r[kRiseSpeed], r[kSpeedFactor], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], 90, 100);
        // The extra 3 brings the height below 1 in the end. Whichever runs out first, height or
        // alpha, frees the streak.
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100) - 3;
        if (r[kScaleY] < 1) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 16;
        if (r[kAlpha] < 1) r[PARTICLE_AGE] = 0;
    });
}

void Motes(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // One emitter a frame, 19 at most. Directions and rotations here are in tenths of a degree,
    // unlike the hundredths in Spiral.
    if (f >= 12 && f <= 30)
        if (SpellInt* r = s.SpawnRecord(kEmitters, kEmittersEnd)) {
            r[PARTICLE_X] = (int64_t{s.TargetCenterX()} + SpellRand(200) - 100) * 100;
            r[PARTICLE_Y] = (int64_t{s.TargetCenterY()} + SpellRand(200) - 100) * 100;
            r[kSpeed] = SpellRand(2000) + 5000;
            r[kSpeedDivisor] = SpellRand(10) + 120;
            r[kDirection] = SpellRand(3599);
            r[kRotation] = SpellRand(3599);
            r[kSize] = SpellRand(1500) + 10;
            r[kRotationStep] = SpellRand(100) + 20;
            r[kSizeDivisor] = SpellRand(20) + 160;
            // A turn of up to 24 degrees a frame either way, fixed at birth, which bends the
            // emitter's path into a curve.
            r[kDirectionStep] = 240 - SpellRand(480);
        }
    // Emitters are not drawn. They wander and drop one mote per update, and the motes lie in
    // another range, so spawning them does not disturb this walk.
    s.ForEachLive(kEmitters, kEmittersEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        r[PARTICLE_AGE] += 1;
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        r[kRotation] += r[kRotationStep];
        // The size serves only as a lifetime. The largest, about 1510 with divisor 160, runs 933,
        // 573, 348, 207, 119, 64, 30, 8 and ends at the eighth update.
        r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - 10;
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        // Comes after the size test, so an emitter still drops a mote on the update that ends it.
        if (SpellInt* m = s.SpawnRecord(kMotes, kMotesEnd)) {
            m[PARTICLE_X] = r[PARTICLE_X] + int64_t{SpellRand(2000)} - 1000;
            m[PARTICLE_Y] = r[PARTICLE_Y] + int64_t{SpellRand(2000)} - 1000;
            m[kRotation] = SpellRand(3599);
            m[kSize] = SpellRand(600) + 100;
            m[kRotationStep] = 0;
            // A factor of 100 with a rotation step of 0 leaves a mote's size and angle as they
            // are, so fading alone ends it. At 40 an update, a start of 300 lasts 8 updates.
            m[kMoteSizeFactor] = 100;
            m[kMoteAlpha] = SpellRand(200) + 300;
            m[kMoteImage] = 60 + SpellRand(1);
        }
    });
    s.ForEachLive(kMotes, kMotesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kSize]) / 1000, turn = Tenths(r[kRotation]);
        // The blur at a third of the alpha goes under the bright image as its halo.
        SpellBlend(plat::kBlendAdd, r[kMoteAlpha] / 3);
        sys.DrawRotatedImage(x, y, size, turn, s.Image(62), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kMoteAlpha]);
        sys.DrawRotatedImage(x, y, size, turn, s.Image(r[kMoteImage]), 1, 0, 1);
        r[PARTICLE_AGE] += 1;
        r[kRotation] += r[kRotationStep];
        r[kSize] = ScaleDiv(r[kSize], r[kMoteSizeFactor], 100);
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kMoteAlpha] -= 40;
        if (r[kMoteAlpha] < 1) r[PARTICLE_AGE] = 0;
    });
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 1) Load(s);
    Layers(s, f);
    if (f >= 16 && f <= 34) {
        const int64_t x = int64_t{s.TargetX()} * 100, y = int64_t{s.TargetY()} * 100 - 3000;
        // The same easing, length and start as the rising ball in Layers, with 24000 hundredths
        // standing for its 240 pixels. The sparks therefore leave from the ball as it climbs.
        const int rise = EaseOut(24000, 30, 3.0, f - 16);
        for (int i = 0; i < 8; ++i)
            glowlooks::SpawnOrbSpark(s, kGlows, kGlowsEnd, x, y - rise, 10);
    }
    Blobs(s, f);
    Spiral(s, f);
    // One column a frame, 19 in all, scattered up to 200 pixels to either side of the target's
    // centre and starting at Y 1188.
    if (f >= 1 && f <= 19)
        SpawnColumn(s, kColumns, kColumnsEnd, (int64_t{s.TargetCenterX()} + SpellRand(400) - 200) * 100, 118800, -2000,
                    200);
    UpdateColumns(s, kColumns, kColumnsEnd, 2);
    Motes(s, f);
    if (f >= 10 && f <= 23)
        for (int i = 0; i < 2; ++i) {
            // The strip widens with the frame, from 160 pixels on either side at frame 10 to 368
            // at frame 23, and the speed's base and range grow with it.
            const int x = SaturateInt((int64_t{s.TargetCenterX()} + SpellRandSigned(16 * f)) * 100);
            const int speed = SaturateInt(SpellRand(800 * f + 24000) + 200 * f + 6000);
            const int factor = SpellRand(4) + 100;
            s.SpawnTrailParticle(kTrails, kTrailsEnd, x, 135000, speed, factor, -9000, 0, 200, SpellRand(300) + 100,
                                 255, 50, 10, 5);
        }
    // Drawn into a variable first, because C++ does not fix the order in which a call's arguments
    // are evaluated. With both SpellRand calls inside the call, the two numbers could change
    // places.
    const int childSpeedDivisor = SpellRand(10) + 125;
    s.UpdateTrailParticles(kTrails, kTrailsEnd, kGlows, kGlowsEnd, 2, 200, 1, childSpeedDivisor, 12,
                           SpellRand(5) + 110);
    // Glows come after the orb sparks and the trails, which both feed this range, so what they add
    // can be handled in the same frame.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    // Begins at 50 on frame 16 and drops by 5 a frame to 5 on frame 25.
    if (f >= 16 && f <= 25) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(130 - 5 * f));
    // Falls from 48 at frame 16 to 6 at frame 23 and is 0 on other frames, which clears the
    // request.
    sys.shakeRequest = f >= 16 && f <= 23 ? SaturateInt((24 - f) * 6) : 0;
}

} // namespace raise39

int AnimateRaise(CSpell& spell, int frame) {
    spell.endFrame = 58;
    spell.hitFrame = 20;
    spell.DrawScreenDim(frame, 58, 220);
    // The dim above has already been drawn by now, so the light lies over it. A null system skips
    // the effect but not the frame result.
    if (spell.system) raise39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39
