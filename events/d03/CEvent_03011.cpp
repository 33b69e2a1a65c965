// Story event 03011 of dungeon 3, floor 1: the placeholder scene until its script is written.
#include "events/d03/StoryEvents_D03.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03011 {

class CEvent_03011 final : public CEvent {
public:
    CEvent_03011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3011);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event03011

std::unique_ptr<CEvent> MakeEvent_03011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03011::CEvent_03011>(manager, x, y, number, param, slot);
}
