// 805..809, the chain: on a dimmed screen light lines converge on (960, 648) while glows circle (960, 756) on a flat
// ellipse, each with a tangent line through it and a trail of sparks; at the hit a flattened ring widens, the glows
// throw fast sparks and streaks and light trails rise from below the screen. Each later step of the chain adds to
// the one before: spinning magic circles and sparks rising from the orbit's centre (806), more glows and the
// portrait (807), sparks rising across the whole screen instead of a flash (808), a narrower orbit whose tangent
// lines stay to the end and no fast sparks (809).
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

namespace orbit40 {

// Orbit-glow fields (angles in hundredths of a degree, scale in 1/1000).
constexpr int kCentreX = 1, kCentreY = 2, kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kScale = 7,
              kScaleFactor = 8, kAlpha = 9, kAlphaStep = 10, kBase = 19;
// Streak fields.
constexpr int kTurn = 3, kScaleX = 4, kScaleY = 5, kFactorX = 6, kFactorY = 7, kStreakAlpha = 8, kStreakStep = 9,
              kStreakImage = 19;
// Light-line fields (angle in tenths of a degree).
constexpr int kDistance = 3, kLineX = 4, kLineY = 5, kLineAngle = 6, kShrink = 7, kLineImage = 19;

constexpr int kGlows = 0, kStreaks = 100, kLines = 500, kCrossSparks = 4000, kSparks = 6000;

struct Step {
    int id, end;
    const char* sound;
    int glows, radius, angleStep, alpha, streakRise; // streakRise 0: no fast sparks nor streaks
    bool circles;
    int portrait; // 0 none, 1 the short fade, 2 the long one
    int trailLast, trailTop, trailDiv, trailAdd, trailSpread, trailSpreadBase;
    int sparkLast, sparkTop, sparkDiv, sparkAdd, sparkWidth; // sparkLast 0: none; width 1920: across the screen
    bool flash;
    int shake, shakeLast, shakeFrom; // shake on 40..shakeLast, then shakeFrom - F until it reaches 1
    int stopFirst, stopLast, stopMs;
    bool tangentAlways;
};
constexpr Step kSteps[] = {
    {.id = 805,
     .end = 88,
     .sound = "Content/se1/Spell/00805.ogg",
     .glows = 6,
     .radius = 40000,
     .angleStep = 6000,
     .alpha = 800,
     .streakRise = 1,
     .circles = false,
     .portrait = 0,
     .trailLast = 65,
     .trailTop = 90,
     .trailDiv = 10,
     .trailAdd = 2,
     .trailSpread = 32,
     .trailSpreadBase = 240,
     .sparkLast = 0,
     .sparkTop = 0,
     .sparkDiv = 1,
     .sparkAdd = 0,
     .sparkWidth = 0,
     .flash = true,
     .shake = 40,
     .shakeLast = 59,
     .shakeFrom = 80,
     .stopFirst = 46,
     .stopLast = 50,
     .stopMs = 50,
     .tangentAlways = false},
    {.id = 806,
     .end = 96,
     .sound = "Content/se1/Spell/00806.ogg",
     .glows = 6,
     .radius = 40000,
     .angleStep = 6000,
     .alpha = 800,
     .streakRise = 1,
     .circles = true,
     .portrait = 0,
     .trailLast = 65,
     .trailTop = 90,
     .trailDiv = 10,
     .trailAdd = 2,
     .trailSpread = 32,
     .trailSpreadBase = 240,
     .sparkLast = 65,
     .sparkTop = 66,
     .sparkDiv = 4,
     .sparkAdd = 2,
     .sparkWidth = 64,
     .flash = true,
     .shake = 40,
     .shakeLast = 59,
     .shakeFrom = 80,
     .stopFirst = 46,
     .stopLast = 50,
     .stopMs = 50,
     .tangentAlways = false},
    {.id = 807,
     .end = 88,
     .sound = "Content/se1/Spell/00806.ogg",
     .glows = 10,
     .radius = 48000,
     .angleStep = 3600,
     .alpha = 880,
     .streakRise = 3,
     .circles = true,
     .portrait = 1,
     .trailLast = 71,
     .trailTop = 90,
     .trailDiv = 10,
     .trailAdd = 2,
     .trailSpread = 32,
     .trailSpreadBase = 240,
     .sparkLast = 71,
     .sparkTop = 72,
     .sparkDiv = 4,
     .sparkAdd = 4,
     .sparkWidth = 96,
     .flash = true,
     .shake = 40,
     .shakeLast = 65,
     .shakeFrom = 90,
     .stopFirst = 46,
     .stopLast = 50,
     .stopMs = 50,
     .tangentAlways = false},
    {.id = 808,
     .end = 106,
     .sound = "Content/se1/Spell/00808.ogg",
     .glows = 12,
     .radius = 54000,
     .angleStep = 3000,
     .alpha = 1000,
     .streakRise = 5,
     .circles = true,
     .portrait = 2,
     .trailLast = 84,
     .trailTop = 90,
     .trailDiv = 4,
     .trailAdd = 3,
     .trailSpread = 24,
     .trailSpreadBase = 0,
     .sparkLast = 79,
     .sparkTop = 80,
     .sparkDiv = 3,
     .sparkAdd = 0,
     .sparkWidth = 1920,
     .flash = false,
     .shake = 50,
     .shakeLast = 69,
     .shakeFrom = 100,
     .stopFirst = 46,
     .stopLast = 50,
     .stopMs = 67,
     .tangentAlways = false},
    {.id = 809,
     .end = 106,
     .sound = "Content/se1/Spell/00809.ogg",
     .glows = 12,
     .radius = 36000,
     .angleStep = 3000,
     .alpha = 900,
     .streakRise = 0,
     .circles = true,
     .portrait = 2,
     .trailLast = 69,
     .trailTop = 90,
     .trailDiv = 4,
     .trailAdd = 3,
     .trailSpread = 30,
     .trailSpreadBase = 120,
     .sparkLast = 0,
     .sparkTop = 0,
     .sparkDiv = 1,
     .sparkAdd = 0,
     .sparkWidth = 0,
     .flash = false,
     .shake = 25,
     .shakeLast = 69,
     .shakeFrom = 100,
     .stopFirst = 47,
     .stopLast = 50,
     .stopMs = 50,
     .tangentAlways = true},
};

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_PI.png"},
    {1, "Content/img1/Spell/Spark01_PI.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},
    {3, "Content/img1/Spell/Ball02_PI.png"},
    {4, "Content/img1/Spell/MagicCircle02_PI.png"},
    {5, "Content/img1/Spell/Line02_PI.png"},
    {6, "Content/img1/Spell/Fog01C_PI.png"},
    {7, "Content/img1/Spell/SRing02Big_PI.png"},
    {20, "Content/img1/Spell/Blur01_BL.png"},
    {21, "Content/img1/Spell/Spark01_CY.png"},
    {22, "Content/img1/Spell/Spark02_WH.png"},
    {23, "Content/img1/Spell/Ball02_BL.png"},
    {24, "Content/img1/Spell/MagicCircle02_BL.png"},
    {25, "Content/img1/Spell/Line02_BL.png"},
    {26, "Content/img1/Spell/Fog01C_BL.png"},
    {27, "Content/img1/Spell/SRing02Big_BL.png"},
    {50, "Content/img1/Spell/Mandara_40Pendrel_03_CH.png"},
    {60, "Content/img1/Spell/CLine01_PI.png"},
    {61, "Content/img1/Spell/CLine01_PU.png"},
    {62, "Content/img1/Spell/Fog01C_PU.png"},
};

class OrbitChain {
public:
    OrbitChain(CSpell& s, const Step& step) : s_(s), sys_(*s.system), st_(step) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, st_.end, 220);
        if (f == 1) {
            s_.LoadSoundAt(0, st_.sound);
            LoadImageFiles(s_, kImages);
        }
        if (st_.portrait != 0 && f >= 40) Portrait(f - 40);
        if (f >= 40) {
            SpellBlend(plat::kBlendAdd, 400 - 10 * (f - 40));
            const double ring = 6 + 1.2 * static_cast<double>(f - 40);
            sys_.DrawRotatedImageXY(960, 756, ring, ring / 3, 0, s_.Image(7), 1);
        }
        if (st_.circles) Circles(f);
        if (f == 3)
            for (int i = 0; i < st_.glows; ++i)
                SpawnGlow(i);
        Glows(f);
        if (st_.streakRise != 0) Streaks();
        if (f >= 1 && f <= 23)
            for (int64_t i = 0; i < (24 - f) / 4 + 2; ++i)
                SpawnLine();
        Lines();
        if (f >= 40 && f <= st_.trailLast)
            for (int64_t i = 0; i < (st_.trailTop - f) / st_.trailDiv + st_.trailAdd; ++i)
                SpawnRisingTrail(s_, f - 40, st_.trailSpread, st_.trailSpreadBase);
        if (st_.sparkLast != 0 && f >= 40 && f <= st_.sparkLast)
            for (int64_t i = 0; i < (st_.sparkTop - f) / st_.sparkDiv + st_.sparkAdd; ++i)
                SpawnRisingSpark();
        UpdateRisingTrails(s_);
        s_.UpdateGlowParticles(kSparks, 10000, 33, 50);
        if (!st_.flash) s_.UpdateGlowParticlesAlpha(kCrossSparks, kCrossSparks + 1000, 66, 25);
        if (st_.flash && f >= 40 && f <= 47)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(80 - 10 * (f - 40)));
        if (f >= 40 && f <= st_.shakeLast) sys_.shakeRequest = st_.shake;
        if (f > st_.shakeLast && f < st_.shakeFrom) sys_.shakeRequest = static_cast<int>(st_.shakeFrom - f);
        s_.HitStop(frame, st_.stopFirst, st_.stopLast, st_.stopMs);
    }

private:
    void Portrait(int64_t t) {
        const bool longFade = st_.portrait == 2;
        BlendAlpha(longFade ? 320 - 8 * t : 200 - 10 * t);
        DrawRotated(s_, 960, 540, 2.0, 0, 50);
        BlendAdd(longFade ? 660 - 15 * t : 200 - 10 * t);
        DrawRotated(s_, 960, 540, 2.0, 0, 50);
    }

    void Circles(int64_t f) {
        const double turn = Degrees(f * 8);
        SpellBlend(plat::kBlendAdd, 900 - 10 * f);
        double c = 0.8 + 0.01 * static_cast<double>(f);
        sys_.DrawTransformedImage(960, 756, c, c / 3, turn, s_.Image(24));
        if (f < 40) return;
        SpellBlend(plat::kBlendAdd, 400 - 10 * (f - 40));
        c = 3.0 + 0.02 * static_cast<double>(f - 40);
        sys_.DrawTransformedImage(960, 756, c, c / 3, -turn, s_.Image(24));
    }

    void SpawnGlow(int i) {
        SpellInt* r = s_.SpawnRecord(kGlows, kGlows + 100);
        if (!r) return;
        r[kCentreX] = 96000;
        r[kCentreY] = 75600;
        r[kRadius] = st_.radius;
        r[kRadiusFactor] = 101;
        r[kAngle] = st_.angleStep * i;
        r[kAngleStep] = 40;
        r[kScale] = 500;
        r[kScaleFactor] = 101;
        r[kAlpha] = st_.alpha;
        r[kAlphaStep] = -10;
        r[kBase] = i % 2 == 0 ? 0 : 20;
    }

    void Glows(int64_t f) {
        s_.ForEachLive(kGlows, kGlows + 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int age = r[PARTICLE_AGE].Get();
            const double theta = Hundredths(r[kAngle] + CGameSystem::Tween(18000, 40, TWEEN_EASE_OUT, 3.0, age));
            const int64_t x = r[kCentreX] + PolarX(r[kRadius], theta);
            const int64_t y = r[kCentreY] + PolarY(r[kRadius], theta) / 3;
            const int px = SpellPixels(x), py = SpellPixels(y);
            const int64_t scale = r[kScale], base = r[kBase];
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImage(px, py, static_cast<double>(scale) / 1000, 0, s_.Image(base), 1, 0, 1);
            sys_.DrawRotatedImage(px, py, static_cast<double>(scale) / 2000, 0, s_.Image(base), 1, 0, 1);
            const int64_t m = r[kAngle] % 36000;
            const int64_t k = m >= 0 && m < 18000 ? (9000 - m) / 3 : (m - 27000) / 3;
            const int tilt = SpellInt(-9000 - k).Get();
            if (st_.tangentAlways) SpellBlend(plat::kBlendAdd, 800 - 10 * int64_t{age});
            if (f < 40 || st_.tangentAlways)
                sys_.DrawRotatedImageXY(px, py, static_cast<double>(scale) / 100, static_cast<double>(scale) / 10000,
                                        Hundredths(tilt), s_.Image(base + 5), 1);
            const int img = static_cast<int>(base);
            if (r[kAlpha] > 255) {
                SpawnGlowSpark(x, y, scale, img);
                if (f >= 40 && st_.streakRise != 0) {
                    for (int n = 0; n < 4; ++n)
                        ::SpawnGlow(s_, kSparks, 10000,
                                    {.x = x + SpellRandSigned(2 * scale),
                                     .y = y + SpellRandSigned(2 * scale),
                                     .speed = SpellRand(50000) + 5000,
                                     .speedDivisor = SpellRand(10) + 115,
                                     .direction = tilt,
                                     .directionStep = 0,
                                     .rotation = SpellRand(35999),
                                     .rotationStep = SpellRand(400) + 100,
                                     .scale = SpellRand(3200) + 600,
                                     .scaleDivisor = SpellRand(10) + 115,
                                     .alpha = 3000,
                                     .alphaStep = -100,
                                     .image = img});
                    SpawnStreak(x, y, tilt, age, img + 6);
                }
            }
            r[PARTICLE_AGE] += 1;
            if (f < 40) r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAngle] += r[kAngleStep];
            r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnGlowSpark(int64_t x, int64_t y, int64_t scale, int image) {
        ::SpawnGlow(s_, kSparks, 10000,
                    {.x = x + SpellRandSigned(scale),
                     .y = y + SpellRandSigned(scale),
                     .speed = SpellRand(scale) + 100,
                     .speedDivisor = SpellRand(10) + 115,
                     .direction = SpellRandSigned(35999),
                     .directionStep = SpellRandSigned(100),
                     .rotation = SpellRand(35999),
                     .rotationStep = SpellRand(400) + 100,
                     .scale = SpellInt(int64_t{SpellRand(5 * scale)} + 100).Get(),
                     .scaleDivisor = SpellRand(10) + 115,
                     .alpha = 3000,
                     .alphaStep = -100,
                     .image = image});
    }

    void SpawnStreak(int64_t x, int64_t y, int tilt, int age, int image) {
        SpellInt* r = s_.SpawnRecord(kStreaks, kStreaks + 400);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kTurn] = tilt;
        r[kScaleX] = 1000;
        const int64_t left = 60 - int64_t{age};
        r[kScaleY] = 100 + (age < 60 ? st_.streakRise * left * left : 0);
        r[kFactorX] = SpellRand(30) + 140;
        r[kFactorY] = 100;
        r[kStreakAlpha] = 300;
        r[kStreakStep] = -30;
        r[kStreakImage] = image;
    }

    void Streaks() {
        s_.ForEachLive(kStreaks, kStreaks + 400, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000,
                                    static_cast<double>(r[kScaleY]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                                    Hundredths(r[kTurn]), s_.Image(r[kStreakImage]), 1);
            r[PARTICLE_AGE] += 1;
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kFactorX], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kFactorY], 100);
            r[kStreakAlpha] += r[kStreakStep];
            if (r[kStreakAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLines, kLines + 500);
        if (!r) return;
        r[kCentreX] = 96000;
        r[kCentreY] = 64800;
        const int64_t d = (int64_t{SpellRand(3200)} + 320) * 100;
        r[kDistance] = d;
        const int64_t base = d * 100 / 100000;
        r[kLineX] = base * (SpellRand(1200) + 200) / 100;
        r[kLineY] = base;
        r[kLineAngle] = SpellRand(3599);
        r[kShrink] = SpellRand(20) + 130;
        r[kLineImage] = 61;
    }

    void Lines() {
        s_.ForEachLive(kLines, kLines + 500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kLineAngle]);
            const int x = SpellPixels(r[kCentreX] + PolarX(r[kDistance], a));
            const int y = SpellPixels(r[kCentreY] + PolarY(r[kDistance], a));
            const double sx = static_cast<double>(r[kLineX]), sy = static_cast<double>(r[kLineY]);
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImageXY(x, y, sx / 16, sy / 16, a, s_.Image(r[kLineImage] + int64_t{1}), 1);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, sx / 100, sy / 100, a, s_.Image(r[kLineImage]), 1);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kDistance] = ScaleDiv(r[kDistance], 100, r[kShrink]);
            r[kLineX] = ScaleDiv(r[kLineX], 100, r[kShrink]);
            r[kLineY] = ScaleDiv(r[kLineY], 100, r[kShrink]);
        });
    }

    void SpawnRisingSpark() {
        const bool across = st_.sparkWidth == 1920;
        const int64_t x = across ? int64_t{SpellRand(1920)} * 100 : int64_t{SpellRand(st_.sparkWidth)} * 100 + 96000;
        const int first = across ? kCrossSparks : kSparks;
        ::SpawnGlow(s_, first, across ? kCrossSparks + 1000 : 10000,
                    {.x = x,
                     .y = across ? 118800 : 75600,
                     .speed = SpellRand(50000) + 4000,
                     .speedDivisor = SpellRand(15) + 110,
                     .direction = SpellRandSigned(500) - 9000,
                     .directionStep = SpellRandSigned(100),
                     .rotation = SpellRand(35999),
                     .rotationStep = SpellRand(400) + 100,
                     .scale = across ? SpellRand(6600) + 100 : SpellRand(6000) + 600,
                     .scaleDivisor = SpellRand(10) + 110,
                     .alpha = 2000,
                     .alphaStep = -100,
                     .image = 0});
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Step& st_;
};

} // namespace orbit40

int AnimateOrbit(CSpell& spell, int frame, int id) {
    using namespace orbit40;
    for (const Step& step : kSteps)
        if (step.id == id) return RunAnimation<OrbitChain>(spell, frame, 40, step.end, step);
    return spell.FrameResult(frame);
}

} // namespace character40
