// Story event 01216 of dungeon 1, floor 3: a marker that never starts (nothing arms it); played anyway, it ends at
// once without drawing or changing anything.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01216 {

class CEvent_01216 final : public CEvent {
public:
    CEvent_01216(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1216);
    }

    int Update() override { return EVENT_FINISHED; }
};

} // namespace event01216

std::unique_ptr<CEvent> MakeEvent_01216(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01216::CEvent_01216>(manager, x, y, number, param, slot);
}
