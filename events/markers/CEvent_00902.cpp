// Obstacle 2, marker 902: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00902 {

class CEvent_00902 final : public CEvent {
public:
    CEvent_00902(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 902);
    }

    // Only bars its cell; it never starts.
    int Update() override { return EVENT_FINISHED; }
};

} // namespace event00902

std::unique_ptr<CEvent> MakeEvent_00902(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00902::CEvent_00902>(manager, x, y, number, param, slot);
}
