// Town scene 136: the placeholder scene until its script is written.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00136 {

class CEvent_00136 final : public CEvent {
public:
    CEvent_00136(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 136);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event00136

std::unique_ptr<CEvent> MakeEvent_00136(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00136::CEvent_00136>(manager, x, y, number, param, slot);
}
