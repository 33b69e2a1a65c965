// Story event 01039 of dungeon 1, floor 1: an object that answers with three lines each time the party examines it,
// until event 01029 closes it.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01039 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr Ending kEnding = {.kind = EndingKind::Replay};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    NextLine(10, 30, EVENT_STEP_ENDING - 30),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01039 final : public CEvent {
public:
    CEvent_01039(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1039);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01039

std::unique_ptr<CEvent> MakeEvent_01039(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01039::CEvent_01039>(manager, x, y, number, param, slot);
}
