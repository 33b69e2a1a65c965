// The opening that every town scene shares: the screen copied and blurred behind the scene, then the script's first
// step.
#pragma once

#include "events/CEvent.h"

namespace scenescript {

// The screen is copied on this frame of the opening, and the script moves on from the last one.
constexpr int kCaptureFrame = 30;
constexpr int kOpeningFrames = 90;

// Step 0: the screen is copied and blurred on frame 30; from frame 90 the script goes to `next`.
void RunOpening(CEvent& e, int next);

} // namespace scenescript
