// Story event 08112 of dungeon 8, floor 2: speakers 211 and 212 come in on the left and leave in a white flash; a
// second flash empties slot 11.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08112 {

using namespace storyframe;

// Puts the particles behind the portraits, at the point where DrawFrame calls this hook.
void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};
constexpr Colour kGreen = {0, 255, 175};

// Empties slots 1 and 2, which the script filled with 211 and 212 at step 91, while the light is
// at its peak. The slot flags run from slot 0 to slot 11, so this enables 7 to 10 and leaves 11
// off until SecondLeave.
void FirstLeave(CEvent& e) {
    e.SetPortrait(1, 0);
    e.SetPortrait(2, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0);
}
// Empties slot 11 and enables 7 to 11, the same set that kSetup starts with.
void SecondLeave(CEvent& e) {
    e.SetPortrait(11, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
// The two bursts differ in their peak hook and in the step they lead to. Each .next must match the
// start of a dialogue in kScript: 200 after the burst at step 151, and 650 after the one at step
// 601.
constexpr LightBurst kFirst = {
    .colour = kGreen, .atPeak = FirstLeave, .clearLineAtPeak = true, .sound = 0, .end = 160, .next = 200};
constexpr LightBurst kSecond = {
    .colour = kGreen, .atPeak = SecondLeave, .clearLineAtPeak = true, .sound = 0, .end = 160, .next = 650};

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = ParticlesBehind};

// At step 91 the second speaker comes in ten frames after the first, on frame 11. The jump waits
// for frame 71, which gives that later portrait its full 60 frames before the dialogue at step 100
// begins.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 40, 1),
    StepFlash(41, 120, 90),
    Dialogue(90, 90, 1),
    Portrait(91, 1, 1, 211),
    Portrait(91, 11, 2, 212),
    GotoAt(91, 71, 100),
    Dialogue(100, 150, 1),
    LightBurstRow(151, &kFirst),
    Dialogue(200, 600, 1),
    LightBurstRow(601, &kSecond),
    Dialogue(650, 720, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08112 final : public CEvent {
public:
    CEvent_08112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8112);
    }

    // The hooks that RunScript calls change portraits after DrawFrame has drawn them, so a change
    // made at a burst's peak shows from the next frame on.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08112

std::unique_ptr<CEvent> MakeEvent_08112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08112::CEvent_08112>(manager, x, y, number, param, slot);
}
