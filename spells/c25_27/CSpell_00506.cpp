// Spell 506, usable while charged: streaks race in from the left, flash points across the screen at the target's
// height each send a stroke and burst, a white flash. Skill 3310 adds SPD and EVA lowerings; skill 3311 deepens the
// damage to units already slowed or unsteady.
#include "spells/c25_27/Spells25.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/TrailDivisors.h"
#include "spells/c25_27/Character25.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00506 {

using namespace character25;
using namespace linestrike;

constexpr int kHitFrame = 48, kEndFrame = 80;
constexpr int kImageBase = 7; // stroke core 10, haze 11, glows 12
constexpr int kSmokeFirst = 1500, kBurstFirst = 2000, kGlowFirst = 6000, kSparkFirst = 8000;
constexpr int kStreakFirst = 1000, kStreakEnd = 1500;
constexpr int kGlowImage = 40;

// The bursts draw no ring: slot 22 is left empty.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_OR.png"},     {1, "Content/img1/Spell/Blur01_OR.png"},
    {2, "Content/img1/Spell/Blur01_RE.png"},      {10, "Content/img1/Spell/CLine01_OR.png"},
    {11, "Content/img1/Spell/Fog01_RE.png"},      {12, "Content/img1/Spell/Blur01_OR.png"},
    {13, "Content/img1/Spell/SRing02Big_OR.png"}, {20, "Content/img1/Spell/CLine02_OR.png"},
    {21, "Content/img1/Spell/CLine02_RE.png"},    {30, "Content/img1/Spell/Slash01_RE.png"},
    {40, "Content/img1/Spell/Blur01_YE.png"},     {41, "Content/img1/Spell/Spark01_OR.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"},    {70, "Content/img1/Spell/CLine01_OR.png"},
};

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00506.ogg", kImages);
        const int cy = s_.TargetCenterY();
        if ((f >= 24 && f <= 38 && f % 2 == 0) || f == 44) FlashPoint(f, cy);
        const slashstroke::Numbers strokes = StrokeNumbers(kGlowFirst, kGlowImage);
        UpdatePoints(
            s_, strokes, kImageBase, 1000, [&](const SpellInt* p, int64_t g, int) { Draw(p, g); },
            [&](const SpellInt* p, int64_t g, int) { Throw(p, g); }, kPointFirst, kPointEnd);
        slashstroke::UpdateSlashes(s_, strokes);
        slashstroke::UpdateTrails(s_, strokes);
        for (int i = 0; f >= 8 && f <= 56 && i < 3; ++i)
            Streak(f, cy);
        // Each glow a streak sheds draws its own divisors; a streak leaves by its age or past the right edge only.
        UpdateTrailParticlesEachDivisor(s_, kStreakFirst, kStreakEnd, kSparkFirst, 10000, 2, 200, 1, 125, 10, 12, 110,
                                        5, TrailExit::Right);
        s_.UpdateSmokeParticles(kSmokeFirst, kBurstFirst);
        s_.UpdateBurstParticles(kBurstFirst, kGlowFirst);
        s_.UpdateGlowParticles(kGlowFirst, 10000, 10, 10);
        if (f >= 10 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (f - 10) * 10);
        if (f >= 48 && f <= 55) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - (f - 48) * 12);
        sys_.shakeRequest = f >= 8 && f <= 25 ? 16 : f >= 26 && f <= 45 ? 40 : f >= 46 && f <= 69 ? (70 - f) * 3 : 0;
        s_.HitStop(f, 21, 24, 67);
        s_.HitStop(f, 50, 52, 67);
    }

private:
    // Anywhere across the screen near the target's height; the last, larger one on the centre column.
    void FlashPoint(int f, int cy) {
        const bool last = f == 44;
        const int64_t x = last ? 96000 : int64_t{SpellRandSigned(960)} * 100 + 96000;
        const int64_t y = last ? int64_t{cy} * 100 : int64_t{cy} * 100 + SpellRandSigned(16000);
        if (SpellInt* p = SpawnPoint(s_, x, y, SpellRand(35999), 50000, last ? 8000 : 4000, kPointFirst, kPointEnd))
            p[point::kKind] = 1;
    }

    void Draw(const SpellInt* p, int64_t g) {
        if (g <= 5) {
            DrawYoungPoint(s_, p, g, 1, 1.0, 0.5, 0);
            return;
        }
        const double size = static_cast<double>(p[point::kStrokeScale]), age = static_cast<double>(g - 6);
        SpellBlend(plat::kBlendAdd, 420 - 20 * g);
        DrawRotatedAt(s_, p, 3 + 0.1 * age, 0, 2);
        DrawRotatedAt(s_, p, 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 760 - 60 * g);
        DrawRotatedAt(s_, p, size / 1200 + age * size / 16000, 0, 13);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Throw(const SpellInt* p, int64_t g) {
        const int64_t size = p[point::kStrokeScale];
        if (g == 4) PointSmoke(s_, kSmokeFirst, kBurstFirst, p, 30, 80, 108, 80, 4, -32, 30, 0);
        if (g >= 4 && g <= 6) PointBurst(s_, kBurstFirst, kGlowFirst, p, size / 40, size / 200, size / 4, 12, 8, 20);
        if (g >= 4 && g <= 9)
            EmitGlows(s_, kSparkFirst, 10000, p[PARTICLE_X], p[PARTICLE_Y], kSmallSparks, 16, 0, kGlowImage);
    }

    // From beyond the left edge to the right, faster and wider spread as the frames go on.
    void Streak(int f, int cy) {
        const int64_t y = (int64_t{cy} + SpellRandSigned((int64_t{f} - 8) * 20)) * 100;
        const int speed = 400 * f + 24000 + SpellRand(800 * int64_t{f} + 24000);
        const int factor = 100 + SpellRand(4);
        // The stretch, a later field than the size, is drawn after the size's tripling, which the spawn draws.
        StretchSpawnedTrail(s_,
                            s_.SpawnTrailParticle(kStreakFirst, kStreakEnd, -19200, SaturateInt(y), speed, factor, 0, 0,
                                                  200, 0, 255, 70, kGlowImage, 5),
                            200, 400);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00506 final : public CSpell {
public:
    CSpell_00506(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorHasSkill(3310)) return;
        AddEffect(buff::kSpdPercent, -16, 0, 72);
        AddEffect(buff::kEvaPercent, -16, 0, 72);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { PunishSlowed(*this); }
};

} // namespace spell00506

std::unique_ptr<CSpell> MakeSpell_00506(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00506::CSpell_00506>(spellId, param, battle);
}
