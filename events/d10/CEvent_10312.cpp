// Story event 10312 of dungeon 10, floor 4: the placeholder scene until its script is written.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10312 {

class CEvent_10312 final : public CEvent {
public:
    CEvent_10312(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10312);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event10312

std::unique_ptr<CEvent> MakeEvent_10312(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10312::CEvent_10312>(manager, x, y, number, param, slot);
}
