// Story event 04010 of dungeon 4, floor 1: the placeholder scene until its script is written.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04010 {

class CEvent_04010 final : public CEvent {
public:
    CEvent_04010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4010);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event04010

std::unique_ptr<CEvent> MakeEvent_04010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04010::CEvent_04010>(manager, x, y, number, param, slot);
}
