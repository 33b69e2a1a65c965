// Story event 09011 of dungeon 9: a talk with character 47, broken by a flash; character 47 joins. It arms town event
// 00151.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09011 {

using namespace storyframe;

void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

constexpr FlagWrite kWrites[] = {{151, 151, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};
constexpr FrameSetup kSetup = {.slotMask = Slots({8, 9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .behindPortraits = ParticlesBehind};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 7, 47),
    GotoAt(1, 60, 10),
    Dialogue(10, 110, 1),
    StepFlash(111, 120, 190),
    Dialogue(190, 190, 1),
    Portrait(191, 1, 7, 47),
    GotoAt(191, 40, 200),
    Dialogue(200, 660, 1),
    Join(661, 47, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_09011 final : public CEvent {
public:
    CEvent_09011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09011

std::unique_ptr<CEvent> MakeEvent_09011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09011::CEvent_09011>(manager, x, y, number, param, slot);
}
