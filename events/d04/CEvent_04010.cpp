// Story event 04010 of dungeon 4, floor 1: a talk that opens the dungeon's second and third floors.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04010 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};
constexpr FlagWrite kWrites[] = {{4110, 4113, EVENT_FLAG_ARMED}, {4210, 4212, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 130, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_04010 final : public CEvent {
public:
    CEvent_04010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04010

std::unique_ptr<CEvent> MakeEvent_04010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04010::CEvent_04010>(manager, x, y, number, param, slot);
}
