// A wide band of pink spikes sweeps across the screen at the target's height, each spike popping up, flaring and
// throwing fine and coarse sparks, while the screen pulses pink and shakes.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Wedge.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01955 {

// Sweeps a moving cluster of spikes across the screen, three new ones a frame, using one range of
// particle records for spikes and one for sparks. SpawnSpikes fixes a spike's size, lean and life
// from its distance and direction to the cluster's centre; Spikes then draws and ages it and has
// it throw its sparks once. Sparks runs after Spikes, so new sparks are drawn on the same frame.
// Positions are in 1/100 pixel.
constexpr int kSpikeFirst = 10, kSpikeEnd = 300;
constexpr int kSparkFirst = 300, kSparkEnd = 2000;

// A spike of the band: grows for a few frames, then holds its size while its strength runs out.
namespace spike {
constexpr int kWidth = 3, kWidthGrowth = 4, kHeight = 5, kHeightGrowth = 6, kAngle = 7, kAngleStep = 8, kImage = 9,
              kStrength = 10, kStrengthStep = 11;
}
// A spark thrown by a spike (angles in tenths of a degree), in the layout the shared spark advance moves.
namespace spark1955 {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10, kStrength = 11, kStrengthStep = 12;
}

constexpr SpellFile kImages[] = {{0, "Spike01C_OL.png"}, {3, "Blur01C_OL.png"}, {5, "Blur01_GR.png"},
                                 {6, "Blur01_WH.png"},   {7, "Blur01_PI.png"},  {8, "Spark01_RE.png"},
                                 {9, "Spark02_WH.png"}};

// The lean of a spike at direction g (1/100 degree) and distance d from the band's centre: away from the vertical
// through the centre by half its angular distance from it, in proportion to d / 50000.
int64_t Lean(int64_t g, int64_t d) {
    // At distance 50000 the lean is full: g 0 gives -4500 and g 18000 gives -13500, 45 degrees to
    // either side of the upright -9000. At distance 25000, g 0 gives -6750. The branches meet at
    // the quarter turns, and multiplying by d before dividing by 50000 keeps the fraction from
    // being lost.
    if (g < 9000) return -9000 + (9000 - g) / 2 * d / 50000;
    if (g < 18000) return -9000 - (g - 9000) / 2 * d / 50000;
    if (g < 27000) return -9000 - (27000 - g) / 2 * d / 50000;
    return -9000 + (g - 27000) / 2 * d / 50000;
}

// Growth above 100 eases off by 2 a frame and stops at 100.
void Ease(SpellInt& growth) {
    // An odd value needs both lines: 101 drops to 99 and is lifted back to 100. From 120, growth
    // is over after ten frames.
    if (growth > 100) growth -= 2;
    if (growth < 100) growth = 100;
}

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        if (f >= 6 && f <= 29) SpawnSpikes(f);
        Spikes();
        // Spikes leaves its last tint set, which would colour the sparks and the pulse as well.
        plat::SetDrawBright(255, 255, 255);
        Sparks();
        // Two pulses, each falling from 80 to 8, over frames 10 to 19 and 20 to 29.
        if (f >= 10 && f <= 29) FillScreen(sys_, 0xFF6496, plat::kBlendAdd, 80 - (frame % 10) * 8);
        int shake = 0;
        if (f >= 10 && f <= 19) shake = 30;
        // Carries on from the steady 30 without a jump and falls by 2 a frame, to 2 on frame 34.
        if (f >= 20 && f <= 34) shake = 70 - 2 * frame;
        sys_.shakeRequest = shake;
    }

private:
    void SpawnSpikes(int64_t f) {
        // One offset serves the three spikes of a frame, which d and g then set apart.
        const int64_t ox = SpellRandSigned(16000), oy = SpellRandSigned(16000), ty = s_.TargetY();
        for (int i = 0; i < 3; ++i) {
            SpellInt* r = s_.SpawnRecord(kSpikeFirst, kSpikeEnd);
            if (!r) continue;
            using namespace spike;
            const int64_t d = SpellRand(50000), g = SpellRand(35999);
            const double a = Hundredths(g);
            // The centre moves 100 pixels a frame, from -100 on frame 6 to 2200 on frame 29.
            // Dividing the vertical part by 3 flattens the circle of 500 pixels into an ellipse.
            r[PARTICLE_X] = f * 10000 - 70000 + ox + PolarX(d, a);
            r[PARTICLE_Y] = ty * 100 + oy + PolarY(d, a) / 3;
            // Spikes are largest in the middle: the width is 866 to 1066 at d 0 and 200 to 400 at
            // the rim, where growth is 100 percent, that is, none.
            r[kWidth] = (50000 - d) / 75 + 200 + SpellRand(200);
            r[kWidthGrowth] = (50000 - d) / 2500 + 100;
            r[kHeight] = (50000 - d) / 568 + 100 + SpellRand(100);
            r[kHeightGrowth] = r[kWidthGrowth];
            r[kAngle] = Lean(g, d);
            r[kAngleStep] = 0;
            r[kImage] = 0;
            r[kStrength] = r[kWidth] / 3 + 400;
            r[kStrengthStep] = -25;
        }
    }
    void Spikes() {
        s_.ForEachLive(kSpikeFirst, kSpikeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spike;
            const int64_t age = r[PARTICLE_AGE];
            const double k = CGameSystem::TweenReal(1.0, 6, TWEEN_EASE_OUT, 4.0, SaturateInt(age));
            const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
            const double angle = Hundredths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            SpellBlend(plat::kBlendAdd, r[kStrength] + 150);
            // Green fades fastest, which turns white to pink and then red: at age 36 the three are
            // 183, 3 and 39. The spike image, tinted further down, keeps more blue, 111 at that
            // age.
            plat::SetDrawBright(SaturateInt(255 - 2 * age), SaturateInt(255 - 7 * age), SaturateInt(255 - 6 * age));
            // The ground glows leave out k, so they do not take part in the spike's pop-up.
            sys_.DrawRotatedImageXY(x, y, w / 1000.0, h / 1000.0 / 2 + 0.2, 0, s_.Image(5), 1);
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImageXY(x, y, w / 1500.0, h / 1500.0 / 2 + 0.2, 0, s_.Image(6), 1);
            sys_.DrawRotatedImageXY(x, y, w / 1200.0 * k, h / 1000.0 * k, angle, s_.Image(3), 1);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            plat::SetDrawBright(SaturateInt(255 - 2 * age), SaturateInt(255 - 7 * age), SaturateInt(255 - 4 * age));
            sys_.DrawRotatedImageXY(x, y, w / 1000.0 * k, h / 1000.0 * k, angle, s_.Image(r[kImage]), 1);
            ++r[PARTICLE_AGE];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthGrowth], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightGrowth], 100);
            Ease(r[kWidthGrowth]);
            Ease(r[kHeightGrowth]);
            r[kAngle] += r[kAngleStep];
            r[kStrength] += r[kStrengthStep];
            // The blurs are drawn at strength + 150, so at 25 a frame they run out six frames
            // after the spike; -300 lies beyond both. A starting strength of 688 takes 40 frames
            // to get there.
            if (r[kStrength] < -300) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // The age has just been raised, so a spike passes here once, at age 2, and throws
            // eight fine sparks and four coarse ones.
            if (r[PARTICLE_AGE] != 2) return;
            for (int i = 0; i < 8; ++i)
                SpawnSpark(r, false);
            for (int i = 0; i < 4; ++i)
                SpawnSpark(r, true);
        });
    }
    void SpawnSpark(const SpellInt* p, bool coarse) {
        SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        using namespace spark1955;
        const int64_t width = p[spike::kWidth], angle = p[spike::kAngle];
        r[PARTICLE_X] = p[PARTICLE_X] + SpellRandSigned(3200);
        r[PARTICLE_Y] = p[PARTICLE_Y] + SpellRandSigned(3200);
        r[kSpeed] = SpellRand(width * (coarse ? 12 : 20));
        r[kSpeedDivisor] = 120 + SpellRand(coarse ? 20 : 15);
        // The spike's angle is in 1/100 degree and the spark's in 1/10, so an upright -9000
        // becomes -900. Fine sparks keep within 2 degrees of it, coarse ones within 20.
        r[kDirection] = angle / 10 + SpellRandSigned(coarse ? 200 : 20);
        r[kRotation] = SpellRand(3599);
        r[kSize] = coarse ? 640 + SpellRand(width * 10) : width / 2 + SpellRand(480);
        r[kRotationStep] = 10 + SpellRand(30);
        r[kSizeDivisor] = 108 + SpellRand(coarse ? 8 : 10);
        r[kDirectionStep] = SpellRandSigned(coarse ? 10 : 36);
        // Coarse sparks start at 300 to 900 and lose 30 a frame, so they last 10 to 30 frames;
        // fine ones hold 255.
        r[kStrength] = coarse ? 300 + SpellRand(600) : 255;
        r[kStrengthStep] = coarse ? -30 : 0;
    }
    void Sparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark1955;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double turn = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, r[kStrength] / 2);
            sys_.DrawRotatedImage(x, y, size / 3000.0, 0, s_.Image(7), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            sys_.DrawRotatedImage(x, y, size / 800.0, turn, s_.Image(8), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000.0, turn, s_.Image(9), 1, 0, 1);
            driftingsparks::Drift(r, true, 3, angles::kTenthDegree);
        });
        // Stands outside the loop so that it also clears the blend Spikes leaves set when no spark
        // is alive.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01955 final : public CSpell {
public:
    CSpell_01955(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // 60 is also the length given to DrawScreenDim, so the two must change together.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 16, 60); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01955

std::unique_ptr<CSpell> MakeSpell_01955(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01955::CSpell_01955>(spellId, param, battle);
}
