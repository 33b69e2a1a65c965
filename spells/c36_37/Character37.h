// Character 37's thunder animations: the shared lightning-bolt records (a glow layer and a bolt layer drawn in a
// screen-blend pass, shedding sparks while young), the converging streaks, and the timelines of 741..750.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>
#include <initializer_list>

class CSpell;

namespace character37 {

// ---- Bolt records (20 ints): 1, 2 centre in 1/100 pixel; the fields below; 18 glow image, 19 bolt image.
namespace bolt {
constexpr int kAngle = 3;        // 1/100 degree
constexpr int kScaleX = 4;       // 1/1000
constexpr int kScaleXFactor = 5; // percent
constexpr int kScaleY = 6;
constexpr int kScaleYFactor = 7;
constexpr int kAlpha = 8;
constexpr int kAlphaStep = 9;
constexpr int kGlowImage = 18;
constexpr int kBoltImage = 19;
} // namespace bolt

struct BoltInit {
    int64_t x, y;
    int angle, scaleX, scaleXFactor, scaleY, scaleYFactor, alpha, alphaStep, glowImage, boltImage;
};
void SpawnBolt(CSpell& spell, int first, int end, const BoltInit& b);

// A bolt falling from above the top edge at x (1/100 pixel), fanned within 16 degrees of straight down; its glow
// layer is slot `glow`, its bolt layer one of the three slots after it.
void SpawnFallingBolt(CSpell& spell, int first, int end, int64_t x, int glow);
// A bolt at (x, y) (1/100 pixel) turned any way, its y scale 300 + rand(yScaleRange); its glow layer is slot `glow`,
// its bolt layer one of the three slots after it.
void SpawnBoltAround(CSpell& spell, int first, int end, int64_t x, int64_t y, int yScaleRange, int glow);
// Five bolts rising from about the target's base point (within 192 x 54 pixels), fanned by `spread` either side of
// straight up, with y scale yScale + rand(yScaleRange) and alpha `alpha`.
void SpawnRisingBolts(CSpell& spell, int first, int end, int spread, int yScale, int yScaleRange, int alpha, int glow);

// The sparks a young bolt sheds each frame, into the glow records [glowFirst, glowEnd): `along` sparks thrown along
// the bolt (alpha 2000 fading by alongStep) while its age is below alongAges, then `spray` sparks scattered over its
// length (alpha 2000, -300) while its age is below sprayAges (on even frames only when sprayEvenFrames). The spray's
// scale is x scale / sprayDiv + rand(x scale / sprayRandDiv).
struct BoltShed {
    int glowFirst, glowEnd;
    int along, alongStep, alongAges, alongImage;
    int spray, sprayAges, sprayImage;
    bool sprayEvenFrames;
    int sprayDiv, sprayRandDiv;
};
// One screen-blend pass over the live bolts of [first, end): glow layer at alpha / 3, bolt layer at alpha; sparks;
// then aged, scaled by their factors and faded, freed once the alpha is below 0.
void UpdateBolts(CSpell& spell, int first, int end, int frame, const BoltShed& shed);

// ---- Converging streaks (20 ints): 1, 2 centre; 3 distance; 4 length; 5 width; 6 angle (1/10 degree); 7 shrink
// divisor; 19 image. Drawn twice (image + 1 at additive 100 and scale / 16, image at additive 200 and / 100).
void SpawnStreaks(CSpell& spell, int first, int end, int64_t cx, int64_t cy, int count, int image);
void UpdateStreaks(CSpell& spell, int first, int end);

// ---- Turning ellipses (20 ints): 1, 2 centre; the fields below. Each frame the angle turns by the spin, the spin and
// both scales change by their percents; the alpha rises by its step to the peak while the phase is 0, then falls by
// it (phase 1 from the start: only falling); freed below alpha 0.
namespace ellipse {
constexpr int kAngle = 3; // 1/100 degree
constexpr int kSpin = 4, kSpinFactor = 5;
constexpr int kScaleX = 8, kScaleXFactor = 9, kScaleY = 10, kScaleYFactor = 11; // 1/1000, percent
constexpr int kAlpha = 12, kAlphaStep = 13, kPhase = 14, kPeak = 15;
} // namespace ellipse
// Draws the live ellipses of [first, end) additively, slot `inner` at scale / 960 under slot `outer` at scale /
// 1000, then moves them on; ends with blend mode none.
void UpdateEllipses(CSpell& spell, int first, int end, int inner, int outer);

// Streaks rising from below the screen about the target's centre (one a frame on frames 1..19, records of
// [first, end)), each drawn `draws` times with slot 1, stretching wider and thinner.
void RisingStreaks(CSpell& spell, int64_t frame, int first, int end, int draws);

// The files of a timeline: sounds[0] = "Content/se1/Spell/<five-digit id>.ogg", then each image into its slot.
void LoadFiles(CSpell& spell, int id, std::initializer_list<SpellFile> images);

// The turning ground seal of 743 and 744 (slot 41) with its ring (slot `ring`): the seal at `sealAlpha`; from
// frame `from` a burst of the ring (`bursts` draws at additive burstBase - 45 f, widening by 1.5 a frame from frame
// `origin`), then the blend becomes fadeBase - 15 f; the small ring (5 + 0.12 per frame from `origin`) every frame.
struct GroundSeal {
    int origin, from, burstBase, bursts, fadeBase, ring;
};
void DrawGroundSeal(CSpell& spell, int64_t frame, int64_t sealAlpha, const GroundSeal& g);

// ---- Timelines. Each sets the frames, draws when a game system is linked and returns the AnimateResult.
// 741 (strike onto the target) and 745 (the same circle held at the top of the screen).
struct CircleStrike {
    int id;
    bool topOfScreen;
};
int AnimateCircleStrike(CSpell& spell, int frame, const CircleStrike& v);
int AnimateDrill(CSpell& spell, int frame);  // 742
int AnimateColumn(CSpell& spell, int frame); // 743
int AnimateStorm(CSpell& spell, int frame);  // 744
// 746 and 747: a seal and a ball rising from the target with a helix of streaks and bolts.
struct SealRaise {
    int id;
    bool fallingBolts; // 747: single bolts from above the top edge; 746: pairs of bolts at the seal
};
int AnimateSealRaise(CSpell& spell, int frame, const SealRaise& v);
int AnimateFeathers(CSpell& spell, int frame);    // 748
int AnimateBubbles(CSpell& spell, int frame);     // 749
int AnimateSlashColumn(CSpell& spell, int frame); // 750

} // namespace character37
