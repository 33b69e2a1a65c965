// Spells 245 and 246's marks on one target: fog rises from the bottom edge toward the target, rings close in on it,
// four yin-yang marks swing around it, an eye opens over it at frame 30 with a flash, and line sparks shoot up from
// below. 245 is purple; 246 cyan and yellow, without the purple glows, with a sound of its own and a deep chime.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c12_14/Character12.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/SwingingMarks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character12 {

namespace character12marks {

// Plays one frame of the effect for each call of AnimateMarks, with the frame number f deciding
// what is spawned, drawn and heard. Frame 1 fills the image and sound slots that later frames use
// by number. Moving parts are integer records in one store, split into the ranges below so that
// the kinds don't mix. Spawners fill a record; the fog and line spark updaters draw it, advance
// it, and end it by setting its age to 0. Marks and line sparks also feed the glow range, so their
// trails live on apart from them.
constexpr int kMarks = 0, kMarksEnd = 100, kFog = 100, kFogEnd = 1000, kThinFog = 1000, kThinFogEnd = 1500,
              kLineSparks = 1500, kLineSparksEnd = 2000, kGlows = 8000, kGlowsEnd = 10000;
constexpr int kGlowImage = 10;
constexpr int kDeepChimePitch = -2400; // cents: two octaves down
// Fog puff.
constexpr int kFogSpeed = 3, kFogSpeedPercent = 4, kFogDirection = 5, kFogDirectionStep = 6, kFogScaleX = 7,
              kFogScaleXPercent = 8, kFogScaleY = 9, kFogScaleYPercent = 10, kFogAngle = 11, kFogAngleStep = 12,
              kFogAngleStepPercent = 13, kFogAlpha = 14, kFogAlphaStep = 15, kFogImage = 16, kFogShadow = 17;
// Yin-yang mark: centre in fields 1 and 2.
constexpr int kMarkRadius = swingingmarks::kRadius, kMarkOrbit = swingingmarks::kOrbit,
              kMarkScale = swingingmarks::kScale, kMarkRotation = swingingmarks::kRotation,
              kMarkFlip = swingingmarks::kFlip, kMarkAlpha = swingingmarks::kAlpha;
// Line spark.
constexpr int kLineSpeed = 3, kLineSpeedPercent = 4, kLineDirection = 5, kLineDirectionStep = 6, kLineSize = 7,
              kLineSizePercent = 8, kLineAngle = 9, kLineAlpha = 11, kLineImage = 12, kLineLengthPercent = 13;

// Both variants use the same slot numbers, so the drawing code needs no second table. The cyan set
// leaves image slots 1 and 40 unfilled, which works only while DrawCentre keeps its uses of them
// behind !cyan.
void LoadFiles(CSpell& s, bool cyan) {
    if (!cyan) {
        LoadImageFiles(s,
                       {{0, "Eye02_PU"},
                        {1, "Blur01_PU"},
                        {2, "CLight01_PU"},
                        {3, "Ring02_PU"},
                        {10, "Blur01_PU"},
                        {11, "Spark01_BL"},
                        {12, "Spark02_WH"},
                        {20, "Yinyang01_PU"},
                        {21, "Blur01_PU"},
                        {30, "Fog03_PU"},
                        {31, "Fog03_PU"},
                        {32, "Fog03_PU"},
                        {40, "Blur01_PU"},
                        {41, "SRing01_PU"},
                        {42, "SRing02_PU"},
                        {70, "CLine01_PU"}},
                       kSpellImageStems);
        LoadSoundFiles(s, {{0, "light001.mp3"}, {11, "00025_2.ogg"}}, kSpellSounds);
    } else {
        LoadImageFiles(s,
                       {{0, "Eye02_CY"},
                        {2, "CLight01_YE"},
                        {3, "Ring02_YE"},
                        {10, "Blur01_CY"},
                        {11, "Spark01_YE"},
                        {12, "Spark02_WH"},
                        {20, "Yinyang01_CY"},
                        {21, "Blur01_YE"},
                        {30, "Fog03_CY"},
                        {31, "Fog03_YE"},
                        {32, "Fog03_CY"},
                        {41, "SRing01_CY"},
                        {42, "SRing02_CY"},
                        {70, "CLine01_CY"}},
                       kSpellImageStems);
        LoadSoundFiles(s, {{0, "light004.mp3"}, {1, "light007.mp3"}}, kSpellSounds);
        LoadSoundFiles(s, {{11, "00025.ogg", kDeepChimePitch}}, kSpellSounds);
    }
    LoadSoundFiles(s, {{12, "debuff001.mp3"}, {13, "fire002.ogg"}, {14, "bash002.mp3"}, {16, "fire002.ogg"}},
                   kSpellSounds);
}

void PlaySounds(CSpell& s, int f, bool cyan) {
    if (f == 24) s.PlaySound(0);
    if (f == 1) {
        // Sound slot 1 is filled only by the cyan branch of LoadFiles, so the purple variant must
        // not play it.
        if (cyan) s.PlaySound(1);
        s.PlaySound(12);
        s.PlaySound(16);
    }
    if (f == 9)
        for (int slot : {11, 13, 14})
            s.PlaySound(slot);
}

void SpawnFog(CSpell& s, int x, bool thin) {
    SpellInt* r = thin ? s.SpawnRecord(kThinFog, kThinFogEnd) : s.SpawnRecord(kFog, kFogEnd);
    if (!r) return;
    // Positions are hundredths of a pixel, so this scatters puffs up to 192 pixels to either side
    // of the target. The cast comes first so that the product is formed in 64 bits.
    r[PARTICLE_X] = int64_t{x} * 100 + SpellRandSigned(19200);
    r[PARTICLE_Y] = 118800;
    r[kFogSpeed] = thin ? SpellRand(12000) + 6000 : SpellRand(8000) + 4000;
    r[kFogSpeedPercent] = 94;
    r[kFogDirection] = -9000;
    r[kFogDirectionStep] = SpellRandSigned(thin ? 100 : 200);
    r[kFogScaleX] = thin ? SpellRand(300) + 150 : SpellRand(600) + 600;
    // Wide puffs swell by 2 to 6 percent a frame while thin ones keep their size. The height takes
    // the same percentage below, so a puff keeps its random proportions.
    r[kFogScaleXPercent] = thin ? 100 : SpellRand(4) + 102;
    r[kFogScaleY] = thin ? SpellRand(500) + 250 : SpellRand(1000) + 500;
    r[kFogScaleYPercent] = r[kFogScaleXPercent];
    r[kFogAngle] = SpellRand(35999);
    r[kFogAngleStep] = SpellRandSigned(thin ? 100 : 800);
    r[kFogAngleStepPercent] = 95;
    r[kFogAlpha] = thin ? SpellRand(48) + 48 : SpellRand(64) + 64;
    // The fade sets a puff's life, as UpdateFog has no age limit: alpha 64 with a step of -12 is
    // drawn at 64, 52, 40, 28, 16 and 4, then ends, while 128 with -4 lasts 33 frames.
    r[kFogAlphaStep] = -4 - SpellRand(8);
    // SpellRand includes its bound, so thin puffs pick among slots 30, 31 and 32.
    r[kFogImage] = thin ? 30 + SpellRand(2) : 30;
    r[kFogShadow] = thin ? 0 : SpellRand(1);
}

void UpdateFog(CSpell& s, CGameSystem& sys) {
    // One pass covers both fog ranges because kThinFog begins where kFogEnd stops; a range put
    // between them would be treated as fog too.
    s.ForEachLive(kFog, kThinFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // About half of the wide puffs are dark red shadows; the rest glow.
        if (r[kFogShadow] == 0) {
            SpellBlend(plat::kBlendAdd, r[kFogAlpha]);
            plat::SetDrawBright(255, 255, 255);
        } else {
            // Additive blending can only brighten, so the shadows need alpha blending to darken
            // what lies behind.
            SpellBlend(plat::kBlendAlpha, r[kFogAlpha]);
            plat::SetDrawBright(64, 0, 0);
        }
        const double direction = Hundredths(r[kFogDirection]);
        RotXY(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kFogScaleX]) / 1000,
              static_cast<double>(r[kFogScaleY]) / 1000, Hundredths(r[kFogAngle]), s.Image(r[kFogImage]));
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kFogSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kFogSpeed], direction);
        r[kFogSpeed] = ScaleDiv(r[kFogSpeed], r[kFogSpeedPercent], 100);
        r[kFogDirection] += r[kFogDirectionStep];
        r[kFogScaleX] = ScaleDiv(r[kFogScaleX], r[kFogScaleXPercent], 100);
        r[kFogScaleY] = ScaleDiv(r[kFogScaleY], r[kFogScaleYPercent], 100);
        r[kFogAngle] += r[kFogAngleStep];
        r[kFogAngleStep] = ScaleDiv(r[kFogAngleStep], r[kFogAngleStepPercent], 100);
        r[kFogAlpha] += r[kFogAlphaStep];
        if (r[kFogAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    // A shadow may have been drawn last, and DrawCentre doesn't set the brightness itself, so its
    // images would come out dark red without this.
    plat::SetDrawBright(255, 255, 255);
}

// The frame is widened: the eye keeps drawing (faded out) for as long as the action stays on screen.
void DrawCentre(CSpell& s, CGameSystem& sys, int64_t f, int x, int y, bool cyan) {
    // Gathering stage: the ring in slot 41 shrinks from scale 13.3 at frame 10 to 0.76 at frame
    // 29, and the purple variant adds one blur shrinking from 10 to 0.5 and another growing from 0
    // to 1.9. Running on past frame 30 would turn the shrinking scales negative.
    if (f >= 10 && f <= 29) {
        if (!cyan) {
            SpellBlend(plat::kBlendAdd, 12 * f - 120);
            Rot(sys, x, y, 10 - 0.5 * (f - 10), 0, s.Image(40));
            Rot(sys, x, y, 0.1 * (f - 10), 0, s.Image(40));
        }
        SpellBlend(plat::kBlendAdd, 450 - 15 * f);
        Rot(sys, x, y, 13.3 - 0.66 * (f - 10), 0, s.Image(41));
        SpellBlend(plat::kBlendNone, 255);
    }
    if (f >= 30 && f <= 59) {
        if (!cyan) {
            SpellBlend(plat::kBlendAdd, 495 - 8 * f);
            Rot(sys, x, y, 2.5, 0, s.Image(40));
        }
        SpellBlend(plat::kBlendAdd, 1800 - 50 * f);
        Rot(sys, x, y, 3 + 0.1 * (f - 30), 0, s.Image(42));
    }
    if (f >= 10 && !cyan) {
        // The level climbs from -100 at frame 10 through 0 at 20 to 90 at 29, jumps to 300 with
        // the eye at frame 30, and is back at 0 by frame 60.
        SpellBlend(plat::kBlendAdd, f <= 29 ? 10 * f - 200 : 600 - 10 * f);
        Rot(sys, x, y, 3.0, 0, s.Image(1));
    }
    // The eye, its light and the two flat rings have no upper frame limit; their levels reach 0 at
    // frames 50, 50 and 60 and go on falling below it.
    if (f < 30) return;
    SpellBlend(plat::kBlendAdd, 750 - 15 * f);
    Rot(sys, x, y + 16, 1 + 0.01 * (f - 30), 0, s.Image(0));
    SpellBlend(plat::kBlendAdd, 1500 - 30 * f);
    Rot(sys, x + 12, y, 15.0, 0, s.Image(2));
    SpellBlend(plat::kBlendAdd, 600 - 10 * f);
    RotXY(sys, x, y, 0.8, 4.0 / 15, 0, s.Image(3));
    RotXY(sys, x, y, 1.2, 0.4, 0, s.Image(3));
}

void SpawnGlows(CSpell& s, int f, int x, int y) {
    if (f <= 49)
        for (int i = 0; i < 2; ++i)
            glowlooks::SpawnPortraitGlow(
                s, kGlows, kGlowsEnd, int64_t{x} * 100,
                int64_t{y} * 100 - 48000 + CGameSystem::Tween(48000, 40, TWEEN_EASE_OUT, 3.0, f), kGlowImage, 0, 0);
    if (f <= 23)
        SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{x} + SpellRandSigned(384)) * 100, kGlowImage, 255, 0,
                           kRisingSparkY, kRisingSparkRanges);
    if (f >= 28 && f <= 37)
        for (int i = 0; i < 5; ++i)
            SpawnRisingSpark(s, kGlows, kGlowsEnd, kGlowImage);
    if (f <= 36) {
        // A square of sparks around the screen centre that shrinks frame by frame (a negative bound: m to -m - 1).
        const int m = 5000 * f - 280000;
        // m runs from -275000 at frame 1 to -100000 at frame 36. It would turn positive after
        // frame 56, so the frame limit above also keeps the bound negative.
        for (int i = 0; i < 12; ++i)
            glowlooks::SpawnCentreSpark(s, kGlows, kGlowsEnd, m, kGlowImage);
    }
}

void UpdateMarks(CSpell& s, CGameSystem& sys, int f, int x, int y) {
    if (f == 1 || f == 6 || f == 12 || f == 18) {
        swingingmarks::SpawnMark(s, kMarks, kMarksEnd, int64_t{x} * 100, int64_t{y} * 100);
    }
    s.ForEachLive(kMarks, kMarksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double orbit = Hundredths(r[kMarkOrbit]);
        // The record holds the centre of the swing; the spot where the mark is drawn is worked out
        // anew each frame from its radius and orbit angle.
        const int64_t px = OrbitX(r[PARTICLE_X], r[kMarkRadius], orbit);
        const int64_t py = OrbitY(r[PARTICLE_Y], r[kMarkRadius], orbit, 3);
        SpellBlend(plat::kBlendAdd, r[kMarkAlpha]);
        plat::SetDrawBright(255, 255, 255);
        sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kMarkScale]) / 3330,
                             Hundredths(r[kMarkRotation]), s.Image(20), 1, r[kMarkFlip].Get(), 1);
        SpellBlend(plat::kBlendAdd, r[kMarkAlpha] / 2);
        Rot(sys, px / 100, py / 100, 1.0, -0.43633225, s.Image(21));
        // These start where the mark was just drawn, so they must come before AdvanceMark.
        // AnimateMarks updates the glows ahead of the marks, so they first show on the next frame.
        for (int i = 0; i < 3; ++i)
            glowlooks::SpawnSwingTrailGlow(s, kGlows, kGlowsEnd, px, py, r[kMarkOrbit], kGlowImage);
        swingingmarks::AdvanceMark(r);
    });
}

// Makes one streak, starting lower than the fog does. Early streaks scatter wider as f grows, from
// 112 pixels at frame 1 to 256 at frame 13, and may lean and curve; late ones stay within 240
// pixels, fly straight up and draw from a higher speed range.
void SpawnLineSpark(CSpell& s, int f, int x, bool late) {
    SpellInt* r = s.SpawnRecord(kLineSparks, kLineSparksEnd);
    if (!r) return;
    r[PARTICLE_X] = (int64_t{x} + SpellRandSigned(late ? 240 : 12 * f + 100)) * 100;
    r[PARTICLE_Y] = 135000;
    r[kLineSpeed] = late ? 400 * f + 6000 + SpellRand(1200 * f + 24000) : 200 * f + 6000 + SpellRand(800 * f + 24000);
    r[kLineSpeedPercent] = SpellRand(4) + 100;
    r[kLineDirection] = late ? -9000 : SpellRandSigned(200) - 9000;
    r[kLineDirectionStep] = late ? 0 : SpellRandSigned(90);
    r[kLineSizePercent] = r[kLineSpeedPercent];
    // UpdateLineSparks turns the direction but not this angle, so a curving streak keeps the tilt
    // it was launched with.
    r[kLineAngle] = r[kLineDirection];
    r[kLineAlpha] = 255;
    r[kLineImage] = 70;
    r[kLineLengthPercent] = SpellRand(300) + 100;
    // Needs the speed set above. A speed of 6200 gives size 31, drawn 31 / 200 = 0.155 high; about
    // one streak in six is made three times as large, here 93.
    r[kLineSize] = r[kLineSpeed] / 200 * (SpellRand(5) == 0 ? 3 : 1);
}

void UpdateLineSparks(CSpell& s, CGameSystem& sys, int f, int x) {
    if (f <= 13) SpawnLineSpark(s, f, x, false);
    if (f >= 28 && f <= 33)
        for (int i = 0; i < 4; ++i)
            SpawnLineSpark(s, f, x, true);
    s.ForEachLive(kLineSparks, kLineSparksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t size = r[kLineSize];
        SpellBlend(plat::kBlendAdd, r[kLineAlpha]);
        RotXY(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, StretchedScale(size, r[kLineLengthPercent], 200),
              static_cast<double>(size) / 200, Hundredths(r[kLineAngle]), s.Image(r[kLineImage]));
        // The streak's speed bounds that of its glows, and their scale range grows with its size.
        // Alpha starts far above 255 and is still 300 after 27 steps, so the fade shows only near
        // the end.
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = SpellRand(r[kLineSpeed]) + 100,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SaturateInt(r[kLineDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(size * 12) + 100,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = kGlowImage});
        const double direction = Hundredths(r[kLineDirection]);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kLineSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kLineSpeed], direction);
        r[kLineSpeed] = ScaleDiv(r[kLineSpeed], r[kLineSpeedPercent], 100);
        r[kLineDirection] += r[kLineDirectionStep];
        r[kLineSize] = ScaleDiv(r[kLineSize], r[kLineSizePercent], 100);
        // The age limit is what clears streaks that leave by the top, as no test looks at that
        // edge.
        if (r[PARTICLE_AGE] > 31 || r[PARTICLE_Y] > 161999) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character12marks

// On frame 1 the files must be loaded before the first sound and image. The parts are then laid
// down from back to front: fog, centre, glows, marks and streaks, with the white flash over all of
// them.
void AnimateMarks(CSpell& s, int f, bool cyan) {
    using namespace character12marks;
    CGameSystem& sys = *s.system;
    const int x = s.TargetCenterX(), y = s.TargetCenterY();
    s.DrawScreenDim(f, s.endFrame, 220);
    if (f == 1) LoadFiles(s, cyan);
    PlaySounds(s, f, cyan);
    if (f <= 29) {
        // Frames 1 to 29 make 290 wide and 232 thin puffs in all, which fits the 900 and 500
        // records of their ranges even if none ended.
        for (int i = 0; i < 10; ++i)
            SpawnFog(s, x, false);
        for (int i = 0; i < 8; ++i)
            SpawnFog(s, x, true);
    }
    UpdateFog(s, sys);
    DrawCentre(s, sys, f, x, y, cyan);
    SpawnGlows(s, f, x, y);
    const int halo = cyan ? 25 : 50;
    s.UpdateGlowParticles(kGlows, kGlowsEnd, halo, halo);
    UpdateMarks(s, sys, f, x, y);
    UpdateLineSparks(s, sys, f, x);
    if (f >= 30 && f <= 37) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 300 - 8 * f);
    // Written on every frame so that the shake, 15 at frame 30 and 1 at frame 44, goes back to 0
    // afterwards.
    sys.shakeRequest = f >= 30 && f <= 44 ? 45 - f : 0;
    s.HitStop(f, 30, 34, 35);
}

} // namespace character12
