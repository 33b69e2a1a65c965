// Story event 08213 of dungeon 8, floor 3: character 12, a violet wash, the battle, and character 12 joins. It arms
// town event 00150.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08213 {

using namespace storyframe;

constexpr Colour kWash = {220, 0, 255};
constexpr HandOver kBattle = OrnamentBattle(kWash, true);
constexpr FlagWrite kWrites[] = {{150, 150, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

void VioletWash(CEvent& e) {
    if (e.step < 191 || e.step > 222) return;
    FillScreen(e, kWash, plat::kBlendAdd, e.step == 191 ? CGameSystem::Min(2 * e.frame, 120) : 120);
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
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 12},
    {.step = 1, .kind = Row::Goto, .frame = 50, .a = 10},
    {.step = 10, .lastStep = 190, .kind = Row::Dialogue, .a = 190, .b = 1},
    {.step = 191, .kind = Row::Goto, .frame = 60, .a = 200},
    {.step = 200, .lastStep = 220, .kind = Row::Dialogue, .a = 220, .b = 1},
    {.step = 221, .kind = Row::BuildUp, .colour = kWash, .tint = kWash},
    {.step = 222, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 223, .kind = Row::Music, .frame = 1, .a = 208},
    {.step = 223, .kind = Row::Goto, .frame = 60, .a = 224},
    {.step = 224, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 12},
    {.step = 224, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 224, .kind = Row::Goto, .frame = 90, .a = 310},
    {.step = 310, .lastStep = 640, .kind = Row::Dialogue, .a = 640, .b = 1},
    {.step = 641, .kind = Row::Join, .a = 12, .c = 1},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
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
