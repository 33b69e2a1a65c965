// Story event 04211 of dungeon 4, floor 3: the placeholder scene until its script is written.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04211 {

class CEvent_04211 final : public CEvent {
public:
    CEvent_04211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4211);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event04211

std::unique_ptr<CEvent> MakeEvent_04211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04211::CEvent_04211>(manager, x, y, number, param, slot);
}
