// Story event 08212 of dungeon 8, floor 3: the placeholder scene until its script is written.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08212 {

class CEvent_08212 final : public CEvent {
public:
    CEvent_08212(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8212);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event08212

std::unique_ptr<CEvent> MakeEvent_08212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08212::CEvent_08212>(manager, x, y, number, param, slot);
}
