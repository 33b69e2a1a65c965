// Story event 01111 of dungeon 1, floor 2: a talk broken by a white flash, after which the five speakers leave one
// after another before the last part. It arms the floor's barrier 01115 and town event 00118.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01111 {

using namespace storyframe;

constexpr FrameSetup kSetup = {};
constexpr Flash kFlash = {.rise = 6, .pivot = 20, .base = 400, .fall = 10};
constexpr FlagWrite kWrites[] = {{1115, 1115, EVENT_FLAG_ARMED}, {118, 118, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 200, .kind = Row::Dialogue, .a = 200, .b = 1},
    {.step = 201, .kind = Row::Flash, .flash = &kFlash},
    {.step = 201, .kind = Row::Goto, .frame = 60, .a = 310},
    {.step = 310, .lastStep = 380, .kind = Row::Dialogue, .a = 380, .b = 1},
    // The portraits fade out one after another, 10 frames apart, whatever is pressed.
    {.step = 381, .kind = Row::Portrait, .frame = 10, .a = 7, .b = 0},
    {.step = 381, .kind = Row::Portrait, .frame = 20, .a = 8, .b = 0},
    {.step = 381, .kind = Row::Portrait, .frame = 30, .a = 9, .b = 0},
    {.step = 381, .kind = Row::Portrait, .frame = 40, .a = 10, .b = 0},
    {.step = 381, .kind = Row::Portrait, .frame = 50, .a = 11, .b = 0},
    {.step = 381, .kind = Row::Goto, .frame = 110, .a = 410},
    {.step = 410, .lastStep = 550, .kind = Row::Dialogue, .a = 550, .b = EVENT_STEP_ENDING - 550},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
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
