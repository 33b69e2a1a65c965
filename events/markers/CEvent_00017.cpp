// Turn tile facing right, marker 17: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00017 {

class CEvent_00017 final : public CEvent {
public:
    CEvent_00017(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 17);
    }

    // The dungeon turns the party and steps it on by itself; this event is never started.
    int Update() override { return EVENT_FINISHED; }
};

} // namespace event00017

std::unique_ptr<CEvent> MakeEvent_00017(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00017::CEvent_00017>(manager, x, y, number, param, slot);
}
