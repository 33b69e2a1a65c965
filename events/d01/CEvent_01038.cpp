// Story event 01038 of dungeon 1, floor 1: the barrier next to the first boss's marker: eight lines, then the party is
// pushed back one cell down, whatever way it faces. It plays again on every step onto it until town event 00109 closes
// it.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01038 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr Ending kEnding = {.kind = EndingKind::PushBackDown};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    NextLine(10, 80, EVENT_STEP_ENDING - 80),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01038 final : public CEvent {
public:
    CEvent_01038(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1038);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01038

std::unique_ptr<CEvent> MakeEvent_01038(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01038::CEvent_01038>(manager, x, y, number, param, slot);
}
