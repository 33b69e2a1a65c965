// Stairs down, marker 1: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/markers/StairsMarker.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00001 {

class CEvent_00001 final : public CEvent {
public:
    CEvent_00001(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1);
    }

    int Update() override { return markerstairs::RunStairs(*this, 1); }
};

} // namespace event00001

std::unique_ptr<CEvent> MakeEvent_00001(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00001::CEvent_00001>(manager, x, y, number, param, slot);
}
