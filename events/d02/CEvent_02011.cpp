// Story event 02011 of dungeon 2, floor 1: the placeholder scene until its script is written.
#include "events/d02/StoryEvents_D02.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event02011 {

class CEvent_02011 final : public CEvent {
public:
    CEvent_02011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 2011);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event02011

std::unique_ptr<CEvent> MakeEvent_02011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event02011::CEvent_02011>(manager, x, y, number, param, slot);
}
