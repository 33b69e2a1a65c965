// 746 and 747: glows gather on the target, then a seal and a ball of light rise from it while a flattened helix of
// streaks climbs around it, streaks rise from below the screen, bolts strike (in pairs at the seal for 746, single
// from above the top edge for 747) and sparks are drawn in from the whole screen; a white flash and shake.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character37 {

namespace seal37 {

// Plays one animation shared by two spells, drawing a frame per call from the frame number and
// from particle records kept in the spell between calls. AnimateSealRaise sets the timing and
// calls Draw, which loads images on frame 1 and then runs the layers in order. A layer with
// particles spawns into a range of slots and then draws, moves and expires what lives there; the
// glow range is shared by several spawners and updated once a frame. The SealRaise value picks
// colours, bolt style and streak brightness. Record positions are in hundredths of a pixel, record
// angles in hundredths of a degree.
constexpr int kRises = 100, kRisesEnd = 200;
constexpr int kBolts = 200, kBoltsEnd = 500;
constexpr int kHelix = 7800, kHelixEnd = 8000;
constexpr int kGlows = 8000, kGlowsEnd = 10000;

namespace helix {
// Offsets into one particle record. They have to stay clear of PARTICLE_AGE, PARTICLE_X and
// PARTICLE_Y, which the same record holds.
constexpr int kRadius = 3, kPhase = 4, kSpeed = 5, kSpeedKeep = 6, kHeading = 7, kAngle = 8, kScaleX = 9, kScaleY = 10,
              kLevel = 11, kScaleXKeep = 12, kScaleYKeep = 13, kImage = 14;
}
namespace rise {
constexpr int kSpeedY = 3, kScaleX = 4, kScaleY = 5, kLevel = 6, kScaleXGrow = 7, kAngle = 8;
}

// The height of the rising seal in 1/100 pixel.
int64_t Lift(int64_t f) {
    // Seal moves the ball with the same curve in whole pixels (240 over 30 frames from 16). Change
    // both together, or the sparks and bolts placed by this height drift away from the ball.
    return CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, f - 16);
}

// Both variants fill the same ids with cyan or purple files, so the drawing code needs no colour
// test. Ids 50 to 52 exist only for the falling bolts, and Bolts asks for 50 only in that variant.
void Load(CSpell& s, const SealRaise& v) {
    const bool cyan = v.fallingBolts;
    LoadFiles(s, v.id,
              {{1, cyan ? "Content/img1/Spell/Blur01_CY.png" : "Content/img1/Spell/Blur01_PU.png"},
               {10, "Content/img1/Spell/Blur01_BL.png"},
               {11, cyan ? "Content/img1/Spell/Spark01_CY.png" : "Content/img1/Spell/Spark01_PU.png"},
               {12, "Content/img1/Spell/Spark02_WH.png"},
               {30, cyan ? "Content/img1/Spell/CLine01_CY.png" : "Content/img1/Spell/CLine01_PU.png"},
               {32, "Content/img1/Spell/MagicCircle03_BL.png"},
               {33, "Content/img1/Spell/Ball02_BL.png"},
               {40, "Content/img1/Spell/LightningBlur01_CY.png"},
               {41, "Content/img1/Spell/Lightning01A_BL.png"},
               {42, "Content/img1/Spell/Lightning01B_BL.png"},
               {43, "Content/img1/Spell/Lightning01C_BL.png"},
               {44, "Content/img1/Spell/Lightning01D_BL.png"}});
    // The sound is loaded once, with the first images.
    if (cyan)
        LoadImageFiles(s, {{50, "Content/img1/Spell/Blur01_BL.png"},
                           {51, "Content/img1/Spell/Ball02_CY.png"},
                           {52, "Content/img1/Spell/Blur01_BL.png"}});
}

// Three layers driven by the frame number alone: a flat ring and glows from frame 8, then the
// rising ball with its circles from frame 16, then sparks shed at the ball's height. Drawing one
// third as high as wide makes the circles look as if they lie on the ground.
void Seal(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    const int tx = s.TargetX(), ty = s.TargetY();
    if (f >= 8) {
        // Climbs from 0 at frame 8 to 225 at 17, jumps to 600 at 18 and reaches 0 at 48. The
        // formula stays above 255 until frame 35, so the fade shows late; the limits are left to
        // SpellBlend.
        SpellBlend(plat::kBlendAdd, f <= 17 ? 25 * f - 200 : 960 - 20 * f);
        const double ring = 0.8 + 0.01 * f;
        sys.DrawTransformedImage(tx, ty + 60, ring, ring / 3,
                                 Degrees(CGameSystem::Tween(800, 48, TWEEN_EASE_OUT, 4.0, f - 8)), s.Image(0));
        for (double k : {1.0, 2.0, 8.0})
            sys.DrawRotatedImageXY(tx, ty, k, k / 3, 0, s.Image(1), 1);
        SpellBlend(plat::kBlendAdd, f <= 17 ? 20 * f - 160 : 516 - 12 * f);
        sys.DrawRotatedImage(tx, ty - 280, 4, 0, s.Image(10), 1, 0, 1);
        sys.DrawRotatedImage(tx, ty - 280, 2, 0, s.Image(10), 1, 0, 1);
    }
    if (f >= 16) {
        const int y = ty + 30 - CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        const double turn = Degrees(12.0 * f);
        SpellBlend(plat::kBlendAdd, 920 - 20 * f);
        sys.DrawRotatedImage(tx, ty + 60, 4 + 0.1 * (f - 16), 0, s.Image(7), 1, 0, 1);
        // The same ball is drawn twice because additive blending makes the second pass brighten
        // the first.
        sys.DrawRotatedImage(tx, y, 1.33, 0, s.Image(33), 1, 0, 1);
        sys.DrawRotatedImage(tx, y, 1.33, 0, s.Image(33), 1, 0, 1);
        sys.DrawTransformedImage(tx, y, 0.75, 0.25, turn, s.Image(32));
        SpellBlend(plat::kBlendAdd, 720 - 20 * f);
        const double inner = 1.2 + 0.012 * (f - 16), outer = 1.6 + 0.018 * (f - 16);
        sys.DrawTransformedImage(tx, ty - 20, inner, inner / 3, turn, s.Image(32));
        sys.DrawTransformedImage(tx, ty - 40, outer, outer / 3, turn, s.Image(32));
    }
    // Resets the blend mode so that the additive setting does not leak into whatever is drawn
    // next.
    SpellBlend(plat::kBlendNone, 255);
    if (f >= 16 && f <= 34)
        for (int i = 0; i < 8; ++i)
            risingorb::SpawnOrbSpark(s, kGlows, kGlowsEnd, int64_t{tx} * 100, int64_t{ty} * 100 - Lift(f), 10);
}

// Each streak gets a fixed place on the circle at birth and then only climbs; the winding comes
// from later streaks starting at a later phase.
void Helix(CSpell& s, int64_t f) {
    using namespace helix;
    CGameSystem& sys = *s.system;
    if (f >= 16 && f <= 39)
        for (int i = 0; i < 6; ++i) {
            int index = -1;
            SpellInt* r = s.SpawnRecord(kHelix, kHelixEnd, SPELL_PARTICLE_INTS, &index);
            if (!r) break;
            r[PARTICLE_X] = int64_t{s.TargetX()} * 100;
            r[PARTICLE_Y] = (int64_t{s.TargetY()} - 40) * 100;
            r[kRadius] = 12000 + SpellRand(1200);
            // The start turns 12 degrees per frame with a scatter of up to 20 either way, and odd
            // slots begin half a turn away, which makes two strands. At frame 20 they centre on 48
            // and 228 degrees.
            r[kPhase] = 1200 * (int64_t{f} - 16) + 2000 - SpellRand(4000) + (index % 2 == 1 ? 18000 : 0);
            r[kSpeed] = 4800 + SpellRand(1200);
            r[kSpeedKeep] = 80 - SpellRand(5);
            r[kHeading] = -9000;
            r[kAngle] = 9000;
            r[kScaleX] = 600 + SpellRand(1200);
            r[kScaleY] = 200 + SpellRand(800);
            r[kLevel] = 1600 - 40 * int64_t{f};
            r[kScaleXKeep] = 90;
            r[kScaleYKeep] = 95 - SpellRand(5);
            r[kImage] = 30;
        }
    s.ForEachLive(kHelix, kHelixEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double phase = Hundredths(r[kPhase]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], phase);
        // Dividing only the vertical part by three flattens the circle into an ellipse, as if seen
        // from a slant.
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], phase) / 3;
        SpellBlend(plat::kBlendAdd, r[kLevel] / 3);
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 1000,
                               static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kAngle]), s.Image(r[kImage]), 1);
        r[PARTICLE_AGE] += 1;
        const double heading = Hundredths(r[kHeading]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        // Speed shrinks geometrically, so the climb has a limit: 4800 kept at 80 percent adds up
        // to about 24000, or 240 pixels.
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedKeep], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXKeep], 100);
        // The extra 3 makes the thickness really reach zero, which ends the record.
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYKeep], 100) - 3;
        r[kLevel] -= 16;
        if (r[kScaleY] <= 0 || r[kLevel] <= 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void Bolts(CSpell& s, int64_t f, const SealRaise& v) {
    const int64_t tx = s.TargetX();
    if (v.fallingBolts) {
        // Fires on frames 16, 20, 24, 28 and 32, five bolts in all, each within 320 pixels of the
        // target's x.
        if (f >= 16 && f <= 32 && f % 4 == 0)
            SpawnFallingBolt(s, kBolts, kBoltsEnd, (tx + SpellRandSigned(320)) * 100, 40);
        UpdateBolts(s, kBolts, kBoltsEnd, f,
                    {.glowFirst = kGlows,
                     .glowEnd = kGlowsEnd,
                     .along = 0,
                     .alongStep = 0,
                     .alongAges = 0,
                     .alongImage = 50,
                     .spray = 3,
                     .sprayAges = 4,
                     .sprayImage = 50,
                     .sprayEvenFrames = false,
                     .sprayDiv = 5,
                     .sprayRandDiv = 2});
        return;
    }
    if (f >= 16 && f <= 31)
        for (int i = 0; i < 2; ++i) {
            // Two bolts a frame strike around a point 30 pixels above the current lift, scattered
            // by up to 30 more, so they follow the seal as it rises.
            const int64_t y = int64_t{s.TargetY()} * 100 - 3000 - Lift(f) + SpellRandSigned(3000);
            SpawnBoltAround(s, kBolts, kBoltsEnd, int64_t{s.TargetCenterX()} * 100, y, 2700, 40);
        }
    UpdateBolts(s, kBolts, kBoltsEnd, f,
                {.glowFirst = kGlows,
                 .glowEnd = kGlowsEnd,
                 .along = 1,
                 .alongStep = -100,
                 .alongAges = 4,
                 .alongImage = 10,
                 .spray = 3,
                 .sprayAges = 4,
                 .sprayImage = 10,
                 .sprayEvenFrames = false,
                 .sprayDiv = 3,
                 .sprayRandDiv = 1});
}

void Draw(CSpell& s, int64_t f, const SealRaise& v) {
    CGameSystem& sys = *s.system;
    // The 58 matches endFrame in AnimateSealRaise, and the two should change together.
    s.DrawScreenDim(f, 58, 220);
    if (f == 1) Load(s, v);
    Seal(s, f);
    // Sparks from Seal take their first step in this same frame, while glows spawned further down
    // wait until the next one. The call stays single, since a second would move every glow twice.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    Helix(s, f);
    RisingStreaks(s, f, kRises, kRisesEnd, v.fallingBolts ? 2 : 1);
    Bolts(s, f, v);
    if (f >= 1 && f <= 32)
        for (int i = 0; i < 8; ++i) {
            // The spread around (960, 540) narrows from 2750 pixels at frame 1 to 1200 at frame
            // 32, so the motes close in as the seal forms.
            const int64_t w = 280000 - 5000 * int64_t{f};
            const int64_t x = 96000 + SpellRandSigned(w);
            const int64_t y = 54000 + SpellRandSigned(w);
            glowlooks::SpawnFadingMote(s, kGlows, kGlowsEnd, x, y, 10);
        }
    if (f >= 16 && f <= 35)
        for (int i = 0; i < (36 - f) / 6; ++i)
            SpawnRisingSpark(s, kGlows, kGlowsEnd, 10);
    if (f >= 16 && f <= 25) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
    // Falls from 48 to 6 over frames 16 to 23. It is written on every frame, so the zero
    // afterwards ends the shake.
    sys.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
}

} // namespace seal37

// Also used by the animation of 750, so the caller supplies the slot range and must have loaded
// image 1, which differs between the two. Several draws of one streak add up to a brighter one.
void RisingStreaks(CSpell& s, int64_t f, int first, int end, int draws) {
    using namespace seal37::rise;
    CGameSystem& sys = *s.system;
    if (f >= 1 && f <= 19)
        if (SpellInt* r = s.SpawnRecord(first, end)) {
            r[PARTICLE_X] = (int64_t{s.TargetCenterX()} - 200 + SpellRand(400)) * 100;
            // 1188 pixels down, past the bottom edge, so a streak comes into view already moving
            // at 20 pixels a frame.
            r[PARTICLE_Y] = 118800;
            r[kSpeedY] = -2000;
            r[kScaleX] = 120 + SpellRand(360);
            r[kScaleY] = 120 + SpellRand(240);
            r[kLevel] = 100 + SpellRand(200);
            r[kScaleXGrow] = 115 + SpellRand(15);
            r[kAngle] = -9000;
        }
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kLevel]);
        for (int i = 0; i < draws; ++i)
            sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                   static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                   Hundredths(r[kAngle]), s.Image(1), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kSpeedY];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXGrow], 100);
        // With the image turned by 90 degrees, its x scale is the streak's length and its y scale
        // the width: it stretches while it thins. A width of 240 becomes 224 after one frame, and
        // the extra 4 takes it below zero, which frees the record.
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, 105) - 4;
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        r[kLevel] -= 5;
    });
}

int AnimateSealRaise(CSpell& spell, int frame, const SealRaise& v) {
    // Both frames are set before the system test, so the spell still keeps its timing when there
    // is nothing to draw on.
    spell.hitFrame = 20;
    spell.endFrame = 58;
    if (spell.system) seal37::Draw(spell, frame, v);
    return spell.FrameResult(frame);
}

} // namespace character37
