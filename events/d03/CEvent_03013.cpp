// Story event 03013 of dungeon 3, floor 1: the placeholder scene until its script is written.
#include "events/d03/StoryEvents_D03.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03013 {

class CEvent_03013 final : public CEvent {
public:
    CEvent_03013(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3013);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event03013

std::unique_ptr<CEvent> MakeEvent_03013(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03013::CEvent_03013>(manager, x, y, number, param, slot);
}
