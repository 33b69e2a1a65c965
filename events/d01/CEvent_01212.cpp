// Story event 01212 of dungeon 1, floor 3: a talk of sixteen lines, met on either of its two cells.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01212 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr Ending kEnding = {};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 160, EVENT_STEP_ENDING - 160),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01212 final : public CEvent {
public:
    CEvent_01212(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1212);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01212

std::unique_ptr<CEvent> MakeEvent_01212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01212::CEvent_01212>(manager, x, y, number, param, slot);
}
