// Story event 05010 of dungeon 5: a talk in which speaker 127 comes and goes; it arms the dungeon's other events
// and its six obstacles.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05010 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}), .background = kCurrentDungeonPicture};
constexpr FlagWrite kWrites[] = {
    {5013, 5013, EVENT_FLAG_ARMED}, {5110, 5119, EVENT_FLAG_ARMED}, {5210, 5211, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 210, 1),
    Portrait(211, 1, 0, 127),
    GotoAt(211, 60, 220),
    Dialogue(220, 320, 1),
    Portrait(321, 1, 0, 0),
    EnableSlots(321, 1, kSlots7To11),
    GotoAt(321, 60, 370),
    Dialogue(370, 470, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_05010 final : public CEvent {
public:
    CEvent_05010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05010

std::unique_ptr<CEvent> MakeEvent_05010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05010::CEvent_05010>(manager, x, y, number, param, slot);
}
