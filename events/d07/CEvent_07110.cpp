// Story event 07110 of dungeon 7: a long flashback on black with a growing picture, a white interlude, blue and red
// flashes and many speakers; a light burst takes character 35 away.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07110 {

using namespace storyframe;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Event/Graph02.png"}};
// RedFlash plays entry 0, and the burst picks entry 1 through .sound.
constexpr const char* kSounds[] = {"Content/se1/Event/00009.ogg", "Content/se1/Event/00010.ogg"};

// Steps 11 and 340 match the black part of kScript, between the flashes at 11 and 341.
void Backdrop(CEvent& e) {
    DrawBlackCurtain(e, 11, 340, 120);
    // Opaque white for the dialogue of steps 130 to 150. It must follow the curtain, whose range
    // includes these steps and which would otherwise hide it.
    if (e.step >= 130 && e.step <= 150) FillScreen(e, kWhite, plat::kBlendNone, 255, 0);
}

// The scale grows by 0.5 per frame, from 0.5 at frame 1 to 30 at frame 60; then the step changes
// to 130, where Backdrop turns white.
void GrowingPicture(CEvent& e) {
    if (e.system) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        e.system->DrawRotatedImage(960, 432, 0.5 * e.frame, 0, e.images[0], 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (e.frame >= 60) GoTo(e, 130);
}

// Chained with RedFlash: step 152 is the row of the red flash, so the dialogue resumes only after
// both. The strength of 250 falls by 16 a frame and is used up by frame 16.
void BlueFlash(CEvent& e) {
    e.StepFade(152, 30, static_cast<int>(plat::GetColour(0, 0, 255)), 250, -16);
}

void RedFlash(CEvent& e) {
    if (e.frame == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    e.StepFade(170, 60, static_cast<int>(plat::GetColour(255, 0, 0)), 300, -10);
}

// Takes away character 35, which step 342 put into slot 0.
void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
}
constexpr LightBurst kBurst = {
    .colour = kViolet, .speedB = true, .scaleB = true, .atPeak = Leaves, .sound = 1, .end = 150, .next = 520};

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .sounds = kSounds,
                               .behindPortraits = Backdrop};

// Slot 0 is reused: 225 enters at step 221, 122 replaces it at 331 and 35 at 342. The last change
// comes after the flash of step 341, when the curtain's range has ended.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 12),
    GotoAt(12, 60, 60),
    Dialogue(60, 110, 1),
    Call(111, GrowingPicture),
    Dialogue(130, 150, 1),
    Call(151, BlueFlash),
    Call(152, RedFlash),
    Dialogue(170, 170, 1),
    Portrait(171, 1, 2, 228),
    GotoAt(171, 60, 180),
    Dialogue(180, 180, 1),
    StepFlash(181, 120, 190),
    Dialogue(190, 220, 1),
    Portrait(221, 1, 0, 225),
    GotoAt(221, 60, 230),
    Dialogue(230, 230, 1),
    StepFlash(231, 120, 250),
    Dialogue(250, 290, 1),
    Portrait(291, 1, 9, 21),
    GotoAt(291, 60, 300),
    Dialogue(300, 310, 1),
    Portrait(311, 1, 11, 22),
    GotoAt(311, 60, 320),
    Dialogue(320, 330, 1),
    Portrait(331, 1, 0, 122),
    GotoAt(331, 60, 340),
    Dialogue(340, 340, 1),
    StepFlash(341, 120, 342),
    Portrait(342, 1, 0, 35),
    GotoAt(342, 60, 430),
    Dialogue(430, 500, 1),
    LightBurstRow(501, &kBurst),
    Dialogue(520, 750, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_07110 final : public CEvent {
public:
    CEvent_07110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7110);
    }

    // GrowingPicture and the flashes draw inside RunScript, over the portraits, while Backdrop
    // draws under them.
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
