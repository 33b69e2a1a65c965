// Story event 10311 of dungeon 10: a pale blue light burst brings speaker 216, a talk, a second burst takes it away.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10311 {

using namespace storyframe;

constexpr Colour kPaleBlue = {128, 220, 255};

void Arrives(CEvent& e) {
    e.SetPortrait(0, 216);
}
void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.currentLine = 0;
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
constexpr LightBurst kArrive = {.colour = kPaleBlue, .atPeak = Arrives, .end = 160, .next = 10};
constexpr LightBurst kLeave = {.colour = kPaleBlue, .atPeak = Leaves, .end = 160, .next = 140};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    LightBurstRow(1, &kArrive),
    Dialogue(10, 100, 1),
    LightBurstRow(101, &kLeave),
    Dialogue(140, 150, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_10311 final : public CEvent {
public:
    CEvent_10311(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10311);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10311

std::unique_ptr<CEvent> MakeEvent_10311(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10311::CEvent_10311>(manager, x, y, number, param, slot);
}
