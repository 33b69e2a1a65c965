// Story event 06212 of dungeon 6, floor 3: a title card, character 32 talks and joins.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d06/Dungeon6Effects.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06212 {

using namespace storyframe;
using namespace dungeon6;

void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

void Card(CEvent& e) {
    RunTitleCard(e, 720);
}

constexpr FrameSetup kSetup = {.slotMask = Slots({7, 8, 9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .behindPortraits = ParticlesBehind};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .lastStep = 2, .kind = Row::Call, .call = Card},
    {.step = 3, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 32},
    {.step = 3, .kind = Row::Goto, .frame = 40, .a = 20},
    {.step = 20, .lastStep = 350, .kind = Row::Dialogue, .a = 350, .b = 1},
    {.step = 351, .kind = Row::Join, .a = 32},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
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

std::unique_ptr<CEvent> MakeEvent_06212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06212::CEvent_06212>(manager, x, y, number, param, slot);
}
