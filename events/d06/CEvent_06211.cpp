// Story event 06211 of dungeon 6, floor 3: character 31 and speaker 131, the battle, speaker 131 leaves in a light
// burst, and character 31 joins. Lines 16 to 20 are skipped.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06211 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00011.ogg"};
constexpr Colour kRings = {255, 80, 50};
constexpr HandOver kBattle = OrnamentBattle(kRings);

void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.currentLine = 0;
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
constexpr LightBurst kBurst = {.colour = {255, 75, 0}, .atPeak = Leaves, .sound = 0, .end = 200, .next = 760};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 31},
    {.step = 1, .kind = Row::Portrait, .frame = 31, .a = 0, .b = 131},
    {.step = 1, .kind = Row::Goto, .frame = 91, .a = 10},
    {.step = 10, .lastStep = 150, .kind = Row::Dialogue, .a = 150, .b = 60},
    {.step = 210, .lastStep = 590, .kind = Row::Dialogue, .a = 590, .b = 1},
    {.step = 591, .kind = Row::BuildUp, .colour = kRings, .tint = kRings},
    {.step = 592, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 593, .kind = Row::Music, .frame = 1, .a = 206},
    {.step = 593, .kind = Row::Goto, .frame = 60, .a = 594},
    {.step = 594, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 131},
    {.step = 594, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 594, .kind = Row::Goto, .frame = 90, .a = 700},
    {.step = 700, .lastStep = 740, .kind = Row::Dialogue, .a = 740, .b = 1},
    {.step = 741, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 760, .lastStep = 1080, .kind = Row::Dialogue, .a = 1080, .b = 1},
    {.step = 1081, .kind = Row::Join, .a = 31},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_06211 final : public CEvent {
public:
    CEvent_06211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06211

std::unique_ptr<CEvent> MakeEvent_06211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06211::CEvent_06211>(manager, x, y, number, param, slot);
}
