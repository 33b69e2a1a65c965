// Story event 01110 of dungeon 1, floor 2: the second floor's first talk. Its ending arms the floor's scenes, the third
// floor's scenes (met in any order) and town event 00131.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01110 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture};
constexpr FlagWrite kWrites[] = {{1111, 1112, EVENT_FLAG_ARMED},
                                 {1114, 1114, EVENT_FLAG_ARMED},
                                 // Town scene 131 waits only for the floor's light, which the party can reach
                                 // first.
                                 {131, 131, EVENT_FLAG_ARMED, true},
                                 {1211, 1215, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    NextLine(10, 190, EVENT_STEP_ENDING - 190),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01110 final : public CEvent {
public:
    CEvent_01110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01110

std::unique_ptr<CEvent> MakeEvent_01110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01110::CEvent_01110>(manager, x, y, number, param, slot);
}
