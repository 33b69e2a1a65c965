// The building blocks character 48's animations share: cuts that flash and throw a slash, fans and circles of
// strokes opening from a centre, drifting orbs with shadows, mist puffs, ring pulses, converging lines and glow bursts.
// Records are 20 ints with the age in field 0 (0 = free) and the position in fields 1 and 2 (1/100 pixel).
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace character48 {

// A cut: a flash at a point whose slash is spawned on its first age. Fields: 3 direction (1/100 degree), 4 reach
// (the slash's speed), 5 size, 18 image base, 19 main flag (character 48's blade draws its rings).
namespace cut {
constexpr int kDirection = 3, kReach = 4, kSize = 5, kImageBase = 18, kMain = 19;
}
struct CutStyle {
    int bodyOffset;           // image base + this: the small flash layers
    int glowFirst;            // glow records [glowFirst, 10000)
    int glowImage;            // -1: the cut's image base
    int wideSpeed, wideScale; // the second glow group: speed random 0..wideSpeed x S + 500, scale 0..wideScale x S
};
// The flash layers of a cut by its age (ages 1..5 growing, then fading; the main flag adds the ring layers).
void DrawCut(CSpell& s, const SpellInt* r, const CutStyle& style);
// Ages 4..9: the two glow groups about the cut.
void CutGlows(CSpell& s, const SpellInt* r, const CutStyle& style);

// The slash of a cut of the red and blue cuts: one band drawn, moved and shrunk, shedding glows (records from
// glowFirst) of its image base for twelve frames. Records carry their image base in field 18.
void UpdateCutSlashes(CSpell& s, int first, int end, int glowFirst);

// A stroke: a short line on a circle about its centre (fields 1 and 2), moving out while it stretches and thins.
// Fields: 3 radius, 4 angle (1/100 degree), 5 length (1/1000), 6 thickness (1/1000), 7 alpha.
namespace stroke {
constexpr int kRadius = 3, kAngle = 4, kLength = 5, kThickness = 6, kAlpha = 7;
}
struct StrokeStyle {
    int glowFirst; // glow records [glowFirst, 10000) of image 0
    int glowAgeFrom, glowAgeTo;
    int draws;       // how many times each stroke is drawn
    int thinDivisor; // thickness x 100 / this a frame
    int fade;        // alpha lost a frame
};
// A stroke in the first free record k of [first, end), pointing along angleBase + angleStep x (k - first).
SpellInt* SpawnStroke(CSpell& s, int first, int end, int64_t cx, int64_t cy, int angleBase, int angleStep, int alpha);
void UpdateStrokes(CSpell& s, int first, int end, int image, const StrokeStyle& style);

// Shadowed orbs (the shared drifting orbs of the target layers) of image slots image, image + 1 and image + 2:
// `count` about (cx, cy) in pixels, spreading and growing with the frames since frame 24; their glows go to
// [6000, 10000) with image `glowImage`.
void SpawnOrbs(CSpell& s, int first, int end, int64_t cx, int64_t cy, int64_t frame, int count, int image);
void UpdateOrbs(CSpell& s, int first, int end, int image, int glowImage);

// A mist puff drifting out flat from its start. Fields: 3 direction (degrees), 4 speed, 5 size (1/1000),
// 6 rotation (1/10 degree), 7 alpha (drawn at half), 8 rotation step. Never freed.
// The caller takes the record and places it first (its position draws come before the others, and a full range
// draws nothing); this fills the rest.
void FillMist(SpellInt* r, int sizeRange);
void UpdateMist(CSpell& s, int first, int end, int image);

// Two pairs of rings (images 31 and 32) swelling over (x, y) from frame 15.
void DrawRingPulse(CSpell& s, int64_t frame, int64_t x, int64_t y);
// Lines falling in on (x, y): f / 4 + 1 new ones a frame up to frame `last`, records 200..399, images 3 and 4.
void ConvergingLines(CSpell& s, int64_t frame, int last, int64_t x, int64_t y);
// `n` glows flying out of (x, y) that speed up and grow, each of a random group of images 40..63.
void GlowBurst(CSpell& s, int64_t x, int64_t y, int64_t n);
// The glow burst groups (images 40..63) and the shared images of the circle spells 967..969.
void LoadCircleImages(CSpell& s, bool withMandala);

} // namespace character48
