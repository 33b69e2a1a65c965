// Spell 891: the stack raise. Flattened glows and the character's mandalas over the target, orbs and a magic circle
// rising above it, streaks rising around it on an ellipse, beams rising from the bottom of the screen.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character44 {

namespace character44raise {

constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_OR.png"},
    {2, "Content/img1/Spell/Line01_RE.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Mandara_44Kelpa_01_YE.png"},
    {21, "Content/img1/Spell/Mandara_44Kelpa_02_YE.png"},
    {30, "Content/img1/Spell/CLine01_RE.png"},
    {31, "Content/img1/Spell/IconAtk01_WH.png"},
    {32, "Content/img1/Spell/MagicCircle03_RE.png"},
    {33, "Content/img1/Spell/Ball02_RE.png"},
};
constexpr int kBeamFirst = 100, kBeamEnd = 200, kStreakFirst = 7800, kStreakEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A streak rising on an ellipse: fields 3 radius, 4 angle on the ellipse, 5 rise speed, 6 its factor, 7 direction,
// 8 drawing angle (1/100 degree), 9 x scale, 10 y scale, 11 alpha (drawn at a third), 12 and 13 scale factors,
// 14 image slot.
namespace streak {
constexpr int kRadius = 3;
constexpr int kAngle = 4;
constexpr int kSpeed = 5;
constexpr int kSpeedFactor = 6;
constexpr int kDirection = 7;
constexpr int kDrawAngle = 8;
constexpr int kScaleX = 9;
constexpr int kScaleY = 10;
constexpr int kAlpha = 11;
constexpr int kScaleXFactor = 12;
constexpr int kScaleYFactor = 13;
constexpr int kImage = 14;
} // namespace streak

class Raise {
public:
    explicit Raise(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, 58, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00891.ogg", kImages);
        const int x = s_.TargetX(), y = s_.TargetY();
        const bool rising = f >= 8 && f <= 17;
        SpellBlend(plat::kBlendAdd, rising ? 25 * f64 - 200 : 960 - 20 * f64);
        if (f >= 8)
            for (double scale : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(x, y, scale, scale / 3, 0, s_.Image(1), 1);
        SpellBlend(plat::kBlendAdd, rising ? 20 * f64 - 160 : 516 - 12 * f64);
        if (f >= 8) {
            sys_.DrawRotatedImage(x, y - 280, 4.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(x, y - 280, 2.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(x, y - 280, 0.8 + 0.01 * f, Degrees(4.0 * f), s_.Image(20), 1, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, f < 20 ? 15 * f64 : 500 - 10 * f64);
        sys_.DrawRotatedImage(SaturateInt(x + 8 * f64), y - 440, 0.8, 0, s_.Image(21), 1, 0, 1);
        sys_.DrawRotatedImage(SaturateInt(x - 8 * f64), y - 120, 0.8, 0, s_.Image(21), 1, 0, 1);
        if (f >= 16) RisingCircle(f, x, y);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        for (int i = 0; f >= 16 && f <= 39 && i < 6; ++i)
            SpawnStreak(f, x, y);
        UpdateStreaks();
        if (f >= 1 && f <= 19) SpawnBeam();
        UpdateBeams();
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
    }

private:
    void RisingCircle(int f, int x, int y) {
        const int64_t f64 = f;
        const int h = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        const double turn = Degrees(12.0 * f);
        SpellBlend(plat::kBlendAdd, 920 - 20 * f64);
        sys_.DrawRotatedImage(x, y + 30 - h, 1.33, 0, s_.Image(33), 1, 0, 1);
        sys_.DrawRotatedImage(x, y + 30 - h, 1.33, 0, s_.Image(33), 1, 0, 1);
        sys_.DrawTransformedImage(x, y + 30 - h, 0.75, 0.25, turn, s_.Image(32));
        SpellBlend(plat::kBlendAdd, 720 - 20 * f64);
        const double near = 1.2 + 0.012 * (f - 16), far = 1.6 + 0.018 * (f - 16);
        sys_.DrawTransformedImage(x, y - 20, near, near / 3, turn, s_.Image(32));
        sys_.DrawTransformedImage(x, y - 40, far, far / 3, turn, s_.Image(32));
        const int lift = CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        for (int i = 0; f <= 34 && i < 8; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = int64_t{x} * 100 + SpellRandSigned(3000),
                       .y = int64_t{y} * 100 - 3000 - lift + SpellRandSigned(3000),
                       .speed = SpellRand(2000) + 100,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(40),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(2000) + 100,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
    }

    void SpawnStreak(int f, int x, int y) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = (int64_t{y} - 40) * 100;
        r[streak::kRadius] = SpellRand(1200) + 12000;
        r[streak::kAngle] = 1200 * (int64_t{f} - 16) + 2000 - SpellRand(4000) + (index % 2) * 18000;
        r[streak::kSpeed] = SpellRand(1200) + 4800;
        r[streak::kSpeedFactor] = 80 - SpellRand(5);
        r[streak::kDirection] = -9000;
        r[streak::kDrawAngle] = 9000;
        r[streak::kScaleX] = SpellRand(1200) + 600;
        r[streak::kScaleY] = SpellRand(800) + 200;
        r[streak::kAlpha] = 1600 - 40 * int64_t{f};
        r[streak::kScaleXFactor] = 90;
        r[streak::kScaleYFactor] = 95 - SpellRand(5);
        r[streak::kImage] = 30;
    }
    void UpdateStreaks() {
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[streak::kAngle]);
            const int px = SpellPixels(r[PARTICLE_X] + PolarX(r[streak::kRadius], a));
            const int py = SpellPixels(r[PARTICLE_Y] + PolarY(r[streak::kRadius], a) / 3);
            SpellBlend(plat::kBlendAdd, r[streak::kAlpha] / 3);
            sys_.DrawRotatedImageXY(px, py, r[streak::kScaleX] / 1000.0, r[streak::kScaleY] / 1000.0,
                                    Hundredths(r[streak::kDrawAngle]), s_.Image(r[streak::kImage]), 1);
            ++r[PARTICLE_AGE];
            const double d = Hundredths(r[streak::kDirection]);
            r[PARTICLE_X] += PolarX(r[streak::kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[streak::kSpeed], d);
            r[streak::kSpeed] = ScaleDiv(r[streak::kSpeed], r[streak::kSpeedFactor], 100);
            r[streak::kScaleX] = ScaleDiv(r[streak::kScaleX], r[streak::kScaleXFactor], 100);
            r[streak::kScaleY] = AddSaturate64(ScaleDiv(r[streak::kScaleY], r[streak::kScaleYFactor], 100), -3);
            r[streak::kAlpha] -= 16;
            if (r[streak::kScaleY] <= 0 || r[streak::kAlpha] < 1) r[PARTICLE_AGE] = 0;
        });
    }

    // A beam: fields 3 y speed, 4 x scale, 5 y scale (1/1000), 6 alpha, 7 x-scale factor, 8 drawing angle.
    void SpawnBeam() {
        SpellInt* r = s_.SpawnRecord(kBeamFirst, kBeamEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
        r[PARTICLE_Y] = 118800;
        r[3] = -2000;
        r[4] = SpellRand(360) + 120;
        r[5] = SpellRand(240) + 120;
        r[6] = SpellRand(200) + 100;
        r[7] = SpellRand(15) + 115;
        r[8] = -9000;
    }
    void UpdateBeams() {
        s_.ForEachLive(kBeamFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[6]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), r[4] / 1000.0,
                                    r[5] / 1000.0, Hundredths(r[8]), s_.Image(1), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[3];
            r[4] = ScaleDiv(r[4], r[7], 100);
            r[5] = AddSaturate64(ScaleDiv(r[5], 100, 105), -4);
            if (r[5] < 0) r[PARTICLE_AGE] = 0;
            r[6] -= 5;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character44raise

int AnimateRaise(CSpell& s, int frame) {
    return RunAnimation<character44raise::Raise>(s, frame, 20, 58);
}

} // namespace character44
