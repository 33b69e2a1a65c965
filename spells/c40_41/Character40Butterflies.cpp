// 801..803: a magic circle spinning and shrinking at the screen's centre while light lines converge on it and
// butterflies spiral inwards trailing sparks. 801's butterflies burst into sparks and rising orbs; 802's circle the
// exact centre until they vanish at frame 50 while more drift out from it; 803 adds the mandara image, a second
// circle and lines bursting outward. A butterfly spawned far out has negative scales and is drawn turned by half a
// turn; its trail sparks then pass a negative bound to the random draw, which stays in n + 1..0.
#include "spells/c40_41/Character40.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character40 {

namespace butterflies40 {

// Light-line fields (scales in 1/100, angle in tenths of a degree).
constexpr int kCentreX = 1, kCentreY = 2, kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kShrink = 7;
// Butterfly fields (scales in 1/1000, angles in hundredths of a degree).
constexpr int kRadius = 3, kRadiusFactor = 4, kOrbit = 5, kOrbitStep = 6, kWingX = 7, kWingXFactor = 8, kWingY = 9,
              kWingYFactor = 10, kTurn = 11, kTurnStep = 12, kAlpha = 13, kAlphaStep = 14, kBursting = 15;
// Orb fields (angles in tenths of a degree).
constexpr int kSpeed = 3, kSpeedDivisor = 4, kHeading = 5, kSpin = 6, kSize = 7, kSpinStep = 8, kSizeDivisor = 9;
// Burst-line fields of 803 (scales in 1/1000).
constexpr int kGrowth = 7, kImage = 8, kBlend = 9, kBright = 10;

constexpr int kLines = 0, kButterflies = 100, kBurstLines = 1000, kOrbs = 2000, kDrifters = 5000, kSparks = 6000;

struct Look {
    int id, hit, end;
    int lineLast;               // light lines spawned on frames 6..this
    int driftLast, driftSpread; // drifting butterflies on frames 20..this (0: none)
    int haloAlpha;              // of the glow sparks
    // For 801 this runs from 400 - 300 = 100 on frame 30 down to 10 on frame 39; with first 40 and
    // step 8 it runs from 80 down to 8.
    int flashFirst, flashStep;  // flash on flashFirst..+9 at 400 - step x frame
    int stopFirst, stopLast, stopMs;
    const char* sound;
    const char* butterfly;
    const char* blur;
    const char* line;
};
// ButterflyCircle keeps a reference to one of these rows, so the table has to stay at namespace
// scope and not become a local of the function that searches it.
constexpr Look kLooks[] = {
    {.id = 801,
     .hit = 26,
     .end = 72,
     .lineLast = 47,
     .driftLast = 0,
     .driftSpread = 0,
     .haloAlpha = 50,
     .flashFirst = 30,
     .flashStep = 10,
     .stopFirst = 20,
     .stopLast = 24,
     .stopMs = 50,
     .sound = "Content/se1/Spell/00801.ogg",
     .butterfly = "Content/img1/Spell/Butterfly01_PI.png",
     .blur = "Content/img1/Spell/Blur01_PI.png",
     .line = "Content/img1/Spell/CLine01_PI.png"},
    {.id = 802,
     .hit = 48,
     .end = 85,
     .lineLast = 47,
     .driftLast = 27,
     .driftSpread = 1200,
     .haloAlpha = 33,
     .flashFirst = 40,
     .flashStep = 8,
     .stopFirst = 41,
     .stopLast = 46,
     .stopMs = 35,
     .sound = "Content/se1/Spell/00802.ogg",
     .butterfly = "Content/img1/Spell/Butterfly01_PU.png",
     .blur = "Content/img1/Spell/Blur01_PU.png",
     .line = "Content/img1/Spell/CLine01_PU.png"},
    {.id = 803,
     .hit = 48,
     .end = 95,
     .lineLast = 23,
     .driftLast = 39,
     .driftSpread = 12000,
     .haloAlpha = 33,
     .flashFirst = 40,
     .flashStep = 8,
     .stopFirst = 41,
     .stopLast = 46,
     .stopMs = 35,
     .sound = "Content/se1/Spell/00803.ogg",
     .butterfly = "Content/img1/Spell/Butterfly01_PU.png",
     .blur = "Content/img1/Spell/Blur01_PU.png",
     .line = "Content/img1/Spell/CLine01_PU.png"},
};

// The image numbers are slots filled by Load, the same ones the spiralling butterflies use. The
// spark span is shared with Spark too, so the single UpdateGlowParticles call in Run covers the
// sparks of both.
constexpr DriftFlock kFlock = {.first = kDrifters,
                               .end = kDrifters + 1000,
                               .sparkFirst = kSparks,
                               .sparkEnd = 10000,
                               .sparkImage = 40,
                               .shadow = -1,
                               .body = 30,
                               .blur = 31,
                               .speedRange = 50};

// Holds nothing but references. Whatever must last from one frame to the next lives in the spell's
// records, so a new effect should keep its state there too.
class ButterflyCircle {
public:
    ButterflyCircle(CSpell& s, const Look& look) : s_(s), sys_(*s.system), look_(look) {}

    // The order of the calls is the drawing order, back to front. Each spawn step stands before
    // the loop that walks its records, so a new record is drawn in the frame that makes it.
    void Run(int frame) {
        // Widened so that products such as 20 * f, 40 * f and f * 16 are worked out in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, s_.endFrame, 210);
        if (f == 1) Load();
        // The alpha is 580 on frame 1, drops below 255 on frame 18 and reaches 0 on frame 30, ten
        // frames before the 40-frame scale tween is over.
        SpellBlend(plat::kBlendAdd, 600 - 20 * f);
        Circle(8 - CGameSystem::TweenReal(8.0, 40, TWEEN_EASE_OUT, 3.0, frame), f);
        const bool large = look_.id == 803;
        // The image and the second circle share one fade: 600 on frame 40, 280 on frame 48, 0 on
        // frame 55. Their tweens are given f - 40, so they start from zero here.
        if (large && f >= 40) {
            SpellBlend(plat::kBlendAlpha, 2200 - 40 * f);
            sys_.DrawRotatedImage(960, 540, 1 + CGameSystem::TweenReal(3.0, 40, TWEEN_EASE_IN, 2.0, Frames(f - 40)), 0,
                                  s_.Image(90), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 2200 - 40 * f);
            Circle(2 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 2.0, Frames(f - 40)), f);
        }
        if (f >= 6 && f <= look_.lineLast)
            for (int i = 0; i < 6; ++i)
                SpawnLine();
        Lines();
        if (large) {
            // Frame 40 adds nothing, since both counts come from f - 40. Frame 65 adds 12 dark and
            // 25 bright lines, and the whole run makes 481, which fits the 1000 records even if
            // none were freed.
            if (f >= 40 && f <= 65) SpawnBurstLines(static_cast<int>(f));
            BurstLines();
        }
        // Three on each of frames 1 to 9 make 27 butterflies, well within their 100 records.
        if (f <= 9)
            for (int i = 0; i < 3; ++i)
                SpawnButterfly();
        Butterflies(f);
        // Runs after Butterflies so that an orb left by a burst is already drawn in the frame of
        // that burst.
        if (look_.id == 801) Orbs();
        // A driftLast of 0 makes this range empty, which is how 801 goes without drifters. 802
        // spawns two on each of frames 20 to 27, 16 in all, and 803 on frames 20 to 39, 40 in all.
        if (f >= 20 && f <= look_.driftLast)
            for (int i = 0; i < 2; ++i)
                SpawnDrifter(s_, kFlock, look_.driftSpread);
        s_.UpdateGlowParticles(kSparks, 10000, look_.haloAlpha, look_.haloAlpha);
        if (look_.driftLast > 0) UpdateDrifters(s_, kFlock);
        if (f >= look_.flashFirst && f <= look_.flashFirst + 9)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(400 - look_.flashStep * f));
        // Written on each frame, zero included, so that a shake ends as soon as Shake has nothing
        // more to give.
        sys_.shakeRequest = Shake(f);
        s_.HitStop(frame, look_.stopFirst, look_.stopLast, look_.stopMs);
    }

private:
    static int Frames(int64_t f) { return static_cast<int>(f); }

    // 801 starts at 20 on frame 30 and dies away to 0 on frame 69. The others build up from 0 on
    // frame 40 to 29 on frame 69, drop to 15 on frame 70 and fade to 1 on frame 84.
    int Shake(int64_t f) const {
        if (look_.id == 801) return f >= 30 && f <= 69 ? static_cast<int>((70 - f) / 2) : 0;
        if (f >= 40 && f <= 69) return static_cast<int>(f - 40);
        if (f >= 70 && f <= 84) return static_cast<int>(85 - f);
        return 0;
    }

    // The slot numbers are fixed here and repeated as plain numbers in kFlock, Spark and the
    // drawing methods, so a slot has to be changed in all of them together. Slots 60 and 61 exist
    // for 801 alone, 80, 81 and 90 for 803 alone, matching the id tests in Run.
    void Load() {
        s_.LoadSoundAt(0, look_.sound);
        s_.LoadImageAt(30, look_.butterfly);
        // Slot 31 is the glow under the wings and is the same for all three looks; the look's own
        // blur goes to slot 40, which the sparks use.
        s_.LoadImageAt(31, "Content/img1/Spell/Blur01_PU.png");
        s_.LoadImageAt(40, look_.blur);
        s_.LoadImageAt(41, "Content/img1/Spell/Spark01_PU.png");
        s_.LoadImageAt(42, "Content/img1/Spell/Spark02_WH.png");
        s_.LoadImageAt(50, look_.line);
        if (look_.id == 801) {
            s_.LoadImageAt(60, "Content/img1/Spell/Blur01_PU.png");
            s_.LoadImageAt(61, "Content/img1/Spell/Ball02_PI.png");
        }
        s_.LoadImageAt(70, "Content/img1/Spell/MagicCircle02_PI.png");
        if (look_.id == 803) {
            s_.LoadImageAt(80, "Content/img1/Spell/CLine01_PU.png");
            s_.LoadImageAt(81, "Content/img1/Spell/CLine01_PU.png");
            s_.LoadImageAt(90, "Content/img1/Spell/Mandara_40Pendrel_01_PU.png");
        }
    }

    // Sixteen degrees a frame is a full turn in 22.5 frames. The angle comes from the frame and
    // not from a stored value, so both circles of 803 turn in step. The caller sets the blend
    // first.
    void Circle(double scale, int64_t f) { DrawRotated(s_, 960, 540, scale, Degrees(f * 16), 70); }

    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLines, kLines + 100);
        if (!r) return;
        r[kCentreX] = 96000;
        r[kCentreY] = 54000;
        // Distances are in hundredths of a pixel, so this is at least 320 pixels. Both scales
        // follow the distance: 80000 gives a base of 50, a height of 0.50 and a length between 1.0
        // and about 7.0.
        const int64_t d = (int64_t{SpellRand(2000)} + 320) * 100;
        r[kDistance] = d;
        const int64_t base = d * 100 / 160000;
        r[kScaleX] = (int64_t{SpellRand(1200)} + 200) * base / 100;
        r[kScaleY] = base;
        r[kAngle] = SpellRand(3599);
        // A divisor in hundredths: 120 takes a distance of 120000 to 100000 in one update.
        r[kShrink] = SpellRand(20) + 120;
    }

    void Lines() {
        s_.ForEachLive(kLines, kLines + 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The same angle places the line around the centre and turns its image, so a line lies
            // along the ray on which it moves inwards.
            const double a = Tenths(r[kAngle]);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(
                SpellPixels(r[kCentreX] + PolarX(r[kDistance], a)), SpellPixels(r[kCentreY] + PolarY(r[kDistance], a)),
                static_cast<double>(r[kScaleX]) / 100, static_cast<double>(r[kScaleY]) / 100, a, s_.Image(50), 1);
            r[PARTICLE_AGE] += 1;
            // Age 0 gives the record back; the age limit is the sole thing that ends a line, as
            // its distance merely keeps shrinking.
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Distance and height use the line's own divisor and so stay in proportion. The length
            // uses 120, the smallest divisor a line can draw, so it never shrinks faster than the
            // distance.
            r[kDistance] = ScaleDiv(r[kDistance], 100, r[kShrink]);
            r[kScaleX] = ScaleDiv(r[kScaleX], 100, 120);
            r[kScaleY] = ScaleDiv(r[kScaleY], 100, r[kShrink]);
        });
    }

    void SpawnBurstLines(int f) {
        for (int i = 0; i < (f - 40) / 2; ++i)
            SpawnBurstLine(false, i);
        for (int i = 0; i < f - 40; ++i)
            SpawnBurstLine(true, i);
    }
    void SpawnBurstLine(bool bright, int i) {
        SpellInt* r = s_.SpawnRecord(kBurstLines, kBurstLines + 1000);
        if (!r) return;
        r[kCentreX] = 96000;
        r[kCentreY] = 54000;
        r[kDistance] = (SpellRand(40) + 360) * 100;
        r[kScaleX] = SpellRand(3300) + 300;
        // The index matters for bright lines alone: the first 16 of a frame are thin, 0.05 to
        // about 0.4, the rest 0.8 to about 1.2. An index of 16 needs f - 40 to be at least 17, so
        // the broad ones first appear on frame 57.
        r[kScaleY] = !bright ? SpellRand(3500) + 500 : i <= 15 ? SpellRand(350) + 50 : SpellRand(400) + 800;
        r[kAngle] = SpellRand(3599);
        r[kGrowth] = SpellRand(20) + (bright ? 118 : 110);
        r[kImage] = bright ? 81 : 80;
        r[kBlend] = bright ? 200 : 128;
        r[kBright] = bright ? 1 : 0;
    }
    void BurstLines() {
        s_.ForEachLive(kBurstLines, kBurstLines + 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kAngle]);
            const bool bright = r[kBright] == 1;
            SpellBlend(bright ? plat::kBlendAdd : plat::kBlendAlpha, r[kBlend]);
            const int shade = bright ? 255 : 100;
            // Brightness and blend are global drawing state. Dark lines are drawn at shade 100, so
            // both must be put back after each line or whatever is drawn next would inherit them.
            plat::SetDrawBright(shade, shade, shade);
            sys_.DrawRotatedImageXY(SpellPixels(r[kCentreX] + PolarX(r[kDistance], a)),
                                    SpellPixels(r[kCentreY] + PolarY(r[kDistance], a)),
                                    static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000, a,
                                    s_.Image(r[kImage]), 1);
            SpellBlend(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // One growth factor for distance, length and width makes the line swell as if zoomed
            // from the centre. Starting 360 pixels out at 118 percent, it is past 960 pixels after
            // six updates.
            r[kDistance] = ScaleDiv(r[kDistance], r[kGrowth], 100);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kGrowth], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kGrowth], 100);
        });
    }

    void SpawnButterfly() {
        SpellInt* r = s_.SpawnRecord(kButterflies, kButterflies + 100);
        if (!r) return;
        if (look_.id == 801) {
            r[PARTICLE_X] = (960 + SpellRandSigned(240)) * 100;
            r[PARTICLE_Y] = (540 + SpellRandSigned(240)) * 100;
        } else {
            r[PARTICLE_X] = 96000;
            r[PARTICLE_Y] = 54000;
        }
        const int64_t radius = int64_t{SpellRand(1920)} * 100 + 40000;
        // One factor serves the radius and both wing scales, so a butterfly gets smaller at the
        // rate it closes in.
        const int k = 93 - SpellRand(4);
        r[kRadius] = radius;
        r[kRadiusFactor] = k;
        r[kOrbit] = SpellRand(35999);
        r[kOrbitStep] = SpellRandSigned(800);
        // The nearer the start, the larger the wings: a radius of 40000 gives 10000, drawn at
        // scale 10.0, 70000 gives 5.0 and 100000 gives 0. Beyond that the sign turns.
        const int64_t wing = (100000 - radius) / 6;
        r[kWingX] = wing;
        r[kWingXFactor] = k;
        r[kWingY] = (int64_t{SpellRand(50)} + 50) * wing / 100;
        r[kWingYFactor] = k;
        r[kTurn] = SpellRand(35999);
        r[kTurnStep] = SpellRandSigned(1600);
        r[kAlpha] = 0;
        // The butterfly starts unseen and fades in: at a step of 12 its alpha passes 255 on the
        // 22nd update.
        r[kAlphaStep] = SpellRand(8) + 12;
        r[kBursting] = 0;
    }

    // The sparks of a butterfly at (x, y) with radius r: fast ones in a burst, else a trail in its alpha.
    void Spark(int64_t x, int64_t y, int64_t r, bool burst, SpellInt* b) {
        // Butterflies calls this after advancing b, so x and y are where the butterfly was just
        // drawn, while the spread, the wing scale and the alpha are already those of the next
        // frame. The spread narrows with the radius, so the trail tightens towards the centre.
        const int64_t spread = r / 20;
        SpawnGlow(s_, kSparks, 10000,
                  {.x = x + SpellRandSigned(spread),
                   .y = y + SpellRandSigned(spread),
                   .speed = SpellRand(burst ? 6600 : 1000) + 100,
                   .speedDivisor = SpellRand(15) + 120,
                   .direction = SpellRand(35999),
                   .directionStep = 0,
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellInt(int64_t{SpellRand(burst ? int64_t{660} : int64_t{b[kWingX]})} + 1000).Get(),
                   .scaleDivisor = SpellRand(8) + 116,
                   .alpha = burst ? 255 : b[kAlpha].Get(),
                   .alphaStep = 0,
                   .image = 40});
    }

    void Butterflies(int64_t f) {
        s_.ForEachLive(kButterflies, kButterflies + 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbit]);
            const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], orbit);
            const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], orbit);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            const double sx = static_cast<double>(r[kWingX]) / 1000, sy = static_cast<double>(r[kWingY]) / 1000;
            const double turn = Hundredths(r[kTurn]);
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, turn, s_.Image(31), 1);
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, turn, s_.Image(30), 1);
            r[PARTICLE_AGE] += 1;
            // The fixed 400 carries the radius through zero, which the factor alone would not do.
            // Both lines then stop, since they test for a radius of at least 0: 300 at 93 percent
            // becomes 279, then -121, and stays there.
            if (r[kRadius] >= 0) r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            if (r[kRadius] >= 0) r[kRadius] -= 400;
            r[kOrbit] += r[kOrbitStep];
            r[kWingX] = ScaleDiv(r[kWingX], r[kWingXFactor], 100);
            r[kWingY] = ScaleDiv(r[kWingY], r[kWingYFactor], 100);
            r[kTurn] += r[kTurnStep];
            r[kAlpha] += r[kAlphaStep];
            if (look_.id != 801) {
                Spark(x, y, r[kRadius], false, r);
                Spark(x, y, r[kRadius], false, r);
                // The last butterfly is spawned on frame 9, so clearing them once on frame 50
                // leaves none behind.
                if (f == 50) r[PARTICLE_AGE] = 0;
                return;
            }
            // Within 10 pixels of its centre the butterfly bursts in this same pass: it skips the
            // trail, throws 16 sparks and one orb, and is freed, so it bursts once. From 40000 at
            // 93 percent that takes about 27 updates, from the far end of the range about 50.
            if (r[kRadius] < 1000 && r[kBursting] == 0) r[kBursting] = 1;
            if (r[kBursting] == 0) {
                Spark(x, y, r[kRadius], false, r);
                Spark(x, y, r[kRadius], false, r);
                return;
            }
            for (int i = 0; i < 16; ++i)
                Spark(x, y, r[kRadius], true, r);
            SpawnOrb(x, y);
            r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnOrb(int64_t x, int64_t y) {
        SpellInt* o = s_.SpawnRecord(kOrbs, kOrbs + 100);
        if (!o) return;
        o[PARTICLE_X] = x;
        o[PARTICLE_Y] = y;
        o[kSpeed] = SpellRand(1200) + 400;
        o[kSpeedDivisor] = SpellRand(15) + 110;
        // Between -60 and about -120 degrees; screen y grows downwards, so the orbs fan out
        // upwards.
        o[kHeading] = -600 - SpellRand(600);
        o[kSpin] = SpellRand(3599);
        o[kSize] = SpellRand(4000) + 100;
        o[kSpinStep] = SpellRand(4) + 20;
        o[kSizeDivisor] = SpellRand(15) + 115;
    }

    void Orbs() {
        s_.ForEachLive(kOrbs, kOrbs + 100, SPELL_PARTICLE_INTS, [&](SpellInt* o) {
            const int x = SpellPixels(o[PARTICLE_X]), y = SpellPixels(o[PARTICLE_Y]);
            const double size = static_cast<double>(o[kSize]) / 1000, spin = Tenths(o[kSpin]);
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImage(x, y, size, spin, s_.Image(60), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, size, spin, s_.Image(61), 1, 0, 1);
            o[PARTICLE_AGE] += 1;
            const double heading = Tenths(o[kHeading]);
            o[PARTICLE_X] += PolarX(o[kSpeed], heading);
            o[PARTICLE_Y] += PolarY(o[kSpeed], heading);
            o[kSpeed] = ScaleDiv(o[kSpeed], 100, o[kSpeedDivisor]);
            // The fixed 20 makes small orbs end quickly: size 100 with divisor 120 goes to about
            // 63, then 32, then below 10, where the record is freed.
            o[kSize] = ScaleDiv(o[kSize], 100, o[kSizeDivisor]) - int64_t{20};
            if (o[kSize] < 10) o[PARTICLE_AGE] = 0;
            o[kSpin] += o[kSpinStep];
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Look& look_;
};

} // namespace butterflies40

int AnimateButterflies(CSpell& spell, int frame, int id) {
    using namespace butterflies40;
    // The row supplies the hit and end frames and is handed on to the constructor. An id without a
    // row draws nothing and just returns the spell's usual result for the frame.
    for (const Look& look : kLooks)
        if (look.id == id) return RunAnimation<ButterflyCircle>(spell, frame, look.hit, look.end, look);
    return spell.FrameResult(frame);
}

} // namespace character40
