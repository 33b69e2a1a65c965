// The whole-screen animation of spells 525 and 526, centred on the screen's middle: the screen darkens, magic
// circles spin and widen, invisible points spiral in from outside the screen shedding sparks and throwing slashes
// every eighth frame, light rays fall toward the middle, and a ring opens at the impact. 526 spirals three waves of
// points, adds a second circle and turns red at the impact, with splats and strokes of light.
#include "spells/c25_27/Character26.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character26 {

namespace character26spiral {

// Draws the spell one frame at a time, with frame 60 as the turning point between the gathering
// and the burst. Run draws the screen-wide layers, spawns new records and then updates each kind
// of particle. The Spiral object keeps only references and the red flag, so whatever must survive
// to the next frame lives in the spell's particle records. Each kind owns a separate index range,
// and a record is retired by setting its PARTICLE_AGE to 0. Points and strokes feed the shared
// glow range, which is why the glows are updated after both.
constexpr int kPointFirst = 0, kPointEnd = 10, kSlashFirst = 100, kSlashEnd = 300, kRayFirst = 300, kRayEnd = 600,
              kSplatFirst = 600, kSplatEnd = 800, kStrokeFirst = 800, kStrokeEnd = 1000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Positions are in hundredths of a pixel, so this is the same point as the 960, 540 given directly
// to DrawTransformedImage.
constexpr int kCentreX = 96000, kCentreY = 54000;

namespace point {
using namespace spin;
// Added to the fields taken from spin, which AdvanceSpin works on, so this index must not coincide
// with one of those.
constexpr int kFinalAge = 10;
} // namespace point

namespace slash {
constexpr int kLength = 3; // x scale x 2000
constexpr int kGrowth = 4;
constexpr int kWidth = 5; // y scale x 1000
constexpr int kWidthStep = 6;
constexpr int kAngle = 7; // degrees
// Twice the blend value, so the step of 14 per frame dims the slash by 7.
constexpr int kDoubleAlpha = 8;
constexpr int kImage = 9;
} // namespace slash

namespace ray {
constexpr int kDistance = 3;
constexpr int kWidth = 4;  // 1/100
constexpr int kHeight = 5; // 1/100
constexpr int kAngle = 6;  // tenths of a degree
// Above 100: distance and height are multiplied by 100 and divided by this each frame, so a larger
// value pulls the ray in faster.
constexpr int kDivisor = 7;
} // namespace ray

namespace splat {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // tenths of a degree
constexpr int kRotation = 6;  // tenths of a degree
constexpr int kSize = 7;      // scale x 800
constexpr int kRotationStep = 8;
// Percentage applied to the size each frame; it falls to 100, where the size holds still.
constexpr int kGrowth = 9;
constexpr int kDirectionStep = 10;
constexpr int kAlpha = 11;
constexpr int kAlphaStep = 12;
} // namespace splat

namespace stroke {
constexpr int kDistance = 3;
// Hundredths of a degree, unlike the ray's and splat's tenths.
constexpr int kAngle = 4;
constexpr int kLength = 6; // x scale x 500
constexpr int kLengthFactor = 7;
constexpr int kWidth = 8; // y scale x 1000
constexpr int kWidthFactor = 9;
} // namespace stroke

// Images 3..5, 10 and (526) 30 are loaded but never drawn: no burst is spawned.
constexpr SpellFile kImages525[] = {
    {0, "Content/img1/Spell/Blur01_OR.png"},         {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},        {3, "Content/img1/Spell/CLine02_PU.png"},
    {4, "Content/img1/Spell/CLine02_BL.png"},        {5, "Content/img1/Spell/Blur01_PU.png"},
    {6, "Content/img1/Spell/Slash01_OR.png"},        {10, "Content/img1/Spell/CLine01_OR.png"},
    {12, "Content/img1/Spell/MagicCircle02_OR.png"}, {13, "Content/img1/Spell/SRing02Big_OR.png"},
};
// Slot 13 holds a ring in both tables, so Run draws it without testing the colour. Slots 7, 14,
// 20, 23 and 31 exist only here, and the code that draws them must stay behind red_.
constexpr SpellFile kImages526[] = {
    {0, "Content/img1/Spell/Blur01_OR.png"},      {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {3, "Content/img1/Spell/CLine02_PU.png"},
    {4, "Content/img1/Spell/CLine02_BL.png"},     {5, "Content/img1/Spell/Blur01_PU.png"},
    {6, "Content/img1/Spell/Slash01_OR.png"},     {7, "Content/img1/Spell/Slash01_RE.png"},
    {10, "Content/img1/Spell/CLine01_OR.png"},    {12, "Content/img1/Spell/MagicCircle02_OR.png"},
    {13, "Content/img1/Spell/SRing02Big_RE.png"}, {14, "Content/img1/Spell/MagicCircle02_RE.png"},
    {20, "Content/img1/Spell/Blur01_RE.png"},     {21, "Content/img1/Spell/Spark01_PU.png"},
    {22, "Content/img1/Spell/Spark02_WH.png"},    {23, "Content/img1/Spell/Blood01_RE.png"},
    {30, "Content/img1/Spell/Ball01_WH.png"},     {31, "Content/img1/Spell/Blur01_RE.png"},
};

// One wave of spiral points: radius and size factor, final age, and the angle step (fixed, or -(80 + R(240))).
struct Wave {
    int frame, factor, finalAge;
    bool randomTurn;
};
// Start frame plus final age gives 61, 60 and 60, so the waves end at nearly the same time around
// the impact. Shifting a start without its final age would break that.
constexpr Wave kWaves526[] = {{.frame = 1, .factor = 94, .finalAge = 60, .randomTurn = false},
                              {.frame = 15, .factor = 91, .finalAge = 45, .randomTurn = false},
                              {.frame = 36, .factor = 85, .finalAge = 24, .randomTurn = true}};

class Spiral {
public:
    // Dereferences s.system at once, so it must be set, and both objects must outlive this one.
    Spiral(CSpell& s, bool red) : s_(s), sys_(*s.system), red_(red) {}

    // The order of calls matters twice over: later draws lie on top of earlier ones, and records
    // spawned before their update pass are handled in the same frame.
    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, 220);
        if (red_)
            LoadOnFirst(s_, f, "Content/se1/Spell/00526.ogg", kImages526);
        else
            LoadOnFirst(s_, f, "Content/se1/Spell/00525.ogg", kImages525);
        const int64_t x = f;
        // Black deepens by 5 per frame, from 0 at frame 1 to 255 at frame 52, and vanishes at
        // frame 60 to bare the impact.
        if (f >= 1 && f <= 59) FillScreen(sys_, 0x000000, plat::kBlendAlpha, SaturateInt(5 * (x - 1)));
        Circles(f);
        if (f >= 60) {
            // Starts at 400 so the ring holds full strength for a while: it drops below 255 at
            // frame 68 and reaches 0 at frame 80.
            SpellBlend(plat::kBlendAdd, 400 - 20 * (x - 60));
            const double s = 2 + CGameSystem::TweenReal(16.0, 20, TWEEN_EASE_OUT, 3.0, f - 60);
            // The vertical scale is a third of the horizontal one, which lays the ring flat like
            // the magic circles.
            sys_.DrawTransformedImage(960, 540, s, s / 3, 0, s_.Image(13));
            SpellBlend(plat::kBlendNone, 255);
        }
        // Waves come first so that a new point is moved and sheds sparks in its spawn frame; the
        // points in turn come before the slashes they throw.
        SpawnWaves(f);
        s_.ForEachLive(kPointFirst, kPointEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) { UpdatePoint(p, f); });
        UpdateSlashes();
        // The count climbs from 1 ray at frame 1 to 8 at frame 57. With lives of at most 20
        // frames, that stays near 160 records, well inside the range of 300.
        for (int i = 0; f >= 1 && f <= 57 && i < f / 8 + 1; ++i)
            SpawnRay();
        UpdateRays();
        if (red_) {
            // Starts with 10 splats at frame 60 and thins to none at 79, 100 in all. Faded splats
            // keep their records, so the total has to fit the range of 200.
            for (int i = 0; f >= 60 && f <= 79 && i < (80 - f) / 2; ++i)
                SpawnSplat(x);
            UpdateSplats();
            // Two strokes on each even frame from 60 to 70, twelve in all.
            for (int i = 0; f >= 60 && f <= 70 && f % 2 == 0 && i < 2; ++i)
                SpawnStroke();
            UpdateStrokes();
        }
        // Comes after points and strokes, so the sparks they have just spawned are included in
        // this frame.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The shake builds slowly from 0 to 9, jumps to 46 at frame 57 and then dies down by 2 per
        // frame to 2 at frame 79.
        if (f >= 10 && f <= 56) sys_.shakeRequest = (f - 10) / 5;
        if (f >= 57 && f <= 79) sys_.shakeRequest = (80 - f) * 2;
        s_.HitStop(f, 50, 60, 18);
        s_.HitStop(f, 62, 66, 50);
    }

private:
    void Circles(int f) {
        const int64_t x = f;
        // Image 14 is loaded only for 526, so the switch at the impact must keep its red_ test.
        const int late = red_ && f >= 60 ? 14 : 12;
        // Fades in by 13 per frame to 247 at frame 19, then starts from 600 so that the circle
        // stays bright until the value passes below 255 at frame 55. It reaches 0 at frame 80.
        SpellBlend(plat::kBlendAdd, f <= 19 ? 13 * x : 600 - 10 * (x - 20));
        const double s1 = 0.02 * f + CGameSystem::TweenReal(3.0, 40, TWEEN_EASE_OUT, 3.0, f);
        sys_.DrawTransformedImage(960, 540, s1, s1 / 3, CGameSystem::TweenReal(12.0, 80, TWEEN_EASE_IN, 2.0, f),
                                  s_.Image(late));
        if (red_ && f >= 10) {
            SpellBlend(plat::kBlendAdd, f <= 39 ? 13 * (x - 20) : 600 - 12 * (x - 40));
            // The tween counts from frame 10, where this circle first appears. Its steeper growth
            // and larger tween carry it past the first circle.
            const double s2 = 0.03 * f + CGameSystem::TweenReal(7.0, 40, TWEEN_EASE_OUT, 3.0, f - 10);
            sys_.DrawTransformedImage(960, 540, s2, s2 / 3, CGameSystem::TweenReal(12.0, 100, TWEEN_EASE_IN, 2.0, f),
                                      s_.Image(late));
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // 526 spawns three waves of three points, nine in all, which fit the ten point records even if
    // none has retired yet.
    void SpawnWaves(int f) {
        if (!red_) {
            // The angles are 240 and 420 degrees, the latter equal to 60, so the two points start
            // exactly opposite each other.
            for (int k = 0; f == 1 && k < 2; ++k)
                SpawnPoint(94, 60, 24000 + 18000 * k, -200, 103);
            return;
        }
        for (const Wave& w : kWaves526)
            for (int k = 0; w.frame == f && k < 3; ++k) {
                const int angle = SpellRand(35999);
                const int turn = w.randomTurn ? -(80 + SpellRand(240)) : -200;
                SpawnPoint(w.factor, w.finalAge, angle, turn, 101 + SpellRand(4));
            }
    }

    // The same factor drives radius and size, so a point's sparks weaken as it nears the middle.
    // When no record is free, the point is skipped.
    void SpawnPoint(int factor, int finalAge, int angle, int turn, int turnFactor) {
        SpellInt* p = s_.SpawnRecord(kPointFirst, kPointEnd);
        if (!p) return;
        p[PARTICLE_X] = kCentreX;
        p[PARTICLE_Y] = kCentreY;
        // 1500 pixels from the centre, beyond even the corners of a 1920 by 1080 screen, which lie
        // about 1101 pixels away.
        p[point::kRadius] = 150000;
        p[point::kRadiusFactor] = factor;
        p[point::kAngle] = angle;
        p[point::kTurn] = turn;
        p[point::kTurnFactor] = turnFactor;
        p[point::kSize] = 1500;
        p[point::kSizeFactor] = factor;
        p[point::kFinalAge] = finalAge;
    }

    // Spread, speed and scale are upper bounds for random draws, and the speed and scale divisors
    // gain a random extra, so sparks of one burst drift apart.
    void Sparks(int64_t px, int64_t py, int count, int64_t spread, int64_t speed, int64_t scale, int scaleDivisor,
                int alpha, int alphaStep, int image) {
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = px + SpellRandSigned(spread),
                       .y = py + SpellRandSigned(spread),
                       .speed = 100 + SpellRand(speed),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(scale),
                       .scaleDivisor = scaleDivisor + SpellRand(10),
                       .alpha = alpha,
                       .alphaStep = alphaStep,
                       .image = image});
    }

    // Works out the position from the current radius and angle, emits from there, and only then
    // advances the spin for the next frame.
    void UpdatePoint(SpellInt* p, int f) {
        const int64_t age = ++p[PARTICLE_AGE];
        const int64_t finalAge = p[point::kFinalAge];
        const double radians = Hundredths(int64_t{p[point::kAngle]});
        const int64_t px = p[PARTICLE_X] + PolarX(p[point::kRadius], radians);
        const int64_t py = p[PARTICLE_Y] + PolarY(p[point::kRadius], radians);
        const int64_t size = p[point::kSize];
        // A steady trail of four sparks per frame; the ranges scale with the point's size, so the
        // trail thins along with it.
        Sparks(px, py, 4, 2 * size, 3 * size, 5 * size, 115, 255, 0, 0);
        const bool last = age == finalAge, eighth = age % 8 == 0;
        // The closing burst scales its ranges by hundreds instead of single digits. Image 20 is
        // red and loaded only for 526, hence the choice by red_.
        if (last) Sparks(px, py, 40, 1200, 500 * size, 350 * size, 111, 255, 0, red_ ? 20 : 0);
        // An alpha of 2000 with a step of -100 needs 18 steps to come under 255, so these sparks
        // hold their brightness before they fade.
        if (eighth) Sparks(px, py, 24, 1200, 20 * size, 10 * size, 115, 2000, -100, 0);
        // Slashes leave the point on each eighth frame, but the last set bursts from the screen's
        // centre. The division gives 0 before the final age and 1 at it, so the image goes from 6
        // to 7. In the third wave of 526 the final age 24 is also a multiple of 8, yet the set is
        // thrown once.
        for (int i = 0; (eighth || last) && i < 24; ++i)
            SpawnSlash(last ? kCentreX : px, last ? kCentreY : py, size, f, last, 6 + SaturateInt(age / finalAge));
        AdvanceSpin(p);
        // Retired only after its last burst has been emitted.
        if (age >= finalAge) p[PARTICLE_AGE] = 0;
    }

    // Growth draws from a range that widens with the frame, so later slashes stretch faster. With
    // the range full, further slashes are dropped.
    void SpawnSlash(int64_t x, int64_t y, int64_t size, int f, bool last, int image) {
        SpellInt* r = s_.SpawnRecord(kSlashFirst, kSlashEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[slash::kLength] = 2 * size;
        r[slash::kGrowth] = 2 + SpellRand(int64_t{f} + 10);
        r[slash::kWidth] = 300 + SpellRand(600);
        r[slash::kWidthStep] = -(20 + SpellRand(30));
        r[slash::kAngle] = SpellRand(240);
        r[slash::kDoubleAlpha] = 320 + SpellRand(160);
        // Set only for 526; UpdateSlashes reads it under the same condition and uses image 6
        // otherwise.
        if (red_) r[slash::kImage] = image;
        if (!last) return;
        // The closing slashes are longer and thicker but narrow faster than they were widened: a
        // width of 600 with step -30 goes below 0 after 21 updates, while 1200 with step -90 does
        // so after 14.
        r[slash::kLength] *= 4;
        r[slash::kGrowth] *= 5;
        r[slash::kWidth] *= 2;
        r[slash::kWidthStep] *= 3;
    }

    // Draws before advancing, so a fresh slash appears with its spawn values.
    void UpdateSlashes() {
        s_.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[slash::kDoubleAlpha] / 2);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), r[slash::kLength] / 2000.0,
                                    r[slash::kWidth] / 1000.0, Degrees(int64_t{r[slash::kAngle]}),
                                    s_.Image(red_ ? int64_t{r[slash::kImage]} : 6), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[slash::kLength] += r[slash::kGrowth];
            r[slash::kWidth] += r[slash::kWidthStep];
            r[slash::kDoubleAlpha] -= 14;
            // Whichever runs out first ends the slash. Testing after the step keeps a negative
            // width from being drawn; on alpha alone, a start of 320 lasts 23 updates.
            if (r[slash::kWidth] < 0 || r[slash::kDoubleAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnRay() {
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        if (!r) return;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        const int64_t distance = (320 + int64_t{SpellRand(2000)}) * 100;
        // Scale in hundredths, in proportion to the distance: 1600 pixels gives 100. A ray 820
        // pixels out has distance 82000 and b = 51, and with a drawn width of 800 its width
        // becomes 408, or 4.08 times the image.
        const int64_t b = distance * 100 / 160000;
        r[ray::kDistance] = distance;
        r[ray::kWidth] = (200 + int64_t{SpellRand(1200)}) * b / 100;
        r[ray::kHeight] = b;
        r[ray::kAngle] = SpellRand(3599);
        r[ray::kDivisor] = 120 + SpellRand(20);
    }

    void UpdateRays() {
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double radians = Tenths(int64_t{r[ray::kAngle]});
            const int64_t x = r[PARTICLE_X] + PolarX(r[ray::kDistance], radians);
            const int64_t y = r[PARTICLE_Y] + PolarY(r[ray::kDistance], radians);
            SpellBlend(plat::kBlendAdd, 200);
            // The polar angle doubles as the image's rotation, so each ray lies along its own line
            // to the centre.
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), r[ray::kWidth] / 100.0, r[ray::kHeight] / 100.0,
                                    radians, s_.Image(0), 1);
            SpellBlend(plat::kBlendNone, 255);
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Distance and height share a divisor, so a ray gets thinner in step with its
            // approach: 82000 with divisor 125 moves to 65600. The width shrinks by a fixed 120
            // instead.
            r[ray::kDistance] = ScaleDiv(r[ray::kDistance], 100, r[ray::kDivisor]);
            r[ray::kWidth] = ScaleDiv(r[ray::kWidth], 100, 120);
            r[ray::kHeight] = ScaleDiv(r[ray::kHeight], 100, r[ray::kDivisor]);
        });
    }

    void SpawnSplat(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kSplatFirst, kSplatEnd);
        if (!r) return;
        // The scatter starts at 500 pixels either way at frame 60 and widens by 25 pixels per
        // frame.
        r[PARTICLE_X] = kCentreX + SpellRandSigned(2500 * (f - 60) + 50000);
        r[PARTICLE_Y] = kCentreY + SpellRandSigned(2500 * (f - 60) + 50000);
        r[splat::kSpeed] = 0;
        r[splat::kSpeedDivisor] = 115 + SpellRand(15);
        r[splat::kDirection] = SpellRandSigned(3599);
        r[splat::kRotation] = SpellRandSigned(3599);
        r[splat::kSize] = 240 + SpellRand(720);
        r[splat::kRotationStep] = 0;
        r[splat::kGrowth] = 110;
        r[splat::kDirectionStep] = 0;
        r[splat::kAlpha] = 300 + SpellRand(300);
        r[splat::kAlphaStep] = -(30 + SpellRand(6));
    }

    // A faded splat stays in its record, invisible, until the spell ends.
    void UpdateSplats() {
        s_.ForEachLive(kSplatFirst, kSplatEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[splat::kAlpha]);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), r[splat::kSize] / 800.0,
                                  Tenths(int64_t{r[splat::kRotation]}), s_.Image(23), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double heading = Tenths(int64_t{r[splat::kDirection]});
            r[PARTICLE_X] += PolarX(r[splat::kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[splat::kSpeed], heading);
            r[splat::kSpeed] = ScaleDiv(r[splat::kSpeed], 100, r[splat::kSpeedDivisor]);
            r[splat::kDirection] += r[splat::kDirectionStep];
            // Growth is applied before it is lowered, so the factors run 110, 108, 106, 104, 102
            // and then stay at 100. The splat swells to about 1.34 times its size in five frames.
            r[splat::kSize] = ScaleDiv(r[splat::kSize], r[splat::kGrowth], 100);
            if (r[splat::kSize] < 10) r[PARTICLE_AGE] = 0;
            r[splat::kRotation] += r[splat::kRotationStep];
            if (r[splat::kGrowth] > 100) r[splat::kGrowth] -= 2;
            r[splat::kAlpha] += r[splat::kAlphaStep];
            // Stops the fade once alpha is negative: 300 with step -30 reaches -30 after 11
            // updates and stays there.
            if (r[splat::kAlpha] < 0) r[splat::kAlphaStep] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnStroke() {
        SpellInt* r = s_.SpawnRecord(kStrokeFirst, kStrokeEnd);
        if (!r) return;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        // At least 320 pixels out, which keeps the middle of the screen free of strokes.
        r[stroke::kDistance] = 32000 + SpellRand(96000);
        r[stroke::kAngle] = SpellRand(35999);
        r[stroke::kLength] = 800 + SpellRand(1200);
        r[stroke::kLengthFactor] = 72;
        r[stroke::kWidth] = 24000;
        // At 100 the width keeps its value each frame, so a stroke vanishes by shortening alone.
        r[stroke::kWidthFactor] = 100;
    }

    void UpdateStrokes() {
        s_.ForEachLive(kStrokeFirst, kStrokeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t angle = r[stroke::kAngle];
            const double radians = Hundredths(angle);
            const int64_t px = r[PARTICLE_X] + PolarX(r[stroke::kDistance], radians);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[stroke::kDistance], radians);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), r[stroke::kLength] / 500.0,
                                    r[stroke::kWidth] / 1000.0, radians, s_.Image(31), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            // Keeps 72 percent and takes off 2 more: 800 goes to 574, 411, 293 and falls below 10
            // on the twelfth update.
            r[stroke::kLength] = ScaleDiv(r[stroke::kLength], r[stroke::kLengthFactor], 100) - int64_t{2};
            r[stroke::kWidth] = ScaleDiv(r[stroke::kWidth], r[stroke::kWidthFactor], 100);
            if (r[stroke::kLength] < 10) r[PARTICLE_AGE] = 0;
            // Read after the shortening, so the sparks weaken with the stroke, and a last set is
            // emitted even as it retires. A length of 10 shrinks to 5, so the ranges below stay
            // positive.
            const int64_t length = r[stroke::kLength];
            // The heading is the stroke's angle plus 90 degrees and the speed may have either
            // sign, so sparks fly off both sides of the stroke.
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = px + SpellRandSigned(12 * length),
                           .y = py + SpellRandSigned(12 * length),
                           .speed = SpellRandSigned(100 * length),
                           .speedDivisor = 120 + SpellRand(15),
                           .direction = SaturateInt(angle + 9000),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(5 * length + 100),
                           .scaleDivisor = 116 + SpellRand(8),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 20});
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool red_;
};

} // namespace character26spiral

// The 60 matches the frame at which Run opens the ring and starts the splats and strokes. Run has
// its own literals for these, so changing the value here alone would not move them.
int AnimateSpiral(CSpell& s, int frame, bool red) {
    return RunAnimation<character26spiral::Spiral>(s, frame, 60, 96, red);
}

} // namespace character26
