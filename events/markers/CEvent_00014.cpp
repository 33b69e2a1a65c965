// Push tile, marker 14: carries the party param cells on the way it walks.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMovers.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00014 {

class CEvent_00014 final : public CEvent {
public:
    CEvent_00014(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 14);
    }

    int Update() override { return marker_movers::RunMover(*this, marker_movers::PushTarget); }
};

} // namespace event00014

std::unique_ptr<CEvent> MakeEvent_00014(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00014::CEvent_00014>(manager, x, y, number, param, slot);
}
