// Spell 962: a fan of violet swords springs up round the target and leans outward, under three great swords; each
// sword throws sparks as it appears, and glows rise from below the screen.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character48 {

namespace swords48 {

// Run spawns swords on frames 10 and 11, steps them, then steps the sparks they threw, so new
// sparks are drawn on the frame they appear. Swords, sparks and glows live in separate index
// ranges of the spell's record pool, end excluded, and the field constants give the same indices
// different meanings for swords and sparks. The 63 swords fit their 90 slots, and their 9 sparks
// each, 567 in all, fit the 900 behind them. The rings keep no record and follow from the frame
// number.
constexpr int kSwordFirst = 10, kSwordEnd = 100, kSparkFirst = 100, kSparkEnd = 1000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Sword fields.
constexpr int kWidth = 3, kWidthGrowth = 4, kLength = 5, kLengthGrowth = 6, kAngle = 7, kAlpha = 10, kAlphaStep = 11;
// Spark fields.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10, kSparkAlpha = 11, kSparkAlphaStep = 12;

double Real(int64_t v) {
    return static_cast<double>(v);
}

// The lean of a fan sword from straight up, by the quadrant of its direction d from the target (at most 45 degrees
// at the rim, c the distance out of 24000).
int64_t Lean(int64_t d, int64_t c) {
    // Angles are hundredths of a degree and -9000 points straight up. On the rim (c = 24000) d = 0
    // gives 4500 - 9000 = -4500, up and to the right; halfway out (c = 12000) d = 4500 gives 1125
    // - 9000 = -7875.
    if (d < 9000) return (9000 - d) / 2 * c / 24000 - 9000;
    if (d < 18000) return -9000 - (d - 9000) / 2 * c / 24000;
    // The quadrants join without a jump: d = 18000 on the rim gives -13500 here, as the line above
    // approaches it, and d = 27000 gives -9000 at any distance.
    if (d < 27000) return -9000 - (27000 - d) / 2 * c / 24000;
    return (d - 27000) / 2 * c / 24000 - 9000;
}

class Swords {
public:
    // The system pointer of the spell must be set, as it is dereferenced here.
    explicit Swords(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 44, 220);
        if (f == 1) Load();
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        // The fades in Rings are written for frame 10 onward; earlier frames would give higher
        // alphas and a smaller ring.
        if (f >= 10) Rings(f, tx, ty);
        if (f == 10 || f == 11)
            for (int i = 0; i < 30; ++i)
                FanSword(tx, ty);
        if (f == 10) {
            // The middle sword stands upright. The two beside it, 180 pixels out, are turned the
            // opposite way to the fan: the right one leans left (-13000) and the left one leans
            // right (-5000), so both tilt in over the target.
            GreatSword(tx * 100, ty * 100, 1200, 1800, -9000);
            GreatSword(tx * 100 + 18000, ty * 100, 1100, 1350, -13000);
            GreatSword(tx * 100 - 18000, ty * 100, 1100, 1350, -5000);
        }
        s_.ForEachLive(kSwordFirst, kSwordEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateSword(r); });
        // Must follow the sword pass, which spawns the sparks.
        Sparks();
        // The count falls from 16 on frame 8 to 1 on frame 23, 136 in all, spread up to 384 pixels
        // to either side of the centre.
        if (f >= 8 && f <= 23)
            for (int64_t i = 0; i < 24 - f; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd,
                                   int64_t{s_.TargetCenterX()} * 100 + int64_t{SpellRandSigned(384)} * 100, 7, 2000,
                                   -100, kRisingSparkY, kRisingSparkRanges);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The flash starts at 80 on frame 10 and is down to 24 on frame 17, its last.
        if (f >= 10 && f <= 17) FillScreen(sys_, 0x64C8FF, plat::kBlendAdd, SaturateInt(160 - 8 * f));
        if (f >= 7 && f <= 29) sys_.shakeRequest = SaturateInt((30 - f) * 2);
        s_.HitStop(frame, 13, 15, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00962.ogg");
        static constexpr SpellFile kImages[] = {{0, "Sword01C_PU"}, {3, "Blur01C_PU"},  {4, "Blur01_PU"},
                                                {5, "Blur01_PI"},   {6, "Blur01_WH"},   {7, "Blur01_BL"},
                                                {8, "Spark01_PU"},  {9, "Spark02_WH"},  {10, "Line02_PU"},
                                                {11, "SRing01_PI"}, {12, "SRing01B_PI"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
    }

    void Rings(int64_t f, int64_t tx, int64_t ty) {
        plat::SetDrawBright(255, 255, 255);
        // Reaches 0 on frame 20, when the ring has grown from scale 3 to 4. The two later fades in
        // this method reach 0 on frame 40.
        SpellBlend(plat::kBlendAdd, 1000 - 50 * f);
        const double scale = 3 + 0.1 * Real(f - 10);
        // A third of the width as height makes the ring look flat on the ground.
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), scale, scale / 3, 0, 11);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), scale, scale / 3, 0, 12);
        SpellBlend(plat::kBlendAdd, 400 - 10 * f);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 5.0, 6.0, -angles::kQuarterTurn, 10);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 5.0, 3.0, -angles::kQuarterTurn, 10);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty - 120), 3.0, 3.0, -angles::kQuarterTurn, 4);
        // The same draw again: in additive mode the second pass adds its light to the first.
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty - 120), 3.0, 3.0, -angles::kQuarterTurn, 4);
        SpellBlend(plat::kBlendAdd, 800 - 20 * f);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 6.0, 2.0, 0, 5);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 3.0, 1.0, 0, 6);
    }

    void FanSword(int64_t tx, int64_t ty) {
        int64_t c = SpellRand(24000);
        // A distance in the inner half is drawn once more, so about a quarter of the swords, not
        // half, end up there and the fan is denser toward the rim.
        if (c < 12000) c = SpellRand(24000);
        const int64_t d = SpellRand(35999), rest = 24000 - c;
        SpellInt* r = s_.SpawnRecord(kSwordFirst, kSwordEnd);
        if (!r) return;
        const double a = Hundredths(d);
        r[PARTICLE_X] = tx * 100 + PolarX(c, a);
        // The height is divided by 3 to lay the circle of swords flat, like the rings.
        r[PARTICLE_Y] = ty * 100 + PolarY(c, a) / 3;
        // The nearer the target, the larger rest and with it the sword: width runs from about 200
        // to 400 on the rim and from 400 to 600 at the centre.
        r[kWidth] = rest / 120 + SpellRand(200) + 200;
        r[kLength] = rest / 375 + SpellRand(100) + 150;
        // Growth is a percentage per frame: 100 on the rim, which keeps the size, up to 120 at the
        // centre.
        r[kWidthGrowth] = rest / 1200 + 100;
        r[kLengthGrowth] = rest / 1200 + 100;
        // Alpha also sets the lifetime. Width 300 gives 500, which at -30 a frame falls below zero
        // on the 17th step.
        r[kAlpha] = r[kWidth] / 3 + 400;
        r[kAlphaStep] = -30;
        r[kAngle] = Lean(d, c);
    }

    void GreatSword(int64_t x, int64_t y, int width, int length, int angle) {
        SpellInt* r = s_.SpawnRecord(kSwordFirst, kSwordEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kWidth] = width;
        r[kLength] = length;
        r[kAngle] = angle;
        r[kWidthGrowth] = 100;
        r[kLengthGrowth] = 100;
        // Outlasts the fan: 900 is exactly 0 after 30 steps, and only the 31st, on frame 40 for a
        // sword from frame 10, ends the record.
        r[kAlpha] = 900;
        r[kAlphaStep] = -30;
    }

    void UpdateSword(SpellInt* r) {
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        const double w = Real(r[kWidth]), l = Real(r[kLength]), angle = Hundredths(r[kAngle]);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, 2 * r[kAlpha]);
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), w / 1000, l / 1000 / 2.4, 0, 5);
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), w / 1500, l / 1500 / 2.4, 0, 6);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // The blade springs to full size over its first five frames; the two glows above are drawn
        // without this factor.
        const double t = CGameSystem::TweenReal(1.0, 5, TWEEN_EASE_OUT, 4.0, r[PARTICLE_AGE].Get());
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), w / 1200 * t, l / 1000 * t, angle, 3);
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), w / 1000 * t, l / 1000 * t, angle, 0);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthGrowth], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthGrowth], 100);
        // Growth eases off by 2 a frame and stops at 100, since anything lower would shrink the
        // sword. From 120 that takes ten frames, and an odd 101 is caught at 100.
        if (r[kWidthGrowth] > 100) r[kWidthGrowth] = r[kWidthGrowth] - 2 < 100 ? 100 : r[kWidthGrowth] - 2;
        if (r[kLengthGrowth] > 100) r[kLengthGrowth] = r[kLengthGrowth] - 2 < 100 ? 100 : r[kLengthGrowth] - 2;
        r[kAlpha] += r[kAlphaStep];
        // The equality lets each sword throw its sparks once. It reads the width already grown on
        // this step.
        if (r[PARTICLE_AGE] == 2) SwordSparks(r);
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // A braced list draws its random numbers in order: the offset first, then the fields as listed.
    struct SparkSpawn {
        int64_t dx, dy, speed, divisor, direction, rotation, size, rotationStep, sizeDivisor, directionStep, alpha,
            alphaStep;
    };

    void SwordSparks(const SpellInt* r) {
        // Sword angles are in hundredths of a degree but spark directions in tenths, so -9000
        // becomes -900.
        const int64_t sw = r[kWidth], a = r[kAngle] / 10;
        // These five stay within about 2 degrees of the blade and keep their alpha, so only their
        // shrinking ends them.
        for (int i = 0; i < 5; ++i)
            Spark(r, {.dx = SpellRandSigned(3200),
                      .dy = SpellRandSigned(3200),
                      .speed = SpellRand(20 * sw),
                      .divisor = SpellRand(15) + 115,
                      .direction = a + SpellRandSigned(20),
                      .rotation = SpellRand(3599),
                      .size = SpellRand(480) + sw,
                      .rotationStep = SpellRand(30) + 10,
                      .sizeDivisor = SpellRand(10) + 108,
                      .directionStep = SpellRandSigned(20),
                      .alpha = 255,
                      .alphaStep = 0});
        // These four scatter up to about 20 degrees and also fade by 30 a frame, so either size or
        // alpha may end them.
        for (int i = 0; i < 4; ++i)
            Spark(r, {.dx = SpellRandSigned(3200),
                      .dy = SpellRandSigned(3200),
                      .speed = SpellRand(15 * sw),
                      .divisor = SpellRand(20) + 120,
                      .direction = a + SpellRandSigned(200),
                      .rotation = SpellRand(3599),
                      .size = SpellRand(12 * sw) + 640,
                      .rotationStep = SpellRand(30) + 10,
                      .sizeDivisor = SpellRand(8) + 108,
                      .directionStep = SpellRandSigned(10),
                      .alpha = SpellRand(600) + 300,
                      .alphaStep = -30});
    }

    // Takes the sword's position, not its centre of light, as origin. The random numbers are
    // already drawn when the list is built, so a full range loses the spark but not its draws.
    void Spark(const SpellInt* sword, const SparkSpawn& k) {
        SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        r[PARTICLE_X] = sword[PARTICLE_X] + k.dx;
        r[PARTICLE_Y] = sword[PARTICLE_Y] + k.dy;
        r[kSpeed] = k.speed;
        r[kSpeedDivisor] = k.divisor;
        r[kDirection] = k.direction;
        r[kRotation] = k.rotation;
        r[kSize] = k.size;
        r[kRotationStep] = k.rotationStep;
        r[kSizeDivisor] = k.sizeDivisor;
        r[kDirectionStep] = k.directionStep;
        r[kSparkAlpha] = k.alpha;
        r[kSparkAlphaStep] = k.alphaStep;
    }

    void Sparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            const double size = Real(r[kSize]);
            SpellBlend(plat::kBlendAdd, r[kSparkAlpha]);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 2000, 0, 7);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 800, 0, 8);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 1000, Tenths(r[kRotation]), 9);
            ++r[PARTICLE_AGE];
            const double d = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            // Here the divisor slows the spark: 6000 at 120 becomes 5000.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // Size 330 with divisor 110 becomes 300 - 3 = 297.
            r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - int64_t{3};
            r[kRotation] += r[kRotationStep];
            r[kSparkAlpha] += r[kSparkAlphaStep];
            if (r[kSize] < 10 || r[kSparkAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // Puts the blend mode back, so that later drawing does not inherit the sparks' additive
        // mode.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace swords48

int AnimateSwords(CSpell& s, int frame) {
    return RunAnimation<swords48::Swords>(s, frame, 7, 44);
}

} // namespace character48
