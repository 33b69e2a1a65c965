// Story event 09111 of dungeon 9: character 1, a white flash brings speaker 218, speaker 315, the battle in yellow,
// speaker 200, a long talk, a band of text and the join of character 15. It gives item 828 and arms town event 00153.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09111 {

using namespace storyframe;
using namespace dungeon9;

constexpr Colour kYellow = {232, 188, 0};
constexpr HandOver kBattle = Battle(kYellow);

void Arrives(CEvent& e) {
    e.SetPortrait(1, 218);
}
constexpr LightBurst kFlash = {.colour = kViolet, .atPeak = Arrives, .clearLineAtPeak = true, .end = 160, .next = 60};

constexpr FlagWrite kWrites[] = {{153, 153, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites, .item = 828};

constexpr FrameSetup kSetup = {.slotMask = Slots({10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    Drift(213, 830, 'b', kViolet),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 1),
    GotoAt(1, 40, 10),
    Dialogue(10, 20, 1),
    LightBurstRow(21, &kFlash),
    Dialogue(60, 100, 1),
    Portrait(101, 1, 0, 315),
    GotoAt(101, 80, 110),
    Dialogue(110, 210, 1),
    BuildUp(211, kYellow, kYellow),
    HandOverRow(212, &kBattle),
    Music(213, 1, 209),
    GotoAt(213, 60, 214),
    Portrait(214, 1, 7, 200),
    EnableSlots(214, 1, Slots({8, 9, 10, 11})),
    GotoAt(214, 60, 310),
    BandTimerThrough(310, 820),
    Dialogue(310, 820, 10),
    ThemeNarration(830, 1),
    JoinClearingText(831, 15, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_09111 final : public CEvent {
public:
    CEvent_09111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09111

std::unique_ptr<CEvent> MakeEvent_09111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09111::CEvent_09111>(manager, x, y, number, param, slot);
}
