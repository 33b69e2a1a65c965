// 725 and 726: scroll comets wheel round the target while sparks of every colour burst from it, rings swell over it
// and an eye opens with a white flash; 726 adds wide arcs from far off and heads bursting out from a ring, all in
// the whole colour wheel.
#include "spells/c36_37/Character36.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character36 {

namespace eye36 {

// Draws one frame of the 725/726 animation per call of Run: images and sound load on frame 1, and
// tests on the frame number then switch on rings, eye, comets and sparks. Eye itself keeps no
// progress; what moves lives in the particle records of CSpell, split into heads from 1, stamps
// from 100 and glows from 8000. Heads are stepped before stamps and glows are drawn, so what a
// head drops shows in the same frame.
constexpr SpellFile kFiles[] = {
    {0, "Content/img1/Spell/Blur01_WH.png"},    {1, "Content/img1/Spell/Spark01_WH.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {10, "Content/img1/Spell/Blur01_WH.png"},
    {30, "Content/img1/Spell/SRing01B_PH.png"}, {31, "Content/img1/Spell/SRing04_PH.png"},
};

// A head of 726 at distance R from the target centre, heading across the radius; ints 17 and 18 its fading age and
// its stamps' alpha step.
struct WheelHead {
    // Distances and speeds are hundredths of a pixel, step is hundredths of a degree per frame.
    // The percents rescale their value after every move, so 100 holds it and 98 takes a step of
    // 1714 to about 1679.
    int distance, speed, speedRange, speedPercent, step, stepPercent, widthPercent, heightPercent, fadeAge,
        stampAlphaStep;
};
// Starts 1200 pixels out at 300 pixels a frame and turns about 17 degrees a frame; speed and turn
// both decay, so the arc changes its curvature as it slows.
constexpr WheelHead kWide{.distance = 120000,
                          .speed = 30000,
                          .speedRange = 0,
                          .speedPercent = 95,
                          .step = 1714,
                          .stepPercent = 98,
                          .widthPercent = 95,
                          .heightPercent = 95,
                          .fadeAge = 10,
                          .stampAlphaStep = -30};
// A constant 60 pixels and 15 degrees a frame close a circle in 24 steps, with a radius of about
// 230 pixels. Changing speed or step alone changes that radius.
constexpr WheelHead kNear{.distance = 30000,
                          .speed = 6000,
                          .speedRange = 0,
                          .speedPercent = 100,
                          .step = 1500,
                          .stepPercent = 100,
                          .widthPercent = 100,
                          .heightPercent = 100,
                          .fadeAge = 20,
                          .stampAlphaStep = -6};
// Turns only 2 degrees a frame while its speed grows by a tenth, so it leaves the 200-pixel ring
// almost straight. Height grows fastest: 800, 1120, 1568.
constexpr WheelHead kBurst{.distance = 20000,
                           .speed = 10000,
                           .speedRange = 5000,
                           .speedPercent = 110,
                           .step = 200,
                           .stepPercent = 100,
                           .widthPercent = 110,
                           .heightPercent = 140,
                           .fadeAge = 10,
                           .stampAlphaStep = -40};

// The three ring sets: from frame `from`, swelling to `target` over `duration` frames.
struct RingSet {
    // There is no end frame: a ring keeps being drawn after its swelling is over and disappears
    // only through the blend value in Run.
    int from;
    double target;
    int duration;
};
// The starts are staggered but the ends lie close together, at frames 44, 34 and 38, so from frame
// 28 on all three sets overlap.
constexpr RingSet kRings[] = {
    {.from = 14, .target = 16.0, .duration = 30},
    {.from = 24, .target = 8.0, .duration = 10},
    {.from = 28, .target = 12.0, .duration = 10},
};

class Eye {
public:
    // Dereferences s.system at once, so the spell must have its system set before an Eye is built.
    Eye(CSpell& s, int classId) : s_(s), sys_(*s.system), wheel_(classId == 726) {}

    void Run(int frame) {
        const int64_t f = frame;
        // The 70 and 60 are repeated in AnimateEye; a new length has to be entered in both places.
        s_.DrawScreenDim(frame, wheel_ ? 70 : 60, 210);
        if (f == 1) Load();
        const int64_t cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        // Ramps from 0 at frame 10 to 135 at frame 19, then jumps to 300 at frame 20 and falls by
        // 10 a frame to 0 at frame 50.
        if (f >= 10 && f <= 19) SpellBlend(plat::kBlendAdd, 15 * (f - 10));
        if (f >= 20) SpellBlend(plat::kBlendAdd, 500 - 10 * f);
        // Draw brightness is global state that the stamp and glow passes change, so the untinted
        // rings and eye need white set first.
        plat::SetDrawBright(255, 255, 255);
        for (const RingSet& ring : kRings)
            if (f >= ring.from) {
                // The added 0.5 gives a ring a visible size at the start of its tween and carries
                // it half a unit past its target, to 16.5 for the first set.
                const double scale = CGameSystem::TweenReal(ring.target, ring.duration, TWEEN_EASE_IN, 4.0,
                                                            clamped::TweenTime(f - ring.from)) +
                                     0.5;
                // Drawing image 30 twice under additive blending doubles its light against the
                // single image 31.
                clamped::Draw(s_, cx, cy, scale, 0, 30);
                clamped::Draw(s_, cx, cy, scale, 0, 30);
                clamped::Draw(s_, cx, cy, scale, 0, 31);
            }
        if (f >= 30) {
            const double t = static_cast<double>(f - 30);
            // The eye starts at 400 and reaches 0 at frame 50. The tenfold copy below starts at
            // 200 and is gone by frame 40, which makes it a short flare around the eye.
            SpellBlend(plat::kBlendAdd, 1000 - 20 * f);
            clamped::Draw(s_, cx, cy, 1.5 + t * 0.005, 0, 20);
            SpellBlend(plat::kBlendAdd, 800 - 20 * f);
            clamped::Draw(s_, cx, cy, 15 + t * 0.1, 0, 20);
        }
        if (wheel_) {
            // One wide and one near head per frame give 22, and the burst below adds 48, so all 70
            // fit the head range even if none has been freed.
            if (f <= 11 && f >= 1) {
                Spawn(kWide);
                Spawn(kNear);
            }
            if (f >= 28 && f <= 43)
                for (int i = 0; i < 3; ++i)
                    Spawn(kBurst);
            UpdateWheelHeads(s_, 1, 100, 100, 1000, 11, 8000, 10000, 0);
        } else {
            if (f >= 1 && f <= 11) {
                // The angle is in hundredths of a degree. Adding 9000 to it turns the heading a
                // quarter circle from the radius, and the positive step then bends the path
                // inward, around the target.
                const int theta = SpellRand(35999);
                const double a = Hundredths(theta);
                SpawnScrollHead(s_, 1, 100,
                                {.x = cx * 100 + PolarX(30000, a),
                                 .y = cy * 100 + PolarY(30000, a),
                                 .speed = 6000,
                                 .speedPercent = 100,
                                 .direction = theta + 9000,
                                 .step = 1500,
                                 .stepPercent = 100,
                                 .width = 2000,
                                 .widthPercent = 100,
                                 .height = 800,
                                 .heightPercent = 100,
                                 .alpha = 40,
                                 .alphaStep = 40,
                                 .colour = 3,
                                 .counter = 1,
                                 .fading = 0,
                                 .firstColour = 3,
                                 .lastColour = 8});
            }
            // The arguments after the ranges are the stamps' alpha step, -6, and the first scroll
            // image slot, 11, which must equal the slot given to LoadImagesWithScrolls in Load.
            UpdateScrollHeads(s_, 1, 100, 100, 1000, -6, 11, 8000, 10000, 0);
        }
        UpdateScrollStamps(s_, 100, 1000, 10);
        if (f >= 1 && f <= 25)
            for (int i = 0; i < 3; ++i)
                Spark(f, cx, cy);
        UpdateTintedGlowParticles(s_, 8000, 10000);
        // The flash falls from 80 at frame 30 to 10 at frame 37.
        if (f >= 30 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(380 - 10 * f));
        const int64_t shakeEnd = wheel_ ? 60 : 50;
        // Written on every frame, so the request returns to 0 by itself. For 726 it counts from 30
        // at frame 30 down to 1 at frame 59, for 725 from 20 to 1.
        sys_.shakeRequest = f >= 30 && f < shakeEnd ? static_cast<int>(shakeEnd - f) : 0;
        s_.HitStop(frame, 30, 34, 35);
    }

private:
    void Load() {
        const SpellFile eye[] = {{20, wheel_ ? "Content/img1/Spell/Eye02_RA.png" : "Content/img1/Spell/Eye02_CY.png"}};
        LoadImagesWithScrolls(s_, kFiles, eye, 11);
        s_.LoadSoundAt(0, wheel_ ? "Content/se1/Spell/00726.ogg" : "Content/se1/Spell/00725.ogg");
    }

    void Spawn(const WheelHead& h) {
        const int theta = SpellRand(35999);
        const double a = Hundredths(theta);
        // The centre is widened to 64 bits before it is scaled to hundredths of a pixel, the unit
        // of all particle positions.
        const int64_t x = int64_t{s_.TargetCenterX()} * 100 + PolarX(h.distance, a);
        const int64_t y = int64_t{s_.TargetCenterY()} * 100 + PolarY(h.distance, a);
        // A zero range skips the random draw altogether, so kWide and kNear use up no random
        // number here.
        const int speed = h.speed + (h.speedRange > 0 ? SpellRand(h.speedRange) : 0);
        // Wheel heads run through the whole colour wheel and need no colour limits, so firstColour
        // and lastColour carry the fade age and the stamp alpha step instead. StepHead reads them
        // that way only when called through UpdateWheelHeads.
        SpawnScrollHead(s_, 1, 100,
                        {.x = x,
                         .y = y,
                         .speed = speed,
                         .speedPercent = h.speedPercent,
                         .direction = theta + 9000,
                         .step = h.step,
                         .stepPercent = h.stepPercent,
                         .width = speed / 3,
                         .widthPercent = h.widthPercent,
                         .height = 800,
                         .heightPercent = h.heightPercent,
                         .alpha = 40,
                         .alphaStep = 40,
                         .colour = 0,
                         .counter = 1,
                         .fading = 0,
                         .firstColour = h.fadeAge,
                         .lastColour = h.stampAlphaStep});
    }

    // A glow of a random colour of the wheel, scattering from the target centre wider each frame.
    void Spark(int64_t f, int64_t cx, int64_t cy) {
        // The limit of the scatter grows with the frame, from 12 pixels at frame 1 to 60 pixels at
        // frame 25.
        const int64_t x = cx * 100 + SpellRandSigned(200 * f + 1000);
        const int64_t y = cy * 100 + SpellRandSigned(200 * f + 1000);
        const int index = SpawnGlow(s_, 8000, 10000,
                                    {.x = x,
                                     .y = y,
                                     .speed = SpellRand(20 * f),
                                     .speedDivisor = 120 + SpellRand(10),
                                     .direction = SpellRand(35999),
                                     .directionStep = SpellRandSigned(40),
                                     .rotation = SpellRand(35999),
                                     .rotationStep = 100 + SpellRand(400),
                                     .scale = SpellRand(20 * f + 500),
                                     .scaleDivisor = 110 + SpellRand(5),
                                     .alpha = 255,
                                     .alphaStep = 0,
                                     .image = 0});
        // An index below the start of the glow range means no record was obtained, and TintRecord
        // does not check its index.
        if (index >= 8000) TintRecord(s_, index, SpellRand(11));
    }

    CSpell& s_;
    CGameSystem& sys_;
    // True for 726 only; any other class id takes the 725 branches.
    bool wheel_;
};

} // namespace eye36

int AnimateEye(CSpell& s, int frame, int classId) {
    return RunAnimation<eye36::Eye>(s, frame, 24, classId == 726 ? 70 : 60, classId);
}

} // namespace character36
