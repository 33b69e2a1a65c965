// The record kinds character 27's animations share: rain streaks, shadowed rising orbs, swirling waves and the
// light ellipse at the target.
#include "spells/c25_27/Character27.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character27 {

namespace layers27 {} // namespace layers27

// Draws and steps pools of records that the animations fill, then frees the spent ones by setting
// their age to 0. Without a system the drawing is skipped, but records still move, shed glows and
// expire. A streak is drawn, sheds its glows, is handed to the hook and only then moves, so the
// hook sees the position just drawn and its changes feed this frame's step.
void UpdateRainStreaks(CSpell& s, const StreakRule& rule, int imageShift, int childField, int childShift,
                       StreakHook hook) {
    using namespace trail;
    using namespace layers27;
    s.ForEachLive(rule.first, rule.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = static_cast<double>(r[kSize]);
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // Size and stretch together give the length, size alone the thickness: size 400 with
            // stretch 150 and divisor 200 is drawn 3 long and 2 high.
            DrawRotatedXYAt(s, r, StretchedScale(r[kSize], r[kStretch], rule.widthDivisor), size / 200,
                            Hundredths(r[kRotation]), r[kImage] + imageShift);
        }
        // A negative childField means a fixed image, so no field is read: -1 with a shift of 40
        // gives image 40.
        const int64_t child = childField >= 0 ? r[childField] + childShift : childShift;
        for (int i = 0; i < rule.glowCount; ++i) {
            const int64_t x = r[PARTICLE_X] + SpellRandSigned(200);
            const int64_t y = r[PARTICLE_Y] + SpellRandSigned(200);
            // Random up to the streak's own speed, with 100 added so that a glow always has some
            // speed.
            const int speed = SpellRand(r[kSpeed]) + 100;
            const int divisor = 125 + SpellRand(10);
            // In 1/100 degree: a spread of 800 lets glows leave within 8 degrees of the heading.
            const int direction =
                SaturateInt(r[kDirection] + (rule.directionSpread ? SpellRandSigned(rule.directionSpread) : 0));
            const int directionStep = rule.directionSpread ? SpellRandSigned(100) : 0;
            // Larger streaks shed larger glows: size 400 gives a scale from 100 to about 4900. The
            // product saturates instead of overflowing.
            SpawnGlow(s, rule.glowFirst, rule.glowEnd,
                      GlowSpawn{.x = x,
                                .y = y,
                                .speed = speed,
                                .speedDivisor = divisor,
                                .direction = direction,
                                .directionStep = directionStep,
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = SaturateInt(100 + int64_t{SpellRand(MulSaturate64(12, r[kSize]))}),
                                .scaleDivisor = 110 + SpellRand(5),
                                .alpha = rule.glowAlpha,
                                .alphaStep = rule.glowAlphaStep,
                                .image = SaturateInt(child)});
        }
        if (hook) hook(s, r);
        const int64_t age = ++r[PARTICLE_AGE];
        // The move uses the speed and direction from before this frame's step; the new values
        // count from the next frame.
        const double heading = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        // The image angle has its own step, apart from the heading's. A streak that curves needs
        // matching steps in both, or its image no longer points along its path.
        r[kRotation] += r[kRotationStep];
        // Only the right or the bottom edge is tested, so a streak heading any other way ends by
        // its life alone.
        const bool out = rule.acrossScreen ? r[PARTICLE_X] >= 288000 : r[PARTICLE_Y] >= 162000;
        if (age >= rule.life || out) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Uses the glow layout's field offsets but holds angles in 1/10 degree, where glows use 1/100, so
// these records belong to UpdateShadowedOrbs and not to a glow update. Straight up is -900. When
// no record is free, no orb appears.
void SpawnRisingOrb(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t scaleRange) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[glow::kSpeed] = 400 + SpellRand(1200);
    r[glow::kSpeedDivisor] = 110 + SpellRand(15);
    r[glow::kDirection] = -600 - SpellRand(600);
    r[glow::kRotation] = SpellRand(3599);
    r[glow::kScale] = 10 + int64_t{SpellRand(scaleRange)};
    r[glow::kRotationStep] = 20 + SpellRand(4);
    r[glow::kScaleDivisor] = 130 + SpellRand(20);
}

// Two passes, because a single one would let the dark copy of a later orb cover the light of an
// earlier one. The first pass changes no record, so both draw the same scale and angle.
void UpdateShadowedOrbs(CSpell& s, int first, int end, int imageA, int imageB) {
    using namespace glow;
    using namespace layers27;
    if (s.system) {
        s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[kScale]) / 1000, turn = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(50, 50, 50);
            DrawRotatedAt(s, r, scale, turn, imageA);
            SpellBlend(plat::kBlendAdd, 255);
            plat::SetDrawBright(255, 255, 255);
            DrawRotatedAt(s, r, scale, turn, imageB);
        });
    }
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            const double scale = static_cast<double>(r[kScale]) / 1000, turn = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, 255);
            plat::SetDrawBright(255, 255, 255);
            DrawRotatedAt(s, r, scale, turn, imageA);
            DrawRotatedAt(s, r, scale, turn, imageB);
            SpellBlend(plat::kBlendNone, 255);
        }
        ++r[PARTICLE_AGE];
        const double heading = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // The divisor shrinks in proportion and the 20 ends the tail: 1300 with divisor 130
        // becomes 1000 - 20 = 980. Small orbs go below 10 at once and are drawn for one frame
        // only.
        r[kScale] = int64_t{ScaleDiv(r[kScale], 100, r[kScaleDivisor])} - 20;
        if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Waves stay where they were spawned and only turn, change size and fade.
void UpdateWaves(CSpell& s, int first, int end, int blendMode, int image0, int image1) {
    using namespace layers27;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(blendMode, r[12]);
            plat::SetDrawBright(255, 255, 255);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double w = static_cast<double>(r[8]), h = static_cast<double>(r[10]), turn = Hundredths(r[3]);
            // Dividing by 960 makes the back image about 4 percent larger than the front one, so
            // it shows as a rim.
            s.system->DrawTransformedImage(x, y, w / 960, h / 960, turn, s.Image(image1));
            s.system->DrawTransformedImage(x, y, w / 1000, h / 1000, turn, s.Image(image0));
        }
        ++r[PARTICLE_AGE];
        // The angle takes the current step before the step is scaled: 1000 at 90 percent turns 10
        // degrees, then 9, approaching 100 degrees in all.
        r[3] += r[4];
        r[4] = ScaleDiv(r[4], r[5], 100);
        r[8] = ScaleDiv(r[8], r[9], 100);
        r[10] = ScaleDiv(r[10], r[11], 100);
        r[6] = ScaleDiv(r[6], r[7], 100);
        // The fade is subtracted, so field 13 must be positive for a wave to end: alpha 200 with
        // 10 is freed on the 21st update.
        r[12] -= r[13];
        if (r[12] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Leaves the blend mode to the caller. At 12 degrees a frame a full turn takes 30 frames, and the
// 0.03 a frame keeps adding to the tween's size.
void DrawFlatCircle(CSpell& s, int frame, int x, int y, int image, double target) {
    const double c = 0.03 * frame + CGameSystem::TweenReal(target, 20, TWEEN_EASE_OUT, 2.0, frame);
    DrawTransformed(s, x, y, c, c / 3, Degrees(static_cast<double>(frame) * 12), image);
}

void DrawTargetEllipse(CSpell& s, int frame, int x, int y, const Ellipse& e, bool glows) {
    if (!s.system) return;
    const int64_t f = frame;
    // Climbs to 225 on frame 9 and jumps to 500 on frame 10, which holds full strength before the
    // fade shows: with a fall of 10 it drops below 255 at frame 35 and reaches 0 at frame 60.
    SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 500 - e.fall * (f - 10));
    if (glows) {
        const double a = 0.05 * frame + CGameSystem::TweenReal(2.0, 20, TWEEN_EASE_OUT, 2.0, frame);
        const double b = 0.12 * frame + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_OUT, 2.0, frame);
        s.system->DrawRotatedImageXY(x, y, a, a / 3, 0, s.Image(e.glowImage), 1);
        s.system->DrawRotatedImageXY(x, y, b, b / 3, 0, s.Image(e.glowImage), 1);
    }
    // Drawn before the blend is reset, so the circle fades together with the ellipse, with or
    // without the glows.
    if (e.circleImage >= 0) DrawFlatCircle(s, frame, x, y, e.circleImage, e.circleTarget);
    SpellBlend(plat::kBlendNone, 255);
}

// Only returns the strength and leaves setting it to the caller. It starts at 8, peaks at 39,
// drops to 20 on frame 40 and runs down to 1 on frame 59.
int RainShake(int frame) {
    if (frame >= 8 && frame <= 39) return frame;
    if (frame >= 40 && frame <= 59) return 60 - frame;
    return 0;
}

} // namespace character27
