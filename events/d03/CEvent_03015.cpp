// Story event 03015 of dungeon 3, floor 1 (two markers): a talk ending in a band of text in the dungeon's colour.
// Only its own flag is written.
#include "events/d03/StoryEvents_D03.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03015 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    BandTimerThrough(10, 110),
    Dialogue(10, 110, 10),
    ThemeNarration(120, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_03015 final : public CEvent {
public:
    CEvent_03015(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3015);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event03015

std::unique_ptr<CEvent> MakeEvent_03015(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03015::CEvent_03015>(manager, x, y, number, param, slot);
}
