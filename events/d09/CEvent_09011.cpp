// Story event 09011 of dungeon 9: a talk with character 47, broken by a flash; character 47 joins. It arms town event
// 00151.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "system/CGameSystem.h"

#include <climits>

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
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 47},
    {.step = 1, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 110, .kind = Row::Dialogue, .a = 110, .b = 1},
    {.step = 111, .kind = Row::StepFlash, .a = 120, .b = 190},
    {.step = 190, .lastStep = 190, .kind = Row::Dialogue, .a = 190, .b = 1},
    {.step = 191, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 47},
    {.step = 191, .kind = Row::Goto, .frame = 40, .a = 200},
    {.step = 200, .lastStep = 660, .kind = Row::Dialogue, .a = 660, .b = 1},
    {.step = 661, .kind = Row::Join, .a = 47},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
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
