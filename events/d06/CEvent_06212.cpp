// Story event 06212 of dungeon 6, floor 3: a title card, character 32 talks and joins.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d06/Dungeon6Effects.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06212 {

using namespace storyframe;
using namespace dungeon6;

// Puts the particles under the portraits; kSetup does not set .drawParticles, so this hook is what
// draws them.
void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

// RunTitleCard tells its fade-in from its fade-out by e.step, so it has to be called on both steps
// 1 and 2.
void Card(CEvent& e) {
    RunTitleCard(e, 720);
}

constexpr FrameSetup kSetup = {.slotMask = Slots({7, 8, 9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .behindPortraits = ParticlesBehind};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    CallThrough(1, 2, Card),
    Portrait(3, 1, 11, 32),
    GotoAt(3, 40, 20),
    Dialogue(20, 350, 1),
    Join(351, 32, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_06212 final : public CEvent {
public:
    CEvent_06212(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6212);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06212

// The caller owns the event; number is passed through, while 6212 is fixed in the constructor.
std::unique_ptr<CEvent> MakeEvent_06212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06212::CEvent_06212>(manager, x, y, number, param, slot);
}
