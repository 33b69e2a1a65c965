// Story event 07010 of dungeon 7, floor 1: the placeholder scene until its script is written.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07010 {

class CEvent_07010 final : public CEvent {
public:
    CEvent_07010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7010);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event07010

std::unique_ptr<CEvent> MakeEvent_07010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07010::CEvent_07010>(manager, x, y, number, param, slot);
}
