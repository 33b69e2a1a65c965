// Town scene 111: the placeholder scene until its script is written.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00111 {

class CEvent_00111 final : public CEvent {
public:
    CEvent_00111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 111);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event00111

std::unique_ptr<CEvent> MakeEvent_00111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00111::CEvent_00111>(manager, x, y, number, param, slot);
}
