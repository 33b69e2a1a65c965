// Story event 04112 of dungeon 4, floor 2: speaker 101 talks and leaves in a light burst.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04112 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};

void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
constexpr LightBurst kBurst = {
    .speedB = true, .scaleB = true, .atPeak = Leaves, .clearLineAtPeak = true, .sound = 0, .end = 150, .next = 260};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 101},
    {.step = 1, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 240, .kind = Row::Dialogue, .a = 240, .b = 1},
    {.step = 241, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 260, .lastStep = 350, .kind = Row::Dialogue, .a = 350, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_04112 final : public CEvent {
public:
    CEvent_04112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4112);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04112

std::unique_ptr<CEvent> MakeEvent_04112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04112::CEvent_04112>(manager, x, y, number, param, slot);
}
