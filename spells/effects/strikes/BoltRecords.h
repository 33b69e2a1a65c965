// Effect records of four shapes that the light spells of characters 23 and 24 keep in their work area: rays (a
// flattened shine that fades in and out about a fixed point), orbs (an image coming down onto a base point), bolts
// (a wedge of a line image falling toward an anchor) and bolt trails (an afterimage of one drawn wedge). Every record
// is 20 ints with its age in field 0 (0 = free); positions in 1/100 pixel, angles in 1/100 degree.
//
// Used by the shared animations of characters 23 and 24.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace boltrecords {

namespace ray {
constexpr int kX = 1;
constexpr int kY = 2;
constexpr int kWidthScale = 3;    // x scale, 1/1000
constexpr int kHeightPercent = 4; // y scale in percent of the x scale
constexpr int kAngle = 5;
constexpr int kAngleStep = 6;
constexpr int kAlpha = 8;
constexpr int kPeakAlpha = 9; // the alpha from which it fades
constexpr int kFading = 10;   // 0 while the alpha rises, 1 once it falls
constexpr int kAlphaStep = 11;
constexpr int kWidthScaleStep = 12;
} // namespace ray

namespace orb {
constexpr int kBaseX = 1;
constexpr int kBaseY = 2;
constexpr int kDistance = 3;
constexpr int kDistancePercent = 4;
constexpr int kDistanceStep = 5; // added while the distance is above 0
constexpr int kDirection = 6;    // from the base point to the orb; also the rotation of its images
constexpr int kDirectionStep = 7;
constexpr int kScaleX = 8; // 1/1000
constexpr int kScaleXPercent = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYPercent = 11;
constexpr int kAlpha = 12;
constexpr int kVariant = 13; // colour set
} // namespace orb

namespace bolt {
constexpr int kDirection = 1; // from the aim point to the anchor
constexpr int kDirectionStep = 2;
constexpr int kAnchorX = 3;
constexpr int kAnchorY = 4;
constexpr int kDistance = 5;     // from the anchor to the wedge's near end
constexpr int kDecayPercent = 6; // applied to distance and length every frame
constexpr int kLength = 7;       // thousandths of the line image's width
constexpr int kHalfWidth = 8;    // half the wedge's angular width
constexpr int kAimX = 9;
constexpr int kAimY = 10;
constexpr int kLife = 11;
constexpr int kLifeStep = 12;
constexpr int kPassCountdown = 13; // lowered by 100 on every frame the distance is below the radius
constexpr int kRadius = 14;        // from the aim point to the anchor
constexpr int kPassFrames = 15;    // frames on which the distance was below the radius
} // namespace bolt

namespace bolttrail {
constexpr int kCorners = 1; // 1..8: x, y of the top left, top right, bottom right, bottom left corners
constexpr int kAlpha = 9;   // half the blend parameter of its draw
constexpr int kAlphaStep = 10;
} // namespace bolttrail

// A ray's image slot: a fixed slot, or kRayImageFromStep to draw the slot its widthScaleStep names.
constexpr int kRayImageFromStep = -1;

// Every live ray of [first, end), in index order: additive alpha, drawn flattened about its point and turned by its
// angle; then aged, turned, widened, and faded in up to its peak and out again; freed once its alpha is below 0.
// Ends with blend mode none.
void UpdateRays(CSpell& spell, int first, int end, int image);

// The orb's point in 1/100 pixel: its distance from the base point along its direction.
int64_t OrbX(const SpellInt* r);
int64_t OrbY(const SpellInt* r);
// One frame of an orb: aged; distance by its percent, then its step while above 0; turned; both scales by their
// percents; from age `fadeAge` on its alpha falls by `fade` a frame. An orb is never freed.
void AdvanceOrb(SpellInt* r, int fadeAge, int fade);

// The wedge of a bolt as drawn this frame, in 1/100 pixel: C1 and C4 at its near end, C2 and C3 at its far end, in the
// quadrilateral draw's order (top left, top right, bottom right, bottom left).
struct Wedge {
    int64_t x[4], y[4];
};
// The wedge of a live bolt: from the anchor, back past the aim point by halfWidth to either side, from its distance
// to its distance plus `imageWidth` pixels x length / 1000.
Wedge BoltWedge(const SpellInt* r, int64_t imageWidth);
// The wedge drawn additively at full strength, then again darkened (brightness 100) with alpha blending; image slot
// `image`. Ends with full brightness and blend mode none.
void DrawWedge(CSpell& spell, const Wedge& w, int image);
// One frame of a bolt: aged and turned; distance and length decay by their percent; life by its step; while the
// distance is below the radius the pass countdown falls by 100 and the pass frames count up. Freed once life and
// countdown are both below 0 (the caller's remaining steps still run for it on this frame).
void AdvanceBolt(SpellInt* r);
// An afterimage of a drawn wedge in the first free record of [first, end): alpha 150, fading by 12 a frame.
void SpawnBoltTrail(CSpell& spell, int first, int end, const Wedge& w);
// Every live afterimage of [first, end): additive at twice its alpha on its corners with image slot `image`; then
// aged and faded; freed once its alpha is below 0. Ends with blend mode none.
void UpdateBoltTrails(CSpell& spell, int first, int end, int image);

} // namespace boltrecords
