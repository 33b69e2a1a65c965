// Story event 07110 of dungeon 7: a long flashback on black with a growing picture, a white interlude, blue and red
// flashes and many speakers; a light burst takes character 35 away.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07110 {

using namespace storyframe;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Event/Graph02.png"}};
constexpr const char* kSounds[] = {"Content/se1/Event/00009.ogg", "Content/se1/Event/00010.ogg"};

void Backdrop(CEvent& e) {
    DrawBlackCurtain(e, 11, 340, 120);
    if (e.step >= 130 && e.step <= 150) FillScreen(e, kWhite, plat::kBlendNone, 255);
}

void GrowingPicture(CEvent& e) {
    if (e.system) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        e.system->DrawRotatedImage(960, 432, 0.5 * e.frame, 0, e.images[0], 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (e.frame >= 60) GoTo(e, 130);
}

void BlueFlash(CEvent& e) {
    e.StepFade(152, 30, static_cast<int>(plat::GetColour(0, 0, 255)), 250, -16);
}

void RedFlash(CEvent& e) {
    if (e.frame == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    e.StepFade(170, 60, static_cast<int>(plat::GetColour(255, 0, 0)), 300, -10);
}

void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
}
constexpr LightBurst kBurst = {.speedB = true, .scaleB = true, .atPeak = Leaves, .sound = 1, .end = 150, .next = 520};

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .sounds = kSounds,
                               .behindPortraits = Backdrop};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 60},
    {.step = 60, .lastStep = 110, .kind = Row::Dialogue, .a = 110, .b = 1},
    {.step = 111, .kind = Row::Call, .call = GrowingPicture},
    {.step = 130, .lastStep = 150, .kind = Row::Dialogue, .a = 150, .b = 1},
    {.step = 151, .kind = Row::Call, .call = BlueFlash},
    {.step = 152, .kind = Row::Call, .call = RedFlash},
    {.step = 170, .lastStep = 170, .kind = Row::Dialogue, .a = 170, .b = 1},
    {.step = 171, .kind = Row::Portrait, .frame = 1, .a = 2, .b = 228},
    {.step = 171, .kind = Row::Goto, .frame = 60, .a = 180},
    {.step = 180, .lastStep = 180, .kind = Row::Dialogue, .a = 180, .b = 1},
    {.step = 181, .kind = Row::StepFlash, .a = 120, .b = 190},
    {.step = 190, .lastStep = 220, .kind = Row::Dialogue, .a = 220, .b = 1},
    {.step = 221, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 225},
    {.step = 221, .kind = Row::Goto, .frame = 60, .a = 230},
    {.step = 230, .lastStep = 230, .kind = Row::Dialogue, .a = 230, .b = 1},
    {.step = 231, .kind = Row::StepFlash, .a = 120, .b = 250},
    {.step = 250, .lastStep = 290, .kind = Row::Dialogue, .a = 290, .b = 1},
    {.step = 291, .kind = Row::Portrait, .frame = 1, .a = 9, .b = 21},
    {.step = 291, .kind = Row::Goto, .frame = 60, .a = 300},
    {.step = 300, .lastStep = 310, .kind = Row::Dialogue, .a = 310, .b = 1},
    {.step = 311, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 22},
    {.step = 311, .kind = Row::Goto, .frame = 60, .a = 320},
    {.step = 320, .lastStep = 330, .kind = Row::Dialogue, .a = 330, .b = 1},
    {.step = 331, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 122},
    {.step = 331, .kind = Row::Goto, .frame = 60, .a = 340},
    {.step = 340, .lastStep = 340, .kind = Row::Dialogue, .a = 340, .b = 1},
    {.step = 341, .kind = Row::StepFlash, .a = 120, .b = 342},
    {.step = 342, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 35},
    {.step = 342, .kind = Row::Goto, .frame = 60, .a = 430},
    {.step = 430, .lastStep = 500, .kind = Row::Dialogue, .a = 500, .b = 1},
    {.step = 501, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 520, .lastStep = 750, .kind = Row::Dialogue, .a = 750, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_07110 final : public CEvent {
public:
    CEvent_07110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07110

std::unique_ptr<CEvent> MakeEvent_07110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07110::CEvent_07110>(manager, x, y, number, param, slot);
}
