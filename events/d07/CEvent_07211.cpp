// Story event 07211 of dungeon 7, floor 3: the placeholder scene until its script is written.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07211 {

class CEvent_07211 final : public CEvent {
public:
    CEvent_07211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7211);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event07211

std::unique_ptr<CEvent> MakeEvent_07211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07211::CEvent_07211>(manager, x, y, number, param, slot);
}
