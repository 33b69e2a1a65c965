// Story event 05012 of dungeon 5: a single line after an opening 30 frames shorter than usual.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05012 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}), .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, 60),
    Dialogue(10, 10, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_05012 final : public CEvent {
public:
    CEvent_05012(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5012);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05012

std::unique_ptr<CEvent> MakeEvent_05012(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05012::CEvent_05012>(manager, x, y, number, param, slot);
}
