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
    ~CEventManager();
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // The number of the town event due now, 0 when none.
    int PickTownEvent();
    // The number of the town event that would be due at town place `place` (a TownFacility), 0 when none.
    int DueTownEvent(int place) const;
    // The event object of `number`, or none for a number without an event class (0 included). A chest (3) or sealed
    // chest (5) whose own flag is done is built in its opened form, keeping the number asked for.
    std::unique_ptr<CEvent> CreateEvent(int x, int y, int number, int param, int markerSlot);
    // The first marker slot whose armed marker on (x, y) starts by `kind` (1 stepping on, 2 OK on the cell, 3 OK
    // facing it); -1 when none.
    int FindTriggeredEvent(int x, int y, int kind) const;
    // 1 when an armed marker on (x, y) blocks its cell.
    int IsTileBlocked(int x, int y) const;
    // The first empty marker slot; -1 when all are used.
    int FindFreeSlot() const;
    // Replaces every marker by the marker list of the floor, entries guarded by event flags.
    void PlaceFloorEvents(int dungeon, int floor);
    // Scatters gathering points over the floor just loaded.
    void PlaceGatherPoints(int dungeon, int floor);
    // Raises each of the counter flags 115, 127 and 114 by 1 while it lies between 1 and 99.
    void AdvanceReturnCounters();
    // Deletes every marker; mode 0 (a new game) also gives the flags their start values. The current event stays.
    void Reset(int mode);

    // Flag n for an index that comes from data (a param, a script value): 0 outside the table.
    int GetFlag(int n) const;
    // Writes flag n; an index outside the table writes nothing.
    void SetFlag(int n, int value);
    // As SetFlag, but with keepDone a flag at 2 or more keeps its value (done, closed for good, or a return counter
    // already counting): for a write that can land after its event has played or another scene has closed it.
    void SetFlag(int n, int value, bool keepDone);

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;

    int flags[FLAG_COUNT] = {};
    std::unique_ptr<CEvent> current;
    std::unique_ptr<CEvent> markers[MARKER_COUNT];
    // Counts the times the marker table was emptied and filled anew.
    int placement = 0;
    // The base of the event text window.
    int textWindowImage = 0;

private:
    void SetStartFlags();
};
