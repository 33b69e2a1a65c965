// 699: light gathers on the knocked-out actor while rings grow at its target; then it bursts into splashes, drops,
// lines, streaks and sparks under a white flash, a shake and a short hit stop.
#include "spells/c34_35/Character34.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c34_35/Character34Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character34 {

namespace laststand699 {

// Splashes and drops: angle in tenths of a degree.
constexpr int kAngle = 6, kSize = 7, kSizeStep = 9, kAlpha = 11, kAlphaStep = 12, kChoice = 13, kImage = 19;
// The falling records of frame 1 (never drawn).
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kWidth = 6, kHeight = 7, kWidthFactor = 8,
              kHeightFactor = 9, kFallAlpha = 10;

// Plays its effect in two places: rings at the target from frame 12, and from frame 18 a tinted
// flash, splashes and drops at the acting unit, with a white flash and a shake from frame 16. Run
// decides by frame number what is spawned and drawn, and the order of its calls is the order of
// the layers. A LastStand object lasts for one call, so moving parts keep their state in the
// spell's records, splashes in 3100-3199 and drops in 3200-3299. These two share a field layout
// but read kSizeStep in opposite ways.
constexpr SpellFile kImages[] = {
    {0, "SRing01_PH"},   {1, "Blur01_PH"},       {2, "CLine01_PH"},   {3, "CLine02_PH"},   {4, "SRing02_PH"},
    {5, "Ball01_PH"},    {6, "CLine02_PU"},      {7, "Blur01_PU"},    {8, "Spark01_PH"},   {9, "Spark02_WH"},
    {10, "SRing01B_PH"}, {20, "CLine01_PH"},     {21, "CLine01_PU"},  {22, "Blur01_PU"},   {23, "Spark01_PH"},
    {24, "Spark02_WH"},  {25, "Koukasen02_SP1"}, {30, "Splash01_RE"}, {31, "Splash02_RE"}, {32, "Blood01_RE"},
    {40, "SRing01B_PU"}, {41, "SRing04_WH"},
};

class LastStand {
public:
    explicit LastStand(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 50, 200);
        const int actor = s_.battle ? s_.battle->actorSlot : -1;
        const int64_t ax = s_.UnitCenterX(actor), ay = s_.UnitCenterY(actor);
        if (f == 1) Start(ax, ay);
        if (f >= 10) Fall();
        if (f >= 12) Rings(f);
        if (f >= 18) {
            // The flash falls by 24 a frame, from 300 at frame 18 to 12 at frame 30, while its
            // scale grows by 0.2. The tint is a shared drawing state and is set back to white so
            // that the layers after it keep their own colours.
            SpellBlend(plat::kBlendAdd, 300 - 24 * (f - 18));
            plat::SetDrawBright(128, 150, 255);
            DrawRotated(s_, SaturateInt(ax), SaturateInt(ay - 60), 5.0 + 0.2 * static_cast<double>(f - 18), 0, 25);
            SpellBlend(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        }
        Splashes(f, ax, ay);
        Drops(f, ax, ay);
        GatherLight(s_, f, ax, ay);
        StrikeLines(s_, f, ax, ay);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(70 - 7 * (f - 16)));
        sys_.shakeRequest = f >= 16 && f <= 23 ? static_cast<int>(8 * (24 - f)) : 0;
        s_.HitStop(frame, 19, 22, 35);
    }

private:
    void Start(int64_t ax, int64_t ay) {
        s_.LoadSoundAt(0, "Content/se1/Spell/00699.ogg");
        LoadImageFiles(s_, kImages, kSpellImageStems);
        const double a = Hundredths(27000);
        for (int k = 0; k < 3; ++k) {
            SpellInt* r = s_.SpawnRecord(5000, 5100);
            if (!r) break;
            r[PARTICLE_X] = ax * 100 + 6600 * (k - 1) + PolarX(120000, a);
            r[PARTICLE_Y] = ay * 100 + PolarY(120000, a);
            r[kSpeed] = 24000;
            r[kSpeedFactor] = 90;
            r[kDirection] = 9000;
            r[kWidth] = 4400;
            r[kHeight] = 3200;
            r[kWidthFactor] = 90;
            r[kHeightFactor] = 100;
            r[kFallAlpha] = 1;
        }
    }

    // They move, shrink and brighten under a blend of their own, but nothing draws them.
    void Fall() {
        s_.ForEachLive(5000, 5100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kFallAlpha]);
            ++r[PARTICLE_AGE];
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kSpeedFactor] -= 1;
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
            r[kWidthFactor] -= 3;
            r[kHeightFactor] -= 2;
            r[kFallAlpha] += 60;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Rings(int64_t f) {
        struct Group {
            double target, exponent, growth;
        };
        constexpr Group kGroups[] = {
            {.target = 4.0, .exponent = 2.0, .growth = 0.05},
            {.target = 8.0, .exponent = 4.0, .growth = 0.1},
            {.target = 12.0, .exponent = 4.0, .growth = 0.1},
        };
        // The rings brighten from 0 to 135 over frames 12 to 21, jump to 300 at frame 22 and are
        // down to 0 at frame 37.
        SpellBlend(plat::kBlendAdd, f <= 21 ? 15 * (f - 12) : 300 - 20 * (f - 22));
        const int64_t tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        const int t = static_cast<int>(f - 12);
        for (const Group& g : kGroups) {
            // The scale is an eased part, a base of 0.5 and a slow linear part that goes on
            // widening the rings after the tween's 12 frames. With the tween at its target on
            // frame 24, the first group has 4.0 + 0.5 + 0.05 * 12 = 5.1.
            const double scale = CGameSystem::TweenReal(g.target, 12, TWEEN_EASE_IN, g.exponent, t) + 0.5 +
                                 g.growth * static_cast<double>(f - 12);
            // Listing a slot twice draws it twice on the same spot, which doubles its light under
            // the additive blend.
            for (int slot : {40, 40, 41, 41})
                DrawRotated(s_, SaturateInt(tx), SaturateInt(ty), scale, 0, slot);
        }
    }

    void Splashes(int64_t f, int64_t ax, int64_t ay) {
        if (f >= 18 && f <= 25)
            for (int i = 0; i < 2; ++i) {
                // Two splashes a frame over eight frames make 16, well within the 100 records. If
                // a spawn fails, the loop stops and the live splashes are still drawn.
                SpellInt* r = s_.SpawnRecord(3100, 3200);
                if (!r) break;
                r[PARTICLE_X] = ax * 100 + SpellRandSigned(2000);
                r[PARTICLE_Y] = ay * 100 + SpellRandSigned(2000);
                r[kAngle] = SpellRandSigned(100);
                r[kSize] = 300 + SpellRand(1200);
                // Used as a divisor in this method, so a value under 100 makes the splash grow:
                // 300 * 100 / 94 - 3 = 316.
                r[kSizeStep] = 94;
                r[kAlpha] = 300;
                r[kAlphaStep] = -30 - SpellRand(30);
                r[kChoice] = SpellRand(1);
            }
        s_.ForEachLive(3100, 3200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotated(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                        static_cast<double>(r[kSize]) / 800, Tenths(r[kAngle]), SaturateInt(30 + r[kChoice]));
            ++r[PARTICLE_AGE];
            r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeStep]) - 3;
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            Fade(r);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Drops(int64_t f, int64_t ax, int64_t ay) {
        if (f >= 18 && f <= 27)
            for (int i = 0; i < 2; ++i) {
                SpellInt* r = s_.SpawnRecord(3200, 3300);
                if (!r) break;
                r[PARTICLE_X] = ax * 100 + SpellRandSigned(20000);
                r[PARTICLE_Y] = ay * 100 + SpellRandSigned(20000);
                r[kAngle] = SpellRandSigned(3599);
                r[kSize] = 30 + SpellRand(720);
                // Used as a multiplier here, unlike in Splashes, so growth needs a value over 100.
                r[kSizeStep] = 110;
                r[kAlpha] = 300 + SpellRand(300);
                r[kAlphaStep] = -30 - SpellRand(6);
                r[kImage] = 32;
            }
        s_.ForEachLive(3200, 3300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotated(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                        static_cast<double>(r[kSize]) / 800, Tenths(r[kAngle]), r[kImage].Get());
            ++r[PARTICLE_AGE];
            // The factor drops by 2 a step from 110 to 100 and stays there, so growth eases off:
            // 1.10 * 1.08 * 1.06 * 1.04 * 1.02 leaves a drop about 1.34 times its first size.
            r[kSize] = ScaleDiv(r[kSize], r[kSizeStep], 100);
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            if (r[kSizeStep] > 100) r[kSizeStep] -= 2;
            Fade(r);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Once its alpha is below 0 the record stays, invisible.
    static void Fade(SpellInt* r) {
        // An alpha of 300 with a step of -40 runs down to 20, then -20, and holds there because
        // the step is cleared. Without that it would go on falling for as long as the record
        // lives.
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[kAlphaStep] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace laststand699

// The frames are set outside the test, so the hit and end timing do not depend on a game system;
// the test itself guards the LastStand constructor, which dereferences the pointer.
int AnimateLastStand(CSpell& spell, int frame) {
    spell.endFrame = 50;
    spell.hitFrame = 16;
    if (spell.system) laststand699::LastStand(spell).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character34
