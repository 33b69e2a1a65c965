// Story event 02010 of dungeon 2, floor 1: the first talk of the dungeon. It arms 02011, 02110 and town event
// 00133.
#include "events/d02/StoryEvents_D02.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event02010 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};
constexpr FlagWrite kWrites[] = {
    {2011, 2011, EVENT_FLAG_ARMED}, {2110, 2110, EVENT_FLAG_ARMED}, {133, 133, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 160, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_02010 final : public CEvent {
public:
    CEvent_02010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 2010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event02010

std::unique_ptr<CEvent> MakeEvent_02010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event02010::CEvent_02010>(manager, x, y, number, param, slot);
}
