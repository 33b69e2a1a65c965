// Turn tile facing up, marker 16: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00016 {

class CEvent_00016 final : public CEvent {
public:
    CEvent_00016(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 16);
    }

    // The dungeon turns the party and steps it on by itself; this event is never started.
    int Update() override { return EVENT_FINISHED; }
};

} // namespace event00016

std::unique_ptr<CEvent> MakeEvent_00016(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00016::CEvent_00016>(manager, x, y, number, param, slot);
}
