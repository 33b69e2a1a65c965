// Story event 06212 of dungeon 6, floor 3: the placeholder scene until its script is written.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06212 {

class CEvent_06212 final : public CEvent {
public:
    CEvent_06212(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6212);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event06212

std::unique_ptr<CEvent> MakeEvent_06212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06212::CEvent_06212>(manager, x, y, number, param, slot);
}
