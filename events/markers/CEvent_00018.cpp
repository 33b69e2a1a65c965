// Turn tile facing down, marker 18: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00018 {

class CEvent_00018 final : public CEvent {
public:
    CEvent_00018(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 18);
    }

    // The dungeon turns the party and steps it on by itself; this event is never started.
    int Update() override { return EVENT_FINISHED; }
};

} // namespace event00018

std::unique_ptr<CEvent> MakeEvent_00018(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00018::CEvent_00018>(manager, x, y, number, param, slot);
}
