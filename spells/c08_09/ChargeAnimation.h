// Spells 161 to 174: the charge circle at the screen centre (960, 432) (172: low, at (960, 756)) with each spell's own
// layers. 161 bursts into
// embers and impact twinkles, 162 sprays bubbles composited through a screen blend, 163 spins wind waves, 164
// throws a whirl of petals, 165 shoots flares of fog and gears. The pair spells 166 to 170 add a sigil spinning to
// rest and a burst circle to the frame, and combine two of those layers (with embers and fog puffs). The hit lands
// on frame 70 (the spenders 171 to 174: 64); done from frame 120.
//
// Records of 20 ints in the spell's work area:
//   0-299      charge twinkles          300-599    converging sparks
//   600-999    impact twinkles (161, 166), bubbles (162, 167: 600-799), waves (163), petals (164, 168, 169),
//              flares (165, 170)
//   1000-1499  embers (161, 166); 167: embers 800-1499; 169: embers 1300-1599; waves of 168 and 170: 1000-1399
//   5000-5999  the petals' glows        6000-9999  glows
//   172: flares 600-999, pillar sources 1000-1099 and beams 1100-1999; 174: dark flares 600-999, the flare stream
//   1000-1199, jewels 1200-1299 and their sparks among the glows from 8000
//
// ChargeSpells.cpp runs each spell's frame, ChargeEffects.cpp draws the layers the spells combine and
// ChargeRecords.cpp spawns, draws and moves their records.
#pragma once

#include "spells/c08_09/Character8.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c08_09/ChargeCircle.h"
#include "spells/c08_09/ChargeLayers.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character8 {

namespace chargespells {

constexpr int kHitFrame = 70, kEndFrame = 120;
constexpr int kCentreX = 960, kCentreY = 432;
constexpr int kLowCentreY = 756;
constexpr int kImpactTwinkleFirst = 600, kImpactTwinkleEnd = 1000;
constexpr int kEmberFirst = 1000, kEmberEnd = 1500;
// Ember sizes at spawn: 40 (f - 50) + 400 + random 0..(100 (f - 60) + 2000) for 161, 166 and 169; 20 (f - 60) + 200
// + random 0..(10 (f - 60) + 500) for 167's smaller embers.
constexpr chargecircle::ChargeCircle::EmberSize kLargeEmbers = {
    .base = 800, .perFrame = 40, .randomBase = 2000, .randomPerFrame = 100};
constexpr chargecircle::ChargeCircle::EmberSize kSmallEmbers = {
    .base = 200, .perFrame = 20, .randomBase = 500, .randomPerFrame = 10};
constexpr int kBubbleFirst = 600, kBubbleEnd = 800;
constexpr int kWaveFirst = 600, kWaveEnd = 1000;
constexpr int kPairWaveFirst = 1000, kPairWaveEnd = 1400;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kPetalFirst = 600, kPetalEnd = 1000;
constexpr int kPetalGlowFirst = 5000, kPetalGlowEnd = 6000;
constexpr int kFlareFirst = 600, kFlareEnd = 1000;
constexpr int kStreamFirst = 1000, kStreamEnd = 1200;
constexpr int kShadedFirst = 1400, kShadedEnd = 1800;
constexpr int kOrbFirst = 1800, kOrbEnd = 2200;
constexpr int kStreakFirst = 2200, kStreakEnd = 2500;

// A bubble flying out from its origin (fields 1, 2), growing and fading.
namespace bubble {
constexpr int kDistance = 3;
constexpr int kDistanceFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kTurn = 6;
constexpr int kWidth = 7; // 1/1000
constexpr int kHeight = 8;
constexpr int kGrowth = 9;    // percent; the small ones grow past any visible size, saturating
constexpr int kRotation = 10; // 1/10 degree
constexpr int kSpin = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kImage = 14; // 41 or 42, drawn over the glow of image 40
} // namespace bubble

// A wave turning about the centre while it stretches, rising to its peak alpha and falling.
namespace wave {
constexpr int kAngle = 3; // 1/100 degree
constexpr int kSpin = 4;
constexpr int kSpinFactor = 5;
constexpr int kWidth = 8; // 1/1000
constexpr int kWidthFactor = 9;
constexpr int kHeight = 10;
constexpr int kHeightFactor = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kFading = 14;
constexpr int kPeak = 15;
} // namespace wave

// A petal on an outward spiral about its orbit centre (fields 1, 2).
namespace petal {
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 5; // 1/100 degree
constexpr int kAngularSpeed = 6;
constexpr int kScaleX = 7; // 1/1000
constexpr int kScaleY = 8;
constexpr int kScaleFactor = 9;
constexpr int kRotation = 10; // 1/100 degree
constexpr int kRotationStep = 11;
constexpr int kAlpha = 12;
constexpr int kImage = 13; // the petal; the next slot is its glow
} // namespace petal

// A flare flying out from its origin (fields 1, 2) along a fixed direction, stretching as it goes.
namespace flare {
constexpr int kDistance = 3;
constexpr int kLength = 4;    // 1/1000
constexpr int kWidth = 5;     // drawn at width / 3300
constexpr int kDirection = 6; // 1/10 degree, also the image's rotation
constexpr int kDistanceFactor = 7;
constexpr int kLengthFactor = 8;
constexpr int kWidthFactor = 9;
constexpr int kFirstShown = 10;
constexpr int kImage = 11; // the fog; the next slot is the gear
} // namespace flare

// An orb drifting from its point, turning and shrinking, with a growing, fading halo.
namespace orb {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // 1/10 degree
constexpr int kRotation = 6;  // 1/10 degree
constexpr int kSize = 7;      // 1/1000
constexpr int kRotationStep = 8;
constexpr int kSizeDivisor = 9; // size x 100 / this - 20 each frame
constexpr int kHalo = 10;
constexpr int kHaloSize = 11;
constexpr int kHaloAlpha = 12;
} // namespace orb

// A streak pulled in toward its origin (fields 1, 2) along a fixed direction, shrinking as it comes.
namespace streak {
constexpr int kDistance = 3;
constexpr int kLength = 4;
constexpr int kWidth = 5;
constexpr int kDirection = 6; // 1/10 degree, also the image's rotation
constexpr int kDivisor = 7;   // percent, of distance, length and width
constexpr int kImage = 19;    // the streak; the next slot is its glow
} // namespace streak

class Animation {
public:
    Animation(CSpell& spell, ChargeSpell which);
    void Run(int f);

private:
    void SpawnBubble(bool large);
    void BubbleGlow(int64_t x, int64_t y, int64_t s, int64_t alpha);
    void Bubble(SpellInt* r);

    // Wave A draws a height of its own; wave B is a third as high as it is wide and keeps that shape.
    void SpawnWave(int first, int end, bool flat);
    void Wave(SpellInt* r, int blend);

    // The pair spells: each one's under-layers, the sigil, the burst circle, the centre stack, the charge
    // twinkles and sparks, then each one's embers, bursts, fog puffs, glows and petals, then the fill, the shake and
    // the hit stop.
    void RunPair(int f);

    // 171: wind waves under the reflected sigil and the ring, shaded twinkles, flares, the burst circle, a rising
    // moon, a flattened ground circle and shadowed orbs.
    // 173 adds streaks rushing in, a halo veil, twinkles in nine colours in place of the shaded ones, larger orbs
    // and an afterglow.
    void RunMoon(int f);

    // 172, low on the screen: pillars of light round an ellipse, shaded flares, a moon over two flattened circles,
    // the reflected sigil, the burst circle and the ring alone at the core, then the circles and particles of 171.
    void RunPillars(int f);

    // 174: the reflected sigil over the full centre stack, a stream of flares, dark gear flares and the five jewels,
    // then the charge particles and the bursts.
    void RunJewels(int f);
    void DrawLow(int image, double scale, double radians);
    void ShadedTwinkles(int f, int last, bool colours);

    // f / 6 + 1 streaks a frame from 1 to 39, each drawn on 19 frames.
    void ConvergingStreaks(int f);

    // The moon, its blur, a dark copy and the sigil fading at the centre from frame 60.
    void AfterglowStack(int f);
    void DrawCentre(int image, double scale, double radians);
    void MoonGlow(int f);
    void GroundCircle(int f);

    // Two orbs of kind A a frame from 64 to 80 and four of kind B to 96: a shadowed pass over all, then the lights
    // (and the halo of an orb that has one, from an image slot no spell of this family loads).
    void ImpactOrbs(int f, bool large);

    // Kind A spreads over a square about the centre, one in six large with a halo; kind B over a wide band (a
    // taller one with larger orbs when `large`), one in eleven doubled.
    void SpawnOrb(int f, bool wide, bool large);
    void Bursts(int f);

    // Embers from frame 60 to 85, `count` a frame of `size`, drawn with images first (shadow), first + 2 and
    // first + 1.
    void Embers(int f, int first, int end, int count, int image, const chargecircle::ChargeCircle::EmberSize& size);
    void FogPuffs(int f, int image);

    // One small bubble a frame from 56 to 76 and one large to 85, composited through a screen blend.
    void BubbleSpray(int f);

    // Two waves a frame from 58 to `last` (on even frames only, when `even`), drawn with `blend`.
    void CentreWaves(int f, int first, int end, int last, bool even, int blend);
    void PetalWhirl(int f);

    // One flare on each even frame from 60 to `last`; a shaded flare draws its fog with alpha blending, twice as
    // strong and three times as wide.
    void ImpactFlares(int f, int last, bool shaded);

    // A fog puff is a glow whose first and last image slots stay empty: only its middle image shows, growing while
    // it fades.
    void SpawnFogPuff(int f, int image);
    void SpawnPetal();
    void Petal(SpellInt* r);

    // The distance factor of a flare spawned on frame f: R((f - 1) / 2 + spread) + base.
    struct FlareSpeed {
        int spread, base;
    };
    void SpawnFlare(int first, int end, int f, int image, FlareSpeed speed);

    // The point of a flare in pixels and its direction.
    struct FlarePoint {
        int x, y;
        double direction;
    };
    static FlarePoint PointOf(const SpellInt* r);

    // Ages a flare (freed at 12) and stretches it along its way.
    static void AdvanceFlare(SpellInt* r);

    // 174's stream: the gear (the next slot) under a thin line of the flare's own image.
    void StreamFlare(SpellInt* r);

    // 174's dark flares: the gear twice as a black silhouette (the caller sets the brightness).
    void DarkFlare(SpellInt* r);
    void Flare(SpellInt* r, bool shaded);
    CSpell& s_;
    CGameSystem& sys_;
    const ChargeSpell which_;
    const int centreY_;
    chargecircle::ChargeCircle circle_;
};

} // namespace chargespells

} // namespace character8
