// Story event 06110 of dungeon 6, floor 2: a scene on black with speaker 130 and character 30, broken by a white
// flash.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06110 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 340, 120);
}

// The flash's starting strength is a colour value far above full, so it stays full for all its 60 frames.
void WhiteFlash(CEvent& e) {
    if (e.frame == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    e.StepFade(160, 60, static_cast<int>(plat::GetColour(255, 255, 255)),
               static_cast<int>(plat::GetColour(255, 100, 100)), -16);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .sounds = kSounds, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 130},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 60},
    {.step = 60, .lastStep = 70, .kind = Row::Dialogue, .a = 70, .b = 1},
    {.step = 71, .kind = Row::StepFlash, .a = 120, .b = 90},
    {.step = 90, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::Call, .call = WhiteFlash},
    {.step = 160, .lastStep = 190, .kind = Row::Dialogue, .a = 190, .b = 1},
    {.step = 191, .kind = Row::StepFlash, .a = 120, .b = 260},
    {.step = 260, .lastStep = 260, .kind = Row::Dialogue, .a = 260, .b = 1},
    {.step = 261, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 30},
    {.step = 261, .kind = Row::Goto, .frame = 60, .a = 270},
    {.step = 270, .lastStep = 340, .kind = Row::Dialogue, .a = 340, .b = 1},
    {.step = 341, .kind = Row::StepFlash, .a = 240, .b = 410},
    {.step = 410, .lastStep = 700, .kind = Row::Dialogue, .a = 700, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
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
