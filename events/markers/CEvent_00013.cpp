// Warp, marker 13: sets the party onto the cell its param names.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMovers.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00013 {

class CEvent_00013 final : public CEvent {
public:
    CEvent_00013(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 13);
    }

    int Update() override { return marker_movers::RunMover(*this, marker_movers::WarpTarget); }
};

} // namespace event00013

std::unique_ptr<CEvent> MakeEvent_00013(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00013::CEvent_00013>(manager, x, y, number, param, slot);
}
