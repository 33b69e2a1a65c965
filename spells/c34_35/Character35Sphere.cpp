// 704: in the middle of the screen a ring of orbs circles and widens while lines burst in and orbs converge; then a
// dark sphere grows under three turning gears, bursts stream out, sparkles spiral, and a white flash comes in two
// stages long after the impact.
#include "spells/c34_35/Character35.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c34_35/Character35Parts.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character35 {

namespace sphere35 {

// Whole pixels. Records keep positions in hundredths of a pixel, so Take multiplies these by 100
// and each drawing divides by 100 again.
constexpr int64_t kCx = 960, kCy = 540;

// Converging orb fields (angles in hundredths of a degree, scales in thousandths).
constexpr int kDistance = 3, kDistanceFactor = 4, kAngle = 5, kAngleStep = 6, kScaleX = 7, kScaleXFactor = 8,
              kScaleY = 9, kScaleYFactor = 10, kRotation = 11, kRotationStep = 12, kAlpha = 13, kAlphaStep = 14;
// Ring orb fields (angle in tenths of a degree).
constexpr int kRingAngle = 3, kRingDistance = 4, kRingScale = 5, kRingTurn = 6;
// Sparkle fields (angles in tenths of a degree).
constexpr int kSparkDistance = 3, kSparkAngle = 4, kSparkScale = 5, kSparkRotation = 6, kSparkSpin = 7,
              kSparkDistanceFactor = 8, kSparkScaleFactor = 9, kSparkDistanceAdd = 10, kSparkAngleStep = 11;

// The number is the image slot that drawing calls and particle records refer to. Slots 12 and 13
// load the same picture, one for the lines that burst in and the other for the burst rays, so
// either can be changed alone.
constexpr SpellFile kFiles[] = {
    {0, "Content/img1/Spell/Blur01_PU.png"},   {1, "Content/img1/Spell/Spark01_PI.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Ball02_PU.png"},
    {11, "Content/img1/Spell/Gear01_PU.png"},  {12, "Content/img1/Spell/CLine01_PU.png"},
    {13, "Content/img1/Spell/CLine01_PU.png"}, {14, "Content/img1/Spell/Fog01C_BL.png"},
    {15, "Content/img1/Spell/Ball01_PU.png"},  {16, "Content/img1/Spell/Ball01_NA.png"},
    {17, "Content/img1/Spell/SRing02_PI.png"}, {18, "Content/img1/Spell/Blur01_BL.png"},
};

// The burst lines are drawn and shrunk as converging lines; only their start is wider.
const converginglines::LineSet kLines{.first = 0,
                                      .end = 200,
                                      .recordInts = SPELL_PARTICLE_INTS,
                                      .lengthRange = 1200,
                                      .shrinkBase = 120,
                                      .shrinkRange = 20,
                                      .lengthDivisor = 120,
                                      .image = 12,
                                      .imageRange = 0};
constexpr BurstRayLook kBursts{.fogAlpha = 0,
                               .fogAlphaPerAge = 50,
                               .lineAlpha = 0,
                               .lineAlphaPerAge = 66,
                               .lineWidthDivisor = 6600,
                               .life = 12,
                               .fogImage = 14,
                               .lineImage = 13};

class Sphere {
public:
    explicit Sphere(CSpell& s) : s_(s), sys_(*s.system) {}

    // The order of the calls is also the order of the layers, later ones lying on top. Each
    // spawner runs before its updater, so a new particle is drawn in the frame it is born. Images
    // and sound load on frame 1 only, ahead of the particle drawing.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 128, 220);
        if (f == 1) Load();
        if (f >= 40 && f <= 109) {
            // The sphere grows from nothing: scale 0 on frame 40, 10.35 on frame 109. The glow's
            // alpha grows by 25 a frame and passes 255 on frame 51.
            const double scale = static_cast<double>(f - 40) * 0.15;
            SpellBlend(plat::kBlendAdd, (f - 40) * 25);
            // Adding the same picture three times makes the glow stronger than one pass could.
            for (int i = 0; i < 3; ++i)
                Draw(s_, kCx, kCy, scale, 0, 15);
            SpellBlend(plat::kBlendAlpha, 255);
            // The core is blended normally over the glow at 0.66 of its size, so it covers the
            // middle and leaves a bright rim.
            Draw(s_, kCx, kCy, scale * 0.66, 0, 16);
        }
        // Six a frame through frame 29 makes 174 lines at most, which fit the 200 slots even if
        // none has ended.
        if (f <= 29)
            for (int i = 0; i < 6; ++i)
                SpawnLine();
        converginglines::Update(s_, kLines);
        if (f <= 19) SpawnOrb();
        Orbs();
        if (f >= 40 && f <= 109) Gears(f);
        // The stream thickens in steps of ten frames: 3 bursts a frame from frame 40, 8 a frame
        // from frame 90.
        if (f >= 40 && f <= 99)
            for (int64_t i = 0; i < (f - 40) / 10 + 3; ++i)
                SpawnBurst(f);
        UpdateBurstRays(s_, 400, 600, kBursts);
        // Odd frames 1 to 15 give eight rings of five, 40 orbs in a range of 100 slots.
        if (f <= 15 && f % 2 == 1)
            for (int i = 0; i < 5; ++i)
                SpawnRingOrb(f);
        RingOrbs(f);
        // One sparkle every fourth frame up to 68, then two from frame 72 to 96.
        if (f >= 40 && f <= 99 && f % 4 == 0)
            for (int64_t i = 0; i < (f - 40) / 30 + 1; ++i)
                SpawnSparkle();
        // Sparkles born late are still young on frame 110. They are neither moved nor drawn from
        // then on, so they vanish together with the sphere and the gears.
        if (f < 110) Sparkles();
        // Runs after the three methods that shed glows, so this frame's glows are included.
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        // First stage of the flash: it climbs by 14 a frame to 266 on frame 109, the last frame of
        // the sphere and gears, so they disappear at its brightest point.
        if (f >= 90 && f <= 109) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>((f - 90) * 14));
        // Second stage: it drops at once to 120 and then fades by 6 a frame, reaching 6 on frame
        // 129.
        if (f >= 110 && f <= 129) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(120 - (f - 110) * 6));
        // The shake grows from 10 to 33 while the sphere does, then restarts at 14 on frame 110
        // and dies down to 1 on frame 123.
        if (f >= 40 && f <= 109) sys_.shakeRequest = static_cast<int>((f - 40) / 3 + 10);
        if (f >= 110 && f <= 123) sys_.shakeRequest = static_cast<int>(124 - f);
        s_.HitStop(frame, 44, 48, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00704.ogg");
        LoadImageFiles(s_, kFiles);
    }

    // Takes a record from the given range and places it on the centre. Returns null when
    // SpawnRecord has none to give, so callers must test the result. The optional index is passed
    // through for SpawnRingOrb, which derives an angle from it.
    SpellInt* Take(int first, int end, int* index = nullptr) {
        SpellInt* r = s_.SpawnRecord(first, end, SPELL_PARTICLE_INTS, index);
        if (r) {
            r[PARTICLE_X] = kCx * 100;
            r[PARTICLE_Y] = kCy * 100;
        }
        return r;
    }

    void SpawnLine() {
        SpellInt* r = Take(0, 200);
        if (!r) return;
        // The line layout, named in full: this namespace's own kAngle is the converging orbs' field.
        namespace cl = converginglines;
        // Starts 320 pixels or more from the centre. Length and width derive from this radius, so
        // farther lines are longer and thicker: a radius of 32000 gives a base length of 20 and a
        // width of 40.
        r[cl::kRadius] = (int64_t{SpellRand(2000)} + 320) * 100;
        r[cl::kLength] = r[cl::kRadius] * 100 / 160000;
        // Stretches the base length to at least double: 20 with a roll of 0 becomes 20 * 200 / 100
        // = 40.
        r[cl::kLength] = r[cl::kLength] * (SpellRand(1200) + 200) / 100;
        r[cl::kWidth] = r[cl::kRadius] * 100 / 80000;
        r[cl::kAngle] = SpellRand(3599);
        // Shrink and image repeat the values in kLines by hand; change them in both places.
        r[cl::kShrink] = SpellRand(20) + 120;
        r[cl::kImage] = 12;
    }

    void SpawnOrb() {
        SpellInt* r = Take(200, 300);
        if (!r) return;
        r[kDistance] = SpellRand(192000) + 40000;
        // A percentage kept per frame. Both scales below copy it, so an orb shrinks at the rate at
        // which it falls inward.
        r[kDistanceFactor] = 90 - SpellRand(10);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(800);
        r[kScaleX] = (100000 - r[kDistance]) / 10;
        r[kScaleXFactor] = r[kDistanceFactor];
        r[kScaleY] = r[kScaleX];
        r[kScaleYFactor] = r[kDistanceFactor];
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(1600);
        // Starts invisible and gains at least 24 a frame, so orbs fade in instead of popping up.
        r[kAlpha] = 0;
        r[kAlphaStep] = SpellRand(8) + 24;
    }

    void Orbs() {
        GlowSink glows(s_, 6000, 10000);
        s_.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], a);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            DrawXY(s_, px / 100, py / 100, static_cast<double>(r[kScaleX]) / 1000,
                   static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kRotation]), 10);
            ++r[PARTICLE_AGE];
            // Scaling alone would only creep toward the centre; the extra 400, four pixels,
            // carries the distance below zero so that the orb ends. At 90 percent, 40000 becomes
            // 35600.
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100) - 400;
            r[kAngle] += r[kAngleStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] += r[kAlphaStep];
            // Age 0 frees the record. This must come after the increment above, which would
            // otherwise make it 1 and bring the orb back.
            if (r[kDistance] < 0) r[PARTICLE_AGE] = 0;
            const int64_t spread = r[kDistance] / 20;
            // The glows start from px and py, where the orb was just drawn, not from its new
            // position.
            for (int i = 0; i < 2; ++i)
                glows.Spawn(glowlooks::SpiralShedGlow(px, py, spread, r[kScaleX], r[kAlpha].Get(), 0));
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Three copies of one gear picture. The first starts large and closes in while the other two
    // open out, and the terms in d keep the sizes drifting after the tween has settled. Two turn
    // together by 7 degrees a frame, the third backwards by 5.
    void Gears(int64_t f) {
        const int t = TweenTime(f - 40);
        const double d = static_cast<double>(f - 40);
        // Stays above 255 through frame 84, then fades to 10 on frame 109.
        SpellBlend(plat::kBlendAlpha, 1100 - 10 * f);
        const double spin = Degrees(static_cast<double>(7 * f));
        Draw(s_, kCx, kCy, 3 - CGameSystem::TweenReal(2, 20, TWEEN_EASE_OUT, 3, t) - d * 0.0066, spin, 11);
        Draw(s_, kCx, kCy, CGameSystem::TweenReal(1.4, 20, TWEEN_EASE_OUT, 3, t) + d * 0.01, spin, 11);
        Draw(s_, kCx, kCy, CGameSystem::TweenReal(2, 20, TWEEN_EASE_OUT, 4, t) + d * 0.0133,
             Degrees(static_cast<double>(-5 * f)), 11);
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnBurst(int64_t f) {
        SpellInt* r = Take(400, 600);
        if (!r) return;
        // The bare indices follow the layout that UpdateBurstRays reads, so they can't be
        // renumbered here alone.
        r[3] = (SpellRand(200) + 20) * 100;
        r[4] = r[3] / 2;
        const int64_t spread = SpellRand(r[3] / 5);
        // The last random range widens with the frame, from 1170 on frame 40 to 2940 on frame 99,
        // so later bursts vary more.
        r[5] = r[3] / 100 + spread + SpellRand((f - 1) * 30);
        r[6] = SpellRand(3599);
        r[7] = SpellRand((f - 1) / 2 + 20) + 120;
        r[8] = SpellRand(10) + 110;
        r[9] = SpellRand(80) + 100;
        r[10] = 1;
        r[11] = 13;
    }

    void SpawnRingOrb(int64_t f) {
        int k = -1;
        SpellInt* r = Take(300, 400, &k);
        if (!r) return;
        // 72 degrees per slot, so five neighbouring slots close a circle. No ring orb is freed
        // before frame 110, which keeps each wave in consecutive slots.
        r[kRingAngle] = int64_t{720} * k;
        // Each wave starts farther out and larger: 120 pixels on frame 1, 168 on frame 3, 792 on
        // frame 15.
        r[kRingDistance] = 12000 + 2000 * (f - 1) + 200 * (f - 1) * (f - 1);
        r[kRingScale] = 400 + 20 * (f - 1) * (f - 1);
        // Only the sign is read. Waves alternate, so neighbouring rings turn against each other.
        r[kRingTurn] = f % 4 == 1 ? 3 : -3;
    }

    // Five-fold orbs circling the centre, widening and shedding glows from frame 40; gone on frame 110.
    void RingOrbs(int64_t f) {
        GlowSink glows(s_, 6000, 10000);
        s_.ForEachLive(300, 400, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kRingAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRingDistance], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRingDistance], a);
            const int64_t scale = r[kRingScale];
            SpellBlend(plat::kBlendAdd, r[PARTICLE_AGE] * 25);
            // The smaller divisor from frame 40 makes every orb 1.6 times larger at once, as the
            // sphere appears.
            Draw(s_, px / 100, py / 100, static_cast<double>(scale) / (f < 40 ? 1600 : 1000), 0, 10);
            if (f >= 40)
                for (int i = 0; i < 2; ++i)
                    glows.Spawn({.x = px + SpellRandSigned(5 * scale),
                                 .y = py + SpellRandSigned(5 * scale),
                                 .speed = SpellRand(800) + 100,
                                 .speedDivisor = SpellRand(10) + 115,
                                 .direction = SpellRandSigned(359999),
                                 .directionStep = SpellRandSigned(100),
                                 .rotation = SpellRand(35999),
                                 .rotationStep = SpellRand(400) + 100,
                                 .scale = static_cast<int>(SpellRand(scale) + scale / 4 + 200),
                                 .scaleDivisor = SpellRand(10) + 115,
                                 .alpha = 2000,
                                 .alphaStep = -100,
                                 .image = 0});
            ++r[PARTICLE_AGE];
            // Until frame 40 the rings stand still and only fade in by age. Then the turn speeds
            // up from 1.3 degrees on frame 40 to 10.5 on frame 109, while distance grows by 1.4
            // percent and size by 2 percent a frame.
            if (f >= 40) {
                const int64_t turn = (4 * f - 120) / 3;
                r[kRingAngle] += r[kRingTurn] > 0 ? turn : -turn;
                r[kRingDistance] = ScaleDiv(r[kRingDistance], 1014, 1000);
                r[kRingScale] = ScaleDiv(r[kRingScale], 1020, 1000);
            }
            // Comes after drawing and the increment, so the orbs are seen once more on frame 110
            // and then freed.
            if (f >= 110) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnSparkle() {
        SpellInt* r = Take(600, 800);
        if (!r) return;
        r[kSparkDistance] = SpellRand(320) + 160;
        r[kSparkAngle] = SpellRand(3599);
        r[kSparkScale] = SpellRand(30) + 10;
        r[kSparkRotation] = SpellRand(3599);
        r[kSparkSpin] = SpellRand(48) - 24;
        // One roll feeds both factors, so distance always grows three points faster than size,
        // such as 110 against 107 percent.
        const int d = SpellRand(20);
        r[kSparkDistanceFactor] = d + 110;
        r[kSparkScaleFactor] = d + 107;
        // Negative on purpose of the sum in Sparkles, which subtracts it: a distance of 160 at 110
        // percent with -10 becomes 176 + 10 = 186.
        r[kSparkDistanceAdd] = -10 - SpellRand(30);
        r[kSparkAngleStep] = SpellRand(120);
    }

    void Sparkles() {
        GlowSink glows(s_, 6000, 10000);
        s_.ForEachLive(600, 800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kSparkAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kSparkDistance], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kSparkDistance], a);
            const double scale = static_cast<double>(r[kSparkScale]);
            SpellBlend(plat::kBlendAlpha, 255);
            Draw(s_, px / 100, py / 100, scale / 330, 0, 17);
            // The second picture is half the scale of the first and is the only one that spins.
            Draw(s_, px / 100, py / 100, scale / 660, Tenths(r[kSparkRotation]), 18);
            ++r[PARTICLE_AGE];
            r[kSparkDistance] = ScaleDiv(r[kSparkDistance], r[kSparkDistanceFactor], 100) - r[kSparkDistanceAdd];
            r[kSparkAngle] += r[kSparkAngleStep];
            r[kSparkScale] = ScaleDiv(r[kSparkScale], r[kSparkScaleFactor], 100);
            if (r[kSparkScale] < 0) r[PARTICLE_AGE] = 0;
            r[kSparkRotation] += r[kSparkSpin];
            for (int i = 0; i < 2; ++i)
                glows.Spawn({.x = px + SpellRandSigned(1200),
                             .y = py + SpellRandSigned(1200),
                             .speed = 100,
                             .speedDivisor = SpellRand(10) + 115,
                             .direction = SpellRand(35999),
                             .directionStep = SpellRandSigned(100),
                             .rotation = SpellRand(35999),
                             .rotationStep = SpellRand(400) + 100,
                             .scale = SpellRand(2 * r[kSparkScale]) + 100,
                             .scaleDivisor = SpellRand(10) + 115,
                             .alpha = 2000,
                             .alphaStep = -100,
                             .image = 0});
            // Both growth factors are above 100 percent, so a sparkle would never end by
            // shrinking; age 30 is its limit.
            if (r[PARTICLE_AGE] >= 30) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace sphere35

// 44 is also the first number Run gives to HitStop; keep the two equal when retiming.
int AnimateSphere(CSpell& spell, int frame) {
    return RunAnimation<sphere35::Sphere>(spell, frame, 44, 128);
}

} // namespace character35
