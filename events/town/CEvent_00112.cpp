// Town scene 112, at the hub: as many lines as its text holds before the first terminator.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00112 {

using townframe::Shape;

constexpr int kHub = 0;
// The picker waits for the flag to be 1, so any other value closes the scene.
constexpr int kClosed = 100;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::OpenDialogue, .first = 10, .last = 9999, .next = EVENT_STEP_ENDING},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .finalFlag = kClosed};

class CEvent_00112 final : public CEvent {
public:
    CEvent_00112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 112);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00112

std::unique_ptr<CEvent> MakeEvent_00112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00112::CEvent_00112>(manager, x, y, number, param, slot);
}
