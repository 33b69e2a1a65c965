/*
 * Keeps the state behind the game's events: one flag per event number and the table of marker
 * objects on the current floor. PlaceFloorEvents empties that table and refills it through
 * CreateEvent, which looks the class up in the event registry. The position queries then match a
 * marker by cell and attributes, and count it only while the flag of its own number is armed, so
 * changing a flag switches a marker off without deleting it. The placement number rises whenever
 * the table is emptied, and each event built is stamped with the current one.
 */
#include "events/CEventManager.h"

#include "events/EventRegistry.h"
#include "events/FloorMarkerLists.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

namespace eventmanager {

// Numbers whose opened form has a class of its own: a done chest shows as an opened one and starts nothing.
constexpr int kChest = 3, kChestOpened = 4;
constexpr int kSealedChest = 5, kSealedChestOpened = 6;

} // namespace eventmanager

CEventManager::CEventManager() {
    SetStartFlags();
    textWindowImage = plat::LoadImage("Content/img1/etc/EventList_SerifBase.png");
}

CEventManager::~CEventManager() {
    current.reset();
    for (auto& marker : markers)
        marker.reset();
    plat::DeleteImage(textWindowImage);
}

void CEventManager::SetStartFlags() {
    // The generic marker types, the obstacles and the prologue start armed.
    std::fill(std::begin(flags), std::end(flags), EVENT_FLAG_LOCKED);
    for (int i = 0; i <= 99; ++i)
        flags[i] = EVENT_FLAG_ARMED;
    for (int i = 901; i <= 929; ++i)
        flags[i] = EVENT_FLAG_ARMED;
    flags[1025] = EVENT_FLAG_ARMED;
}

void CEventManager::Reset(int mode) {
    ++placement;
    for (auto& marker : markers)
        marker.reset();
    if (mode == 0) SetStartFlags();
}

int CEventManager::GetFlag(int n) const {
    // Flags run from 0 to 19999, so -1 and 20000 both read as 0.
    return n >= 0 && n < FLAG_COUNT ? flags[n] : 0;
}

void CEventManager::SetFlag(int n, int value) {
    if (n >= 0 && n < FLAG_COUNT) flags[n] = value;
}

void CEventManager::SetFlag(int n, int value, bool keepDone) {
    if (!keepDone || GetFlag(n) < EVENT_FLAG_DONE) SetFlag(n, value);
}

std::unique_ptr<CEvent> CEventManager::CreateEvent(int x, int y, int number, int param, int markerSlot) {
    using namespace eventmanager;
    int classNumber = number;
    if (number == kChest && GetFlag(param) == EVENT_FLAG_DONE) classNumber = kChestOpened;
    // A sealed chest packs its flag number above the last two decimal digits of param: 1234 reads
    // flag 12. The plain chest uses param itself as the flag number.
    if (number == kSealedChest && GetFlag(param / 100) == EVENT_FLAG_DONE) classNumber = kSealedChestOpened;
    const EventClassRow* row = FindEventClass(classNumber);
    if (!row) return nullptr;
    std::unique_ptr<CEvent> event = row->make(this, x, y, number, param, markerSlot);
    if (event) event->placement = placement;
    return event;
}

int CEventManager::FindTriggeredEvent(int x, int y, int kind) const {
    if (kind < TRIGGER_STEP_ON || kind > TRIGGER_CONFIRM_FACING) return -1;
    // The confirm kinds answer only on a frame on which OK fires.
    if (kind != TRIGGER_STEP_ON && !(system && system->IsTriggered(BUTTON_OK))) return -1;
    for (int slot = 0; slot < MARKER_COUNT; ++slot) {
        const CEvent* m = markers[slot].get();
        // An opened chest keeps number 3 or 5, but its class has no trigger, so no kind matches it
        // here.
        if (m && m->x == x && m->y == y && m->trigger == kind && GetFlag(m->number) == EVENT_FLAG_ARMED) return slot;
    }
    return -1;
}

int CEventManager::IsTileBlocked(int x, int y) const {
    for (const auto& marker : markers) {
        const CEvent* m = marker.get();
        if (m && m->x == x && m->y == y && m->blocks == 1 && GetFlag(m->number) == EVENT_FLAG_ARMED) return 1;
    }
    return 0;
}

int CEventManager::FindFreeSlot() const {
    for (int slot = 0; slot < MARKER_COUNT; ++slot)
        if (!markers[slot]) return slot;
    return -1;
}

void CEventManager::PlaceFloorEvents(int dungeon, int floor) {
    ++placement;
    for (auto& marker : markers)
        marker.reset();
    for (const std::span<const markers::FloorMarkerEntry> list :
         {markers::FloorMarkerList(dungeon, floor), markers::ExtraMarkerList(dungeon, floor)}) {
        for (const markers::FloorMarkerEntry& e : list) {
            // A guard flag outside the table counts as not done, which keeps a GUARD_NOT_DONE
            // entry and drops a GUARD_DONE one.
            const bool done = e.guardFlag >= 0 && e.guardFlag < FLAG_COUNT && flags[e.guardFlag] == 2;
            if (e.guard == markers::GUARD_NOT_DONE && done) continue;
            if (e.guard == markers::GUARD_DONE && !done) continue;
            const int slot = FindFreeSlot();
            if (slot < 0) continue;
            // When the number has no class the slot stays empty, and the next entry takes it.
            markers[slot] = CreateEvent(e.x, e.y, e.number, e.param, slot);
        }
    }
}

void CEventManager::AdvanceReturnCounters() {
    // 0 means not counting and stays 0; 99 becomes 100 and then stops.
    for (int n : {115, 127, 114})
        if (flags[n] >= 1 && flags[n] <= 99) flags[n] += 1;
}
