/*
 * Runs the markers that move things on the dungeon map: a warp or push behind a black fade, a
 * floor that carries the party cell by cell, and an object pushed one cell along or into a hole.
 * Each Run function is a state machine called again and again, returning EVENT_CONTINUE until it
 * is done. RunMover and RunMovableObject keep their place in the event's step and frame, while
 * RunMovingFloor paces itself by the game system's frameCounter. Cells come from StepsToward,
 * which ignores the map's edge, so OnMap must pass before a layer is indexed with them.
 */
#include "events/markers/MarkerMovers.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/markers/MarkerMessages.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace marker_movers {

namespace marker_movers_detail {

constexpr std::uint32_t kBlack = 0x000000;
// Blend strength per frame: 5 * 51 = 255, so a fade out is fully black from frame 51 and holds
// that until kFadeFrames (60).
constexpr int kFadeSlope = 5;

// Tiles that stop a moving floor, by dungeon; other dungeons have none.
constexpr int kStopTilesDungeon1[] = {2, 4, 5, 7, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 22, 23, 24};
constexpr int kStopTilesDungeon9[] = {5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24,
                                      25, 26, 29, 30, 31, 32, 33, 36, 37, 41, 42, 43, 44, 45, 46, 49, 50, 51};

template <typename List> bool Contains(const List& list, int tile) {
    return std::find(std::begin(list), std::end(list), tile) != std::end(list);
}

// Must name the same dungeons as IsStopTile: FloorMayEnter drops its walkability test wherever
// this is true and leaves the stop tiles to end the ride.
bool HasStopTiles(int dungeonNo) {
    return dungeonNo == 1 || dungeonNo == 9;
}

bool IsStopTile(int dungeonNo, int tile) {
    if (dungeonNo == 1) return Contains(kStopTilesDungeon1, tile);
    if (dungeonNo == 9) return Contains(kStopTilesDungeon9, tile);
    return false;
}

// Whether a moving floor may carry the party onto `to`: never off the map, and where no stop tiles end the ride,
// never onto a cell the party could not walk onto.
bool FloorMayEnter(const CDungeon& d, Cell to) {
    if (!OnMap(to.x, to.y)) return false;
    if (HasStopTiles(d.dungeonNo)) return true;
    return d.IsWalkableTile(d.layerG[to.x][to.y]) || d.layerH[to.x][to.y] != 0;
}

// A moving floor's streak: it enters beyond the screen corner opposite the travel and crosses it isometrically.
void SpawnStreak(CGameSystem& s, const CDungeon& d, int facing) {
    int x = 0;
    int y = 0;
    int direction = 0;
    switch (facing) {
    case FACING_UP:
        x = -1920 * (18 + CGameSystem::RandomSigned(12));
        y = 108000;
        direction = -3000;
        break;
    case FACING_RIGHT:
        x = 1920 * CGameSystem::RandomSigned(12);
        y = -10800;
        direction = 3000;
        break;
    case FACING_DOWN:
        x = 1920 * (100 + CGameSystem::RandomSigned(12));
        y = -10800;
        direction = 15000;
        break;
    default:
        x = 1920 * (118 + CGameSystem::RandomSigned(12));
        y = 108000;
        direction = 21000;
        break;
    }
    // The same colour is passed twice below, so both colour triples of the particle match.
    const int r = d.themeColor[0];
    const int g = d.themeColor[1];
    const int b = d.themeColor[2];
    // One draw at a time, so the sequence does not depend on the order the compiler evaluates arguments in.
    const int speed = 12000 + plat::Rand(24000);
    const int speedDivisor = 120 + plat::Rand(10);
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = 100 + plat::Rand(2400);
    const int scaleDivisor = 102 + plat::Rand(2);
    s.SpawnOverlayParticle(x, y, r, g, b, r, g, b, speed, speedDivisor, direction, turn, scale, scaleDivisor, 1000, -50,
                           1);
}

// Takes a pointer and a count because ObjectKind holds bare pointers, whose length std::begin and
// std::end cannot find. A count of 0 gives false without reading the list.
bool InList(const int* list, int count, int tile) {
    for (int i = 0; i < count; ++i)
        if (list[i] == tile) return true;
    return false;
}

constexpr int kObjectSlideFrames = 20;
constexpr int kObjectDropEnd = 60;
// The hole is filled on this frame, while the screen is black; the remaining 15 frames up to
// kObjectDropEnd clear it again.
constexpr int kObjectFillFrame = 45;

void DrawSlidingObject(CEvent& e, int facing) {
    if (!e.system || !e.dungeon || e.images[0] == 0) return;
    const CDungeon& d = *e.dungeon;
    const int dx = e.x - d.x;
    const int dy = e.y - d.y;
    // Isometric projection relative to the party: +x goes 80 right and 40 down, +y goes 80 left
    // and 40 down. An object one cell up (dx 0, dy -1) lands at 1040, 420.
    const int sx = 960 + 80 * (dx - dy);
    const int sy = 460 + 40 * (dx + dy);
    // The tween targets, 80 and 40, are one cell's step in the projection above, so the slide ends
    // where the next cell is drawn.
    const int a = CGameSystem::Tween(80, kObjectSlideFrames, TWEEN_EASE_OUT, 2.0, e.frame);
    const int b = CGameSystem::Tween(40, kObjectSlideFrames, TWEEN_EASE_OUT, 2.0, e.frame);
    int ox = 0;
    int oy = 0;
    switch (facing) {
    case FACING_UP:
        ox = a;
        oy = -b;
        break;
    case FACING_RIGHT:
        ox = a;
        oy = b;
        break;
    case FACING_DOWN:
        ox = -a;
        oy = b;
        break;
    case FACING_LEFT:
        ox = -a;
        oy = -b;
        break;
    default:
        break;
    }
    e.system->DrawRotatedImage(sx + ox, sy - 40 + oy, 1.0, 0.0, e.images[0], 1, 0, 1);
}

} // namespace marker_movers_detail

Cell StepsToward(int x, int y, int facing, int n) {
    switch (facing) {
    case FACING_UP:
        return {x, y - n};
    case FACING_RIGHT:
        return {x + n, y};
    case FACING_DOWN:
        return {x, y + n};
    case FACING_LEFT:
        return {x - n, y};
    default:
        return {x, y};
    }
}

// The placement is compared because a slot number alone could point at a different marker once the
// table has been placed anew. The manager keeps ownership of the result.
CEvent* StartingMarker(const CEvent& e) {
    if (!e.manager || e.markerSlot < 0 || e.markerSlot >= CEventManager::MARKER_COUNT) return nullptr;
    if (e.placement != e.manager->placement) return nullptr;
    return e.manager->markers[e.markerSlot].get();
}

void BeginFrameWithSound(CEvent& e, const char* soundPath) {
    // Taken before BeginMarkerFrame, so it judges the step and frame with which the event came in.
    const bool first = e.step == 0 && e.frame == 0;
    markermsg::BeginMarkerFrame(e);
    if (first && soundPath && e.sounds[0] == 0) e.sounds[0] = plat::LoadSound(soundPath, markermsg::kSoundBuffers);
}

void FillScreen(const CEvent& e, std::uint32_t colour, int blendMode, int param) {
    if (!e.system) return;
    // The fades rely on this clamp: their sums run past both ends, such as 5 * 60 = 300 or 255 -
    // 300 = -45.
    e.system->FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, colour, blendMode, std::clamp(param, 0, 255));
}

void MoveParty(const CEvent& e, Cell to) {
    if (!e.dungeon) return;
    CDungeon& d = *e.dungeon;
    if (OnMap(to.x, to.y)) {
        d.x = to.x;
        d.y = to.y;
    }
    d.RevealAround(d.x, d.y);
}

void ResumeWithoutArrival(const CEvent& e) {
    if (e.system) e.system->frameCounter = 2;
}

bool FadeOutEnds(CEvent& e) {
    FillScreen(e, marker_movers_detail::kBlack, plat::kBlendAlpha, marker_movers_detail::kFadeSlope * e.frame);
    // Tested after the fill, so the call that ends the fade still draws black and whatever the
    // caller changes then stays hidden.
    if (e.frame < kFadeFrames) return false;
    markermsg::SetStep(e, EVENT_STEP_ENDING);
    return true;
}

int FadeIn(CEvent& e, int result) {
    FillScreen(e, marker_movers_detail::kBlack, plat::kBlendAlpha, 255 - marker_movers_detail::kFadeSlope * e.frame);
    if (e.frame < kFadeFrames) return EVENT_CONTINUE;
    ResumeWithoutArrival(e);
    return result;
}

int RunMover(CEvent& e, TargetOf target) {
    markermsg::BeginMarkerFrame(e);
    if (e.step == 0) {
        // The target is worked out only on the call that ends the fade, so PushTarget counts from
        // where the party stands at that moment.
        if (FadeOutEnds(e)) MoveParty(e, target(e));
        return EVENT_CONTINUE;
    }
    if (e.step >= EVENT_STEP_ENDING) return FadeIn(e, EVENT_FINISHED);
    return EVENT_CONTINUE;
}

Cell WarpTarget(const CEvent& e) {
    // 12034 gives cell (12, 34). A param of -1 gives (0, -1), which is off the map, so MoveParty
    // leaves the party in place.
    return DecodeCell(e.param);
}

Cell PushTarget(const CEvent& e) {
    if (!e.dungeon) return {-1, -1};
    // A push past the edge is dropped, not shortened: from x 148 facing right with param 3, the
    // target 151 is off the map and the party stays at 148.
    return StepsToward(e.dungeon->x, e.dungeon->y, e.dungeon->facing, e.param);
}

// Moves one cell per cycle of frameCounter: 0 checks the cell ahead and sets 2, the next call
// makes it 4, and the one after steps, resets to 0 and checks again at once.
int RunMovingFloor(CEvent& e, int facing) {
    using namespace marker_movers_detail;
    if (!e.system || !e.dungeon) return EVENT_FINISHED;
    CGameSystem& s = *e.system;
    CDungeon& d = *e.dungeon;
    d.facing = facing;
    if (s.frameCounter >= 4) {
        const Cell to = StepsToward(d.x, d.y, facing, 1);
        if (FloorMayEnter(d, to)) {
            d.x = to.x;
            d.y = to.y;
        }
        d.RevealAround(d.x, d.y);
        s.frameCounter = 0;
    }
    if (s.frameCounter == 0) {
        const Cell next = StepsToward(d.x, d.y, facing, 1);
        if (!FloorMayEnter(d, next)) return EVENT_FINISHED;
        // Looks at the cell ahead, so the ride ends on the cell before a stop tile. FloorMayEnter
        // has already ruled out an index off the map.
        if (IsStopTile(d.dungeonNo, d.layerG[next.x][next.y])) return EVENT_FINISHED;
        s.frameCounter = 2;
        SpawnStreak(s, d, facing);
    } else if (s.frameCounter >= 1) {
        s.frameCounter += 2;
        SpawnStreak(s, d, facing);
    }
    return EVENT_CONTINUE;
}

// The tile beyond the object picks the course on the first call: work[0] is 0 for a slide and 1
// for filling a hole. The party's facing is read afresh on each call, so it must not change during
// the run.
int RunMovableObject(CEvent& e, const ObjectKind& kind) {
    using namespace marker_movers_detail;
    if (!e.dungeon) return EVENT_FINISHED;
    CDungeon& d = *e.dungeon;
    if (e.step == 0 && e.frame == 0) {
        e.LoadText(e.number);
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
        if (e.images[0] == 0) e.images[0] = plat::LoadImage(kind.image);
    }
    e.frame += 1;
    CEvent* marker = StartingMarker(e);
    if (e.step == 0) {
        const int tile = d.GetTileToward(e.x, e.y, d.facing);
        // The slide list is tried first, so a tile in both lists slides.
        if (InList(kind.slideTiles, kind.slideCount, tile)) {
            e.work[0] = 0;
        } else if (InList(kind.holeTiles, kind.holeCount, tile)) {
            e.work[0] = 1;
        } else {
            return EVENT_FINISHED;
        }
        // Cleared while the object is drawn by hand; the slide sets kind.symbol again at its end,
        // and the hole course ends by removing the marker.
        if (marker) marker->symbol = 0;
        markermsg::SetStep(e, 10);
    }
    if (e.step != 10) return EVENT_CONTINUE;
    if (e.work[0] == 0) {
        DrawSlidingObject(e, d.facing);
        if (e.frame < kObjectSlideFrames) return EVENT_CONTINUE;
        if (marker) {
            marker->symbol = kind.symbol;
            const Cell to = StepsToward(marker->x, marker->y, d.facing, 1);
            marker->x = to.x;
            marker->y = to.y;
        }
        return EVENT_FINISHED;
    }
    if (e.frame < kObjectFillFrame) DrawSlidingObject(e, d.facing);
    // Darkens by 20 a frame from frame 20, reaching full black at 33 (260, clamped). The second
    // half starts at 300, so black holds through frame 47 and is gone at 60.
    if (e.frame >= kObjectSlideFrames && e.frame < kObjectFillFrame)
        FillScreen(e, kBlack, plat::kBlendAlpha, 20 * (e.frame - kObjectSlideFrames));
    else if (e.frame >= kObjectFillFrame)
        FillScreen(e, kBlack, plat::kBlendAlpha, 300 - 20 * (e.frame - kObjectFillFrame));
    if (e.frame == kObjectFillFrame) {
        const Cell hole = StepsToward(e.x, e.y, d.facing, 1);
        if (OnMap(hole.x, hole.y)) d.layerG[hole.x][hole.y] = kind.filledTile;
    }
    if (e.frame >= kObjectDropEnd) return EVENT_FINISHED_REMOVE_MARKER;
    return EVENT_CONTINUE;
}

} // namespace marker_movers
