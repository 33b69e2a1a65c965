// Town scene 151: the placeholder scene until its script is written.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00151 {

class CEvent_00151 final : public CEvent {
public:
    CEvent_00151(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 151);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event00151

std::unique_ptr<CEvent> MakeEvent_00151(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00151::CEvent_00151>(manager, x, y, number, param, slot);
}
