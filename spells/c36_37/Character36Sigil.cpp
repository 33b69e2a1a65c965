// 729, 730 and 731: a sigil spins open flat at the target over four flat glows; an icon rises over it, magic circles
// turn above it, light streaks rise in opposite pairs from a ring and blurs rise from below the screen; 729 sends
// sixteen scroll comets up from a ring in the whole colour wheel, 730/731 raise a ball trailing glows instead.
#include "spells/c36_37/Character36.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character36 {

namespace sigil36 {

// RingStreak fields.
constexpr int kRadius = 3, kPlace = 4, kSpeed = 5, kSpeedPercent = 6, kDirection = 7, kAngle = 8, kWidth = 9,
              kHeight = 10, kAlpha = 11, kWidthPercent = 12, kHeightPercent = 13, kImage = 14;
// RisingBlur fields.
constexpr int kRise = 3, kBlurWidth = 4, kBlurHeight = 5, kBlurAlpha = 6, kBlurWidthPercent = 7, kBlurAngle = 8;

// Plays 729, 730 and 731 from one frame routine, with a Look row supplying the images, the sound
// and the start of the streak range. Run draws the sigil, calls Raise for the icon, circles and
// ball, then spawns and steps the streaks and blurs; 729 adds the comets of the scroll functions.
// Everything that moves is a record in the spell's one particle array, so the ranges must stay
// apart: for 729 streaks start at 0, blurs at 100, heads at 200, stamps at 300 and comet glows at
// 6000.
struct Look {
    int classId;
    int streakFirst; // the streak range holds 100 (729) or 200 records
    const char* sound;
    // All three looks fill the nine entries; the one image that differs in kind, the ball or the
    // comets' extra spark, is added in Load.
    SpellFile files[9];
};
// LookOf picks rows by position, so the order here is fixed.
constexpr Look kLooks[] = {
    {.classId = 729,
     .streakFirst = 0,
     .sound = "Content/se1/Spell/00729.ogg",
     .files = {{0, "Content/img1/Spell/Mandara_36galvessa_01_GL.png"},
               {1, "Content/img1/Spell/Blur01_CY.png"},
               {2, "Content/img1/Spell/Line01_OR.png"},
               {30, "Content/img1/Spell/CLine01_OR.png"},
               {31, "Content/img1/Spell/IconAtk01_WH.png"},
               {32, "Content/img1/Spell/MagicCircle03_OR.png"},
               {40, "Content/img1/Spell/Blur01_WH.png"},
               {50, "Content/img1/Spell/Blur01_WH.png"},
               {51, "Content/img1/Spell/Spark01_WH.png"}}},
    {.classId = 730,
     .streakFirst = 7800,
     .sound = "Content/se1/Spell/00000.ogg",
     .files = {{0, "Content/img1/Spell/Mandara_36galvessa_01_GL.png"},
               {1, "Content/img1/Spell/Blur01_OR.png"},
               {2, "Content/img1/Spell/Line01_OR.png"},
               {10, "Content/img1/Spell/Blur01_YE.png"},
               {11, "Content/img1/Spell/Spark01_OR.png"},
               {12, "Content/img1/Spell/Spark02_WH.png"},
               {30, "Content/img1/Spell/CLine01_OR.png"},
               {31, "Content/img1/Spell/IconAtk01_WH.png"},
               {32, "Content/img1/Spell/MagicCircle03_OR.png"}}},
    {.classId = 731,
     .streakFirst = 7800,
     .sound = "Content/se1/Spell/00731.ogg",
     .files = {{0, "Content/img1/Spell/Mandara_36galvessa_01_GL.png"},
               {1, "Content/img1/Spell/Blur01_PU.png"},
               {2, "Content/img1/Spell/Line01_PU.png"},
               {10, "Content/img1/Spell/Blur01_PU.png"},
               {11, "Content/img1/Spell/Spark01_PI.png"},
               {12, "Content/img1/Spell/Spark02_WH.png"},
               {30, "Content/img1/Spell/CLine01_PU.png"},
               {31, "Content/img1/Spell/IconMag01_WH.png"},
               {32, "Content/img1/Spell/MagicCircle03_PI.png"}}},
};

const Look& LookOf(int classId) {
    // Any id other than 730 and 731 gets the row of 729.
    return classId == 731 ? kLooks[2] : classId == 730 ? kLooks[1] : kLooks[0];
}

class Sigil {
public:
    // d_ holds one degree in the unit the draw calls take, so whole degrees are multiplied by it.
    Sigil(CSpell& s, int classId)
        : s_(s), sys_(*s.system), look_(LookOf(classId)), comets_(classId == 729), d_(Degrees(1)) {}

    void Run(int frame) {
        const int64_t f = frame;
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        // The 58 is repeated in AnimateSigil and has to change with it.
        s_.DrawScreenDim(frame, 58, 210);
        if (f == 1) Load();
        plat::SetDrawBright(255, 255, 255);
        // Rises from 0 at frame 8 to 225 at frame 17, jumps to 600 at frame 18 and falls to 0 at
        // frame 48. The value before frame 8 is not used, as the sigil is not drawn yet.
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? 25 * (f - 8) : 960 - 20 * f);
        if (f >= 8) {
            const double scale = 0.8 + 0.01 * static_cast<double>(f);
            // The sigil eases out over 800 degrees, a little more than two turns, in the 48 frames
            // from frame 8.
            const int turn = CGameSystem::Tween(800, 48, TWEEN_EASE_OUT, 4.0, clamped::TweenTime(f - 8));
            // A height of one third of the width makes the sigil look as if it lay on the ground;
            // the glows and circles use the same ratio.
            clamped::DrawFlat(s_, tx, ty, scale, scale / 3, turn * d_, 0);
            for (const double sx : {1.0, 2.0, 4.0, 8.0})
                clamped::DrawXY(s_, tx, ty, sx, sx / 3, 0, 1);
        }
        if (f >= 16) Raise(f, tx, ty);
        // Only the ball leaves glows in this range, so 729 skips it.
        if (!comets_) s_.UpdateGlowParticles(8000, 10000, 20, 50);
        // 730 and 731 keep streaks in the 200 records just below the ball's glows at 8000.
        const int first = look_.streakFirst, end = comets_ ? 100 : 8000;
        // Six per frame over 24 frames ask for 144 streaks, more than the 100 records of 729, so
        // some may find no room and are dropped by SpawnStreak.
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                SpawnStreak(f, first, end, tx, ty);
        UpdateStreaks(first, end);
        if (f >= 1 && f <= 19) SpawnBlur();
        UpdateBlurs();
        if (comets_) {
            // The comets start together on this one frame; the last two arguments are the height
            // range and the last colour, 11, which takes them through the whole wheel from row 0.
            if (f == 20)
                for (int i = 0; i < 16; ++i)
                    SpawnRisingScrollHead(s_, 200, 300, tx, ty, 40000, 4000, 12000, 2000, 11);
            // The 41 must equal the first scroll slot given to LoadImagesWithScrolls in Load.
            // Heads step before stamps and glows are drawn, so new ones show at once.
            UpdateScrollHeads(s_, 200, 300, 300, 1000, -10, 41, 6000, 8000, 50);
            UpdateScrollStamps(s_, 300, 1000, 40);
            UpdateTintedGlowParticles(s_, 6000, 8000);
        }
        // The flash falls from 50 at frame 16 to 5 at frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(130 - 5 * f));
        // Falls from 48 at frame 16 to 6 at frame 23 and is written as 0 on all other frames,
        // which ends the shake.
        sys_.shakeRequest = f >= 16 && f <= 23 ? static_cast<int>(144 - 6 * f) : 0;
    }

private:
    void Load() {
        if (comets_) {
            const SpellFile core[] = {{52, "Content/img1/Spell/Spark02_WH.png"}};
            LoadImagesWithScrolls(s_, look_.files, core, 41);
        } else {
            const SpellFile ball[] = {
                {33, look_.classId == 731 ? "Content/img1/Spell/Ball02_PI.png" : "Content/img1/Spell/Ball02_YE.png"}};
            LoadImageFilesBySlot(s_, look_.files, ball);
        }
        s_.LoadSoundAt(0, look_.sound);
    }

    // The icon (after slot 7's growing image, which no step loads), the ball and its small circle, the two circles
    // above the target, and the ball's glows.
    void Raise(int64_t f, int64_t tx, int64_t ty) {
        const int t = clamped::TweenTime(f - 16);
        // Twelve degrees a frame make a full turn every 30 frames.
        const double td = static_cast<double>(f - 16), turn = static_cast<double>(f * 12) * d_;
        // Starts at 600 on frame 16 and reaches 0 at frame 46, ten frames after the two circles
        // below, whose value starts at 400.
        SpellBlend(plat::kBlendAdd, 920 - 20 * f);
        clamped::Draw(s_, tx, ty, 4 + td * 0.1, 0, 7);
        const double icon = 1.5 + td * 0.012;
        clamped::DrawFlat(s_, tx, ty - CGameSystem::Tween(40, 30, TWEEN_EASE_OUT, 1.66, t), icon, icon / 3, turn, 31);
        if (!comets_) {
            // The ball starts 30 pixels above the target and climbs 240 more in 30 frames, slowing
            // as it goes.
            const auto ball = [&] { return ty - 30 - CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, t); };
            // Two additive draws double the ball's light.
            clamped::Draw(s_, tx, ball(), 1.33, 0, 33);
            clamped::Draw(s_, tx, ball(), 1.33, 0, 33);
            clamped::DrawFlat(s_, tx, ball(), 0.75, 0.25, turn, 32);
        }
        SpellBlend(plat::kBlendAdd, 720 - 20 * f);
        const double near = 1.2 + td * 0.012, far = 1.6 + td * 0.018;
        clamped::DrawFlat(s_, tx, ty - 80, near, near / 3, turn, 32);
        clamped::DrawFlat(s_, tx, ty - 100, far, far / 3, turn, 32);
        // Ends the method for 729, which has no ball, and stops the glows at frame 34 while the
        // ball itself is still drawn.
        if (comets_ || f > 34) return;
        for (int i = 0; i < 8; ++i) {
            // The same tween as the ball's, in hundredths of a pixel: 24000 is its 240 pixels.
            // Without the ball's extra 30, the sparks start 30 pixels below its centre. Change
            // both tweens together.
            risingorb::SpawnOrbSpark(s_, 8000, 10000, tx * 100,
                                     ty * 100 - CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, t), 10);
        }
    }

    void SpawnStreak(int64_t f, int first, int end, int64_t tx, int64_t ty) {
        int j = -1;
        // The record index comes back in j because its parity decides the side of the ring below.
        SpellInt* r = s_.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &j);
        if (!r) return;
        r[PARTICLE_X] = tx * 100;
        r[PARTICLE_Y] = (ty - 120) * 100;
        r[kRadius] = 12000 + SpellRand(1200);
        // Odd records sit 180 degrees across from even ones, so neighbouring records form opposite
        // pairs. The base angle advances 12 degrees a frame, in step with the circles, with up to
        // 20 degrees of jitter: frame 20 gives 28 to 68 degrees, or 208 to 248.
        r[kPlace] = 1200 * (f - 16) + 2000 - SpellRand(4000) + (j % 2 == 1 ? 18000 : 0);
        r[kSpeed] = 4800 + SpellRand(1200);
        r[kSpeedPercent] = 80 - SpellRand(5);
        r[kDirection] = -9000;
        r[kAngle] = 9000;
        r[kWidth] = 600 + SpellRand(1200);
        r[kHeight] = 200 + SpellRand(800);
        // Later streaks start dimmer, from 960 at frame 16 down to 40 at frame 39. With 16 lost
        // per step, the last ones live three steps at most.
        r[kAlpha] = 1600 - 40 * f;
        r[kWidthPercent] = 90;
        r[kHeightPercent] = 95 - SpellRand(5);
        r[kImage] = 30;
    }

    void UpdateStreaks(int first, int end) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double place = Hundredths(r[kPlace]);
            // The record's position is the ring's centre, and it is the centre that rises; the
            // angle on the ring stays fixed, so a streak goes straight up.
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], place);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], place) / 3;
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 3);
            clamped::DrawXY(s_, px / 100, py / 100, static_cast<double>(r[kWidth]) / 1000,
                            static_cast<double>(r[kHeight]) / 1000, Hundredths(r[kAngle]), r[kImage].Get());
            ++r[PARTICLE_AGE];
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            // The extra 3 comes off after the percentage and shortens the thin end of a streak's
            // life. Either height or alpha falling below 1 frees the record.
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightPercent], 100) - 3;
            if (r[kHeight] < 1) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 16;
            if (r[kAlpha] < 1) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnBlur() {
        SpellInt* r = s_.SpawnRecord(100, 200);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
        // 1188 pixels, which is 108 below the bottom of a 1080-pixel screen, so a blur comes into
        // view from outside at 20 pixels a frame.
        r[PARTICLE_Y] = 118800;
        r[kRise] = -2000;
        r[kBlurWidth] = 120 + SpellRand(360);
        r[kBlurHeight] = 120 + SpellRand(240);
        r[kBlurAlpha] = 100 + SpellRand(200);
        r[kBlurWidthPercent] = 115 + SpellRand(15);
        r[kBlurAngle] = -9000;
    }

    void UpdateBlurs() {
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kBlurAlpha]);
            // The image is turned by 90 degrees, so the growing width shows as vertical length and
            // the shrinking height as thickness.
            clamped::DrawXY(s_, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kBlurWidth]) / 1000,
                            static_cast<double>(r[kBlurHeight]) / 1000, Hundredths(r[kBlurAngle]), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kRise];
            r[kBlurWidth] = ScaleDiv(r[kBlurWidth], r[kBlurWidthPercent], 100);
            // Divides by 1.05 and takes off 4, so 240 becomes 224. The record is freed once this
            // falls below 0; alpha plays no part in that.
            r[kBlurHeight] = ScaleDiv(r[kBlurHeight], 100, 105) - 4;
            if (r[kBlurHeight] < 0) r[PARTICLE_AGE] = 0;
            r[kBlurAlpha] -= 5;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Refers to a row of the constant table, which lives as long as the program.
    const Look& look_;
    bool comets_;
    double d_;
};

} // namespace sigil36

int AnimateSigil(CSpell& s, int frame, int classId) {
    return RunAnimation<sigil36::Sigil>(s, frame, 20, 58, classId);
}

} // namespace character36
