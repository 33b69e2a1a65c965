// Story event 10011 of dungeon 10: speaker 220, the pink encounter and battle, a band of text, character 14 speaks.
// It gives item 830.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10011 {

using namespace storyframe;

constexpr Colour kColour = {255, 128, 255};
// The same colour serves the battle's rings here and both colours of the BuildUp row, so the scene
// changes tint in one place.
constexpr HandOver kBattle = OrnamentBattle(kColour, true);

constexpr Ending kEnding = {.item = 830};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

// The step numbers carry the scene: 81 builds up, 82 hands over to the battle, and 83 is where the
// talk resumes. The Drift row spans 83 to 210, the last Dialogue step, so a longer talk needs a
// longer drift as well.
constexpr ScriptRow kScript[] = {
    Drift(83, 210, 'b', kViolet),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 220),
    GotoAt(1, 40, 10),
    Dialogue(10, 80, 1),
    BuildUp(81, kColour, kColour),
    HandOverRow(82, &kBattle),
    BandTimerAt(83, 60),
    Music(83, 1, 210),
    GotoAt(83, 60, 110),
    ThemeNarration(110, 1),
    Portrait(111, 1, 11, 14),
    EnableSlots(111, 1, Slots({7, 8, 9, 10, 11})),
    GotoAt(111, 60, 130),
    Dialogue(130, 210, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_10011 final : public CEvent {
public:
    CEvent_10011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10011);
    }

    // BeginFrame and DrawFrame share kSetup and come before the script, so whatever a row draws
    // lies over the finished frame.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10011

// The event is handed over as a CEvent; its class stays private to this source.
std::unique_ptr<CEvent> MakeEvent_10011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10011::CEvent_10011>(manager, x, y, number, param, slot);
}
