// Town scene 155: the placeholder scene until its script is written.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00155 {

class CEvent_00155 final : public CEvent {
public:
    CEvent_00155(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 155);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event00155

std::unique_ptr<CEvent> MakeEvent_00155(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00155::CEvent_00155>(manager, x, y, number, param, slot);
}
