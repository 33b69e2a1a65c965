// Story event 01116 of dungeon 1, floor 2: a barrier of seven lines that pushes the party back one cell against its
// facing. It plays again on every step onto one of its three cells until town event 00119 closes it.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01116 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr Ending kEnding = {.kind = EndingKind::PushBackAgainstFacing};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    NextLine(10, 70, EVENT_STEP_ENDING - 70),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01116 final : public CEvent {
public:
    CEvent_01116(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1116);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01116

std::unique_ptr<CEvent> MakeEvent_01116(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01116::CEvent_01116>(manager, x, y, number, param, slot);
}
