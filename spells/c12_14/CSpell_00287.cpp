// Spell 287: a yin-yang circle spins open under the target, fog billows around it, four hearts fly outward in a
// flattened spiral and light trails rise past it. Spends buff 333 for one point of buff 336.
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"
#include "spells/effects/fog/TargetMist.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/GameConstants.h"

namespace spell00287 {

// RunAnimation takes the hit frame from here, while the light trails start from a literal 12 in
// Run, used both in the frame test and in the offsets. Move them together to keep the trails on
// the hit.
constexpr int kHit = 12;
constexpr int kEnd = 50;

// The mist rises from a point 100 px above the target's base.
constexpr int kPuffRise = 100;
// Heart (500..599): on a widening, flattened spiral around the target's centre.
namespace heart {
constexpr int kRadius = 3, kRadiusFactor = 4, kRadiusStep = 5, kAngle = 6, kAngleStep = 7, kAngleStepFactor = 8,
              kSize = 9, kSizeFactor = 10, kAlpha = 11, kRotation = 12, kRotationStep = 13;
}

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/YinyangCircle01_PI.png"}, {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/Ball01_PI.png"},          {3, "Content/img1/Spell/Fog01_PU.png"},
    {10, "Content/img1/Spell/Blur01_PU.png"},         {11, "Content/img1/Spell/Spark01_BL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},        {20, "Content/img1/Spell/Heart01_PU_Small.png"},
    {21, "Content/img1/Spell/Blur01_PI.png"},         {22, "Content/img1/Spell/CLine01_PU.png"},
};
constexpr SpellFile kSounds[] = {
    {0, "Content/se1/Spell/00022.ogg"},   {1, "Content/se1/Spell/00023.ogg"},   {2, "Content/se1/Spell/00021_2.ogg"},
    {3, "Content/se1/Spell/00021_1.ogg"}, {4, "Content/se1/Spell/00023_1.ogg"},
};

// Run spawns and updates the effects in drawing order: circle, mist, hearts, then trails and
// glows. Hearts use records 500..599, trails 7000..7999 and glows 8000..9999, and these ranges
// must not overlap.
class YinYang {
public:
    YinYang(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        character14::FrameStart(s_, f, kEnd, 220, kImages, kSounds);
        character14::PlayOn(s_, f, 1, {0, 2, 3});
        character14::PlayOn(s_, f, 6, {1});
        character14::PlayOn(s_, f, 15, {2});
        character14::PlayOn(s_, f, 30, {4});
        Circle(f);
        if (f >= 1 && f <= 23)
            targetlayers::SpawnDrift(s_, targetmist::kMist, s_.TargetX(), s_.TargetY() - kPuffRise, 3);
        // This runs outside the frame test, so mist spawned up to frame 23 keeps moving after the
        // last spawn.
        targetlayers::UpdateDrift(s_, targetmist::kMist);
        for (int i = 0; f == 1 && i < 4; ++i)
            SpawnHeart(i);
        UpdateHearts(f);
        // The integer division thins the trails out: 7 on frame 12, 5 on frame 20 and 1 on frame
        // 35.
        for (int i = 0; f >= 12 && f <= 35 && i < (40 - f) / 4; ++i)
            character14::RisingStreak(s_, 7000, 8000, s_.TargetCenterX(), (int64_t{f} - 12) * 20, int64_t{f} - 12, f,
                                      22, 10);
        // Both divisors are drawn once per frame and passed for the whole trail range, so they
        // vary from frame to frame and not from trail to trail.
        const int speedDivisor = SpellRand(10) + 125;
        const int scaleDivisor = SpellRand(5) + 110;
        s_.UpdateTrailParticles(7000, 8000, 8000, 10000, 1, 200, 1, speedDivisor, 12, scaleDivisor);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        // The falling part starts at 32 - 24 = 8, the value held until then, so the shake fades
        // without a jump. Other frames write 0, which ends the request.
        sys_.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? 32 - f : 0;
        s_.HitStop(f, 14, 17, 35);
    }

private:
    // The glow above the target and the circle on the ground, turned first and then flattened.
    void Circle(int f) {
        const int64_t tx = s_.TargetX(), ty = s_.TargetY(), t = f;
        const bool rising = f < 10;
        // Both branches give 120 at t = 10, so the glow peaks without a step. It reaches 0 on
        // frame 30, the circle on frame 40, while the smaller glow drawn last is still at 21 on
        // frame 49.
        SpellBlend(plat::kBlendAdd, rising ? t * 12 : 120 - (t - 10) * 6);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(ty - 100), 6.0, 0, 1);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, rising ? t * 30 : 300 - (t - 10) * 10);
        const double scale = 1.5 + f * 0.01;
        const double turn = Degrees(CGameSystem::TweenReal(1200, 40, TWEEN_EASE_OUT, 4.0, f));
        // The height is a third of the width. As the turn comes before the flattening, the ellipse
        // stays level while the pattern spins inside it.
        DrawTransformed(s_, SaturateInt(tx), SaturateInt(ty + 60), scale, scale / 3, turn, 0);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, rising ? t * 25 : 255 - (t - 10) * 6);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(ty - 100), 4.0, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnHeart(int i) {
        using namespace heart;
        SpellInt* r = s_.SpawnRecord(500, 600);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
        r[kRadius] = 10000;
        r[kRadiusFactor] = 124;
        r[kRadiusStep] = 400;
        // Angles are in hundredths of a degree: the four hearts start at 24, 114, 204 and 294
        // degrees, a quarter turn apart.
        r[kAngle] = i * 9000 + 2400;
        r[kAngleStep] = 3200;
        // The step loses a tenth on each update: 32 degrees, then 28.8, then 25.92. The sum stays
        // near 320 degrees, so a heart never completes a full circle.
        r[kAngleStepFactor] = 90;
        r[kSize] = 1500;
        r[kSizeFactor] = 100;
        r[kAlpha] = 0;
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRand(1200) + 400;
    }

    void UpdateHearts(int f) {
        using namespace heart;
        s_.ForEachLive(500, 600, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(character14::Real(r[kAngle]));
            const int64_t px = character14::OrbitX(r, r[kRadius], a), py = character14::OrbitY(r, r[kRadius], a, 3);
            const double scale = character14::Real(r[kSize]) / 500;
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), scale, -angles::kQuarterTurn, 21);
            // The heart is drawn twice at the same place; under additive blending the second pass
            // makes it brighter.
            for (int i = 0; i < 2; ++i)
                DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), scale,
                            Hundredths(character14::Real(r[kRotation])), 20);
            // The burst value follows the radius factor: (124 - 100) * 30 = 720 on the first
            // update, then 60 less each time, and 0 once the factor has settled at 100.
            for (int i = 0; i < 4; ++i)
                glowlooks::SpawnRingBurstGlow(s_, 8000, 10000, px, py, (r[kRadiusFactor] - 100) * 30, r[kAlpha].Get(),
                                              10);
            ++r[PARTICLE_AGE];
            // The radius goes from 10000 to 12800 and then, at 122 percent, to 16016. Once the
            // factor is down to 100, only the fixed step of 4 pixels a frame remains.
            r[kRadius] = AddSaturate64(ScaleDiv(r[kRadius], r[kRadiusFactor], 100), r[kRadiusStep]);
            // The test stops the factor at 100; below that the hearts would be pulled back
            // inwards.
            if (r[kRadiusFactor] > 100) r[kRadiusFactor] -= 2;
            r[kAngle] += r[kAngleStep];
            r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (f < 20) {
                // Seventeen steps of 15 give exactly 255, so the alpha is full before frame 20.
                // From there it loses 20 a frame and the heart is freed on frame 32, at -5.
                if (r[kAlpha] < 255) r[kAlpha] += 15;
            } else {
                r[kAlpha] -= 20;
                if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
            }
            r[kRotation] += r[kRotationStep];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00287 final : public CSpell {
public:
    CSpell_00287(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return RunAnimation<YinYang>(*this, frame, kHit, kEnd); }
    void OnCast() override {}
    void OnImpact() override { character14::SealCharge(*this); }
};

} // namespace spell00287

std::unique_ptr<CSpell> MakeSpell_00287(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00287::CSpell_00287>(spellId, param, battle);
}
