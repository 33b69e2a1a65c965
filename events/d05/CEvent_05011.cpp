// Story event 05011 of dungeon 5: a short talk; only its own flag is written.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05011 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}), .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 80, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_05011 final : public CEvent {
public:
    CEvent_05011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05011

std::unique_ptr<CEvent> MakeEvent_05011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05011::CEvent_05011>(manager, x, y, number, param, slot);
}
