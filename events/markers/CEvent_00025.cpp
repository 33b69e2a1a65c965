// Moving floor left, marker 25: carries the party until a stop tile ends the ride.
#include "events/markers/MarkerEvents.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMovers.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00025 {

class CEvent_00025 final : public CEvent {
public:
    CEvent_00025(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 25);
    }

    int Update() override { return marker_movers::RunMovingFloor(*this, FACING_LEFT); }
};

} // namespace event00025

std::unique_ptr<CEvent> MakeEvent_00025(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00025::CEvent_00025>(manager, x, y, number, param, slot);
}
