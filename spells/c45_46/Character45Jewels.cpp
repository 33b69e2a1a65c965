// Spells 905, 910 and 913: jewels of five or seven colours come down onto the corners of a flat polygon spread across
// the target's side, each under a beam of its colour. 905 and 910 drop them from far above and wash the screen out to
// white; 913 lets them sink into place with waves, raises a moon out of a dark disc and ends in a flare of gears.
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character45 {

namespace jewels45 {

// Jewel fields.
constexpr int kBaseX = 1, kBaseY = 2, kDistance = 3, kDistanceFactor = 4, kDistanceStep = 5, kDirection = 6,
              kDirectionStep = 7, kScaleX = 8, kScaleXFactor = 9, kScaleY = 10, kScaleYFactor = 11, kAlpha = 12,
              kImageBase = 19;
// Wave fields.
constexpr int kWaveRotation = 3, kWaveRotationStep = 4, kWaveRotationStepFactor = 5, kWaveScaleX = 8,
              kWaveScaleXFactor = 9, kWaveScaleY = 10, kWaveScaleYFactor = 11, kWaveAlpha = 12, kWaveAlphaStep = 13,
              kWaveImageBase = 19;
// Gear fields (angle in tenths of a degree).
constexpr int kGearCentreX = 1, kGearCentreY = 2, kGearRadius = 3, kGearScaleX = 4, kGearScaleY = 5, kGearAngle = 6,
              kGearRadiusFactor = 7, kGearScaleXFactor = 8, kGearScaleYFactor = 9, kGearImageBase = 19;

// The seven colours of 910 and 913 by group: jewel and its streak, ring, glow halo and wave; the halo and beam; the
// first glow core; the wave halo. 905 takes groups 0, 2, 3, 5 and 6 with a few cores of its own.
constexpr const char* kJewel7[7] = {"RE", "OR", "YE", "GR", "CY", "BL", "PU"};
constexpr const char* kHalo7[7] = {"RE", "OR", "OR", "OL", "CY", "CY", "PI"};
constexpr const char* kCore7[7] = {"RE", "OR", "OR", "OL", "BL", "PU", "PI"};
constexpr const char* kWaveHalo7[7] = {"RE", "OR", "YE", "OL", "CY", "BL", "PU"};
constexpr const char* kJewel5[5] = {"RE", "YE", "GR", "BL", "PU"};
constexpr const char* kHalo5[5] = {"RE", "OR", "OL", "CY", "PI"};
constexpr const char* kCore5[5] = {"OR", "OR", "OL", "CY", "PI"};

// One jewel of a polygon: record i lands at angle i x `step` - 90 degrees on the ellipse of radii 600 and 200
// pixels round (960, baseY).
struct JewelStart {
    // Distances are in 1/100 pixel and scales in thousandths; `angleStep` is in 1/100 degree.
    // `distanceStep` is negative, since AdvanceJewel adds it to the distance on each frame.
    int angleStep, distance, distanceStep, scaleX, scaleY, alpha;
};

// The index that SpawnRecord reports decides both the corner and the colour group, so jewels must
// hold records 0, 1, 2 and so on. Nothing here resets a jewel's age to zero, so a jewel keeps its
// record once it has landed.
void SpawnJewel(CSpell& s, int baseY, const JewelStart& j) {
    int i = -1;
    SpellInt* r = s.SpawnRecord(0, 100, SPELL_PARTICLE_INTS, &i);
    if (!r) return;
    // Record 0 lands at -90 degrees, the far corner of the polygon. With a step of 7200, record 1
    // gets 7200 - 9000 = -1800, which is -18 degrees.
    const double theta = Hundredths(int64_t{i} * j.angleStep - 9000);
    r[kBaseX] = 96000 + PolarX(60000, theta);
    // Dividing the vertical offset by three turns the circle of radius 600 pixels into the flat
    // ellipse. CentreLayers squashes its rings by the same ratio, so the two must change together.
    r[kBaseY] = int64_t{baseY} * 100 + PolarY(60000, theta) / 3;
    r[kDistance] = j.distance;
    r[kDistanceFactor] = 100;
    r[kDistanceStep] = j.distanceStep;
    r[kDirection] = -9000;
    r[kDirectionStep] = 0;
    r[kScaleX] = j.scaleX;
    r[kScaleXFactor] = 100;
    r[kScaleY] = j.scaleY;
    r[kScaleYFactor] = 100;
    r[kAlpha] = j.alpha;
    // Load fills ten image slots per colour group, so record 3 starts at slot 30. A sixth jewel in
    // 905 would start at slot 50, which holds the magic circle.
    r[kImageBase] = 10 * i;
}

// The jewel's point (1/100 pixel): `distance` from its landing point along its direction.
void JewelPoint(const SpellInt* r, int64_t& px, int64_t& py) {
    // The spawn direction of -9000 points straight up, so a positive distance puts the jewel above
    // its landing point; at distance zero the two points coincide.
    const double d = Hundredths(r[kDirection]);
    px = r[kBaseX] + PolarX(r[kDistance], d);
    py = r[kBaseY] + PolarY(r[kDistance], d);
}

// The jewel (alpha) and its halo (additive) at its point lifted by `lift` pixels, then its beam on a layer of its own.
void DrawJewel(CSpell& s, const SpellInt* r, int64_t px, int64_t py, int lift, bool body) {
    // The halo is drawn at four times the jewel's scale, 250 against 1000 as divisor. With `body`
    // false just the beam code runs, and `lift` never moves the beam.
    CGameSystem& sys = *s.system;
    const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
    const double d = Hundredths(r[kDirection]);
    const int64_t base = r[kImageBase];
    if (body) {
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py) - lift, sx / 1000, sy / 1000, d, s.Image(base), 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py) - lift, sx / 250, sy / 250, d, s.Image(base + 1), 1);
    }
    sys.BeginScreenBlend();
    const int64_t age = r[PARTICLE_AGE];
    // The beam brightens by 10 per frame to 190 at age 19, restarts at 100 at age 20 when the
    // jewel is down, and reaches zero at age 30.
    SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 300 - 10 * age);
    // The beam stands over the landing point, not over the moving jewel, centred 1200 pixels above
    // it. It takes its width from the jewel's scale: 400 / 50 gives a scale of 8.
    for (int k = 0; k < 3; ++k)
        sys.DrawRotatedImage(SpellPixels(r[kBaseX]), SpellPixels(r[kBaseY]) - 1200, sx / 50, 0.0, s.Image(base + 1), 1,
                             0, 1);
    sys.EndScreenBlend();
}

// Call this after drawing and spawning for the frame, since both use the position and age from
// before the step.
void AdvanceJewel(SpellInt* r) {
    ++r[PARTICLE_AGE];
    r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
    // The test stops the jewel at its landing point. 320000 with a step of -16000 and 10000 with a
    // step of -500 both reach exactly zero after 20 steps; a distance that isn't a multiple of its
    // step would overshoot once and stay below zero.
    if (r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
    r[kDirection] += r[kDirectionStep];
    r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
    r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
}

// A rising spark of a jewel into [first, end): slow and small near the jewel, fast and large round its landing point
// or from the screen's bottom edge. The caller draws x, then y.
void JewelSpark(CSpell& s, int first, int end, int64_t x, int64_t y, bool fast, int image) {
    // The speed is drawn before the braced list, whose initialisers run from left to right, so the
    // random numbers are used in a fixed sequence. Reordering the fields or inlining this line
    // changes how each spark looks for a given random state.
    const int speed = fast ? SpellRand(50000) + 4000 : SpellRand(10000) + 100;
    SpawnGlow(s, first, end,
              {.x = x,
               .y = y,
               .speed = speed,
               .speedDivisor = SpellRand(15) + 110,
               .direction = SpellRandSigned(500) - 9000,
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = fast ? SpellRand(10000) + 100 : SpellRand(4000) + 100,
               .scaleDivisor = SpellRand(10) + 110,
               .alpha = 255,
               .alphaStep = 0,
               .image = image});
}

// A spark of a jewel: near its point (x spread `spread`, up to 320 pixels above), round its landing point, or from
// the screen's bottom edge.
void SparkNear(CSpell& s, int first, int64_t px, int64_t py, int spread, int image) {
    // Separate statements fix x before y; as arguments of one call, the two random draws would
    // have no guaranteed order.
    const int64_t x = px + SpellRandSigned(spread);
    const int64_t y = py - SpellRand(32000);
    JewelSpark(s, first, 10000, x, y, false, image);
}
void SparkLanding(CSpell& s, const SpellInt* r, int image) {
    // The spread of 240 by 80 pixels keeps the 3:1 flattening of the polygon, so the sparks seem
    // to rise from the same ground plane.
    const int64_t x = r[kBaseX] + SpellRandSigned(24000);
    const int64_t y = r[kBaseY] + SpellRandSigned(8000);
    JewelSpark(s, 6000, 10000, x, y, true, image);
}
// The caller picks the record range, and with it the drawing pass: in 910, sparks in 4000 to 6000
// are drawn over the second portrait, those from 6000 up under it.
void SparkBottom(CSpell& s, int first, int end, int image) {
    // The random number is in whole pixels, 0 to 2112, and is scaled to 1/100 pixel afterwards, so
    // these sparks start on whole pixels at a fixed height of 1188.
    const int64_t x = int64_t{SpellRand(2112)} * 100;
    JewelSpark(s, first, end, x, 118800, true, image);
}

// Draws one frame of 905, or of 910 when `strong` is set. Run sets `f_` and `tby_` before anything
// reads them, so what lasts from frame to frame lives in the spell's records and images, not in
// this object.
class JewelFall {
public:
    JewelFall(CSpell& s, bool strong) : s_(s), sys_(*s.system), strong_(strong) {}

    // The calls run from back to front: dim, centre layers, jewels, portrait, particles, then the
    // white wash over them all. Moving a call changes what covers what.
    void Run(int frame) {
        const int64_t f = frame;
        f_ = f;
        s_.DrawScreenDim(frame, 100, 210);
        // Images are loaded on frame 1 alone and before the first draw, as every later frame
        // relies on the slots filled here.
        if (f == 1) Load();
        // The centre layers follow this value each frame, whereas a jewel keeps the landing point
        // worked out when it was spawned.
        tby_ = s_.TargetBaseY();
        CentreLayers(f);
        // The interval and last frame set the number of jewels: frames 1, 5, 9 up to 25 give
        // seven, and frames 1, 6, 11, 16 and 21 give five. That count must fit the angle step, 7 x
        // 51.4 or 5 x 72 degrees, and the colour groups loaded.
        const int every = strong_ ? 4 : 5, last = strong_ ? 25 : 21;
        if (f >= 1 && f <= last && (f - 1) % every == 0)
            SpawnJewel(s_, tby_,
                       {.angleStep = strong_ ? 5140 : 7200,
                        .distance = 320000,
                        .distanceStep = -16000,
                        .scaleX = 400,
                        .scaleY = 300,
                        .alpha = 255});
        Jewels();
        if (strong_) {
            Portrait(15 * f, 800 - 10 * f);
            // The glow's height repeats the tween in Portrait in 1/100 pixel, 48000 and 56000 for
            // 480 and 560, so the glows move with the picture. It stops at frame 79 because the
            // first portrait pass reaches alpha zero at frame 80.
            if (f <= 79)
                for (int k = 0; k < 2; ++k)
                    glowlooks::SpawnPortraitGlow(s_, 6000, 10000, 96000,
                                                 int64_t{tby_} * 100 +
                                                     CGameSystem::Tween(48000, 40, TWEEN_EASE_OUT, 3.0, frame) - 56000,
                                                 4, 6, 10);
            // The trails' start spreads with the frame, from 320 pixels either side of the centre
            // at frame 50 to 1760 at frame 95. Twelve trails over seven colours give the first
            // five groups two each and the last two one each.
            if (f >= 50 && f <= 95)
                for (int j = 0; j < 12; ++j)
                    SpawnTrail(s_, 3000, 4000,
                               {.x = (960 + SpellRandSigned(32 * (f - 40))) * 100,
                                .y = 135000,
                                .speed = SaturateInt(SpellRand(800 * f + 24000) + 200 * f + 6000),
                                .factor = SpellRand(4) + 100,
                                .direction = -9000,
                                .directionStep = 0,
                                .sizeDivisor = 200,
                                .stretch = SpellRand(300) + 100,
                                .alpha = 255,
                                .image = 10 * (j % 7) + 3,
                                .childImage = 10 * (j % 7) + 4,
                                .tripleChance = 5});
            // Both divisors are drawn once per frame and shared by all the trails. They are drawn
            // even while no trail is live, so a condition round them would shift the later random
            // numbers.
            const int speedDivisor = SpellRand(10) + 125;
            const int scaleDivisor = SpellRand(5) + 110;
            s_.UpdateTrailParticlesAlpha(3000, 4000, 4000, 6000, 2, 200, 1, speedDivisor, 12, scaleDivisor);
        }
        s_.UpdateGlowParticles(6000, 10000, 25, 50);
        if (strong_) {
            // A second, fainter portrait goes over the glows so that they don't hide it. It
            // outlasts the first: at frame 80 its alpha is still 220 - 160 = 60.
            Portrait(5 * f, 220 - 2 * f);
            s_.UpdateGlowParticlesAlpha(4000, 6000, 25, 50);
        }
        Wash(f);
        Shake(f);
        s_.HitStop(frame, 16, 20, 35);
        s_.HitStop(frame, 28, 30, 35);
        if (strong_)
            s_.HitStop(frame, 50, 54, 50);
        else
            s_.HitStop(frame, 45, 50, 50);
    }

private:
    // Slots are laid out as 10 x group + part. 910 has a streak at part 3, which moves the glow to
    // part 4, while 905 has its glow at part 3; Jewels chooses the image by the same rule.
    void Load() {
        s_.LoadSoundAt(0, strong_ ? "Content/se1/Spell/00910.ogg" : "Content/se1/Spell/00905.ogg");
        if (strong_) {
            for (int g = 0; g < 7; ++g) {
                const int b = 10 * g;
                LoadImageInColour(s_, b, "Jewel01", kJewel7[g]);
                LoadImageInColour(s_, b + 1, "Blur01", kHalo7[g]);
                LoadImageInColour(s_, b + 2, "SRing02Big", kJewel7[g]);
                LoadImageInColour(s_, b + 3, "CLine01", kJewel7[g]);
                LoadImageInColour(s_, b + 4, "Blur01", kJewel7[g]);
                LoadImageInColour(s_, b + 5, "Spark01", kCore7[g]);
                LoadImageInColour(s_, b + 6, "Spark02", "WH");
            }
            s_.LoadImageAt(70, "Content/img1/Spell/MagicCircle02_SP1.png");
            s_.LoadImageAt(71, "Content/img1/Spell/Mandara_45Morvain_01_SP1.png");
            return;
        }
        for (int g = 0; g < 5; ++g) {
            const int b = 10 * g;
            LoadImageInColour(s_, b, "Jewel01", kJewel5[g]);
            LoadImageInColour(s_, b + 1, "Blur01", kHalo5[g]);
            LoadImageInColour(s_, b + 2, "SRing02Big", kJewel5[g]);
            LoadImageInColour(s_, b + 3, "Blur01", kJewel5[g]);
            LoadImageInColour(s_, b + 4, "Spark01", kCore5[g]);
            LoadImageInColour(s_, b + 5, "Spark02", "WH");
        }
        s_.LoadImageAt(50, "Content/img1/Spell/MagicCircle02_SP1.png");
    }

    // Draws an image turned by 12 degrees per frame and squashed to a third of its width. With
    // `setBlend` false, `alpha` is ignored and the blend of the previous draw stays in force.
    void Flat(int64_t alpha, bool setBlend, int x, int y, double scaleX, int image) {
        if (setBlend) BlendAdd(alpha);
        const double angle = Hundredths(f_ * 1200);
        DrawTransformed(s_, x, y, scaleX, scaleX / 3, angle, image);
    }

    // `t` is negative until frame 22, so the ground ring starts small: at frame 1 its scale is 5 -
    // 0.12 x 21 = 2.48, and it grows steadily from there.
    void CentreLayers(int64_t f) {
        const double t = static_cast<double>(f - 22);
        if (f >= 22) Flat(800 - 10 * (f - 22), true, 960, tby_, 3 + 0.05 * t, strong_ ? 70 : 50);
        // This layer must come just before the ring: on frame 10 it sets a blend of 200, which the
        // ring then shares. It climbs to 420 at frame 21, drops to 300 at frame 22 and is gone by
        // frame 42.
        Flat(f <= 21 ? 20 * f : 300 - 15 * (f - 22), true, 960, tby_, 1.6, strong_ ? 1 : 41);
        if (f >= 24) Flat(300 - 45 * (f - 24), true, s_.TargetX(), s_.TargetY(), 8 + 1.5 * t, 2);
        // Before frame 24 the ground ring keeps the glow's blend.
        Flat(300 - 15 * (f - 24), f >= 24, 960, tby_, 5 + 0.12 * t, 2);
    }

    void Jewels() {
        const int64_t f = f_;
        s_.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t px = 0, py = 0;
            JewelPoint(r, px, py);
            // The body stops at frame 90, once the wash has peaked. In 905 the jewel is drawn 80
            // pixels above its point, but the sparks below still use the point itself.
            DrawJewel(s_, r, px, py, strong_ ? 0 : 80, f < 90);
            const int64_t age = r[PARTICLE_AGE];
            const int image = SaturateInt(r[kImageBase] + (strong_ ? 4 : 3));
            // Rows: near the jewel, round its landing point, and from the screen's bottom edge.
            const int near = (age < 30 ? (strong_ ? 4 : 12) : 0) + (f < 80 ? (strong_ ? 2 : 4) : 0);
            // Before age 30 and frame 80 both terms of the count apply, giving 6 sparks per jewel
            // and frame in 910 and 16 in 905; after age 30 it falls to 2 or 4.
            for (int k = 0; k < near; ++k)
                SparkNear(s_, 6000, px, py, 16000, image);
            const int landing = (age >= 20 && age < 30 ? (strong_ ? 1 : 4) : 0) + (age >= 20 && f < 80 ? 1 : 0);
            for (int k = 0; k < landing; ++k)
                SparkLanding(s_, r, image);
            if (age >= 20 && age < 36)
                for (int k = 0; k < (strong_ ? 1 : 3); ++k)
                    SparkBottom(s_, strong_ ? 4000 : 6000, strong_ ? 6000 : 10000, image);
            // The stream from below thickens with the frame, not with the jewel's age. At frame 79
            // each jewel sends 39 / 10 + 1 = 4 sparks in 910 and 49 / 5 + 1 = 10 in 905.
            const int64_t late =
                strong_ ? (age >= 40 && f < 80 ? (f - 40) / 10 + 1 : 0) : (age >= 30 && f < 80 ? (f - 30) / 5 + 1 : 0);
            for (int64_t k = 0; k < late; ++k)
                SparkBottom(s_, 6000, 10000, image);
            AdvanceJewel(r);
        });
    }

    // The caller passes both fades, for up to frame 29 and after it, so the two passes share
    // position and size and differ in strength alone.
    void Portrait(int64_t early, int64_t late) {
        BlendAlpha(f_ <= 29 ? early : late);
        const int y = tby_ + CGameSystem::Tween(480, 40, TWEEN_EASE_OUT, 3.0, SaturateInt(f_)) - 560;
        DrawRotated(s_, 960, y, 2.0, 0.0, 71);
    }

    // The boxes are separate additive fills, so overlapping ones add up. At frame 89 of 905 they
    // come to 156 + 225 = 381, more than enough for full white over any picture.
    void Wash(int64_t f) {
        auto box = [&](int64_t a) { FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(a)); };
        if (!strong_) {
            if (f >= 50 && f <= 89) box(4 * f - 200);
            if (f >= 80 && f <= 89) box(25 * (f - 80));
            return;
        }
        if (f >= 50 && f <= 59) box(120 - 12 * (f - 50));
        if (f >= 50 && f <= 89) box(3 * (f - 50));
        if (f >= 80 && f <= 89) box(25 * (f - 80));
        if (f >= 90 && f <= 99) box(128 - 12 * (f - 90));
    }

    // The windows for one spell don't overlap, so at most one line sets `v`. Outside them it stays
    // zero, and writing that zero ends the shake.
    void Shake(int64_t f) {
        int64_t v = 0;
        if (f >= 1 && f <= 21) v = f - 1;
        if (!strong_) {
            // 905 holds 40 from the last landing, kicks to 6 x 7 + 10 = 52 at frame 44 and falls
            // to 17 at frame 49, then builds from 10 to 49 under the wash.
            if (f >= 22 && f <= 43) v = 40;
            if (f >= 44 && f <= 49) v = (50 - f) * 7 + 10;
            if (f >= 50 && f <= 89) v = f - 40;
        } else {
            if (f >= 22 && f <= 49) v = 40;
            if (f >= 50 && f <= 55) v = (56 - f) * 7 + 10;
            if (f >= 56 && f <= 89) v = f - 44;
            if (f >= 90 && f <= 99) v = (100 - f) * 3;
        }
        sys_.shakeRequest = SaturateInt(v);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool strong_;
    int64_t f_ = 0;
    int tby_ = 0;
};

// Draws one frame of 913. Its records are split by range: jewels below 100, waves from 100, gears
// from 200, the flare's glows from 3000 and the jewels' sparks from 6000. A spawner and its update
// must agree on the range.
class MoonFlare {
public:
    explicit MoonFlare(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 100, 220);
        if (f == 1) Load();
        tby_ = s_.TargetBaseY();
        // These seven jewels start just 100 pixels up and sink 5 pixels per frame. They start with
        // alpha zero, because Jewels fades them in.
        if (f >= 1 && f <= 25 && (f - 1) % 4 == 0)
            SpawnJewel(
                s_, tby_,
                {.angleStep = 5140, .distance = 10000, .distanceStep = -500, .scaleX = 300, .scaleY = 240, .alpha = 0});
        Jewels(f);
        Waves();
        // The sparks are drawn before the gears and the moon and so lie behind them; the glows of
        // the 3000 range are updated after the moon and lie in front.
        s_.UpdateGlowParticles(5000, 10000, 25, 50);
        // The even frames from 50 to 78 are 15 frames of two gears each, 30 in all. They are
        // spawned before Gears runs, so they show on the same frame.
        if (f >= 50 && f <= 78 && f % 2 == 0)
            for (int k = 0; k < 2; ++k)
                SpawnGear(f);
        Gears();
        Moon(f);
        if (f >= 46 && f <= 89)
            for (int k = 0; k < 4; ++k)
                SpawnGlow(s_, 3000, 5000,
                          {.x = 96000,
                           .y = int64_t{tby_} * 100,
                           .speed = SaturateInt(SpellRand(2000 * (f - 50) + 12000) + int64_t{2000}),
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(1000 * (f - 60) + 5000) + int64_t{2000}),
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10 * SpellRand(6) + 4});
        s_.UpdateGlowParticles(3000, 5000, 50, 50);
        if (f >= 50 && f <= 59) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(150 - 15 * (f - 50)));
        // The shake climbs from 20 at frame 50 to 137 at frame 89, drops back to 20 at frame 90
        // and dies away to 2 at frame 99; any other frame asks for none.
        sys_.shakeRequest = f >= 50 && f <= 89   ? SaturateInt(3 * (f - 50) + 20)
                            : f >= 90 && f <= 99 ? SaturateInt(2 * (100 - f))
                                                 : 0;
        s_.HitStop(frame, 52, 55, 67);
        s_.HitStop(frame, 85, 90, 17);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00913.ogg");
        for (int g = 0; g < 7; ++g) {
            const int b = 10 * g;
            LoadImageInColour(s_, b, "Jewel01", kJewel7[g]);
            LoadImageInColour(s_, b + 1, "Blur01", kHalo7[g]);
            LoadImageInColour(s_, b + 2, "SRing02Big", kJewel7[g]);
            LoadImageInColour(s_, b + 3, "CLine01", kJewel7[g]);
            LoadImageInColour(s_, b + 4, "Blur01", kJewel7[g]);
            LoadImageInColour(s_, b + 5, "Spark01", kCore7[g]);
            LoadImageInColour(s_, b + 6, "Spark02", "WH");
            LoadImageInColour(s_, b + 7, "Wave02", kJewel7[g]);
            LoadImageInColour(s_, b + 8, "Wave01B", kWaveHalo7[g]);
        }
        s_.LoadImageAt(70, "Content/img1/Spell/Blur01_YE.png");
        s_.LoadImageAt(71, "Content/img1/Spell/Moon01_OR.png");
        s_.LoadImageAt(73, "Content/img1/Spell/Gear01_PH.png");
    }

    void Jewels(int64_t f) {
        s_.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t px = 0, py = 0;
            JewelPoint(r, px, py);
            DrawJewel(s_, r, px, py, 0, f < 90);
            const int64_t age = r[PARTICLE_AGE];
            const int image = SaturateInt(r[kImageBase] + 4);
            if (age < 30)
                for (int k = 0; k < 4; ++k)
                    SparkNear(s_, 6000, px, py, 16000, image);
            if (f < 80)
                for (int k = 0; k < 2; ++k)
                    SparkNear(s_, 6000, px, py, 4000, image);
            if (age >= 20 && age < 30) SparkLanding(s_, r, image);
            // Integer division truncates towards zero, so frames 48 and 49 give 0 + 1 = 1 spark
            // rather than none. The count reaches 39 / 12 + 1 = 4 at the end.
            if (f >= 48 && f < 90)
                for (int64_t k = 0; k < (f - 50) / 12 + 1; ++k)
                    SparkBottom(s_, 6000, 10000, image);
            // Ages 20 to 23 are the four frames round the landing, so each jewel asks for 20
            // waves.
            if (age >= 20 && age <= 23)
                for (int k = 0; k < 5; ++k)
                    SpawnWave(r);
            AdvanceJewel(r);
            // Raised after drawing, so a new jewel is invisible on its first frame and passes 255
            // after 13 steps.
            r[kAlpha] += 20;
        });
    }

    void SpawnWave(const SpellInt* jewel) {
        SpellInt* r = s_.SpawnRecord(100, 200);
        // Without a record the wave is simply left out, and the jewel carries on.
        if (!r) return;
        r[PARTICLE_X] = jewel[kBaseX];
        r[PARTICLE_Y] = jewel[kBaseY] + 8000;
        r[kWaveRotation] = SpellRand(35999);
        r[kWaveRotationStep] = SpellRand(1200);
        r[kWaveRotationStepFactor] = 90 - SpellRand(5);
        r[kWaveScaleX] = SpellRand(200) + 100;
        r[kWaveScaleXFactor] = SpellRand(4) + 100;
        // A third of the width lays the wave flat, and sharing the growth factor below keeps that
        // ratio as it spreads.
        r[kWaveScaleY] = r[kWaveScaleX] / 3;
        r[kWaveScaleYFactor] = r[kWaveScaleXFactor];
        // Starting at 500 holds the alpha above 255 for a while before the fade shows. With a step
        // of 20 it takes 26 frames to drop below zero, with a step of 45 it takes 12.
        r[kWaveAlpha] = 500;
        r[kWaveAlphaStep] = SpellRand(25) + 20;
        // Slot 7 of the jewel's group is the wave and slot 8 its halo, which Waves reaches by
        // adding one.
        r[kWaveImageBase] = jewel[kImageBase] + 7;
    }

    void Waves() {
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double sx = static_cast<double>(r[kWaveScaleX]), sy = static_cast<double>(r[kWaveScaleY]);
            const double rot = Hundredths(r[kWaveRotation]);
            SpellBlend(plat::kBlendAdd, r[kWaveAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawTransformedImage(x, y, sx / 960, sy / 960, rot, s_.Image(r[kWaveImageBase] + 1));
            sys_.DrawTransformedImage(x, y, sx / 1000, sy / 1000, rot, s_.Image(r[kWaveImageBase]));
            ++r[PARTICLE_AGE];
            r[kWaveRotation] += r[kWaveRotationStep];
            r[kWaveRotationStep] = ScaleDiv(r[kWaveRotationStep], r[kWaveRotationStepFactor], 100);
            r[kWaveScaleX] = ScaleDiv(r[kWaveScaleX], r[kWaveScaleXFactor], 100);
            r[kWaveScaleY] = ScaleDiv(r[kWaveScaleY], r[kWaveScaleYFactor], 100);
            r[kWaveAlpha] -= r[kWaveAlphaStep];
            // Age zero marks a record as free, so this must follow the increment above, which
            // would otherwise make the record live again.
            if (r[kWaveAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnGear(int64_t f) {
        SpellInt* r = s_.SpawnRecord(200, 500);
        if (!r) return;
        r[kGearCentreX] = 96000;
        r[kGearCentreY] = int64_t{tby_} * 100;
        r[kGearRadius] = (int64_t{SpellRand(200)} + 20) * 100;
        r[kGearScaleX] = r[kGearRadius] / 2;
        const int64_t radius = r[kGearRadius];
        // The first random number gets its own statement because the operands of + have no fixed
        // order of evaluation, and the two draws have different bounds.
        const int64_t first = SpellRand(radius / 5);
        r[kGearScaleY] = radius / 100 + first + SpellRand(30 * (f - 1));
        r[kGearAngle] = SpellRand(3599);
        r[kGearRadiusFactor] = SpellRand((f - 1) / 2 + 10) + 110;
        r[kGearScaleXFactor] = SpellRand(10) + 120;
        r[kGearScaleYFactor] = SpellRand(60) + 100;
        // Gears adds one to this base, so the image drawn is slot 73, where Load puts the gear.
        r[kGearImageBase] = 72;
    }

    void Gears() {
        // Zero brightness turns the gears into black shapes. It is put back to full after the
        // loop, as Moon draws next and doesn't set it first.
        plat::SetDrawBright(0, 0, 0);
        s_.ForEachLive(200, 500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // One angle serves for both the place on the circle and the turn of the image, so each
            // gear points outwards from the centre.
            const double a = Tenths(r[kGearAngle]);
            const int qx = SpellPixels(r[kGearCentreX] + PolarX(r[kGearRadius], a));
            const int qy = SpellPixels(r[kGearCentreY] + PolarY(r[kGearRadius], a));
            SpellBlend(plat::kBlendAlpha, 50 * r[PARTICLE_AGE]);
            for (int k = 0; k < 2; ++k)
                sys_.DrawRotatedImageXY(qx, qy, static_cast<double>(r[kGearScaleX]) / 1000.0,
                                        static_cast<double>(r[kGearScaleY]) / 3300.0, a,
                                        s_.Image(r[kGearImageBase] + 1), 1);
            ++r[PARTICLE_AGE];
            // A gear is drawn up to age 11 with alpha rising by 50 per frame, then freed at full
            // strength without a fade, by which time its growing radius has carried it outwards.
            if (r[PARTICLE_AGE] > 11) r[PARTICLE_AGE] = 0;
            r[kGearRadius] = ScaleDiv(r[kGearRadius], r[kGearRadiusFactor], 100);
            r[kGearScaleX] = ScaleDiv(r[kGearScaleX], r[kGearScaleXFactor], 100);
            r[kGearScaleY] = ScaleDiv(r[kGearScaleY], r[kGearScaleYFactor], 100);
        });
        plat::SetDrawBright(255, 255, 255);
    }

    void Moon(int64_t f) {
        const double after = static_cast<double>(f - 50);
        // From frame 50 large copies spread behind the moon. The additive blend set last in this
        // branch also applies to the two moon draws after it, so the moon itself turns from solid
        // to glowing.
        if (f >= 50) {
            SpellBlend(plat::kBlendAlpha, 300 - 9 * (f - 50));
            DrawRotated(s_, 960, tby_, 5.0, 0.0, 70);
            DrawRotated(s_, 960, tby_, 5.0, 0.0, 71);
            SpellBlend(plat::kBlendAdd, 600 - 16 * (f - 50));
            DrawRotated(s_, 960, tby_, 2 + 0.01 * after, 0.0, 70);
        } else {
            SpellBlend(plat::kBlendAlpha, 12 * f);
        }
        // The moon moves up and to the right by two pixels every three frames, so by frame 48 it
        // stands 32 pixels off the centre on both axes.
        const int mx = SaturateInt(960 + (2 * f) / 3), my = SaturateInt(tby_ - (2 * f) / 3);
        for (int k = 0; k < 2; ++k)
            DrawRotated(s_, mx, my, 1 + 0.001 * after, 0.0, 71);
        if (f >= 50) return;
        // The same image at brightness 25 is the dark disc. It is drawn after the bright moon and
        // covers it except for the edge that has slid out; the brightness must be restored before
        // the glow below.
        plat::SetDrawBright(25, 25, 25);
        DrawRotated(s_, 960, tby_, 1.0, 0.0, 71);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, 15 * f);
        DrawRotated(s_, 960, tby_, 3.0, 0.0, 70);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int tby_ = 0;
};

} // namespace jewels45

// The frame windows in JewelFall end by frame 99, just under the 100 passed here, so check them
// together when changing either.
int AnimateJewelFall(CSpell& spell, int frame, bool strong) {
    return RunAnimation<jewels45::JewelFall>(spell, frame, strong ? 50 : 44, 100, strong);
}

int AnimateMoonFlare(CSpell& spell, int frame) {
    return RunAnimation<jewels45::MoonFlare>(spell, frame, 64, 100);
}

} // namespace character45
