// Story event 01115 of dungeon 1, floor 2: a barrier of nine lines that pushes the party back one cell against its
// facing, so it can be met from any side. It plays again on every step onto it until town event 00131 closes it.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01115 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr Ending kEnding = {.kind = EndingKind::PushBackAgainstFacing};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 90, EVENT_STEP_ENDING - 90),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01115 final : public CEvent {
public:
    CEvent_01115(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1115);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01115

std::unique_ptr<CEvent> MakeEvent_01115(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01115::CEvent_01115>(manager, x, y, number, param, slot);
}
