// The circle strike of 741 and 745: a shrinking magic circle with rings and converging streaks, then lightning
// bolts bursting from it, a flattened copy of the circle opening, sparks, a white flash, shake and a hit stop.
// 741 hangs the circle 480 pixels above the target and fans three bolts down to the ground around it; 745 holds
// it at the top centre of the screen, throws the bolts downwards and adds spinning slashes.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c36_37/Character37.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cmath>

namespace character37 {

namespace circle37 {

// Streaks, bolts, slashes and glows read the same record fields differently, so the ranges must
// stay apart. The slash range is used by 745 alone.
constexpr int kStreaks = 0, kStreaksEnd = 200;
constexpr int kBolts = 200, kBoltsEnd = 500;
constexpr int kSlashes = 500, kSlashesEnd = 800;
constexpr int kGlows = 6000, kGlowsEnd = 10000;

// Slots 3 and 4 form the pair that UpdateStreaks draws from image 3. Slot 9 is the bolts' glow
// layer, with the bolt images in the slots after it. Slots 30 and 40 are needed by the spray and
// the slashes of 745.
void Load(CSpell& s, int id, bool top) {
    LoadFiles(s, id,
              {{0, "Content/img1/Spell/Blur01_BL.png"},
               {1, "Content/img1/Spell/Spark01_PU.png"},
               {2, "Content/img1/Spell/Spark02_WH.png"},
               {3, "Content/img1/Spell/CLine01_BL.png"},
               {4, "Content/img1/Spell/Fog01C_BL.png"},
               {9, "Content/img1/Spell/LightningBlur01_CY.png"},
               {10, "Content/img1/Spell/Lightning01A_BL.png"},
               {11, "Content/img1/Spell/Lightning01B_BL.png"},
               {12, "Content/img1/Spell/Lightning01C_BL.png"},
               {13, "Content/img1/Spell/Lightning01D_BL.png"},
               {20, "Content/img1/Spell/MagicCircle02_CY.png"},
               {21, "Content/img1/Spell/SRing01B_PH.png"},
               {22, "Content/img1/Spell/SRing04_PH.png"}});
    // The sound is loaded once, with the first images.
    if (top)
        LoadImageFiles(s, {{30, "Content/img1/Spell/Blur01_BL.png"},
                           {31, "Content/img1/Spell/Ball02_PU.png"},
                           {32, "Content/img1/Spell/Blur01_BL.png"},
                           {40, "Content/img1/Spell/Slash01_PU.png"}});
}

// A spark flung from (x, y) in every direction, fading from 3000.
void Spark(CSpell& s, int64_t x, int64_t y, int64_t speed, int64_t scale) {
    SpawnGlow(s, kGlows, kGlowsEnd,
              {.x = x,
               .y = y,
               .speed = 100 + SpellRand(speed),
               .speedDivisor = 115 + SpellRand(10),
               .direction = SpellRandSigned(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = SaturateInt(100 + int64_t{SpellRand(scale)}),
               .scaleDivisor = 115 + SpellRand(10),
               .alpha = 3000,
               .alphaStep = -100,
               .image = 0});
}

// These sparks start within 20 pixels of the centre, slow and large, and swell the glow there
// while the circle shrinks. They are slower than the sparks of the release, whose speed range is
// at least 8800.
void Gather(CSpell& s, int64_t cx, int64_t cy) {
    SpawnGlow(s, kGlows, kGlowsEnd,
              {.x = cx + SpellRandSigned(2000),
               .y = cy + SpellRandSigned(2000),
               .speed = 100 + SpellRand(800),
               .speedDivisor = 115 + SpellRand(10),
               .direction = SpellRandSigned(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = 1000 + SpellRand(1000),
               .scaleDivisor = 115 + SpellRand(10),
               .alpha = 3000,
               .alphaStep = -100,
               .image = 0});
}

// Sparks scattered near and far about a ground point where a fanned bolt lands.
void GroundSparks(CSpell& s, int64_t qx, int64_t qy, int64_t f) {
    // The near sparks start within 24 pixels of the point and grow faster and larger with the
    // frame: the speed range is 5800 on frame 28 and 8100 on frame 51.
    for (int i = 0; i < 3; ++i) {
        const int64_t x = qx + SpellRandSigned(2400);
        const int64_t y = qy + SpellRandSigned(2400);
        Spark(s, x, y, 100 * int64_t{f} + 3000, 80 * int64_t{f} + 2000);
    }
    // The far sparks are spread ten times as wide, up to 240 pixels, but are much slower, with a
    // speed range of 280 on frame 28.
    for (int i = 0; i < 3; ++i) {
        const int64_t x = qx + SpellRandSigned(24000);
        const int64_t y = qy + SpellRandSigned(24000);
        SpawnGlow(s, kGlows, kGlowsEnd,
                  {.x = x,
                   .y = y,
                   .speed = 100 + SpellRand(10 * int64_t{f}),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = SaturateInt(100 + int64_t{SpellRand(20 * int64_t{f} + 500)}),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = 0});
    }
}

void Slashes(CSpell& s, int64_t f, int64_t cx, int64_t cy) {
    CGameSystem& sys = *s.system;
    if (f >= 27 && f <= 39)
        for (int i = 0; i < 2; ++i) {
            SpellInt* r = s.SpawnRecord(kSlashes, kSlashesEnd);
            if (!r) break;
            // The offset is negative on the first three frames, yet the range stays positive: 350
            // on frame 27 and 950 on frame 39. Starting the slashes at frame 20 or earlier would
            // bring the range to 0 or below.
            const int64_t k = f - 30;
            r[PARTICLE_X] = cx;
            r[PARTICLE_Y] = cy;
            // Fields 3 and 4 are the two scales, but 3 is divided by 1000 and 4 by 100 when drawn,
            // so equal values of 500 give 0.5 by 5.0, a long thin slash. Field 5 is the angle and
            // 6 its spin, both in 1/10 degree, and 7 is the alpha.
            r[3] = 500 + SpellRand(50 * k + 500);
            r[4] = 500 + SpellRand(50 * k + 500);
            r[5] = SpellRand(3599);
            r[6] = 16 - SpellRand(32);
            r[7] = 400;
        }
    s.ForEachLive(kSlashes, kSlashesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[7]);
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[3]) / 1000,
                               static_cast<double>(r[4]) / 100, Tenths(r[5]), s.Image(40), 1);
        r[PARTICLE_AGE] += 1;
        // Only the long side shrinks, by about 3 percent a frame (1030 becomes 1000), while the
        // other scale stays as spawned.
        r[4] = ScaleDiv(r[4], 100, 103);
        r[5] += r[6];
        // From 400 in steps of 13 a slash is drawn 31 times, last at alpha 10. One spawned on
        // frame 39 is therefore gone after frame 69, ahead of end frame 76.
        r[7] -= 13;
        if (r[7] <= 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// The order of the calls is also the order of the layers: circle and rings, streaks, bolts,
// slashes, sparks and at last the flash. The spawning steps must stay ahead of the update that
// draws their records, or new ones appear a frame late.
void Draw(CSpell& s, int64_t f, const CircleStrike& v) {
    CGameSystem& sys = *s.system;
    const bool top = v.topOfScreen;
    s.DrawScreenDim(f, s.endFrame, 220);
    if (f == 1) Load(s, v.id, top);
    const int cx = top ? 960 : s.TargetX();
    const int cy = top ? 54 : s.TargetY() - 480;
    // Record positions are in 1/100 pixel while the draw calls take whole pixels, so the centre is
    // kept in both forms.
    const int64_t cx100 = int64_t{cx} * 100, cy100 = int64_t{cy} * 100;
    const double turn = Degrees(10.0 * f);

    // The circle brightens by 50 a frame to 450 on frame 9, steps to 580 on frame 10 and then
    // fades to 4 on frame 58.
    SpellBlend(plat::kBlendAdd, f < 10 ? 50 * f : 700 - 12 * f);
    // The scale eases from 3 down to 0.5 over 27 frames, so the circle is fully drawn together
    // just before the release on frame 28.
    sys.DrawRotatedImage(cx, cy, 3 - CGameSystem::TweenReal(2.5, 27, TWEEN_EASE_OUT, 3.0, f), turn, s.Image(20), 1, 0,
                         1);
    // The tweens below count from frame 30, and the guard keeps their time from being negative.
    if (f >= 30) {
        // This level runs from 0 to 450 on frame 39, then from 300 on frame 40 down to 0 on frame
        // 65.
        SpellBlend(plat::kBlendAdd, f <= 39 ? 50 * (f - 30) : 300 - 12 * (f - 40));
        const double g = CGameSystem::TweenReal(2.5, 10, TWEEN_EASE_OUT, 3.0, f - 30);
        if (top) {
            sys.DrawTransformedImage(cx, cy, g, g / 3, turn, s.Image(20));
            const double w = CGameSystem::TweenReal(5.5, 20, TWEEN_EASE_OUT, 3.0, f - 30);
            sys.DrawTransformedImage(cx, cy, w, w / 3, Degrees(-6.0 * f), s.Image(20));
            // The widest copy is fainter: 180 on frame 39, 200 on frame 40 and 2 on frame 73. It
            // takes 32 frames to open, against 10 and 20 for the other two, so the three spread
            // one after another.
            SpellBlend(plat::kBlendAdd, f <= 39 ? 20 * (f - 30) : 440 - 6 * f);
            const double o = CGameSystem::TweenReal(12, 32, TWEEN_EASE_OUT, 4.0, f - 30);
            sys.DrawTransformedImage(cx, cy, o, o / 3, Degrees(3.0 * f), s.Image(20));
        } else {
            sys.DrawTransformedImage(s.TargetX(), s.TargetY(), g, g / 3, turn, s.Image(20));
        }
    }
    if (f >= 15) {
        SpellBlend(plat::kBlendAdd, f <= 24 ? 15 * (f - 15) : 300 - 20 * (f - 25));
        // Easing in keeps the rings small at first and then throws them out to 8.5 by frame 35,
        // across the burst on frame 30.
        const double r = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, f - 15);
        // Slot 21 is listed twice on purpose of strength: under additive blending the second draw
        // adds its light again.
        for (int slot : {21, 21, 22})
            sys.DrawRotatedImage(cx, cy, r, 0, s.Image(slot), 1, 0, 1);
    }
    SpellBlend(plat::kBlendNone, 255);
    // The integer division raises the count in steps, from 1 on frames 1 to 3 up to 5 on frames 16
    // to 19. That makes 59 streaks in all, within the 200 records.
    if (f >= 1 && f <= 19) SpawnStreaks(s, kStreaks, kStreaksEnd, cx100, cy100, f / 4 + 1, 3);
    if (!top) {
        // The burst all around, the bolts flickering on, and the three fanned down to the ground.
        auto around = [&](int count) {
            for (int i = 0; i < count; ++i)
                SpawnBoltAround(s, kBolts, kBoltsEnd, cx100, cy100, 1700, 9);
        };
        // The single bolt of the next line comes on top, so frames 30 and 31 each get nine bolts
        // around the centre.
        if (f == 30 || f == 31) around(8);
        if (f >= 30 && f <= 49) around(1);
        // The fan points at 55, 90 and 125 degrees, each within 6 degrees, on every second frame.
        // These angles must match the ones used for the ground sparks further down, or the sparks
        // would leave the bolts' ends.
        if (f >= 30 && f <= 48 && f % 2 == 0)
            for (int i = 0; i < 3; ++i)
                SpawnBolt(s, kBolts, kBoltsEnd,
                          {.x = cx100,
                           .y = cy100,
                           .angle = 5500 + 3500 * i + SpellRandSigned(600),
                           .scaleX = 1000 + SpellRandSigned(120),
                           .scaleXFactor = 100,
                           .scaleY = 300 + SpellRand(1700),
                           .scaleYFactor = 99 - SpellRand(3),
                           .alpha = 400,
                           .alphaStep = -60,
                           .glowImage = 9,
                           .boltImage = 10 + SpellRand(3)});
    }
    UpdateStreaks(s, kStreaks, kStreaksEnd);
    if (top) {
        // An angle of 9000 give or take 9000 covers 0 to 180 degrees, the half plane from level to
        // straight down, since the centre sits near the top edge.
        auto down = [&](int count, int xs, int ys, int step) {
            for (int i = 0; i < count; ++i)
                SpawnBolt(s, kBolts, kBoltsEnd,
                          {.x = cx100,
                           .y = cy100,
                           .angle = 9000 + SpellRandSigned(9000),
                           .scaleX = xs + SpellRandSigned(500),
                           .scaleXFactor = 100,
                           .scaleY = 300 + SpellRand(ys),
                           .scaleYFactor = 99 - SpellRand(3),
                           .alpha = 400,
                           .alphaStep = step,
                           .glowImage = 9,
                           .boltImage = 10 + SpellRand(3)});
        };
        // With the two a frame up to frame 56 this makes 70 bolts at most, within the 300 records.
        // The later ones fade by 40 instead of 60, so they stay for eleven draws and not seven.
        if (f == 30 || f == 31) down(8, 3000, 1700, -60);
        if (f >= 30 && f <= 56) down(2, 2800, 3700, -40);
        UpdateBolts(s, kBolts, kBoltsEnd, f,
                    {.glowFirst = kGlows,
                     .glowEnd = kGlowsEnd,
                     .along = 1,
                     .alongStep = -300,
                     .alongAges = 8,
                     .alongImage = 0,
                     .spray = 1,
                     .sprayAges = 4,
                     .sprayImage = 30,
                     .sprayEvenFrames = true,
                     .sprayDiv = 3,
                     .sprayRandDiv = 1});
        Slashes(s, f, cx100, cy100);
    } else {
        UpdateBolts(s, kBolts, kBoltsEnd, f,
                    {.glowFirst = kGlows,
                     .glowEnd = kGlowsEnd,
                     .along = 1,
                     .alongStep = -100,
                     .alongAges = 4,
                     .alongImage = 0,
                     .spray = 3,
                     .sprayAges = 4,
                     .sprayImage = 0,
                     .sprayEvenFrames = false,
                     .sprayDiv = 3,
                     .sprayRandDiv = 1});
    }

    if (f <= 27)
        for (int i = 0; i < 4; ++i)
            Gather(s, cx100, cy100);
    // The release starts on frame 28, right after the gathering ends, and lasts six frames longer
    // in 745.
    const int releaseLast = top ? 59 : 53;
    if (f >= 28 && f <= releaseLast)
        for (int i = 0; i < 6; ++i)
            Spark(s, cx100, cy100, 100 * int64_t{f} + 6000, (top ? 100 : 50) * int64_t{f} + 2000);
    if (!top && f >= 28 && f <= 51)
        for (int degrees : {55, 90, 125}) {
            const double a = Degrees(degrees);
            // The point lies 540 pixels from the circle's centre along the bolt's angle; the 48000
            // taken off puts that centre back 480 pixels above the target. For 90 degrees this
            // gives a point 60 pixels below the target.
            GroundSparks(s, int64_t{s.TargetX()} * 100 + PolarX(54000, a),
                         int64_t{s.TargetY()} * 100 + PolarY(54000, a) - 48000, f);
        }
    if (f >= 28 && f <= 47)
        for (int i = 0; i < 2; ++i) {
            const int64_t x =
                top ? 96000 + int64_t{SpellRandSigned(384)} * 100 : (int64_t{s.TargetX()} + SpellRandSigned(384)) * 100;
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, x, 0, 2000, -100, top ? cy100 : int64_t{s.TargetY()} * 100,
                               kRisingSparkRanges);
        }
    // This has to follow UpdateBolts and the spark loops above, since all of them add to this glow
    // range during the frame.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 33, 33);
    // The flash is strongest when the bolts burst, 120 on frame 30, and loses 15 a frame to end at
    // 15 on frame 37.
    if (f >= 30 && f <= 37) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 570 - 15 * f);
    // The shake holds 48 for twenty frames, then runs from 40 on frame 50 down to 4 on frame 59.
    // On other frames 745 writes 0, while 741 leaves the request as it stands.
    if (f >= 30 && f <= 49)
        sys.shakeRequest = 48;
    else if (f >= 50 && f <= 59)
        sys.shakeRequest = 4 * (60 - f);
    else if (top)
        sys.shakeRequest = 0;
    s.HitStop(f, 30, 33, 67);
}

} // namespace circle37

// The end frame must be set before Draw runs, because the screen dimming reads it from the spell.
int AnimateCircleStrike(CSpell& spell, int frame, const CircleStrike& v) {
    spell.hitFrame = 28;
    spell.endFrame = v.topOfScreen ? 76 : 72;
    if (spell.system) circle37::Draw(spell, frame, v);
    return spell.FrameResult(frame);
}

} // namespace character37
