// Streaks that close in on a centre along their angle (tenths of a degree) while they shrink, freed at age 20: the
// gathering lines of the self-destruction (1765) and of the marks (1774, 1775, 1781). Records of 20 ints.
#pragma once

#include <cstdint>

class CSpell;

namespace enemyskill1760streaks {

// A streak 320 to 2320 pixels out from (cx, cy) in pixels, closing in by a divisor of shrinkBase + Rand(shrinkRange)
// percent a frame, drawn after its distance, length and angle; nothing is drawn when the range is full.
void Spawn(CSpell& spell, int first, int end, int cx, int cy, int64_t shrinkBase, int shrinkRange);
// Draws every live streak of [first, end) additively with image slot `image`, then ages and shrinks it.
void Update(CSpell& spell, int first, int end, int image);

} // namespace enemyskill1760streaks
