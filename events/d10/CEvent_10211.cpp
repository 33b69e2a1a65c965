// Story event 10211 of dungeon 10: character 3, a violet light burst brings speaker 217, the battle, a band of text,
// character 1 speaks. It gives item 832.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10211 {

using namespace storyframe;

constexpr Colour kColour = {128, 0, 255};
constexpr HandOver kBattle = OrnamentBattle(kColour, true);

// Sets the speaker and resets the line in one call, at the peak of the light, so neither changes
// in plain view.
void Arrives(CEvent& e) {
    e.SetPortrait(0, 217);
    e.currentLine = 0;
}
// The burst of row 11 goes on to the Dialogue row at 20, so .next has to follow that row's number.
constexpr LightBurst kBurst = {.colour = kColour, .atPeak = Arrives, .end = 160, .next = 20};

constexpr Ending kEnding = {.item = 832};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

// Step 83 waits 60 frames after the battle: the music starts on frame 1, and the band timer is set
// on frame 60, in a row placed before the jump to 110. Drift covers 83 to 320, up to the last line
// of the talk.
constexpr ScriptRow kScript[] = {
    Drift(83, 320, 'b', kViolet),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 3),
    GotoAt(1, 40, 10),
    Dialogue(10, 10, 1),
    LightBurstRow(11, &kBurst),
    Dialogue(20, 80, 1),
    BuildUp(81, kColour, kColour),
    HandOverRow(82, &kBattle),
    BandTimerAt(83, 60),
    Music(83, 1, 210),
    GotoAt(83, 60, 110),
    ThemeNarration(110, 1),
    Portrait(111, 1, 11, 1),
    EnableSlots(111, 1, Slots({7, 8, 9, 10, 11})),
    GotoAt(111, 60, 130),
    Dialogue(130, 320, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_10211 final : public CEvent {
public:
    CEvent_10211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10211);
    }

    // Drawing comes before the script, so a portrait set by a row is first drawn on the next
    // frame.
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
