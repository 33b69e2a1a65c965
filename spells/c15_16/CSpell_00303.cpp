// Character 15's great charge: a screen-wide charge and explosion at the screen centre, whatever the target. Fog
// spreads and glows stream out while the screen whitens and shakes; then spinning ring waves, a storm of orbs
// with dark shadows, spark bursts and hard shaking. The hit spends eight charges. Hit on frame 50, done from 92.
//
// Records of 20 ints: 10-499 orbs, 500-599 ring waves, 600-999 fog, 4000-5999 bursts, 6000-9999 glows.
#include "spells/c15_16/Spells15.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"
#include "spells/effects/glows/TargetLayers.h"
#include "spells/effects/rings/RingWaves.h"
#include "system/CGameSystem.h"

namespace spell00303 {

constexpr int kOrbFirst = 10, kOrbEnd = 500;
constexpr targetlayers::ShadowOrbs kOrbs = character15::ShadowedOrbs(kOrbFirst, kOrbEnd, 10, 2);
constexpr int kWaveFirst = 500, kWaveEnd = 600;
constexpr int kFogFirst = 600, kFogEnd = 1000;
constexpr int kCentreX = 96000, kCentreY = 54000;

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        // The battle calls on long after the end: frame arithmetic is done in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 92, 220);
        if (f == 1) Load();
        PlaySounds(f);
        if (f >= 50 && f <= 72)
            for (int i = 0; i < 10; ++i) {
                const int64_t t = f - 50;
                const int64_t x = (960 + SpellRandSigned(t * 66 + 120)) * 100;
                const int64_t y = (540 + SpellRandSigned(t * 40 + 80)) * 100;
                targetlayers::SpawnShadowOrb(s_, kOrbs, x, y, 400, t * 40 + 400, t * 100 + 2000);
            }
        targetlayers::UpdateShadowOrbs(s_, kOrbs);
        if (f >= 48 && f <= 55) {
            for (int i = 0; i < 2; ++i)
                ringwave::Spawn(s_, kWaveFirst, kWaveEnd, kCentreX, kCentreY, ringwave::Shape::Wide, 1200, 300);
            for (int i = 0; i < 2; ++i)
                ringwave::Spawn(s_, kWaveFirst, kWaveEnd, kCentreX, kCentreY, ringwave::Shape::Narrow, 1200, 300);
        }
        ringwave::Update(s_, kWaveFirst, kWaveEnd, 31, 30);
        if (f >= 1 && f <= 49)
            for (int i = 0; i < f / 4 + 1; ++i)
                SpawnFog(f);
        UpdateFogPuffs(s_, kFogFirst, kFogEnd, 100, 0, 21, 20);
        if (f <= 71)
            for (int i = 0; i < 10; ++i)
                character15::SpawnWideningGlow(s_, kCentreX, kCentreY, f);
        if (f >= 52 && f <= 56)
            s_.SpawnBurst(4000, 6000, kCentreX, kCentreY, 320, 40, 2000, 16, 10, 6, 6, 500, -20, 500, -25, 5);
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        if (f >= 20 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 6 * (f - 20));
        if (f >= 20 && f <= 49) sys_.shakeRequest = (f - 20) / 2;
        if (f >= 50 && f <= 79) sys_.shakeRequest = (80 - f) * 3 / 2;
        s_.HitStop(frame, 40, 44, 35);
        s_.HitStop(frame, 54, 58, 50);
    }

private:
    void Load() {
        const SpellFile images[] = {{2, "Blur01_PI.png"},  {3, "Spark01_PU.png"}, {4, "Spark02_WH.png"},
                                    {5, "CLine02_PU.png"}, {6, "CLine02_PI.png"}, {10, "Blur01_PI.png"},
                                    {11, "Ball02_PI.png"}, {12, "Blur01_PU.png"}, {21, "Fog01C_PU.png"},
                                    {30, "Wave02_PU.png"}, {31, "Wave01B_PU.png"}};
        LoadImageFiles(s_, images, kSpellImages);
        const SpellFile sounds[] = {{1, "charge002.mp3"},  {2, "curse001.mp3.mp3"}, {3, "light003.mp3"},
                                    {11, "bomb001_1.ogg"}, {12, "impact005.mp3"},   {13, "flare001.mp3"}};
        LoadSoundFiles(s_, sounds, kSpellSounds);
    }

    void PlaySounds(int64_t f) {
        for (int slot : {1, 2, 3})
            if (f == 1) s_.PlaySound(slot);
        for (int slot : {11, 12})
            if (f == 50) s_.PlaySound(slot);
        if (f == 60) s_.PlaySound(13);
    }

    // A flat puff flying out from the centre; later puffs spread faster and grow taller.
    void SpawnFog(int64_t f) {
        using namespace fogpuff;
        SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
        if (!r) return;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        r[kDistance] = (int64_t{SpellRand(100)} + 20) * 100;
        r[kWidth] = r[kDistance] / 2;
        r[kHeight] = r[kDistance] / 33 + (int64_t{f} - 1) * 3;
        r[kAngle] = SpellRand(3599);
        r[kDistanceFactor] = SpellRand((f - 1) / 10 + 10) + 130;
        r[kWidthFactor] = SpellRand(10) + 120;
        r[kHeightFactor] = SpellRand(int64_t{f} + 9) + 130;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00303 final : public CSpell {
public:
    CSpell_00303(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 50, 92); }
    void OnCast() override {}
    void OnImpact() override { character15::SpendCharges(*this, 8); }
};

} // namespace spell00303

std::unique_ptr<CSpell> MakeSpell_00303(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00303::CSpell_00303>(spellId, param, battle);
}
