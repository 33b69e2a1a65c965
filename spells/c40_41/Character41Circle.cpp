// 824: a magic circle spins and swells at the screen's centre over a blended circle layer; lines run in to the centre,
// balls spiral inward shedding sparks, then a fan of rays turns about the centre, beams flash across it throwing
// sparks both ways, and ever faster, larger sparks burst from the middle under a flash and a shake.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40Parts.h"
#include "spells/c40_41/Character41Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character41 {

namespace circle41 {

// Line fields (angle in tenths of a degree, scales in hundredths).
constexpr int kLineDistance = 3, kLineScaleX = 4, kLineScaleY = 5, kLineAngle = 6, kLineShrink = 7;
// Ball fields (angles in hundredths of a degree).
constexpr int kRadius = 3, kRadiusFactor = 4, kOrbit = 5, kOrbitStep = 6, kBallScaleX = 7, kBallScaleXFactor = 8,
              kBallScaleY = 9, kBallScaleYFactor = 10, kBallTurn = 11, kBallSpin = 12, kBallAlpha = 13,
              kBallAlphaStep = 14;
// Ray fields.
constexpr int kRayDistance = 3, kRayAngle = 4, kRayScaleX = 5, kRayScaleY = 6, kRayAlpha = 7;
// Beam fields.
constexpr int kBeamDistance = 3, kBeamAngle = 4, kWidth = 6, kWidthFactor = 7, kLength = 8, kLengthFactor = 9,
              kHalo = 10;

// First records of the ranges. Lines end where balls begin, balls where rays begin and rays where
// beams begin; beams stop at 600 and glows at 10000. Balls, beams and the central burst all shed
// into the one glow range.
constexpr int kLines = 0, kBalls = 100, kRays = 200, kBeams = 500, kGlows = 6000;

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Ball02_GR.png"},
    {10, "Content/img1/Spell/Blur01_GR.png"},
    {11, "Content/img1/Spell/Spark01_OL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/CLine01_GR.png"},
    {30, "Content/img1/Spell/CLine01C_GR.png"},
    {31, "Content/img1/Spell/Ball01_WH.png"},
    {32, "Content/img1/Spell/Blur01_RE.png"},
    {33, "Content/img1/Spell/Blur01_RE.png"},
    {34, "Content/img1/Spell/Spark01_OR.png"},
    {35, "Content/img1/Spell/Spark02_WH.png"},
    {36, "Content/img1/Spell/Blur01_BL.png"},
    {37, "Content/img1/Spell/Blur01_BL.png"},
    {38, "Content/img1/Spell/Spark01_CY.png"},
    {39, "Content/img1/Spell/Spark02_WH.png"},
    {40, "Content/img1/Spell/Ze_MagicCircle01_01.png"},
    {41, "Content/img1/Spell/Ze_MagicCircle01_02.png"},
    {42, "Content/img1/Spell/MagicCircle03_GR.png"},
};

// Keeps no state of its own beyond two references: the lines, balls, rays, beams and glows persist
// as spell records, and the big circles are worked out anew from the frame number.
class SpinningCircle {
public:
    // Needs a spell whose system pointer is already set, since it is dereferenced here.
    explicit SpinningCircle(CSpell& s) : s_(s), sys_(*s.system) {}

    // Each kind is spawned just before its own update, so a new record is drawn in the same frame.
    // The shared glows come after everything that sheds them, and the white flash goes over the
    // whole picture.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 66, 210);
        if (f == 1) LoadFiles(s_, "Content/se1/Spell/00824.ogg", kImages);
        // Only the first circle is drawn between the begin and end calls; the rest of the picture
        // is drawn outside the screen blend.
        sys_.BeginScreenBlend();
        if (f >= 20) {
            // The two halves nearly meet: 270 at frame 29, 300 at frame 30, then down to zero at
            // frame 60.
            SpellBlend(plat::kBlendAdd, f <= 29 ? (f - 20) * 30 : 600 - 10 * f);
            sys_.DrawRotatedImage(960, 540, 0.2 + 0.0005 * static_cast<double>(f), 0, s_.Image(40), 1, 0, 1);
        }
        sys_.EndScreenBlend();
        // Crosses zero at frame 10 and reaches 190 at frame 29. It then jumps to 300 on the hit
        // frame, which makes the circle flare, and fades to zero at frame 60.
        SpellBlend(plat::kBlendAdd, f <= 29 ? (f - 10) * 10 : 600 - 10 * f);
        double scale = 0.66 + 0.01 * static_cast<double>(f);
        // The swelling starts two frames ahead of the hit. The scale is 0.94 at frame 28, and the
        // eased part adds up to 5.0 over twenty frames on top of the slow growth.
        if (f >= 28) scale += CGameSystem::TweenReal(5.0, 20, TWEEN_EASE_OUT, 3.0, static_cast<int>(f - 28));
        // Twelve degrees a frame, a full turn every thirty frames.
        sys_.DrawRotatedImage(960, 540, scale, Degrees(static_cast<double>(f) * 12), s_.Image(42), 1, 0, 1);
        if (f <= 19)
            for (int i = 0; i < 6; ++i)
                SpawnLine();
        Lines();
        // One ball a frame gives eleven in all, far fewer than the hundred records set aside.
        if (f <= 11) SpawnBall();
        Balls();
        if (f >= 24 && f <= 33)
            for (int i = 0; i < 6; ++i)
                SpawnRay();
        Rays();
        // Even frames from 24 to 38 give eight beams.
        if (f >= 24 && f <= 38 && f % 2 == 0) SpawnBeam();
        Beams();
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i) {
                // The random ranges for speed and scale grow with the frame: speed goes up to 3100
                // at frame 16 and 30700 at frame 39, scale up to 1100 and 12600. Below frame 14
                // both ranges would be negative, so the start of this window cannot be moved
                // freely. The draws are separate statements to keep their order fixed.
                const int speed = SpellRand(1200 * f - 16200) + 100;
                const int speedDivisor = SpellRand(15) + 120;
                const int direction = SpellRand(35999);
                const int rotation = SpellRand(35999);
                const int rotationStep = SpellRand(400) + 100;
                const int scale = SpellRand(500 * f - 7000) + 100;
                const int scaleDivisor = SpellRand(8) + 116;
                s_.SpawnParticle(kGlows, 10000, 96000, 54000, speed, speedDivisor, direction, 0, rotation, rotationStep,
                                 scale, scaleDivisor, 255, 0, 10);
            }
        // Placed after the balls, beams and central burst so that their new sparks are drawn
        // without a frame's delay.
        s_.UpdateGlowParticles(kGlows, 10000, 50, 50);
        // Strongest on its first frame, with 100 at frame 24 and 10 at frame 33.
        if (f >= 24 && f <= 33) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(340 - 10 * f));
        // Written on every frame, so the request returns to zero outside the window. Inside it the
        // shake falls from 24 to 1.
        sys_.shakeRequest = f >= 24 && f <= 47 ? static_cast<int>(48 - f) : 0;
        s_.HitStop(frame, 26, 30, 50);
    }

private:
    // Starts 320..2320 pixels from the centre; a full range means no line.
    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLines, kBalls);
        if (!r) return;
        const int64_t d = (int64_t{SpellRand(2000)} + 320) * 100;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        r[kLineDistance] = d;
        // Farther lines are bigger: d = 32000 gives a thickness of 20 and a length of 40..280, d =
        // 232000 gives 145 and 290..2030.
        r[kLineScaleX] = d * 100 / 160000 * (SpellRand(1200) + 200) / 100;
        r[kLineScaleY] = d * 100 / 160000;
        r[kLineAngle] = SpellRand(3599);
        r[kLineShrink] = SpellRand(20) + 120;
    }

    void Lines() {
        s_.ForEachLive(kLines, kBalls, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Tenths of a degree here, unlike the hundredths of the balls, rays and beams. The
            // angle serves for both position and rotation, so a line lies along its own path.
            const double angle = Tenths(r[kLineAngle]);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[kLineDistance], angle)),
                                    SpellPixels(r[PARTICLE_Y] + PolarY(r[kLineDistance], angle)),
                                    static_cast<double>(r[kLineScaleX]) / 100,
                                    static_cast<double>(r[kLineScaleY]) / 100, angle, s_.Image(20), 1);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kLineDistance] = ScaleDiv(r[kLineDistance], 100, r[kLineShrink]);
            // Length shrinks by a fixed 1.2 while distance and thickness shrink by 1.2 to 1.4, so
            // a fast line looks more drawn out as it nears the centre.
            r[kLineScaleX] = r[kLineScaleX] * 100 / 120;
            r[kLineScaleY] = ScaleDiv(r[kLineScaleY], 100, r[kLineShrink]);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnBall() {
        SpellInt* r = s_.SpawnRecord(kBalls, kRays);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        // A radius of 400..2320 pixels around the screen centre.
        r[kRadius] = int64_t{SpellRand(1920)} * 100 + 40000;
        // The share kept each frame, 80 to 88 percent. Both scales copy it, so a ball shrinks at
        // nearly the rate at which it closes in.
        r[kRadiusFactor] = 88 - SpellRand(8);
        r[kOrbit] = SpellRand(35999);
        r[kOrbitStep] = SpellRandSigned(2000);
        r[kBallScaleX] = (100000 - r[kRadius]) / 6;
        r[kBallScaleXFactor] = r[kRadiusFactor];
        r[kBallScaleY] = r[kBallScaleX] * (SpellRand(50) + 50) / 100;
        r[kBallScaleYFactor] = r[kRadiusFactor];
        r[kBallTurn] = SpellRand(35999);
        r[kBallSpin] = SpellRandSigned(1600);
        // Starts invisible and gains 16..24 a frame, so balls fade in instead of popping up.
        r[kBallAlpha] = 0;
        r[kBallAlphaStep] = SpellRand(8) + 16;
    }

    void Balls() {
        s_.ForEachLive(kBalls, kRays, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbit]);
            // Computed before the orbit advances and used again for the sparks below, which
            // therefore leave from the place where the ball was just drawn.
            const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], orbit);
            const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], orbit);
            SpellBlend(plat::kBlendAdd, r[kBallAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), static_cast<double>(r[kBallScaleX]) / 1000,
                                    static_cast<double>(r[kBallScaleY]) / 1000, Hundredths(r[kBallTurn]), s_.Image(0),
                                    1);
            r[PARTICLE_AGE] += 1;
            // The factor alone would only bring the radius closer to zero. The extra 4 pixels a
            // frame push it below zero, which is what frees the ball. With factor 80, a radius of
            // 40000 becomes 32000 - 400 = 31600.
            r[kRadius] = int64_t{ScaleDiv(r[kRadius], r[kRadiusFactor], 100)} - 400;
            r[kOrbit] += r[kOrbitStep];
            r[kBallScaleX] = ScaleDiv(r[kBallScaleX], r[kBallScaleXFactor], 100);
            r[kBallScaleY] = ScaleDiv(r[kBallScaleY], r[kBallScaleYFactor], 100);
            r[kBallTurn] += r[kBallSpin];
            r[kBallAlpha] += r[kBallAlphaStep];
            if (r[kRadius] < 0) r[PARTICLE_AGE] = 0;
            // Scatter and size come from the values just updated, so the trail tightens as the
            // ball nears the centre: a radius of 20000 scatters sparks by up to 10 pixels. They
            // also take the ball's current alpha and are faint while it is.
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, kGlows, 10000,
                          {.x = x + SpellRandSigned(r[kRadius] / 20),
                           .y = y + SpellRandSigned(r[kRadius] / 20),
                           .speed = SpellRand(1000) + 100,
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellInt(int64_t{SpellRand(r[kBallScaleX])} + 1000).Get(),
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = r[kBallAlpha].Get(),
                           .alphaStep = 0,
                           .image = 10});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnRay() {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kRays, kBeams, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        r[kRayDistance] = 12000;
        // The angle comes from the record's index, not from chance: neighbouring records lie 6
        // degrees apart, and sixty consecutive ones make a full turn, as many as the ten spawning
        // frames ask for.
        r[kRayAngle] = 600 * int64_t{index} - 3000;
        r[kRayScaleX] = 600;
        r[kRayScaleY] = 10000;
        r[kRayAlpha] = 400;
    }

    void Rays() {
        s_.ForEachLive(kRays, kBeams, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kRayAngle]);
            SpellBlend(plat::kBlendAdd, r[kRayAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[kRayDistance], angle)),
                                    SpellPixels(r[PARTICLE_Y] + PolarY(r[kRayDistance], angle)),
                                    static_cast<double>(r[kRayScaleX]) / 1000,
                                    static_cast<double>(r[kRayScaleY]) / 1000, angle, s_.Image(30), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[kRayDistance] += 100;
            // Each frame the ray gets a fifth wider and about a tenth shorter, so a long thin ray
            // flattens out: 600 by 10000 becomes 720 by 9090.
            r[kRayScaleX] = ScaleDiv(r[kRayScaleX], 120, 100);
            r[kRayScaleY] = r[kRayScaleY] * 100 / 110;
            // From 400 in steps of 10, alpha first drops below zero on the 41st update, so no ray
            // is freed while others are still being spawned.
            r[kRayAlpha] -= 10;
            if (r[kRayAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnBeam() {
        SpellInt* r = s_.SpawnRecord(kBeams, 600);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        r[kBeamDistance] = SpellRand(40000) + 40000;
        r[kBeamAngle] = SpellRand(35999);
        r[kWidth] = SpellRand(1200) + 800;
        r[kWidthFactor] = 72;
        r[kLength] = 24000;
        r[kLengthFactor] = 100;
        // The draw is 0 or 1, so the halo is slot 32 or slot 36. Its sparks use the slot after it,
        // 33 or 37, which ties this line to the layout of the image table.
        r[kHalo] = SpellRand(1) * 4 + 32;
    }

    void Beams() {
        s_.ForEachLive(kBeams, 600, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kBeamAngle]);
            const int64_t x = r[PARTICLE_X] + PolarX(r[kBeamDistance], angle);
            const int64_t y = r[PARTICLE_Y] + PolarY(r[kBeamDistance], angle);
            const double length = static_cast<double>(r[kLength]) / 1000;
            SpellBlend(plat::kBlendAdd, 255);
            // The coloured halo is twice as wide as the white core drawn over it, with divisors of
            // 500 and 1000, and equally long.
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), static_cast<double>(r[kWidth]) / 500, length, angle,
                                    s_.Image(r[kHalo]), 1);
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), static_cast<double>(r[kWidth]) / 1000, length,
                                    angle, s_.Image(31), 1);
            r[PARTICLE_AGE] += 1;
            // A width of 1000 becomes 720 - 2 = 718. The beam collapses in width only, since a
            // length factor of 100 leaves its length unchanged.
            r[kWidth] = int64_t{ScaleDiv(r[kWidth], r[kWidthFactor], 100)} - 2;
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            if (r[kWidth] < 10) r[PARTICLE_AGE] = 0;
            // The width after shrinking sets the reach, speed and size of the sparks, so they die
            // down with the beam. A live width is at least 10 and shrinks to no less than 5, which
            // keeps the random ranges below positive even on the beam's last frame.
            const int64_t w = r[kWidth];
            // The direction is square to the beam and the speed may be negative, so sparks fly off
            // both sides. At a width of 718 they start up to 86 pixels away.
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, kGlows, 10000,
                          {.x = x + SpellRandSigned(12 * w),
                           .y = y + SpellRandSigned(12 * w),
                           .speed = SpellRandSigned(100 * w),
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SpellInt(r[kBeamAngle] + 9000).Get(),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellInt(int64_t{SpellRand(5 * w + 100)} + 100).Get(),
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = SpellInt(r[kHalo] + 1).Get()});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace circle41

// Frame 30 is also where the circle fades in Run change formula, and 66 is the length given to the
// screen dimming; these numbers have to move together.
int AnimateSpinningCircle(CSpell& spell, int frame) {
    return RunAnimation<circle41::SpinningCircle>(spell, frame, 30, 66);
}

} // namespace character41
