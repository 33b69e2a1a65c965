// Mist streaks that shoot out of a fixed point of the screen in every direction, growing and brightening until they
// vanish after 11 frames (enemy skills 1745 and 1746).
#pragma once

#include "spells/CSpell.h"

namespace unqueuedmist {

// Two streaks at (cx, cy) in 1/100 pixel into [first, end); their widths grow with the frame. They draw
// images[imageBase + 1].
void SpawnMistStreaks(CSpell& spell, int first, int end, int64_t cx, int64_t cy, int frame, int imageBase);
void UpdateMistStreaks(CSpell& spell, int first, int end);

} // namespace unqueuedmist
