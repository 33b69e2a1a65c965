// The layers character 35's animations share: fog puffs drifting out from a point, orbs
// converging on a point while shedding sparks, the converging light lines, the flat gear pair and ring trio, orbs
// thrown up from the target, and streaks of light shooting up from below the screen.
#pragma once

#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/gathering/ConvergingLines.h"

#include <cstdint>

class CSpell;

namespace character35 {

// Glows spawned into one range by one loop in which nothing frees a glow: every record below the last one taken is
// still in use, so each spawn scans on from there, and once the range is full the later spawns of the loop are
// dropped without a scan (their numbers are still drawn by the caller). The records taken are those of SpawnGlow.
class GlowSink {
public:
    GlowSink(CSpell& s, int first, int end) : s_(s), next_(first), end_(end) {}
    int Spawn(const GlowSpawn& g);

private:
    CSpell& s_;
    int next_, end_;
};

// The animations draw, and time their tweens, through the clamped forms.
using clamped::Draw;
using clamped::DrawFlat;
using clamped::DrawXY;
using clamped::TweenTime;

// A fog puff drifting out from (cx, cy) pixels within +-spread, slowing, turning, fading by 7 and growing by 2 % a
// frame; drawn with the image slot it holds. Never freed: the saturating record keeps it bounded.
void SpawnDriftFog(CSpell& s, int first, int end, int64_t cx, int64_t cy, int spread, int image);
void UpdateDriftFog(CSpell& s, int first, int end);

// An orb converging on (cx, cy) pixels: distance and size shrink by the kind's percents each frame.
struct OrbKind {
    int distanceBase, distanceRange, sizeBase, sizeRange; // factor = base - random 0..range
};
inline constexpr OrbKind kOrbSlow{.distanceBase = 88, .distanceRange = 8, .sizeBase = 80, .sizeRange = 10};
inline constexpr OrbKind kOrbFast{.distanceBase = 94, .distanceRange = 6, .sizeBase = 88, .sizeRange = 10};
void SpawnConvergingOrb(CSpell& s, int first, int end, int64_t cx, int64_t cy, const OrbKind& kind);
// Halo slot 1 and orb slot 2; while young each orb sheds a spark toward its centre into [glowFirst, glowEnd).
void UpdateConvergingOrbs(CSpell& s, int first, int end, int glowFirst, int glowEnd, int glowImage);

// The light lines rushing in on a point (fixed lengths, shrink 120..140 %).
converginglines::LineSet RayLines(int first, int end, int image);

// Two flat gears turning against each other (image slot `image`), t frames into their turn; the caller sets the blend.
void DrawGearPair(CSpell& s, int64_t x, int64_t y, int64_t t, int image);
// Three flattened rings widening and turning, t frames into their turn; the caller sets the blend.
void DrawRingTrio(CSpell& s, int64_t x, int64_t y, int64_t t, int image);

// Orbs thrown up from the target: the first of each frame's volley is five times larger and faster.
struct RisingOrbs {
    int first, end;
    int perFrame;
    int leadSpread; // x spread of the first orb of a volley
    int glowFirst;  // sparks shed into [glowFirst, 10000)
    int glowImage, haloImage, starImage;
};
void SpawnRisingOrbs(CSpell& s, const RisingOrbs& o, int64_t tx, int64_t ty);
void UpdateRisingOrbs(CSpell& s, const RisingOrbs& o);

// A streak of light shooting up from 1350 pixels at x (pixels), faster the later the frame; `bent` streaks lean
// up to 2 degrees and curve. Drawn with its image slot; sheds a glow (slot 10) into 6000..9999 every frame.
void SpawnRisingStreak(CSpell& s, int first, int end, int64_t frame, int64_t x, bool bent, int image);
// Freed at age 32 or once below 1620 pixels.
void UpdateRisingStreaks(CSpell& s, int first, int end);

// A ray bursting out from its centre: a fog layer (while its flag is set) under a thin line, both stretched along
// its direction; they travel out and stretch by their percents and are freed at `life`.
// Fields: 3 distance, 4 x scale, 5 y scale, 6 direction (tenths of a degree), 7..9 their percents, 10 fog flag.
struct BurstRayLook {
    int fogAlpha, fogAlphaPerAge, lineAlpha, lineAlphaPerAge; // additive base + per-age
    int lineWidthDivisor, life, fogImage, lineImage;
};
void UpdateBurstRays(CSpell& s, int first, int end, const BurstRayLook& look);

} // namespace character35
