// Story event 09311 of dungeon 9, floor 4: the placeholder scene until its script is written.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09311 {

class CEvent_09311 final : public CEvent {
public:
    CEvent_09311(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9311);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event09311

std::unique_ptr<CEvent> MakeEvent_09311(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09311::CEvent_09311>(manager, x, y, number, param, slot);
}
