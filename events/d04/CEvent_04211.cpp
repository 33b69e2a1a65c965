// Story event 04211 of dungeon 4, floor 3: speaker 101, the battle, and character 1 joins; it arms town events
// 00144 and 00145. The town's screens keep animating underneath.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04211 {

using namespace storyframe;

constexpr Colour kRings = {255, 50, 75};
constexpr HandOver kBattle = OrnamentBattle(kRings);
constexpr FlagWrite kWrites[] = {{144, 145, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {
    .background = kCurrentDungeonPicture, .clearParticles = true, .drawParticles = true, .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 101},
    {.step = 1, .kind = Row::Goto, .frame = 90, .a = 10},
    {.step = 10, .lastStep = 310, .kind = Row::Dialogue, .a = 310, .b = 1},
    {.step = 311, .kind = Row::BuildUp, .colour = kRings, .tint = kRings},
    {.step = 312, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 313, .kind = Row::Music, .frame = 1, .a = 204},
    {.step = 313, .kind = Row::Goto, .frame = 60, .a = 314},
    {.step = 314, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 314, .kind = Row::SlotMask, .frame = 60, .a = Slots({7, 8, 9, 10})},
    {.step = 314, .kind = Row::Goto, .frame = 60, .a = 410},
    {.step = 410, .lastStep = 680, .kind = Row::Dialogue, .a = 680, .b = 1},
    {.step = 681, .kind = Row::Join, .a = 1},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_04211 final : public CEvent {
public:
    CEvent_04211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04211

std::unique_ptr<CEvent> MakeEvent_04211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04211::CEvent_04211>(manager, x, y, number, param, slot);
}
