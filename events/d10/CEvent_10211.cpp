// Story event 10211 of dungeon 10: character 3, a violet light burst brings speaker 217, the battle, a band of text,
// character 1 speaks. It gives item 832.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10211 {

using namespace storyframe;

constexpr Colour kColour = {128, 0, 255};
constexpr HandOver kBattle = OrnamentBattle(kColour, true);

void Arrives(CEvent& e) {
    e.SetPortrait(0, 217);
    e.currentLine = 0;
}
constexpr LightBurst kBurst = {.colour = kColour, .atPeak = Arrives, .end = 160, .next = 20};

constexpr Ending kEnding = {.item = 832};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 83, .lastStep = 320, .kind = Row::Drift, .a = 1},
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 3},
    {.step = 1, .kind = Row::Goto, .frame = 40, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 20, .lastStep = 80, .kind = Row::Dialogue, .a = 80, .b = 1},
    {.step = 81, .kind = Row::BuildUp, .colour = kColour, .tint = kColour},
    {.step = 82, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 83, .kind = Row::BandTimer, .frame = 60},
    {.step = 83, .kind = Row::Music, .frame = 1, .a = 210},
    {.step = 83, .kind = Row::Goto, .frame = 60, .a = 110},
    {.step = 110, .kind = Row::Narration, .a = 110, .b = 1, .c = 1},
    {.step = 111, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 111, .kind = Row::SlotMask, .frame = 1, .a = Slots({7, 8, 9, 10, 11})},
    {.step = 111, .kind = Row::Goto, .frame = 60, .a = 130},
    {.step = 130, .lastStep = 320, .kind = Row::Dialogue, .a = 320, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_10211 final : public CEvent {
public:
    CEvent_10211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10211

std::unique_ptr<CEvent> MakeEvent_10211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10211::CEvent_10211>(manager, x, y, number, param, slot);
}
