// Story event 09010 of dungeon 9: a talk; after a flash speaker 226 comes in. It opens the rest of the dungeon's story.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09010 {

using namespace storyframe;

void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

constexpr FlagWrite kWrites[] = {{9011, 9012, EVENT_FLAG_ARMED},
                                 {9110, 9111, EVENT_FLAG_ARMED},
                                 {9210, 9211, EVENT_FLAG_ARMED},
                                 {9310, 9311, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};
constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .behindPortraits = ParticlesBehind};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 190, 1),
    StepFlash(191, 120, 192),
    Portrait(192, 1, 10, 226),
    GotoAt(192, 60, 260),
    Dialogue(260, 330, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_09010 final : public CEvent {
public:
    CEvent_09010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09010

std::unique_ptr<CEvent> MakeEvent_09010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09010::CEvent_09010>(manager, x, y, number, param, slot);
}
