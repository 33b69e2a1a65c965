// Story event 02111 of dungeon 2, floor 2: a talk with speaker 205, the battle, and speaker 205 vanishing in a
// white light; the battle's victory music goes on and fades out in the ending. Only its own flag is written.
#include "events/d02/StoryEvents_D02.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event02111 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00011.ogg"};
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .sounds = kSounds};
constexpr Ending kEnding = {.music = 202, .musicFade = 3};
constexpr Flash kVanish = {.rise = 8, .pivot = 100, .base = 580, .fall = 3};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 40, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 205},
    {.step = 10, .lastStep = 80, .kind = Row::Dialogue, .a = 80, .b = 1},
    {.step = 81, .kind = Row::HandOver, .handOver = &kVioletBattle},
    {.step = 82, .kind = Row::SlotMask, .frame = 60, .a = kSlots7To11},
    {.step = 82, .kind = Row::Goto, .frame = 60, .a = 210},
    {.step = 210, .kind = Row::Portrait, .frame = 1, .a = 2, .b = 205},
    {.step = 210, .kind = Row::Dialogue, .a = 210, .b = 1},
    {.step = 211, .kind = Row::ColourSparks, .a = 2, .b = 179, .colour = kViolet},
    {.step = 211, .kind = Row::Flash, .flash = &kVanish},
    {.step = 211, .kind = Row::Sound, .frame = 1, .a = 0},
    {.step = 211, .kind = Row::Portrait, .frame = 100, .a = 2, .b = 0},
    {.step = 211, .kind = Row::Goto, .frame = 240, .a = 220},
    {.step = 220, .lastStep = 320, .kind = Row::Dialogue, .a = 320, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_02111 final : public CEvent {
public:
    CEvent_02111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 2111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event02111

std::unique_ptr<CEvent> MakeEvent_02111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event02111::CEvent_02111>(manager, x, y, number, param, slot);
}
