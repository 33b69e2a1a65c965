// Spell 623: an orange plate falls onto the target under a red glow and lands on the hit frame, a fountain of red
// streaks shoots up above the target and blood splatters round it; it turns the first marker into the second and
// raises the actor's ATK and DEF (and with skill 3604 buffs 50 and 51).
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00623 {

using namespace character31;

constexpr int kHitFrame = 16, kEndFrame = 54;
constexpr PlateLook kPlates{.glowFirst = 6000,
                            .flashAfter = 14,
                            .flashAlpha = 525,
                            .flashScale = 4.0,
                            .atBase = true,
                            .wideOnThird = false,
                            .screenGlow = true,
                            .spray1Count = 12,
                            .spray1Below = 16,
                            .spray1Step = 0,
                            .spray1Scale = 0,
                            .spray2From = 16,
                            .spray2To = 25,
                            .spray2Step = 0,
                            .spray2Scale = 0,
                            .puffFrom = 14,
                            .puffTo = 24,
                            .puffStep = 0,
                            .puffFirst = 100,
                            .puffEnd = 200,
                            .fadeAfter = 23};

// Fountain fields (records 200..299): 3, 4 anchor speed and direction; 5, 6 tip; 7 tip speed, 8 its percent; 9 tip
// direction, 10 its step; 11 life, 12 life step; 16 image of its streaks. Streak fields (300..1499): 3 speed,
// 4 percent, 5 direction, 6 step, 7 x scale, 8 percent, 9 y scale, 10 percent, 11 turn, 12 step, 13 step percent,
// 14 alpha, 15 step, 16 image, 17 style (1 dark).
class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        if (f == 1) {
            LoadOnFirst(s_, f, "Content/se1/Spell/00623.ogg", kImages);
            SpawnPlate(s_, int64_t{tx} * 100, int64_t{ty} * 100, 180000, -12000, 400);
        }
        UpdatePlates(s_, f, kPlates);
        UpdateRingPuffs(s_, 100, 200, 50);
        if (f == 15) SpawnFountain(tx, ty);
        UpdateFountains();
        UpdateStreaks();
        if (f >= 16 && f <= 27)
            for (int i = 0; i < 2; ++i) {
                const int64_t x = int64_t{tx} * 100 + SpellRandSigned(32000);
                const int64_t y = int64_t{ty} * 100 - 20000 + SpellRandSigned(32000);
                SpawnDrop(s_, 1500, 1600, {x, y, 300});
            }
        UpdateDrops(s_, 1500, 1600, 80);
        if (f >= 14 && f <= 25) RisingMotes(s_, 6000, 4, 3);
        s_.UpdateGlowParticles(6000, 10000, 30, 30);
        if (f >= 16 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 240 - 10 * f);
        sys_.shakeRequest = f >= 16 && f <= 49 ? 50 - f : 0;
        s_.HitStop(f, 18, 22, 50);
    }

    static constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/Press01_OR.png"},    {1, "Content/img1/Spell/Blur01_RE.png"},
        {3, "Content/img1/Spell/SRing02Big_RE.png"}, {10, "Content/img1/Spell/Blur01_RE.png"},
        {11, "Content/img1/Spell/Spark01_OR.png"},   {12, "Content/img1/Spell/Spark02_WH.png"},
        {50, "Content/img1/Spell/SRing03_RE.png"},   {70, "Content/img1/Spell/Fog03_RE.png"},
        {80, "Content/img1/Spell/Blood01_RE.png"},
    };

private:
    void SpawnFountain(int tx, int ty) {
        SpellInt* r = s_.SpawnRecord(200, 300);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx} * 100;
        r[PARTICLE_Y] = (int64_t{ty} - 200) * 100;
        r[5] = r[PARTICLE_X];
        r[6] = r[PARTICLE_Y];
        r[7] = 24000;
        r[8] = 90;
        r[9] = -9000;
        r[11] = 900;
        r[12] = -20;
        r[16] = 70;
    }

    void UpdateFountains() {
        s_.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = ++r[PARTICLE_AGE];
            const double anchorDirection = Hundredths(r[4]);
            r[PARTICLE_X] += PolarX(r[3], anchorDirection);
            r[PARTICLE_Y] += PolarY(r[3], anchorDirection);
            const double tipDirection = Hundredths(r[9]);
            r[5] += PolarX(r[7], tipDirection);
            r[6] += PolarY(r[7], tipDirection);
            r[7] = ScaleDiv(r[7], r[8], 100);
            r[9] += r[10];
            r[11] += r[12];
            const int64_t ax = r[PARTICLE_X], ay = r[PARTICLE_Y], px = r[5], py = r[6];
            const int d =
                CGameSystem::AngleHundredths(SaturateInt(ax), SaturateInt(ay), SaturateInt(px), SaturateInt(py));
            if (age < 20) {
                for (int i = 0; i < 10; ++i)
                    SpawnStreak(300, 1000, ax, ay, d, r[16], false);
                for (int i = 0; i < 8; ++i)
                    SpawnStreak(1000, 1500, ax, ay, d, r[16], true);
            }
            if (age >= 5 && age <= 19) {
                for (int i = 0; i < 10; ++i)
                    SpawnGlow(s_, 8000, 10000,
                              GlowSpawn{ax + SpellRandSigned(12800), ay + SpellRandSigned(12800),
                                        SpellRand(60000) + 3000, SpellRand(15) + 115, d, 0, SpellRand(35999),
                                        SpellRand(400) + 100, SpellRand(5000) + 10, SpellRand(8) + 112, 255, 0, 10});
                for (int i = 0; i < 15; ++i) {
                    const int index = SpawnGlow(s_, 8000, 10000,
                                                GlowSpawn{.x = px + SpellRandSigned(5000),
                                                          .y = py + SpellRandSigned(5000),
                                                          .speed = SpellRand(16000) + 800,
                                                          .speedDivisor = SpellRand(15) + 125,
                                                          .direction = SpellRand(35999),
                                                          .directionStep = SpellRandSigned(100),
                                                          .rotation = SpellRand(35999),
                                                          .rotationStep = SpellRand(400) + 100,
                                                          .scale = SpellRand(8000) + 100,
                                                          .scaleDivisor = SpellRand(8) + 112,
                                                          .alpha = 255,
                                                          .alphaStep = 0,
                                                          .image = 10});
                    if (SpellRand(3) != 0 || index < 0) continue;
                    SpellInt* g = s_.Particle(index);
                    g[glow::kSpeed] *= 3;
                    g[glow::kDirection] = SpellRandSigned(2400) - 4500;
                    g[glow::kScale] *= 2;
                }
            }
            if (r[11] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnStreak(int first, int end, int64_t x, int64_t y, int direction, int64_t image, bool fine) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[3] = fine ? SpellRand(12000) + 6000 : SpellRand(8000) + 4000;
        r[4] = 94;
        r[5] = direction;
        r[6] = SpellRandSigned(fine ? 100 : 200);
        r[7] = fine ? SpellRand(300) + 150 : SpellRand(600) + 600;
        r[8] = fine ? 100 : SpellRand(4) + 102;
        r[9] = fine ? SpellRand(500) + 250 : SpellRand(1000) + 500;
        r[10] = fine ? int64_t{100} : int64_t{r[8]};
        r[11] = SpellRand(35999);
        r[12] = SpellRandSigned(fine ? 100 : 800);
        r[13] = 95;
        r[14] = fine ? SpellRand(48) + 48 : SpellRand(64) + 64;
        r[15] = -4 - SpellRand(8);
        r[16] = image;
        r[17] = fine ? 0 : SpellRand(1);
    }

    void UpdateStreaks() {
        s_.ForEachLive(300, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[17] == 0) {
                SpellBlend(plat::kBlendAdd, r[14]);
                plat::SetDrawBright(255, 255, 255);
            } else {
                SpellBlend(plat::kBlendAlpha, r[14]);
                plat::SetDrawBright(64, 0, 0);
            }
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[7]) / 1000, static_cast<double>(r[9]) / 1000,
                                    Hundredths(r[11]), s_.Image(r[16]), 1);
            ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[5]);
            r[PARTICLE_X] += PolarX(r[3], direction);
            r[PARTICLE_Y] += PolarY(r[3], direction);
            r[3] = ScaleDiv(r[3], r[4], 100);
            r[5] += r[6];
            r[7] = ScaleDiv(r[7], r[8], 100);
            r[9] = ScaleDiv(r[9], r[10], 100);
            r[11] += r[12];
            r[12] = ScaleDiv(r[12], r[13], 100);
            r[14] += r[15];
            if (r[14] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00623 final : public CSpell {
public:
    CSpell_00623(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { CrushImpact(*this); }
};

} // namespace spell00623

std::unique_ptr<CSpell> MakeSpell_00623(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00623::CSpell_00623>(spellId, param, battle);
}
