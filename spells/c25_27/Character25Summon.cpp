// The summoning animation of spells 508 and 509: a turning circle on the target's ground point, an orb sinking onto
// the target shedding sparks and motes, light pillars rising round it, sparks from below and a white flash.
#include "spells/c25_27/Character25.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character25 {

namespace character25summon {

constexpr int kHitFrame = 44, kEndFrame = 80;
constexpr int kOrbFirst = 10, kOrbEnd = 100;
constexpr int kPillarFirst = 5000, kPillarEnd = 5100, kMoteFirst = 5100, kMoteEnd = 6000, kGlowFirst = 8000;
constexpr int kGlowImage = 10;
constexpr int kOrbFreeFrame = 44;

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Ball02_PH.png"},        {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/MagicCircle03_PH.png"}, {3, "Content/img1/Spell/Blur01_PH.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},       {11, "Content/img1/Spell/Spark01_PH.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
};

// A spark rising from below the bottom edge anywhere across the screen.
void RiseFromBelow(CSpell& s) {
    SpawnRisingSparkAt(s, kGlowFirst, 10000, int64_t{SpellRand(2112)} * 100, kGlowImage, 3000, -100);
}

class Summon {
public:
    explicit Summon(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00508.ogg", kImages);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        if (f >= 1 && f <= 43) GroundCircle(f, tx, ty);
        if (f == 8)
            sinkingorb::SpawnOrb(s_, kOrbFirst, kOrbEnd,
                                 {.x = int64_t{s_.TargetCenterX()} * 100,
                                  .y = (int64_t{s_.TargetCenterY()} - 240) * 100,
                                  .speedX = 0,
                                  .speedXPercent = 100,
                                  .speedY = 1800,
                                  .speedYPercent = 92,
                                  .size = 400,
                                  .sizePercent = 100,
                                  .alpha = 0,
                                  .alphaStep = 20});
        sinkingorb::UpdateOrbs(s_, kOrbFirst, kOrbEnd, {.halo = 1, .core = 0}, f, kOrbFreeFrame,
                               [&](const SpellInt* o, int64_t a) { Shed(o, a); });
        sinkingorb::UpdateMotes(s_, kMoteFirst, kMoteEnd, 3, 1);
        if (f >= 2 && f <= 30 && f % 2 == 0)
            lightpillar::SpawnPillar(s_, kPillarFirst, kPillarEnd,
                                     {.x = (int64_t{tx} + SpellRandSigned(240)) * 100,
                                      .y = (int64_t{ty} - SpellRand(600)) * 100,
                                      .rise = 0,
                                      .length = SpellRand(240) + 120,
                                      .width = SpellRand(80) + 80,
                                      .alpha = SpellRand(150) + 100,
                                      .rotation = -9000});
        lightpillar::UpdatePillars(s_, kPillarFirst, kPillarEnd, 1);
        if (f >= 1 && f <= 35) {
            for (int i = 0; i < f / 6; ++i)
                RiseAtTarget(f, tx, ty);
            for (int i = 0; i < f / 10; ++i)
                RiseFromBelow(s_);
        }
        for (int i = 0; f >= 44 && f <= 59 && i < 5; ++i)
            RiseFromBelow(s_);
        s_.UpdateGlowParticles(kGlowFirst, 10000, 33, 50);
        if (f >= 34 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (f - 34) * 26);
        if (f >= 44 && f <= 73) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 360 - 15 * (f - 44));
    }

private:
    void GroundCircle(int f, int tx, int ty) {
        const double x = f;
        SpellBlend(plat::kBlendAdd, 20 * f);
        for (int i = 0; i < 3; ++i)
            sys_.DrawRotatedImageXY(tx, ty, 0.05 * x, 0.05 * x / 3, 0, s_.Image(3), 1);
        SpellBlend(plat::kBlendAdd, 10 * f);
        sys_.DrawRotatedImageXY(tx, ty, 2.4, 0.8, 0, s_.Image(1), 1);
        sys_.DrawRotatedImageXY(tx, ty, 1.2, 0.4, 0, s_.Image(1), 1);
        const double scale = 0.015 * x + 1.2;
        sys_.DrawTransformedImage(tx, ty, scale, scale / 3, Degrees(x * 9), s_.Image(2));
        SpellBlend(plat::kBlendNone, 255);
    }

    // What the orb throws from its moved position, by its age after the advance (0 once freed).
    void Shed(const SpellInt* o, int64_t a) {
        const int64_t ox = o[PARTICLE_X], oy = o[PARTICLE_Y];
        for (int i = 0; a < 20 && i < 3; ++i)
            SpawnGlow(s_, kGlowFirst, 10000,
                      GlowSpawn{.x = ox + SpellRandSigned(8000),
                                .y = oy + SpellRandSigned(8000),
                                .speed = SpellRand(800) + 100,
                                .speedDivisor = SpellRand(15) + 110,
                                .direction = SpellRandSigned(500) - 9000,
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(1600) + 160,
                                .scaleDivisor = SpellRand(10) + 106,
                                .alpha = 2000,
                                .alphaStep = -100,
                                .image = kGlowImage});
        for (int i = 0; a < 36 && i < 4; ++i)
            sinkingorb::SpawnMote(s_, kMoteFirst, kMoteEnd,
                                  {.x = ox + SpellRandSigned(12000),
                                   .y = oy - 2000 + SpellRandSigned(9000),
                                   .speed = SpellRand(1600) + 100,
                                   .speedDivisor = SpellRand(15) + 110,
                                   .direction = SpellRandSigned(100) - 900,
                                   .rotation = SpellRand(3599),
                                   .size = SpellRand(1200) + 160,
                                   .rotationStep = SpellRand(30) + 10,
                                   .sizeDivisor = SpellRand(12) + 108,
                                   .turn = SpellRandSigned(24),
                                   .alpha = 0,
                                   .alphaStep = SpellRand(12) + 12});
        const int64_t k = a - 16;
        for (int i = 0; a > 15 && i < 4; ++i) {
            const int64_t spread = 800 * k + 24000;
            sinkingorb::SpawnMote(s_, kMoteFirst, kMoteEnd,
                                  {.x = ox + SpellRandSigned(spread),
                                   .y = oy + SpellRandSigned(spread),
                                   .speed = SpellRand(100 * k + 2000) + 200,
                                   .speedDivisor = SpellRand(15) + 110,
                                   .direction = SpellRandSigned(100) - 900,
                                   .rotation = SpellRand(3599),
                                   .size = SpellRand(160 * k + 2400) + 320,
                                   .rotationStep = SpellRand(30) + 10,
                                   .sizeDivisor = SpellRand(12) + 108,
                                   .turn = SpellRandSigned(24),
                                   .alpha = 0,
                                   .alphaStep = SpellRand(24) + 24});
        }
    }

    void RiseAtTarget(int f, int tx, int ty) {
        SpawnGlow(s_, kGlowFirst, 10000,
                  GlowSpawn{.x = int64_t{tx} * 100 + SpellRandSigned(240 * int64_t{f}),
                            .y = int64_t{ty} * 100 + SpellRandSigned(2100),
                            .speed = SpellRand(500 * int64_t{f}) + 500,
                            .speedDivisor = SpellRand(15) + 110,
                            .direction = SpellRandSigned(500) - 9000,
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = SpellRand(400) + 100,
                            .scale = SpellRand(3300) + 100,
                            .scaleDivisor = SpellRand(10) + 110,
                            .alpha = 3000,
                            .alphaStep = -100,
                            .image = kGlowImage});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character25summon

int AnimateSummon(CSpell& s, int frame) {
    using namespace character25summon;
    return RunAnimation<Summon>(s, frame, kHitFrame, kEndFrame);
}

} // namespace character25
