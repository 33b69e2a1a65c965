// Character 7's spell 150, offered from seven points of buff 309, which its impact spends whole. Over the middle of
// the target side a great circle spins with counter-turning circles and rings inside it; feathers circle outward
// shedding sparks, light streaks fall from above the screen and sparks rise across its whole width.
//
// Records of 20 ints: 500-999 feathers; 6000-6999 falling streaks; 7000-7999 the feathers' sparks; 8000-9999 the
// sparks of the streaks and the rising sparks.
#include "spells/c06_07/Spells7.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/CGameSystem.h"

namespace spell00150 {

using character7::R;
using character7::RS;

// Paints a 72-frame animation in which the circles are pure functions of the frame number, while
// feathers, streaks and sparks live in the spell's particle records. The kinds feed one another:
// feathers drop sparks into the shed range, and falling streaks drop theirs into the range shared
// with the rising sparks. A parent and its sparks therefore need separate ranges, and the order of
// updates decides whether a new spark shows at once or a frame later. The spell class passes
// frames in through Animate and leaves the rules to its impact.
constexpr int kFeatherFirst = 500, kFeatherEnd = 1000;
constexpr int kStreakFirst = 6000, kStreakEnd = 7000;
constexpr int kShedFirst = 7000, kShedEnd = 8000;
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;

// A feather circling its centre on a flat ellipse that widens.
namespace feather {
// The records are filled by orbitingpetals::Spawn and read here through these indices, so both
// sides must agree on the layout.
constexpr int kCentreX = 1;
constexpr int kCentreY = 2;
constexpr int kRadius = 3;
constexpr int kRadiusGrowth = 4; // percent each frame
constexpr int kOrbit = 5;        // 1/100 degree
constexpr int kOrbitStep = 6;    // halved once on frame 32
constexpr int kScaleX = 7;       // 1/1000
constexpr int kScaleY = 8;
constexpr int kScaleGrowth = 9; // percent each frame
constexpr int kRotation = 10;
constexpr int kRotationStep = 11;
constexpr int kAlpha = 12; // 12 less each frame from frame 32
} // namespace feather

constexpr SpellFile kImages[] = {
    {0, "Yinyang04_PU"},         {1, "Blur01_PU"},         {2, "Ball01_PI"},         {3, "Fog01_PU"},
    {4, "CLine01_PU"},           {10, "Blur01_PU"},        {11, "Spark01_PI"},       {12, "Spark02_WH"},
    {20, "Ze_MagicCircle01_01"}, {21, "MagicCircle03_PI"}, {22, "MagicCircle04_CY"}, {30, "Feather01_YE"},
    {31, "Blur01_CY"},           {32, "Blur01_PI"},        {33, "Spark01_PI"},       {34, "Spark02_WH"},
    {40, "CLine01_CY"},
};
constexpr SpellFile kSounds[] = {{0, "curse002.mp3"}, {1, "light008_2.mp3"}, {2, "wind010.ogg"}, {3, "00026_4.ogg"}};

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 72, 210);
        // The images must be loaded before Circles draws with them further down in this same
        // frame.
        if (f == 1) {
            LoadSpellFiles(s_, kImages, kSounds);
            for (int slot = 0; slot < 4; ++slot)
                s_.PlaySound(slot);
        }
        Circles(f);
        // Updated before the feathers shed new sparks, so a spark first shows one frame after its
        // birth and older sparks lie beneath the feathers.
        s_.UpdateGlowParticles(kShedFirst, kShedEnd, 30, 30);
        if (f >= 1 && f <= 20)
            for (int i = 0; i < 6; ++i)
                SpawnFeather();
        // Spawning stops after frame 20, so at most 120 feathers exist, well within the 500 slots.
        s_.ForEachLive(kFeatherFirst, kFeatherEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Feather(f, r); });
        if (f >= 8 && f <= 35)
            for (int i = 0; i < 5; ++i) {
                // The scatter widens with time: up to 256 pixels either side of 960 on frame 8,
                // and 1120 on frame 35, past both edges of a 1920-pixel screen.
                const int64_t x = (960 + int64_t{RS(32 * int64_t{f})}) * 100;
                character7::ShootLightStreak(s_, kStreakFirst, kStreakEnd, x, -27000, 800 * int64_t{f} + 24000,
                                             200 * int64_t{f} + 6000, 9000, 40);
            }
        if (f >= 1 && f <= 35)
            for (int i = 0; i < 5; ++i)
                SpawnRisingSpark(s_, kSparkFirst, kSparkEnd, 10);
        // Drawn into a local first because C++ leaves the evaluation order of function arguments
        // open; with both R calls in the argument list, either could take the first random number.
        const int childSpeedDivisor = R(10) + 125;
        s_.UpdateTrailParticles(kStreakFirst, kStreakEnd, kSparkFirst, kSparkEnd, 1, 200, 1, childSpeedDivisor, 12,
                                R(5) + 110);
        // Has to follow the trail update, which has just added the streaks' sparks to this range.
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 20, 50);
        sys_.shakeRequest = character7::SteadyShake(f);
        s_.HitStop(f, 12, 15, 50);
    }

private:
    // Fades in over 10 frames: f x rise below frame 10, else top - fall x (f - 10).
    static int64_t Fade(int f, int64_t rise, int64_t top, int64_t fall) {
        // The two parts meet smoothly when top is ten times rise: 12 and 120 give 108 on frame 9
        // and 120 on frame 10. With 30 and 600 the value leaps from 270 to 600.
        return f < 10 ? rise * f : top - fall * (int64_t{f} - 10);
    }

    // An ease-out turn in degrees, as radians.
    static double Turn(double degrees, int duration, double exponent, int f) {
        return Degrees(CGameSystem::TweenReal(degrees, duration, TWEEN_EASE_OUT, exponent, f));
    }

    void Circles(int f) {
        const int cx = s_.ScreenCenterX(), by = s_.TargetBaseY();
        // The circles lie 40 pixels below the base line; the last glow is centred on the base line
        // itself.
        const int cy = by + 40;
        SpellBlend(plat::kBlendAdd, Fade(f, 12, 120, 6));
        sys_.DrawRotatedImage(cx, cy, 6.0, 0, s_.Image(1), 1, 0, 1);
        const int64_t circleAlpha = Fade(f, 30, 300, 6);
        SpellBlend(plat::kBlendAdd, circleAlpha);
        // All circles and rings are drawn at a third of their width in height, which makes them
        // look as if they lie on the ground.
        const double big = 3.2 + 0.02 * f;
        sys_.DrawTransformedImage(cx, cy, big, big / 3, Turn(1200.0, 60, 3.0, f), s_.Image(0));
        // The two image 20 circles turn against each other inside this bracket. The blend is set
        // again within it and after it, not assumed to carry over.
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, circleAlpha);
        const double inner = 1.5 + 0.02 * f, outer = 1.8 + 0.03 * f;
        sys_.DrawTransformedImage(cx, cy, inner, inner / 3, -Turn(1200.0, 60, 4.0, f), s_.Image(20));
        sys_.DrawTransformedImage(cx, cy, outer, outer / 3, Turn(1200.0, 60, 4.0, f), s_.Image(20));
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, Fade(f, 30, 600, 18));
        // The degrees field holds radians, since Turn has already converted them. The first two
        // scales repeat inner and outer, so those rings stay matched in scale to the circles
        // above.
        const struct {
            double scale, degrees;
        } rings[] = {{1.5 + 0.02 * f, -Turn(360.0, 50, 2.0, f)},
                     {1.8 + 0.03 * f, Turn(300.0, 50, 2.0, f)},
                     {2.4 + 0.04 * f, -Turn(200.0, 50, 2.0, f)}};
        for (const auto& ring : rings)
            sys_.DrawRotatedImageXY(cx, cy, ring.scale, ring.scale / 3, ring.degrees, s_.Image(22), 1);
        SpellBlend(plat::kBlendAdd, Fade(f, 25, 255, 6));
        sys_.DrawRotatedImage(cx, by, 4.0, 0, s_.Image(1), 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void SpawnFeather() {
        orbitingpetals::Spawn(s_, kFeatherFirst, kFeatherEnd, s_.ScreenCenterX(), int64_t{s_.TargetBaseY()} - 80,
                              orbitingpetals::kWidePetal);
    }

    void Feather(int f, SpellInt* r) {
        using namespace feather;
        // Everything drawn and shed this frame uses the position from before the move; the record
        // advances afterwards.
        const double orbit = Hundredths(r[kOrbit]);
        const int64_t px = r[kCentreX] + PolarX(r[kRadius], orbit);
        const int64_t py = r[kCentreY] + PolarY(r[kRadius], orbit) / 3;
        const double sx = static_cast<double>(r[kScaleX]) / 1000, sy = static_cast<double>(r[kScaleY]) / 1000;
        const double rotation = Hundredths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, rotation, s_.Image(31), 1);
        // The feather goes on with ordinary alpha over its own additive glow, so it keeps its
        // colour inside the halo.
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, rotation, s_.Image(30), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // Size and strength follow the feather's current state, so the sparks grow fainter as it
        // fades.
        SpawnGlow(s_, kShedFirst, kShedEnd,
                  {.x = px,
                   .y = py,
                   .speed = 100,
                   .speedDivisor = R(10) + 115,
                   .direction = R(35999),
                   .directionStep = RS(100),
                   .rotation = R(35999),
                   .rotationStep = R(400) + 100,
                   .scale = R(r[kScaleX]) + 100,
                   .scaleDivisor = R(10) + 115,
                   .alpha = r[kAlpha].Get(),
                   .alphaStep = 0,
                   .image = 32});
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusGrowth], 100);
        r[kOrbit] += r[kOrbitStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleGrowth], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleGrowth], 100);
        r[kRotation] += r[kRotationStep];
        // All feathers have been spawned by now, so a single pass on this frame slows each living
        // one once. The orbit has already moved, so the halved step first counts on frame 33.
        if (f == 32) r[kOrbitStep] /= 2;
        if (f >= 32) r[kAlpha] -= 12;
        // A strength of exactly 0 survives: from 24 a feather goes to 12, then 0, and is freed on
        // the third subtraction.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00150 final : public CSpell {
public:
    CSpell_00150(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    // The hit falls on frame 24, while streaks and rising sparks are still being spawned, and the
    // animation ends at frame 72.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 24, 72); }
    void OnCast() override {}
    void OnImpact() override { character7::ReleaseGale(*this); }
};

} // namespace spell00150

std::unique_ptr<CSpell> MakeSpell_00150(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00150::CSpell_00150>(spellId, param, battle);
}
