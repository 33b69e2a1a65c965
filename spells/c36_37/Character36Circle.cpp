// Spell 722: a flat spinning circle opens at the target and shoots more circles up, scroll comets rain down and
// later shoot up, and the vajra falls, hovers over the target while sparks and cyan orbs burst from it, then strikes.
#include "spells/c36_37/Character36.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c36_37/Character36Vajra.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character36 {

namespace circle722 {

// RisingCircle fields.
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kStep = 6, kStepPercent = 7, kScale = 8, kScalePercent = 9,
              kAngle = 10, kAlpha = 11;
// RisingOrb fields (angles in 1/10 degree).
constexpr int kOrbSpeed = 3, kOrbSpeedDivisor = 4, kOrbDirection = 5, kOrbAngle = 6, kOrbScale = 7, kOrbAngleStep = 8,
              kOrbScaleDivisor = 9;

// The trail; sparks right, left, up and scattered from the target while the vajra hovers; the burst as it plunges.
constexpr VajraEmitter kEmitters[] = {
    kVajraTrail,
    {.fromAge = 7,
     .toAge = 23,
     .count = 10,
     .atVajra = false,
     .xSpread = 0,
     .xSpreadPerAge = 0,
     .ySpread = 0,
     .speedBase = 2000,
     .speedRange = 10000,
     .speedRangePerAge = 0,
     .divisorBase = 120,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = true,
     .directionOffset = -9000,
     .directionSpread = 1600,
     .scaleBase = 500,
     .scaleRange = 4000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 120,
     .vajraAlpha = false},
    {.fromAge = 7,
     .toAge = 23,
     .count = 10,
     .atVajra = false,
     .xSpread = 0,
     .xSpreadPerAge = 0,
     .ySpread = 0,
     .speedBase = 2000,
     .speedRange = 10000,
     .speedRangePerAge = 0,
     .divisorBase = 120,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = true,
     .directionOffset = 9000,
     .directionSpread = 1600,
     .scaleBase = 500,
     .scaleRange = 4000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 120,
     .vajraAlpha = false},
    {.fromAge = 7,
     .toAge = 32,
     .count = 10,
     .atVajra = false,
     .xSpread = 0,
     .xSpreadPerAge = 1000,
     .ySpread = 0,
     .speedBase = 2000,
     .speedRange = 3000,
     .speedRangePerAge = 1000,
     .divisorBase = 110,
     .divisorRange = 10,
     .divisorRangePerAge = 1,
     .alongVajra = true,
     .directionOffset = 18000,
     .directionSpread = 800,
     .scaleBase = 500,
     .scaleRange = 2600,
     .scaleRangePerAge = 200,
     .scaleDivisorBase = 125,
     .vajraAlpha = false},
    {.fromAge = 7,
     .toAge = 23,
     .count = 10,
     .atVajra = false,
     .xSpread = 0,
     .xSpreadPerAge = 0,
     .ySpread = 0,
     .speedBase = 500,
     .speedRange = 10000,
     .speedRangePerAge = 0,
     .divisorBase = 125,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = false,
     .directionOffset = 0,
     .directionSpread = 35999,
     .scaleBase = 100,
     .scaleRange = 2000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 110,
     .vajraAlpha = false},
    {.fromAge = 24,
     .toAge = 24,
     .count = 50,
     .atVajra = true,
     .xSpread = 2400,
     .xSpreadPerAge = 0,
     .ySpread = 2400,
     .speedBase = 500,
     .speedRange = 20000,
     .speedRangePerAge = 0,
     .divisorBase = 125,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = true,
     .directionOffset = 0,
     .directionSpread = 4500,
     .scaleBase = 500,
     .scaleRange = 3000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 115,
     .vajraAlpha = false},
};
// emitterCount is written by hand and must equal the length of kEmitters: the trail, four hovering
// emitters and the burst make 6. An entry added there has to be counted here too.
constexpr VajraKind kKind{.shineWidth = 1500,
                          .shineHeight = 600,
                          .shineAlphaStep = -50,
                          .shineBase = 60,
                          .slowFrom = 8,
                          .slowTo = 23,
                          .slowDivisor = 20,
                          .emitters = kEmitters,
                          .emitterCount = 6};

// The first number is the image slot that the draw calls name. Slots 11 to 18 are left free on
// purpose, because Load puts the eight scroll images there.
constexpr SpellFile kFiles[] = {
    {0, "Content/img1/Spell/Blur01_WH.png"},   {1, "Content/img1/Spell/Spark01_WH.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Blur01_WH.png"},
    {20, "Content/img1/Spell/Vajra01_YE.png"}, {21, "Content/img1/Spell/Blur01_OR.png"},
    {22, "Content/img1/Spell/Shine02_OR.png"}, {23, "Content/img1/Spell/MagicCircle03_OR.png"},
    {30, "Content/img1/Spell/Blur01_OR.png"},  {31, "Content/img1/Spell/Spark01_YE.png"},
    {32, "Content/img1/Spell/Spark02_WH.png"}, {40, "Content/img1/Spell/Blur01_CY.png"},
    {41, "Content/img1/Spell/Ball02_CY.png"},
};

// Holds only two references; whatever lasts between frames lives in the spell's records. Those are
// shared out by index: vajras 1..9, shines 10..299, heads 300..399, stamps 400..999, circles
// 1000..1099, orbs 5500..5999, tinted glows 6000..7999, rising sparks 8000..9999. The same ints
// mean different things in each range, so the ranges must not overlap.
class Circle {
public:
    // s.system is dereferenced here, so it must already be set.
    explicit Circle(CSpell& s) : s_(s), sys_(*s.system) {}

    // Steps and draws one frame, with every event keyed to the frame number. The order of the
    // calls is also the layering, since additive images go over what is already drawn. Spawns come
    // before the matching update, so a new record is drawn in the frame that makes it.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 64, 210);
        if (f == 1) Load();
        // Drawn on every frame though only frames 15 to 34 use it, so the number of random draws
        // does not depend on that branch.
        const double r = CGameSystem::RandomStep(1.0, 0.01);
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        plat::SetDrawBright(255, 255, 255);
        // Frame 34 passes this test and the next one, so the round flash and the first flattened
        // ones overlap for one frame.
        if (f >= 15 && f <= 34) {
            SpellBlend(plat::kBlendAdd, 255);
            clamped::DrawXY(s_, tx, ty, 6 * r, 6 * r, 0, 21);
        }
        if (f >= 34) {
            // The computed alpha starts at 500 and so stays above 255 for a while: 260 on frame
            // 46, 240 on frame 47, 0 on frame 59.
            SpellBlend(plat::kBlendAdd, 500 - 20 * (f - 34));
            clamped::DrawXY(s_, tx, ty, 6.0, 0, 0, 21); // flat: shows nothing, kept as it stands
            clamped::DrawXY(s_, tx, ty, 3.0, 1.0, 0, 21);
            clamped::DrawXY(s_, tx, ty, 1.5, 0.5, 0, 21);
        }
        if (f >= 15) {
            // Alpha is 900 on frame 15, first drops under 255 on frame 37 (240) and reaches 0 on
            // frame 45. Meanwhile the scale grows from 1.8 to 5.4 and the circle turns 12 degrees
            // a frame.
            SpellBlend(plat::kBlendAdd, 900 - 30 * (f - 15));
            const double scale = 0.12 * static_cast<double>(f);
            clamped::DrawFlat(s_, tx, ty, scale, scale / 3, Hundredths(f * 1200), 23);
        }
        RisingCircles(f);
        UpdateVajraShines(s_, 10, 300);
        if (f == 8) SpawnVajra(s_, 1, 10, tx, ty, 132000, 16000, 9000);
        // Walked by index because StepVajra takes a record number; age 0 marks a free record. The
        // callback adds four orbs for each value of a from 17 to 32.
        for (int i = 1; i < 10; ++i)
            if (s_.Particle(i)[PARTICLE_AGE] >= 1)
                StepVajra(s_, i, s_.TargetX(), s_.TargetY(), kKind, 10, 300, [&](int64_t a) {
                    if (a >= 17 && a <= 32)
                        for (int k = 0; k < 4; ++k)
                            SpawnOrb(a);
                });
        UpdateOrbs();
        if (f == 10 || f == 30) SpawnHeads(f);
        // Heads go first, since they leave the stamps and glows that the next two calls draw.
        // Image 11 must match the slot given in Load, and slot 10 below is the stamps' blur.
        UpdateScrollHeads(s_, 300, 400, 400, 1000, -10, 11, 6000, 8000, 0);
        UpdateScrollStamps(s_, 400, 1000, 10);
        UpdateTintedGlowParticles(s_, 6000, 8000);
        // Ten sparks a frame for twelve frames, 120 in all, at random places across 2112 pixels.
        // They share records 8000..9999 with the glow update below, which moves and draws them.
        if (f >= 24 && f <= 35)
            for (int i = 0; i < 10; ++i)
                SpawnRisingSparkAt(s_, 8000, 10000, int64_t{SpellRand(2112)} * 100, 30, 255, 0, kRisingSparkY,
                                   kRisingSparkRanges);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        // The white flash falls from 100 on frame 32 to 10 on frame 41.
        if (f >= 32 && f <= 41) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(100 - 10 * (f - 32)));
        // Steady at 20 until the strike, then 60 on frame 32 down to 3 on frame 51. It is written
        // on every frame, so the final 0 is what ends the shaking.
        sys_.shakeRequest = f >= 14 && f <= 31 ? 20 : f >= 32 && f <= 51 ? static_cast<int>((52 - f) * 3) : 0;
        s_.HitStop(frame, 28, 32, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00722.ogg");
        LoadImagesWithScrolls(s_, kFiles, {}, 11);
    }

    // One a frame on frames 15..33, faster each frame; never freed, the saturating fields hold them off screen.
    void RisingCircles(int64_t f) {
        // A run makes 19 circles, so the 100 records suffice although none is given back.
        if (f >= 15 && f <= 33)
            if (SpellInt* c = s_.SpawnRecord(1000, 1100)) {
                c[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
                c[PARTICLE_Y] = int64_t{s_.TargetY()} * 100;
                c[kSpeed] = 120;
                // The growth is fixed at birth, so later circles speed up harder: 145 percent on
                // frame 15, 199 on frame 33. The first one moves 120, 174, then about 252
                // hundredths of a pixel.
                c[kSpeedPercent] = 100 + 3 * f;
                c[kDirection] = -9000;
                // A step of 0 and percentages of 100 make the turning and scaling below neutral:
                // the circle goes straight up at a constant size.
                c[kStep] = 0;
                c[kStepPercent] = 100;
                c[kScale] = 3000;
                c[kScalePercent] = 100;
                c[kAngle] = SpellRand(35999);
                c[kAlpha] = 255;
            }
        s_.ForEachLive(1000, 1100, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
            SpellBlend(plat::kBlendAdd, c[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            const double scale = static_cast<double>(c[kScale]) / 1000;
            clamped::DrawFlat(s_, c[PARTICLE_X] / 100, c[PARTICLE_Y] / 100, scale, scale / 3, Hundredths(c[kAngle]),
                              23);
            ++c[PARTICLE_AGE];
            const double a = Hundredths(c[kDirection]);
            c[PARTICLE_X] += PolarX(c[kSpeed], a);
            c[PARTICLE_Y] += PolarY(c[kSpeed], a);
            c[kSpeed] = ScaleDiv(c[kSpeed], c[kSpeedPercent], 100);
            c[kDirection] += c[kStep];
            c[kStep] = ScaleDiv(c[kStep], c[kStepPercent], 100);
            c[kScale] = ScaleDiv(c[kScale], c[kScalePercent], 100);
            c[kAngle] += 1200;
        });
    }

    // Places one orb around the target, in an area that widens with a. When the range is full the
    // orb is dropped.
    void SpawnOrb(int64_t a) {
        SpellInt* o = s_.SpawnRecord(5500, 6000);
        if (!o) return;
        // At a = 17 the orb lies up to 408 pixels to either side, at a = 32 up to 768.
        o[PARTICLE_X] = (int64_t{s_.TargetX()} + SpellRandSigned(24 * a)) * 100;
        // Reaches from 80 pixels below the target to 16 * a + 80 above it: 352 at a = 17, 592 at a
        // = 32.
        o[PARTICLE_Y] = (int64_t{s_.TargetY()} + 80 - SpellRand(16 * a + 160)) * 100;
        o[kOrbSpeed] = 400 + SpellRand(800);
        o[kOrbSpeedDivisor] = 110 + SpellRand(15);
        // Between -60 and -120 degrees, that is upward within 30 degrees of vertical.
        o[kOrbDirection] = -600 - SpellRand(600);
        o[kOrbAngle] = SpellRand(3599);
        o[kOrbScale] = 400 + SpellRand(1600);
        o[kOrbAngleStep] = 20 + SpellRand(4);
        o[kOrbScaleDivisor] = 120 + SpellRand(20);
    }

    void UpdateOrbs() {
        s_.ForEachLive(5500, 6000, SPELL_PARTICLE_INTS, [&](SpellInt* o) {
            const int64_t x = o[PARTICLE_X] / 100, y = o[PARTICLE_Y] / 100;
            const double scale = static_cast<double>(o[kOrbScale]) / 1000, angle = Tenths(o[kOrbAngle]);
            // The faint blur goes under the full-strength ball at the same size and angle.
            SpellBlend(plat::kBlendAdd, 100);
            clamped::Draw(s_, x, y, scale, angle, 40);
            SpellBlend(plat::kBlendAdd, 255);
            clamped::Draw(s_, x, y, scale, angle, 41);
            SpellBlend(plat::kBlendNone, 255);
            ++o[PARTICLE_AGE];
            const double d = Tenths(o[kOrbDirection]);
            o[PARTICLE_X] += PolarX(o[kOrbSpeed], d);
            o[PARTICLE_Y] += PolarY(o[kOrbSpeed], d);
            o[kOrbSpeed] = ScaleDiv(o[kOrbSpeed], 100, o[kOrbSpeedDivisor]);
            // The extra 20 lets small orbs end quickly: a scale of 30 with divisor 120 gives 25 -
            // 20 = 5, which is under 10 and frees the record.
            o[kOrbScale] = ScaleDiv(o[kOrbScale], 100, o[kOrbScaleDivisor]) - 20;
            // Must stay after the age increment above, which would otherwise turn the 0 back into
            // 1 and revive the record.
            if (o[kOrbScale] < 10) o[PARTICLE_AGE] = 0;
            o[kOrbAngle] += o[kOrbAngleStep];
        });
    }

    // Frame 10: three heads near the point 960 px above the target and six spread wider, falling; frame 30: six
    // heads from 960 px below it, spread across, rising.
    void SpawnHeads(int64_t f) {
        const int64_t tx = int64_t{s_.TargetX()} * 100, ty = int64_t{s_.TargetY()} * 100;
        if (f == 10) {
            const double from = Hundredths(-9000);
            for (int i = 0; i < 9; ++i) {
                // Hundredths of a pixel: the first three heads stay within 80 pixels of the point,
                // the others within 640. The first three may also be taller, up to 1600 against
                // 1000.
                const int spread = i < 3 ? 8000 : 64000;
                const int64_t x = tx + SpellRandSigned(spread) + PolarX(96000, from);
                const int64_t y = ty + SpellRandSigned(spread) + PolarY(96000, from);
                Head(x, y, 8000 + SpellRand(4000), 9000, i < 3 ? 1200 : 600);
            }
            return;
        }
        // -270 degrees points the same way as +90, which is down the screen.
        const double from = Hundredths(-27000), across = Hundredths(0);
        for (int i = 0; i < 6; ++i) {
            const int sideX = SpellRandSigned(96000);
            const int64_t x = tx + PolarX(96000, from) + PolarX(sideX, across);
            const int sideY = SpellRandSigned(96000);
            const int64_t y = ty + PolarY(96000, from) + PolarY(sideY, across);
            // These heads start at 150 to 350 pixels a step, against 80 to 120 for the falling
            // ones.
            Head(x, y, 15000 + SpellRand(20000), -9000, 1600);
        }
    }

    // Colours 2 to 6 of the wheel run from yellow through green to cyan. The range 300..399 must
    // be the one Run passes to UpdateScrollHeads.
    void Head(int64_t x, int64_t y, int speed, int direction, int heightRange) {
        SpawnScrollHeadAt(s_, 300, 400, x, y, speed, direction, heightRange, 2, 6);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace circle722

int Animate722(CSpell& s, int frame) {
    return RunAnimation<circle722::Circle>(s, frame, 24, 64);
}

} // namespace character36
