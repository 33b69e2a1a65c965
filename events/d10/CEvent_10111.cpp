// Story event 10111 of dungeon 10: character 2, an orange light burst brings speaker 222, the battle, a band of text,
// character 13 speaks. It gives item 831.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10111 {

using namespace storyframe;

constexpr Colour kColour = {255, 75, 0};
constexpr HandOver kBattle = OrnamentBattle(kColour, true);

// Called at the peak of kBurst, so speaker 222 appears under the light. The line is reset here
// because kBurst does not set clearLineAtPeak; otherwise the old line would remain next to the new
// portrait.
void Arrives(CEvent& e) {
    e.SetPortrait(0, 222);
    e.currentLine = 0;
}
// Row 31 starts the burst and .next leads to the Dialogue row at 40.
constexpr LightBurst kBurst = {.colour = kColour, .atPeak = Arrives, .end = 160, .next = 40};

constexpr Ending kEnding = {.item = 831};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

// Slot 11 is used twice: character 2 from step 1, then 13 from step 141, after the battle at 112.
// The Drift row ends on 200 like the last Dialogue row, and the two have to move together.
constexpr ScriptRow kScript[] = {
    Drift(113, 200, 'b', kViolet),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 2),
    GotoAt(1, 40, 10),
    Dialogue(10, 30, 1),
    LightBurstRow(31, &kBurst),
    Dialogue(40, 110, 1),
    BuildUp(111, kColour, kColour),
    HandOverRow(112, &kBattle),
    BandTimerAt(113, 60),
    Music(113, 1, 210),
    GotoAt(113, 60, 140),
    ThemeNarration(140, 1),
    Portrait(141, 1, 11, 13),
    EnableSlots(141, 1, Slots({7, 8, 9, 10, 11})),
    GotoAt(141, 60, 160),
    Dialogue(160, 200, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_10111 final : public CEvent {
public:
    CEvent_10111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10111);
    }

    // The result of RunScript is passed on unchanged as the result of the event's frame.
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
