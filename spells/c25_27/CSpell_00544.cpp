// Spell 544: seven slash points across the screen at the target's height, each struck by a stroke from 720 px to
// its left, under a flow of streaks. Each stack of buff 372 raises the damage ratio; skill 3435 adds a share of the
// targets' maximum HP; the impact spends every stack.
#include "spells/c25_27/Spells27.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "spells/c25_27/Character27.h"
#include "system/CGameSystem.h"

namespace spell00544 {

using namespace character25;
using namespace linestrike;

// The last slash point is spawned on frame 20, the hit frame, and the shake also peaks there.
constexpr int kHitFrame = 20, kEndFrame = 64;
// The stroke pictures therefore sit 3 to 5 slots above the base; renumbering them in kImages means
// moving this value too.
constexpr int kImageBase = 7; // stroke core 10, haze 11, glows 12

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PU.png"},     {1, "Content/img1/Spell/Blur01_PH.png"},
    {2, "Content/img1/Spell/Blur01_PU.png"},      {10, "Content/img1/Spell/CLine01_PU.png"},
    {11, "Content/img1/Spell/Fog01_PU.png"},      {12, "Content/img1/Spell/Blur01_PH.png"},
    {13, "Content/img1/Spell/SRing02Big_PU.png"}, {20, "Content/img1/Spell/CLine02_BL.png"},
    {21, "Content/img1/Spell/CLine02_PU.png"},    {22, "Content/img1/Spell/Blur01_PH.png"},
    {30, "Content/img1/Spell/Slash01_PU.png"},    {40, "Content/img1/Spell/Blur01_PU.png"},
    {41, "Content/img1/Spell/Spark01_RBL.png"},   {42, "Content/img1/Spell/Spark02_WH.png"},
    {50, "Content/img1/Spell/CLine01_PU.png"},    {60, "Content/img1/Spell/Blur01_PU.png"},
    {61, "Content/img1/Spell/Spark01_BL.png"},    {62, "Content/img1/Spell/Spark02_WH.png"},
};

// Offsets and speeds are in 1/100 unit like the records they fill. This row gives the fine, slow
// glows: speeds from 500 to 2900 and scales from 100 to 900.
constexpr GlowRow kSmall{.offset = 2000,
                         .speedBase = 500,
                         .speedSpread = 2400,
                         .divisorBase = 115,
                         .divisorSpread = 15,
                         .directionSpread = -1,
                         .scaleBase = 100,
                         .scaleSpread = 800,
                         .scaleDivisorBase = 115,
                         .scaleDivisorSpread = 10};
// The coarse counterpart of kSmall, with speeds up to 10100 and scales up to 5300, but a slightly
// stronger slowdown.
constexpr GlowRow kLarge{.offset = 2000,
                         .speedBase = 500,
                         .speedSpread = 9600,
                         .divisorBase = 120,
                         .divisorSpread = 15,
                         .directionSpread = -1,
                         .scaleBase = 500,
                         .scaleSpread = 4800,
                         .scaleDivisorBase = 115,
                         .scaleDivisorSpread = 10};
// What a struck point throws out. The three image numbers are slots of kImages (smoke 30, burst
// 20, glows 40) and have to follow any renumbering there.
constexpr PointThrow kThrow{.smokeSize = 70,
                            .smokeImage = 30,
                            .radius = 60,
                            .length = 12,
                            .speed = 600,
                            .burstImage = 20,
                            .small = kSmall,
                            .smallLast = 9,
                            .smallCount = 16,
                            .large = kLarge,
                            .largeLast = 9,
                            .largeCount = 12,
                            .glowImage = 40};
// The record ranges must agree with Run: trails are spawned into 1000-1499, and the glows they
// shed in 3000-4999 are moved by the first UpdateGlowParticles call.
constexpr character27::StreakRule kStreaks{.first = 1000,
                                           .end = 1500,
                                           .glowFirst = 3000,
                                           .glowEnd = 5000,
                                           .glowCount = 1,
                                           .directionSpread = 0,
                                           .glowAlpha = 255,
                                           .glowAlphaStep = 0,
                                           .widthDivisor = 100,
                                           .life = 32,
                                           .acrossScreen = true};

// Draws one frame per Run call and holds nothing but references; points, strokes, trails and
// particles persist in the spell's records. Points come first, the slashes and their trails are
// then updated with the same stroke numbers, and the shared particle updaters run after everything
// that feeds them.
class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/01958.ogg", kImages);
        // Widened to 64 bits so that the sums and the factor 100 below are computed without int
        // overflow; SaturateInt narrows the result where an int is needed.
        const int64_t ty = s_.TargetY();
        // The even frames from 8 to 20 give seven points.
        if (f >= 8 && f <= 20 && f % 2 == 0) {
            // Two frames at 18000 make steps of 360 px: 140, 500, 860 and so on up to 2300, each
            // shifted by up to 50 px. The last two centres lie past the right edge of a 1920 px
            // screen, but their strokes come in from 720 px further left and so still cross the
            // visible part.
            const int64_t x = 14000 + 18000 * int64_t{f - 8} + SpellRandSigned(5000);
            if (SpellInt* p = SpawnPoint(s_, x, ty * 100 - 10000 + SpellRandSigned(15000), 0, 36000, 2400, kPointFirst,
                                         kPointEnd))
                p[point::kKind] = 1;
        }
        // One set of numbers serves the points, slashes and trails below; giving them different
        // values would break the match between a stroke and the point it strikes.
        const slashstroke::Numbers strokes = StrokeNumbers(8000, 40);
        // The first callback draws a point, the second lets it throw particles. Both receive the
        // point's progress g, not the animation frame, so the seven points run through the same
        // sequence one after another.
        UpdatePoints(
            s_, strokes, kImageBase, 1000,
            [&](const SpellInt* p, int64_t g, int) {
                // Young points have their own look and return early, so the fading layers below
                // begin at g = 6.
                if (g <= 5) {
                    DrawYoungPoint(s_, p, g, 1, 0.48, 0.24, 0);
                    return;
                }
                // The two fades are set to meet at the start: 390 - 15 * 6 and 432 - 22 * 6 are
                // both 300. After that the ring fades faster and is gone at g = 20, the glows at g
                // = 26.
                SpellBlend(plat::kBlendAdd, 390 - 15 * g);
                DrawRotatedAt(s_, p, 1.5, 0, 2);
                DrawRotatedAt(s_, p, 0.6, 0, 1);
                SpellBlend(plat::kBlendAdd, 432 - 22 * g);
                DrawRotatedAt(s_, p, 2.4, 0, 13);
                SpellBlend(plat::kBlendNone, 255);
            },
            [&](const SpellInt* p, int64_t g, int) { ThrowFromPoint(s_, p, g, kThrow); }, kPointFirst, kPointEnd);
        slashstroke::UpdateSlashes(s_, strokes);
        slashstroke::UpdateTrails(s_, strokes);
        if (f >= 8 && f <= 26)
            for (int i = 0; i < 2; ++i) {
                const int y = SaturateInt((ty - 80 + SpellRandSigned(32 * (f - 8))) * 100);
                // Both the base and the random part grow with f: 13600 to 32160 at frame 8, and
                // more later.
                const int speed = 12000 + 200 * f + SpellRand(16000 + 320 * f);
                const int factor = 100 + SpellRand(4);
                // Trails start 192 px left of the screen with direction 0, so they enter already
                // in motion and cross to the right.
                StretchSpawnedTrail(
                    s_, s_.SpawnTrailParticle(1000, 1500, -19200, y, speed, factor, 0, 0, 200, 0, 255, 50, 40, 5), 100,
                    300);
            }
        character27::UpdateRainStreaks(s_, kStreaks, 0, -1, 60);
        // Loose glows over the full screen height, not just the target's row, five a frame for 22
        // frames. They use their own range, 8000-9999, apart from the glows shed by streaks.
        if (f >= 8 && f <= 29)
            for (int i = 0; i < 5; ++i)
                SpawnGlow(s_, 8000, 10000,
                          GlowSpawn{.x = -19200,
                                    .y = 100 * int64_t{SpellRand(1080)},
                                    .speed = 8000 + SpellRand(80000),
                                    .speedDivisor = 110 + SpellRand(15),
                                    .direction = SpellRandSigned(100),
                                    .directionStep = SpellRandSigned(100),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = 100 + SpellRand(10000),
                                    .scaleDivisor = 110 + SpellRand(15),
                                    .alpha = 1000,
                                    .alphaStep = -50,
                                    .image = 60});
        // Each particle range gets one update per frame, after all spawns. Glows have two ranges
        // and so two calls; dropping either would freeze and hide that group.
        s_.UpdateGlowParticles(3000, 5000, 50, 30);
        s_.UpdateSmokeParticles(5000, 6000);
        s_.UpdateBurstParticles(6000, 8000);
        s_.UpdateGlowParticles(8000, 10000, 50, 30);
        // A white flash from 100 at frame 10 down to 10 at frame 19, so it ends just before the
        // hit frame.
        if (f >= 10 && f <= 19) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 10));
        // Builds up by 2 a frame to 38 at frame 19, jumps to 60 at the hit on frame 20 and dies
        // away by 3 a frame to 3 at frame 39. The final 0 clears the request.
        sys_.shakeRequest = f >= 1 && f <= 19 ? 2 * f : f >= 20 && f <= 39 ? 3 * (40 - f) : 0;
        s_.HitStop(f, 25, 29, 50);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

// Ties the animation to the rules in character27. The constructor needs nothing beyond Bind, since
// the stack bonus is worked out by the cast and impact hooks; unlike an empty hook, OnImpact has
// to stay, as it spends the stacks.
class CSpell_00544 final : public CSpell {
public:
    CSpell_00544(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { character27::Cast544(*this); }
    void OnImpact() override { character27::Impact544(*this); }
};

} // namespace spell00544

std::unique_ptr<CSpell> MakeSpell_00544(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00544::CSpell_00544>(spellId, param, battle);
}
