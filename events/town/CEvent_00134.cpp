// Town scene 134: the placeholder scene until its script is written.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/SceneScript.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00134 {

class CEvent_00134 final : public CEvent {
public:
    CEvent_00134(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 134);
    }

    int Update() override { return PlayPlaceholderScene(*this); }
};

} // namespace event00134

std::unique_ptr<CEvent> MakeEvent_00134(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00134::CEvent_00134>(manager, x, y, number, param, slot);
}
