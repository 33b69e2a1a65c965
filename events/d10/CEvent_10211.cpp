// Story event 10211 of dungeon 10, floor 3: the placeholder scene until its script is written.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10211 {

class CEvent_10211 final : public CEvent {
public:
    CEvent_10211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10211);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event10211

std::unique_ptr<CEvent> MakeEvent_10211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10211::CEvent_10211>(manager, x, y, number, param, slot);
}
