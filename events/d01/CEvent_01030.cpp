// Story event 01030 of dungeon 1, floor 1: nine lines of dialogue over the picture of the dungeon the party is in.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01030 {

using storyframe::Dialogue;
using storyframe::EndingRow;
using storyframe::Opening;

// The picture of the dungeon the party is in.
constexpr storyframe::FrameSetup kSetup{.slotMask = storyframe::kSlots7To11, .background = 100};
constexpr storyframe::Ending kEnding{};

constexpr storyframe::ScriptRow kScript[] = {
    Opening(0, 10, storyframe::kOpeningFrames),
    Dialogue(10, 90, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01030 final : public CEvent {
public:
    CEvent_01030(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1030);
    }

    int Update() override {
        storyframe::BeginFrame(*this, kSetup);
        storyframe::DrawFrame(*this, kSetup);
        return storyframe::RunScript(*this, kScript);
    }
};

} // namespace event01030

std::unique_ptr<CEvent> MakeEvent_01030(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01030::CEvent_01030>(manager, x, y, number, param, slot);
}
