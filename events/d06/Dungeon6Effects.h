// The screen effects of the sixth dungeon's story: the title card that waits for OK and the orange shock.
#pragma once

#include "events/CEvent.h"

namespace dungeon6 {

// Steps 1 and 2: line 1 over a dimmed screen at (x, 480); OK from frame 30 of step 1 fades it out over 30 frames,
// then step 3.
void RunTitleCard(CEvent& e, int x);

// An orange flash with sparks, a white peak at frame 30 with the strongest shake, `change` at frame 30, and step
// `next` at frame `end`.
void RunOrangeShock(CEvent& e, void (*change)(CEvent&), int end, int next);

} // namespace dungeon6
