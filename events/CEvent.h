// Base class of the scripted events: one virtual operation, run once per frame while the event is current.
#pragma once

class CEventManager;
class CGameSystem;

class CEvent {
public:
    CEvent() = default;
    virtual ~CEvent() = default;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // EVENT_CONTINUE, EVENT_FINISHED, EVENT_FINISHED_REMOVE_MARKER or EVENT_FINISHED_LEAVE_DUNGEON.
    virtual int Update() { return 0; }

    CEventManager* manager = nullptr;
    CGameSystem* system = nullptr;
    int number = 0;
    // The cell of a marker, its per-marker parameter and its map symbol (0 = none).
    int x = 0;
    int y = 0;
    int param = 0;
    int symbol = 0;
    // Index in CEventManager::markers of the marker that started the event, -1 for none.
    int markerSlot = -1;
};
