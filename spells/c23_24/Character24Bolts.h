// The rays, falling bolts and rising sparks that character 24's light storms (481-483) and bolt rains (484, 485) share,
// on the shared ray, bolt and bolt-trail records.
#pragma once

#include "spells/effects/strikes/BoltRecords.h"

#include <cstdint>

class CSpell;

namespace character24 {

// A ray about (x, y) in 1/100 pixel on frame f: kind A, a few bright shines narrowing with the frames, or kind B
// (`fan`), many faint ones of every width.
void SpawnSkyRay(CSpell& spell, int first, int end, int64_t x, int64_t y, int frame, bool fan);

// How a bolt falls: its direction 9000 +- directionSpread, the percent its distance and length keep each frame, and
// half widths of 400 + random 0..4000 when `wide` (else 600).
struct BoltShape {
    int directionSpread, decayPercent;
    bool wide;
};
// A bolt aimed at (aimX, aimY) in 1/100 pixel whose anchor lies 480 to 540 pixels beyond the aim point.
void SpawnFallingBolt(CSpell& spell, int first, int end, int64_t aimX, int64_t aimY, const BoltShape& shape);

// The line image's width in pixels (image slot 0), which sets every wedge's length.
int BoltImageWidth(const CSpell& spell);
// Draws and advances one live bolt, leaves the afterimage of its wedge in [trailFirst, trailEnd) while it has
// passed its radius on fewer than ten frames, and returns the wedge drawn.
boltrecords::Wedge DrawAndAdvanceBolt(CSpell& spell, SpellInt* r, int64_t imageWidth, int trailFirst, int trailEnd);

} // namespace character24
