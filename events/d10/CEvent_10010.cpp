// Story event 10010 of dungeon 10: a talk, a fade to black and back, a second talk. It arms the chapter's town events
// and its six other events.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10010 {

using namespace storyframe;

constexpr FlagWrite kWrites[] = {{156, 158, EVENT_FLAG_ARMED},
                                 {10011, 10011, EVENT_FLAG_ARMED},
                                 {10111, 10111, EVENT_FLAG_ARMED},
                                 {10211, 10211, EVENT_FLAG_ARMED},
                                 {10310, 10312, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};
constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 100, 1),
    StepFlash(101, 120, 102),
    GotoAt(102, 40, 160),
    Dialogue(160, 230, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_10010 final : public CEvent {
public:
    CEvent_10010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10010

std::unique_ptr<CEvent> MakeEvent_10010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10010::CEvent_10010>(manager, x, y, number, param, slot);
}
