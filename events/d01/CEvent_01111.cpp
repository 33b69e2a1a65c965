// Story event 01111 of dungeon 1, floor 2: a talk broken by a white flash, after which the five speakers leave one
// after another before the last part. It arms the floor's barrier 01115 and town event 00118.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01111 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr Flash kFlash = {.rise = 6, .pivot = 20, .base = 400, .fall = 10};
// Town scene 00131 can have opened the barrier, and the floor's boss 01114 can have closed town event 00118, before
// the party comes this way: neither is undone here.
constexpr FlagWrite kWrites[] = {{1115, 1115, EVENT_FLAG_ARMED, true}, {118, 118, EVENT_FLAG_ARMED, true}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 200, 1),
    FlashRow(201, &kFlash),
    GotoAt(201, 60, 310),
    Dialogue(310, 380, 1),
    // The portraits fade out one after another, 10 frames apart, whatever is pressed.
    Portrait(381, 10, 7, 0),
    Portrait(381, 20, 8, 0),
    Portrait(381, 30, 9, 0),
    Portrait(381, 40, 10, 0),
    Portrait(381, 50, 11, 0),
    GotoAt(381, 110, 410),
    Dialogue(410, 550, EVENT_STEP_ENDING - 550),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01111 final : public CEvent {
public:
    CEvent_01111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01111

std::unique_ptr<CEvent> MakeEvent_01111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01111::CEvent_01111>(manager, x, y, number, param, slot);
}
