#include "events/CEventManager.h"

#include "events/FloorMarkerLists.h"

CEventManager::CEventManager() {
    // Flags 0..99, 901..929 and 1025 start armed.
    for (int i = 0; i <= 99; ++i)
        flags[i] = 1;
    for (int i = 901; i <= 929; ++i)
        flags[i] = 1;
    flags[1025] = 1;
}

int CEventManager::PickTownEvent() {
    return 0;
}

std::unique_ptr<CEvent> CEventManager::CreateEvent(int x, int y, int number, int param, int markerSlot) {
    (void)x;
    (void)y;
    (void)number;
    (void)param;
    (void)markerSlot;
    return nullptr;
}

int CEventManager::FindTriggeredEvent(int x, int y, int kind) const {
    (void)x;
    (void)y;
    (void)kind;
    return -1;
}

int CEventManager::IsTileBlocked(int x, int y) const {
    (void)x;
    (void)y;
    return 0;
}

int CEventManager::FindFreeSlot() const {
    for (int slot = 0; slot < MARKER_COUNT; ++slot)
        if (!markers[slot]) return slot;
    return -1;
}

void CEventManager::PlaceFloorEvents(int dungeon, int floor) {
    for (auto& marker : markers)
        marker.reset();
    for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(dungeon, floor)) {
        const bool done = e.guardFlag >= 0 && e.guardFlag < FLAG_COUNT && flags[e.guardFlag] == 2;
        if (e.guard == markers::GUARD_NOT_DONE && done) continue;
        if (e.guard == markers::GUARD_DONE && !done) continue;
        const int slot = FindFreeSlot();
        if (slot < 0) continue;
        markers[slot] = CreateEvent(e.x, e.y, e.number, e.param, slot);
    }
}

void CEventManager::PlaceGatherPoints(int dungeon, int floor) {
    (void)dungeon;
    (void)floor;
}

void CEventManager::AdvanceReturnCounters() {
    for (int n : {114, 115, 127})
        if (flags[n] >= 1 && flags[n] <= 99) flags[n] += 1;
}
