// Story event 08011 of dungeon 8, floor 1: the placeholder scene until its script is written.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08011 {

class CEvent_08011 final : public CEvent {
public:
    CEvent_08011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8011);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event08011

std::unique_ptr<CEvent> MakeEvent_08011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08011::CEvent_08011>(manager, x, y, number, param, slot);
}
