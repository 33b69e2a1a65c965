// 703: two flat gears growing and turning at the target side's base line, then larger ones and five widening rings;
// fog, lines drawn inward, orbs flying to the centre, spiral seeds shedding sparks, flares, a burst of rays, rising
// sparks, a white flash and a shake. The fog is never freed: its saturating records keep it bounded.
#include "spells/c34_35/Character35.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c34_35/Character35Parts.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character35 {

namespace gears35 {

// Spiral seed fields (angle in hundredths of a degree).
constexpr int kSeedRadius = 3, kSeedRadiusFactor = 4, kSeedAngle = 5, kSeedAngleStep = 6, kSeedScale = 7,
              kSeedScaleFactor = 9, kSeedAlpha = 12, kSeedImage = 14;
// Flare fields (angle in hundredths of a degree).
constexpr int kFlareScale = 3, kFlareFlatten = 4, kFlareAngle = 5, kFlareSpin = 6, kFlareImage = 7, kFlareAlpha = 8,
              kFlarePeak = 9, kFlareFalling = 10, kFlareAlphaStep = 11, kFlareScaleStep = 12;

// Slots 10 and 13 are the seeds' spark pictures, blue for the inward ones and purple for the
// outward. Gears draw from 20 and 23, rings from 22, flares from 30 and rays from 31 and 32.
constexpr SpellFile kFiles[] = {
    {1, "Content/img1/Spell/Blur01_BL.png"},   {2, "Content/img1/Spell/Ball01_BL.png"},
    {3, "Content/img1/Spell/Fog01_CY.png"},    {4, "Content/img1/Spell/CLine01_CY.png"},
    {5, "Content/img1/Spell/Fog01_PU.png"},    {10, "Content/img1/Spell/Blur01_BL.png"},
    {11, "Content/img1/Spell/Spark01_CY.png"}, {12, "Content/img1/Spell/Spark02_WH.png"},
    {13, "Content/img1/Spell/Blur01_PU.png"},  {14, "Content/img1/Spell/Spark01_RE.png"},
    {15, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Gear01_CY.png"},
    {22, "Content/img1/Spell/Ring02_PU.png"},  {23, "Content/img1/Spell/Gear01_PI.png"},
    {30, "Content/img1/Spell/Shine01_PU.png"}, {31, "Content/img1/Spell/CLine01_PU.png"},
    {32, "Content/img1/Spell/Fog01C_PU.png"},
};

// One gear of the gear layer: its frames, image, size and turn.
struct Gear {
    bool late; // frames 40 on, else 1..39
    int image;
    // The width scale is base plus growth eased over 40 frames; the exponent shapes that easing.
    double base, growth, growthExponent;
    int turnType;
    double sign;
};
// Each half has two gears turning against each other. The early ones end at 0.5 + 1.5 = 2.0 and
// 0.5 + 2.0 = 2.5, which are the bases of the late ones, so the change of picture at frame 40
// brings no jump in size. Keep those sums equal when changing a value.
constexpr Gear kGears[] = {
    {.late = false,
     .image = 20,
     .base = 0.5,
     .growth = 1.5,
     .growthExponent = 4,
     .turnType = TWEEN_EASE_OUT,
     .sign = -1},
    {.late = true, .image = 23, .base = 2.0, .growth = 2.0, .growthExponent = 3, .turnType = TWEEN_EASE_IN, .sign = -1},
    {.late = false,
     .image = 20,
     .base = 0.5,
     .growth = 2.0,
     .growthExponent = 4,
     .turnType = TWEEN_EASE_OUT,
     .sign = 1},
    {.late = true, .image = 23, .base = 2.5, .growth = 4.0, .growthExponent = 3, .turnType = TWEEN_EASE_IN, .sign = 1},
};

struct Ring {
    // Growth is added to the scale on every frame without easing; turn is the whole rotation in
    // degrees, eased out over 50 frames.
    double base, growth, turn, sign;
};
// Ordered from small to large. The larger rings grow faster and turn less, so the set spreads
// apart: by frame 89 the first has gone from 1.0 to 1.98 and the last from 3.2 to 9.08.
constexpr Ring kRings[] = {{.base = 1.0, .growth = 0.02, .turn = 480, .sign = -1},
                           {.base = 1.5, .growth = 0.04, .turn = 360, .sign = -1},
                           {.base = 1.8, .growth = 0.06, .turn = 300, .sign = 1},
                           {.base = 2.4, .growth = 0.08, .turn = 200, .sign = -1},
                           {.base = 3.2, .growth = 0.12, .turn = 160, .sign = 1}};

constexpr BurstRayLook kRays{.fogAlpha = 100,
                             .fogAlphaPerAge = 0,
                             .lineAlpha = 255,
                             .lineAlphaPerAge = 0,
                             .lineWidthDivisor = 5000,
                             .life = 20,
                             .fogImage = 32,
                             .lineImage = 31};

class GearBurst {
public:
    // Needs the spell's system pointer to be set, since it is dereferenced here.
    explicit GearBurst(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 90, 220);
        if (f == 1) Load();
        // Must come before the layers and spawns below, which all take this height; the object
        // starts with 0.
        by_ = s_.TargetBaseY();
        GearLayer(f);
        if (f >= 40) {
            // 600 at frame 40 and 0 at frame 80; the last ten frames get negative values.
            SpellBlend(plat::kBlendAdd, 1200 - 15 * f);
            // Restarted at frame 40 so that the rings begin their turn from zero.
            const int t = TweenTime(f - 40);
            for (const Ring& ring : kRings) {
                const double sx = ring.base + static_cast<double>(f - 40) * ring.growth;
                DrawXY(s_, kCx, by_, sx, sx / 3,
                       ring.sign * Degrees(CGameSystem::TweenReal(ring.turn, 50, TWEEN_EASE_OUT, 3, t)), 22);
            }
        }
        // Thirteen orbs, one on every third frame from 3 to 39. The update below goes on without a
        // window so that the late ones still arrive.
        if (f <= 39 && f % 3 == 0) SpawnConvergingOrb(s_, 200, 300, kCx, by_, kOrbSlow);
        UpdateConvergingOrbs(s_, 200, 300, 8000, 10000, 10);
        if (f <= 65)
            for (int64_t i = 0; i < f / 10; ++i)
                SpawnDriftFog(s_, 1, 200, kCx, by_, f <= 39 ? 80 : 120, f <= 39 ? 3 : 5);
        UpdateDriftFog(s_, 1, 200);
        // The same set describes the lines to both Spawn and Update; Update goes on after frame 35
        // to finish the lines still under way.
        const converginglines::LineSet lines = RayLines(300, 500, 4);
        if (f <= 35) converginglines::Spawn(s_, lines, kCx, static_cast<int>(by_), 8);
        converginglines::Update(s_, lines);
        // 160 inward seeds during the build-up, then 252 outward ones from the hit on, all in one
        // record range.
        if (f <= 16)
            for (int i = 0; i < 10; ++i)
                SpawnSeed(false);
        if (f >= 40 && f <= 60)
            for (int i = 0; i < 12; ++i)
                SpawnSeed(true);
        Seeds(f);
        // Flares start two frames ahead of the hit. Their number falls from 5 + 4 = 9 at frame 38
        // to 4 at frame 59.
        if (f >= 38 && f <= 59)
            for (int64_t i = 0; i < (60 - f) / 4 + 4; ++i)
                SpawnFlare(f);
        Flares();
        // Ten rays at frame 40, thinning out to two at frame 71.
        if (f >= 40 && f <= 71)
            for (int64_t i = 0; i < (80 - f) / 4; ++i)
                SpawnRay(f);
        UpdateBurstRays(s_, 1300, 1800, kRays);
        // Five sparks at frame 40, and the added 1 keeps one a frame coming up to frame 79.
        if (f >= 40 && f <= 79)
            for (int64_t i = 0; i < (80 - f) / 10 + 1; ++i)
                SpawnRisingSpark(s_, 6000, 10000, 13);
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        // Six frames of white, from 120 down to 20.
        if (f >= 40 && f <= 45) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(120 - (f - 40) * 20));
        // The shake builds to 19 at frame 39, leaps to 50 at the hit and then drops by 1 a frame
        // to 1 at frame 89.
        if (f <= 39) sys_.shakeRequest = static_cast<int>(f / 2);
        if (f >= 40 && f <= 89) sys_.shakeRequest = static_cast<int>(90 - f);
        s_.HitStop(frame, 32, 38, 35);
        s_.HitStop(frame, 44, 48, 50);
    }

private:
    static constexpr int64_t kCx = 960;

    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00703.ogg");
        LoadImageFiles(s_, kFiles);
    }

    void GearLayer(int64_t f) {
        sys_.BeginScreenBlend();
        // The two halves meet: 390 at frame 39 and 400 at frame 40. The gears are fully faded at
        // frame 80.
        SpellBlend(plat::kBlendAdd, f <= 39 ? 10 * f : 800 - 10 * f);
        for (const Gear& g : kGears) {
            // Lets through the two gears of the current half.
            if (g.late != (f >= 40)) continue;
            // The late gears count from the hit, so their size starts at the base and their turn
            // at zero.
            const int t = TweenTime(g.late ? f - 40 : f);
            const double sx = g.base + CGameSystem::TweenReal(g.growth, 40, TWEEN_EASE_OUT, g.growthExponent, t);
            // Two full turns in 40 frames: the early gears spin down with the ease-out, the late
            // ones spin up with the ease-in.
            DrawFlat(s_, kCx, by_, sx, sx / 3, g.sign * Degrees(CGameSystem::TweenReal(720, 40, g.turnType, 2, t)),
                     g.image);
        }
        sys_.EndScreenBlend();
    }

    void SpawnSeed(bool outward) {
        SpellInt* r = s_.SpawnRecord(500, 1000);
        if (!r) return;
        r[PARTICLE_X] = (kCx + SpellRandSigned(80)) * 100;
        r[PARTICLE_Y] = (by_ + SpellRandSigned(80)) * 100;
        // In hundredths of a pixel: inward seeds start 320 pixels or more from the centre, outward
        // ones from 120. The factor below is a percentage a frame, under 100 to draw the orbit in
        // and over 100 to open it.
        r[kSeedRadius] = outward ? SpellRand(48000) + 12000 : SpellRand(160000) + 32000;
        r[kSeedRadiusFactor] = outward ? SpellRand(2) + 103 : 97 - SpellRand(2);
        r[kSeedAngle] = SpellRand(35999);
        r[kSeedAngleStep] = outward ? SpellRand(1200) + 400 : SpellRand(900) + 300;
        r[kSeedScale] = SpellRand(550) + 50;
        r[kSeedScaleFactor] = outward ? SpellRand(3) + 104 : SpellRand(2) + 102;
        // The alpha is also the lifetime, since it loses 12 a frame: a seed starting at 320
        // reaches -4 on its 27th update and is freed.
        r[kSeedAlpha] = outward ? SpellRand(120) + 320 : SpellRand(240) + 320;
        r[kSeedImage] = outward ? 13 : 10;
    }

    // Invisible seeds spiralling on a flattened orbit (A inward, B outward), each shedding three sparks a frame.
    void Seeds(int64_t f) {
        GlowSink glows(s_, 6000, 10000);
        s_.ForEachLive(500, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kSeedAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kSeedRadius], a);
            // Dividing only the vertical part by 3 lays the orbit flat, in line with the gears and
            // rings.
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kSeedRadius], a) / 3;
            // One hundredth of the radius, so the sparks scatter less as an inward seed closes in:
            // a radius of 480 pixels gives 4.8 pixels either way.
            const int64_t spread = r[kSeedRadius] / 100;
            for (int i = 0; i < 3; ++i)
                glows.Spawn({.x = px + SpellRandSigned(spread),
                             .y = py + SpellRandSigned(spread),
                             .speed = 100,
                             .speedDivisor = SpellRand(10) + 115,
                             .direction = SpellRand(35999),
                             .directionStep = SpellRandSigned(100),
                             .rotation = SpellRand(35999),
                             .rotationStep = SpellRand(400) + 100,
                             .scale = SpellRand(r[kSeedScale]) + 100,
                             .scaleDivisor = SpellRand(10) + 115,
                             .alpha = r[kSeedAlpha].Get(),
                             .alphaStep = 0,
                             .image = r[kSeedImage].Get()});
            ++r[PARTICLE_AGE];
            r[kSeedRadius] = ScaleDiv(r[kSeedRadius], r[kSeedRadiusFactor], 100);
            r[kSeedAngle] += r[kSeedAngleStep];
            r[kSeedScale] = ScaleDiv(r[kSeedScale], r[kSeedScaleFactor], 100);
            // Halves the turning of all live seeds once. The inward seeds are born by frame 16 and
            // last at least 27 updates, so they are still there; the outward ones come later and
            // keep their full step. It relies on frame 32 being run exactly once.
            if (f == 32) r[kSeedAngleStep] /= 2;
            r[kSeedAlpha] -= 12;
            if (r[kSeedAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnFlare(int64_t f) {
        SpellInt* r = s_.SpawnRecord(1000, 1300);
        if (!r) return;
        r[PARTICLE_X] = kCx * 100;
        r[PARTICLE_Y] = by_ * 100;
        // Later flares are smaller: the fixed part is 2400 at frame 38 and 300 at frame 59, where
        // 1000 is full size.
        r[kFlareScale] = SpellRand(800) + (60 - f) * 100 + 200;
        // A percentage of the width used as height; the added 1 keeps it from being zero.
        r[kFlareFlatten] = SpellRand(200) + 1;
        r[kFlareAngle] = SpellRand(35999);
        r[kFlareSpin] = SpellRandSigned(8);
        r[kFlareImage] = 30;
        r[kFlareAlpha] = 20;
        // The alpha climbs from 20 to this peak and then falls at the same rate. With a peak of 50
        // and a step of 8 it goes 28, 36, 44, 52, turns, and is freed at -4 on the eleventh
        // update.
        r[kFlarePeak] = SpellRand(100) + 50;
        r[kFlareFalling] = 0;
        r[kFlareAlphaStep] = SpellRand(1) + 8;
        r[kFlareScaleStep] = -SpellRand(20);
    }

    void Flares() {
        s_.ForEachLive(1000, 1300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[kFlareScale]) / 1000;
            SpellBlend(plat::kBlendAdd, r[kFlareAlpha]);
            DrawXY(s_, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, scale,
                   scale * static_cast<double>(r[kFlareFlatten]) / 100, Hundredths(r[kFlareAngle]),
                   r[kFlareImage].Get());
            ++r[PARTICLE_AGE];
            r[kFlareAngle] += r[kFlareSpin];
            r[kFlareScale] += r[kFlareScaleStep];
            if (r[kFlareFalling] == 0)
                r[kFlareAlpha] += r[kFlareAlphaStep];
            else
                r[kFlareAlpha] -= r[kFlareAlphaStep];
            // Tested after the step, so the alpha may pass the peak by less than one step before
            // it turns.
            if (r[kFlareAlpha] >= r[kFlarePeak]) r[kFlareFalling] = 1;
            // Only a falling flare can get here, as the alpha starts above zero and rises first.
            if (r[kFlareAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnRay(int64_t f) {
        SpellInt* r = s_.SpawnRecord(1300, 1800);
        if (!r) return;
        r[PARTICLE_X] = kCx * 100;
        r[PARTICLE_Y] = by_ * 100;
        // The numbered fields are read through UpdateBurstRays, so the indices have to agree with
        // it. Two others derive from this one: with 7000 at frame 40, r[4] is 3500 and r[5] is 140
        // + 117 = 257.
        r[3] = (SpellRand(100) + 20) * 100;
        r[4] = r[3] / 2;
        r[5] = r[3] / 50 + (f - 1) * 3;
        r[6] = SpellRand(3599);
        // The random range widens slowly with the frame, as it does for r[9], so later rays vary
        // more.
        r[7] = SpellRand((f - 1) / 10 + 10) + 130;
        r[8] = SpellRand(10) + 120;
        r[9] = SpellRand(f + 9) + 130;
        r[10] = 1;
    }

    CSpell& s_;
    CGameSystem& sys_;
    int64_t by_ = 0;
};

} // namespace gears35

int AnimateGearBurst(CSpell& spell, int frame) {
    // The hit at 40 is the frame where the late gears, rings, outward seeds, rays and flash all
    // set in; moving it means moving those windows too.
    return RunAnimation<gears35::GearBurst>(spell, frame, 40, 90);
}

} // namespace character35
