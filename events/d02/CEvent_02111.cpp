// Story event 02111 of dungeon 2, floor 2: the placeholder scene until its script is written.
#include "events/d02/StoryEvents_D02.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event02111 {

class CEvent_02111 final : public CEvent {
public:
    CEvent_02111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 2111);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event02111

std::unique_ptr<CEvent> MakeEvent_02111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event02111::CEvent_02111>(manager, x, y, number, param, slot);
}
