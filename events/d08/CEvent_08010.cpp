// Story event 08010 of dungeon 8, floor 1: the placeholder scene until its script is written.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08010 {

class CEvent_08010 final : public CEvent {
public:
    CEvent_08010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8010);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event08010

std::unique_ptr<CEvent> MakeEvent_08010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08010::CEvent_08010>(manager, x, y, number, param, slot);
}
