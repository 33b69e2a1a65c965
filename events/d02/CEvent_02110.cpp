// Story event 02110 of dungeon 2, floor 2: a long talk. It arms 02111, 02112 and town event 00142.
#include "events/d02/StoryEvents_D02.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event02110 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};
constexpr FlagWrite kWrites[] = {{2111, 2112, EVENT_FLAG_ARMED}, {142, 142, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 340, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_02110 final : public CEvent {
public:
    CEvent_02110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 2110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event02110

std::unique_ptr<CEvent> MakeEvent_02110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event02110::CEvent_02110>(manager, x, y, number, param, slot);
}
