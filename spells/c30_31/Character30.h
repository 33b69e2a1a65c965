// Character 30's animations shared by several classes (and by character 31's 629): the marker animation of 601,
// 604 and 612 (a sinking orb over a flat circle, streaks, sparks and glows, a white flash) and the row burst of 603
// (rings, light burst, splashes, flash, converging lines, streaks, shards and sparks), whose layers 618 draws around
// its target.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

#include <cstdint>

namespace character30 {

// ---- 601, 604, 612
enum class MarkerKind { Mark601, Mark604, Convert612 };
// Hit 44, end 80.
int AnimateMarker(CSpell& spell, int frame, MarkerKind kind);

// ---- 602, 619 and the first layer of 611: glowing bites snapping shut on the target, each making a flash that
// launches a sweep through the centre, smoke, bursts and glow sparks, then blood splashes.
struct BiteWave {
    int frame, direction, speed, acceleration, scale, scaleStep, divisor;
};
struct BiteLayer {
    BiteWave waves[2];
    int waveCount;
    int flashScale; // a flash's size is this times its bite's scale
    int bloodFirst, bloodLast, bloodPerFrame, bloodSpread, bloodScale, bloodScaleRange, bloodImage;
};
extern const BiteLayer kBite602, kBite619, kBite611;
// The layer's records: bites 0..49, flashes 50..99, sweeps 100..199, afterimages 200..999, blood 1000..1099; it
// spawns smoke into 4000..4999, bursts (image 13) into 5000..5999 and glow sparks (image 10) into 6000..9999,
// which the caller updates.
void DrawBiteLayer(CSpell& spell, int frame, const BiteLayer& layer);
// Hit 32, end 68 (602); hit 20, end 48 with a mandala (619).
int AnimateBite602(CSpell& spell, int frame);
int AnimateBite619(CSpell& spell, int frame);

// ---- 605, 606, 614, 615 and 611's orb: an orb carrying a mandala that flies along its direction throwing sparks
// and soft glows (those brakes and turns back near the target), light columns, and 615's and 611's rising streaks.
namespace flyingorb {
enum class BurstAt { None, Target, Orb, OrbExact }; // OrbExact: at the orb without the two unused draws
struct OrbSpec {
    int first, end; // the orb's record range
    int speed, factor, direction, scale;
    bool brakes; // ages 24..43 divide by the factor, then 400 comes off each frame from age 24
    int haloDivisor, mandalaDivisor, mandalaAlpha, haloImage, mandalaImage;
    int sparks, sparkFirst, sparkSpread, sparkAlpha, sparkAlphaStep, sparkImage; // sparks end at 10000
    int softGlows, softFirst, softEnd, softImage;
    BurstAt burstAt;
    int burstFirst, burstEnd, burstImage;
};
void SpawnOrb(CSpell& spell, const OrbSpec& o, int64_t x, int64_t y);
// Draws and moves every live orb, with its bursts (new ages 24..26), sparks and soft glows.
void UpdateOrbs(CSpell& spell, const OrbSpec& o);
// Each soft glow of the orb (aged 1..19 unless `everyGlow`) throws one spark into the orb's spark range.
void SoftGlowSparks(CSpell& spell, const OrbSpec& o, bool everyGlow, int alpha, int alphaStep);

// A light column (20 ints): fields 3 fall, 4 length and 5 width (1/1000), 6 alpha, 7 growth percent, 8 angle.
struct ColumnSpawn {
    int64_t x, y;
    int angle;
};
// Length 360..720, width 120..360, alpha 500..700, growth 150..200 percent, drawn from the generator in that order.
void SpawnColumn(CSpell& spell, int first, int end, const ColumnSpawn& c);
// Additive at its alpha, `image` three times; then it lengthens, thins by 5 % and 4 (freed below 0) and fades.
void UpdateColumns(CSpell& spell, int first, int end, int image);

// A rising streak (trail layout) from below the screen, throwing a glow a frame; freed after age 31 or low.
struct StreakSpawn {
    int64_t x;
    int phase;        // the speed grows with it: 200 phase + 6000 + random 0..800 phase + 24000
    bool drawsUnused; // draws the generator for its fixed direction, turn and image as 615 does
    int image, childImage;
};
void SpawnStreak(CSpell& spell, int first, int end, const StreakSpawn& s);
void UpdateStreaks(CSpell& spell, int first, int end);
} // namespace flyingorb

// Hit 12, end 50 (605, 606); hit 22, end 60 (614); hit 40, end 84 (615).
int AnimateFlyingOrb(CSpell& spell, int frame, int id);

// ---- 607, 608: a comet falling from the upper right onto the target under a screen-blended glow, throwing glows,
// bursting at the hit; 608 adds converging streaks, spinning waves, dark balls and sparks from below.
// Hit 22, end 64.
int AnimateComet(CSpell& spell, int frame, int id);
// Converging lines (converginglines:: records) drawn over a fog: additive 100 the fog at a sixteenth of the line's
// scale divisor, additive 200 the line; freed at age 20 as they close in.
void UpdateFogLines(CSpell& spell, int first, int end, int fogImage, int lineImage);

// ---- 610: a cursing seal: a large glow, the character image doubling at the impact, three circles bursting in
// turn, a ring, fog lines rushing in and glow bursts. Hit 20, end 60.
int AnimateSeal(CSpell& spell, int frame);

// ---- 618: bolts sweeping in from the upper left and right under a descending mandala, then the row burst's layers
// around the target. Hit 13, end 40.
int AnimateBolts(CSpell& spell, int frame);

// ---- 609, 616, 617: flat rings and a glow over the target, a ball rising out of a turning circle, swirling streaks
// and pillars of light; 609 spins a yin-yang sign, 616 and 617 show a mandala. Hit 20, end 58.
int AnimateAscent(CSpell& spell, int frame, int id);

// ---- 611: the bites of 602 under a zooming mandala, an orb falling onto the target and flying back up, hanging
// light lines, then a ring, a yin-yang disc, circles, a column of light, rising streaks and bursts. Hit 48, end 114.
int AnimateUnion(CSpell& spell, int frame);

// ---- 603 (and 629)
struct RowBurst {
    int hitFrame, endFrame, dim;
    const char* sound;
    bool mandala; // 603's mandala glow and screen-blended character image; 629 leaves them out
};
// Hit 16, end 48, dim 220, mandala on.
extern const RowBurst kRowBurst603;
// Runs the row burst centred on the middle of the target's row: hit stops on frames 19..22.
int AnimateRowBurst(CSpell& spell, int frame, const RowBurst& look);

// The row burst's layers, around a centre (cx, cy) in pixels; records and image slots as 603 keeps them.
namespace rowburst {
constexpr int kLineFirst = 10, kLineEnd = 100;
constexpr int kShardFirst = 100, kShardEnd = 2000;
constexpr int kStreakFirst = 2100, kStreakEnd = 3000;
constexpr int kSparkFirst = 3000, kSparkEnd = 3100;
// Additive 732 - 24 f from frame 18 under a blue-tinted brightness: images[25] at (x, y), 5 + 0.2 (f - 18).
void LightBurst(CSpell& spell, int frame, int x, int y);
// Frames 1..15: the closing flash of images[1], [10] and [0].
void OpeningFlash(CSpell& spell, int frame, int cx, int cy);
// From frame 16: the fading glow of images[7] and [1].
void Glow(CSpell& spell, int frame, int cx, int cy);
// Frames 1..9: five lines a frame falling in on the centre; every frame the update.
void ConvergingLines(CSpell& spell, int frame, int cx, int cy);
// Frames 18..lastSpawn: streak bursts (shadow and light pass, images[3] and [6]) and shard bursts (images[3]).
void Streaks(CSpell& spell, int frame, int lastSpawn, int cx, int cy);
void Shards(CSpell& spell, int frame, int lastSpawn, int cx, int cy);
// Frames 16..20: eight sparks a frame within 20 px of the centre; drawn with images[7], [8] and [9].
void Sparks(CSpell& spell, int frame, int cx, int cy);
// Splashes of blood that keep still: fields 6 turn (tenths of a degree), 7 size (drawn / 800), 9 growth percent
// (falling by 2 to 100), 11 alpha, 12 its step (0 once the alpha is below 0); never freed by the alpha.
constexpr int kSplashTurn = 6, kSplashSize = 7, kSplashGrowth = 9, kSplashAlpha = 11, kSplashAlphaStep = 12;
void UpdateSplashes(CSpell& spell, int first, int end, int image);
} // namespace rowburst

} // namespace character30
