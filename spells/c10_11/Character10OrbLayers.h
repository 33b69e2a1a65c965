// The layers of character 10's orb timelines (201-205): the ring stack, floor glow, silhouette or halo, shock
// ring, rising orb, converging and expanding streaks, spiral orbs, magic circles and sparks. Each spell stacks them
// with its own files, frame windows and record ranges (see Character10Orbs.cpp).
#pragma once

#include <cstdint>

class CSpell;

namespace orblayers {

// The five rings start at scale 0.16 and brightness 100 on frame 1.
void ResetRings(CSpell& s);
// images[10]: five flattened circles turning and widening at (960, 648); they fade out from frame 60.
void DrawRings(CSpell& s, int f);
// images[11]: the glow under the circle, drawn at each of `scales` (up to three; 0 ends the list).
void DrawFloorGlow(CSpell& s, int f, const int (&scales)[3]);
// The dark silhouette (alpha, black, images[12], growing by 0.16 a frame from frame 20; from frame 40 its alpha is
// lateBase - lateSlope x f) or the white halo (additive, images[14], growing by 0.08).
void DrawSilhouette(CSpell& s, int f, int lateBase, int lateSlope);
void DrawHalo(CSpell& s, int f);
// images[13]: the shock ring widening from frame 30.
void DrawShockRing(CSpell& s, int f);
// images[12]: the orb rising from the circle to (960, 408) in 30 frames: its glow, then its black core whose alpha
// from frame 30 is coreBase - coreSlope x f.
void DrawOrbGlow(CSpell& s, int f);
void DrawOrbCore(CSpell& s, int f, int coreBase, int coreSlope);

// Converging streaks: born far from (960, 408), they fall in and shrink (fog draw then line draw, 19 frames).
struct Converging {
    int first, end;
    int radiusRange;  // start radius (rand(radiusRange) + 320) pixels
    int scaleDivisor; // length and width: radius x 100 / this
    int shrinkBase;   // each frame x 100 / (shrinkBase + rand(20))
    int lineImage;    // the fog is lineImage + 1
};
void SpawnConverging(CSpell& s, const Converging& c, int count);
void UpdateConverging(CSpell& s, const Converging& c);

// Expanding streaks: fog puffs bursting out of (960, 408), with an optional line (additive 128).
struct Expanding {
    int first, end;
    int fogAlpha;
    int fogImage;
    int lineImage; // -1: none
};
void SpawnExpanding(CSpell& s, const Expanding& e, int f, int count);
void UpdateExpanding(CSpell& s, const Expanding& e);

// Spiral orbs circling (960, 408): inward (gathering) or outward (bursting).
enum class OrbKind { Gather201, Gather203, Burst202, Burst204 };
enum class OrbLook { Plain, Shadowed }; // Shadowed: black shadow and body of images[32] under the plain draws
struct Spiral {
    int first, end;
    OrbKind kind;
    OrbLook look;
    int ringImage, blurImage; // the plain draws
    int glowImage;            // image base of the glow particles they shed
    int life;                 // freed when the age reaches this
};
void SpawnSpiral(CSpell& s, const Spiral& o, int f, int count);
void UpdateSpiral(CSpell& s, const Spiral& o);

// Magic circles over the orb, one after another: collapsing from scale 8 or opening to it.
struct Circle {
    int start, m, duration;
    double exponent;
    int turn; // +1 or -1: 12 degrees a frame
};
void DrawCircles(CSpell& s, int f, const Circle* circles, int count, bool opening, int image);

// Sparks over the whole screen in frames 1-30, and bursting from the orb in frames 30-66 (glow image 0).
void SpawnSparks(CSpell& s, int f);

// Additive full-screen flash while from <= f <= to, parameter base + slope x f.
struct FlashSpan {
    int from, to;
    uint32_t colour;
    int base, slope;
};
void DrawFlashes(CSpell& s, int f, const FlashSpan* flashes, int count);
// The shake request (base + slope x f) / divisor while from <= f <= to (other frames untouched).
struct ShakeSpan {
    int from, to, base, slope, divisor;
};
void RequestShake(CSpell& s, int f, const ShakeSpan* shakes, int count);

} // namespace orblayers
