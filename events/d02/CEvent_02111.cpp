// Story event 02111 of dungeon 2, floor 2: a talk with speaker 205, the battle, and speaker 205 vanishing in a
// white light; the battle's victory music goes on and fades out in the ending. Only its own flag is written.
#include "events/d02/StoryEvents_D02.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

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
    Opening(0, 10, kOpeningFrames),
    Portrait(40, 1, 0, 205),
    Dialogue(10, 80, 1),
    HandOverRow(81, &kVioletBattle),
    EnableSlots(82, 60, kSlots7To11),
    GotoAt(82, 60, 210),
    Portrait(210, 1, 2, 205),
    Dialogue(210, 210, 1),
    ColourSparks(211, 2, 179, kViolet),
    FlashRow(211, &kVanish),
    Sound(211, 1, 0),
    Portrait(211, 100, 2, 0),
    GotoAt(211, 240, 220),
    Dialogue(220, 320, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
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
