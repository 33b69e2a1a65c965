// Story event 06111 of dungeon 6, floor 2: speaker 130 and character 30, the battle, and character 30 joins.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06111 {

using namespace storyframe;

constexpr Colour kRings = {255, 100, 160};
constexpr HandOver kBattle = OrnamentBattle(kRings);

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 130},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 30},
    {.step = 1, .kind = Row::Goto, .frame = 90, .a = 10},
    {.step = 10, .lastStep = 230, .kind = Row::Dialogue, .a = 230, .b = 1},
    {.step = 231, .kind = Row::BuildUp, .colour = kRings, .tint = kRings},
    {.step = 232, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 233, .kind = Row::Music, .frame = 1, .a = 206},
    {.step = 233, .kind = Row::Goto, .frame = 60, .a = 234},
    {.step = 234, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 30},
    {.step = 234, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 234, .kind = Row::Goto, .frame = 90, .a = 310},
    {.step = 310, .lastStep = 690, .kind = Row::Dialogue, .a = 690, .b = 1},
    {.step = 691, .kind = Row::Join, .a = 30},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_06111 final : public CEvent {
public:
    CEvent_06111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06111

std::unique_ptr<CEvent> MakeEvent_06111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06111::CEvent_06111>(manager, x, y, number, param, slot);
}
