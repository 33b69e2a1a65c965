// Spells 467 and 468: a beam rising from below the bottom edge; its source sprays sparks, smoke and glows toward an
// aim point that shoots up and turns away, while light streaks rise from the bottom edge in a widening fan.
#include "spells/c23_24/Character23.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character23 {

namespace beam23 {

constexpr int kSourceFirst = 1, kSourceEnd = 100;
constexpr int kSparksFirst = 100, kSparksEnd = 1000;
constexpr int kSmokeFirst = 1000, kSmokeEnd = 1500;
constexpr int kStreaksFirst = 1500, kStreaksEnd = 2000;
constexpr int kGlowsFirst = 6000, kSourceGlowsFirst = 8000, kGlowsEnd = 10000;

// The beam's source (never drawn) and the aim point it sprays toward.
namespace source {
constexpr int kSpeed = 3, kDirection = 4, kAimX = 5, kAimY = 6, kAimSpeed = 7, kAimSpeedPercent = 8, kAimDirection = 9,
              kAimDirectionStep = 10, kAlpha = 11, kAlphaStep = 12;
}
// A spark or a smoke mote; a shadow mote is drawn dark red with alpha blending.
namespace mote {
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionStep = 6, kScaleX = 7, kScaleXPercent = 8,
              kScaleY = 9, kScaleYPercent = 10, kRotation = 11, kRotationStep = 12, kRotationStepPercent = 13,
              kAlpha = 14, kAlphaStep = 15, kImage = 16, kShadow = 17;
}

constexpr const char* kSharedSounds[] = {"Content/se1/Spell/buff004a.ogg", "Content/se1/Spell/buff002.ogg",
                                         "Content/se1/Spell/buff003.ogg", "Content/se1/Spell/hl002.ogg",
                                         "Content/se1/Spell/hl001.ogg"};

class Beam {
public:
    Beam(CSpell& spell, bool exposure) : s_(spell), sys_(*spell.system), exposure_(exposure) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 48, 220);
        if (f == 1) Load();
        if (f == 8) Launch();
        s_.ForEachLive(kSourceFirst, kSourceEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Source(r); });
        Motes();
        if (f >= 1 && f <= 28) Streaks(f);
        UpdateStreaks();
        s_.UpdateGlowParticles(kGlowsFirst, kGlowsEnd, 33, 50);
        if (f >= 16 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 240 - 10 * f);
        if (f >= 1 && f <= 17) sys_.shakeRequest = 20;
        if (f >= 18 && f <= 37) sys_.shakeRequest = 38 - f;
        s_.HitStop(f, 16, 20, 35);
    }

private:
    void Load() {
        s_.LoadImageAt(10, exposure_ ? "Content/img1/Spell/Blur01_PU.png" : "Content/img1/Spell/Blur01_PH.png");
        s_.LoadImageAt(11, "Content/img1/Spell/Spark01_PU.png");
        s_.LoadImageAt(12, "Content/img1/Spell/Spark02_WH.png");
        s_.LoadImageAt(30, exposure_ ? "Content/img1/Spell/Fog03_PI.png" : "Content/img1/Spell/Fog03_PH.png");
        s_.LoadImageAt(40, exposure_ ? "Content/img1/Spell/CLine01_BL.png" : "Content/img1/Spell/CLine01_PH.png");
        for (int i = 0; i < 5; ++i)
            s_.LoadSoundAt(i, kSharedSounds[i]);
        s_.LoadSoundAt(5, exposure_ ? "Content/se1/Spell/curse008.mp3" : "Content/se1/Spell/light008.mp3");
        for (int i = 0; i < 6; ++i)
            s_.PlaySound(i);
    }

    void Launch() {
        using namespace source;
        SpellInt* r = s_.SpawnRecord(kSourceFirst, kSourceEnd);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 129600;
        r[kSpeed] = 0;
        r[kDirection] = 0;
        r[kAimX] = 96000;
        r[kAimY] = 129600;
        r[kAimSpeed] = 20000 + SpellRand(10000);
        r[kAimSpeedPercent] = 90;
        r[kAimDirection] = -8400;
        r[kAimDirectionStep] = -150;
        r[kAlpha] = 900;
        r[kAlphaStep] = -20;
    }

    void Source(SpellInt* r) {
        using namespace source;
        r[PARTICLE_AGE] += 1;
        const double d = Hundredths(r[kDirection]), aim = Hundredths(r[kAimDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kSpeed], d);
        r[kAimX] += PolarX(r[kAimSpeed], aim);
        r[kAimY] += PolarY(r[kAimSpeed], aim);
        r[kAimSpeed] = ScaleDiv(r[kAimSpeed], r[kAimSpeedPercent], 100);
        r[kAimDirection] += r[kAimDirectionStep];
        r[kAlpha] += r[kAlphaStep];
        const int x = r[PARTICLE_X].Get(), y = r[PARTICLE_Y].Get();
        const int a = CGameSystem::AngleHundredths(x, y, r[kAimX].Get(), r[kAimY].Get());
        const int64_t age = r[PARTICLE_AGE];
        if (age < 20) {
            for (int i = 0; i < 10; ++i)
                Mote(x, y, a, true);
            for (int i = 0; i < 8; ++i)
                Mote(x, y, a, false);
        }
        if (age >= 5 && age < 20) {
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s_, kSourceGlowsFirst, kGlowsEnd,
                          {.x = x + int64_t{SpellRandSigned(12800)},
                           .y = y + int64_t{SpellRandSigned(12800)},
                           .speed = 3000 + SpellRand(60000),
                           .speedDivisor = 115 + SpellRand(15),
                           .direction = a,
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 10 + SpellRand(5000),
                           .scaleDivisor = 112 + SpellRand(8),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
            for (int i = 0; i < 15; ++i) {
                const int k = SpellRand(3);
                const int made = SpawnGlow(s_, kSourceGlowsFirst, kGlowsEnd,
                                           {.x = r[kAimX] + SpellRandSigned(5000),
                                            .y = r[kAimY] + SpellRandSigned(5000),
                                            .speed = 800 + SpellRand(16000),
                                            .speedDivisor = 125 + SpellRand(15),
                                            .direction = SpellRand(35999),
                                            .directionStep = SpellRandSigned(100),
                                            .rotation = SpellRand(35999),
                                            .rotationStep = 100 + SpellRand(400),
                                            .scale = 100 + SpellRand(8000),
                                            .scaleDivisor = 112 + SpellRand(8),
                                            .alpha = 255,
                                            .alphaStep = 0,
                                            .image = 10});
                if (k == 0 && made >= 0) {
                    SpellInt* g = s_.Particle(made);
                    g[glow::kSpeed] *= 3;
                    g[glow::kDirection] = SpellRandSigned(2400) - 4500;
                    g[glow::kScale] *= 2;
                }
            }
        }
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // A spark (`spark`) or a smoke mote from the source toward the aim.
    void Mote(int x, int y, int a, bool spark) {
        using namespace mote;
        SpellInt* r = spark ? s_.SpawnRecord(kSparksFirst, kSparksEnd) : s_.SpawnRecord(kSmokeFirst, kSmokeEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kSpeed] = spark ? 4000 + SpellRand(8000) : 6000 + SpellRand(12000);
        r[kSpeedPercent] = 94;
        r[kDirection] = a;
        r[kDirectionStep] = SpellRandSigned(spark ? 200 : 100);
        if (spark) {
            r[kScaleX] = 600 + SpellRand(600);
            r[kScaleXPercent] = 102 + SpellRand(4);
            r[kScaleY] = 500 + SpellRand(1000);
            r[kScaleYPercent] = r[kScaleXPercent];
        } else {
            r[kScaleX] = 150 + SpellRand(300);
            r[kScaleXPercent] = 100;
            r[kScaleY] = 250 + SpellRand(500);
            r[kScaleYPercent] = 100;
        }
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(spark ? 800 : 100);
        r[kRotationStepPercent] = 95;
        r[kAlpha] = spark ? 64 + SpellRand(64) : 48 + SpellRand(48);
        r[kAlphaStep] = -4 - SpellRand(8);
        r[kImage] = spark ? 30 : 30 + SpellRand(2);
        r[kShadow] = spark ? SpellRand(1) : 0;
    }

    void Motes() {
        s_.ForEachLive(kSparksFirst, kSmokeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace mote;
            if (r[kShadow] == 1) {
                SpellBlend(plat::kBlendAlpha, r[kAlpha]);
                plat::SetDrawBright(64, 0, 0);
            } else {
                SpellBlend(plat::kBlendAdd, r[kAlpha]);
                plat::SetDrawBright(255, 255, 255);
            }
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                    Hundredths(r[kRotation]), s_.Image(r[kImage]), 1);
            r[PARTICLE_AGE] += 1;
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
            r[kDirection] += r[kDirectionStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYPercent], 100);
            r[kRotation] += r[kRotationStep];
            r[kRotationStep] = ScaleDiv(r[kRotationStep], r[kRotationStepPercent], 100);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void Streaks(int f) {
        const int64_t t = f;
        for (int i = 0; i < 8; ++i) {
            const int x = SaturateInt((960 + int64_t{SpellRandSigned(44 * (t - 1))}) * 100);
            const int speed = SaturateInt(200 * t + 6000 + SpellRand(800 * t + 24000));
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            s_.SpawnTrailParticle(kStreaksFirst, kStreaksEnd, x, 135000, speed, factor, -9000, 0, 200, stretch, 255, 40,
                                  10, 5);
        }
    }

    void UpdateStreaks() {
        s_.ForEachLive(kStreaksFirst, kStreaksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace trail;
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    size * static_cast<double>(r[kStretch]) / 100 / 200, size / 200,
                                    Hundredths(r[kRotation]), s_.Image(r[kImage]), 1);
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, kGlowsFirst, kGlowsEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(200),
                           .y = r[PARTICLE_Y] + SpellRandSigned(200),
                           .speed = 100 + SpellRand(r[kSpeed]),
                           .speedDivisor = 125 + SpellRand(10),
                           .direction = SaturateInt(r[kDirection] + SpellRandSigned(800)),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(12 * r[kSize]),
                           .scaleDivisor = 110 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = r[kChildImage].Get()});
            r[PARTICLE_AGE] += 1;
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kRotation] += r[kRotationStep];
            if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool exposure_;
};

} // namespace beam23

int AnimateBeam(CSpell& spell, int frame, bool exposure) {
    return RunAnimation<beam23::Beam>(spell, frame, 16, 48, exposure);
}

} // namespace character23
