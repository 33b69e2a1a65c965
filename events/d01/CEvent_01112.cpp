// Story event 01112 of dungeon 1, floor 2: a talk of 25 lines that arms town event 00112.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01112 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr FlagWrite kWrites[] = {{112, 112, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    NextLine(10, 250, EVENT_STEP_ENDING - 250),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01112 final : public CEvent {
public:
    CEvent_01112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1112);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01112

std::unique_ptr<CEvent> MakeEvent_01112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01112::CEvent_01112>(manager, x, y, number, param, slot);
}
