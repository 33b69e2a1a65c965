// Spell 247's circle on the target line: spinning yin-yang, gear and ring images, orbs and rays drawn in toward its
// centre, mist, petals circling outward with glowing trails, and sparks rising from the bottom edge.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character12 {

namespace character12gauge {

// Draws one frame of the circle per call, with its particles kept between calls in separate ranges
// of the spell's work area. AnimateGaugeCircle loads and starts the sounds on frame 1, draws the
// circle from the frame number alone, then runs the particle steps, which spawn for a while and go
// on moving what is alive. Orbs and rising sparks feed one glow pool that is updated last; the
// petals have their own, updated before they are drawn. Positions, radii and speeds of the
// particles are in hundredths of a pixel, while the angle units differ from one kind to another.
constexpr int kMist = 1, kMistEnd = 200, kOrbs = 200, kOrbsEnd = 300, kRays = 300, kRaysEnd = 500, kPetals = 500,
              kPetalsEnd = 1000, kPetalGlows = 7000, kPetalGlowsEnd = 8000, kGlows = 8000, kGlowsEnd = 10000;
constexpr int kGlowImage = 10, kPetalGlowImage = 32;
// Orb: centre in fields 1 and 2.
constexpr int kOrbRadius = 3, kOrbAngle = 4, kOrbSize = 5, kOrbRotation = 6, kOrbRotationStep = 7,
              kOrbRadiusPercent = 8, kOrbSizePercent = 9;
constexpr int kOrbSparkAges = 19; // an orb throws a spark toward the centre while its age is at most this
// Mist.
constexpr int kMistDirection = 3, kMistSpeed = 4, kMistScale = 5, kMistRotation = 6, kMistAlpha = 7,
              kMistRotationStep = 8;
// Petal: centre in fields 1 and 2.
constexpr int kPetalRadius = 3, kPetalRadiusPercent = 4, kPetalOrbit = 5, kPetalOrbitStep = 6, kPetalScaleX = 7,
              kPetalScaleY = 8, kPetalScalePercent = 9, kPetalRotation = 10, kPetalRotationStep = 11, kPetalAlpha = 12;
constexpr int kPetalFadeFrame = 32; // petals slow down and start to fade

// Spawn and Update are both given this set, so they work on the same range of records and the same
// image slot.
const converginglines::LineSet kRaySpec{.first = kRays,
                                        .end = kRaysEnd,
                                        .recordInts = SPELL_PARTICLE_INTS,
                                        .lengthRange = 1200,
                                        .shrinkBase = 120,
                                        .shrinkRange = 20,
                                        .lengthDivisor = 120,
                                        .image = 4,
                                        .imageRange = 0};

// Used for turn angles in degrees: 1200 over 60 frames is three and a third turns that start fast
// and slow down. A higher exponent puts more of the turn into the first frames.
double Ease(double target, int duration, double exponent, int f) {
    return CGameSystem::TweenReal(target, duration, TWEEN_EASE_OUT, exponent, f);
}

void LoadFiles(CSpell& s) {
    LoadImageFiles(s,
                   {{0, "Yinyang04_PU"},
                    {1, "Blur01_PU"},
                    {2, "Ball01_PI"},
                    {3, "Fog01_PU"},
                    {4, "CLine01_PU"},
                    {10, "Blur01_PU"},
                    {11, "Spark01_PI"},
                    {12, "Spark02_WH"},
                    {20, "Gear01_PI"},
                    {22, "Ring02_PU"},
                    {30, "Petal05_PI"},
                    {31, "Blur01_PI"},
                    {32, "Blur01_PI"},
                    {33, "Spark01_PI"},
                    {34, "Spark02_WH"}},
                   kSpellImageStems);
    LoadSoundFiles(s, {{0, "curse002.mp3"}, {1, "00021_1.ogg"}, {2, "magic008.mp3"}, {3, "00026_4.ogg"}}, kSpellSounds);
}

void DrawCircle(CSpell& s, CGameSystem& sys, int f, int c, int b) {
    // Two straight lines make up each level: a quick rise through frame 9, then a slow fall. A
    // pair of them should meet near frame 10 to avoid a visible jump; the widest blur goes from
    // 108 at frame 9 to 120 at frame 10.
    const bool early = f < 10;
    const int64_t t = f; // widened: the circle keeps drawing (faded out) long after the end
    const int y = b + 40;
    SpellBlend(plat::kBlendAdd, early ? 12 * t : 180 - 6 * t);
    Rot(sys, c, y, 6.0, 0, s.Image(1));
    SpellBlend(plat::kBlendAdd, early ? 30 * t : 360 - 6 * t);
    double scale = 3.2 + 0.02 * f;
    // Drawn a third as high as wide, like the gears and rings below, so that the whole circle lies
    // flat on the target line.
    sys.DrawTransformedImage(c, y, scale, scale / 3, Degrees(Ease(1200, 60, 3.0, f)), s.Image(0));
    // Two gears turning against each other.
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, early ? 30 * t : 360 - 6 * t);
    // One angle serves both gears with opposite signs, so their turns always mirror each other
    // although their sizes grow at different rates.
    const double gearTurn = Degrees(Ease(1200, 60, 4.0, f));
    scale = 1.5 + 0.02 * f;
    sys.DrawTransformedImage(c, y, scale, scale / 3, -gearTurn, s.Image(20));
    scale = 1.8 + 0.03 * f;
    sys.DrawTransformedImage(c, y, scale, scale / 3, gearTurn, s.Image(20));
    sys.EndScreenBlend();
    // The rings start their fall from a much higher value: 600 at frame 10, still 258 at frame 29,
    // then gone by frame 44. They stay bright longer than the gears but vanish sooner, since 360 -
    // 6 * t lasts to frame 60.
    SpellBlend(plat::kBlendAdd, early ? 30 * t : 780 - 18 * t);
    // Neighbouring rings turn in opposite directions, and the larger a ring is, the less it turns
    // and the faster it grows.
    const struct {
        double base, growth, turn;
    } rings[] = {
        {1.5, 0.02, -Ease(360, 50, 2.0, f)}, {1.8, 0.03, Ease(300, 50, 2.0, f)}, {2.4, 0.04, -Ease(200, 50, 2.0, f)}};
    for (const auto& ring : rings) {
        scale = ring.base + ring.growth * f;
        RotXY(sys, c, y, scale, scale / 3, Degrees(ring.turn), s.Image(22));
    }
    SpellBlend(plat::kBlendAdd, early ? 25 * t : 315 - 6 * t);
    Rot(sys, c, b, 4.0, 0, s.Image(1));
}

void UpdateOrbs(CSpell& s, CGameSystem& sys, int f, int c, int b) {
    // The records are filled by SpawnOrb but read here through the kOrb constants, so the two
    // layouts must agree. The centre is passed in pixels and lies 80 above the target line; orbs
    // start 240 to about 960 pixels away from it.
    if (f <= 26)
        for (int i = 0; i < 2; ++i) {
            gatheringorbs::SpawnOrb(s, kOrbs, kOrbsEnd, int64_t{c}, int64_t{b} - 80,
                                    gatheringorbs::OrbRanges{.distanceBase = 24000,
                                                             .distanceRange = 72000,
                                                             .sizeBase = 100,
                                                             .sizeRange = 2400,
                                                             .distanceKeptBase = 94});
        }
    s.ForEachLive(kOrbs, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kOrbAngle]);
        const int64_t x = OrbitX(r[PARTICLE_X], r[kOrbRadius], a), y = OrbitY(r[PARTICLE_Y], r[kOrbRadius], a, 1);
        const double size = static_cast<double>(r[kOrbSize]);
        // A wide faint blur goes under the ball. Both follow the orb's size, divided by 2500 and
        // by 1000, so they shrink together.
        SpellBlend(plat::kBlendAdd, 128);
        Rot(sys, x / 100, y / 100, size / 2500, 0, s.Image(1));
        SpellBlend(plat::kBlendAdd, 255);
        Rot(sys, x / 100, y / 100, size / 1000, Tenths(r[kOrbRotation]), s.Image(2));
        r[PARTICLE_AGE] += 1;
        // Keeping a percentage of the radius makes the pull fast far out and gentle near the
        // centre: at 94 percent, 10000 becomes 9400 and then 8836.
        r[kOrbRadius] = ScaleDiv(r[kOrbRadius], r[kOrbRadiusPercent], 100);
        // The extra 10 is what brings the size below zero and so retires the orb; scaling alone
        // would never get there.
        r[kOrbSize] = int64_t{ScaleDiv(r[kOrbSize], r[kOrbSizePercent], 100)} - 10;
        if (r[kOrbSize] < 0) r[PARTICLE_AGE] = 0;
        r[kOrbRotation] += r[kOrbRotationStep];
        // The lower bound catches an orb that was retired two lines above with age 0, which would
        // otherwise still throw a spark.
        if (r[PARTICLE_AGE] < 1 || r[PARTICLE_AGE] > kOrbSparkAges) return;
        // A spark flying toward the centre, up to 12 degrees off.
        const int toCentre =
            CGameSystem::AngleHundredths(SaturateInt(x), SaturateInt(y), r[PARTICLE_X].Get(), r[PARTICLE_Y].Get());
        glowlooks::SpawnInwardMote(s, kGlows, kGlowsEnd, x, y, toCentre, r[kOrbSize], kGlowImage);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void UpdateMist(CSpell& s, CGameSystem& sys, int f, int c, int b) {
    if (f <= 39)
        for (int i = 0; i < 3; ++i) {
            SpellInt* r = s.SpawnRecord(kMist, kMistEnd);
            if (!r) break;
            // Puffs start within 80 pixels of a point 80 above the target line. Their direction is
            // in whole degrees, their rotation in tenths.
            r[PARTICLE_X] = (int64_t{c} + SpellRandSigned(80)) * 100;
            r[PARTICLE_Y] = (int64_t{b} - 80 + SpellRandSigned(80)) * 100;
            r[kMistDirection] = SpellRand(359);
            r[kMistSpeed] = SpellRand(2400) + 1000;
            r[kMistScale] = SpellRand(500) + 500;
            r[kMistRotation] = SpellRand(3599);
            r[kMistAlpha] = SpellRand(70) + 70;
            r[kMistRotationStep] = 20 - SpellRand(40);
        }
    s.ForEachLive(kMist, kMistEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Drawn at half the stored alpha, so a puff starts at 35 to 70. The stored value loses 7 a
        // frame and is used up after 10 to 20 steps.
        SpellBlend(plat::kBlendAdd, r[kMistAlpha] / 2);
        Rot(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kMistScale]) / 1000,
            Tenths(r[kMistRotation]), s.Image(3));
        const double direction = Degrees(static_cast<double>(r[kMistDirection]));
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kMistSpeed], direction);
        // A third of the vertical movement keeps the spreading mist flat like the circle.
        r[PARTICLE_Y] += PolarY(r[kMistSpeed], direction) / 3;
        // Dividing by 1.22 each frame limits the drift: a start speed of 10 pixels a frame carries
        // a puff about 55 pixels in total, one of 34 about 190.
        r[kMistSpeed] = ScaleDiv(r[kMistSpeed], 100, 122);
        r[kMistRotation] += r[kMistRotationStep];
        r[kMistAlpha] -= 7;
        r[kMistScale] = ScaleDiv(r[kMistScale], 102, 100);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void UpdatePetals(CSpell& s, CGameSystem& sys, int f, int c, int b) {
    if (f <= 20)
        for (int i = 0; i < 6; ++i) {
            // A failed spawn ends the attempts for this frame. As with the orbs, the records are
            // filled elsewhere, so the kPetal constants must match what Spawn writes.
            if (!orbitingpetals::Spawn(s, kPetals, kPetalsEnd, c, int64_t{b} - 80, orbitingpetals::kPetal)) break;
        }
    s.ForEachLive(kPetals, kPetalsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double orbit = Hundredths(r[kPetalOrbit]);
        const int64_t x = OrbitX(r[PARTICLE_X], r[kPetalRadius], orbit);
        const int64_t y = OrbitY(r[PARTICLE_Y], r[kPetalRadius], orbit, 3);
        const double sx = static_cast<double>(r[kPetalScaleX]) / 1000, sy = static_cast<double>(r[kPetalScaleY]) / 1000;
        const double turn = Hundredths(r[kPetalRotation]);
        // The blur is added first and the petal laid over it, both at the petal's alpha, so they
        // fade as one.
        SpellBlend(plat::kBlendAdd, r[kPetalAlpha]);
        RotXY(sys, x / 100, y / 100, sx, sy, turn, s.Image(31));
        SpellBlend(plat::kBlendAlpha, r[kPetalAlpha]);
        RotXY(sys, x / 100, y / 100, sx, sy, turn, s.Image(30));
        // Leaves one glow per petal and frame at the spot just drawn. Its size is limited by the
        // petal's current width and its alpha is the petal's own, so the trail thins out and fades
        // with the petal.
        SpawnGlow(s, kPetalGlows, kPetalGlowsEnd,
                  {.x = x,
                   .y = y,
                   .speed = 100,
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(r[kPetalScaleX]) + 100,
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = r[kPetalAlpha].Get(),
                   .alphaStep = 0,
                   .image = kPetalGlowImage});
        r[PARTICLE_AGE] += 1;
        r[kPetalRadius] = ScaleDiv(r[kPetalRadius], r[kPetalRadiusPercent], 100);
        r[kPetalOrbit] += r[kPetalOrbitStep];
        r[kPetalScaleX] = ScaleDiv(r[kPetalScaleX], r[kPetalScalePercent], 100);
        r[kPetalScaleY] = ScaleDiv(r[kPetalScaleY], r[kPetalScalePercent], 100);
        r[kPetalRotation] += r[kPetalRotationStep];
        // Equality matters: the step is halved once, while a >= test would halve it again on each
        // frame until the orbit stopped. Spawning ends at frame 20, so no petal is born too late
        // for the slowdown.
        if (f == kPetalFadeFrame) r[kPetalOrbitStep] /= 2;
        if (f >= kPetalFadeFrame) r[kPetalAlpha] -= 12;
        // With 12 less per frame, a petal whose alpha is 255 at frame 32 goes below zero on the
        // 22nd step, at frame 53, and is retired.
        if (r[kPetalAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character12gauge

void AnimateGaugeCircle(CSpell& s, int f) {
    using namespace character12gauge;
    CGameSystem& sys = *s.system;
    const int c = s.ScreenCenterX(), b = s.TargetBaseY();
    s.DrawScreenDim(f, s.endFrame, 210);
    if (f == 1) {
        LoadFiles(s);
        for (int slot = 0; slot < 4; ++slot)
            s.PlaySound(slot);
    }
    DrawCircle(s, sys, f, c, b);
    UpdateOrbs(s, sys, f, c, b);
    UpdateMist(s, sys, f, c, b);
    if (f <= 33) converginglines::Spawn(s, kRaySpec, c, b - 80, 8);
    converginglines::Update(s, kRaySpec);
    // Comes before UpdatePetals, so the glows lie under the petals and those a petal leaves now
    // are first handled on the next frame.
    s.UpdateGlowParticles(kPetalGlows, kPetalGlowsEnd, 30, 30);
    UpdatePetals(s, sys, f, c, b);
    if (f <= 35)
        for (int i = 0; i < 5; ++i)
            SpawnRisingSpark(s, kGlows, kGlowsEnd, kGlowImage);
    // Comes after the orbs and the rising sparks, so glows spawned on this frame are handled at
    // once.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    // Written on every frame: 8 up to frame 23, then 32 - f, which continues from 8 at frame 24 to
    // 1 at frame 31, and 0 afterwards to end the shake.
    sys.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? 32 - f : 0;
}

} // namespace character12
