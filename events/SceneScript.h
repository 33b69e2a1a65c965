// The frame that every story and town script shares: the set-up, the opening with its screen copy, the drawing
// order, dialogue ranges and the ending that writes the event's own flag. A script is its own steps between these.
//
// A script's Update, in order:
//   scenescript::BeginFrame(e, background);   // set-up on the first call, then frame + 1
//   scenescript::DrawScene(e);                // backdrop, portraits, text window
//   ... the step logic: RunOpening at step 0, dialogue and the script's own steps, RunEnding from the ending.
#pragma once

#include "events/CEvent.h"

namespace scenescript {

// The screen is copied on this frame of the opening, and the script moves on from the last one.
constexpr int kCaptureFrame = 30;
constexpr int kOpeningFrames = 90;
constexpr int kFirstDialogueStep = 10;
// The last dialogue step a text file can feed (line 999).
constexpr int kLastDialogueStep = 9990;
// The ending returns its result on this frame.
constexpr int kEndingFrames = 30;
// Background numbers: a town picture, and the picture of the dungeon the party is in.
constexpr int kTownBackground = 0;
constexpr int kDungeonBackground = 100;

// On the first call (step 0, frame 0): the text file, portrait slots 7..11 and the background picture. Then, on
// every call, frame + 1.
void BeginFrame(CEvent& e, int background);
// The drawing every scene does first: backdrop with the blurred copy, portraits, text window.
void DrawScene(CEvent& e);
// Step 0: the screen is copied and blurred on frame 30; from frame 90 the script goes to `next`.
void RunOpening(CEvent& e, int next);
// A dialogue step shows line step / 10 on its first frame; a line that cannot be shown (a terminator) ends the
// dialogue, otherwise OK moves on by 10 up to `last` and by `increment` there. The banner timer is held at 0, so a
// narration banner that follows enters from its start.
void RunDialogueUntilTerminator(CEvent& e, int last, int increment);
// From EVENT_STEP_ENDING: the text window goes on the first frame; on frame 30 the event's own flag takes
// `flagValue` and `result` is returned; EVENT_CONTINUE before.
int RunEnding(CEvent& e, int flagValue, int result);

} // namespace scenescript

// The script of every town scene and story event that has no script of its own yet: the opening, the dialogue of
// its text file up to the first terminator line, then the ending with its flag (done, or `flagValue`) and result 1.
int PlayPlaceholderScene(CEvent& event, int flagValue = EVENT_FLAG_DONE);
