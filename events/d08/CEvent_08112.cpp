// Story event 08112 of dungeon 8, floor 2: the placeholder scene until its script is written.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08112 {

class CEvent_08112 final : public CEvent {
public:
    CEvent_08112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8112);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event08112

std::unique_ptr<CEvent> MakeEvent_08112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08112::CEvent_08112>(manager, x, y, number, param, slot);
}
