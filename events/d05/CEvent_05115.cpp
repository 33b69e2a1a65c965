// Obstacle 05115 of dungeon 5, floor 2, at (66, 88): its marker only blocks the cell while its flag is armed; it never
// starts, and run directly it ends at once without drawing or writing anything.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05115 {

class CEvent_05115 final : public CEvent {
public:
    CEvent_05115(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5115);
    }

    int Update() override { return EVENT_FINISHED; }
};

} // namespace event05115

std::unique_ptr<CEvent> MakeEvent_05115(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05115::CEvent_05115>(manager, x, y, number, param, slot);
}
