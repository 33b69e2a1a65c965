// Town scene 109, at the hub: a long scene in six conversations parted by black curtains, some of which move it to
// another place; character 9 joins, and the scene starts the counters of the scenes that follow it.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00109 {

using townframe::Shape;

constexpr int kHub = 0;
constexpr int kBase = 5;
constexpr int kArchive = 6;
constexpr int kNewcomer = 9;

// Every curtain rises by 6 a frame, clears the scene on frame 50 and lasts 150 frames.
constexpr townframe::Step Curtain(int step, int pivot, int next, int picture) {
    return {.shape = Shape::Curtain,
            .first = step,
            .last = step,
            .next = next,
            .rate = 6,
            .pivot = pivot,
            .change = 50,
            .end = 150,
            .picture = picture};
}

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 270, .next = 271},
    Curtain(271, 60, 410, townframe::kKeepPicture),
    {.shape = Shape::Dialogue, .first = 410, .last = 490, .next = 491},
    Curtain(491, 50, 510, kBase),
    {.shape = Shape::Dialogue, .first = 510, .last = 850, .next = 851},
    Curtain(851, 60, 910, townframe::kKeepPicture),
    {.shape = Shape::Dialogue, .first = 910, .last = 1150, .next = 1151},
    Curtain(1151, 60, 1210, kHub),
    {.shape = Shape::Dialogue, .first = 1210, .last = 1360, .next = 1361},
    Curtain(1361, 60, 1510, kArchive),
    {.shape = Shape::Dialogue, .first = 1510, .last = 1900, .next = 1901},
    {.shape = Shape::Introduction, .first = 1901, .last = 1901, .next = EVENT_STEP_ENDING, .character = kNewcomer},
};

constexpr townframe::Effect kEffects[] = {{.kind = townframe::EffectKind::Join, .character = kNewcomer, .level = 1}};

// Closes story event 1038, arms scene 113 and starts the return-to-town counters of scenes 127 and 115.
constexpr townframe::FlagWrite kFlags[] = {
    {.flag = 1038, .value = EVENT_FLAG_DONE},
    {.flag = 113, .value = 1},
    {.flag = 127, .value = 1},
    // Story event 01037 stops 115's counter for good, and the party can beat it before coming home to this scene.
    {.flag = 115, .value = 1, .keepDone = true},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .effects = kEffects, .flags = kFlags};

class CEvent_00109 final : public CEvent {
public:
    CEvent_00109(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 109);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00109

std::unique_ptr<CEvent> MakeEvent_00109(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00109::CEvent_00109>(manager, x, y, number, param, slot);
}
