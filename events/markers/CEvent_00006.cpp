// Opened sealed chest, marker 6: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00006 {

class CEvent_00006 final : public CEvent {
public:
    CEvent_00006(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6);
    }

    // It never starts (no trigger); run all the same, it ends at once.
    int Update() override { return EVENT_FINISHED; }
};

} // namespace event00006

std::unique_ptr<CEvent> MakeEvent_00006(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00006::CEvent_00006>(manager, x, y, number, param, slot);
}
