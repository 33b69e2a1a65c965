// What the floor-one scenes of the first dungeon share beyond the story frame: the next-line dialogue that may
// stop at a terminator line, and the barrier that explains why the way is closed or dissolves in a white flash.
#pragma once

#include "events/CEvent.h"

namespace floorone {

// StepNextLine's terminator target when a terminator line should change nothing.
constexpr int kNoJump = -1;
// The step of a barrier's dissolve.
constexpr int kDissolveStep = 1000;
// A barrier's flash peaks on this frame (the map symbol goes under its cover) and is gone on twice it.
constexpr int kDissolvePeakFrame = 30;
constexpr int kDissolveFrames = 60;

// One frame of a dialogue step that shows the line after the one shown last. On frame 1 a terminator line sends
// the script to `onTerminator` at once (kNoJump: the step waits as any other). From frame 5, OK moves on by 10 up
// to `last` and to `afterLast` from there, with SE_SELECT. True on the frame OK moved the dialogue on.
bool StepNextLine(CEvent& e, int last, int afterLast, int onTerminator);

// The explanation a barrier gives: steps first..last, one line each; `lineBefore` (when not negative) is made the
// line shown last on entry, so that the run starts with the line after it.
struct BarrierRun {
    int first = 0;
    int last = 0;
    int lineBefore = -1;
};

struct Barrier {
    // The way opens once this flag is done.
    int keyFlag = 0;
    // The dissolve sound and its frame.
    const char* sound = nullptr;
    int soundFrame = 1;
    // The explanation depends on whether this character has joined: any non-zero value, or exactly 1.
    int character = 0;
    bool exactlyOne = false;
    BarrierRun joined;
    BarrierRun notJoined;
};

// The whole Update of a barrier event. EVENT_FINISHED after an explanation (the barrier stays), and
// EVENT_FINISHED_REMOVE_MARKER after a dissolve.
int RunBarrier(CEvent& e, const Barrier& barrier);

} // namespace floorone
