// Town scene 155, in the hub: a conversation closed by a banner line in the hub's colour; the tenth dungeon's story
// event 10010 is armed.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00155 {

using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 180, .next = 190, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 190, .last = 190, .next = EVENT_STEP_ENDING + 190, .colour = kHub},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 10010, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags};

class CEvent_00155 final : public CEvent {
public:
    CEvent_00155(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 155);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00155

std::unique_ptr<CEvent> MakeEvent_00155(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00155::CEvent_00155>(manager, x, y, number, param, slot);
}
