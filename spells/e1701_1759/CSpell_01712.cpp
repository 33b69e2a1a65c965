// Enemy skill 1712: spikes erupt from the ground in a flattened ring around the target's feet, three a frame, each
// flashing in under a green glow, fanning outward and throwing red sparks, while the screen pulses pink and shakes.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace spell01712 {

// Animate is a frame-by-frame script: given frame f it spawns spikes for a while, then draws and
// advances two pools of records, spikes first and sparks second. A spike spawns its sparks from
// inside its own update, so Spikes must run before Sparks for them to show in the same frame. The
// class has no fields of its own; what lasts between frames lives in inherited records, where an
// age of 0 frees a slot. Frame 1 must be played, since it loads the images that later frames draw
// by slot number.
constexpr SpellFile kImages[] = {{0, "Spike01C_OL.png"}, {3, "Blur01C_OL.png"}, {5, "Blur01_GR.png"},
                                 {6, "Blur01_WH.png"},   {7, "Blur01_PI.png"},  {8, "Spark01_RE.png"},
                                 {9, "Spark02_WH.png"}};
constexpr SpellFile kSounds[] = {{0, "rush001_1.mp3"}};
constexpr int kReach = 64000; // the ring's half-width in 1/100 pixel

// Records of 20 ints: spikes 10-99 (tilt in hundredths of a degree, -9000 upright), sparks 100-999 with the glow
// fields and angles in tenths of a degree.
constexpr int kSpikeFirst = 10, kSpikeEnd = 100, kSparkFirst = 100, kSparkEnd = 1000;
namespace spike {
constexpr int kWidth = 3, kWidthGrowth = 4, kHeight = 5, kHeightGrowth = 6, kTilt = 7, kTiltStep = 8, kImage = 9;
constexpr int kAlpha = 10, kAlphaStep = 11;
} // namespace spike
namespace mote = queuedskills::mote;
constexpr int kSparkAlpha = 11, kSparkAlphaStep = 12;

class CSpell_01712 final : public queuedskills::QueuedSkill {
public:
    CSpell_01712(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {}

    int Animate(int f) override {
        // The timing is set before the early return, so it holds even when there is no system to
        // draw with.
        endFrame = 60;
        hitFrame = 16;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 60, 220);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            PlaySound(0);
        }
        // Three spikes on each of 20 frames make 60, within the 90 slots; at twelve sparks each
        // they ask for 720 of the 900 spark slots.
        if (f >= 10 && f <= 29)
            for (int i = 0; i < 3; ++i)
                SpawnSpike();
        Spikes();
        // Spikes leaves its last tint in the draw brightness and Sparks sets none, so white is
        // restored between them.
        plat::SetDrawBright(255, 255, 255);
        Sparks();
        // The pulse follows the last digit of the frame: 80 at frame 10, down to 8 at 19, then 80
        // again at 20.
        if (f >= 10 && f <= 29) FillScreen(*system, 0xFF6496, plat::kBlendAdd, 80 - 8 * (f % 10));
        // The two parts join at 30, as 70 - 2 * 20 is 30. The request is written on each frame, so
        // it returns to 0 after frame 34.
        system->shakeRequest = f >= 10 && f <= 19 ? 30 : f >= 20 && f <= 34 ? 70 - 2 * f : 0;
        return FrameResult(f);
    }

private:
    static void Bright(int64_t r, int64_t g, int64_t b) {
        plat::SetDrawBright(SaturateInt(r), SaturateInt(g), SaturateInt(b));
    }

    void SpawnSpike() {
        using namespace spike;
        SpellInt* r = SpawnRecord(kSpikeFirst, kSpikeEnd);
        if (!r) return;
        int64_t b = SpellRand(kReach);
        const int64_t c = SpellRand(35999);
        // Most spikes away from the middle: a near draw is drawn once more.
        if (b < kReach / 2) b = SpellRand(kReach);
        const double angle = Hundredths(c);
        r[PARTICLE_X] = int64_t{TargetX()} * 100 + PolarX(b, angle);
        // Cutting the vertical offset to a third turns the circle into a flat ellipse, so the ring
        // seems to lie on the ground.
        r[PARTICLE_Y] = int64_t{TargetY()} * 100 + PolarY(b, angle) / 3;
        // This is largest at the middle, where it adds 666 to the width and 20 to the growth
        // percent; at the rim it adds nothing.
        const int64_t near = kReach - b;
        r[kWidth] = near / 96 + 200 + SpellRand(200);
        r[kWidthGrowth] = near / 3200 + 100;
        r[kHeight] = near / 727 + 100 + SpellRand(100);
        r[kHeightGrowth] = near / 3200 + 100;
        // The spike leans away from the middle by up to 45 degrees, in proportion to its distance,
        // with one branch for each quarter of the circle. For c = 0 and b = 32000 the lean is 4500
        // * 32000 / 64000 = 2250, so the tilt is -6750. At c = 9000 and 27000 the spike stands
        // upright.
        int64_t tilt = 0;
        if (c < 9000)
            tilt = (9000 - c) / 2 * b / kReach - 9000;
        else if (c < 18000)
            tilt = -9000 - (c - 9000) / 2 * b / kReach;
        else if (c < 27000)
            tilt = -9000 - (27000 - c) / 2 * b / kReach;
        else
            tilt = (c - 27000) / 2 * b / kReach - 9000;
        r[kTilt] = tilt;
        r[kTiltStep] = 0;
        r[kImage] = 0;
        // Even the narrowest spike, width 200, starts at 466 and so stays above 255 for its first
        // nine drawings before it visibly fades.
        r[kAlpha] = r[kWidth] / 3 + 400;
        r[kAlphaStep] = -25;
    }
    void Spikes() {
        using namespace spike;
        ForEachLive(kSpikeFirst, kSpikeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE];
            // The factor t drives the eruption: it scales the spike and its blur by age, while the
            // glows at the foot are drawn without it.
            const double t = CGameSystem::TweenReal(1.0, 6, TWEEN_EASE_OUT, 4.0, static_cast<int>(a));
            const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
            const double tilt = Hundredths(r[kTilt]);
            BlendAdd(int64_t{r[kAlpha]} + 150);
            Bright(255 - 2 * a, 255 - 7 * a, 255 - 6 * a);
            DrawRotatedXYAt(*this, r, w / 1000.0, h / 1000.0 / 2 + 0.2, 0, 5);
            DrawRotatedXYAt(*this, r, w / 1500.0, h / 1500.0 / 2 + 0.2, 0, 6);
            DrawRotatedXYAt(*this, r, w / 1500.0, h / 1500.0 / 2 + 0.2, 0, 6);
            DrawRotatedXYAt(*this, r, w / 1200.0 * t, h / 1000.0 * t, tilt, 3);
            BlendAdd(r[kAlpha]);
            // Green falls fastest, so the spike turns pink with age: at 30 the tint is 195, 45,
            // 135.
            Bright(255 - 2 * a, 255 - 7 * a, 255 - 4 * a);
            DrawRotatedXYAt(*this, r, w / 1000.0 * t, h / 1000.0 * t, tilt, r[kImage]);
            ++r[PARTICLE_AGE];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthGrowth], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightGrowth], 100);
            for (int field : {kWidthGrowth, kHeightGrowth}) {
                // Growth slows by two points a frame and stops at 100. A spike starting at 120
                // therefore grows for ten frames and then keeps its size.
                if (r[field] > 100) r[field] -= 2;
                if (r[field] < 100) r[field] = 100;
            }
            r[kTilt] += r[kTiltStep];
            r[kAlpha] += r[kAlphaStep];
            // The age is 2 on a single pass, so a spike throws its sparks once, using the width
            // after this frame's growth.
            if (r[PARTICLE_AGE] == 2) {
                for (int i = 0; i < 8; ++i)
                    SpawnSpark(r, false);
                for (int i = 0; i < 4; ++i)
                    SpawnSpark(r, true);
            }
            // The glows are drawn at alpha plus 150, so the record must outlive the point where
            // the spike's own alpha reaches zero.
            if (r[kAlpha] < -300) r[PARTICLE_AGE] = 0;
        });
    }
    void SpawnSpark(const SpellInt* from, bool late) {
        using namespace mote;
        SpellInt* r = SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        const int64_t w = from[spike::kWidth];
        r[PARTICLE_X] = from[PARTICLE_X] + SpellRandSigned(3200);
        r[PARTICLE_Y] = from[PARTICLE_Y] + SpellRandSigned(3200);
        r[kSpeed] = SpellRand((late ? 12 : 20) * w);
        r[kSpeedDivisor] = 120 + SpellRand(late ? 20 : 15);
        // The tilt is in hundredths of a degree and the spark's direction in tenths: upright,
        // -9000, becomes -900. Early sparks keep within 2 degrees of the spike, late ones within
        // 20.
        r[kDirection] = from[spike::kTilt] / 10 + SpellRandSigned(late ? 200 : 20);
        r[kRotation] = SpellRand(3599);
        r[kScale] = late ? 640 + SpellRand(10 * w) : SpellRand(480) + w / 2;
        r[kRotationStep] = 10 + SpellRand(30);
        r[kScaleDivisor] = 108 + SpellRand(late ? 8 : 10);
        r[kDirectionStep] = SpellRandSigned(late ? 10 : 36);
        r[kSparkAlpha] = late ? 300 + SpellRand(600) : 255;
        // With a step of 0 the early sparks stay at 255, so the alpha test in Sparks can end just
        // the late ones, after eleven frames at the soonest.
        r[kSparkAlphaStep] = late ? -30 : 0;
    }
    void Sparks() {
        using namespace mote;
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]), rotation = Tenths(r[kRotation]);
            BlendAdd(r[kSparkAlpha] / 2);
            system->DrawRotatedImage(x, y, scale / 3000.0, 0, Image(7), 1, 0, 1);
            BlendAdd(r[kSparkAlpha]);
            system->DrawRotatedImage(x, y, scale / 800.0, rotation, Image(8), 1, 0, 1);
            system->DrawRotatedImage(x, y, scale / 1000.0, rotation, Image(9), 1, 0, 1);
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 3);
            r[kSparkAlpha] += r[kSparkAlphaStep];
            if (r[kSparkAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
};

} // namespace spell01712

std::unique_ptr<CSpell> MakeSpell_01712(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01712::CSpell_01712>(spellId, param, battle);
}
