// Story event 09111 of dungeon 9: character 1, a white flash brings speaker 218, speaker 315, the battle in yellow,
// speaker 200, a long talk, a band of text and the join of character 15. It gives item 828 and arms town event 00153.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09111 {

using namespace storyframe;
using namespace dungeon9;

constexpr Colour kYellow = {232, 188, 0};
constexpr HandOver kBattle = Battle(kYellow);

void Arrives(CEvent& e) {
    e.SetPortrait(1, 218);
}
constexpr LightBurst kFlash = {.atPeak = Arrives, .clearLineAtPeak = true, .end = 160, .next = 60};

constexpr FlagWrite kWrites[] = {{153, 153, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites, .item = 828};

constexpr FrameSetup kSetup = {.slotMask = Slots({10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 213, .lastStep = 830, .kind = Row::Drift, .a = 1},
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 1, .kind = Row::Goto, .frame = 40, .a = 10},
    {.step = 10, .lastStep = 20, .kind = Row::Dialogue, .a = 20, .b = 1},
    {.step = 21, .kind = Row::LightBurst, .lightBurst = &kFlash},
    {.step = 60, .lastStep = 100, .kind = Row::Dialogue, .a = 100, .b = 1},
    {.step = 101, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 315},
    {.step = 101, .kind = Row::Goto, .frame = 80, .a = 110},
    {.step = 110, .lastStep = 210, .kind = Row::Dialogue, .a = 210, .b = 1},
    {.step = 211, .kind = Row::BuildUp, .colour = kYellow, .tint = kYellow},
    {.step = 212, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 213, .kind = Row::Music, .frame = 1, .a = 209},
    {.step = 213, .kind = Row::Goto, .frame = 60, .a = 214},
    {.step = 214, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 200},
    {.step = 214, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 214, .kind = Row::Goto, .frame = 60, .a = 310},
    {.step = 310, .lastStep = 820, .kind = Row::BandTimer},
    {.step = 310, .lastStep = 820, .kind = Row::Dialogue, .a = 820, .b = 10},
    {.step = 830, .kind = Row::Narration, .a = 830, .b = 1, .c = 1},
    {.step = 831, .kind = Row::Join, .a = 15, .c = 1},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_09111 final : public CEvent {
public:
    CEvent_09111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09111

std::unique_ptr<CEvent> MakeEvent_09111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09111::CEvent_09111>(manager, x, y, number, param, slot);
}
