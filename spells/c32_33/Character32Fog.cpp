// 644: a fog swirling round the target while small balls fall in on it, lines converge on it and tilted rings of
// sparks shrink around it. The fog puffs are never freed and grow by 2 % a frame: their saturating records keep
// the growth bounded however long the action runs on.
#include "spells/c32_33/Character32.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cmath>
#include <cstdint>

namespace character32 {

namespace fogrings {

// Fog puff fields (direction in degrees, angle and spin in tenths of a degree).
constexpr int kFogDirection = 3, kFogSpeed = 4, kFogSize = 5, kFogAngle = 6, kFogAlpha = 7, kFogSpin = 8;
// Falling ball fields (angles in tenths of a degree).
constexpr int kDistance = 3, kDirection = 4, kSize = 5, kSpinAngle = 6, kSpin = 7, kDistanceFactor = 8, kSizeFactor = 9;
// Converging line fields.
constexpr int kWidth = 4, kLength = 5, kLineDirection = 6, kShrink = 7;
// Tilted ring fields (angles in hundredths of a degree).
constexpr int kRadius = 3, kRadiusFactor = 4, kEmitter = 5, kEmitterSpeed = 6, kFlatten = 7, kTilt = 8, kTiltStep = 9,
              kSpread = 10, kSpreadFactor = 11, kAlpha = 16, kAlphaStep = 17, kEmitterAccel = 18;

// Draws one frame of a timed effect around the target: it spawns records according to the frame
// number, then draws and ages the live ones. A new object is built for each frame, so what lasts
// lies in the spell's records and image slots. Each kind of record keeps to its own range (puffs
// from 1, balls from 200, lines from 300, rings from 500), because the kinds reuse the same field
// numbers. Balls and rings also throw off glows, and rings throw bursts; Run updates both last, so
// they show on the frame they are born.
class FogRings {
public:
    explicit FogRings(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        if (f == 1) Load();
        // 56 is the endFrame that AnimateFogRings sets, written out a second time here, so a
        // change of length has to reach both.
        s_.DrawScreenDim(f, 56, 220);
        // Read before any spawner runs: balls, puffs, lines and rings take the centre at birth and
        // keep it, while the blurs and circles drawn here follow the target each frame.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        // Rises by 12 a frame and falls by 6, both formulas giving 120 at frame 10, and reaches 0
        // at frame 30. The circles below peak at 300 in the same way and last until frame 60.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * f : 180 - 6 * f);
        Draw(cx_, cy_, 6.0, 0, 1);
        const double t = Degrees(CGameSystem::TweenReal(1200, 60, TWEEN_EASE_OUT, 4, f));
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 360 - 6 * f);
        Draw(cx_, cy_, 0.9 + 0.02 * f, -t, 20);
        Draw(cx_, cy_, 1.0 + 0.04 * f, t, 20);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 315 - 6 * f);
        Draw(cx_, cy_, 4.0, 0, 1);
        if (f <= 31) SpawnBall();
        Balls();
        // Three puffs a frame for 43 frames make 129, which fits the 199 records of the fog range;
        // since none is freed, a longer or denser run has to be checked against that size.
        if (f <= 43)
            for (int i = 0; i < 3; ++i)
                SpawnFog();
        Fog();
        // A line lives at most 20 frames, so at six a frame no more than 120 are alive at once in
        // a range of 200.
        if (f <= 37)
            for (int i = 0; i < 6; ++i)
                SpawnLine();
        Lines();
        if (f == 1 || f == 8 || f == 16 || f == 22) SpawnRing();
        Rings();
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        if (f >= 1 && f <= 5) sys_.shakeRequest = 5 * f;
        if (f >= 6 && f <= 23) sys_.shakeRequest = 40;
        if (f >= 24 && f <= 39) sys_.shakeRequest = 2 * (40 - f);
        s_.HitStop(f, 20, 23, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00644.ogg");
        constexpr SpellFile kImages[] = {
            {1, "Content/img1/Spell/Blur01_CY.png"},    {2, "Content/img1/Spell/Ball01_BL.png"},
            {3, "Content/img1/Spell/Fog01_PU.png"},     {4, "Content/img1/Spell/CLine01_CY.png"},
            {10, "Content/img1/Spell/Blur01_CY.png"},   {11, "Content/img1/Spell/Spark01_PU.png"},
            {12, "Content/img1/Spell/Spark02_WH.png"},  {13, "Content/img1/Spell/CLine02_CY.png"},
            {14, "Content/img1/Spell/CLine02_PI.png"},  {15, "Content/img1/Spell/Blur01_CY.png"},
            {20, "Content/img1/Spell/Circle01_CY.png"}, {30, "Content/img1/Spell/Ring02_CY.png"},
        };
        LoadImageFiles(s_, kImages);
    }

    void Draw(int64_t x, int64_t y, double scale, double radians, int image) {
        DrawRotated(s_, static_cast<int>(x), static_cast<int>(y), scale, radians, image);
    }

    void SpawnBall() { gatheringorbs::SpawnOrb(s_, 200, 300, int64_t{cx_}, int64_t{cy_}, 36000); }

    void Balls() {
        s_.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double dir = Tenths(r[kDirection]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], dir);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], dir);
            SpellBlend(plat::kBlendAdd, 128);
            Draw(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 2500, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            Draw(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 1000, Tenths(r[kSpinAngle]), 2);
            ++r[PARTICLE_AGE];
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            // The flat 10 taken off after the percentage makes the size cross zero in the end,
            // which is what frees the ball.
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - 10;
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
            r[kSpinAngle] += r[kSpin];
            // A ball just freed must stop here: its size is below zero and would go into SpellRand
            // below as a negative range. Balls of age 20 and more fly on without a trail.
            if (r[PARTICLE_AGE] == 0 || r[PARTICLE_AGE] >= 20) return;
            // px and py were taken before the distance shrank, so the glow starts where the ball
            // was just drawn. It heads for the centre, turned by up to 12 degrees to one side.
            const int toCentre = CGameSystem::AngleHundredths(
                ScaleDiv(px, 1, 1), ScaleDiv(py, 1, 1), ScaleDiv(r[PARTICLE_X], 1, 1), ScaleDiv(r[PARTICLE_Y], 1, 1));
            SpawnGlow(s_, 8000, 10000,
                      {.x = px + SpellRandSigned(800),
                       .y = py + SpellRandSigned(800),
                       .speed = SpellRand(800),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = toCentre + SpellRand(1200),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 10 + SpellRand(r[kSize] * 10),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
        });
    }

    void SpawnFog() {
        SpellInt* r = s_.SpawnRecord(1, 200);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_ + 80 - SpellRand(160)} * 100;
        r[PARTICLE_Y] = int64_t{cy_ + 80 - SpellRand(160)} * 100;
        r[kFogDirection] = SpellRand(359);
        r[kFogSpeed] = 1000 + SpellRand(2400);
        r[kFogSize] = 500 + SpellRand(500);
        r[kFogAngle] = SpellRand(3599);
        r[kFogAlpha] = 70 + SpellRand(70);
        r[kFogSpin] = 20 - SpellRand(40);
    }

    void Fog() {
        s_.ForEachLive(1, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kFogAlpha] / 2);
            Draw(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kFogSize]) / 1000,
                 Tenths(r[kFogAngle]), 3);
            ++r[PARTICLE_AGE];
            const double dir = Degrees(r[kFogDirection]);
            r[PARTICLE_X] += PolarX(r[kFogSpeed], dir);
            r[PARTICLE_Y] += PolarY(r[kFogSpeed], dir) / 3;
            // Speed falls to 100/122 each frame, so the whole drift is about 5.5 times the first
            // step: a puff starting at 1000, or 10 px, travels some 55 px sideways at most.
            r[kFogSpeed] = ScaleDiv(r[kFogSpeed], 100, 122);
            r[kFogAngle] += r[kFogSpin];
            r[kFogAlpha] -= 7;
            r[kFogSize] = ScaleDiv(r[kFogSize], 102, 100);
        });
    }

    void SpawnLine() {
        // Drawn before the record is asked for, so a full range still uses up one random number;
        // moving it changes the random sequence that follows.
        const int g = SpellRand(2000);
        SpellInt* r = s_.SpawnRecord(300, 500);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        const int64_t distance = int64_t{g + 320} * 100;
        r[kDistance] = distance;
        // Width and length grow with the distance: 1600 px gives a length of 100, drawn at scale
        // 1, and 320 px gives 20, drawn at 0.2. The width is that same base times 2 to 14.
        r[kWidth] = int64_t{g + 320} * 10000 / 160000 * (200 + SpellRand(1200)) / 100;
        r[kLength] = distance * 100 / 160000;
        r[kLineDirection] = SpellRand(3599);
        r[kShrink] = 120 + SpellRand(20);
    }

    void Lines() {
        s_.ForEachLive(300, 500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double dir = Tenths(r[kLineDirection]);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], dir)),
                                    SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], dir)),
                                    static_cast<double>(r[kWidth]) / 100, static_cast<double>(r[kLength]) / 100, dir,
                                    s_.Image(4), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Distance and length share one divisor, so a line gets shorter in step with its
            // approach. With 120, a line from 1600 px is down to about 50 px after 19 shrinks.
            r[kDistance] = ScaleDiv(r[kDistance], 100, r[kShrink]);
            r[kWidth] = ScaleDiv(r[kWidth], 100, 120);
            r[kLength] = ScaleDiv(r[kLength], 100, r[kShrink]);
        });
    }

    void SpawnRing() {
        SpellInt* r = s_.SpawnRecord(500, 600);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        r[kRadius] = 200000 + SpellRandSigned(200000);
        r[kRadiusFactor] = 75 - SpellRandSigned(5);
        r[kEmitter] = SpellRand(35999);
        r[kEmitterSpeed] = 0;
        r[kFlatten] = 30;
        r[kTilt] = 0;
        r[kTiltStep] = SpellRandSigned(240);
        r[kSpread] = 500;
        // One percent below the radius factor, so the sparks draw together a little faster than
        // the ring closes.
        r[kSpreadFactor] = r[kRadiusFactor] - 1;
        r[kAlpha] = 0;
        r[kAlphaStep] = 50;
        const int accel = SpellRandSigned(24);
        // Pushed away from zero by 8, so the emitter always turns, one way or the other.
        r[kEmitterAccel] = accel < 0 ? accel - 8 : accel + 8;
    }

    void Rings() {
        s_.ForEachLive(500, 600, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double e = Hundredths(r[kEmitter]), tilt = Hundredths(r[kTilt]);
            // Guards the two divisions by flatten below. The value 30 set at birth gives 10/30, a
            // ring a third as high as it is wide.
            const int64_t flatten = r[kFlatten] == 0 ? int64_t{1} : int64_t{r[kFlatten]};
            // The emitter's point is found on the flat ellipse first and then turned by the tilt.
            // With a radius of 120000 and the emitter at a quarter turn, a is 0 and b is 40000, so
            // the point lies 400 px from the centre.
            const int64_t a = PolarX(r[kRadius], e);
            const int64_t b = int64_t{PolarY(r[kRadius], e)} * 10 / flatten;
            const int64_t px = r[PARTICLE_X] + static_cast<int64_t>(static_cast<double>(a) * std::cos(tilt) -
                                                                    static_cast<double>(b) * std::sin(tilt));
            const int64_t py = r[PARTICLE_Y] + static_cast<int64_t>(static_cast<double>(a) * std::sin(tilt) +
                                                                    static_cast<double>(b) * std::cos(tilt));
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            const double scale = static_cast<double>(r[kRadius]) / 20000;
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale,
                                        scale * 10 / static_cast<double>(flatten), tilt, s_.Image(20), 1);
            const int64_t spread = r[kSpread];
            for (int i = 0; i < 4; ++i)
                SpawnGlow(s_, 6000, 10000,
                          {.x = px + SpellRandSigned(spread * 5),
                           .y = py + SpellRandSigned(spread * 5),
                           .speed = SpellRand(spread / 2),
                           .speedDivisor = 115 + SpellRand(10),
                           .direction = SpellRandSigned(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(spread * 4),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = static_cast<int>(r[kAlpha]),
                           .alphaStep = 0,
                           .image = 10});
            if (r[PARTICLE_AGE] == 6 || r[PARTICLE_AGE] == 12)
                s_.SpawnBurst(4000, 6000, ScaleDiv(px, 1, 1), ScaleDiv(py, 1, 1), 120, 16, 800, 15, 9, 6, 4, 420, -30,
                              560, -30, 13);
            ++r[PARTICLE_AGE];
            // The flat 200 guarantees an end: a radius of 200000 at 75 % falls below 200 after 19
            // updates, and the test below frees the ring.
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) - 200;
            // The speed is added before it grows, so the emitter stands still on the first update
            // and then gathers pace: an acceleration of 32 turns it about 55 degrees in 19
            // updates.
            r[kEmitter] += r[kEmitterSpeed];
            r[kEmitterSpeed] += r[kEmitterAccel];
            r[kTilt] += r[kTiltStep];
            r[kSpread] = ScaleDiv(r[kSpread], r[kSpreadFactor], 100);
            if (r[PARTICLE_AGE] < 40)
                r[kAlpha] += r[kAlphaStep];
            else
                r[kAlpha] -= r[kAlphaStep];
            if (r[kRadius] < 200) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int cx_ = 0, cy_ = 0;
};

} // namespace fogrings

// The frame marks are set even when the spell has no system. The null test has to come before
// FogRings is built, because its constructor dereferences the pointer.
int AnimateFogRings(CSpell& spell, int frame) {
    spell.endFrame = 56;
    spell.hitFrame = 18;
    if (spell.system) fogrings::FogRings(spell).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character32
