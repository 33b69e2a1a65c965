// Story event 06110 of dungeon 6, floor 2: a scene on black with speaker 130 and character 30, broken by a white
// flash.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06110 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 340, 120);
}

// A flash that fades out within its step, from the strength the other white flashes at this rate start at.
void WhiteFlash(CEvent& e) {
    if (e.frame == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    e.StepFade(160, 60, static_cast<int>(plat::GetColour(255, 255, 255)), 250, -16);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .sounds = kSounds, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 0, 130),
    GotoAt(12, 60, 60),
    Dialogue(60, 70, 1),
    StepFlash(71, 120, 90),
    Dialogue(90, 120, 1),
    Call(121, WhiteFlash),
    Dialogue(160, 190, 1),
    StepFlash(191, 120, 260),
    Dialogue(260, 260, 1),
    Portrait(261, 1, 0, 30),
    GotoAt(261, 60, 270),
    Dialogue(270, 340, 1),
    StepFlash(341, 240, 410),
    Dialogue(410, 700, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_06110 final : public CEvent {
public:
    CEvent_06110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06110

std::unique_ptr<CEvent> MakeEvent_06110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06110::CEvent_06110>(manager, x, y, number, param, slot);
}
