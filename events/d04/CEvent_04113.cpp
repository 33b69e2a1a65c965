// Story event 04113 of dungeon 4, floor 2: the placeholder scene until its script is written.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04113 {

class CEvent_04113 final : public CEvent {
public:
    CEvent_04113(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4113);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event04113

std::unique_ptr<CEvent> MakeEvent_04113(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04113::CEvent_04113>(manager, x, y, number, param, slot);
}
