// Spells 185 and 186: light gathers on the target under a dim screen: a flat circle spins at its centre, shards fly
// in and shrink, mist drifts and rays converge from far away; from the hit frame a shield icon shows with ice and
// blur layers, sparkles burst out, the screen flashes white and the shake fades. Spell 185 adds a second, larger
// circle from the hit frame.
//
// Records of 20 ints in the spell's work area:
//   1-199      mist (record 0 unused)       200-299    shards       300-499    rays
//   8000-9999  sparkles (glows)
#include "spells/c08_09/Character9.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/CGameSystem.h"

namespace character9 {

namespace shield {

constexpr int kEndFrame = 56, kHitFrame = 24;
constexpr int kMistFirst = 1, kMistEnd = 200;
constexpr int kShardFirst = 200, kShardEnd = 300;
constexpr int kRayFirst = 300, kRayEnd = 500;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr double kRightAngleUp = -1.5707961;

// The shards are gathering orbs (halo 1, core 2, glows 10) and the mist their fog (image 3): early puffs within 80
// pixels of the target's centre, later ones within 120, faster, larger and brighter.
constexpr gatheringorbs::FogRanges kLateMist = {.side = 240,
                                                .speedBase = 800,
                                                .speedRange = 4800,
                                                .sizeBase = 660,
                                                .sizeRange = 660,
                                                .alphaBase = 80,
                                                .alphaRange = 80};

// A ray: a line pointing at a fixed centre (fields 1, 2), rushing in and shrinking.
namespace ray {
constexpr int kDistance = 3;
constexpr int kScaleX = 4; // 1/100
constexpr int kScaleY = 5;
constexpr int kDirection = 6; // 1/10 degree; also the draw angle
constexpr int kShrink = 7;    // divisor, percent
} // namespace ray

class Animation {
public:
    Animation(CSpell& spell, ShieldSpell which)
        : s_(spell), sys_(*spell.system), secondCircle_(which == ShieldSpell::Spell185) {}

    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, 210);
        if (f == 1) {
            static constexpr SpellFile kImages[] = {
                {0, "MagicCircle02_CY"}, {1, "Blur01_BL"},  {2, "Ball01_CY"},   {3, "Fog01_CY"},
                {4, "CLine01_CY"},       {10, "Blur01_BL"}, {11, "Spark01_CY"}, {12, "Spark02_WH"},
                {20, "Ice04_BL"},        {21, "Blur01_BL"}, {22, "Blur01_CY"},  {30, "IconDef01_PH"},
            };
            static constexpr SpellFile kSounds[] = {{0, "zp_bel_003.mp3"}};
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            s_.PlaySound(0);
        }
        const int64_t g = f;
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * g : 120 - 6 * (g - 10));
        DrawAt(s_, cx_, cy_, 6.0, 0, 1);
        Circles(f);
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * g : 255 - 6 * (g - 10));
        DrawAt(s_, cx_, cy_, 4.0, 0, 1);
        if (f >= 25) Shield(f - 24);
        if (f >= 1 && f <= 19) gatheringorbs::SpawnOrb(s_, kShardFirst, kShardEnd, cx_, cy_, 24000);
        gatheringorbs::UpdateOrbs(s_, kShardFirst, kShardEnd, kGlowFirst, kGlowEnd);
        if (f >= 1 && f <= 31)
            for (int i = 0; i < (f <= 23 ? 3 : 5); ++i)
                SpawnMist(f <= 23);
        gatheringorbs::UpdateFog(s_, kMistFirst, kMistEnd);
        if (f >= 1 && f <= 19)
            for (int i = 0; i < 6; ++i)
                SpawnRay();
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Ray(r); });
        if (f >= 24 && f <= 31)
            for (int i = 0; i < 12; ++i)
                SpawnImpactGlow(s_, kGlowFirst, kGlowEnd, cx_, cy_, 10);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 24 && f <= 31) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 24));
        sys_.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 35 ? 2 * (36 - f) : 0;
        s_.HitStop(f, 26, 28, 35);
    }

private:
    void Circles(int f) {
        const double angle = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, f));
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * int64_t{f} : 400 - 10 * (int64_t{f} - 10));
        const double s = 1.5 + 0.01 * f;
        sys_.DrawTransformedImage(cx_, cy_, s, s / 3, angle, s_.Image(0));
        if (secondCircle_ && f >= 24) {
            SpellBlend(plat::kBlendAdd, 300 - 15 * (int64_t{f} - 24));
            const double t = 2.8 + 0.02 * f;
            sys_.DrawTransformedImage(cx_, cy_, t, t / 3, angle, s_.Image(0));
        }
        sys_.EndScreenBlend();
    }

    void Layer(int64_t alpha, int image, double scale, double radians) {
        BlendAdd(alpha);
        DrawRotated(s_, cx_, cy_, scale, radians, image);
    }

    void Shield(int64_t g) {
        Layer(400 - 24 * g, 20, 2.0 + 0.033 * static_cast<double>(g), kRightAngleUp);
        Layer(400 - 20 * g, 30, 1.33 + 0.01 * static_cast<double>(g), 0);
        Layer(450 - 15 * g, 20, 1.5 + 0.01 * static_cast<double>(g), kRightAngleUp);
        Layer(450 - 15 * g, 21, 3.6 + 0.12 * static_cast<double>(g), kRightAngleUp);
        Layer(450 - 15 * g, 22, 1.0 + 0.02 * static_cast<double>(g), kRightAngleUp);
    }

    void SpawnMist(bool early) {
        if (early)
            gatheringorbs::SpawnFog(s_, kMistFirst, kMistEnd, int64_t{cx_} + 80, int64_t{cy_} + 80,
                                    gatheringorbs::kFogPuffRanges);
        else
            gatheringorbs::SpawnFog(s_, kMistFirst, kMistEnd, int64_t{cx_} + 120, int64_t{cy_} + 120, kLateMist);
    }

    void SpawnRay() {
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        if (!r) return;
        using namespace ray;
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        const int64_t d = (int64_t{SpellRand(2000)} + 320) * 100;
        r[kDistance] = d;
        r[kScaleX] = d * 100 / 160000 * (SpellRand(1200) + 200) / 100;
        r[kScaleY] = d * 100 / 160000;
        r[kDirection] = SpellRand(3599);
        r[kShrink] = SpellRand(20) + 120;
    }

    void Ray(SpellInt* r) {
        using namespace ray;
        const double direction = Tenths(r[kDirection]);
        const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)};
        const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)};
        SpellBlend(plat::kBlendAdd, 200);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 100,
                                static_cast<double>(r[kScaleY]) / 100, direction, s_.Image(4), 1);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[kDistance] = r[kDistance] * 100 / r[kShrink];
        r[kScaleX] = r[kScaleX] * 100 / 120;
        r[kScaleY] = r[kScaleY] * 100 / r[kShrink];
    }

    CSpell& s_;
    CGameSystem& sys_;
    const bool secondCircle_;
    const int cx_ = s_.TargetCenterX(), cy_ = s_.TargetCenterY();
};

} // namespace shield

int AnimateShield(CSpell& spell, int frame, ShieldSpell which) {
    return RunAnimation<shield::Animation>(spell, frame, shield::kHitFrame, shield::kEndFrame, which);
}

} // namespace character9
