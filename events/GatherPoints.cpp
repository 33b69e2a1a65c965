// Gathering points: step-on markers scattered over the walkable cells of a floor on every entry.
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <cstdlib>

namespace gatherpoints {

constexpr int kGatherPoint = 10;
// One point per this many walkable cells.
constexpr int kCellsPerPoint = 200;
// A floor whose free cells are too few or too crowded ends with fewer points rather than drawing for ever.
constexpr int kDrawsPerPoint = 1000;
constexpr int kMarkerDistance = 3;
constexpr int kPartyDistance = 12;
// The lower rows of the first floor belong to the story's opening.
constexpr int kOpeningRow = 120;
constexpr int kGuideCharacter = 4;
constexpr int kGuideEvent = 111;
constexpr int kNoGatheringDungeon = 3;

struct Cell {
    int x;
    int y;
};

bool IsListedTile(const CDungeon& d, int tile) {
    if (tile == 0) return false;
    for (int listed : d.walkableTiles)
        if (listed == tile) return true;
    return false;
}

int CountGatheringCells(const CDungeon& d) {
    int count = 0;
    for (int cx = 0; cx < DUNGEON_MAP_SIZE; ++cx)
        for (int cy = 0; cy < DUNGEON_MAP_SIZE; ++cy) {
            const int tile = d.layerG[cx][cy];
            if (tile == 0) continue;
            for (int listed : d.walkableTiles)
                if (listed == tile) ++count;
        }
    return count;
}

bool FarFrom(const Cell& a, int bx, int by, int distance) {
    return std::abs(a.x - bx) + std::abs(a.y - by) >= distance;
}

} // namespace gatherpoints

void CEventManager::PlaceGatherPoints(int dungeonArg, int floorArg) {
    using namespace gatherpoints;
    // The arguments equal the dungeon's own numbers; the rules read the latter.
    (void)dungeonArg;
    (void)floorArg;
    CDungeon* d = dungeon ? dungeon : (system ? system->dungeon : nullptr);
    if (!d) return;
    const bool openingFloor = d->dungeonNo == 1 && d->floorNo == 1;
    if (openingFloor && d->y >= kOpeningRow) return;
    if (d->dungeonNo == kNoGatheringDungeon) return;
    if (!party || party->joined[kGuideCharacter] == 0) return;
    if (GetFlag(kGuideEvent) < EVENT_FLAG_DONE) return;

    const int points = CountGatheringCells(*d) / kCellsPerPoint;
    const int param = d->dungeonNo * 100 + d->floorNo;
    for (int point = 0; point < points; ++point) {
        for (int draw = 0; draw < kDrawsPerPoint; ++draw) {
            Cell c{plat::Rand(DUNGEON_MAP_SIZE - 1), 0};
            c.y = plat::Rand(DUNGEON_MAP_SIZE - 1);
            if (openingFloor && c.y >= kOpeningRow) c = {0, 0};
            const int tile = d->layerG[c.x][c.y];
            if (!IsListedTile(*d, tile) || d->IsSlideTile(tile)) continue;
            if (!FarFrom(c, d->x, d->y, kPartyDistance)) continue;
            bool clear = true;
            for (const auto& marker : markers)
                if (marker && !FarFrom(c, marker->x, marker->y, kMarkerDistance)) {
                    clear = false;
                    break;
                }
            if (!clear) continue;
            const int slot = FindFreeSlot();
            if (slot >= 0) markers[slot] = CreateEvent(c.x, c.y, kGatherPoint, param, slot);
            break;
        }
    }
}
