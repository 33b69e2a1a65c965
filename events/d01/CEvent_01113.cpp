// Story event 01113 of dungeon 1, floor 2: a talk of 17 lines; the portrait of slot 9 leaves before line 4. It arms
// town event 00117.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01113 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr FlagWrite kWrites[] = {{117, 117, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Portrait(40, 1, 9, 0),
    Dialogue(10, 170, EVENT_STEP_ENDING - 170),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01113 final : public CEvent {
public:
    CEvent_01113(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1113);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01113

std::unique_ptr<CEvent> MakeEvent_01113(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01113::CEvent_01113>(manager, x, y, number, param, slot);
}
