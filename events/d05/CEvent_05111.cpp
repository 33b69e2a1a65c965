// Story event 05111 of dungeon 5: a talk with speaker 127, the battle, a talk after it, and character 27 joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05111 {

using namespace storyframe;

constexpr Colour kRings = {50, 170, 200};
constexpr HandOver kBattle = OrnamentBattle(kRings);
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 127},
    {.step = 1, .kind = Row::Goto, .frame = 90, .a = 10},
    {.step = 10, .lastStep = 410, .kind = Row::Dialogue, .a = 410, .b = 1},
    {.step = 411, .kind = Row::BuildUp, .colour = kRings, .tint = kRings},
    {.step = 412, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 413, .kind = Row::Music, .frame = 1, .a = 205},
    {.step = 413, .kind = Row::Goto, .frame = 60, .a = 414},
    {.step = 414, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 127},
    {.step = 414, .kind = Row::Goto, .frame = 90, .a = 510},
    {.step = 510, .lastStep = 670, .kind = Row::Dialogue, .a = 670, .b = 1},
    {.step = 671, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 27},
    {.step = 671, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 671, .kind = Row::Goto, .frame = 90, .a = 680},
    {.step = 680, .lastStep = 770, .kind = Row::Dialogue, .a = 770, .b = 1},
    {.step = 771, .kind = Row::Join, .a = 27},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_05111 final : public CEvent {
public:
    CEvent_05111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05111

std::unique_ptr<CEvent> MakeEvent_05111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05111::CEvent_05111>(manager, x, y, number, param, slot);
}
