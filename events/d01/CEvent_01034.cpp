// Story event 01034 of dungeon 1, floor 1: dialogue up to the first terminator line, which ends the scene at once;
// it opens town scene 111.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d01/FloorOneScenes.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01034 {

using storyframe::CallThrough;
using storyframe::EndingRow;
using storyframe::Opening;

// The last step a text file can feed (line 999).
constexpr int kLastDialogueStep = 9990;

void Dialogue(CEvent& e) {
    floorone::StepNextLine(e, kLastDialogueStep, EVENT_STEP_ENDING, EVENT_STEP_ENDING);
}

constexpr storyframe::FrameSetup kSetup{.slotMask = storyframe::kSlots7To11,
                                        .background = storyframe::kFirstDungeonPicture};
constexpr storyframe::FlagWrite kWrites[] = {{.first = 111, .last = 111, .value = EVENT_FLAG_ARMED}};
constexpr storyframe::Ending kEnding{.writes = kWrites};

constexpr storyframe::ScriptRow kScript[] = {
    Opening(0, 10, storyframe::kOpeningFrames),
    CallThrough(10, kLastDialogueStep, Dialogue),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01034 final : public CEvent {
public:
    CEvent_01034(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1034);
    }

    int Update() override {
        storyframe::BeginFrame(*this, kSetup);
        storyframe::DrawFrame(*this, kSetup);
        return storyframe::RunScript(*this, kScript);
    }
};

} // namespace event01034

std::unique_ptr<CEvent> MakeEvent_01034(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01034::CEvent_01034>(manager, x, y, number, param, slot);
}
