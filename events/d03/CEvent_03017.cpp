// Story event 03017 of dungeon 3, floor 1: the talk after the dungeon's scripted restart; only its own flag is
// written.
#include "events/d03/StoryEvents_D03.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03017 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 100, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_03017 final : public CEvent {
public:
    CEvent_03017(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3017);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event03017

std::unique_ptr<CEvent> MakeEvent_03017(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03017::CEvent_03017>(manager, x, y, number, param, slot);
}
