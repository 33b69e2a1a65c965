// Spells 951 and 952: mandalas stepping in from the left edge toward the target's height, shedding feathers that
// leave dust, while streaks fly across the screen; 952 adds a second wave of mandalas and streaks from the right.
#include "spells/c47_48/Character47.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character47 {

namespace character47mandalas {

// A mandala record (records 0..19).
constexpr int kMandalaFirst = 0, kMandalaEnd = 20;
// Scale is in thousandths, rotation in 1/100 degree, and the blend value starts at 0. The image
// slot also tells a left mandala (10) from a right one (30) and leads to its feathers at slot + 1.
constexpr int kScale = 3, kScalePercent = 4, kRotation = 5, kRotationStep = 6, kBlend = 7, kImage = 19;
// Feathers of the left mandalas (image 10) and of the right ones (image 30).
constexpr int kLeftFeatherFirst = 5500, kLeftFeatherEnd = 6000, kRightFeatherFirst = 5000, kRightFeatherEnd = 5500;

// Each frame runs as a chain: mandalas shed feathers, feathers shed dust, and the glow updates at
// the end move and draw both. Each link writes into a record range behind the one being walked, so
// the order in Run lets a new feather leave dust on its first frame. The class itself holds no
// progress; that sits in the spell's records.
class Mandalas {
public:
    explicit Mandalas(CSpell& s) : s_(s), sys_(*s.system), second_(s.spellId == 952) {}

    void Run(int frame) {
        const int64_t f = frame;
        // Each spell dims for its own length: 952's longer end frame carries its dim with it.
        s_.DrawScreenDim(frame, s_.endFrame, 220);
        if (f == 1) Load();
        const int64_t cy = s_.TargetCenterY();
        // Four mandalas, on frames 8, 10, 12 and 14. They go from x = 19 to 307 pixels, rise 24
        // pixels from the target's height, grow from scale 0.6 to 0.84 and turn from 32 to -40
        // degrees.
        if (f >= 8 && f <= 14 && f % 2 == 0)
            SpawnMandala(4800 * f - 36500, cy * 100 - 400 * f + 3200, 40 * f + 280, 12800 - 1200 * f, 10);
        // The mirrored wave has three, on frames 26, 28 and 30: x runs from 1920 down to 1728
        // pixels, the scale from 0.6 to 0.76 and the angle from 148 to 196 degrees.
        if (second_ && f >= 26 && f <= 30 && f % 2 == 0)
            SpawnMandala(316800 - 4800 * f, cy * 100 - 400 * f + 10400, 40 * f - 440, 1200 * f - 16400, 30);
        UpdateMandalas();
        Dust(kLeftFeatherFirst, kLeftFeatherEnd, 0);
        // The condition matters: in 951 records 5000..5499 belong to the streaks, and Dust would
        // read them as feathers.
        if (second_) Dust(kRightFeatherFirst, kRightFeatherEnd, 20);
        // 952 needs 5000..5499 for its right feathers, so its streaks move down to 3000..4999.
        const int trailFirst = second_ ? 3000 : 4000, trailEnd = second_ ? 5000 : 5500;
        if (f >= 8 && f <= 31) {
            // The same line picture in both spells, but slot 30 is taken by the right mandala in
            // 952.
            const int image = second_ ? 14 : 30;
            for (int i = 0; i < (second_ ? 2 : 3); ++i)
                Streak(trailFirst, trailEnd, -48000, cy, 32 * f, 24000, f, 0, image, 0);
            // Extra streaks in a narrow band thin out while the band above widens from 256 to 992
            // pixels. 951 adds six on frame 8 and none from frame 29; 952 adds four on frame 8 and
            // none from frame 27.
            for (int64_t i = 0; i < (32 - f) / (second_ ? 6 : 4); ++i)
                Streak(trailFirst, trailEnd, -48000, cy, 160, 24000, f, 0, image, 0);
        }
        if (second_ && f >= 26 && f <= 49) {
            // Same pattern as on the left, 18 frames later and from 480 pixels beyond x = 1920;
            // subtracting 576, or 32 * 18, makes the spread start at 256 again.
            for (int i = 0; i < 3; ++i)
                Streak(trailFirst, trailEnd, 240000, cy, 32 * f - 576, 9600, f, 18000, 34, 20);
            for (int64_t i = 0; i < (50 - f) / 4; ++i)
                Streak(trailFirst, trailEnd, 240000, cy, 160, 9600, f, 18000, 34, 20);
        }
        // Drawn ahead of the call, which holds a second random number; as two arguments their
        // order would be open.
        const int childSpeedDivisor = SpellRand(10) + 125;
        s_.UpdateTrailParticles(trailFirst, trailEnd, 6000, 10000, 2, 200, 1, childSpeedDivisor, 12,
                                SpellRand(5) + 110);
        if (second_) s_.UpdateGlowParticles(kRightFeatherFirst, kRightFeatherEnd, 100, 100);
        s_.UpdateGlowParticles(kLeftFeatherFirst, kLeftFeatherEnd, 100, 100);
        // Comes last because feathers and streaks both feed this range, and it puts the dust over
        // the feathers.
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        if (second_) {
            // The first shake falls from 32 to 13 and is cut off by the second wave, which jumps
            // to 64 on frame 28 and falls by 2 a frame to 2 on frame 59.
            if (f >= 8 && f <= 27) sys_.shakeRequest = SaturateInt(40 - f);
            if (f >= 28 && f <= 59) sys_.shakeRequest = SaturateInt((60 - f) * 2);
            s_.HitStop(frame, 12, 14, 35);
            s_.HitStop(frame, 30, 34, 50);
        } else {
            if (f >= 8 && f <= 44) sys_.shakeRequest = SaturateInt(45 - f);
            s_.HitStop(frame, 12, 16, 50);
        }
    }

private:
    void Load() {
        LoadOwnSound(s_);
        static constexpr SpellFile kShared[] = {{0, "Blur01_OR"},           {1, "Spark01_YE"}, {2, "Spark02_WH"},
                                                {10, "Mandara_47Orrin_02"}, {11, "Blur01_OR"}, {12, "Feather01_YE"}};
        static constexpr SpellFile kFirst[] = {{30, "CLine01_OR"}};
        // The right side's pictures sit 20 slots above their left counterparts (0 and 20, 10 and
        // 30, 14 and 34), which is why its dust and streak children are given image 20.
        static constexpr SpellFile kSecond[] = {{14, "CLine01_OR"},   {20, "Blur01_PI"},          {21, "Spark01_PU"},
                                                {22, "Spark02_WH"},   {30, "Mandara_47Orrin_03"}, {31, "Blur01_PI"},
                                                {32, "Feather01_PU"}, {34, "CLine01_PI"}};
        LoadImageFiles(s_, kShared, kSpellImageStems);
        if (second_)
            LoadImageFiles(s_, kSecond, kSpellImageStems);
        else
            LoadImageFiles(s_, kFirst, kSpellImageStems);
    }

    void SpawnMandala(int64_t x, int64_t y, int64_t scale, int64_t rotation, int image) {
        SpellInt* r = s_.SpawnRecord(kMandalaFirst, kMandalaEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kScale] = scale;
        r[kScalePercent] = 108;
        r[kRotation] = rotation;
        r[kRotationStep] = 0;
        r[kBlend] = 0;
        r[kImage] = image;
    }

    void UpdateMandalas() {
        s_.ForEachLive(kMandalaFirst, kMandalaEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], scale = r[kScale], rotation = r[kRotation];
            const int image = r[kImage].Get();
            SpellBlend(plat::kBlendAdd, r[kBlend]);
            sys_.DrawRotatedImage(SpellPixels(x), SpellPixels(y), static_cast<double>(scale) / 1000,
                                  Hundredths(rotation), s_.Image(image), 1, 0, 1);
            // One feather a frame while the mandala is young, thrown within 12 degrees of its
            // angle. Speed and size ranges grow with the mandala: scale 600 allows speeds from
            // 2000 to about 14000. Starting at 600 and losing 20 to 40 a step, a feather's alpha
            // needs 15 to 30 steps to reach 0.
            if (r[PARTICLE_AGE] < 16) {
                const bool right = image == 30;
                SpawnGlow(s_, right ? kRightFeatherFirst : kLeftFeatherFirst,
                          right ? kRightFeatherEnd : kLeftFeatherEnd,
                          {.x = x + SpellRandSigned(10000),
                           .y = y + SpellRandSigned(10000) + 8000,
                           .speed = SaturateInt(int64_t{SpellRand(scale * 20)} + 2000),
                           .speedDivisor = SpellRand(10) + 105,
                           .direction = SaturateInt(rotation + SpellRandSigned(1200)),
                           .directionStep = -SpellRand(200),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(1200) + 100,
                           .scale = SaturateInt(int64_t{SpellRand(scale * 8)} + 100),
                           .scaleDivisor = SpellRand(5) + 105,
                           .alpha = 600,
                           .alphaStep = -(SpellRand(20) + 20),
                           .image = image + 1});
            }
            r[PARTICLE_AGE] += 1;
            // The growth eases out: 108 percent, then 107, down to 101, after which the scale
            // stands still. A scale of 600 ends near 850.
            r[kScale] = ScaleDiv(r[kScale], r[kScalePercent], 100);
            if (r[kScalePercent] > 100) r[kScalePercent] -= 1;
            r[kRotation] += r[kRotationStep];
            // Fades in by 45 a frame and out by 15, so leaving takes three times as long as
            // arriving. The record is freed once the value drops below 0.
            if (r[PARTICLE_AGE] < 10)
                r[kBlend] += 45;
            else
                r[kBlend] -= 15;
            if (r[kBlend] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // One mote of dust from every live feather of [first, end).
    void Dust(int first, int end, int image) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpawnGlow(s_, 6000, 10000,
                      {.x = r[PARTICLE_X] + SpellRandSigned(1000),
                       .y = r[PARTICLE_Y] + SpellRandSigned(1000),
                       .speed = SpellRand(r[glow::kSpeed]),
                       .speedDivisor = SpellRand(10) + 105,
                       .direction = SaturateInt(r[glow::kDirection] + SpellRandSigned(1200)),
                       .directionStep = SpellRandSigned(120),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(1000) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
        });
    }

    void Streak(int first, int end, int x, int64_t cy, int64_t spread, int speedRange, int64_t f, int direction,
                int image, int child) {
        // Each random number gets its own statement, which fixes the order they are drawn in.
        const int y = SaturateInt((cy + SpellRandSigned(spread)) * 100);
        // Later streaks are faster and more varied: with a range of 24000, frame 8 gives 13600
        // plus up to 30400, and frame 31 gives 18200 plus up to 48800.
        const int speed = SaturateInt(12000 + 200 * f + SpellRand(800 * f + speedRange));
        const int speedDivisor = SpellRand(4) + 100;
        const int scale = SpellRand(300) + 100;
        s_.SpawnTrailParticle(first, end, x, y, speed, speedDivisor, direction, 0, 200, scale, 255, image, child, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool second_;
};

} // namespace character47mandalas

// The hit falls on the start of the first hit stop in 951, but on the first right-hand mandala in
// 952.
int AnimateMandalas(CSpell& spell, int frame) {
    const bool second = spell.spellId == 952;
    return RunAnimation<character47mandalas::Mandalas>(spell, frame, second ? 26 : 12, second ? 76 : 56);
}

} // namespace character47
