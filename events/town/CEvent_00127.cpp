// Town scene 127, in the hub after a few returns: an open conversation that runs to its text's first terminator. The
// town stands still under it. Its counter flag closes at 100, and it arms scenes 128 to 130.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00127 {

using townframe::Shape;

constexpr int kHub = 0;
constexpr int kCounterClosed = 100;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::OpenDialogue, .first = 10, .last = EVENT_STEP_ENDING - 1},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 130, .value = EVENT_FLAG_ARMED},
                                           {.flag = 129, .value = EVENT_FLAG_ARMED},
                                           {.flag = 128, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{
    .background = kHub, .steps = kSteps, .finalFlag = kCounterClosed, .flags = kFlags, .advanceTown = false};

class CEvent_00127 final : public CEvent {
public:
    CEvent_00127(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 127);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00127

std::unique_ptr<CEvent> MakeEvent_00127(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00127::CEvent_00127>(manager, x, y, number, param, slot);
}
