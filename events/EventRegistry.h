// Event number -> event class: the one table of the 197 event classes with the marker attributes each class gives
// its objects, and what every class constructor shares.
#pragma once

#include <memory>
#include <span>

class CEvent;
class CEventManager;

// Builds an object of one event class under `number` (the class's own number, or 3 and 5 for the opened chests).
using EventFactory = std::unique_ptr<CEvent> (*)(CEventManager* manager, int x, int y, int number, int param, int slot);

struct EventClassRow {
    int number;
    // 1 when the marker's cell cannot be entered.
    int blocks;
    // EventTrigger of the marker.
    int trigger;
    // Map symbol of the marker, 0 none.
    int symbol;
    // The class keeps the dungeon's battle object (it starts battles).
    bool battleLink;
    EventFactory make;
};

constexpr int EVENT_NUMBER_LAST = 20000;
constexpr int EVENT_CLASS_COUNT = 197;
constexpr int EVENT_TOWN_FIRST = 101;
constexpr int EVENT_TOWN_LAST = 159;
constexpr int EVENT_STORY_FIRST = 1025;

// The row of the class numbered `classNumber`, or null when no class has that number.
const EventClassRow* FindEventClass(int classNumber);
// Every row, in number order.
std::span<const EventClassRow> EventClassRows();

// A town scene or a story event: a number whose class plays a scene (not a marker of the map).
bool IsSceneEvent(int number);

// What every class constructor does after the base constructor: the manager, the cell, number, param and slot,
// the system and dungeon links (and the battle link where the class keeps it), then the class's marker attributes.
void ConstructEvent(CEvent& event, CEventManager* manager, int x, int y, int number, int param, int slot,
                    int classNumber);
