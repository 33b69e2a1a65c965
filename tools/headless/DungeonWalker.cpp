#include "tools/headless/DungeonWalker.h"

#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "events/FloorMarkerLists.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace headless {
namespace {

constexpr int kN = DUNGEON_MAP_SIZE;
constexpr int kFacings[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};
constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {-1, 0, 1, 0};
// Idle frames a held direction may leave the party where it is before that way counts as refused.
constexpr int kPatience = 3;

// Cells the walk never enters: a scene there ends the game on the title without saving.
struct ForbiddenCell {
    int dungeon, floor, x, y;
};
constexpr ForbiddenCell kForbidden[] = {{3, 1, 75, 64}};
// Full walks of a floor with nothing left to do before the stairs up become a way on.
constexpr int kRewalksBeforeUp = 3;
constexpr int kBouncesBeforeAvoiding = 2;

int Index(int x, int y) {
    return y * kN + x;
}
bool OnMap(int x, int y) {
    return x >= 0 && x < kN && y >= 0 && y < kN;
}

} // namespace

void DungeonWalker::ResetFloor(const CDungeon& dungeon) {
    dungeonNo_ = dungeon.dungeonNo;
    floorNo_ = dungeon.floorNo;
    visited_.assign(kN * kN, 0);
    refused_.assign(kN * kN, 0);
    bounced_.assign(kN * kN, 0);
    warpTo_.assign(kN * kN, -1);
    queue_.assign(kN * kN, 0);
    goal_.assign(kN * kN, 0);
    story_.assign(kN * kN, 0);
    rewalk_ = false;
    rewalks_ = 0;
    from_.assign(kN * kN, -1);
    lastX_ = lastY_ = prevX_ = prevY_ = -1;
    stillFrames_ = 0;
}

bool DungeonWalker::Forbidden(int dungeon, int floor, int x, int y) {
    for (const ForbiddenCell& cell : kForbidden)
        if (cell.dungeon == dungeon && cell.floor == floor && cell.x == x && cell.y == y) return true;
    return false;
}

bool DungeonWalker::KnownWall(const CDungeon& dungeon, int x, int y) const {
    if (!OnMap(x, y)) return true;
    if (refused_[Index(x, y)] || story_[Index(x, y)] || Forbidden(dungeon.dungeonNo, dungeon.floorNo, x, y))
        return true;
    return dungeon.automap[x][y] >= AUTOMAP_SEEN && !dungeon.CanEnterCell(x, y);
}

bool DungeonWalker::IsTarget(const CDungeon& dungeon, int x, int y, bool exploring) const {
    if (exploring) return !visited_[Index(x, y)] && (rewalk_ || dungeon.automap[x][y] < AUTOMAP_MAPPED);
    return goal_[Index(x, y)] != 0;
}

// An armed story marker that starts when the party steps on it: a story event (numbered from 01000 up) or a town
// scene in the first dungeon's row of story markers.
bool IsStoryGoal(const CEvent& marker, const CEventManager& events) {
    constexpr int kFirstStoryEvent = 1000, kFirstTownScene = 101, kLastTownScene = 159;
    const bool story =
        marker.number >= kFirstStoryEvent || (marker.number >= kFirstTownScene && marker.number <= kLastTownScene);
    return story && marker.trigger == TRIGGER_STEP_ON && marker.blocks == 0 &&
           events.GetFlag(marker.number) == EVENT_FLAG_ARMED;
}

// Whether a marker of one of the given numbers stands on the cell.
bool MarkerAt(const CEventManager* events, int x, int y, std::initializer_list<int> numbers) {
    if (!events) return false;
    for (const auto& marker : events->markers)
        if (marker && marker->x == x && marker->y == y &&
            std::find(numbers.begin(), numbers.end(), marker->number) != numbers.end())
            return true;
    return false;
}

// A warp (seen or hidden) on the cell: what sent the party away from there was its warp.
bool WarpAt(const CEventManager* events, int x, int y) {
    return MarkerAt(events, x, y, {markers::MARKER_WARP, markers::MARKER_HIDDEN_WARP});
}

bool DungeonWalker::Repeating(int number) const {
    return number >= 0 && static_cast<size_t>(number) < repeating_.size() && repeating_[static_cast<size_t>(number)];
}

void DungeonWalker::Defer(int number, bool deferred) {
    if (number < 0 || number >= CEventManager::FLAG_COUNT) return;
    if (deferred_.empty()) deferred_.assign(CEventManager::FLAG_COUNT, 0);
    deferred_[static_cast<size_t>(number)] = deferred ? 1 : 0;
}

bool DungeonWalker::Avoided(int number) const {
    return Repeating(number) ||
           (number >= 0 && static_cast<size_t>(number) < deferred_.size() && deferred_[static_cast<size_t>(number)]);
}

void DungeonWalker::EventEnded(int number, const CEventManager& events) {
    if (number < 0 || number >= CEventManager::FLAG_COUNT || events.GetFlag(number) != EVENT_FLAG_ARMED) return;
    if (repeating_.empty()) repeating_.assign(CEventManager::FLAG_COUNT, 0);
    repeating_[static_cast<size_t>(number)] = 1;
}

void DungeonWalker::MarkStoryCells(const CEventManager* events, unsigned char value, bool repeatingOnly,
                                   bool downClosed) {
    if (!events) return;
    // The stairs up lead back to a floor already walked: they stay closed until this floor has been walked through
    // a few times with nothing left to reach (never while grinding, which walks on and on).
    const bool upClosed = !repeatingOnly || rewalks_ < kRewalksBeforeUp;
    for (const auto& marker : events->markers) {
        if (!marker || !OnMap(marker->x, marker->y)) continue;
        const bool story = IsStoryGoal(*marker, *events) && (!repeatingOnly || Avoided(marker->number));
        if (story || (upClosed && marker->number == markers::MARKER_STAIRS_UP) ||
            (downClosed && marker->number == markers::MARKER_STAIRS_DOWN))
            story_[Index(marker->x, marker->y)] = value;
    }
    // A story marker that shares the stairs' cell starts before them: that cell stays open while it is a goal.
    if (value == 0 || !repeatingOnly) return;
    for (const auto& marker : events->markers)
        if (marker && OnMap(marker->x, marker->y) && IsStoryGoal(*marker, *events) && !Avoided(marker->number))
            story_[Index(marker->x, marker->y)] = 0;
}

int DungeonWalker::Search(const CDungeon& dungeon, const CEventManager* events, Goal goal) {
    if (goal == Goal::Unexplored) return SearchFrom(dungeon, true);
    if (!events) return 0;
    std::fill(goal_.begin(), goal_.end(), 0);
    bool any = false;
    for (const auto& marker : events->markers) {
        if (!marker || !OnMap(marker->x, marker->y)) continue;
        bool wanted = false;
        switch (goal) {
        case Goal::SeenStory:
            wanted = ((IsStoryGoal(*marker, *events) && !Avoided(marker->number)) ||
                      marker->number == markers::MARKER_LIGHT) &&
                     dungeon.automap[marker->x][marker->y] >= AUTOMAP_SEEN;
            break;
        case Goal::Story:
            wanted =
                (IsStoryGoal(*marker, *events) && !Avoided(marker->number)) || marker->number == markers::MARKER_LIGHT;
            break;
        default:
            wanted = marker->number == markers::MARKER_STAIRS_DOWN;
            break;
        }
        if (!wanted) continue;
        goal_[Index(marker->x, marker->y)] = 1;
        any = true;
    }
    return any ? SearchFrom(dungeon, false) : 0;
}

int DungeonWalker::SearchFrom(const CDungeon& dungeon, bool exploring) {
    const int start = Index(dungeon.x, dungeon.y);
    std::fill(from_.begin(), from_.end(), -1);
    size_t head = 0, tail = 0;
    queue_[tail++] = start;
    from_[start] = start;
    while (head < tail) {
        const int cell = queue_[head++];
        const int cx = cell % kN, cy = cell / kN;
        if (cell != start && IsTarget(dungeon, cx, cy, exploring)) {
            int step = cell;
            while (from_[step] != start)
                step = from_[step];
            for (int k = 0; k < 4; ++k)
                if (Index(dungeon.x + kDx[k], dungeon.y + kDy[k]) == step) return kFacings[k];
            return 0;
        }
        for (int k = 0; k < 4; ++k) {
            const int nx = cx + kDx[k], ny = cy + kDy[k];
            const int next = Index(nx, ny);
            if (!OnMap(nx, ny) || from_[next] != -1 || KnownWall(dungeon, nx, ny)) continue;
            from_[next] = cell;
            // A warp found on the way leads on from where it sends the party, never through its own cell.
            const int to = warpTo_[next];
            if (to >= 0 && !IsTarget(dungeon, nx, ny, exploring)) {
                if (from_[to] != -1) continue;
                from_[to] = next;
                queue_[tail++] = to;
                continue;
            }
            queue_[tail++] = next;
        }
    }
    return 0;
}

int DungeonWalker::NextFacing(const CDungeon& dungeon, const CEventManager* events, bool grinding) {
    if (dungeon.dungeonNo != dungeonNo_ || dungeon.floorNo != floorNo_ || visited_.empty()) ResetFloor(dungeon);
    if (!OnMap(dungeon.x, dungeon.y)) return 0;
    visited_[Index(dungeon.x, dungeon.y)] = 1;

    // A held way that left the party where it stood is refused (a blocking marker, a wall planned through).
    if (dungeon.x == lastX_ && dungeon.y == lastY_ && lastFacing_ != 0) {
        if (++stillFrames_ > kPatience) {
            for (int k = 0; k < 4; ++k)
                if (kFacings[k] == lastFacing_ && OnMap(dungeon.x + kDx[k], dungeon.y + kDy[k]))
                    refused_[Index(dungeon.x + kDx[k], dungeon.y + kDy[k])] = 1;
            stillFrames_ = 0;
        }
    } else {
        stillFrames_ = 0;
    }
    // A cell that sent the party straight back where it came from, instead of on the way it was held (a turn tile
    // facing back), is walked around once it has done so twice; so is a push tile that carried it off the way it was
    // held (it carries the party on the way it arrived, before the next way held is walked; carried on along the
    // way held, the party went where it wanted).
    if (dungeon.x != lastX_ || dungeon.y != lastY_) {
        if (OnMap(lastX_, lastY_) && std::abs(dungeon.x - lastX_) + std::abs(dungeon.y - lastY_) > 1 &&
            WarpAt(events, lastX_, lastY_))
            warpTo_[Index(lastX_, lastY_)] = Index(dungeon.x, dungeon.y);
        int heldX = lastX_, heldY = lastY_;
        for (int k = 0; k < 4; ++k)
            if (kFacings[k] == lastFacing_) {
                heldX += kDx[k];
                heldY += kDy[k];
            }
        const bool heldBack = heldX == prevX_ && heldY == prevY_;
        const bool sentBack = dungeon.x == prevX_ && dungeon.y == prevY_ && !heldBack;
        const int heldDx = heldX - lastX_, heldDy = heldY - lastY_;
        const int movedX = dungeon.x - lastX_, movedY = dungeon.y - lastY_;
        const bool alongHeld =
            (heldDx == 0 ? movedX == 0 : movedX * heldDx > 0) && (heldDy == 0 ? movedY == 0 : movedY * heldDy > 0);
        const bool carriedOff = !alongHeld && MarkerAt(events, lastX_, lastY_, {markers::MARKER_PUSH});
        if ((sentBack || carriedOff) && OnMap(lastX_, lastY_) && lastFacing_ != 0) {
            unsigned char& bounces = bounced_[Index(lastX_, lastY_)];
            if (++bounces >= kBouncesBeforeAvoiding) refused_[Index(lastX_, lastY_)] = 1;
        }
        prevX_ = lastX_;
        prevY_ = lastY_;
    }
    lastX_ = dungeon.x;
    lastY_ = dungeon.y;

    // An armed story marker or a light already on the map first, then the unexplored cells, then any armed story
    // marker or light, then the stairs down. Grinding only explores and walks again. The stairs down are walked
    // around on the way to anything else: a story marker behind them stays reachable.
    int facing = 0;
    if (grinding) {
        MarkStoryCells(events, 1, false, true);
        facing = Search(dungeon, events, Goal::Unexplored);
        MarkStoryCells(events, 0, false, true);
    } else {
        for (const Goal goal : {Goal::SeenStory, Goal::Unexplored, Goal::Story, Goal::Stairs}) {
            MarkStoryCells(events, 1, true, goal != Goal::Stairs);
            facing = Search(dungeon, events, goal);
            MarkStoryCells(events, 0, false, true);
            if (facing != 0) break;
        }
    }
    if (facing == 0) {
        // Everything reachable is explored and no stairs lead on: walk the floor again.
        if (rewalk_ && !grinding) rewalks_ = std::min(rewalks_ + 1, kRewalksBeforeUp);
        rewalk_ = true;
        std::fill(visited_.begin(), visited_.end(), 0);
        std::fill(refused_.begin(), refused_.end(), 0);
        std::fill(bounced_.begin(), bounced_.end(), 0);
        visited_[Index(dungeon.x, dungeon.y)] = 1;
    }
    lastFacing_ = facing;
    return facing;
}

} // namespace headless
