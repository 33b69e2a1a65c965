// Character 9's spell 187: a charge gathers on the target (ring, glowing ball, sparks spiralling in, twinkles, a
// warm glow and, from frame 40, turning circles) and at the hit a large ice crystal shows with a flash and a burst
// of glows. Buff 121 lands on every unit hit.
//
// Records of 20 ints in the spell's work area:
//   10-299     twinkles                 300-999    converging sparks        8000-9999  glows
#include "spells/c08_09/Spells.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"
#include "spells/c08_09/ChargeCircle.h"

namespace spell00187 {

// Sets up a ChargeCircle with this spell's timings and adds the ice crystal that the circle does
// not draw. Everything turns on frame 50: the ring ends on 49, the converging sparks end and the
// flash starts on 50, and the crystal and impact glows begin there too. These are separate
// numbers, so a change to kHitFrame must be carried through the table and Run by hand. The spell
// class itself adds one effect and has no rules of its own at the cast or the impact.
constexpr int kHitFrame = 50, kEndFrame = 100;

// The record ranges give their end as one past the last record, so twinkles stop at 299 and sparks
// take over at 300 without sharing any. The centre burst runs from frame 1 to frame 0, a range
// that holds no frame, which turns it off.
constexpr chargecircle::Numbers kCircle = {
    .twinkleFirst = 10,
    .twinkleEnd = 300,
    .swirlFirst = 300,
    .swirlEnd = 1000,
    .glowFirst = 8000,
    .rampEnd = 30,
    .ringAlpha = {860, 12},
    .outerAlpha = {740, 8},
    .ringLast = 49,
    .ringJitter = 0,
    .ringTweenFrom = 0,
    .outerGrowFrom = 30,
    .flashFrom = 50,
    .flashBlur = {1350, 15},
    .flashWhite = {600, 6},
    .trioOrigin = 40,
    .trioSteps = {0.04, 0.05, 0.06},
    .swirlLastSpawn = 43,
    .swirlDrawEnd = 50,
    .scatterFirst = 1,
    .scatterLast = 32,
    .scatterOrigin = 0,
    .centreBurstFirst = 1,
    .centreBurstLast = 0, // none
    .centreBurstCount = 0,
    .centreBurstFalloff = 0,
    .warmStart = 20,
    .warmPeak = 50,
    .warmEnd = 79,
    .warmFade = {480, 6},
    .shakeEnd = 0,
    .stopFirst = 0,
    .stopLast = 0,
    .stopMs = 0,
};

class Animation {
public:
    explicit Animation(CSpell& spell)
        : s_(spell), circle_(spell, kCircle, spell.TargetCenterX(), spell.TargetCenterY()) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) {
            static constexpr SpellFile kImages[] = {
                {0, "Ball02_CY"},  {1, "Blur01_BL"},         {2, "Ring02_CY"},         {3, "Blur01_BL"},
                {4, "Spark01_CY"}, {5, "Ice07_BL"},          {7, "Blur01_WH"},         {10, "Shine01_CY"},
                {20, "Blur01_CY"}, {22, "MagicCircle02_CY"}, {23, "MagicCircle03_CY"}, {30, "Ice04_BL"},
            };
            static constexpr SpellFile kSounds[] = {{0, "zp_bel_003_1.mp3"}};
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            s_.PlaySound(0);
        }
        circle_.SummonCircle(f);
        circle_.CircleTrio(f);
        circle_.CoreBlurPair(f);
        circle_.ChargeTwinkles(f);
        if (f >= 50) {
            // Strength 300 on frame 50 falls to 0 on frame 80, while the crystal grows slowly from
            // 2.33 to about 2.69. It is drawn ahead of CoreFlash, so the flash lies over it.
            SpellBlend(plat::kBlendAdd, 800 - 10 * int64_t{f});
            character9::DrawAt(s_, s_.TargetCenterX(), s_.TargetCenterY(), 2.33 + 0.012 * (f - 50), -90, 30);
        }
        circle_.ChargeCore(f);
        circle_.CoreFlash(f);
        circle_.ConvergingSparks(f);
        // Twelve glows on each of ten frames, 120 in all. The 10000 closes the range opened by
        // glowFirst and must be kept in line with it.
        if (f >= 50 && f <= 59)
            for (int i = 0; i < 12; ++i)
                character9::SpawnImpactGlow(s_, kCircle.glowFirst, 10000, s_.TargetCenterX(), s_.TargetCenterY(), 3);
        circle_.ImpactScatterBurst(f);
        circle_.UpdateGlows();
        circle_.WarmGlowFill(f);
    }

private:
    CSpell& s_;
    chargecircle::ChargeCircle circle_;
};

class CSpell_00187 final : public CSpell {
public:
    CSpell_00187(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        // Amount 30 for 1 turn.
        AddEffect(121, 30, 1, 10000);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00187

std::unique_ptr<CSpell> MakeSpell_00187(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00187::CSpell_00187>(spellId, param, battle);
}
