// Story event 09010 of dungeon 9, floor 1: the placeholder scene until its script is written.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09010 {

class CEvent_09010 final : public CEvent {
public:
    CEvent_09010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9010);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event09010

std::unique_ptr<CEvent> MakeEvent_09010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09010::CEvent_09010>(manager, x, y, number, param, slot);
}
