// 642: a stream of fog and sparkles pours from a point left of the screen toward a head that races across the
// screen, slowing and turning upward; some puffs are dark red shadows under the light ones.
#include "spells/c32_33/Character32.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character32 {

namespace fogstream {

// Stream head fields: the source A and the moving head B.
constexpr int kSpeedA = 3, kDirectionA = 4, kBX = 5, kBY = 6, kBSpeed = 7, kBFactor = 8, kBDirection = 9, kBTurn = 10,
              kLife = 11, kLifeStep = 12;
// Stream puff fields.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kScaleX = 7, kScaleXFactor = 8,
              kScaleY = 9, kScaleYFactor = 10, kAngle = 11, kAngleStep = 12, kAngleStepFactor = 13, kAlpha = 14,
              kAlphaStep = 15, kImage = 16, kShadow = 17;

class FogStream {
public:
    explicit FogStream(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        if (f == 1) Load();
        s_.DrawScreenDim(f, 56, 210);
        if (f == 8) SpawnHead();
        Heads();
        Puffs();
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        if (f >= 16 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 240 - 10 * f);
        sys_.shakeRequest = f >= 1 && f <= 17    ? 2 * (18 - f)
                            : f >= 18 && f <= 29 ? 20
                            : f >= 30 && f <= 49 ? 50 - f
                                                 : 0;
        s_.HitStop(f, 16, 20, 35);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00642.ogg");
        constexpr SpellFile kImages[] = {
            {10, "Content/img1/Spell/Blur01_WH.png"},  {11, "Content/img1/Spell/Spark01_PU.png"},
            {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Vajra01_YE.png"},
            {21, "Content/img1/Spell/Blur01_OR.png"},  {22, "Content/img1/Spell/MagicCircle02_OR.png"},
            {30, "Content/img1/Spell/Fog03_PU.png"},   {31, "Content/img1/Spell/Fog03_PU.png"},
            {32, "Content/img1/Spell/Fog03_PU.png"},
        };
        LoadImageFiles(s_, kImages);
    }

    void SpawnHead() {
        SpellInt* r = s_.SpawnRecord(1, 100);
        if (!r) return;
        const int64_t y = int64_t{s_.TargetY() - 200} * 100;
        r[PARTICLE_X] = -19200;
        r[PARTICLE_Y] = y;
        r[kSpeedA] = 0;
        r[kDirectionA] = 0;
        r[kBX] = -69200;
        r[kBY] = y;
        r[kBSpeed] = 24000 + SpellRand(12000);
        r[kBFactor] = 90;
        r[kBDirection] = 600;
        r[kBTurn] = -60;
        r[kLife] = 900;
        r[kLifeStep] = -20;
    }

    void SpawnPuff(int first, int end, int64_t x, int64_t y, int direction, bool second) {
        SpellInt* p = s_.SpawnRecord(first, end);
        if (!p) return;
        p[PARTICLE_X] = x;
        p[PARTICLE_Y] = y;
        p[kDirection] = direction;
        p[kSpeed] = second ? 6000 + SpellRand(12000) : 4000 + SpellRand(8000);
        p[kSpeedFactor] = 94;
        p[kDirectionStep] = SpellRandSigned(second ? 100 : 200);
        p[kScaleX] = second ? 150 + SpellRand(300) : 600 + SpellRand(600);
        p[kScaleXFactor] = second ? 100 : 102 + SpellRand(4);
        p[kScaleY] = second ? 250 + SpellRand(500) : 500 + SpellRand(1000);
        p[kScaleYFactor] = p[kScaleXFactor];
        p[kAngle] = SpellRand(35999);
        p[kAngleStep] = SpellRandSigned(second ? 100 : 800);
        p[kAngleStepFactor] = 95;
        p[kAlpha] = second ? 48 + SpellRand(48) : 64 + SpellRand(64);
        p[kAlphaStep] = -4 - SpellRand(8);
        p[kImage] = second ? 30 + SpellRand(2) : 30;
        p[kShadow] = second ? 0 : SpellRand(1);
    }

    void Heads() {
        s_.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            ++r[PARTICLE_AGE];
            const double a = Hundredths(r[kDirectionA]), b = Hundredths(r[kBDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeedA], a);
            r[PARTICLE_Y] += PolarY(r[kSpeedA], a);
            r[kBX] += PolarX(r[kBSpeed], b);
            r[kBY] += PolarY(r[kBSpeed], b);
            r[kBSpeed] = ScaleDiv(r[kBSpeed], r[kBFactor], 100);
            r[kBDirection] += r[kBTurn];
            r[kLife] += r[kLifeStep];
            const int64_t ax = r[PARTICLE_X], ay = r[PARTICLE_Y], bx = r[kBX], by = r[kBY];
            const int d = CGameSystem::AngleHundredths(ScaleDiv(ax, 1, 1), ScaleDiv(ay, 1, 1), ScaleDiv(bx, 1, 1),
                                                       ScaleDiv(by, 1, 1));
            const int64_t age = r[PARTICLE_AGE];
            if (age < 20) {
                for (int i = 0; i < 10; ++i)
                    SpawnPuff(100, 1000, ax, ay, d, false);
                for (int i = 0; i < 8; ++i)
                    SpawnPuff(1000, 1500, ax, ay, d, true);
            }
            if (age >= 5 && age <= 19) {
                for (int i = 0; i < 10; ++i)
                    SpawnGlow(s_, 8000, 10000,
                              {ax + SpellRandSigned(12800), ay + SpellRandSigned(12800), 3000 + SpellRand(60000),
                               115 + SpellRand(15), d, 0, SpellRand(35999), 100 + SpellRand(400), 10 + SpellRand(5000),
                               112 + SpellRand(8), 255, 0, 10});
                for (int i = 0; i < 15; ++i) {
                    const int c = SpellRand(3);
                    const int index = SpawnGlow(s_, 8000, 10000,
                                                {.x = bx + SpellRandSigned(5000),
                                                 .y = by + SpellRandSigned(5000),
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
                    if (c != 0 || index < 0) continue;
                    SpellInt* g = s_.Particle(index);
                    g[glow::kSpeed] *= 3;
                    g[glow::kDirection] = SpellRandSigned(2400) - 4500;
                    g[glow::kScale] *= 2;
                }
            }
            if (r[kLife] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Puffs() {
        s_.ForEachLive(100, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            if (p[kShadow] == 1) {
                SpellBlend(plat::kBlendAlpha, p[kAlpha]);
                plat::SetDrawBright(64, 0, 0);
            } else {
                SpellBlend(plat::kBlendAdd, p[kAlpha]);
                plat::SetDrawBright(255, 255, 255);
            }
            sys_.DrawRotatedImageXY(SpellPixels(p[PARTICLE_X]), SpellPixels(p[PARTICLE_Y]),
                                    static_cast<double>(p[kScaleX]) / 1000, static_cast<double>(p[kScaleY]) / 1000,
                                    Hundredths(p[kAngle]), s_.Image(p[kImage]), 1);
            ++p[PARTICLE_AGE];
            const double dir = Hundredths(p[kDirection]);
            p[PARTICLE_X] += PolarX(p[kSpeed], dir);
            p[PARTICLE_Y] += PolarY(p[kSpeed], dir);
            p[kSpeed] = ScaleDiv(p[kSpeed], p[kSpeedFactor], 100);
            p[kDirection] += p[kDirectionStep];
            p[kScaleX] = ScaleDiv(p[kScaleX], p[kScaleXFactor], 100);
            p[kScaleY] = ScaleDiv(p[kScaleY], p[kScaleYFactor], 100);
            p[kAngle] += p[kAngleStep];
            p[kAngleStep] = ScaleDiv(p[kAngleStep], p[kAngleStepFactor], 100);
            p[kAlpha] += p[kAlphaStep];
            if (p[kAlpha] < 0) p[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace fogstream

int AnimateFogStream(CSpell& spell, int frame) {
    spell.endFrame = 56;
    spell.hitFrame = 16;
    if (spell.system) fogstream::FogStream(spell).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character32
