// Story event 08011 of dungeon 8, floor 1: speakers 230 and 229, a white flash, the battle, and character 1 enters.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08011 {

using namespace storyframe;

// The index in this list is what kFlash names with .sound = 0.
constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};

// Swaps the speaker in slot 7, where step 1 of the script put 230. As the atPeak hook of kFlash it
// acts while the light hides the change.
void Replace(CEvent& e) {
    e.SetPortrait(7, 229);
}
// Started by the row at step 51. The value of .next must be the first step of the dialogue that
// follows, here 70.
constexpr LightBurst kFlash = {
    .colour = kViolet, .atPeak = Replace, .clearLineAtPeak = true, .sound = 0, .end = 160, .next = 70};
constexpr HandOver kBattle = OrnamentBattle(kViolet, true);

// Lifts a black cover after the battle: strength 253 on frame 1, down to 135 at frame 60, when
// step 104 takes over.
void BackFromBattle(CEvent& e) {
    FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, 255 - int64_t{2} * e.frame, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // This hook is called on every frame of step 103, so the test for frame 1 keeps the music from
    // being started again and again.
    if (e.frame == 1 && e.system) e.system->PlayBgm(208);
    if (e.frame >= 60) {
        if (e.system) e.system->secondaryFrameCounter = 0;
        // Stands outside the check of e.system, so the script moves on even without a system.
        GoTo(e, 104);
    }
}

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

// At step 104 the wider slot set and the jump to the dialogue both fall on frame 50. If the jump
// came earlier, the step would end before slots 7 and 8 are switched on. Steps 101 to 103 form one
// chain: build-up, hand-over to the battle, return.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 7, 230),
    GotoAt(1, 60, 10),
    Dialogue(10, 50, 1),
    LightBurstRow(51, &kFlash),
    Dialogue(70, 100, 1),
    BuildUp(101, kViolet, kViolet),
    HandOverRow(102, &kBattle),
    Call(103, BackFromBattle),
    Portrait(104, 1, 11, 1),
    EnableSlots(104, 50, Slots({7, 8, 9, 10, 11})),
    GotoAt(104, 50, 140),
    Dialogue(140, 300, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08011 final : public CEvent {
public:
    CEvent_08011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8011);
    }

    // The script runs last, so the black cover of BackFromBattle lies over the frame just drawn.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08011

std::unique_ptr<CEvent> MakeEvent_08011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08011::CEvent_08011>(manager, x, y, number, param, slot);
}
