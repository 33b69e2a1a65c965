// 810..813: the mandala unfolds above the screen's centre, first as a thin band, then opening upward; butterflies
// drift out of the centre shedding sparks while petals circle outward on flat orbits at the target's height; light
// bands cross the mandala and the screen flashes. 811 adds orbs bursting from the centre over dark shadows and light
// trails rising from below; 812 a floor circle spinning open and the portrait over the screen; 813 draws it all
// larger and longer, with sparks rising from the middle and from below. In 811 and 812 the orbs share their records
// with the butterflies, and every pass works on every live record of that range by its own field meanings.
#include "spells/c40_41/Character40.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40Parts.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character40 {

namespace mandala40 {

// Petal fields (angles in hundredths of a degree, scales in 1/1000).
constexpr int kCentreX = 1, kCentreY = 2, kRadius = 3, kGrowth = 4, kOrbit = 5, kOrbitStep = 6, kWidth = 7, kHeight = 8,
              kScaleGrowth = 9, kTurn = 10, kTurnStep = 11, kAlpha = 12;
// Orb fields (angles in tenths of a degree, size in 1/1000): the glow layout's places.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kHeading = 5, kSpin = 6, kSize = 7, kSpinStep = 8, kSizeDivisor = 9,
              kOrbImage = 19;

constexpr int kPetals = 0, kButterflies = 300, kRisingSparks = 4000, kSparks = 6000;

struct Mandala {
    int id, end;
    const char* sound;
    const char* circle; // images[52]
    int size;           // 1, or 2 for 813's doubled mandala
    int bandFade;       // of the vertical light band
    int glowFade, darkFade;
    bool seal;             // 810's seal at the hit
    int orbFirst, orbLast; // orb records from orbFirst (0: no orbs), spawned on frames 40..orbLast
    bool screenLayer;      // the portrait layer and the floor circle
    int portraitFade, portraitGlowFade;
    int butterflyLast, petalLast, petalsPerFrame;
    int trailDiv;
};
constexpr Mandala kMandalas[] = {
    {.id = 810,
     .end = 86,
     .sound = "Content/se1/Spell/00810.ogg",
     .circle = "Content/img1/Spell/MagicCircle02_BL.png",
     .size = 1,
     .bandFade = 14,
     .glowFade = 7,
     .darkFade = 15,
     .seal = true,
     .orbFirst = 0,
     .orbLast = 0,
     .screenLayer = false,
     .portraitFade = 0,
     .portraitGlowFade = 0,
     .butterflyLast = 15,
     .petalLast = 40,
     .petalsPerFrame = 1,
     .trailDiv = 3},
    {.id = 811,
     .end = 86,
     .sound = "Content/se1/Spell/00811.ogg",
     .circle = "Content/img1/Spell/MagicCircle02_BL.png",
     .size = 1,
     .bandFade = 14,
     .glowFade = 7,
     .darkFade = 15,
     .seal = false,
     .orbFirst = 300,
     .orbLast = 50,
     .screenLayer = false,
     .portraitFade = 0,
     .portraitGlowFade = 0,
     .butterflyLast = 15,
     .petalLast = 40,
     .petalsPerFrame = 1,
     .trailDiv = 3},
    {.id = 812,
     .end = 86,
     .sound = "Content/se1/Spell/00812.ogg",
     .circle = "Content/img1/Spell/MagicCircle02_PU.png",
     .size = 1,
     .bandFade = 14,
     .glowFade = 7,
     .darkFade = 15,
     .seal = false,
     .orbFirst = 300,
     .orbLast = 60,
     .screenLayer = true,
     .portraitFade = 12,
     .portraitGlowFade = 22,
     .butterflyLast = 15,
     .petalLast = 40,
     .petalsPerFrame = 1,
     .trailDiv = 3},
    {.id = 813,
     .end = 100,
     .sound = "Content/se1/Spell/00813.ogg",
     .circle = "Content/img1/Spell/MagicCircle02_BL.png",
     .size = 2,
     .bandFade = 10,
     .glowFade = 5,
     .darkFade = 10,
     .seal = false,
     .orbFirst = 600,
     .orbLast = 60,
     .screenLayer = true,
     .portraitFade = 7,
     .portraitGlowFade = 14,
     .butterflyLast = 23,
     .petalLast = 60,
     .petalsPerFrame = 3,
     .trailDiv = 2},
};

double Ease(double target, int64_t t) {
    return CGameSystem::TweenReal(target, 20, TWEEN_EASE_IN, 3.0, static_cast<int>(t));
}

class MandalaAnimation {
public:
    MandalaAnimation(CSpell& s, const Mandala& m)
        : s_(s), sys_(*s.system), m_(m), flock_{.first = kButterflies,
                                                .end = kButterflies + 300,
                                                .sparkFirst = 3000,
                                                .sparkEnd = 4000,
                                                .sparkImage = 7,
                                                .shadow = 5,
                                                .body = 5,
                                                .blur = 6,
                                                .speedRange = 100} {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, m_.end, 220);
        if (f == 1) Load();
        if (m_.screenLayer) ScreenLayer(f);
        const double size = m_.size;
        if (f >= 20) {
            SpellBlend(plat::kBlendAdd, 400 - 10 * (f - 20));
            sys_.DrawRotatedImageXY(960, 432, 10, 2, 0, s_.Image(53), 1);
            sys_.DrawRotatedImageXY(960, 432, 10, 0.5, 0, s_.Image(53), 1);
        }
        if (f >= 40) {
            SpellBlend(plat::kBlendAdd, 400 - m_.bandFade * (f - 40));
            sys_.DrawRotatedImageXY(960, 432, 10, 6, angles::kQuarterTurn, s_.Image(53), 1);
            sys_.DrawRotatedImageXY(960, 432, 10, 1.5, angles::kQuarterTurn, s_.Image(53), 1);
        }
        SpellBlend(plat::kBlendAdd, f < 40 ? 8 * f : 250 - m_.glowFade * (f - 40));
        DrawMandala(f, 1.1);
        SpellBlend(plat::kBlendMul, Darkening(f));
        DrawMandala(f, 1.0);
        if (f >= 40) {
            SpellBlend(plat::kBlendAdd, 400 - 20 * (f - 40));
            sys_.DrawRotatedImageXY(960, 432, 2 * size, 2 * size, 0, s_.Image(51), 1);
        }
        if (m_.seal && f >= 40) {
            SpellBlend(plat::kBlendAdd, 420 - 30 * (f - 40));
            sys_.DrawRotatedImageXY(960, 540, 5, 5, 0, s_.Image(70), 1);
        }
        if (f >= 1 && f <= m_.butterflyLast) SpawnDrifter(s_, flock_, 12000);
        s_.UpdateGlowParticles(3000, 4000, 33, 33);
        UpdateDrifters(s_, flock_);
        if (f >= 1 && f <= m_.petalLast)
            for (int i = 0; i < m_.petalsPerFrame; ++i)
                SpawnPetal(f);
        Petals(f);
        if (m_.orbFirst != 0) Extras(f);
        s_.UpdateGlowParticles(kSparks, 10000, 33, 50);
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(240 - 8 * f));
        if (f >= 40 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(100 - 10 * (f - 40)));
        if (f >= 40 && f <= 69) sys_.shakeRequest = static_cast<int>(70 - f);
        s_.HitStop(frame, 44, 47, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, m_.sound);
        constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/Blur01_PI.png"},
            {1, "Content/img1/Spell/Spark01_PI.png"},
            {2, "Content/img1/Spell/Spark02_WH.png"},
            {3, "Content/img1/Spell/Petal05_PI.png"},
            {4, "Content/img1/Spell/Blur01_PI.png"},
            {5, "Content/img1/Spell/Butterfly01_BL.png"},
            {6, "Content/img1/Spell/Blur01_BL.png"},
            {7, "Content/img1/Spell/Blur01_BL.png"},
            {8, "Content/img1/Spell/Spark01_BL.png"},
            {9, "Content/img1/Spell/Spark02_WH.png"},
            {50, "Content/img1/Spell/Mandara_40Pendrel_03_CH.png"},
            {51, "Content/img1/Spell/Mandara_40Pendrel_02_PU.png"},
        };
        LoadImageFiles(s_, kImages);
        s_.LoadImageAt(52, m_.circle);
        s_.LoadImageAt(53, "Content/img1/Spell/LINE03_CH.png");
        s_.LoadImageAt(60, "Content/img1/Spell/CLine01_PI.png");
        if (m_.seal) {
            s_.LoadImageAt(70, "Content/img1/Spell/Seal01_PU.png");
            return;
        }
        s_.LoadImageAt(70, "Content/img1/Spell/Blur01_BL.png");
        s_.LoadImageAt(71, "Content/img1/Spell/Ball02_PU.png");
        s_.LoadImageAt(72, "Content/img1/Spell/Blur01_BL.png");
    }

    int64_t Darkening(int64_t f) const { return f < 40 ? 15 * f : 500 - m_.darkFade * (f - 40); }

    // The mandala image at the scale of its phase: `widen` 1.1 for the glowing layer, 1.0 for the darkening one.
    void DrawMandala(int64_t f, double widen) {
        const double k = widen * 0.5 * m_.size;
        double sx = 0, sy = 0;
        if (f < 20) {
            sx = Ease(2.5, f) * k;
            sy = 0.25 * k;
        } else if (f < 40) {
            sx = 2.5 * k;
            sy = (0.25 + Ease(2.25, f - 20)) * k;
        } else {
            sx = sy = 2.5 * k;
        }
        sys_.DrawRotatedImageXY(960, 432, sx, sy, 0, s_.Image(51), 1);
    }

    void ScreenLayer(int64_t f) {
        sys_.BeginScreenBlend();
        if (f >= 40) {
            SpellBlend(plat::kBlendAlpha, 320 - m_.portraitFade * (f - 40));
            sys_.DrawRotatedImage(960, 540, 2.0, 0, s_.Image(50), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 660 - m_.portraitGlowFade * (f - 40));
            sys_.DrawRotatedImage(960, 540, 2.0, 0, s_.Image(50), 1, 0, 1);
        }
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 30 ? 5 * (f - 1) : 400 - 7 * (f - 30));
        const double t = CGameSystem::TweenReal(8.0, 40, TWEEN_EASE_IN, 4.0, static_cast<int>(f));
        sys_.DrawTransformedImage(960, 648, t, t / 4, Degrees(static_cast<double>(f) * 8.0), s_.Image(52));
    }

    void SpawnPetal(int64_t f) {
        SpellInt* r = orbitingpetals::Spawn(s_, kPetals, kPetals + 300, s_.ScreenCenterX(),
                                            int64_t{s_.TargetBaseY()} - 80, orbitingpetals::kWidePetal);
        // Late petals orbit at half the step.
        if (r && f > 40) r[kOrbitStep] = r[kOrbitStep] / 2;
    }

    void Petals(int64_t f) {
        s_.ForEachLive(kPetals, kPetals + 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbit]);
            const int64_t px = PolarX(r[kRadius], orbit) + r[kCentreX];
            const int64_t py = PolarY(r[kRadius], orbit) / 3 + r[kCentreY];
            const double w = static_cast<double>(r[kWidth]) / 1000, h = static_cast<double>(r[kHeight]) / 1000;
            const double turn = Hundredths(r[kTurn]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, turn, s_.Image(4), 1);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, turn, s_.Image(3), 1);
            glowlooks::SpawnPetalGlow(s_, kSparks, 10000, px, py, r[kWidth], r[kAlpha].Get(), 0);
            r[PARTICLE_AGE] += 1;
            r[kRadius] = ScaleDiv(r[kRadius], r[kGrowth], 100);
            r[kOrbit] += r[kOrbitStep];
            r[kWidth] = ScaleDiv(r[kWidth], r[kScaleGrowth], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kScaleGrowth], 100);
            r[kTurn] += r[kTurnStep];
            if (f == 40) r[kOrbitStep] /= 2;
            if (f >= 40) r[kAlpha] -= 12;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    // 811..813: orbs, their shadows and glows, rising trails and (813) rising sparks.
    void Extras(int64_t f) {
        const int first = m_.orbFirst, end = m_.orbFirst + 300;
        if (f >= 40 && f <= m_.orbLast)
            for (int i = 0; i < 4; ++i)
                SpawnOrb(f, first, end);
        OrbShadows(first, end);
        OrbGlows(first, end);
        if (m_.size == 2) {
            SpellBlend(plat::kBlendMul, f < 40 ? 15 * f : 500 - 15 * (f - 40));
            DrawMandala(f, 1.0);
        }
        if (f >= 38 && f <= 59)
            for (int64_t i = 0; i < (60 - f) / m_.trailDiv + 1; ++i)
                SpawnRisingTrail(s_, f - 40, 50, 300);
        if (m_.size == 2) {
            if (f >= 1 && f <= 65)
                for (int64_t i = 0; i < f / 10; ++i)
                    SpawnGlow(s_, kRisingSparks, kRisingSparks + 1000,
                              {.x = 96000 + SpellRandSigned(200 * f),
                               .y = 62400,
                               .speed = SpellInt(500 + 50 * f + SpellRand(200 * f + 10000)).Get(),
                               .speedDivisor = 110 + SpellRand(15),
                               .direction = SpellRandSigned(500) - 9000,
                               .directionStep = SpellRandSigned(100),
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = SpellInt(100 + int64_t{SpellRand(100 * f + 1000)}).Get(),
                               .scaleDivisor = 110 + SpellRand(10),
                               .alpha = 2000,
                               .alphaStep = -100,
                               .image = 7});
            if (f >= 40 && f <= 69)
                for (int64_t i = 0; i < (70 - f) / 4; ++i)
                    SpawnRisingSparkAt(s_, kRisingSparks, kRisingSparks + 1000, int64_t{SpellRand(1920)} * 100, 0, 2000,
                                       -100, kRisingSparkY, {.speed = 50000, .direction = 500, .scale = 6600});
            s_.UpdateGlowParticlesAlpha(kRisingSparks, kRisingSparks + 1000, 66, 25);
        }
        UpdateRisingTrails(s_);
    }

    void SpawnOrb(int64_t f, int first, int end) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        const int64_t t = f - 40;
        r[PARTICLE_X] = (960 + int64_t{SpellRandSigned(60 * t + 120)}) * 100;
        r[PARTICLE_Y] = (540 + int64_t{SpellRandSigned(40 * t + 80)}) * 100;
        r[kSpeed] = SpellRand(400);
        r[kSpeedDivisor] = 110 + SpellRand(15);
        r[kHeading] = SpellRand(3599);
        r[kSpin] = SpellRand(3599);
        r[kSize] = 400 + 40 * (f - 50) + SpellRand(100 * t + 2000);
        r[kSpinStep] = 20 + SpellRand(4);
        r[kSizeDivisor] = 112 + SpellRand(18);
        r[kOrbImage] = 70;
    }

    void DrawOrb(SpellInt* r, int64_t image, double divisor) {
        DrawRotatedAt(s_, r, static_cast<double>(r[kSize]) / divisor, Tenths(r[kSpin]), image);
    }

    void OrbShadows(int first, int end) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(50, 50, 50);
            DrawOrb(r, r[kOrbImage], 800);
            DrawOrb(r, r[kOrbImage], 660);
            SpellBlend(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        });
    }

    void OrbGlows(int first, int end) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t image = r[kOrbImage];
            SpellBlend(plat::kBlendAdd, 33);
            DrawOrb(r, image + 2, 660);
            SpellBlend(plat::kBlendAdd, 66);
            DrawOrb(r, image, 800);
            SpellBlend(plat::kBlendAdd, 255);
            DrawOrb(r, image + 1, 1000);
            const int64_t size = r[kSize];
            if (size > 330)
                SpawnGlow(s_, kSparks, 10000,
                          {.x = r[PARTICLE_X] + SpellRandSigned(2 * size),
                           .y = r[PARTICLE_Y] + SpellRandSigned(2 * size),
                           .speed = SpellInt(100 + int64_t{SpellRand(3 * size)}).Get(),
                           .speedDivisor = 120 + SpellRand(15),
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = SpellInt(100 + int64_t{SpellRand(size)}).Get(),
                           .scaleDivisor = 116 + SpellRand(8),
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = 0});
            r[PARTICLE_AGE] += 1;
            const double heading = Tenths(r[kHeading]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - int64_t{33};
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            r[kSpin] += r[kSpinStep];
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Mandala& m_;
    const DriftFlock flock_;
};

} // namespace mandala40

int AnimateMandala(CSpell& spell, int frame, int id) {
    using namespace mandala40;
    for (const Mandala& m : kMandalas)
        if (m.id == id) return RunAnimation<MandalaAnimation>(spell, frame, 40, m.end, m);
    return spell.FrameResult(frame);
}

} // namespace character40
