// The animations of character 46's spells.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;

namespace character46 {

// 921: seven comets of seven colours falling in arcs onto the target, throwing beams and sparks; the seventh bursts.
int AnimateComets(CSpell& spell, int frame);

// 922: four small circles with jewels flying out and bursting, rays shooting outward, rings expanding.
int AnimateRayBurst(CSpell& spell, int frame);

// Three pairs of rings (images 40 and 41) growing over (x, y) from frame `start` on, fading after ten frames.
void DrawRingBurst(CSpell& spell, int frame, int start, int x, int y);
// A ray (image slots 30 and 31) in the first free record of [first, end) flying out from (x, y) (1/100 pixel); its
// width and growth ranges widen with `spread` (frames since the ray burst began).
void SpawnRay(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spread);
// Draws and advances the rays of [first, end): lines (image) with a glow (image + 1) flying out from their centre,
// brightening each frame and freed at age 12. The line is left out while `drawLine` is false.
void UpdateRays(CSpell& spell, int first, int end, bool drawLine);

// A converging streak (as character 45 makes them, `widthDivisor` as there) in the first free record of
// [first, end); null when full.
SpellInt* MakeStreak46(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int image,
                       int64_t widthDivisor);
// How character 46 draws its streaks: a fog layer (additive 100, the line's image + 1, scales / 16) under the line,
// lengths shrinking like the radius instead of by 100 / 120, and the line's image: one fixed slot, or the one each
// record carries (kRecordImage; records made with image 0 carry none).
constexpr int kRecordImage = -1;
struct StreakLook {
    bool fog;
    bool lengthLikeWidth;
    int image;
};
// Draws (the line additive 200) and advances every live streak of [first, end); ends with blend mode none.
void UpdateStreaks46(CSpell& spell, int first, int end, const StreakLook& look);

// 923: a crystal spiralling into the screen centre, throwing bouncing beams, then bursting with a flare and rings.
int AnimateCrystal(CSpell& spell, int frame);
// One reflection of a 923 beam record (position in fields 1 and 2, direction in 5, 1/100 degree) off the screen edge
// it has reached: top and bottom first, then the sides.
void BounceCrystalBeam(SpellInt* beam);
// 924: red and blue light gathering at four points around the screen centre, then two sweeping bands of light.
int AnimateSweep(CSpell& spell, int frame);
// 925: a red line and rolling magic circles across the screen, flashes with sweeping beams, streaks from the left.
int AnimateCircleWaves(CSpell& spell, int frame);
// 926: four waves of beams crossing the screen with streams of streaks; 939: its first stream alone.
int AnimateBeamWaves(CSpell& spell, int frame);
int AnimateCountdownStrike(CSpell& spell, int frame);
// 927: motes rising and a burst with shards on the target; 928: the same centred on the screen, denser.
int AnimateRiseBurst(CSpell& spell, int frame);
int AnimateWideRiseBurst(CSpell& spell, int frame);

} // namespace character46
