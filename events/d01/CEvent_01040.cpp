// Story event 01040 of dungeon 1, floor 1: eleven lines of dialogue, then three banner lines in the colour of the
// dungeon the party is in.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01040 {

using storyframe::Row;

constexpr int kLastDialogueStep = 110;
constexpr int kFirstBannerStep = 120;
constexpr int kLastBannerStep = 140;

constexpr storyframe::FrameSetup kSetup{};
constexpr storyframe::Ending kEnding{};

constexpr storyframe::ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    // The banner that follows enters from its start.
    {.step = 10, .lastStep = kLastDialogueStep, .kind = Row::NextLine, .a = kLastDialogueStep, .b = 10, .c = 1},
    {.step = kFirstBannerStep, .lastStep = kLastBannerStep, .kind = Row::ThemeBanner, .a = kLastBannerStep},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_01040 final : public CEvent {
public:
    CEvent_01040(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1040);
    }

    int Update() override {
        storyframe::BeginFrame(*this, kSetup);
        storyframe::DrawFrame(*this, kSetup);
        return storyframe::RunScript(*this, kScript);
    }
};

} // namespace event01040

std::unique_ptr<CEvent> MakeEvent_01040(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01040::CEvent_01040>(manager, x, y, number, param, slot);
}
