// Spells 886 and 887: orbs spiralling into an emission point and streaks converging on it; 886 at the middle of the
// top and the bottom screen edge with slashes and spark fans, 887 at the screen centre with rings and drifting blobs.
// The blobs are shared with 888 and 889.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character44 {

namespace character44orbs {

// Plays two spells as timelines in which the frame number alone decides what is spawned, how
// bright it is and how hard the screen shakes. Each Run spawns into fixed record ranges, updates
// those ranges at once so that new particles show on the same frame, and updates the shared glow
// range last because orbs, blobs and fans all feed it. Drawing follows call order, so moving a
// step changes what lies on top. Anything that lasts between frames sits in the CSpell records,
// not in the two classes.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// In 1/100 pixel, as the records hold positions: 108000 is the bottom edge of a 1080 pixel high
// screen and 96000 the middle of its 1920 pixel width.
constexpr int64_t kTopY = 0, kBottomY = 108000, kMidX = 96000, kMidY = 54000;

// A spiralling orb: fields 3 radius, 4 radius factor, 5 angle, 6 angle step, 7 width, 8 width factor, 9 height,
// 10 height factor, 11 rotation, 12 rotation step, 13 alpha, 14 alpha step (angles in 1/100 degree).
namespace orb {
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 5;
constexpr int kAngleStep = 6;
constexpr int kWidth = 7;
constexpr int kWidthFactor = 8;
constexpr int kHeight = 9;
constexpr int kHeightFactor = 10;
constexpr int kRotation = 11;
constexpr int kRotationStep = 12;
constexpr int kAlpha = 13;
constexpr int kAlphaStep = 14;
} // namespace orb

struct OrbLook {
    int widthDivisor; // width = (100000 - radius) / this
    int widthGrowth;  // added to the radius factor for the width and height factors
    // The alpha gained per update is the base plus a random part of the range. An orb with a step
    // of 25 goes from 0 past 255 in 11 updates.
    int alphaStepBase, alphaStepRange;
    // Glows shed by an orb per update, and the divisor that turns its radius into their scatter,
    // so the glow cloud tightens as the orb closes in.
    int glows, glowSpreadDivisor;
};
constexpr OrbLook kEdgeOrb = {.widthDivisor = 100,
                              .widthGrowth = 5,
                              .alphaStepBase = 20,
                              .alphaStepRange = 10,
                              .glows = 3,
                              .glowSpreadDivisor = 30};
// The divisor of 10 makes these orbs ten times as wide as the edge ones: a radius of 60000 gives a
// width of 4000, drawn at 4.0, against 400 and 0.4.
constexpr OrbLook kCentreOrb = {.widthDivisor = 10,
                                .widthGrowth = 0,
                                .alphaStepBase = 12,
                                .alphaStepRange = 8,
                                .glows = 2,
                                .glowSpreadDivisor = 20};

// The record's position is the point the orb circles, not the orb itself; UpdateOrbs works out the
// visible place from radius and angle each time.
void SpawnOrb(CSpell& s, int first, int end, int64_t x, int64_t y, const OrbLook& look) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[orb::kRadius] = SpellRand(192000) + 40000;
    // A percentage below 100, applied on each update, so the orb closes in quickly at first and
    // more slowly near the centre.
    r[orb::kRadiusFactor] = 90 - SpellRand(10);
    r[orb::kAngle] = SpellRand(35999);
    // Signed, so orbs turn either way, by up to 8 degrees per update.
    r[orb::kAngleStep] = SpellRandSigned(800);
    r[orb::kWidth] = (100000 - r[orb::kRadius]) / look.widthDivisor;
    // With a growth of 5 the image shrinks more slowly than the radius, so an edge orb looks
    // larger in relation to its orbit as it closes in.
    r[orb::kWidthFactor] = r[orb::kRadiusFactor] + look.widthGrowth;
    r[orb::kHeight] = r[orb::kWidth];
    r[orb::kHeightFactor] = r[orb::kWidthFactor];
    r[orb::kRotation] = SpellRand(35999);
    r[orb::kRotationStep] = SpellRandSigned(1600);
    r[orb::kAlpha] = 0;
    r[orb::kAlphaStep] = SpellRand(look.alphaStepRange) + look.alphaStepBase;
}

void UpdateOrbs(CSpell& s, int first, int end, const OrbLook& look) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Hundredths(r[orb::kAngle]);
        // Kept from before the step below, so the glows appear where the orb was just drawn.
        const int64_t px = r[PARTICLE_X] + PolarX(r[orb::kRadius], a);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[orb::kRadius], a);
        SpellBlend(plat::kBlendAdd, r[orb::kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), r[orb::kWidth] / 1000.0, r[orb::kHeight] / 1000.0,
                               Hundredths(r[orb::kRotation]), s.Image(20), 1);
        ++r[PARTICLE_AGE];
        // The fixed 400 takes the radius below zero, which the end test needs; scaling alone would
        // settle at 0. With a factor of 85, 60000 becomes 51000 - 400 = 50600.
        r[orb::kRadius] = AddSaturate64(ScaleDiv(r[orb::kRadius], r[orb::kRadiusFactor], 100), -400);
        r[orb::kAngle] += r[orb::kAngleStep];
        r[orb::kWidth] = ScaleDiv(r[orb::kWidth], r[orb::kWidthFactor], 100);
        r[orb::kHeight] = ScaleDiv(r[orb::kHeight], r[orb::kHeightFactor], 100);
        r[orb::kRotation] += r[orb::kRotationStep];
        r[orb::kAlpha] += r[orb::kAlphaStep];
        // The orb has reached its centre. The record is given up here, but the loop below still
        // runs and sheds a last set of glows.
        if (r[orb::kRadius] < 0) r[PARTICLE_AGE] = 0;
        // Radius, width and alpha are read after their step. An orb is first drawn at alpha 0, yet
        // its first glows already carry one alpha step.
        const int64_t spread = r[orb::kRadius] / look.glowSpreadDivisor;
        for (int i = 0; i < look.glows; ++i)
            SpawnGlow(s, kGlowFirst, kGlowEnd,
                      {.x = px + SpellRandSigned(spread),
                       .y = py + SpellRandSigned(spread),
                       .speed = SpellRand(1000) + 100,
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = SpellRand(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(int64_t{SpellRand(r[orb::kWidth])} + 1000),
                       .scaleDivisor = SpellRand(8) + 116,
                       .alpha = r[orb::kAlpha].Get(),
                       .alphaStep = 0,
                       .image = 0});
    });
}

// A spark fan or spray from a point: fast glows that scatter and grow with the frame.
void SpawnFanGlow(CSpell& s, int64_t x, int64_t y, int f) {
    // Expects frames from 20 on, as both callers ensure, so the random ranges start at their base
    // and widen. On frame 50 the speed range is 1200 * 30 + 3000 = 39000, or up to about 391
    // pixels per frame.
    const int64_t since = int64_t{f} - 20;
    SpawnGlow(s, kGlowFirst, kGlowEnd,
              {.x = x,
               .y = y,
               .speed = SaturateInt(int64_t{SpellRand(1200 * since + 3000)} + 100),
               .speedDivisor = SpellRand(15) + 120,
               .direction = SpellRand(35999),
               .directionStep = 0,
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = SaturateInt(int64_t{SpellRand(200 * since + 1000)} + 100),
               .scaleDivisor = SpellRand(8) + 116,
               .alpha = 255,
               .alphaStep = 0,
               .image = 0});
}

// The flash and shake of both spells around their impact on frame 50.
void FlashShakeStop(CSpell& s, int f) {
    CGameSystem& sys = *s.system;
    // Fades from 100 on frame 50 to 10 on frame 59; the formula would reach 0 on frame 60.
    if (f >= 50 && f <= 59) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 600 - 10 * f);
    // Builds from 0 to 10 before the impact, jumps to 78 on frame 46 and dies away to 2 on frame
    // 84. Outside these frames shakeRequest is left as it was.
    if (f >= 35 && f <= 45)
        sys.shakeRequest = f - 35;
    else if (f >= 46 && f <= 84)
        sys.shakeRequest = 2 * (85 - f);
    s.HitStop(f, 50, 55, 50);
}

// ---- 886
namespace slash {
constexpr int kWidth = 3;  // 1/1000
constexpr int kHeight = 4; // 1/100
constexpr int kAngle = 5;  // 1/10 degree
// In 1/10 degree per update, like the angle.
constexpr int kAngleStep = 6;
constexpr int kAlpha = 7;
} // namespace slash

constexpr SpellFile kEdgeImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},    {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {3, "Content/img1/Spell/Blur01_CY.png"},
    {4, "Content/img1/Spell/Spark01_BL.png"},   {5, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/CLine01_OR.png"},  {20, "Content/img1/Spell/Ball01_OR.png"},
    {30, "Content/img1/Spell/Slash01_OR2.png"}, {31, "Content/img1/Spell/Blur01_PI.png"},
    {32, "Content/img1/Spell/LINE03_OR.png"},   {33, "Content/img1/Spell/LINE03_WH.png"},
};

// Holds nothing but references, so no progress is kept in the object and Run must be able to work
// from the frame number and the records alone.
class EdgeSpiral {
public:
    explicit EdgeSpiral(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, 100, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00886.ogg", kEdgeImages);
        // Climbs to 372 on frame 31, goes over to 400 on frame 32 and falls to 1 on frame 89. The
        // second formula has to take over near the value where the first one ends, or the glow
        // would jump.
        SpellBlend(plat::kBlendAdd, f < 32 ? 12 * f64 : 624 - 7 * f64);
        for (double base : {4.0, 1.0})
            for (int y : {0, 1080})
                sys_.DrawRotatedImage(960, y, base + 0.05 * f, 0, s_.Image(31), 1, 0, 1);
        if (f >= 32) {
            // Rises from 30 on frame 32 to 285 on frame 49, peaks at 300 on the impact frame and
            // is gone by frame 70.
            SpellBlend(plat::kBlendAdd, f <= 49 ? 15 * f64 - 450 : 1050 - 15 * f64);
            sys_.DrawRotatedImageXY(960, 540, 5, 2, 0, s_.Image(32), 1);
            if (f >= 50) sys_.DrawRotatedImageXY(960, 540, 5, 0.33, 0, s_.Image(33), 1);
        }
        // Alternates the edges, giving five lines to each per frame. UpdateLines ends a line after
        // at most 20 updates, so ten a frame take up about 200 of the 300 records.
        for (int i = 0; f >= 6 && f <= 35 && i < 10; ++i)
            SpawnLine(s_, 0, 300, kMidX, i % 2 == 0 ? kTopY : kBottomY, 80000);
        // An image of -1 switches the fog pass off, and since resetBlend is off too, the orbs
        // after it set their own blend.
        UpdateLines(s_, 0, 300,
                    {.image = 10, .fogImage = -1, .lengthShrink = false, .resetBlend = false, .fogByFlag = false});
        for (int i = 0; f >= 1 && f <= 19 && i < 2; ++i)
            SpawnOrb(s_, 300, 400, kMidX, i == 0 ? kTopY : kBottomY, kEdgeOrb);
        UpdateOrbs(s_, 300, 400, kEdgeOrb);
        // Starts while the lines are still closing in and stops one frame before the impact: 18
        // frames of four slashes, 72 in all, well within the 400 records.
        for (int i = 0; f >= 32 && f <= 49 && i < 4; ++i)
            SpawnSlash(f, i % 2 == 0 ? kTopY : kBottomY);
        UpdateSlashes();
        for (int64_t y : {kTopY, kBottomY})
            for (int i = 0; f >= 20 && f <= 71 && i < 15; ++i)
                SpawnFanGlow(s_, kMidX, y, f);
        // Has to follow the orbs and fans, whose new glows would otherwise first show a frame
        // late.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        FlashShakeStop(s_, f);
    }

private:
    void SpawnSlash(int f, int64_t y) {
        SpellInt* r = s_.SpawnRecord(400, 800);
        if (!r) return;
        // Widens by 50 per frame from 500 on frame 32 to 1350 on frame 49, so later slashes can be
        // larger.
        const int64_t spread = 50 * (int64_t{f} - 32) + 500;
        r[PARTICLE_X] = kMidX;
        r[PARTICLE_Y] = y;
        r[slash::kWidth] = SpellRand(spread) + 500;
        // Both sizes come from the same range but are drawn with different divisors: 500 means 0.5
        // in width and 5.0 in height, which makes the slash long and thin.
        r[slash::kHeight] = SpellRand(spread) + 500;
        r[slash::kAngle] = SpellRand(3599);
        // Spans both signs, so slashes turn either way by up to 1.6 degrees per update.
        r[slash::kAngleStep] = 16 - SpellRand(32);
        r[slash::kAlpha] = 400;
    }
    void UpdateSlashes() {
        s_.ForEachLive(400, 800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[slash::kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), r[slash::kWidth] / 1000.0,
                                    r[slash::kHeight] / 100.0, Tenths(r[slash::kAngle]), s_.Image(30), 1);
            ++r[PARTICLE_AGE];
            // Only the height shrinks, by about 3 percent per update, so a slash grows shorter
            // without getting thinner.
            r[slash::kHeight] = ScaleDiv(r[slash::kHeight], 100, 103);
            r[slash::kAngle] += r[slash::kAngleStep];
            r[slash::kAlpha] -= 10;
            // From 400 in steps of 10, a slash ends after 40 updates.
            if (r[slash::kAlpha] <= 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

// ---- 887
constexpr SpellFile kCentreImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},   {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {3, "Content/img1/Spell/Blur01_CY.png"},
    {4, "Content/img1/Spell/Spark01_BL.png"},  {5, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/CLine01_OR.png"}, {20, "Content/img1/Spell/Ball02_OR.png"},
    {30, "Content/img1/Spell/Blur01_OR.png"},  {31, "Content/img1/Spell/SRing02Big_OR.png"},
    {40, "Content/img1/Spell/Blur01_BL.png"},  {41, "Content/img1/Spell/Ball02_CY.png"},
    {42, "Content/img1/Spell/Blur01_CY.png"},
};
// The numbers are slots of kCentreImages, so the two must change together. Slot 40 serves as both
// shadow and body.
constexpr BlobLook kCentreBlobs = {.shadow = 40, .halo = 42, .body = 40, .core = 41, .glowImage = 3};

// Like EdgeSpiral, keeps only references; its record ranges for lines, orbs and blobs lie side by
// side and must not overlap.
class CentreSpiral {
public:
    explicit CentreSpiral(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, 100, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00887.ogg", kCentreImages);
        if (f >= 50) {
            // The first ring is a short burst, alpha 400 on frame 50 and 0 on frame 60, growing by
            // 2.0 per frame. The second starts just as bright but lasts to frame 83 and grows by
            // only 0.1.
            SpellBlend(plat::kBlendAdd, 2400 - 40 * f64);
            sys_.DrawRotatedImage(960, 540, 1 + 2.0 * (f - 50), 0, s_.Image(31), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 1000 - 12 * f64);
            sys_.DrawRotatedImage(960, 540, 3 + 0.1 * (f - 50), 0, s_.Image(31), 1, 0, 1);
        }
        // The returned index is ignored on purpose of simplicity: if no record can be had, the
        // frame merely has one line fewer.
        for (int i = 0; f >= 6 && f <= 61 && i < 6; ++i)
            SpawnLine(s_, 0, 100, kMidX, kMidY, 80000);
        UpdateLines(s_, 0, 100,
                    {.image = 10, .fogImage = -1, .lengthShrink = false, .resetBlend = false, .fogByFlag = false});
        if (f >= 1 && f <= 19) SpawnOrb(s_, 100, 200, kMidX, kMidY, kCentreOrb);
        UpdateOrbs(s_, 100, 200, kCentreOrb);
        // The cloud grows with the frame: the spread is 120 by 80 pixels on frame 50 and 1320 by
        // 880 on frame 70, while the base size goes from 400 to 1200. These 210 blobs fit in the
        // 300 records.
        for (int i = 0; f >= 50 && f <= 70 && i < 10; ++i)
            SpawnBlob(s_, 200, 500,
                      {.x = 960,
                       .spreadX = 60 * f64 - 2880,
                       .y = 540,
                       .spreadY = 40 * f64 - 1920,
                       .unit = 100,
                       .size = 40 * f64 - 1600,
                       .sizeRand = 100 * f64 - 3000,
                       .sizeMultiple = 1});
        // Must come before UpdateBlobs, which moves the blobs and may end them. As a separate pass
        // it also keeps one blob's shadow from covering another's light.
        DrawBlobShadows(s_, 200, 500, kCentreBlobs);
        UpdateBlobs(s_, 200, 500, kCentreBlobs);
        if (f >= 50) {
            SpellBlend(plat::kBlendAdd, 900 - 10 * f64);
            sys_.DrawRotatedImage(960, 540, 4 + 0.2 * (f - 50), 0, s_.Image(30), 1, 0, 1);
        }
        for (int i = 0; f >= 20 && f <= 69 && i < 12; ++i)
            SpawnFanGlow(s_, kMidX, kMidY, f);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        FlashShakeStop(s_, f);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character44orbs

// The unit lets callers give the place in pixels, as with 100 here: (960 + 40) * 100 = 100000.
// Returns the record for further changes, or null if none was to be had.
SpellInt* SpawnBlob(CSpell& s, int first, int end, const BlobSpawn& b) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return nullptr;
    r[PARTICLE_X] = MulSaturate64(b.x + SpellRandSigned(b.spreadX), b.unit);
    r[PARTICLE_Y] = MulSaturate64(b.y + SpellRandSigned(b.spreadY), b.unit);
    r[blob::kSpeed] = SpellRand(400);
    r[blob::kSpeedDivisor] = SpellRand(15) + 110;
    r[blob::kDirection] = SpellRand(3599);
    r[blob::kRotation] = SpellRand(3599);
    r[blob::kSize] = MulSaturate64(b.size + SpellRand(b.sizeRand), b.sizeMultiple);
    r[blob::kRotationStep] = SpellRand(4) + 20;
    r[blob::kSizeDivisor] = SpellRand(18) + 112;
    return r;
}

// Draws without advancing anything. Two dark copies of different size, 2.5 and about 3.03 for a
// size of 2000, give the shadow a softer rim, and blend and brightness are put back after each
// blob.
void DrawBlobShadows(CSpell& s, int first, int end, const BlobLook& look) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double a = Tenths(r[blob::kRotation]);
        SpellBlend(plat::kBlendAlpha, 255);
        plat::SetDrawBright(50, 50, 50);
        sys.DrawRotatedImage(x, y, r[blob::kSize] / 800.0, a, s.Image(look.shadow), 1, 0, 1);
        sys.DrawRotatedImage(x, y, r[blob::kSize] / 660.0, a, s.Image(look.shadow), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
    });
}

void UpdateBlobs(CSpell& s, int first, int end, const BlobLook& look) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double a = Tenths(r[blob::kRotation]);
        const int64_t size = r[blob::kSize];
        // Three additive layers, the widest the faintest and the narrowest at full strength, build
        // a bright centre that falls off outwards.
        SpellBlend(plat::kBlendAdd, 33);
        sys.DrawRotatedImage(x, y, size / 660.0, a, s.Image(look.halo), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 66);
        sys.DrawRotatedImage(x, y, size / 800.0, a, s.Image(look.body), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        sys.DrawRotatedImage(x, y, size / 1000.0, a, s.Image(look.core), 1, 0, 1);
        // Small blobs stop shedding glows and merely shrink away, which spares records in the
        // shared glow range.
        if (size > 330)
            SpawnGlow(s, character44orbs::kGlowFirst, character44orbs::kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2 * size),
                       .y = r[PARTICLE_Y] + SpellRandSigned(2 * size),
                       .speed = SaturateInt(int64_t{SpellRand(3 * size)} + 100),
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = SpellRand(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(int64_t{SpellRand(size)} + 100),
                       .scaleDivisor = SpellRand(8) + 116,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = look.glowImage});
        ++r[PARTICLE_AGE];
        const double d = Tenths(r[blob::kDirection]);
        r[PARTICLE_X] += PolarX(r[blob::kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[blob::kSpeed], d);
        r[blob::kSpeed] = ScaleDiv(r[blob::kSpeed], 100, r[blob::kSpeedDivisor]);
        // The fixed 33 shortens the tail that division alone would leave: with a divisor of 112,
        // 2000 becomes 1785 - 33 = 1752.
        r[blob::kSize] = AddSaturate64(ScaleDiv(r[blob::kSize], 100, r[blob::kSizeDivisor]), -33);
        if (r[blob::kSize] < 10) r[PARTICLE_AGE] = 0;
        r[blob::kRotation] += r[blob::kRotationStep];
    });
}

// The 50 is also the frame on which FlashShakeStop starts its flash, and 100 the value Run hands
// to DrawScreenDim, so a change of timing touches both places.
int AnimateEdgeSpiral(CSpell& s, int frame) {
    return RunAnimation<character44orbs::EdgeSpiral>(s, frame, 50, 100);
}

int AnimateCentreSpiral(CSpell& s, int frame) {
    return RunAnimation<character44orbs::CentreSpiral>(s, frame, 50, 100);
}

} // namespace character44
