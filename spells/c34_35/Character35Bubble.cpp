// 709: three flat rings turning above the target while a bubble falls onto it trailing drops; at the impact waves
// burst around the target scattering sparks, orbs are thrown up and lines shoot up from below the screen.
#include "spells/c34_35/Character35.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c34_35/Character35Parts.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character35 {

namespace bubble35 {

// Wave fields (angles in hundredths of a degree).
constexpr int kAngle = 3, kAngleStep = 4, kAngleStepFactor = 5, kRadius = 6, kRadiusFactor = 7, kWidth = 8,
              kWidthFactor = 9, kHeight = 10, kHeightFactor = 11, kAlpha = 12, kFade = 13;

// Full paths, so LoadImageFiles is called without a stem table here. Slots 0 and 13 hold the same
// picture: the drops use the first, the bubble's own glow the second.
constexpr SpellFile kFiles[] = {
    {0, "Content/img1/Spell/Blur01_CY.png"},    {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {10, "Content/img1/Spell/Ring02_CY.png"},
    {11, "Content/img1/Spell/CLine01_CY.png"},  {12, "Content/img1/Spell/Bubble02_SP1.png"},
    {13, "Content/img1/Spell/Blur01_CY.png"},   {14, "Content/img1/Spell/Wave02_CY.png"},
    {15, "Content/img1/Spell/Wave01B_CY.png"},  {16, "Content/img1/Spell/Blur01_YE.png"},
    {17, "Content/img1/Spell/CLight01_CY.png"},
};

// The orbs' records begin where the waves' range of 10 to 200 ends. Their glows start at 6000, the
// pool that the drops and the waves' sparks also use, so one UpdateGlowParticles call moves them
// all.
constexpr RisingOrbs kOrbs{.first = 200,
                           .end = 300,
                           .perFrame = 6,
                           .leadSpread = 320,
                           .glowFirst = 6000,
                           .glowImage = 0,
                           .haloImage = 16,
                           .starImage = 17};

class Bubble {
public:
    // Dereferences the spell's system pointer, so a Bubble may be built only while that is set.
    explicit Bubble(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 70, 220);
        if (f == 1) Load();
        // The target is read again on each call before anything uses it. What has to last from
        // frame to frame lives in the spell's records, not in this object.
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        // Rises to 270 at frame 9, is 600 at frame 10 and drops by 18 a frame to 6 at frame 43;
        // later values are negative.
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 780 - 18 * f);
        DrawRingTrio(s_, tx_, ty_ - 40, f, 10);
        if (f <= 29) {
            SpellBlend(plat::kBlendAdd, 25 * f);
            // The fall covers 480 pixels in 30 frames, starting slowly. The bubble is last drawn
            // at frame 29, just short of the target, and the tween would be complete at 30, when
            // the waves begin.
            const int64_t d = CGameSystem::Tween(480, 30, TWEEN_EASE_IN, 2.0, frame);
            Draw(s_, tx_, ty_ - 480 + d, 0.1, 0, 12);
            Draw(s_, tx_, ty_ - 480 + d, 0.33, 0, 13);
        }
        // The drops use the bubble's tween in hundredths of a pixel, 48000 for 480, so each is
        // born where the bubble is on that frame. Changing one tween without the other would part
        // the trail from the bubble.
        if (f <= 25)
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          {.x = tx_ * 100,
                           .y = ty_ * 100 + CGameSystem::Tween(48000, 30, TWEEN_EASE_IN, 2.0, frame) - 48000,
                           .speed = SpellRand(2000) + 1000,
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = 9000,
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(800) + 100,
                           .scaleDivisor = SpellRand(10) + 110,
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 0});
        // 40 waves over five frames, all starting at the target.
        if (f >= 30 && f <= 34)
            for (int i = 0; i < 8; ++i)
                SpawnWave();
        Waves();
        if (f >= 30 && f <= 49) SpawnRisingOrbs(s_, kOrbs, tx_, ty_);
        UpdateRisingOrbs(s_, kOrbs);
        if (f >= 28 && f <= 39)
            for (int i = 0; i < 4; ++i)
                SpawnLine(f);
        // The divisors are drawn into locals because C++ leaves the order of evaluating arguments
        // open; this fixes the order of the random draws. One pair serves every trail moved on
        // this frame.
        const int speedDivisor = SpellRand(10) + 125;
        const int scaleDivisor = SpellRand(5) + 110;
        s_.UpdateTrailParticles(5000, 6000, 6000, 10000, 2, 200, 1, speedDivisor, 12, scaleDivisor);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        // Falls from 10 at frame 30 to 0 at frame 49, so the last write of the window ends the
        // shake. Other frames leave the request alone.
        if (f >= 30 && f <= 49) sys_.shakeRequest = static_cast<int>((50 - f) / 2);
        s_.HitStop(frame, 32, 36, 35);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00709.ogg");
        LoadImageFiles(s_, kFiles);
    }

    // When the range has no free record the wave is dropped without further effect.
    void SpawnWave() {
        SpellInt* r = s_.SpawnRecord(10, 200);
        if (!r) return;
        r[PARTICLE_X] = tx_ * 100;
        r[PARTICLE_Y] = ty_ * 100;
        r[kAngle] = SpellRand(35999);
        // Whole multiples of 1000, so the starting turn is a multiple of 10 degrees a frame. The
        // factor below stays under 100 and slows it: 3000 with a factor of 88 becomes 2640.
        r[kAngleStep] = SpellRand(5) * 1000;
        r[kAngleStepFactor] = 90 - SpellRand(5);
        r[kRadius] = SpellRand(30000) + 10000;
        r[kRadiusFactor] = SpellRand(4) + 101;
        r[kWidth] = SpellRand(200) + 200;
        r[kWidthFactor] = SpellRandSigned(5) + 100;
        // The height starts at a third of the width and shares its factor, so the ellipse keeps
        // its shape, apart from integer rounding, while it grows or shrinks.
        r[kHeight] = r[kWidth] / 3;
        r[kHeightFactor] = r[kWidthFactor];
        // The fade sets the lifetime: with 25 a frame the alpha is 0 after 20 updates, which still
        // counts as live, and the 21st takes it to -25 and frees the record.
        r[kAlpha] = 500;
        r[kFade] = SpellRand(15) + 15;
    }

    void Waves() {
        s_.ForEachLive(10, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            // This point on the orbit is only where the sparks are shed. The wave itself is drawn
            // at its fixed centre and turned by the same angle.
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], a);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            const int64_t x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
            // The picture in slot 15 is drawn about 4 percent larger than the one in slot 14: a
            // width of 960 gives scales of 1.0 and 0.96.
            DrawFlat(s_, x, y, w / 960, h / 960, a, 15);
            DrawFlat(s_, x, y, w / 1000, h / 1000, a, 14);
            ++r[PARTICLE_AGE];
            r[kAngle] += r[kAngleStep];
            r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
            r[kAlpha] -= r[kFade];
            if (r[kAlpha] < 0) {
                // Age 0 marks the record as free. Returning before the loop below keeps a finished
                // wave from shedding sparks with a negative alpha.
                r[PARTICLE_AGE] = 0;
                return;
            }
            // The sparks start at the position worked out before the update but receive the step,
            // age and alpha from after it.
            for (int i = 0; i < 2; ++i)
                glowlooks::SpawnSpiralGlow(s_, 6000, 10000, px, py, r[kAngleStep], r[PARTICLE_AGE], r[kAlpha].Get(), 0);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnLine(int64_t f) {
        // The spread around the target widens with time, from 128 pixels at frame 28 to 480 at
        // frame 39.
        const int64_t x = (tx_ + SpellRandSigned(32 * (f - 24))) * 100;
        const int speed = static_cast<int>(200 * f + SpellRand(800 * f + 24000) + 6000);
        const int factor = SpellRand(4) + 100;
        const int stretch = SpellRand(300) + 100;
        // The start height of 135000 is 1350 pixels, below the screen, and -9000 is a quarter turn
        // in hundredths of a degree, pointing up.
        s_.SpawnTrailParticle(5000, 6000, static_cast<int>(x), 135000, speed, factor, -9000, 0, 200, stretch, 255, 11,
                              0, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int64_t tx_ = 0, ty_ = 0;
};

} // namespace bubble35

int AnimateBubble(CSpell& spell, int frame) {
    // The hit at 30 coincides with the first waves; the end at 70 is the length that Run gives to
    // the screen dim.
    return RunAnimation<bubble35::Bubble>(spell, frame, 30, 70);
}

} // namespace character35
