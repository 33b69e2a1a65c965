// Shared pieces of the generic markers that move the party, fade the screen, flash or change the marker table:
// passages, lights, warps, push tiles, barriers, moving floors, movable objects, levers and inspection points.
#pragma once

#include <cstdint>

class CEvent;

namespace marker_movers {

struct Cell {
    int x = 0;
    int y = 0;
};

inline constexpr int kMapSize = 150;
inline constexpr int kFadeFrames = 60;

constexpr bool OnMap(int x, int y) {
    return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize;
}

// The cell `n` cells from (x, y) toward `facing`; any value other than the four facings stays put.
Cell StepsToward(int x, int y, int facing, int n);
// A destination packed as x * 1000 + y.
constexpr Cell DecodeCell(int code) {
    return {code / 1000, code % 1000};
}

// The marker that started the event, or null when its slot is out of range, empty or from an earlier placement.
CEvent* StartingMarker(const CEvent& e);
// The marker frame (markermsg::BeginMarkerFrame), loading `soundPath` into sounds[0] on the first call.
void BeginFrameWithSound(CEvent& e, const char* soundPath);
// A full-screen box; the platform clamps the blend parameter to 0..255.
void FillScreen(const CEvent& e, std::uint32_t colour, int blendMode, int param);

// Sets the party onto `to` and reveals around the party; a cell off the map leaves the party where it is.
void MoveParty(const CEvent& e, Cell to);
// The dungeon resumes idle without its first-idle checks.
void ResumeWithoutArrival(const CEvent& e);

// The black fade out over `kFadeFrames`; true on the call on which it ends (step EVENT_STEP_ENDING,
// frame 0 set).
bool FadeOutEnds(CEvent& e);
// The black fade in from step EVENT_STEP_ENDING on; returns `result` (after ResumeWithoutArrival) when it ends,
// EVENT_CONTINUE before.
int FadeIn(CEvent& e, int result);

using TargetOf = Cell (*)(const CEvent& e);
// The whole run of a warp or a push tile: fade out, move to target(e), fade in.
int RunMover(CEvent& e, TargetOf target);
// The warp's cell, packed in its param.
Cell WarpTarget(const CEvent& e);
// Param cells on from the party toward its facing; off the map without a dungeon.
Cell PushTarget(const CEvent& e);

// A moving floor carrying the party toward `facing`.
int RunMovingFloor(CEvent& e, int facing);

// A movable object of kind 20 or 26.
struct ObjectKind {
    const int* slideTiles;
    int slideCount;
    const int* holeTiles;
    int holeCount;
    int filledTile;
    int symbol;
    const char* image;
};
int RunMovableObject(CEvent& e, const ObjectKind& kind);

} // namespace marker_movers
