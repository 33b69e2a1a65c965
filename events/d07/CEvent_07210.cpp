// Story event 07210 of dungeon 7: a flashback on black with character 35.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07210 {

using namespace storyframe;

// Steps 11 to 220 are the flashback; the last dialogue, 270 to 400, lies past that range and plays
// on the dungeon picture.
void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 220, 120);
}

// Sounds, images and particle settings are left out, as no function defined here uses them.
constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

// The last number of StepFlash is a step, so 121 leads to 140 and 221 to 270. That of Dialogue is
// a distance, so 120 goes on at 121.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 0, 35),
    GotoAt(12, 60, 60),
    Dialogue(60, 120, 1),
    StepFlash(121, 120, 140),
    Dialogue(140, 170, 1),
    Portrait(171, 1, 11, 35),
    GotoAt(171, 60, 190),
    Dialogue(190, 220, 1),
    StepFlash(221, 240, 270),
    Dialogue(270, 400, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_07210 final : public CEvent {
public:
    CEvent_07210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07210

// Global like its declaration in the header, which the linker has to match; the class itself stays
// inside its namespace.
std::unique_ptr<CEvent> MakeEvent_07210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07210::CEvent_07210>(manager, x, y, number, param, slot);
}
