// Story event 01033 of dungeon 1, floor 1. A barrier that opens once town scene 111 has been seen; until then it
// explains itself, at more length once character 2 has joined (exactly 1).
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/d01/FloorOneScenes.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01033 {

constexpr floorone::Barrier kBarrier{
    .keyFlag = 111,
    .sound = "Content/se1/Event/00024.ogg",
    .soundFrame = 20,
    .character = 2,
    .exactlyOne = true,
    .joined = {.first = 500, .last = 580},
    .notJoined = {.first = 10, .last = 30},
};

class CEvent_01033 final : public CEvent {
public:
    CEvent_01033(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1033);
    }

    int Update() override { return floorone::RunBarrier(*this, kBarrier); }
};

} // namespace event01033

std::unique_ptr<CEvent> MakeEvent_01033(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01033::CEvent_01033>(manager, x, y, number, param, slot);
}
