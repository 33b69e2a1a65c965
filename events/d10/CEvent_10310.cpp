// Story event 10310 of dungeon 10: character 2 speaks; a talk.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10310 {

using namespace storyframe;

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 2),
    GotoAt(1, 50, 10),
    Dialogue(10, 120, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_10310 final : public CEvent {
public:
    CEvent_10310(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10310);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10310

std::unique_ptr<CEvent> MakeEvent_10310(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10310::CEvent_10310>(manager, x, y, number, param, slot);
}
