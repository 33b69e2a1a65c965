// Story event 01114 of dungeon 1, floor 2: the placeholder scene until its script is written.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01114 {

class CEvent_01114 final : public CEvent {
public:
    CEvent_01114(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1114);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event01114

std::unique_ptr<CEvent> MakeEvent_01114(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01114::CEvent_01114>(manager, x, y, number, param, slot);
}
