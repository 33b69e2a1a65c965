// Story event 08213 of dungeon 8, floor 3: character 12, a violet wash, the battle, and character 12 joins. It arms
// town event 00150.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08213 {

using namespace storyframe;

// Runs one scene as a table of steps: a talk, a battle at step 222, a second talk and a join. On
// an Update call the frame is set up and drawn from kSetup first, then kScript is run and its
// result returned. The event's step and frame link the two, since the rows move the step on and
// VioletWash picks its strength from it.
constexpr Colour kWash = {220, 0, 255};
constexpr HandOver kBattle = OrnamentBattle(kWash, true);
constexpr FlagWrite kWrites[] = {{150, 150, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

// Strength grows by 2 a frame at step 191, so frame 30 gives 60, and it reaches its cap of 120 at
// frame 60, when the script goes to step 200. Later steps hold 120 up to the hand-over at 222, so
// these bounds must follow the step numbers in kScript.
void VioletWash(CEvent& e) {
    if (e.step < 191 || e.step > 222) return;
    FillScreen(e, kWash, plat::kBlendAdd, e.step == 191 ? CGameSystem::Min(2 * e.frame, 120) : 120, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    SpawnSpark(e, kWash, kSpeedRangeB, ScaleA(e.frame));
}

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .behindPortraits = VioletWash};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 12),
    GotoAt(1, 50, 10),
    Dialogue(10, 190, 1),
    GotoAt(191, 60, 200),
    Dialogue(200, 220, 1),
    BuildUp(221, kWash, kWash),
    HandOverRow(222, &kBattle),
    Music(223, 1, 208),
    GotoAt(223, 60, 224),
    Portrait(224, 1, 7, 12),
    EnableSlots(224, 1, Slots({8, 9, 10, 11})),
    GotoAt(224, 90, 310),
    Dialogue(310, 640, 1),
    JoinClearingText(641, 12, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_08213 final : public CEvent {
public:
    CEvent_08213(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8213);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08213

std::unique_ptr<CEvent> MakeEvent_08213(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08213::CEvent_08213>(manager, x, y, number, param, slot);
}
