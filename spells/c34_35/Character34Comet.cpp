// 681: a glowing comet waits far up and to the right of the target, then streaks onto it and bursts into sparks and
// feathers with an orange flash, a widening ring, a white flash, a shake and a short hit stop; it flies on past.
#include "spells/c34_35/Character34.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c34_35/Character34Parts.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character34 {

namespace comet681 {

// Plays one comet strike from a single record spawned on frame 2, whose position stays at the
// target centre while the moving head is worked out from a distance and an approach angle. A Comet
// object lives for one call, so progress between frames is held in the spell's records. The
// record's age times the wait and the flight; when the distance reaches 0 a second counter,
// kFlash, starts and times the burst, the flash and the shake. Positions and angles are in
// hundredths, the comet's scales in thousandths.
constexpr int kDistance = 3, kDistanceStep = 4, kStepFactor = 5, kApproach = 6, kApproachStep = 7, kXScale = 8,
              kXFactor = 9, kYScale = 10, kYFactor = 11, kAngle = 12, kAngleStep = 13, kAlpha = 14, kAlphaStep = 15,
              kFlash = 16;

constexpr SpellFile kImages[] = {
    {0, "Blur01_YE"},  {1, "Spark01_OR"},     {2, "Spark02_WH"},    {10, "CLine01_YE"},
    {11, "Blur01_OR"}, {12, "SRing02Big_OR"}, {21, "Feather01_OR"},
};

class Comet {
public:
    // Dereferences the spell's system pointer, so the caller must have checked it for null, as
    // AnimateComet does.
    explicit Comet(CSpell& s) : s_(s), sys_(*s.system) {}

    // The dim is drawn first so that it lies under the effect. Spawn comes before the loop over
    // the records, so the comet takes its first step on the frame it is created.
    void Run(int frame) {
        s_.DrawScreenDim(frame, 40, 210);
        if (frame == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00681.ogg");
            LoadImageFiles(s_, kImages, kSpellImageStems);
        }
        if (frame == 2) Spawn();
        s_.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Step(r); });
        SpellBlend(plat::kBlendNone, 255);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        s_.HitStop(frame, 17, 20, 67);
    }

private:
    // Head position in hundredths of a pixel: the target centre plus a polar offset. A negative
    // distance puts the head on the far side of the centre, which is how the comet flies on after
    // the hit.
    static int64_t HeadX(const SpellInt* r) { return r[PARTICLE_X] + PolarX(r[kDistance], Hundredths(r[kApproach])); }
    static int64_t HeadY(const SpellInt* r) { return r[PARTICLE_Y] + PolarY(r[kDistance], Hundredths(r[kApproach])); }

    void Spawn() {
        SpellInt* r = s_.SpawnRecord(1, 100);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
        // 1920 pixels at 320 pixels a step is six steps of flight: 192000 - 6 * 32000 = 0. At
        // -80.00 degrees the head starts about 333 pixels to the right of the centre and 1891
        // above it.
        r[kDistance] = 192000;
        r[kDistanceStep] = -32000;
        r[kStepFactor] = 100;
        r[kApproach] = -8000;
        r[kApproachStep] = 0;
        r[kXScale] = 8000;
        r[kXFactor] = 100;
        r[kYScale] = 24000;
        r[kYFactor] = 100;
        // HeadX and HeadY read the position, distance and approach, so those fields must be filled
        // before this line. The angle is taken once, while the head is far out; working it out
        // again after the hit would turn the streak round, as the head has then passed the centre.
        r[kAngle] = CGameSystem::AngleHundredths(SaturateInt(HeadX(r)), SaturateInt(HeadY(r)), r[PARTICLE_X].Get(),
                                                 r[PARTICLE_Y].Get());
        r[kAngleStep] = 0;
        r[kAlpha] = 255;
        r[kAlphaStep] = 0;
        r[kFlash] = 0;
    }

    void Step(SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE], flash = r[kFlash];
        const int64_t hx = HeadX(r), hy = HeadY(r), cx = r[PARTICLE_X], cy = r[PARTICLE_Y];
        const double angle = Hundredths(r[kAngle]), approach = Hundredths(r[kApproach]);
        const int hpx = SpellPixels(hx), hpy = SpellPixels(hy), cpx = SpellPixels(cx), cpy = SpellPixels(cy);
        SpellBlend(plat::kBlendAdd, age < 10 ? 30 * age : 600 - 30 * age);
        const double head = age < 10 ? 15.0 : 15.0 - static_cast<double>(age - 10);
        DrawRotatedXY(s_, SaturateInt(hpx), SaturateInt(hpy), head, age < 10 ? 5.0 : head / 3, angle, 0);
        // A stretched glow builds up at the centre before the hit: both strengths are 0 at age 5,
        // and by age 14 they are 180 and 540.
        if (age < 15) {
            SpellBlend(plat::kBlendAdd, 20 * age - 100);
            DrawRotatedXY(s_, SaturateInt(cpx), SaturateInt(cpy), 0.5, 1.5, approach, 11);
            SpellBlend(plat::kBlendAdd, 60 * age - 300);
            for (int i = 0; i < 2; ++i)
                DrawRotatedXY(s_, SaturateInt(cpx), SaturateInt(cpy), 0.2, 0.6, approach, 11);
        }
        if (flash >= 1 && flash <= 12) {
            SpellBlend(plat::kBlendAdd, 200 - 16 * flash);
            DrawRotated(s_, SaturateInt(cpx), SaturateInt(cpy), 4.0, 0, 11);
        }
        if (flash >= 1) {
            SpellBlend(plat::kBlendAdd, 240 - 8 * flash);
            DrawRotated(s_, SaturateInt(cpx), SaturateInt(cpy), 1.0, 0, 11);
            // Adding 90 degrees to the approach sets the ring's wide side across the flight path.
            // Its strength falls from 400 at flash 1 to 0 at flash 6, while the width grows from
            // 5.2 to 11.2.
            SpellBlend(plat::kBlendAdd, 480 - 80 * flash);
            const double ring = 4 + 1.2 * static_cast<double>(flash);
            DrawRotatedXY(s_, SaturateInt(cpx), SaturateInt(cpy), ring, ring / 3, Hundredths(r[kApproach] + 9000), 12);
        }
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotatedXY(s_, SaturateInt(hpx), SaturateInt(hpy), static_cast<double>(r[kXScale]) / 1000,
                      static_cast<double>(r[kYScale]) / 1000, angle, 10);
        // Ages 10 to 19 make ten passes of 12 + 4 sparks, 160 in total. The first group scatters
        // up to 48 pixels about the head, the second up to 6 with a larger minimum size, which
        // gives a loose cloud round a dense core.
        if (age >= 10 && age <= 19) {
            const int dir = r[kAngle].Get();
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, 8000, 10000,
                          {.x = hx + SpellRandSigned(4800),
                           .y = hy + SpellRandSigned(4800),
                           .speed = 1000 + SpellRand(17000),
                           .speedDivisor = 125 + SpellRand(10),
                           .direction = dir,
                           .directionStep = SpellRandSigned(120),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(2000),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
            for (int i = 0; i < 4; ++i)
                SpawnGlow(s_, 8000, 10000,
                          {.x = hx + SpellRandSigned(600),
                           .y = hy + SpellRandSigned(600),
                           .speed = 1000 + SpellRand(17000),
                           .speedDivisor = 125 + SpellRand(10),
                           .direction = dir,
                           .directionStep = SpellRandSigned(40),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 500 + SpellRand(2000),
                           .scaleDivisor = 110 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        }
        ++r[PARTICLE_AGE];
        // The counter is raised before the test that starts it, so a fresh 1 is still 1 at the
        // Burst check in the same call and becomes 2 in the next.
        if (r[kFlash] >= 1) ++r[kFlash];
        if (r[PARTICLE_AGE] >= 10) r[kDistance] += r[kDistanceStep];
        r[kDistanceStep] = ScaleDiv(r[kDistanceStep], r[kStepFactor], 100);
        r[kApproach] += r[kApproachStep];
        r[kXScale] = ScaleDiv(r[kXScale], r[kXFactor], 100);
        r[kYScale] = ScaleDiv(r[kYScale], r[kYFactor], 100);
        r[kAngle] += r[kAngleStep];
        r[kAlpha] += r[kAlphaStep];
        // The distance stays at or below 0 after the hit, so without the test for 0 the counter
        // would restart and Burst would run again on later steps.
        if (r[kFlash] == 0 && r[kDistance] <= 0) r[kFlash] = 1;
        const int64_t f = r[kFlash];
        if (f == 1) Burst(cx, cy);
        if (f >= 1 && f <= 9) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(80 - 8 * f));
        // The shake falls from 28 to 0; the request of 0 at flash 8 is what ends it, since this
        // class does not write the field afterwards.
        if (f >= 1 && f <= 8) sys_.shakeRequest = static_cast<int>(32 - 4 * f);
    }

    // Sparks thrown back up the comet's path and all around, then feathers the same ways.
    void Burst(int64_t cx, int64_t cy) {
        struct Part {
            int count;
            bool feather, around;
        };
        constexpr Part kParts[] = {
            {.count = 40, .feather = false, .around = false},
            {.count = 10, .feather = false, .around = true},
            {.count = 24, .feather = true, .around = false},
            {.count = 8, .feather = true, .around = true},
        };
        for (const Part& p : kParts)
            for (int i = 0; i < p.count; ++i) {
                const int64_t x = cx + SpellRandSigned(2400), y = cy + SpellRandSigned(2400);
                if (!p.feather) {
                    const int speed = 100 + SpellRand(p.around ? 8000 : 17000), divisor = 115 + SpellRand(10);
                    // Directions are in hundredths of a degree: the directed sparks spread 24
                    // degrees either side of -120, while the others take a full circle.
                    const int dir = p.around ? SpellRandSigned(35999) : SpellRandSigned(2400) - 12000;
                    SpawnGlow(s_, 8000, 10000,
                              {.x = x,
                               .y = y,
                               .speed = speed,
                               .speedDivisor = divisor,
                               .direction = dir,
                               .directionStep = SpellRandSigned(120),
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = 100 + SpellRand(4000),
                               .scaleDivisor = 110 + SpellRand(8),
                               .alpha = 255,
                               .alphaStep = 0,
                               .image = 0});
                } else {
                    const int speed = 1000 + SpellRand(6000), divisor = 115 + SpellRand(10);
                    const int dir = p.around ? SpellRandSigned(35999) : SpellRandSigned(3600) - 12000;
                    SpawnGlow(s_, 8000, 10000,
                              {.x = x,
                               .y = y,
                               .speed = speed,
                               .speedDivisor = divisor,
                               .direction = dir,
                               .directionStep = SpellRandSigned(360),
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRandSigned(1200),
                               .scale = 100 + SpellRand(1200),
                               .scaleDivisor = 100 + SpellRand(8),
                               .alpha = 400 + SpellRand(400),
                               .alphaStep = -40,
                               .image = 20});
                }
            }
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace comet681

// The end and hit frames are set before the test for a game system, so FrameResult is called with
// the same timeline whether or not drawing takes place.
int AnimateComet(CSpell& spell, int frame) {
    spell.endFrame = 40;
    spell.hitFrame = 12;
    if (spell.system) comet681::Comet(spell).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character34
