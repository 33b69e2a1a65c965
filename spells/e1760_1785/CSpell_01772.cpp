// An eye that flares over the caster: rings swell around it, rays shoot out, sparks scatter, and at the climax the
// eye over a darkened halo with a flash and a shake; it may inflict ailments 12, 13 and 14 on the units it hits.
#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Sparks.h"
#include "spells/e1760_1785/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdlib>
#include <string>

namespace spell01772 {

// Draws the flare around the unit in the acting slot, not around the target. Run redraws the large
// images each frame from the frame number, with no stored state, while rays and sparks are records
// that are spawned first and then drawn and moved in the same frame. Frame 24 is the climax, where
// the eye, halo, spark burst, flash and shake all begin. Images and sounds are loaded on frame 1.
// The constructor adds the ailments, apart from the timeline.
constexpr int kRayFirst = 7000, kRayEnd = 8000;
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;
// The blend mode SpellBlend gets for the darkening halo; the other draws here use plat constants.
constexpr int kMultiply = 11;

// A ray flying out from the caster along its angle (tenths of a degree), lengthening as it goes; freed at age 20.
namespace ray {
constexpr int kDistance = 3, kLength = 4, kWidth = 5, kAngle = 6, kGrowth = 7, kImage = 8;
}

constexpr SpellFile kImages[] = {{0, "Blur01_PI"},   {1, "Spark01_PU"}, {2, "Spark02_WH"},   {10, "Ring03_PI"},
                                 {20, "CLine01_PI"}, {22, "Eye02_PI"},  {23, "SRing01B_PI"}, {24, "SRing04_PI"}};
constexpr const char* kSounds[] = {"magic008_1.mp3", "magic009_2.mp3", "impact003.mp3"};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 56, 210);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            for (int i = 0; i < 3; ++i)
                s_.LoadSoundAt(i, (std::string("Content/se1/Spell/") + kSounds[i]).c_str());
            s_.PlaySound(0);
        }
        if (f == 24) {
            s_.PlaySound(1);
            s_.PlaySound(2);
        }
        // The 0.5 is the scale an image has when the tween gives zero, so a ring starts small and
        // not at nothing.
        const auto ease = [&](double target, int duration, double exponent, int64_t t) {
            return 0.5 + CGameSystem::TweenReal(target, duration, TWEEN_EASE_IN, exponent, SaturateInt(t));
        };
        if (f >= 4) {
            // Rises from 0 at frame 4 to 285 at frame 23, is 300 at frame 24, then loses 30 a
            // frame and reaches 0 at frame 34.
            SpellBlend(plat::kBlendAdd, f <= 23 ? (f - 4) * 15 : 300 - (f - 24) * 30);
            const double scale = ease(8.0, 20, 4.0, f - 4);
            Draw(scale, 23);
            // The repeat adds the same light again, which makes this ring brighter.
            Draw(scale, 23);
            Draw(scale, 24);
        }
        if (f >= 24) {
            SpellBlend(kMultiply, 450 - 15 * f);
            plat::SetDrawBright(50, 50, 50);
            Draw(5 + 0.05 * static_cast<double>(f), 0);
        }
        // Undoes the brightness of 50 set for the halo; without it the draws below would come out
        // dark.
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, f <= 9 ? 12 * f : 370 - 7 * f);
        Draw(0.5 + 0.05 * static_cast<double>(f), 0);
        Draw(1.5 + 0.1 * static_cast<double>(f), 0);
        if (f >= 24) {
            SpellBlend(plat::kBlendAdd, 1460 - 40 * f);
            Draw(1.66 + 0.02 * static_cast<double>(f - 24), 22);
        }
        // One alpha for all these rings, taken from the frame and not from a ring's age: the ring
        // that starts at frame 25 begins at 180, the one from frame 10 at 300.
        SpellBlend(plat::kBlendAdd, f <= 9 ? 12 * f : 380 - 8 * f);
        if (f <= 9) Draw(0.4 + 0.01 * static_cast<double>(f), 10);
        if (f >= 10) Draw(ease(8.0, 20, 3.0, f - 10), 10);
        if (f >= 15) Draw(ease(8.0, 20, 3.0, f - 15), 10);
        if (f >= 20) Draw(ease(10.0, 20, 3.0, f - 20), 10);
        if (f >= 25) Draw(ease(12.0, 20, 3.0, f - 25), 10);
        if (f >= 10 && f <= 35)
            for (int i = 0; i < 5; ++i)
                SpawnRay(f);
        Rays();
        if (f >= 3 && f <= 31) {
            // The scatter draws in and then spreads: 170 px at frame 3, 10 px at frame 9, 670 px
            // at frame 31.
            const int64_t spread = std::llabs(3000 * f - 26000);
            for (int64_t i = 0; i < f / 3; ++i)
                SpawnSpark(spread, 800, 10 * f + 400, 8, 112, false);
        }
        if (f == 24)
            for (int i = 0; i < 48; ++i)
                SpawnSpark(100000, 5000, 5000, 8, 108, true);
        Sparks();
        if (f >= 24 && f <= 33) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(100 - (f - 24) * 10));
        // 10 at frame 24, 1 at frame 33, and 0 in the other frames, which ends the shake.
        sys_.shakeRequest = f >= 24 && f <= 33 ? static_cast<int>(34 - f) : 0;
        s_.HitStop(frame, 24, 27, 35);
    }

private:
    // The caster's centre, in pixels.
    int Cx() const { return s_.UnitCenterX(s_.battle ? s_.battle->actorSlot : -1); }
    // With no battle set, slot -1 is passed on. The centre is asked for anew on each call and not
    // kept.
    int Cy() const { return s_.UnitCenterY(s_.battle ? s_.battle->actorSlot : -1); }

    void Draw(double scale, int image) { DrawRotated(s_, Cx(), Cy(), scale, 0, image); }

    void SpawnRay(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        if (!r) return;
        using namespace ray;
        r[PARTICLE_X] = int64_t{Cx()} * 100;
        r[PARTICLE_Y] = int64_t{Cy()} * 100;
        // Starts about 360 to 400 px out at frame 10 and 410 to 450 px out at frame 35, so the
        // rays leave the middle free.
        r[kDistance] = (SpellRand(40) + 2 * f + 340) * 100;
        r[kLength] = SpellRand(3300) + 300;
        r[kWidth] = SpellRand(350) + 50;
        r[kAngle] = SpellRand(3599);
        r[kGrowth] = SpellRand(20) + 118;
        r[kImage] = 20;
    }
    // The record keeps the caster's centre from the spawn; the place on screen is worked out anew
    // from distance and angle, and the same angle turns the image so that it lies along its path.
    void Rays() {
        using namespace ray;
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], a);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(SaturateInt(px / 100), SaturateInt(py / 100),
                                    static_cast<double>(r[kLength]) / 1000, static_cast<double>(r[kWidth]) / 2000, a,
                                    s_.Image(r[kImage]), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            // Growth compounds, so this cut also bounds the numbers: at 120 percent a distance of
            // 40000 is 48000 after one frame and 57600 after two.
            if (r[PARTICLE_AGE] >= 20) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kDistance] = ScaleDiv(r[kDistance], r[kGrowth], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kGrowth], 100);
        });
    }

    // A spark about the caster, `spread` either way; a burst spark heads straight away from the caster.
    void SpawnSpark(int64_t spread, int speedRand, int64_t sizeRand, int sizeDivisorRand, int sizeDivisorBase,
                    bool burst) {
        SpellInt* p = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!p) return;
        using namespace enemyskill1760sparks;
        const int64_t cx = int64_t{Cx()} * 100, cy = int64_t{Cy()} * 100;
        p[kX] = cx + SpellRandSigned(spread);
        p[kY] = cy + SpellRandSigned(spread);
        p[kSpeed] = SpellRand(speedRand) + 100;
        p[kSpeedDivisor] = SpellRand(15) + 115;
        // A burst spark's angle runs from the centre to its own start, so p[kX] and p[kY] must be
        // set before this.
        p[kDirection] = burst ? CGameSystem::AngleTenths(SaturateInt(cx), SaturateInt(cy), p[kX].Get(), p[kY].Get())
                              : SpellRand(3599);
        p[kRotation] = SpellRand(3599);
        p[kSize] = SpellRand(sizeRand) + 100;
        p[kRotationStep] = SpellRand(100) + 20;
        p[kSizeDivisor] = SpellRand(sizeDivisorRand) + sizeDivisorBase;
        p[kDirectionStep] = 20 - SpellRand(40);
    }
    void Sparks() {
        using namespace enemyskill1760sparks;
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            const int x = SpellPixels(p[kX]), y = SpellPixels(p[kY]);
            const double size = static_cast<double>(p[kSize]);
            // Fixed strengths, so SpawnSpark stores no alpha.
            SpellBlend(plat::kBlendAdd, 128);
            sys_.DrawRotatedImage(x, y, size / 2000, 0, s_.Image(0), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, size / 800, 0, s_.Image(1), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, Rotation(p), s_.Image(2), 1, 0, 1);
            Advance(p, 3, 10);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01772 final : public CSpell {
public:
    CSpell_01772(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        // The entries are added in the constructor, right after Bind; 13 is given 100 where 12 and
        // 14 get 7200.
        AddEffect(12, 7200, 0, 60);
        AddEffect(13, 100, 0, 60);
        AddEffect(14, 7200, 0, 60);
    }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 22, 56); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01772

std::unique_ptr<CSpell> MakeSpell_01772(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01772::CSpell_01772>(spellId, param, battle);
}
