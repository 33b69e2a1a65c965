// The behaviour both stairs markers share: the question, the transition and the floor change.
#pragma once

class CEvent;

namespace markerstairs {

// The facing of a destination (param mod 10): 1, 2, 4 or 8, anything else facing right.
int DestinationFacing(int param);
// One frame of a stairs event; `direction` +1 leads down, -1 up (up from floor 1 leaves the dungeon).
int RunStairs(CEvent& e, int direction);

} // namespace markerstairs
