// Story event 04011 of dungeon 4, floor 1: the placeholder scene until its script is written.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04011 {

class CEvent_04011 final : public CEvent {
public:
    CEvent_04011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4011);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event04011

std::unique_ptr<CEvent> MakeEvent_04011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04011::CEvent_04011>(manager, x, y, number, param, slot);
}
