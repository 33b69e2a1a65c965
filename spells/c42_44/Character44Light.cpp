// Spells 881..884: light gathering over the target. 881 and 882 draw rings and magic circles, lines converging on a
// point above the target, beams rising from below and sparks around the point; 883 and 884 move the point higher
// and add magic circles, closing rings and glow points orbiting into it.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character44 {

namespace character44light {

// OrbitLight loads this table as well and puts kOrbitImages on top, so the slots of the two must
// stay apart. The records are shared out in the same way: lines and beams below 500, orbiting
// points from 500, ring sparks from 1000 and glow sparks from 6000, each range with its own field
// layout. Both classes spawn into a range first and then update it, so a new particle normally
// shows in the frame that made it.
constexpr SpellFile kRisingImages[] = {
    {0, "Content/img1/Spell/Blur01_PI.png"},         {1, "Content/img1/Spell/Spark01_OR.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},        {3, "Content/img1/Spell/CLine02_RE.png"},
    {4, "Content/img1/Spell/CLine02_PU.png"},        {10, "Content/img1/Spell/Blur01_PI.png"},
    {11, "Content/img1/Spell/Ball02_OR.png"},        {12, "Content/img1/Spell/SRing02Big_PI.png"},
    {20, "Content/img1/Spell/Blur01_PI.png"},        {21, "Content/img1/Spell/MagicCircle01_PI.png"},
    {22, "Content/img1/Spell/MagicCircle02_PI.png"}, {23, "Content/img1/Spell/MagicCircle03_PI.png"},
    {30, "Content/img1/Spell/CLine01_PI.png"},       {31, "Content/img1/Spell/SRing01_PI.png"},
    {40, "Content/img1/Spell/CLine01_PI.png"},
};
constexpr SpellFile kOrbitImages[] = {
    {50, "Content/img1/Spell/MagicCircle02_OR.png"},
    {51, "Content/img1/Spell/Blur01_OR.png"},
    {52, "Content/img1/Spell/SRing01B_OR.png"},
    {53, "Content/img1/Spell/SRing04_OR.png"},
};

constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// ---- 881 and 882
struct RisingLook {
    // The differences between 881 and 882; the frame at which the light opens out, 20, is fixed in
    // RisingLight.
    int endFrame;
    const char* sound;
    // Alpha is base - step x frame, counted from frame 0 and not from the hit. Both spells
    // therefore start the ring at 200 in frame 20 (500 - 300 and 400 - 200), but 882 takes longer
    // to fade.
    int ringAlphaBase, ringAlphaStep; // the flat ring opening out from the hit
    bool thirdRing;
    int beamLast, beamsPerFrame;
    bool wideBeams, screenBlend;
    int glowsPerBeam;
    int sparkLast;
    // For 881: 24 through frame 39, then 2 x (48 - 40) = 16 at frame 40, down to 2 at frame 47.
    int shakeHold, shakeHoldLast, shakeFadeFrom; // hold the shake through shakeHoldLast, then 2 x (from - frame)
};

constexpr RisingLook kRising881 = {.endFrame = 60,
                                   .sound = "Content/se1/Spell/00881.ogg",
                                   .ringAlphaBase = 500,
                                   .ringAlphaStep = 15,
                                   .thirdRing = false,
                                   .beamLast = 40,
                                   .beamsPerFrame = 1,
                                   .wideBeams = false,
                                   .screenBlend = true,
                                   .glowsPerBeam = 1,
                                   .sparkLast = 40,
                                   .shakeHold = 24,
                                   .shakeHoldLast = 39,
                                   .shakeFadeFrom = 48};
constexpr RisingLook kRising882 = {.endFrame = 70,
                                   .sound = "Content/se1/Spell/00882.ogg",
                                   .ringAlphaBase = 400,
                                   .ringAlphaStep = 10,
                                   .thirdRing = true,
                                   .beamLast = 48,
                                   .beamsPerFrame = 2,
                                   .wideBeams = true,
                                   .screenBlend = false,
                                   .glowsPerBeam = 2,
                                   .sparkLast = 48,
                                   .shakeHold = 32,
                                   .shakeHoldLast = 47,
                                   .shakeFadeFrom = 60};

// Keeps no state between frames apart from what is in the spell's records; the look is held by
// reference and must outlive the object.
class RisingLight {
public:
    RisingLight(CSpell& s, const RisingLook& look) : s_(s), sys_(*s.system), look_(look) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, look_.endFrame, 210);
        LoadOnFirst(s_, f, look_.sound, kRisingImages);
        // The light gathers 160 pixels above the target's height but at ScreenCenterX, not at the
        // target's own x.
        const int cx = s_.ScreenCenterX(), ty = s_.TargetY(), py = ty - 160;
        // Rises to 225 at frame 9, continues from 300 at frame 10 and reaches 0 at frame 40.
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f64 : 400 - 10 * f64);
        // Back to full brightness, so that a tint set by an earlier draw does not colour the
        // circles.
        plat::SetDrawBright(255, 255, 255);
        // A height of one third of the width makes the turning circles look as if they lay on the
        // ground.
        sys_.DrawTransformedImage(cx, ty, 5.0, 5.0 / 3.0, Degrees(6.0 * f), s_.Image(20));
        sys_.DrawTransformedImage(cx, ty, 3.0, 1.0, Degrees(6.0 * f), s_.Image(21));
        if (f < 20) {
            SpellBlend(plat::kBlendAdd, 30 * f64);
            sys_.DrawRotatedImage(cx, py, 4.0 - 0.15 * f, Degrees(6.0 * f), s_.Image(20), 1, 0, 1);
            sys_.DrawRotatedImage(cx, py, 2.0 - 0.08 * f, Degrees(6.0 * f), s_.Image(20), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 500 - 15 * f64);
            // The ring shrinks from about 12.6 at frame 1 to 0.76 at frame 19, almost closed when
            // the hit comes. The formula turns negative from frame 21, so a longer gathering phase
            // needs a new slope here.
            sys_.DrawRotatedImage(cx, py, 13.3 - 0.66 * f, 0, s_.Image(31), 1, 0, 1);
        } else {
            SpellBlend(plat::kBlendAdd, 360 - 6 * f64);
            sys_.DrawTransformedImage(cx, py, 8.0, 8.0 / 3.0, Degrees(6.0 * f), s_.Image(20));
            SpellBlend(plat::kBlendAdd, look_.ringAlphaBase - look_.ringAlphaStep * f64);
            // The ring opens from nothing at frame 20 to 30 at frame 40; the extra ring of 882
            // runs ahead of it, starting at scale 5 and growing by 2 a frame.
            const double open = 1.5 * (f - 20);
            sys_.DrawTransformedImage(cx, py, open, open / 3, Degrees(6.0 * f), s_.Image(12));
            if (look_.thirdRing) {
                const double wide = 5 + 2.0 * (f - 20);
                sys_.DrawTransformedImage(cx, py, wide, wide / 3, Degrees(6.0 * f), s_.Image(12));
            }
        }
        // Six lines in each of eleven frames make 66, which fits the range of 100 even if none has
        // ended.
        for (int i = 0; f >= 1 && f <= 11 && i < 6; ++i)
            SpawnLine(s_, 0, 100, int64_t{cx} * 100, int64_t{py} * 100, 160000);
        UpdateLines(s_, 0, 100,
                    {.image = 30, .fogImage = -1, .lengthShrink = false, .resetBlend = true, .fogByFlag = false});
        // The narrow spread of 881 grows with the frame: 48 x 20 = 960 covers the screen's width
        // at frame 20, and by frame 40 it is 1920, so more and more beams rise outside the
        // picture. 882 stays within 960 either side.
        for (int i = 0; f >= 20 && f <= look_.beamLast && i < look_.beamsPerFrame; ++i)
            SpawnBeam(s_, 100, 500, f, (960 + int64_t{SpellRandSigned(look_.wideBeams ? 960 : 48 * f64)}) * 100);
        UpdateBeams(s_, 100, 500, look_.screenBlend, look_.glowsPerBeam);
        if (f >= 20 && f <= look_.sparkLast) {
            for (int i = 0; i < 2; ++i)
                SpawnRingSparkA(s_, f, cx, py,
                                {.spreadX = 320, .spreadY = 240, .ringChance = 6, .tripleRingScale = false});
            for (int i = 0; i < 4; ++i)
                SpawnRingSparkB(s_, f, cx, py, 160);
        }
        // The shadows of all sparks go down first, so that they darken the background and not the
        // bright sparks.
        DrawRingSparksShadow(s_);
        UpdateRingSparks(s_, false);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 25, 25);
        // The flash runs from 100 at frame 20 down to 10 at frame 29.
        if (f >= 20 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 300 - 10 * f);
        if (f >= 20 && f <= look_.shakeHoldLast)
            sys_.shakeRequest = look_.shakeHold;
        else if (f > look_.shakeHoldLast && f < look_.shakeFadeFrom)
            sys_.shakeRequest = 2 * (look_.shakeFadeFrom - f);
        s_.HitStop(f, 22, 25, 35);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
    const RisingLook& look_;
};

// ---- 883 and 884
namespace orbit {
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4;
// Added after the percent factor in each frame; it is negative, so it pulls the point inwards even
// when the radius is small.
constexpr int kRadiusStep = 5;
constexpr int kAngle = 6;
constexpr int kAngleStep = 7;
constexpr int kScale = 8;
constexpr int kScaleFactor = 9;
constexpr int kScaleStep = 10;
constexpr int kRotation = 11;
constexpr int kRotationStep = 12;
constexpr int kBright = 13;
// 0 while brightening, 1 once the brightness has reached 300.
constexpr int kPhase = 14;
constexpr int kBrightStep = 15;
} // namespace orbit
constexpr int kOrbitFirst = 500, kOrbitEnd = 1000;

// The differences between 883 and 884; the frames of the hit effects, from 32 on, are fixed in
// OrbitLight.
struct OrbitLook {
    int endFrame;
    // Both spells stand at 500 in frame 10 (650 - 150 and 580 - 80); 883 then fades out by frame
    // 44, 884 by frame 73.
    int layerAlphaBase, layerAlphaStep; // from frame 10
    // lineEnd must not pass beamFirst: lines take the records below it and beams those from there
    // to 500, in different layouts.
    int lineLast, linesPerFrame, lineEnd, lineWidthDivisor;
    LineLook lines;
    int beamFirst, beamsPerFrame;
    int orbitLast, orbitsPerFrame, orbitScaleDivisor;
    bool spender; // 884: fog under the lines, glow burst after the hit, a second hit stop
};

constexpr OrbitLook kOrbit883 = {
    .endFrame = 84,
    .layerAlphaBase = 650,
    .layerAlphaStep = 15,
    .lineLast = 23,
    .linesPerFrame = 6,
    .lineEnd = 100,
    .lineWidthDivisor = 80000,
    .lines = {.image = 30, .fogImage = -1, .lengthShrink = false, .resetBlend = true, .fogByFlag = false},
    .beamFirst = 100,
    .beamsPerFrame = 3,
    .orbitLast = 19,
    .orbitsPerFrame = 2,
    .orbitScaleDivisor = 15,
    .spender = false};
constexpr OrbitLook kOrbit884 = {
    .endFrame = 88,
    .layerAlphaBase = 580,
    .layerAlphaStep = 8,
    .lineLast = 49,
    .linesPerFrame = 12,
    .lineEnd = 300,
    .lineWidthDivisor = 160000,
    .lines = {.image = 40, .fogImage = 41, .lengthShrink = true, .resetBlend = false, .fogByFlag = false},
    .beamFirst = 300,
    .beamsPerFrame = 4,
    .orbitLast = 29,
    .orbitsPerFrame = 4,
    .orbitScaleDivisor = 12,
    .spender = true};

// Places a point on a wide circle around (cx, cy), which is in 1/100 pixel. Later points start
// closer and fall in faster; when the range is full nothing is added.
void SpawnOrbit(CSpell& s, int f, int64_t cx, int64_t cy, int scaleDivisor) {
    SpellInt* r = s.SpawnRecord(kOrbitFirst, kOrbitEnd);
    if (!r) return;
    // 118500 at frame 1 and 76500 at frame 29. It serves as a random limit too and must stay
    // positive, which holds for frames below 80.
    const int64_t d = 120000 - 1500 * int64_t{f};
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    r[orbit::kRadius] = d + SpellRand(d);
    r[orbit::kRadiusFactor] = 94 - f / 3 - SpellRand(2);
    r[orbit::kRadiusStep] = -133 * int64_t{f};
    r[orbit::kAngle] = SpellRand(35999);
    r[orbit::kAngleStep] = SpellRand(540) + 60;
    // The size comes from the full radius, before the last line of this function cuts that down.
    // With divisor 15 a radius of 150000 gives 10000, and a random 40 leaves 60 percent: 6000,
    // drawn at scale 6.
    r[orbit::kScale] = r[orbit::kRadius] / scaleDivisor * (100 - SpellRand(80)) / 100;
    r[orbit::kScaleFactor] = 92 - SpellRand(4);
    r[orbit::kScaleStep] = -4;
    r[orbit::kRotation] = SpellRand(35999);
    r[orbit::kRotationStep] = SpellRand(360) + 60;
    r[orbit::kBright] = 500;
    r[orbit::kPhase] = 0;
    r[orbit::kBrightStep] = f / 3 + 10;
    // Keeps 25 to 100 percent of the radius, so points of equal size start at different depths:
    // 150000 with a random 50 becomes 1500 x 75 = 112500.
    r[orbit::kRadius] = r[orbit::kRadius] / 100 * (SpellRand(75) + 25);
}

// Draws each point where it stands, a soft glow at half scale and half alpha under two spark
// images, and then moves it on.
void UpdateOrbits(CSpell& s) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(kOrbitFirst, kOrbitEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Hundredths(r[orbit::kAngle]);
        const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[orbit::kRadius], a));
        const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[orbit::kRadius], a));
        const double rotation = Hundredths(r[orbit::kRotation]);
        SpellBlend(plat::kBlendAdd, r[orbit::kBright] / 2);
        sys.DrawRotatedImage(x, y, r[orbit::kScale] / 2000.0, 0, s.Image(0), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[orbit::kBright]);
        sys.DrawRotatedImage(x, y, r[orbit::kScale] / 1000.0, rotation, s.Image(1), 1, 0, 1);
        sys.DrawRotatedImage(x, y, r[orbit::kScale] / 1000.0, rotation, s.Image(2), 1, 0, 1);
        ++r[PARTICLE_AGE];
        // The radius does not stop at zero. With factor 92 and step -133 it tends to about -1660,
        // so the point crosses the centre and settles some 17 pixels beyond it.
        r[orbit::kRadius] =
            AddSaturate64(ScaleDiv(r[orbit::kRadius], r[orbit::kRadiusFactor], 100), r[orbit::kRadiusStep]);
        r[orbit::kAngle] += r[orbit::kAngleStep];
        // The orbit quickens by 0.1 degree per frame in every frame.
        r[orbit::kAngleStep] += 10;
        r[orbit::kScale] = AddSaturate64(ScaleDiv(r[orbit::kScale], r[orbit::kScaleFactor], 100), r[orbit::kScaleStep]);
        r[orbit::kRotation] += r[orbit::kRotationStep];
        // A new point starts at 500, so its first update already passes 300 and turns the phase.
        // With a step of 10 it goes to 520 and from then on loses only 2 a frame.
        if (r[orbit::kPhase] == 0)
            r[orbit::kBright] += 2 * r[orbit::kBrightStep];
        else
            r[orbit::kBright] -= r[orbit::kBrightStep] / 5;
        if (r[orbit::kBright] < 10)
            r[PARTICLE_AGE] = 0;
        else if (r[orbit::kPhase] == 0 && r[orbit::kBright] >= 300)
            r[orbit::kPhase] = 1;
    });
}

// Works like RisingLight, with all lasting state in the spell's records and the look held by
// reference.
class OrbitLight {
public:
    OrbitLight(CSpell& s, const OrbitLook& look) : s_(s), sys_(*s.system), look_(look) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, look_.endFrame, 210);
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00883.ogg");
            LoadImageFiles(s_, kRisingImages);
            // The lines of 884 name slot 41 as their fog image, and neither table fills that slot.
            if (look_.spender) s_.LoadImageAt(41, "Content/img1/Spell/Fog01C_OR.png");
            LoadImageFiles(s_, kOrbitImages);
        }
        // The point hangs 240 pixels above the target and, unlike in RisingLight, follows the
        // target's x as well.
        const int px = s_.TargetX(), py = s_.TargetY() - 240;
        const int64_t px100 = int64_t{px} * 100, py100 = int64_t{py} * 100;
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f64 : look_.layerAlphaBase - look_.layerAlphaStep * f64);
        // The linear part keeps the circle growing beside the eased one; it adds 0.4 by frame 20
        // and 1.0 by frame 50.
        const double grow = CGameSystem::TweenReal(1.2, 20, TWEEN_EASE_OUT, 2.0, f) + 0.02 * f;
        sys_.DrawRotatedImage(px, py, grow, Degrees(12.0 * f), s_.Image(50), 1, 0, 1);
        for (double base : {1.5, 0.75, 0.33})
            sys_.DrawRotatedImage(px, py, base + 0.01 * f, 0, s_.Image(51), 1, 0, 1);
        // Both sets have alpha 300 at frame 30; this one is gone by frame 49, the next, turned by
        // half a circle, by frame 68.
        ClosingRings(f, px, py, 780, 16, 5.0, 0);
        ClosingRings(f, px, py, 540, 8, 9.0, 3.1415922);
        for (int i = 0; f >= 1 && f <= look_.lineLast && i < look_.linesPerFrame; ++i)
            SpawnLine(s_, 0, look_.lineEnd, px100, py100, look_.lineWidthDivisor);
        UpdateLines(s_, 0, look_.lineEnd, look_.lines);
        for (int i = 0; f >= 32 && f <= 60 && i < look_.beamsPerFrame; ++i)
            SpawnBeam(s_, look_.beamFirst, 500, f, (960 + int64_t{SpellRandSigned(960)}) * 100);
        UpdateBeams(s_, look_.beamFirst, 500, false, 2);
        for (int i = 0; f >= 1 && f <= look_.orbitLast && i < look_.orbitsPerFrame; ++i)
            SpawnOrbit(s_, f, px100, py100, look_.orbitScaleDivisor);
        // Points fade too slowly to end by themselves in time, so from frame 60 they are no longer
        // drawn and vanish together.
        if (f < 60) UpdateOrbits(s_);
        // The glow range is updated once per frame, but at a different place for each spell. In
        // 884 it comes before the ring sparks, so glows made below first show in the next frame;
        // in 883 it comes after them, so they show at once and on top.
        if (look_.spender) s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 25, 25);
        if (f >= 32 && f <= 60) {
            for (int i = 0; i < 3; ++i)
                SpawnRingSparkA(s_, f, px, py,
                                {.spreadX = 360, .spreadY = 360, .ringChance = 5, .tripleRingScale = look_.spender});
            for (int i = 0; i < 2; ++i)
                SpawnRingSparkB(s_, f, px, py, 160);
        }
        DrawRingSparksShadow(s_);
        UpdateRingSparks(s_, true);
        // A spray of twelve glows a frame from the point itself, 336 over the 28 frames.
        for (int i = 0; look_.spender && f >= 32 && f <= 59 && i < 12; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = px100,
                       .y = py100,
                       .speed = SpellRand(20000) + 100,
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(8800) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
        if (!look_.spender) s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 25, 25);
        if (f >= 32 && f <= 41) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 420 - 10 * f);
        // The shake starts at frame 28, four frames before the flash, holds 50 through frame 59,
        // then falls from 30 at frame 60 to 2 at frame 74.
        sys_.shakeRequest = f >= 28 && f <= 59 ? 50 : f >= 60 && f <= 74 ? 2 * (75 - f) : 0;
        s_.HitStop(f, 30, 33, 50);
        if (look_.spender) s_.HitStop(f, 38, 42, 67);
    }

private:
    // Three rings closing on the point from frame 20, fading from frame 30.
    void ClosingRings(int f, int px, int py, int fadeBase, int fadeStep, double target, double angle) {
        // The tween and the alpha below count from frame 20 and would get negative values before
        // it.
        if (f < 20) return;
        // Rises to 135 at frame 29, then jumps to 300 at frame 30, where both fade formulas meet
        // (780 - 480 and 540 - 240).
        BlendAdd(f <= 29 ? 15 * (int64_t{f} - 20) : fadeBase - fadeStep * int64_t{f});
        const double scale = 0.5 + CGameSystem::TweenReal(target, 20, TWEEN_EASE_IN, 4.0, f - 20);
        // Slot 52 is drawn twice on purpose: with additive blending the second pass doubles its
        // light.
        for (int slot : {52, 52, 53})
            DrawRotated(s_, px, py, scale, angle, slot);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const OrbitLook& look_;
};

} // namespace character44light

int AnimateRisingLight(CSpell& s, int frame, bool second) {
    const character44light::RisingLook& look = second ? character44light::kRising882 : character44light::kRising881;
    // 20 is the frame at which RisingLight::Run turns from gathering to opening out; it is a
    // literal there too, so the two must agree.
    return RunAnimation<character44light::RisingLight>(s, frame, 20, look.endFrame, look);
}

int AnimateOrbitLight(CSpell& s, int frame, bool spender) {
    const character44light::OrbitLook& look = spender ? character44light::kOrbit884 : character44light::kOrbit883;
    // 32 is the frame at which beams, ring sparks and the flash begin in OrbitLight::Run, again as
    // literals there.
    return RunAnimation<character44light::OrbitLight>(s, frame, 32, look.endFrame, look);
}

} // namespace character44
