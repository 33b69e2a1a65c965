// Story event 03014 of dungeon 3, floor 1: a short talk; only its own flag is written.
#include "events/d03/StoryEvents_D03.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03014 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 70, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_03014 final : public CEvent {
public:
    CEvent_03014(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3014);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event03014

std::unique_ptr<CEvent> MakeEvent_03014(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03014::CEvent_03014>(manager, x, y, number, param, slot);
}
