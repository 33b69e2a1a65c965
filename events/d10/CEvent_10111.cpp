// Story event 10111 of dungeon 10: character 2, an orange light burst brings speaker 222, the battle, a band of text,
// character 13 speaks. It gives item 831.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10111 {

using namespace storyframe;

constexpr Colour kColour = {255, 75, 0};
constexpr HandOver kBattle = OrnamentBattle(kColour, true);

void Arrives(CEvent& e) {
    e.SetPortrait(0, 222);
    e.currentLine = 0;
}
constexpr LightBurst kBurst = {.colour = kColour, .atPeak = Arrives, .end = 160, .next = 40};

constexpr Ending kEnding = {.item = 831};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 113, .lastStep = 200, .kind = Row::Drift, .a = 1},
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 2},
    {.step = 1, .kind = Row::Goto, .frame = 40, .a = 10},
    {.step = 10, .lastStep = 30, .kind = Row::Dialogue, .a = 30, .b = 1},
    {.step = 31, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 40, .lastStep = 110, .kind = Row::Dialogue, .a = 110, .b = 1},
    {.step = 111, .kind = Row::BuildUp, .colour = kColour, .tint = kColour},
    {.step = 112, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 113, .kind = Row::BandTimer, .frame = 60},
    {.step = 113, .kind = Row::Music, .frame = 1, .a = 210},
    {.step = 113, .kind = Row::Goto, .frame = 60, .a = 140},
    {.step = 140, .kind = Row::Narration, .a = 140, .b = 1, .c = 1},
    {.step = 141, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 13},
    {.step = 141, .kind = Row::SlotMask, .frame = 1, .a = Slots({7, 8, 9, 10, 11})},
    {.step = 141, .kind = Row::Goto, .frame = 60, .a = 160},
    {.step = 160, .lastStep = 200, .kind = Row::Dialogue, .a = 200, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_10111 final : public CEvent {
public:
    CEvent_10111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10111

std::unique_ptr<CEvent> MakeEvent_10111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10111::CEvent_10111>(manager, x, y, number, param, slot);
}
