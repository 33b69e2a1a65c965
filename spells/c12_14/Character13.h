// What the classes of character 13's spells share: the gauge (buff 331) that the small spells fill and the large
// ones spend, the cost rules of the character's skills, the damage rules on weakened and wounded units, and the
// streak burst that spells 261 and 266 draw around their crescent streaks.
#pragma once

#include <cstdint>

class CSpell;

namespace character13 {

constexpr int kBuffGauge = 331;    // filled and spent directly, without AddBuff's cap or floor
constexpr int kBuffOverflow = 332; // while held, nothing is gained or spent and the large spells cost full MP

// ---- The rules of the classes 261 to 272 by spell id (Character13Rules.cpp); other ids change nothing.
// Constructor: skill 2728 (else 2727) raises the MP cost and the MAG share (265: else 2732 acts sooner for a smaller
// damage ratio); 266 to 270 cost half their MP in a battle scene while the actor lacks buff 332 (the skill preview
// shows the whole cost); the effect entries of 264 (with skill 2707), 267, 268 and 271.
void Construct(CSpell& spell);
// At the cast: 261's range and hit bonus from the gauge, 264's and 269's gauge-percent cut of the MND defence (269
// spends its 40 first).
void Cast(CSpell& spell);
// At the impact: the gauge gains of 261 to 265 and the spends of 266 to 268 and 270 (skill 2707, no buff 332), the
// damage rules on weakened (262, 267) and wounded (263, 268) units, 266's MP and magic, 271's third-turn raise and
// 272's passing on of buff 332.
void Impact(CSpell& spell);

} // namespace character13

namespace character13 {

// ---- The crescent spells 261 and 266 (Character13Crescents.cpp): three or four arc streaks spiral onto points
// around the target while lines gather into it; each streak bursts into lines, sparks and stars (266 adds orbs).
int AnimateCrescents261(CSpell& spell, int frame);
int AnimateCrescents266(CSpell& spell, int frame);

} // namespace character13

namespace character13 {

// ---- Falling rocks (Character13Rocks.cpp) of spells 264 and 269: rocks drop from high above onto points around the
// target and land with a flat shock ring, a flash, an explosion and a light column, shedding sparks as they fall and
// as they blast; sparks rise from the bottom edge on frames 20 to 59. Records 0..99 are rocks, 6000..9999 glows.
namespace rock {
constexpr int kHeight = 3; // above the landing point (fields 1 and 2), 1/100 pixel
constexpr int kHeightFactor = 4;
constexpr int kHeightStep = 5;
constexpr int kDirection = 6; // of the height, 1/100 degree
constexpr int kDirectionStep = 7;
constexpr int kSizeX = 8;
constexpr int kSizeXFactor = 9;
constexpr int kSizeY = 10;
constexpr int kSizeYFactor = 11;
constexpr int kAlpha = 12;
constexpr int kRotation = 13;
} // namespace rock

// A rock's start: where it lands, how high it starts and how fast it falls, its size.
struct RockStart {
    int64_t x, y;
    int height, heightStep, size;
};
// The spark spread of the rocks of a spell: a spread of `fixed + perSize x size` 1/100 pixels.
struct Spread {
    int fixed, perSize;
};
struct RockStyle {
    bool flashPass;             // the flashes are drawn in a pass of their own, before the rocks
    int flashBase, flashPerAge; // alpha blend of the flash: base - perAge x age
    int blastBase, blastPerAge; // additive blend of the explosion: base - perAge x age
    int fallCount;              // sparks shed while falling (ages 1..29)
    Spread fallX, fallRise, fallSpeed, fallScale;
    Spread blastXY, blastSpeed, blastScale; // 6 sparks while blasting (ages 22..30)
};
// The rock in the first free record of 0..99 (rotation drawn at random).
void SpawnRock(CSpell& spell, const RockStart& start);
// Draws and advances every rock, then the rising sparks of frames 20..59.
void UpdateRocks(CSpell& spell, int frame, const RockStyle& style);

} // namespace character13

namespace character13 {

// ---- Rising lines (Character13Lines.cpp) of spells 271 and 272: purple strokes rising from below the screen,
// widening and thinning out. Records of 20 ints.
// A line from the bottom edge at x (pixels) in the first free record of [first, end).
void SpawnRisingLine(CSpell& spell, int first, int end, int64_t x);
// Draws (additive, its alpha, turned upright) and advances every live line of [first, end).
void UpdateRisingLines(CSpell& spell, int first, int end, int image);

} // namespace character13

namespace character13 {

// ---- The bursts of spells 263 and 268 at the point (960, 432) (Character13Burst.cpp).
int AnimateBurst263(CSpell& spell, int frame);
int AnimateBurst268(CSpell& spell, int frame);

} // namespace character13

namespace character13 {

// ---- Whirls (Character13Whirl.cpp) of spells 262 and 267: spiral emitters winding up around a point and shedding a
// glow a frame (records 1200..1499), glows thrown up from the bottom edge and in columns at and beside the target, and
// trails rising from below the screen (records 2000..2999, shedding glows into 4000..9999).
// One spiral emitter about (cx, cy) (1/100 pixel); its numbers grow with frame - 50 (the bounds are negative before
// frame 38, which the platform's random numbers allow). It also draws a rotation it never shows.
void SpawnSpiral(CSpell& spell, int frame, int64_t cx, int64_t cy);
void StepSpirals(CSpell& spell);
// Three glows thrown up from the bottom edge.
void FloorFountain(CSpell& spell);
// 32 - (frame - 50) / 2 glows thrown up at the target's x = 960, and 24 - (frame - 50) / 2 at each of four points
// beside it.
void CentreColumn(CSpell& spell, int frame, int ty);
void SideColumns(CSpell& spell, int frame, int ty);
// A trail from below the bottom edge at x (pixels), faster for a larger g.
void SpawnRisingTrail(CSpell& spell, int64_t x, int64_t g);
void UpdateRisingTrails(CSpell& spell);

} // namespace character13

namespace character13 {

// ---- The sweeps of spells 265 and 270 across the whole screen (Character13Sweep.cpp): a mandala and a charging ball
// on the left, strokes and trails streaming in from the left edge; at frame 60 a flash, the mandala slides out to the
// left and fog, strokes and trails sweep across to the right. 270 adds orbs and changes colour every 10 frames.
int AnimateSweep265(CSpell& spell, int frame);
int AnimateSweep270(CSpell& spell, int frame);

} // namespace character13
