// Story event 05113 of dungeon 5, floor 2: the placeholder scene until its script is written.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05113 {

class CEvent_05113 final : public CEvent {
public:
    CEvent_05113(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5113);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event05113

std::unique_ptr<CEvent> MakeEvent_05113(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05113::CEvent_05113>(manager, x, y, number, param, slot);
}
