// Story event 01032 of dungeon 1, floor 1. A barrier that opens once town scene 108 has been seen; until then it
// explains itself, one way before character 1 has joined and another after.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/d01/FloorOneScenes.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01032 {

constexpr floorone::Barrier kBarrier{
    .keyFlag = 108,
    .sound = "Content/se1/Event/00025.ogg",
    .soundFrame = 1,
    .character = 1,
    .exactlyOne = false,
    .joined = {.first = 10, .last = 30},
    .notJoined = {.first = 500, .last = 500, .lineBefore = 10},
};

class CEvent_01032 final : public CEvent {
public:
    CEvent_01032(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1032);
    }

    int Update() override { return floorone::RunBarrier(*this, kBarrier); }
};

} // namespace event01032

std::unique_ptr<CEvent> MakeEvent_01032(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01032::CEvent_01032>(manager, x, y, number, param, slot);
}
