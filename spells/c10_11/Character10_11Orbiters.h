// Orbiters: points that fly out from a centre on a spiral flattened to a third of its width, their radius growing
// by a shrinking percentage plus 4 pixels a frame and their turn slowing, fading in by 15 a frame until frame 40 and
// out by 20 a frame after it, shedding sparks. The large emblem spells (209-211) draw copies of their emblem on
// them, the eye mark (224) its two eyes.
#pragma once

#include "spells/CSpell.h"
#include "system/Angles.h"

#include <cstdint>

namespace orbiters {

// Record fields (20 ints; the centre in fields 1 and 2, 1/100 pixel; the angle in 1/100 degree).
constexpr int kRadius = 3;
constexpr int kGrowth = 4; // percent, falling by 2 a frame down to 100
constexpr int kIncrement = 5;
constexpr int kAngle = 6;
constexpr int kAngleStep = 7;
constexpr int kAngleFactor = 8;
constexpr int kScale = 9; // for the drawer; constant
constexpr int kScaleFactor = 10;
constexpr int kAlpha = 11;

// A new orbiter at radius 100 px, turning 32 degrees on its first frame, alpha 0.
void Spawn(CSpell& s, int first, int end, int64_t cx, int64_t cy, int angle, int scale);

// Every live orbiter of [first, end): draw(x, y, record) at its point (1/100 pixel), four glow sparks spread by
// `spread` (with the orbiter's alpha, or 255 when sparkAlpha is false), after(x, y, record), then the move and fade
// on frame f.
void Advance(SpellInt* r, int f);
void SpawnSparks(CSpell& s, int64_t x, int64_t y, const SpellInt* r, int spread, bool ownAlpha);
template <typename Draw, typename After>
void Update(CSpell& s, int first, int end, int f, int spread, bool ownAlpha, Draw&& draw, After&& after) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Hundredths(r[kAngle]);
        const int64_t x = PolarX(r[kRadius], a) + r[PARTICLE_X];
        const int64_t y = PolarY(r[kRadius], a) / 3 + r[PARTICLE_Y];
        draw(x, y, r);
        SpawnSparks(s, x, y, r, spread, ownAlpha);
        after(x, y, r);
        Advance(r, f);
    });
}

} // namespace orbiters
