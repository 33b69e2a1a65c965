// Story event 05211 of dungeon 5: the music fades in the opening, speaker 128, the battle, a talk after it, and
// character 28 joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05211 {

using namespace storyframe;

constexpr Colour kRings = {255, 0, 140};
constexpr HandOver kBattle = OrnamentBattle(kRings, false);
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    MusicFade(0, 1, kEveryFrame),
    FullMusic(0, 90, 502),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 128),
    GotoAt(1, 90, 10),
    Dialogue(10, 270, 1),
    BuildUp(271, kRings, kRings),
    HandOverRow(272, &kBattle),
    Music(273, 1, 205),
    GotoAt(273, 60, 274),
    Portrait(274, 1, 7, 28),
    EnableSlots(274, 1, Slots({8, 9, 10, 11})),
    GotoAt(274, 90, 410),
    Dialogue(410, 980, 1),
    Join(981, 28, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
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
