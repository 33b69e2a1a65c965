// Story event 01031 of dungeon 1, floor 1: ten lines of dialogue, then four banner lines in the colour of the
// dungeon the party is in; it opens town scene 110.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01031 {

using storyframe::Row;

constexpr int kLastDialogueStep = 100;
constexpr int kFirstBannerStep = 110;
constexpr int kLastBannerStep = 140;

constexpr storyframe::FrameSetup kSetup{};
constexpr storyframe::FlagWrite kWrites[] = {{.first = 110, .last = 110, .value = EVENT_FLAG_ARMED}};
constexpr storyframe::Ending kEnding{.writes = kWrites};

constexpr storyframe::ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    // The banner that follows enters from its start.
    {.step = 10, .lastStep = kLastDialogueStep, .kind = Row::NextLine, .a = kLastDialogueStep, .b = 10, .c = 1},
    {.step = kFirstBannerStep, .lastStep = kLastBannerStep, .kind = Row::ThemeBanner, .a = kLastBannerStep},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_01031 final : public CEvent {
public:
    CEvent_01031(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1031);
    }

    int Update() override {
        storyframe::BeginFrame(*this, kSetup);
        storyframe::DrawFrame(*this, kSetup);
        return storyframe::RunScript(*this, kScript);
    }
};

} // namespace event01031

std::unique_ptr<CEvent> MakeEvent_01031(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01031::CEvent_01031>(manager, x, y, number, param, slot);
}
