// Boss 7015 spends its charge on a blast: energy gathers at the screen centre under a brightening white veil, then
// bursts in orbs, swirling waves and sparks.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Cards.h"
#include "spells/e1760_1785/Spells.h"
#include "spells/effects/glows/TargetLayers.h"
#include "spells/effects/rings/RingWaves.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <string>

namespace spell01779 {

// Builds up to frame 50 and releases from there, with Run choosing by frame number what to spawn
// and then updating each kind of record in its own index range. Rays, veil and shake grow during
// the build-up, while orbs, waves and the burst belong to the blast. The orb update and the direct
// spawns both write to the glow range, so the glow update follows them. OnImpact spends the boss's
// charge separately from the drawing.
constexpr int kOrbFirst = 10, kOrbEnd = 500;
constexpr int kWaveFirst = 500, kWaveEnd = 600;
constexpr int kRayFirst = 600, kRayEnd = 1000;
constexpr int kBurstFirst = 4000, kBurstEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Hundredths of a pixel: the point (960, 540).
constexpr int kCenterX = 96000, kCenterY = 54000;

// The orbs of the blast drift, turn and shrink, spraying glows while they are large.
constexpr targetlayers::ShadowOrbs kOrbs{.first = kOrbFirst,
                                         .end = kOrbEnd,
                                         .recordInts = SPELL_PARTICLE_INTS,
                                         .shadow = 10,
                                         .core = 11,
                                         .halo = 12,
                                         .glowFirst = kGlowFirst,
                                         .glowImage = 2};
// A ray shooting out from the centre along its angle (tenths of a degree), growing; freed at age 20.
namespace ray {
// The three factors are percentages applied once per frame, so 130 means growth by 30 percent,
// compounding. The indexes share the record with PARTICLE_X, PARTICLE_Y and PARTICLE_AGE and must
// stay below SPELL_PARTICLE_INTS.
constexpr int kDistance = 3, kWidth = 4, kHeight = 5, kAngle = 6, kDistanceFactor = 7, kWidthFactor = 8,
              kHeightFactor = 9;
}

constexpr SpellFile kImages[] = {{2, "Blur01_PI.png"},  {3, "Spark01_PU.png"}, {4, "Spark02_WH.png"},
                                 {5, "CLine02_PU.png"}, {6, "CLine02_PI.png"}, {10, "Blur01_PI.png"},
                                 {11, "Ball02_PI.png"}, {12, "Blur01_PU.png"}, {21, "Fog01C_PU.png"},
                                 {30, "Wave02_PU.png"}, {31, "Wave01B_PU.png"}};
// Slots 1 to 3 start together at frame 1, 11 and 12 mark the blast at frame 50, and 13 follows at
// frame 60.
constexpr SpellFile kSounds[] = {{1, "charge002.mp3"},  {2, "curse001.mp3.mp3"}, {3, "light003.mp3"},
                                 {11, "bomb001_1.ogg"}, {12, "impact005.mp3"},   {13, "flare001.mp3"}};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 92, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImages);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            for (int slot = 1; slot <= 3; ++slot)
                s_.PlaySound(slot);
        }
        if (f == 50) {
            s_.PlaySound(11);
            s_.PlaySound(12);
        }
        if (f == 60) s_.PlaySound(13);
        // Ten orbs on each of 23 frames make 230 spawns. SpawnOrb gets the frames since the blast
        // began, 0 to 22.
        if (f >= 50 && f <= 72)
            for (int i = 0; i < 10; ++i)
                SpawnOrb(f - 50);
        targetlayers::UpdateShadowOrbs(s_, kOrbs);
        // Two wide and two narrow waves per frame, starting two frames ahead of the blast; 32 in
        // all.
        if (f >= 48 && f <= 55)
            for (int i = 0; i < 4; ++i)
                SpawnWave(i < 2);
        Waves();
        // The stream thickens from 1 ray at frame 1 to 49 / 4 + 1 = 13 at frame 49. A ray lasts at
        // most 20 updates, so no more than 260 are live and the 400 records suffice.
        if (f >= 1 && f <= 49)
            for (int64_t i = 0; i < f / 4 + 1; ++i)
                SpawnRay(f);
        Rays();
        // The upper bounds rise with the frame: the random speed limit goes from 3600 to 45600 and
        // the scale limit from 1100 to 8100. The braced list is evaluated left to right, so the
        // random draws follow field order.
        if (f >= 1 && f <= 71)
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = kCenterX,
                           .y = kCenterY,
                           .speed = SpellRand(600 * f + 3000) + 100,
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(100 * f + 1000) + 100,
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 2});
        if (f >= 52 && f <= 56)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, kCenterX, kCenterY, 320, 40, 2000, 16, 10, 6, 6, 500, -20, 500, -25,
                          5);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The veil climbs by 6 a frame to 174 at frame 49 and is simply not drawn at frame 50, so
        // it cuts straight to the blast.
        if (f >= 20 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(6 * (f - 20)));
        if (f >= 20 && f <= 49) sys_.shakeRequest = static_cast<int>((f - 20) / 2);
        // Jumps from 14 at frame 49 to 45 at frame 50, then dies down. Multiplying before dividing
        // keeps the last step at 3 * 1 / 2 = 1 instead of 0.
        if (f >= 50 && f <= 79) sys_.shakeRequest = static_cast<int>(3 * (80 - f) / 2);
        s_.HitStop(frame, 40, 44, 35);
        s_.HitStop(frame, 54, 58, 50);
    }

private:
    void SpawnOrb(int64_t k) {
        // The spread limits grow from 120 by 80 pixels at k = 0 to 1572 by 960 at k = 22, wider
        // than the screen.
        const int64_t x = (960 + SpellRandSigned(66 * k + 120)) * 100;
        const int64_t y = (540 + SpellRandSigned(40 * k + 80)) * 100;
        targetlayers::SpawnShadowOrb(s_, kOrbs, x, y, 400, 40 * k + 400, 100 * k + 2000);
    }
    void SpawnWave(bool kindA) {
        ringwave::Spawn(s_, kWaveFirst, kWaveEnd, kCenterX, kCenterY,
                        kindA ? ringwave::Shape::Wide : ringwave::Shape::Narrow, 1200, 300);
    }
    void Waves() { ringwave::Update(s_, kWaveFirst, kWaveEnd, 31, 30); }

    void SpawnRay(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        // With no free record the ray is skipped and the frame goes on.
        if (!r) return;
        using namespace ray;
        r[PARTICLE_X] = kCenterX;
        r[PARTICLE_Y] = kCenterY;
        r[kDistance] = (int64_t{SpellRand(100)} + 20) * 100;
        r[kWidth] = r[kDistance] / 2;
        // Width and height derive from the starting distance. A distance of 7000 (70 pixels) gives
        // width 3500 and height 212 at frame 1, or 212 + 144 = 356 at frame 49.
        r[kHeight] = r[kDistance] / 33 + 3 * (f - 1);
        r[kAngle] = SpellRand(3599);
        r[kDistanceFactor] = SpellRand((f - 1) / 10 + 10) + 130;
        r[kWidthFactor] = SpellRand(10) + 120;
        r[kHeightFactor] = SpellRand(f + 9) + 130;
    }
    void Rays() {
        using namespace ray;
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The same angle places the ray and turns its image, so the streak stays aligned with
            // its path.
            const double a = Tenths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], a);
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kWidth]) / 1000,
                                    static_cast<double>(r[kHeight]) / 3300, a, s_.Image(21), 1);
            ++r[PARTICLE_AGE];
            // Rays do not fade; they vanish at full strength here. The early return leaves the
            // freed record unscaled.
            if (r[PARTICLE_AGE] >= 20) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01779 final : public CSpell {
public:
    CSpell_01779(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 50, 92); }
    void OnCast() override {}
    void OnImpact() override { enemyskill1760cards::SpendCharge(*this); }
};

} // namespace spell01779

std::unique_ptr<CSpell> MakeSpell_01779(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01779::CSpell_01779>(spellId, param, battle);
}
