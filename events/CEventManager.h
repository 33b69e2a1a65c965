// The event manager: event flags, the markers placed on the current floor and the current event.
#pragma once

#include "events/CEvent.h"

#include <memory>

class CGameSystem;
class CParty;
class CTown;
class CMenu;
class CDungeon;

class CEventManager {
public:
    static constexpr int FLAG_COUNT = 20000;
    static constexpr int MARKER_COUNT = 1000;

    CEventManager();
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // The number of the town event due now, 0 when none.
    int PickTownEvent();
    // The event object of `number`, or none for a number without an event class (0 included).
    std::unique_ptr<CEvent> CreateEvent(int x, int y, int number, int param, int markerSlot);

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;

    int flags[FLAG_COUNT] = {};
    std::unique_ptr<CEvent> current;
    std::unique_ptr<CEvent> markers[MARKER_COUNT];
};
