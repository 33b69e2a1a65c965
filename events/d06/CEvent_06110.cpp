// Story event 06110 of dungeon 6, floor 2: the placeholder scene until its script is written.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06110 {

class CEvent_06110 final : public CEvent {
public:
    CEvent_06110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6110);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event06110

std::unique_ptr<CEvent> MakeEvent_06110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06110::CEvent_06110>(manager, x, y, number, param, slot);
}
