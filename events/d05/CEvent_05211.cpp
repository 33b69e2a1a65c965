// Story event 05211 of dungeon 5: the music fades in the opening, speaker 128, the battle, a talk after it, and
// character 28 joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05211 {

using namespace storyframe;

constexpr Colour kRings = {255, 0, 140};
constexpr HandOver kBattle = OrnamentBattle(kRings);
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::MusicFade, .a = 1},
    {.step = 0, .kind = Row::FullMusic, .frame = 90, .a = 502},
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 128},
    {.step = 1, .kind = Row::Goto, .frame = 90, .a = 10},
    {.step = 10, .lastStep = 270, .kind = Row::Dialogue, .a = 270, .b = 1},
    {.step = 271, .kind = Row::BuildUp, .colour = kRings, .tint = kRings},
    {.step = 272, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 273, .kind = Row::Music, .frame = 1, .a = 205},
    {.step = 273, .kind = Row::Goto, .frame = 60, .a = 274},
    {.step = 274, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 28},
    {.step = 274, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 274, .kind = Row::Goto, .frame = 90, .a = 410},
    {.step = 410, .lastStep = 980, .kind = Row::Dialogue, .a = 980, .b = 1},
    {.step = 981, .kind = Row::Join, .a = 28},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_05211 final : public CEvent {
public:
    CEvent_05211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05211

std::unique_ptr<CEvent> MakeEvent_05211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05211::CEvent_05211>(manager, x, y, number, param, slot);
}
