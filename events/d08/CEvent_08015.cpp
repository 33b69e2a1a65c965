// Story event 08015 of dungeon 8, floor 1: a talk on black with character 45, who then joins.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08015 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 90, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = Slots({7, 8, 9, 10}), .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 2),
    Portrait(2, 1, 0, 45),
    GotoAt(2, 60, 10),
    Dialogue(10, 90, 1),
    StepFlash(91, 120, 92),
    Portrait(92, 1, 11, 45),
    GotoAt(92, 60, 120),
    Dialogue(120, 430, 1),
    Join(431, 45, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08015 final : public CEvent {
public:
    CEvent_08015(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8015);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08015

std::unique_ptr<CEvent> MakeEvent_08015(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08015::CEvent_08015>(manager, x, y, number, param, slot);
}
