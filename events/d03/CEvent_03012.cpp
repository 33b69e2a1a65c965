// Story event 03012 of dungeon 3, floor 1: two talks divided by a fade to black; the second leaves slot 10 free.
// Only its own flag is written.
#include "events/d03/StoryEvents_D03.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"

#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03012 {

using namespace storyframe;

// Black and back; the first talk's portraits leave under full cover.
void FadeThroughBlack(CEvent& e) {
    const int f = e.frame;
    if (f <= 120) {
        FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, f <= 60 ? int64_t{6} * f : 360 - int64_t{6} * (f - 60), 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (f == 50) {
        e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        e.currentLine = 0;
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1);
    }
    if (f >= 150) GoTo(e, 170);
}

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),        Dialogue(10, 160, 1),
    Call(161, FadeThroughBlack),           Dialogue(170, 280, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_03012 final : public CEvent {
public:
    CEvent_03012(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3012);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event03012

std::unique_ptr<CEvent> MakeEvent_03012(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03012::CEvent_03012>(manager, x, y, number, param, slot);
}
