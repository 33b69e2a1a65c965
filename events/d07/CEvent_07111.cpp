// Story event 07111 of dungeon 7: figures swept away by a blue flash, the battle, character 22 joins, and character
// 35 comes after a black flash and leaves in a light burst.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07111 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00015.ogg"};
constexpr HandOver kBattle = OrnamentBattle({40, 56, 220}, false);

// Blue is added up to 120 at frame 60; white then starts at 290 on frame 61 and falls by 10 a
// frame to 0 at frame 90. The figures are removed at frame 60, just before the white sets in.
void BlueSweep(CEvent& e) {
    const int f = e.frame;
    if (f <= 60)
        FillScreen(e, {0, 128, 255}, plat::kBlendAdd, int64_t{2} * f, 0);
    else if (f <= 90)
        FillScreen(e, kWhite, plat::kBlendAdd, 900 - int64_t{10} * f, 0);
    // Twenty frames of four sparks each make 80. They start at y = 1188, below the 1080 lines of
    // the screen, since positions are pixels times 100.
    if (f >= 57 && f <= 76 && e.system)
        for (int i = 0; i < 4; ++i) {
            const int x = plat::Rand(1920) * 100;
            SpawnSparkRanged(e, x, 118800, {0, 128, 255}, 10000, 30000, 100, 3200, 110);
        }
    if (f == 60) {
        for (int slot : {10, 9, 8})
            e.SetPortrait(slot, 0);
        if (e.system) e.system->PlaySe(e.sounds[0]);
    }
    // The whole range test is the condition, as && binds tighter than ?:. The shake is 19 at frame
    // 61 and 0 at frame 80.
    if (e.system) e.system->shakeRequest = f >= 61 && f <= 80 ? 80 - f : 0;
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // The white is gone at frame 90; the other 60 frames are a pause before the dialogue goes on
    // at step 80.
    if (f >= 150) GoTo(e, 80);
}

// Runs at the burst's peak and resets the current line along with the portrait of character 35;
// the next dialogue row is at step 790.
void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.currentLine = 0;
}
constexpr LightBurst kBurst = {.colour = {0, 150, 255}, .atPeak = Leaves, .end = 200, .next = 790};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

// After the battle of step 251, step 253 brings character 22 into slot 7 and enables slots 8 to
// 11. Step 693 waits until frame 61 to show character 35 and ends at frame 121, so the portrait
// has 60 frames before the dialogue.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 10, 227),
    Portrait(1, 11, 9, 227),
    Portrait(1, 21, 8, 227),
    Portrait(1, 81, 0, 122),
    GotoAt(1, 141, 20),
    Dialogue(20, 20, 1),
    Call(21, BlueSweep),
    Dialogue(80, 90, 1),
    Portrait(91, 1, 11, 1),
    GotoAt(91, 91, 110),
    Dialogue(110, 250, 1),
    HandOverRow(251, &kBattle),
    Music(252, 1, 207),
    GotoAt(252, 60, 253),
    Portrait(253, 1, 7, 22),
    EnableSlots(253, 1, Slots({8, 9, 10, 11})),
    GotoAt(253, 90, 310),
    Dialogue(310, 690, 1),
    JoinClearingText(691, 22, 1),
    StepFlash(692, 180, 693),
    Portrait(693, 61, 0, 35),
    GotoAt(693, 121, 760),
    Dialogue(760, 770, 1),
    LightBurstRow(771, &kBurst),
    Dialogue(790, 810, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_07111 final : public CEvent {
public:
    CEvent_07111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07111

std::unique_ptr<CEvent> MakeEvent_07111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07111::CEvent_07111>(manager, x, y, number, param, slot);
}
