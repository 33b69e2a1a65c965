// Story event 05011 of dungeon 5, floor 1: the placeholder scene until its script is written.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05011 {

class CEvent_05011 final : public CEvent {
public:
    CEvent_05011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5011);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event05011

std::unique_ptr<CEvent> MakeEvent_05011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05011::CEvent_05011>(manager, x, y, number, param, slot);
}
