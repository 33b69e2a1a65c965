// Story event 07211 of dungeon 7: character 1 speaks, a light burst brings character 35, a white glow, the battle,
// and character 35 joins. It arms town event 00148.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07211 {

using namespace storyframe;

// Fills slot 0 at the burst's peak and sets the line to 0 before the dialogue that starts at step
// 50.
void Arrives(CEvent& e) {
    e.SetPortrait(0, 35);
    e.currentLine = 0;
}
constexpr LightBurst kBurst = {.colour = kViolet, .atPeak = Arrives, .end = 160, .next = 50};

void WhiteGlow(CEvent& e) {
    const int f = e.frame;
    if (f <= 89) SpawnRisingSparks(e, kViolet, 2, f);
    // 6 * f passes 255 at frame 43, where it is 258, so the screen is fully white well before step
    // 251 begins.
    FillScreen(e, kWhite, plat::kBlendAdd, int64_t{6} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // This sound comes from the system's own handles, not from e.sounds, so kSetup needs no
    // .sounds for it.
    if (f == 1 && e.system) e.system->PlaySe(e.system->seHandles[SE_BOSS_ENCOUNT]);
    if (f >= 90) GoTo(e, 251);
}

// Carries the white of WhiteGlow on through step 251, where the battle takes over; without it the
// scene would show again on that step.
void WhiteCover(CEvent& e) {
    FillScreen(e, kWhite, plat::kBlendNone, 255, 0);
}
constexpr HandOver kBattle = {.style = kIntroLong, .flash = false};
// A range of a single flag: first and last are both 148.
constexpr FlagWrite kWrites[] = {{148, 148, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

// After the battle, step 253 sets character 1 again and enables slots 8 to 11, and character 35
// returns in slot 7 at step 321. The join at 861 leads to the ending, which carries kWrites.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 1),
    GotoAt(1, 90, 10),
    Dialogue(10, 30, 1),
    LightBurstRow(31, &kBurst),
    Dialogue(50, 220, 1),
    Call(221, WhiteGlow),
    Call(251, WhiteCover),
    HandOverRow(251, &kBattle),
    Music(252, 1, 207),
    GotoAt(252, 60, 253),
    Portrait(253, 1, 11, 1),
    EnableSlots(253, 1, Slots({8, 9, 10, 11})),
    GotoAt(253, 90, 310),
    Dialogue(310, 320, 1),
    Portrait(321, 1, 7, 35),
    GotoAt(321, 90, 330),
    Dialogue(330, 860, 1),
    JoinClearingText(861, 35, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_07211 final : public CEvent {
public:
    CEvent_07211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7211);
    }

    // WhiteCover draws in RunScript, after the portraits, and so covers them too.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07211

std::unique_ptr<CEvent> MakeEvent_07211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07211::CEvent_07211>(manager, x, y, number, param, slot);
}
