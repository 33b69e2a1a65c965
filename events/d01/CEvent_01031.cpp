// Story event 01031 of dungeon 1, floor 1: ten lines of dialogue, then four banner lines in the colour of the
// dungeon the party is in; it opens town scene 110.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01031 {

using storyframe::EndingRow;
using storyframe::NextLineIntoBanner;
using storyframe::Opening;
using storyframe::ThemeBanner;

constexpr int kLastDialogueStep = 100;
constexpr int kFirstBannerStep = 110;
constexpr int kLastBannerStep = 140;

constexpr storyframe::FrameSetup kSetup{.slotMask = storyframe::kSlots7To11,
                                        .background = storyframe::kFirstDungeonPicture};
constexpr storyframe::FlagWrite kWrites[] = {{.first = 110, .last = 110, .value = EVENT_FLAG_ARMED}};
constexpr storyframe::Ending kEnding{.writes = kWrites};

constexpr storyframe::ScriptRow kScript[] = {
    Opening(0, 10, storyframe::kOpeningFrames),
    // The banner that follows enters from its start.
    NextLineIntoBanner(10, kLastDialogueStep, 10),
    ThemeBanner(kFirstBannerStep, kLastBannerStep),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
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
