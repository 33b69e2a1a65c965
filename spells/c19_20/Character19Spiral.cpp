// The cure of 387: a flat magic circle opens in the middle of the screen, waves whirl out of it, and streaks of
// light and large sparks rise from below the screen.
#include "spells/c19_20/Character19.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character19 {

namespace spiral19 {

// Waves use records 0 to 499, rising sparks 4000 to 4999, streaks 5000 to 5999 and glows 6000 to
// 9999. The spawn calls and the updates in Run must agree on these ranges.
constexpr int kWavesEnd = 500;

// A wave whirling out of the circle (20 ints): at its distance from the centre along its angle, turned by it.
constexpr int kAngle = 3; // 1/100 degree
constexpr int kAngleStep = 4;
constexpr int kAngleStepFactor = 5;
constexpr int kDistance = 6;
constexpr int kDistanceFactor = 7;
constexpr int kScaleX = 8; // 1/1000
constexpr int kScaleXFactor = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYFactor = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
// Slot 3 is paired with slot 4 in this way; a new wave image needs its alpha-blended partner in
// the slot after it.
constexpr int kImage = 19; // additive copy; the alpha-blended copy is the next slot

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_OR.png"},  {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"}, {3, "Content/img1/Spell/Wave02_OR.png"},
    {4, "Content/img1/Spell/Wave01B_OR.png"}, {5, "Content/img1/Spell/CLine01_OR.png"},
    {6, "Content/img1/Spell/CLine02_CY.png"}, {7, "Content/img1/Spell/CLine02_YE.png"},
    {8, "Content/img1/Spell/Blur01_CY.png"},  {10, "Content/img1/Spell/MagicCircle02_OR.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "Content/se1/Spell/wind001_1.mp3"},     {2, "Content/se1/Spell/wind003.mp3"},
    {11, "Content/se1/Spell/zp_hol_001_2.mp3"}, {12, "Content/se1/Spell/impact005.mp3"},
    {13, "Content/se1/Spell/light001_2.mp3"},   {14, "Content/se1/Spell/light008_2.mp3"},
};

// Builds the scene up in stages on one frame counter: the circle from the start, streaks from
// frame 10, waves from 20 and sparks from 34, with spawning ended after frame 73 so that the last
// particles can fade.
class Spiral {
public:
    explicit Spiral(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        const int64_t v = f;
        // The 90 matches the length given in AnimateSpiral, and the shake below also ends by it.
        s_.DrawScreenDim(f, 90, 220);
        if (f == 1) {
            LoadSpellFiles(s_, kImages, kSounds, kFullPaths, kFullPaths);
            s_.PlaySound(1);
        }
        if (f == 12) s_.PlaySound(2);
        if (f == 40) {
            s_.PlaySound(11);
            s_.PlaySound(12);
        }
        // Climbs to 234 by frame 9, jumps to 700 in frame 10 and then loses 10 per frame, reaching
        // 0 in frame 80.
        BlendAdd(f <= 9 ? 26 * v : 700 - 10 * (v - 10));
        // The small term added per frame keeps the circle growing slowly after the tween has
        // ended.
        const double s = s_.system->TweenReal(3.0, 30, TWEEN_EASE_OUT, 3.0, f) + 0.01 * f;
        DrawTransformed(s_, 960, 648, s, s / 3, Degrees(v * 8), 10);
        // One wave per frame at first and one more every 12 frames, up to 5 from frame 68. That
        // makes 150 waves in total, well within the 500 records.
        if (f >= 20 && f <= 73)
            for (int i = 0, n = (f - 20) / 12 + 1; i < n; ++i)
                SpawnWave(v);
        s_.ForEachLive(0, kWavesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Wave(r); });
        if (f >= 10 && f <= 73) {
            // One streak per frame stays within 100 pixels of the middle, while the others spread
            // by 24 pixels more each frame: 0 in frame 10, 960 in frame 50.
            Streak(v, 100);
            for (int i = 0, n = f / 10 + 1; i < n; ++i)
                Streak(v, 24 * (v - 10));
        }
        // The count is 0 until frame 33, so the first spark rises in frame 34; from frame 64 there
        // are four per frame.
        if (f >= 24 && f <= 73)
            for (int i = 0, n = (f - 24) / 10; i < n; ++i)
                SpawnRisingSpark(s_, 4000, 5000, 0);
        // Drawn once per frame, whether or not a streak is alive, so the streaks' children share
        // these divisors within a frame. Separate statements fix the order of the two draws.
        const int childSpeedDivisor = 125 + SpellRand(10);
        const int childScaleDivisor = 110 + SpellRand(5);
        s_.UpdateTrailParticles(5000, 6000, 6000, 10000, 2, 200, 1, childSpeedDivisor, 12, childScaleDivisor);
        s_.UpdateGlowParticlesAlpha(4000, 5000, 50, 50);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        if (f >= 48 && f <= 57) FlashWhite(s_, 100 - 10 * (v - 48));
        // Grows from 10 to 34 by frame 73, then falls to 16 and runs out by 1 per frame.
        if (f >= 1 && f <= 73)
            SetShake(s_, v / 3 + 10);
        else
            SetShake(s_, f >= 74 && f <= 89 ? 90 - v : 0);
        s_.HitStop(f, 50, 54, 50);
    }

private:
    void SpawnWave(int64_t f) {
        SpellInt* r = s_.SpawnRecord(0, kWavesEnd);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 64800 - SpellRandSigned(12000);
        r[kAngle] = SpellRand(35999);
        // A wave starts by turning 40 to 80 degrees per frame and keeps 85 to 90 percent of that
        // from one frame to the next, so it whirls quickly and then settles: 6000, 5400, 4860.
        r[kAngleStep] = 6000 + SpellRandSigned(2000);
        r[kAngleStepFactor] = 90 - SpellRand(5);
        // Later waves start farther out and larger: 2 to 7 pixels from the centre in frame 20,
        // about 7 to 23 in frame 73.
        r[kDistance] = 10 * f + SpellRand(20 * f + 100);
        r[kDistanceFactor] = 105 + SpellRand(5);
        r[kScaleX] = 20 * f + SpellRand(30 * f + 100) + 10;
        r[kScaleXFactor] = 100 + SpellRandSigned(5);
        r[kScaleY] = r[kScaleX] / 3;
        // Shares the width's factor, so the height stays close to a third of the width and the
        // wave keeps the tilt of the circle.
        r[kScaleYFactor] = r[kScaleXFactor].Get();
        r[kAlpha] = 300 + SpellRand(150);
        // With an alpha of 300 to 450, a wave lasts between 10 and 29 frames.
        r[kAlphaStep] = 16 + SpellRand(16);
        r[kImage] = 3;
    }

    void Wave(SpellInt* r) {
        const double angle = Hundredths(r[kAngle]);
        const int64_t px = PixelsOf(r[PARTICLE_X] + PolarX(r[kDistance], angle));
        const int64_t py = PixelsOf(r[PARTICLE_Y] + PolarY(r[kDistance], angle));
        BlendAlpha(r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        // The lower copy is about 4 percent larger (960 against 1000), which leaves a thin edge
        // around the additive copy drawn over it.
        DrawTransformed(s_, SaturateInt(px), SaturateInt(py), r[kScaleX] / 960.0, r[kScaleY] / 960.0, angle,
                        SaturateInt(r[kImage] + 1));
        BlendAdd(r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        DrawTransformed(s_, SaturateInt(px), SaturateInt(py), r[kScaleX] / 1000.0, r[kScaleY] / 1000.0, angle,
                        r[kImage].Get());
        r[PARTICLE_AGE] += 1;
        r[kAngle] += r[kAngleStep];
        r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
        r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        r[kAlpha] -= r[kAlphaStep];
        // Gives the record up once the wave has faded below zero, making room for later ones.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // A streak rising from below the screen within `spread` pixels of its middle.
    void Streak(int64_t f, int64_t spread) {
        // The draws are taken one by one before the call, because the order of evaluation of
        // function arguments is not fixed. The streak starts at a height of 1350 pixels and heads
        // up at -9000.
        const int x = SaturateInt((960 + int64_t{SpellRandSigned(spread)}) * 100);
        // Speeds rise with the frame: 8000 to 40000 in frame 10, 20600 to 103000 in frame 73.
        const int speed = SaturateInt(200 * f + SpellRand(800 * f + 24000) + 6000);
        const int factor = 100 + SpellRand(4);
        const int stretch = 100 + SpellRand(300);
        s_.SpawnTrailParticle(5000, 6000, x, 135000, speed, factor, -9000, 0, 200, stretch, 255, 5, 0, 5);
    }

    CSpell& s_;
};

} // namespace spiral19

// Frame 48 is also where the white flash begins; the two belong together if the timing is moved.
int AnimateSpiral(CSpell& spell, int frame) {
    return RunAnimation<spiral19::Spiral>(spell, frame, 48, 90);
}

} // namespace character19
