// Facing from the held buttons, passability, raft crossings, ice slides, step completion and the OK button.
#include "dungeon/CDungeon.h"

#include "dungeon/TileTables.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace dungeon_movement {

// The order is also the priority in TryStartStep: if several directions are held, the first one
// here wins.
constexpr int kFacings[4] = {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT};

bool OnMap(int x, int y) {
    return x >= 0 && x < DUNGEON_MAP_SIZE && y >= 0 && y < DUNGEON_MAP_SIZE;
}

// The neighbour of (x, y) toward facing; the cell itself for any other value.
void Toward(int facing, int& x, int& y) {
    switch (facing) {
    case FACING_UP:
        --y;
        break;
    case FACING_RIGHT:
        ++x;
        break;
    case FACING_DOWN:
        ++y;
        break;
    case FACING_LEFT:
        --x;
        break;
    default:
        break;
    }
}

// Tile 0 is refused before the search, so zero entries in a list cannot turn an empty cell into a
// match.
bool InList(const int (&list)[10], int tile) {
    if (tile <= 0) return false;
    for (int entry : list)
        if (entry == tile) return true;
    return false;
}

} // namespace dungeon_movement

int CDungeon::IsDirectionHeld(int facing_) const {
    if (!system) return 0;
    const auto held = [this](int button) { return system->IsHeld(button) != 0; };
    int first = 0, second = 0;
    switch (system->dungeonControlMode) {
    case CONTROL_DIRECT:
        first = facing_ == FACING_UP      ? BUTTON_UP
                : facing_ == FACING_RIGHT ? BUTTON_RIGHT
                : facing_ == FACING_DOWN  ? BUTTON_DOWN
                : facing_ == FACING_LEFT  ? BUTTON_LEFT
                                          : 0;
        break;
    // The buttons are shifted by one place clockwise. A step up leads to the upper right on the
    // isometric screen, so here the right button takes it.
    case CONTROL_ROTATED:
        first = facing_ == FACING_UP      ? BUTTON_RIGHT
                : facing_ == FACING_RIGHT ? BUTTON_DOWN
                : facing_ == FACING_DOWN  ? BUTTON_LEFT
                : facing_ == FACING_LEFT  ? BUTTON_UP
                                          : 0;
        break;
    // Both buttons must be held: up and right together point where a step up goes on the screen.
    case CONTROL_DIAGONAL:
        switch (facing_) {
        case FACING_UP:
            first = BUTTON_UP, second = BUTTON_RIGHT;
            break;
        case FACING_RIGHT:
            first = BUTTON_DOWN, second = BUTTON_RIGHT;
            break;
        case FACING_DOWN:
            first = BUTTON_DOWN, second = BUTTON_LEFT;
            break;
        case FACING_LEFT:
            first = BUTTON_UP, second = BUTTON_LEFT;
            break;
        default:
            return 0;
        }
        return held(first) && held(second) ? 1 : 0;
    default:
        return 0;
    }
    return first != 0 && held(first) ? 1 : 0;
}

int CDungeon::GetTileToward(int x_, int y_, int facing_) const {
    dungeon_movement::Toward(facing_, x_, y_);
    // Off the map reads as 0, which InList matches with nothing.
    return dungeon_movement::OnMap(x_, y_) ? layerG[x_][y_] : 0;
}

int CDungeon::IsWalkableTile(int tile) const {
    return dungeon_movement::InList(walkableTiles, tile) ? 1 : 0;
}

int CDungeon::IsSlideTile(int tile) const {
    return dungeon_movement::InList(slideTiles, tile) ? 1 : 0;
}

int CDungeon::CanEnterCell(int x_, int y_) const {
    if (!dungeon_movement::OnMap(x_, y_)) return 0;
    // A non-zero layerH value opens a cell whose main tile is not walkable; an event block below
    // still closes it.
    if (!IsWalkableTile(layerG[x_][y_]) && layerH[x_][y_] == 0) return 0;
    if (eventManager && eventManager->IsTileBlocked(x_, y_)) return 0;
    return 1;
}

int CDungeon::CanMove(int direction) const {
    int cx = x, cy = y;
    dungeon_movement::Toward(direction, cx, cy);
    // An unknown direction leaves the cell unchanged, and the party's own cell must not count as a
    // move.
    if (cx == x && cy == y) return 0;
    return CanEnterCell(cx, cy);
}

// Counts the water cells in a straight line from the raft the party stands on. Raft, three water
// cells, shore gives 3: the ride ends on the last water cell, not on the shore.
int CDungeon::CountRaftSteps(int facing_) const {
    const tiles::DungeonTiles* row = tiles::TilesOf(dungeonNo);
    if (!row || row->raft == 0 || !dungeon_movement::OnMap(x, y)) return 0;
    if (layerG[x][y] != row->raft) return 0;
    int count = 0;
    int cx = x, cy = y;
    for (;;) {
        dungeon_movement::Toward(facing_, cx, cy);
        if (!dungeon_movement::OnMap(cx, cy) || layerG[cx][cy] != row->water) break;
        ++count;
        if (cx == x && cy == y) break; // a facing that names no neighbour
    }
    return count;
}

// Counts the ice cells ahead plus the cell behind them if it can be entered: ice, ice, floor gives
// 3, ice, ice, wall gives 2. Plain floor ahead gives 1, which CompleteStep uses up at once.
int CDungeon::CountIceSteps(int facing_) const {
    const int ice = slideTiles[0];
    if (ice == 0) return 0;
    int count = 0;
    int cx = x, cy = y;
    for (;;) {
        dungeon_movement::Toward(facing_, cx, cy);
        if (!dungeon_movement::OnMap(cx, cy)) break;
        if (cx == x && cy == y) break;
        if (layerG[cx][cy] == ice) {
            ++count;
            continue;
        }
        if (CanEnterCell(cx, cy)) ++count;
        break;
    }
    return count;
}

// Neighbours off the map are skipped, so the map's border does not count as unexplored.
int CDungeon::HasUnmappedWalkableNeighbour(int x_, int y_) const {
    static constexpr int kDx[4] = {0, 1, 0, -1};
    static constexpr int kDy[4] = {-1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) {
        const int nx = x_ + kDx[k], ny = y_ + kDy[k];
        if (!dungeon_movement::OnMap(nx, ny)) continue;
        if (IsWalkableTile(layerG[nx][ny]) && automap[nx][ny] < AUTOMAP_MAPPED) return 1;
    }
    return 0;
}

// With no direction held the present facing is kept and tried. The facing changes even if the move
// then fails, so the party can turn toward a wall. Needs system to be set.
bool CDungeon::TryStartStep() {
    for (int f : dungeon_movement::kFacings) {
        if (IsDirectionHeld(f)) {
            facing = f;
            break;
        }
    }
    raftSteps = CountRaftSteps(facing);
    if (raftSteps >= 1) {
        const tiles::DungeonTiles* row = tiles::TilesOf(dungeonNo);
        // The raft leaves its cell, which becomes water; CompleteStep puts the raft tile back
        // where the ride ends.
        layerG[x][y] = row ? row->water : 0;
    } else {
        iceSteps = CountIceSteps(facing);
        if (!CanMove(facing)) {
            // Only turned: a slide that cannot start leaves nothing behind.
            iceSteps = 0;
            return false;
        }
    }
    state = DUNGEON_STEPPING;
    system->frameCounter = 0;
    return true;
}

void CDungeon::CompleteStep() {
    if (party) party->steps = AddSaturate(party->steps, 1);
    // Read before the countdown below, so no cell of a crossing fills the gauge, not even the
    // last. Cells of a slide do.
    if (raftSteps == 0) AddEncounterGauge(encounterBase);
    int nx = x, ny = y;
    dungeon_movement::Toward(facing, nx, ny);
    // A turn marker may face off the map; the party then stays where it is.
    if (dungeon_movement::OnMap(nx, ny)) {
        x = nx;
        y = ny;
    } else {
        raftSteps = iceSteps = 0;
    }
    if (raftSteps >= 1) {
        raftSteps -= 1;
        if (raftSteps == 0) {
            const tiles::DungeonTiles* row = tiles::TilesOf(dungeonNo);
            if (row && row->raft != 0) layerG[x][y] = row->raft;
        }
    }
    if (iceSteps >= 1) iceSteps -= 1;
    RevealAround(x, y);
    AdvanceWorkshopOrders();
    // Runs once at the end of a crossing or slide, not for each cell of it.
    if (raftSteps == 0 && iceSteps == 0) TickEffectsPerStep();
    system->frameCounter = 0;
    // The state stays DUNGEON_STEPPING with the frame counter at 0, so the next cell follows
    // without another TryStartStep.
    if (raftSteps >= 1 || iceSteps >= 1) return;
    state = DUNGEON_IDLE;
}

// An event on the party's own cell comes before one on the cell it faces. If neither is found, the
// button toggles the grid that DrawMapView draws.
void CDungeon::Confirm() {
    if (!eventManager) return;
    CEventManager& events = *eventManager;
    int m = events.FindTriggeredEvent(x, y, 2);
    if (m == -1) {
        int ax = x, ay = y;
        dungeon_movement::Toward(facing, ax, ay);
        m = events.FindTriggeredEvent(ax, ay, 3);
    }
    if (m >= 0 && m < CEventManager::MARKER_COUNT && events.markers[m]) {
        const CEvent& e = *events.markers[m];
        events.current = events.CreateEvent(e.x, e.y, e.number, e.param, m);
        return;
    }
    gridOverlay = 1 - gridOverlay;
}
